// Placeholder until the utility windows are built: the JSON viewer. It keeps
// the document's text and name and shows the top level of the document as a
// tree; reloading, saving and editing come with the utility windows.
#pragma once

#include <QMainWindow>
#include <QString>

class QTreeWidget;

class WindowJSONtree : public QMainWindow
{
    Q_OBJECT

public:
    // A new viewer, shown at once; it belongs to the current App and goes with it.
    static WindowJSONtree *create();

    WindowJSONtree();

    // Keeps the text as the document and the source (a file name or the web
    // path asked for) as its name, titles the window and shows the document's
    // top level. Text that does not parse is reported; the window stays.
    void FillInJSONdata(const QString &text, const QString &source);

    const QString &documentText() const { return m_text; }
    const QString &thisFileName() const { return m_fileName; }
    const QString &thisFileType() const { return m_fileType; }

    QTreeWidget *TreeJSON = nullptr;

private:
    QString m_text;
    QString m_fileName;
    QString m_fileType;
};
