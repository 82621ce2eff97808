// The window deleted while a list's cell editor is still open: the editor hands
// its text over while the window is being destroyed, when the window's handlers
// and their data are gone, so the lists must no longer call them.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/FuncMapListBox.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageSpeedTable.h"

#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

using WindowMfxTeardown = AppFixture;

// Builds the window straight from its factory rather than through the fixture, so the test itself
// decides when the window is deleted. The test passes when the deletion returns without a crash
// and takes the list with it.
TEST_F(WindowMfxTeardown, DeletingTheWindowWhileACellEditorIsOpenEndsQuietly)
{
    // Each case names one page's list and the cell to edit there. The page only supplies data rows
    // for the cell once fill has run.
    struct Case
    {
        const char *name;
        // Fills the list and answers the page it is on.
        std::function<QWidget *(WindowMfxProgramming &)> fill;
        std::function<ListBoxExt *(WindowMfxProgramming &)> list;
        int row;
        int column;
    };
    // Three cases cover three kinds of list: the outputs list, the 16-function mapping list at its
    // sound-slot column, and the speed table at row 3, column 1.
    const Case cases[] = {
        {"outputs",
         [](WindowMfxProgramming &w) {
             w.EnableOutputs(41, 1, 16, 3);
             return w.pageOutputs;
         },
         [](WindowMfxProgramming &w) { return w.pageOutputs->ListboxOutputs; }, 0, 5},
        {"16-function mapping",
         [](WindowMfxProgramming &w) {
             w.SetBlockStartCV(4, 20);
             w.SetBlockVersion(4, 1);
             w.EnableFuncMapping(QStringLiteral("F0"), 0);
             return w.pageMapping;
         },
         [](WindowMfxProgramming &w) { return w.pageMapping->ListboxFuncMapping16; }, 0,
         int(FuncMapListBox::SoundSlotColumn)},
        {"speed table",
         [](WindowMfxProgramming &w) {
             w.InitListBoxSpeed();
             return w.pageSpeedTable;
         },
         [](WindowMfxProgramming &w) { return w.pageSpeedTable->ListboxCVSpeed; }, 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The window is owned by nobody but this loop iteration; the delete at the end is its only
        // release.
        WindowMfxProgramming *window = WindowMfxProgramming::create();
        window->InitWindow();
        window->show();
        // Brings the filled page to the front of the stacked panel so the list is visible before
        // an editor is opened in it.
        window->PagePanelCV->setCurrentWidget(c.fill(*window));
        window->activateWindow();
        // Waits until the window is active, because the focus calls below have no effect on an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ListBoxExt *list = c.list(*window);
        // The row must exist; an index past the end would be invalid and EditCell would open
        // nothing.
        ASSERT_GT(list->ListCount(), c.row);
        const QModelIndex cell = list->model()->index(c.row, c.column);
        list->setFocus();
        list->setCurrentIndex(cell);
        list->EditCell(c.row, c.column);
        // The editor is looked up as the cell's index widget; null means EditCell placed no line
        // edit on that cell.
        auto *editor = qobject_cast<QLineEdit *>(list->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Typing only reaches the editor once it really holds focus, so the test waits for that
        // instead of assuming it.
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == editor; }));
        editor->selectAll();
        // Leaves the editor with changed text, so it has something to hand over when it is torn
        // down.
        QTest::keyClicks(editor, QStringLiteral("77"));
        // The guarded pointer goes null when the list is destroyed, which shows afterwards that
        // the list went with the window.
        const QPointer<ListBoxExt> guarded(list);
        // Deletes the window while the editor is still open and focused, which is the moment the
        // editor hands its text over.
        delete window;
        EXPECT_TRUE(guarded.isNull());
    }
}

} // namespace
