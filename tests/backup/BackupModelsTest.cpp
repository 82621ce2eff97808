/*
 * Checks that the table models over one loaded document show it and edit it. The entry table shows
 * the key columns, then one column per block. A sub-entry table shows one block's sub-entries for
 * a chosen entry row. Every edit, insertion or removal made through a model goes straight into the
 * document. The fixture builds all models and their fatal-mode testers before it loads, so the
 * testers also check each model's consistency while it reacts to the load and to every later
 * change.
 */
#include "backup/BackupDocument.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "support/TextPrinting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Two locomotives. The first has two funktionen sub-entries (the first with nr and typ, the second
// with nr only) and one prg sub-entry. The second has one funktionen sub-entry and no prg.
const QStringList kLokLines{"[lokomotive]", "lokomotive", " .uid=1", " .name=BR 01", " .funktionen", " ..nr=0",
                        " ..typ=1", " .funktionen", " ..nr=1", " .prg", " ..adresse=1", "lokomotive", " .uid=2",
                        " .name=Köf", " .funktionen", " ..nr=0"};

class BackupModelsTest : public ::testing::Test
{
protected:
    // The sub-entry models are bound to block indices 0 and 1, which after this load are
    // funktionen and prg; the header checks in the tests rely on that order.
    BackupModelsTest()
        : entries(&document)
        , functions(&document, 0)
        , prg(&document, 1)
        , entriesTester(&entries, QAbstractItemModelTester::FailureReportingMode::Fatal)
        , functionsTester(&functions, QAbstractItemModelTester::FailureReportingMode::Fatal)
        , prgTester(&prg, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        // Loading happens only after the models and testers exist, so the testers see the models
        // react to the load as well.
        document.loadBytes(fileLines(kLokLines));
    }

    BackupDocument document;
    BackupEntryTableModel entries;
    BackupSubEntryTableModel functions;
    BackupSubEntryTableModel prg;
    QAbstractItemModelTester entriesTester;
    QAbstractItemModelTester functionsTester;
    QAbstractItemModelTester prgTester;
};

} // namespace

TEST_F(BackupModelsTest, TheEntryTableShowsKeyThenBlockColumns)
{
    // With keys key columns, block funktionen sits at column keys and prg at keys + 1.
    const int keys = int(document.keyColumns().size());
    EXPECT_EQ(entries.rowCount(), 2);
    EXPECT_EQ(entries.columnCount(), keys + 2);
    EXPECT_EQ(entries.headerData(1, Qt::Horizontal).toString(), u"name");
    EXPECT_EQ(entries.index(1, 1).data().toString(), u"Köf");
    // Right after a load, the previous name equals the loaded name.
    EXPECT_EQ(entries.index(1, 1).data(BackupEntryTableModel::PreviousNameRole).toString(), u"Köf");
    EXPECT_FALSE(entries.isBlockColumn(keys - 1));
    EXPECT_TRUE(entries.isBlockColumn(keys));
    EXPECT_EQ(entries.headerData(keys + 1, Qt::Horizontal).toString(), u"prg");
    // The first locomotive has two funktionen sub-entries, so its block cell reports 2. Block
    // cells are read-only; key cells are editable.
    EXPECT_EQ(entries.index(0, keys).data(BackupEntryTableModel::SubEntryCountRole).toInt(), 2);
    EXPECT_FALSE(entries.flags(entries.index(0, keys)) & Qt::ItemIsEditable);
    EXPECT_TRUE(entries.flags(entries.index(0, 0)) & Qt::ItemIsEditable);

    EXPECT_TRUE(entries.setHeaderData(1, Qt::Horizontal, QStringLiteral("name (Name)")));
    EXPECT_EQ(entries.headerData(1, Qt::Horizontal).toString(), u"name (Name)");
    // setHeaderData changes only the shown text; KeyRole still gives the key name the document
    // uses.
    EXPECT_EQ(entries.headerData(1, Qt::Horizontal, BackupEntryTableModel::KeyRole).toString(), u"name");
}

