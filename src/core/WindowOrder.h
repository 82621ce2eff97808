// The front-to-back order of the program's windows. Qt does not report it, so it
// is kept here: a window moves to the front when it is shown or activated, or
// when our code brings it there, and to the back when it is hidden. Hidden
// windows stay in the list (a closed keyboard window is only hidden), and a
// deleted window drops out on its own.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class WindowOrder : public QObject
{
    Q_OBJECT

public:
    // Watches the whole application (when one exists) for window activation.
    explicit WindowOrder(QObject *parent = nullptr);

    // The windows, front to back: index 0 is the frontmost.
    QList<QWidget *> windows() const;
    qsizetype count() const { return windows().size(); }
    // Window i, or nullptr when there is none at that index.
    QWidget *window(qsizetype index) const;

    // Shows the window, raises and activates it, and puts it in front of the
    // list at once (activation may arrive later, or not at all off screen).
    void bringToFront(QWidget *window);

    // True for the windows the list keeps: top-level windows, dialogs and
    // sheets; not pop-up menus, tool tips or tool windows.
    static bool isListed(const QWidget *widget);
    // A document window, as opposed to a dialog or a sheet.
    static bool isDocumentWindow(const QWidget *window);

Q_SIGNALS:
    // A listed window was shown or hidden (closing hides a window first).
    void shownOrHidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToFront(QWidget *window);
    void moveToBack(QWidget *window);
    void prune() const;

    mutable QList<QPointer<QWidget>> m_windows;
};
