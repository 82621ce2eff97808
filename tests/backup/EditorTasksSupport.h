// What the tests of the editor's tasks, undo, contextual menu and commands
// share: a press into a table as the user makes it (the table becomes the
// focus list, the rows selected), short documents written inline, and the
// cells of a column of a document.
#pragma once

#include "EditorTablesSupport.h"

#include "core/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QToolButton>

class EditorTasksFixture : public EditorFixture
{
protected:
    // The table becomes the focus list with exactly these rows selected.
    void pick(EditorTableView *view, const QList<int> &rows)
    {
        editor->thisListBoxHasFocus = view;
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void task(int index) { editor->BevelButtonTasks[size_t(index)]->click(); }

    // Types into a cell and lets the edit finish: the cell editor hands its
    // text over on the next pass of the event loop.
    static void type(EditorTableView *view, int row, int column, const QString &typed)
    {
        typeInto(view, row, column, typed);
        QCoreApplication::sendPostedEvents();
    }

    // The text of a column of every entry, by its key.
    static QStringList cells(const BackupDocument &document, const char *key)
    {
        const qsizetype column = document.layout().keyColumn(QString::fromUtf8(key));
        QStringList texts;
        for (qsizetype row = 0; row < document.entryCount(); ++row)
            texts << document.cell(row, column);
        return texts;
    }

    // One field of every sub-entry of a block in an entry, by their names.
    static QStringList subFields(const BackupDocument &document, qsizetype row, const char *block, const char *key)
    {
        const qsizetype b = document.layout().blockIndex(QString::fromUtf8(block));
        const qsizetype f = b < 0 ? -1 : document.layout().blocks.at(b).subKeys.indexOf(QString::fromUtf8(key));
        QStringList texts;
        for (qsizetype i = 0; i < document.record(row, b).size(); ++i)
            texts << document.subField(row, b, i, f);
        return texts;
    }

    static QString caption(const char *item) { return app().menuBar1().item(QString::fromLatin1(item))->text(); }
    static bool enabled(WindowMetaInfos *window, const char *item)
    {
        app().menuBar1().enableMenuItems(window);
        return app().menuBar1().item(QString::fromLatin1(item))->isEnabled();
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
};

// Locomotives "Lok 0" ... "Lok <count-1>", each with the functions given
// by their numbers (every one of type 1).
inline QByteArray locomotiveFile(int count, const QList<int> &functionsOfFirst = {0, 1})
{
    QByteArray text = "[lokomotive]\nversion\n .minor=3\n";
    for (int i = 0; i < count; ++i) {
        text += "lokomotive\n .name=Lok " + QByteArray::number(i) + "\n .uid=0x"
            + QByteArray::number(0x4000 + i, 16) + "\n";
        const QList<int> functions = i == 0 ? functionsOfFirst : QList<int>{i};
        for (int nr : functions)
            text += " .funktionen\n ..nr=" + QByteArray::number(nr) + "\n ..typ=1\n";
    }
    return text;
}