TEST_F(BackupModelsTest, EditsReachTheDocumentAtOnce)
{
    QSignalSpy changed(&document, &BackupDocument::contentsChanged);
    EXPECT_TRUE(entries.setData(entries.index(0, 1), QStringLiteral("BR 01.10")));
    EXPECT_EQ(document.cell(0, 1), u"BR 01.10");
    // A block column takes no value, so this edit fails and emits no contentsChanged, which keeps
    // the count at 1.
    EXPECT_FALSE(entries.setData(entries.index(0, int(document.keyColumns().size())), QStringLiteral("x")));
    EXPECT_EQ(changed.count(), 1);

    functions.setEntryRow(0);
    EXPECT_EQ(functions.rowCount(), 2);
    EXPECT_EQ(functions.headerData(1, Qt::Horizontal).toString(), u"typ");
    EXPECT_EQ(functions.index(1, 0).data().toString(), u"1");
    // The second sub-entry has no typ line, so its typ cell is empty.
    EXPECT_EQ(functions.index(1, 1).data().toString(), u"");
    // A field beyond the sub-entry's own fields fills the ones before it.
    const int fs = int(document.blocks().at(0).subKeys.indexOf(QStringLiteral("fs")));
    ASSERT_GT(fs, 1);
    EXPECT_TRUE(functions.setData(functions.index(1, fs), QStringLiteral("7")));
    // Writing field fs of sub-entry 1 grows that sub-entry to fs + 1 fields. Yet the written text
    // puts fs right after nr, so the empty fields in between are not written.
    EXPECT_EQ(document.record(0, 0).at(1).size(), fs + 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(document.toBytes().contains(" .funktionen\n ..nr=1\n ..fs=7\n"));
    // Edits come with the default edit role; the same value sent with DisplayRole is refused.
    EXPECT_FALSE(functions.setData(functions.index(1, 0), QStringLiteral("1"), Qt::DisplayRole));

    ASSERT_TRUE(functions.insertRows(2, 1));
    EXPECT_TRUE(functions.setData(functions.index(2, 0), QStringLiteral("2")));
    // The row inserted at 2 gets nr 2. After row 0 is removed, the record again has two
    // sub-entries, and the new one, now at index 1, holds 2.
    EXPECT_TRUE(functions.removeRows(0, 1));
    EXPECT_EQ(document.record(0, 0).size(), 2);
    EXPECT_EQ(document.subField(0, 0, 1, 0), u"2");
}

TEST_F(BackupModelsTest, ASubEntryTableFollowsItsEntry)
{
    prg.setEntryRow(1);
    // The second locomotive has no prg sub-entries, so there are no rows. The single column is
    // prg's one sub-key.
    EXPECT_EQ(prg.rowCount(), 0);
    EXPECT_EQ(prg.columnCount(), 1);
    prg.setEntryRow(0);
    EXPECT_EQ(prg.rowCount(), 1);
    // Row 5 lies beyond the single prg row, so the insertion is refused.
    EXPECT_FALSE(prg.insertRows(5, 1));

    // Entries inserted before it move it; removing it shows nothing.
    functions.setEntryRow(1);
    // Inserting an entry at 0 moves the followed entry from row 1 to row 2, and the table still
    // shows that entry's funktionen (nr 0). Removing row 2 then leaves it with entry row -1 and no
    // rows.
    ASSERT_TRUE(entries.insertRows(0, 1));
    EXPECT_EQ(functions.entryRow(), 2);
    EXPECT_EQ(functions.index(0, 0).data().toString(), u"0");
    ASSERT_TRUE(entries.removeRows(2, 1));
    EXPECT_EQ(functions.entryRow(), -1);
    EXPECT_EQ(functions.rowCount(), 0);

    // A load resets every table.
    prg.setEntryRow(1);
    // The loaded text has no blocks, so prg loses its block and columns, and the entry table keeps
    // only its one key column.
    document.loadBytes(fileLines({"[magnetartikel]", "artikel", " .id=1"}));
    EXPECT_EQ(prg.entryRow(), -1);
    EXPECT_FALSE(prg.hasBlock());
    EXPECT_EQ(prg.columnCount(), 0);
    EXPECT_EQ(entries.columnCount(), 1);
    document.clear();
    EXPECT_EQ(entries.rowCount(), 0);
}

TEST_F(BackupModelsTest, PreferencesKeywordCellsFollowTheRows)
{
    document.loadBytes(fileLines({"[Preferences]", "page", " .nr=0", "usedLoks", " .nr=1", "lruLoks", " .nr=2"}));
    const int cell = int(document.layout().keywordCellColumn);
    // The keyword cell shows the keyword line, two blanks and the row number, is read-only, and
    // follows the rows. Removing row 0 renumbers row 2's cell from #2 to #1 and emits dataChanged
    // for it.
    EXPECT_EQ(entries.index(2, cell).data().toString(), u"lruLoks  #2");
    EXPECT_FALSE(entries.flags(entries.index(2, cell)) & Qt::ItemIsEditable);
    QSignalSpy dataChanged(&entries, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(entries.removeRows(0, 1));
    EXPECT_EQ(entries.index(1, cell).data().toString(), u"lruLoks  #1");
    EXPECT_GE(dataChanged.count(), 1);
}
