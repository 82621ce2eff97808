// The table models under the editor's changes of order and width, watched by
// QAbstractItemModelTester: sorting and moving entries (persistent indexes and
// the shown entry follow), sorting sub-entries, and sub-entries wider than
// their block, whose extra columns come and go with them.
#include "backup/BackupDocument.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "support/TextPrinting.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

namespace {

// Three routes with ids 0x12, 9 and 12H. The first has three items with typ 1, abc and 0x3, the
// second has one item, and the third has none.
const QStringList kRoutes{"[fahrstrassen]", "fahrstrasse", " .id=0x12", " .name=Einfahrt", " .item", " ..nr=0",
                          " ..typ=1", " .item", " ..nr=1", " ..typ=abc", " .item", " ..nr=2", " ..typ=0x3",
                          "fahrstrasse", " .id=9", " .name=Ausfahrt", " .item", " ..nr=0",
                          "fahrstrasse", " .id=12H", " .name=Umfahrt"};

class EditorTablesModelsTest : public ::testing::Test
{
protected:
    // Members are initialized in declaration order, so the document exists before the models that
    // read it, and the testers attach before any data is loaded. The Fatal mode aborts on the
    // first model-contract breach.
    EditorTablesModelsTest()
        : entries(&document)
        , functions(&document, 0)
        , entriesTester(&entries, QAbstractItemModelTester::FailureReportingMode::Fatal)
        , functionsTester(&functions, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        // Loading happens after the testers attach, so the reset it causes is checked as well.
        document.loadBytes(fileLines(kRoutes));
        id = int(document.layout().keyColumn(u"id"));
        name = int(document.layout().keyColumn(u"name"));
    }

    QStringList column(const QAbstractItemModel &model, int c) const
    {
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells << model.index(row, c).data().toString();
        return cells;
    }

    BackupDocument document;
    BackupEntryTableModel entries;
    BackupSubEntryTableModel functions;
    QAbstractItemModelTester entriesTester;
    QAbstractItemModelTester functionsTester;
    int id = -1;
    int name = -1;
};

} // namespace

TEST_F(EditorTablesModelsTest, SortingAndMovingEntriesTakeIndexesAndTheShownEntryAlong)
{
    functions.setEntryRow(0);
    const QPersistentModelIndex first(entries.index(0, name));

    entries.sort(id, Qt::AscendingOrder);
    // The ascending order is 9, 0x12, 12H, not text order, which would put 9 last.
    EXPECT_EQ(column(entries, id), QStringList({"9", "0x12", "12H"}));
    // The persistent index and the sub-entry model's entry row both follow Einfahrt from row 0 to
    // row 1, and the sub-entry model still shows its three items.
    EXPECT_EQ(first.row(), 1);
    EXPECT_EQ(functions.entryRow(), 1);
    EXPECT_EQ(functions.rowCount(), 3);

    // Rows 0 (Ausfahrt) and 2 (Umfahrt) move to position 3, the end, so Einfahrt comes back to row
    // 0 and both followers track it there.
    ASSERT_TRUE(document.moveEntries({0, 2}, 3));
    EXPECT_EQ(column(entries, name), QStringList({"Einfahrt", "Ausfahrt", "Umfahrt"}));
    EXPECT_EQ(first.row(), 0);
    EXPECT_EQ(functions.entryRow(), 0);
    // A source row past the end, or a target past the row count of 3, is refused.
    EXPECT_FALSE(document.moveEntries({5}, 0));
    EXPECT_FALSE(document.moveEntries({0}, 4));
}

TEST_F(EditorTablesModelsTest, SubEntriesSortInTheirRecord)
{
    functions.setEntryRow(0);
    // typ is column 1 of the block, after nr.
    const int typ = 1;
    const QPersistentModelIndex first(functions.index(0, typ));
    functions.sort(typ, Qt::DescendingOrder);
    EXPECT_EQ(column(functions, typ), QStringList({"abc", "0x3", "1"}));
    // The index held on typ 1 moves from the top to the last row.
    EXPECT_EQ(first.row(), 2);
    EXPECT_EQ(document.subField(0, 0, 0, 0), u"1");
}

TEST_F(EditorTablesModelsTest, ExtraColumnsFollowTheWidestSubEntry)
{
    functions.setEntryRow(1);
    EXPECT_EQ(functions.columnCount(), 2);
    // A sub-entry with four fields in a block with two keys widens the table to four columns. The
    // extra columns get generated keys such as hdSub-0004, and they accept edits like any other
    // cell.
    ASSERT_TRUE(document.setRecord(1, 0, {{"0", "1", "", "x"}}));
    EXPECT_EQ(functions.columnCount(), 4);
    EXPECT_EQ(functions.headerData(3, Qt::Horizontal, BackupSubEntryTableModel::KeyRole).toString(), u"hdSub-0004");
    EXPECT_TRUE(functions.setData(functions.index(0, 2), QStringLiteral("y")));

    // Inserting five fields widens the table to five. Each removal narrows it to the widest
    // sub-entry left, and with none left it falls back to the block's two key columns.
    ASSERT_TRUE(document.insertSubEntry(1, 0, 1, {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(functions.columnCount(), 5);
    ASSERT_TRUE(functions.removeRows(1, 1));
    EXPECT_EQ(functions.columnCount(), 4);
    ASSERT_TRUE(functions.removeRows(0, 1));
    EXPECT_EQ(functions.columnCount(), 2);
    EXPECT_EQ(document.record(1, 0).size(), 0);
}
