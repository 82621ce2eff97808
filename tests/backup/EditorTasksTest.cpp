// The editor's task buttons: inserting, duplicating and deleting rows in the
// entry table and in a sub-entry table (each sequence saved and read back),
// what they do without a usable selection, the selection after deleting the
// last row, the text size, the drag-reorder switch, the help page and the
// hand-overs of the selected entries.
#include "EditorTasksSupport.h"

#include "backup/EditorTaskPictures.h"
#include "core/Pictures.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "help/WindowHelp.h"
#include "mfx/WindowMfxProgramming.h"
#include "operate/WindowControlLoco.h"

#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>

#include <algorithm>

namespace {

// Indexes into editor->BevelButtonTasks, the array that task() clicks; each name gives what the
// tests below expect of the button at that place.
constexpr int kInsertAbove = 0;
constexpr int kInsertBelow = 1;
constexpr int kDuplicate = 2;
constexpr int kDelete = 3;
constexpr int kSmallerText = 4;
constexpr int kLargerText = 5;
constexpr int kHelp = 6;
constexpr int kShowInCab = 7;
constexpr int kShowInMfx = 8;
constexpr int kUpload = 9;

} // namespace

class EditorTasksTest : public EditorTasksFixture
{
};

TEST_F(EditorTasksTest, RowTasksInTheEntryTableReachTheSavedFile)
{
    // The fixture holds three entries, since one duplicate brings the count to four; row 1 is
    // named "Köf II – Rangierlok 🚂" and row 2 "Leer", as the trace below shows.
    openFixture("lokomotive.cs2");
    EditorTableView *entries = editor->ListBox1;
    const BackupDocument &document = editor->document();

    // The duplicate carries the sub-entries and the previous name, and is a
    // row of its own afterwards.
    pick(entries, {1});
    // The copy lands at row 2, right below its source, while the selection stays on row 1.
    task(kDuplicate);
    ASSERT_EQ(document.entryCount(), 4);
    EXPECT_EQ(selectedRows(entries), QList<int>({1})) << "duplicating sets no selection";
    EXPECT_EQ(document.entry(2).records, document.entry(1).records);
    EXPECT_EQ(document.previousName(2), document.previousName(1));
    EXPECT_TRUE(editor->isModified());
    // Typing into the copy leaves the source's name as it was, so the copy is not tied to its
    // source.
    type(entries, 2, column(entries, "name"), QStringLiteral("Kof III"));
    EXPECT_NE(document.cell(1, document.layout().keyColumn(u"name")), u"Kof III");

    // Trace on the four rows A, Köf, Kof III, Leer: inserting above row 0 gives "", A, Köf, Kof
    // III, Leer; inserting below row 4 appends ""; deleting row 1 removes A, which leaves the five
    // names checked next.
    pick(entries, {0});
    task(kInsertAbove);
    pick(entries, {4});
    task(kInsertBelow);
    pick(entries, {1});
    task(kDelete);
    EXPECT_EQ(cells(document, "name"),
              QStringList({"", "Köf II – Rangierlok 🚂", "Kof III", "Leer", ""}));

    // Row 2 of the reloaded file is the duplicate, so it still carries the source's prg values 5
    // and 170 and its one function of type 1. Row 0 was inserted empty, so its funktionen record
    // holds nothing.
    const auto saved = saveAndReload();
    EXPECT_EQ(cells(*saved, "name"), QStringList({"", "Köf II – Rangierlok 🚂", "Kof III", "Leer", ""}));
    EXPECT_EQ(subFields(*saved, 2, "prg", "wert"), QStringList({"5", "170"}));
    EXPECT_EQ(subFields(*saved, 2, "funktionen", "typ"), QStringList({"1"}));
    EXPECT_TRUE(saved->record(0, saved->layout().blockIndex(u"funktionen")).isEmpty());
}

