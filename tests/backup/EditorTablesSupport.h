// Shared set-up of the editor-window tests: a fixture file opened from a
// temporary folder as the user opens it, typing into a cell and clicking in
// the tables as the user does, and the saved file read back.
#pragma once

#include "support/AppFixture.h"
#include "support/EditorWindows.h"

#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "backup/WindowMetaInfos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class EditorFixture : public AppFixture
{
protected:
    static QByteArray fixture(const char *name)
    {
        QFile file(QDir(QStringLiteral(ZELM_TEST_DATA)).filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    // Opens the bytes as the file `name` in a new editor window.
    WindowMetaInfos *open(const QString &name, const QByteArray &bytes)
    {
        path = EditorWindows::writeFile(dir.path(), name, bytes);
        const auto before = EditorWindows::editors();
        App::OpenFile(path);
        for (WindowMetaInfos *window : EditorWindows::editors()) {
            if (!before.contains(window))
                editor = window;
        }
        EXPECT_TRUE(editor && editor->thisAbsolutePath == path);
        return editor;
    }
    WindowMetaInfos *openFixture(const char *name) { return open(QString::fromUtf8(name), fixture(name)); }

    // The column whose bare key is key (-1 when none).
    static int column(const QTableView *view, const QString &key)
    {
        const QAbstractItemModel *model = view->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal, Qt::UserRole + 1).toString().compare(key, Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    }

    static QString text(const QTableView *view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }

    static QLineEdit *openEditor(const QTableView *view)
    {
        const QList<QLineEdit *> editors = view->viewport()->findChildren<QLineEdit *>();
        for (QLineEdit *line : editors) {
            if (line->isVisible())
                return line;
        }
        return nullptr;
    }

    // Key presses carrying the characters, as a keyboard sends them (QTest's
    // own key clicks take ASCII only).
    static void typeText(QWidget *widget, const QString &typed)
    {
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    // Opens the cell's editor, types the text over what it holds and ends
    // the edit with Return.
    static void typeInto(EditorTableView *view, int row, int column, const QString &typed)
    {
        view->editCell(row, column);
        QLineEdit *line = openEditor(view);
        ASSERT_NE(line, nullptr) << "no editor at " << row << "," << column;
        line->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            typeText(line, typed);
        endEdit(line);
    }

    // Return in a cell editor; the table takes the text on the next pass of
    // the event loop.
    static void endEdit(QLineEdit *line)
    {
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click into a cell, x pixels from its left edge (from its right edge
    // when negative).
    static void clickCell(EditorTableView *view, int row, int column, int x,
                          Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        const QPoint at(x >= 0 ? cell.left() + x : cell.right() + 1 + x, cell.center().y());
        QTest::mouseClick(view->viewport(), button, modifiers, at);
    }

    static QList<int> selectedRows(const EditorTableView *view) { return view->selectedRowNumbers(); }

    // Saves the window's document to its file and reads the file back.
    std::unique_ptr<BackupDocument> saveAndReload()
    {
        EXPECT_TRUE(editor->SaveAktion());
        EXPECT_FALSE(editor->isModified());
        auto document = std::make_unique<BackupDocument>();
        EXPECT_FALSE(document->loadBytes(EditorWindows::readFile(path)).kind.isEmpty());
        return document;
    }

    QTemporaryDir dir;
    QString path;
    WindowMetaInfos *editor = nullptr;
};
