// Undo of the editor's deletions: one row and several rows put back where
// they were with everything they carried, changes made after the deletion
// kept, a sub-entry table's undo tied to its entry, texts holding TAB and CR,
// the modified mark after a restore, and when Undo is offered.
#include "EditorTasksSupport.h"

namespace {

// The delete button's index in BevelButtonTasks.
constexpr int kDeleteTask = 3;

} // namespace

class EditorUndoTest : public EditorTasksFixture
{
protected:
    // Undo goes through the menu bar's command dispatch, as the Edit menu would send it.
    void undo() { app().menuBar1().dispatch(QStringLiteral("EditUndo")); }
    // enableMenuItems refreshes the item states for this window before the item is read.
    bool undoOffered() { return enabled(editor, "EditUndo"); }
};

TEST_F(EditorUndoTest, OneDeletedRowComesBackWhereItWasWithAllItCarried)
{
    openFixture("lokomotive.cs2");
    const BackupDocument &document = editor->document();
    // A byte snapshot of the whole document, so that the restore can be compared field for field.
    const QByteArray before = document.toBytes();
    const std::optional<QString> previousName = document.previousName(1);
    ASSERT_TRUE(previousName.has_value());
    EXPECT_FALSE(undoOffered());

    pick(editor->ListBox1, {1});
    task(kDeleteTask);
    // After a single-row delete, thisUndoLine holds that row's index, 1.
    EXPECT_EQ(editor->thisUndoLine, 1);
    EXPECT_EQ(document.entryCount(), 2);
    EXPECT_TRUE(undoOffered());

    // Clearing the selection first lets the check below show that the restore itself selects
    // nothing.
    editor->ListBox1->clearSelection();
    undo();
    EXPECT_EQ(document.toBytes(), before);
    EXPECT_EQ(document.previousName(1), previousName);
    EXPECT_TRUE(selectedRows(editor->ListBox1).isEmpty()) << "a restore sets no selection";
    EXPECT_EQ(editor->thisUndoLine, -1);
    EXPECT_FALSE(undoOffered());

    const auto saved = saveAndReload();
    EXPECT_EQ(saved->toBytes(), before);
}

TEST_F(EditorUndoTest, SeveralDeletedRowsComeBackAndLaterChangesStay)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(5));
    pick(editor->ListBox1, {1, 3});
    task(kDeleteTask);
    // -99 marks a kept deletion of several rows. Rows 1 and 3 of Lok 0..4 leave Lok 0, 2 and 4.
    EXPECT_EQ(editor->thisUndoLine, -99);
    EXPECT_TRUE(undoOffered());
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 0", "Lok 2", "Lok 4"}));

    // Changes after the deletion: a typed name and an appended row.
    type(editor->ListBox1, 0, column(editor->ListBox1, "name"), QStringLiteral("Lok 0 neu"));
    ASSERT_EQ(cells(editor->document(), "name"), QStringList({"Lok 0 neu", "Lok 2", "Lok 4"}));
    pick(editor->ListBox1, {2});
    // Task 1 inserts below the last row, which appends "".
    task(1);

    // The kept rows go back to positions 1 and 3 among the survivors. The typed name and the
    // appended row stay. Row 3, Lok 3, gets back its function 3.
    undo();
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 0 neu", "Lok 1", "Lok 2", "Lok 3", "Lok 4", ""}));
    EXPECT_EQ(subFields(editor->document(), 3, "funktionen", "nr"), QStringList({"3"}));
    EXPECT_TRUE(selectedRows(editor->ListBox1).isEmpty());
    EXPECT_FALSE(undoOffered());

    const auto saved = saveAndReload();
    EXPECT_EQ(cells(*saved, "name"), QStringList({"Lok 0 neu", "Lok 1", "Lok 2", "Lok 3", "Lok 4", ""}));
}

TEST_F(EditorUndoTest, TwoDeletionsThenUndoRestoreOnlyTheSecond)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(4));
    // Deleting row 0 leaves Lok 1..3, and deleting row 2 then removes Lok 3.
    pick(editor->ListBox1, {0});
    task(kDeleteTask);
    pick(editor->ListBox1, {2});
    task(kDeleteTask);
    // Only the last deletion is kept: the first undo brings Lok 3 back, and the second does
    // nothing.
    undo();
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 1", "Lok 2", "Lok 3"}));
    undo();
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 1", "Lok 2", "Lok 3"}));
}