TEST_F(EditorTasksTest, RowTasksInASubTableReachTheEntrysRecordAndTheSavedFile)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(2, {0, 1, 2}));
    // Selecting entry 0 fills the first sub-entry table with that locomotive's functions 0, 1 and
    // 2.
    editor->ListBox1->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    ASSERT_EQ(functions->model()->rowCount(), 3);

    // Trace: duplicating row 1 gives 0,1,1,2; inserting above row 0 gives "",0,1,1,2; deleting row
    // 4 drops the 2. The selection then moves to the new last row 3, as it does in the entry
    // table.
    pick(functions, {1});
    task(kDuplicate);
    EXPECT_EQ(subFields(editor->document(), 0, "funktionen", "nr"), QStringList({"0", "1", "1", "2"}));
    pick(functions, {0});
    task(kInsertAbove);
    pick(functions, {4});
    task(kDelete);
    // Written into the record at once, without a cell edit.
    EXPECT_EQ(subFields(editor->document(), 0, "funktionen", "nr"), QStringList({"", "0", "1", "1"}));
    EXPECT_EQ(selectedRows(functions), QList<int>({3}));

    // An entry without any sub-entry gets its record from the first insert.
    open(QStringLiteral("more.cs2"), "[lokomotive]\nlokomotive\n .name=A\n .funktionen\n ..nr=0\nlokomotive\n .name=B\n");
    // Entry B has no funktionen lines. With no sub-row selected, the insert appends, which creates
    // B's record in block 0 with one sub-entry.
    editor->ListBox1->selectRow(1);
    pick(editor->ListBoxSub[0], {});
    task(kInsertBelow);
    EXPECT_EQ(editor->document().record(1, 0).size(), 1);

    const auto saved = saveAndReload();
    EXPECT_EQ(subFields(*saved, 1, "funktionen", "nr"), QStringList({""}));
}

TEST_F(EditorTasksTest, InsertingWithoutAUsableSelectionAppendsAndDuplicateOrDeleteBeep)
{
    struct Case
    {
        const char *name;
        int task;
        QList<int> selected;
        QStringList names; // "" for an inserted row
    };
    // Each case starts again from Lok 0..2. With no selection, or below the last row, an insert
    // appends. Otherwise the new row goes above or below the lowest selected row: above rows 1 and
    // 2 means above row 1. A duplicate of rows 0 and 2 copies row 0 into row 1.
    const QList<Case> cases = {
        {"insert above, nothing selected", kInsertAbove, {}, {"Lok 0", "Lok 1", "Lok 2", ""}},
        {"insert below, nothing selected", kInsertBelow, {}, {"Lok 0", "Lok 1", "Lok 2", ""}},
        {"insert below the last row", kInsertBelow, {2}, {"Lok 0", "Lok 1", "Lok 2", ""}},
        {"insert below row 0", kInsertBelow, {0}, {"Lok 0", "", "Lok 1", "Lok 2"}},
        {"insert above rows 1 and 2", kInsertAbove, {1, 2}, {"Lok 0", "", "Lok 1", "Lok 2"}},
        {"duplicate copies the lowest of rows 0 and 2", kDuplicate, {0, 2}, {"Lok 0", "Lok 0", "Lok 1", "Lok 2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(QStringLiteral("loks.cs2"), locomotiveFile(3));
        pick(editor->ListBox1, c.selected);
        task(c.task);
        EXPECT_EQ(cells(editor->document(), "name"), c.names);
    }

    // With nothing selected, Duplicate and Delete change nothing, mark nothing modified and keep
    // no undo (-1). Each one beeps once, which is two beeps for the loop.
    const int beepsBefore = presenter->beeps;
    for (int index : {kDuplicate, kDelete}) {
        open(QStringLiteral("loks.cs2"), locomotiveFile(3));
        pick(editor->ListBox1, {});
        task(index);
        EXPECT_EQ(editor->document().entryCount(), 3);
        EXPECT_FALSE(editor->isModified());
        EXPECT_EQ(editor->thisUndoLine, -1);
    }
    EXPECT_EQ(presenter->beeps, beepsBefore + 2);
}

TEST_F(EditorTasksTest, DeletingTheLastRowSelectsTheNewLastRowUntilNoneIsLeft)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(3));
    EditorTableView *entries = editor->ListBox1;
    // Deleting row 2 of three selects row 1, the new last row, and the next delete selects row 0.
    // Deleting the only row left leaves no row to select. thisUndoLine then holds 0, the index of
    // the single row deleted.
    pick(entries, {2});
    task(kDelete);
    EXPECT_EQ(selectedRows(entries), QList<int>({1}));
    task(kDelete);
    EXPECT_EQ(selectedRows(entries), QList<int>({0}));
    pick(entries, {0});
    task(kDelete);
    EXPECT_EQ(editor->document().entryCount(), 0);
    EXPECT_TRUE(selectedRows(entries).isEmpty());
    EXPECT_EQ(editor->thisUndoLine, 0);
}

