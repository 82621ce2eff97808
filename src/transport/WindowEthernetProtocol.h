// The traffic log: one shared window with one list of time-stamped rows, written
// by the links (every frame sent and received) and the central-unit services.
#pragma once

#include <QString>
#include <QWidget>

class WindowEthernetProtocol : public QWidget
{
    Q_OBJECT

public:
    // The one instance, created hidden on first use.
    static WindowEthernetProtocol *instance();

    // Appends the text as rows (see the log's rules); the single entry for
    // writing the log.
    static void AddLine(const QString &text);

private:
    explicit WindowEthernetProtocol(QWidget *parent = nullptr);
};