TEST_F(EditorUndoTest, ASubTableUndoGoesBackToItsEntryAndIsDroppedWithAnotherEntry)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(3, {0, 1, 2}));
    EditorTableView *functions = editor->ListBoxSub[0];

    // Entries inserted above move the entry; the undo follows it.
    editor->ListBox1->selectRow(1);
    pick(functions, {0});
    task(kDeleteTask);
    EXPECT_TRUE(subFields(editor->document(), 1, "funktionen", "nr").isEmpty());
    pick(editor->ListBox1, {1});
    task(0);
    ASSERT_EQ(cells(editor->document(), "name"), QStringList({"Lok 0", "", "Lok 1", "Lok 2"}));
    ASSERT_EQ(editor->subEntryModel(0)->entryRow(), 2);
    EXPECT_TRUE(undoOffered());
    undo();
    EXPECT_EQ(subFields(editor->document(), 2, "funktionen", "nr"), QStringList({"1"}));

    // So does a sort of the entries.
    pick(functions, {0});
    task(kDeleteTask);
    ASSERT_TRUE(editor->document().sortEntries(editor->document().layout().keyColumn(u"name"), Qt::DescendingOrder));
    ASSERT_EQ(cells(editor->document(), "name"), QStringList({"Lok 2", "Lok 1", "Lok 0", ""}));
    EXPECT_TRUE(undoOffered());
    undo();
    EXPECT_EQ(subFields(editor->document(), 1, "funktionen", "nr"), QStringList({"1"}));
    ASSERT_TRUE(editor->document().sortEntries(editor->document().layout().keyColumn(u"name"), Qt::AscendingOrder));
    ASSERT_EQ(cells(editor->document(), "name"), QStringList({"", "Lok 0", "Lok 1", "Lok 2"}));

    // Another entry shown: the undo is no longer offered, and no entry gets the row.
    editor->ListBox1->selectRow(1);
    pick(functions, {1});
    task(kDeleteTask);
    EXPECT_EQ(subFields(editor->document(), 1, "funktionen", "nr"), QStringList({"0", "2"}));
    EXPECT_TRUE(undoOffered());
    editor->ListBox1->selectRow(3);
    EXPECT_EQ(editor->thisUndoLine, -1);
    EXPECT_FALSE(undoOffered());
    editor->ListBox1->selectRow(1);
    EXPECT_FALSE(undoOffered()) << "coming back does not bring it back";
    // With nothing kept, this undo changes no entry: Lok 0 stays 0, 2 and Lok 2 stays 2.
    undo();
    EXPECT_EQ(subFields(editor->document(), 1, "funktionen", "nr"), QStringList({"0", "2"}));
    EXPECT_EQ(subFields(editor->document(), 3, "funktionen", "nr"), QStringList({"2"}));
}

TEST_F(EditorUndoTest, TextsHoldingTabAndReturnComeBackWhole)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(3));
    BackupDocument &document = editor->document();
    const qsizetype name = document.layout().keyColumn(u"name");
    // A cell holds no return (it is kept as a blank); the tab stays.
    ASSERT_TRUE(document.setCell(1, name, QStringLiteral("Lok\t1\rzwei")));
    const QString tabbed = QStringLiteral("Lok\t1 zwei");
    ASSERT_EQ(document.cell(1, name), tabbed);
    ASSERT_TRUE(document.setCell(2, name, QStringLiteral("a\tb")));
    // Entry 1, block 0, sub-entry 0, field 1 gets a tab as well.
    ASSERT_TRUE(document.setSubField(1, 0, 0, 1, QStringLiteral("x\ty")));
    const QByteArray before = document.toBytes();

    // Three deletions, each undone in turn: one entry, two entries, and one sub-entry of entry 1.
    // After each undo the texts with tabs match what was there before.
    pick(editor->ListBox1, {1});
    task(kDeleteTask);
    undo();
    EXPECT_EQ(document.cell(1, name), tabbed);
    EXPECT_EQ(document.subField(1, 0, 0, 1), u"x\ty");

    pick(editor->ListBox1, {1, 2});
    task(kDeleteTask);
    undo();
    EXPECT_EQ(document.toBytes(), before);

    editor->ListBox1->selectRow(1);
    pick(editor->ListBoxSub[0], {0});
    task(kDeleteTask);
    undo();
    EXPECT_EQ(document.subField(1, 0, 0, 1), u"x\ty");
    EXPECT_EQ(document.toBytes(), before);
}

TEST_F(EditorUndoTest, ARestoreAfterSavingMarksTheDocumentModified)
{
    openFixture("lokomotive.cs2");
    pick(editor->ListBox1, {0, 2});
    task(kDeleteTask);
    // Saving clears the modified mark and still keeps the deleted rows for undo.
    EXPECT_TRUE(editor->SaveAktion());
    EXPECT_FALSE(editor->isModified());
    EXPECT_TRUE(undoOffered()) << "saving keeps the undo";

    // The restore is a change again, so the title gets the trailing " •" and FileSave turns on.
    undo();
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral(" \u2022")));
    EXPECT_TRUE(enabled(editor, "FileSave"));
    EXPECT_EQ(editor->document().entryCount(), 3);
}

TEST_F(EditorUndoTest, UndoIsOfferedOnlyWhileAnElementIsKept)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(3));
    EXPECT_EQ(editor->thisUndoLine, -1);
    EXPECT_FALSE(undoOffered());
    pick(editor->ListBox1, {0, 1});
    task(kDeleteTask);
    EXPECT_EQ(editor->thisUndoLine, -99);
    EXPECT_TRUE(undoOffered());
    // The contextual-menu path looks the command up by the Undo item's caption, and it returns
    // true once the command has been handled.
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditUndo"), editor->ListBox1));
    EXPECT_EQ(editor->thisUndoLine, -1);
    EXPECT_FALSE(undoOffered());
    // With nothing kept the command does nothing, and still counts as handled.
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditUndo"), editor->ListBox1));
    EXPECT_EQ(editor->document().entryCount(), 3);

    // A new document drops what the last one kept.
    pick(editor->ListBox1, {0});
    task(kDeleteTask);
    EXPECT_TRUE(undoOffered());
    // InitMyValues resets the window's state, and the kept rows are dropped with it.
    editor->InitMyValues();
    EXPECT_FALSE(undoOffered());
}