TEST_F(EditorTasksTest, TextSizeChangesEveryTableByOnePointAndStopsAtOne)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(2));
    // One value for the editor's text size, then one per sub-entry table: the pixel size when the
    // font has one, else its point size. Eight values in all.
    const auto sizes = [this] {
        QList<qreal> all{editor->textSize()};
        for (EditorTableView *sub : editor->ListBoxSub) {
            const QFont font = sub->font();
            all << (font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF());
        }
        return all;
    };
    const qreal start = editor->textSize();
    ASSERT_EQ(sizes(), QList<qreal>(8, start)) << "hidden sub-entry tables too";

    // One step down, then two steps up by the menu's zoom command, lands one point above the
    // start. A size change is not a change to the document.
    task(kSmallerText);
    EXPECT_EQ(sizes(), QList<qreal>(8, start - 1));
    app().menuBar1().dispatch(QStringLiteral("ViewZoomIn"));
    app().menuBar1().dispatch(QStringLiteral("ViewZoomIn"));
    EXPECT_EQ(sizes(), QList<qreal>(8, start + 1));
    EXPECT_FALSE(editor->isModified());

    // start + 5 presses go past the floor, so the size sticks at 1 and one step up gives 2.
    for (int i = 0; i < start + 5; ++i)
        task(kSmallerText);
    EXPECT_EQ(sizes(), QList<qreal>(8, 1.0));
    task(kLargerText);
    EXPECT_EQ(sizes(), QList<qreal>(8, 2.0));
}

TEST_F(EditorTasksTest, TheDragSwitchChoosesBetweenDraggingRowsAndEditingCells)
{
    openFixture("lokomotive.cs2");
    ASSERT_NE(editor->CanvasEnableDragReorder, nullptr);
    EditorTableView *hidden = editor->ListBoxSub[5];
    ASSERT_TRUE(hidden->isHidden());
    // Making a hidden table editable shows that the switch leaves hidden tables alone.
    hidden->setColumnsEditable(true);
    const auto shows = [this](const char *picture) {
        return editor->CanvasEnableDragReorder->Backdrop() == Pictures::named(QString::fromLatin1(picture));
    };
    EXPECT_FALSE(editor->ListBox1->dragReorder());
    EXPECT_TRUE(shows("greybuttonDragReorderOFF.png"));

    // A click anywhere on the button toggles it; this click and the later one hit different
    // points. When on, only the entry table drags rows, and the shown tables stop editing cells.
    QTest::mouseClick(editor->CanvasEnableDragReorder, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(editor->ListBox1->dragReorder());
    EXPECT_TRUE(shows("greybuttonDragReorderON.png"));
    EXPECT_FALSE(editor->ListBox1->columnsEditable());
    EXPECT_FALSE(editor->ListBoxSub[0]->columnsEditable());
    EXPECT_FALSE(editor->ListBoxSub[1]->columnsEditable());
    EXPECT_TRUE(hidden->columnsEditable()) << "a hidden table keeps its setting";
    EXPECT_FALSE(editor->ListBoxSub[0]->dragReorder()) << "only the entry table's rows are dragged";

    // A document analysed into the window while the switch is on gets editable
    // columns; the switch stays as it is.
    editor->loadDocument(locomotiveFile(2));
    EXPECT_TRUE(editor->ListBox1->columnsEditable());
    EXPECT_TRUE(editor->ListBox1->dragReorder());

    // Switching off gives editable columns to the shown tables again.
    QTest::mouseClick(editor->CanvasEnableDragReorder, Qt::LeftButton, {}, QPoint(100, 3));
    EXPECT_FALSE(editor->ListBox1->dragReorder());
    EXPECT_TRUE(shows("greybuttonDragReorderOFF.png"));
    EXPECT_TRUE(editor->ListBox1->columnsEditable());
    EXPECT_TRUE(editor->ListBoxSub[0]->columnsEditable());
}

TEST_F(EditorTasksTest, EveryTaskButtonShowsItsPicture)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(1));
    // Each task button shows only a picture, with no caption text.
    for (QToolButton *button : editor->BevelButtonTasks) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_TRUE(button->text().isEmpty());
    }
    // Each painter name resolves to a picture, and an unknown name resolves to a null one.
    for (const QString &name : EditorTaskPictures::painters().keys())
        EXPECT_FALSE(Pictures::named(name).isNull()) << name.toStdString();
    EXPECT_TRUE(Pictures::named(QStringLiteral("greybuttonNothing.png")).isNull());
    EXPECT_EQ(Pictures::named(QStringLiteral("greybuttonQuestion")), Pictures::named(QStringLiteral("GREYBUTTONquestion.png")))
        << "letter case and the ending do not matter";
}

TEST_F(EditorTasksTest, HelpShowsThePageOnTheEditor)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(1));
    // Help opens the help window at tab index 1 of its tab panel.
    task(kHelp);
    WindowHelp *help = WindowHelp::instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->TabPanelHelp->currentIndex(), 1);
}

TEST_F(EditorTasksTest, HandOversTakeTheSelectedEntriesInOrderWhateverTableHasTheFocus)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(4));
    // The cab windows by registry entry, and the mfx windows opened since the
    // last look, oldest first, as "cab"/"mfx" and the UID in hexadecimal.
    QSet<QWidget *> seen;
    // The seen set makes each call report only windows that are new since the previous call. Cab
    // windows come from the ControlLocoItem registry. Reversing the window order gives the
    // oldest-first order for the mfx windows.
    const auto taken = [&seen] {
        QStringList all;
        MenuItemArray *entries = app().registryArray(QStringLiteral("ControlLocoItem"));
        for (qint64 i = 0; i < app().gControlLocoMenuItemCount; ++i) {
            auto *cab = qobject_cast<WindowControlLoco *>(WindowRegistry::tagWindow(entries->tag(i)));
            if (cab && !seen.contains(cab)) {
                seen.insert(cab);
                all << QStringLiteral("cab") + QString::number(cab->GetUID(), 16);
            }
        }
        QList<QWidget *> windows = app().windowOrder().windows();
        std::reverse(windows.begin(), windows.end());
        for (QWidget *window : std::as_const(windows)) {
            auto *mfx = dynamic_cast<WindowMfxProgramming *>(window);
            if (mfx && !seen.contains(mfx)) {
                seen.insert(mfx);
                all << QStringLiteral("mfx") + QString::number(mfx->EditValueMainAddr->text().toLongLong(), 16);
            }
        }
        return all;
    };

    // With no row selected, none of the three hand-overs opens a window.
    pick(editor->ListBox1, {});
    for (int index : {kShowInCab, kShowInMfx, kUpload})
        task(index);
    EXPECT_TRUE(taken().isEmpty()) << "nothing selected, nothing handed over";

    // Rows picked as 3, 1 still go out in row order, so UIDs 0x4001 and then 0x4003. Moving the
    // focus to a sub-entry table shows that the focus does not matter.
    pick(editor->ListBox1, {3, 1});
    editor->thisListBoxHasFocus = editor->ListBoxSub[0];
    task(kShowInCab);
    EXPECT_EQ(taken(), QStringList({"cab4001", "cab4003"}));
    // The cab windows came to the front; the menu acts on the front window.
    app().windowOrder().bringToFront(editor);
    app().menuBar1().dispatch(QStringLiteral("EditShowInM4CVWin"));
    EXPECT_EQ(taken(), QStringList({"mfx4001", "mfx4003"}));
    // The same locomotives again: their cab windows are found, not doubled.
    app().windowOrder().bringToFront(editor);
    app().menuBar1().dispatch(QStringLiteral("EditShowInWindow"));
    EXPECT_TRUE(taken().isEmpty());
    // Asking again for cabs already open opens none, so the count of cab windows stays at 2.
    EXPECT_EQ(app().gControlFensterCount, 2);
}
