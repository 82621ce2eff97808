// Tables made on first use: nothing is made before the first read, a whole
// table once, an entry table entry by entry, and a maker may read what it has
// written without running again.
#include "core/TableOnFirstUse.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

TEST(TableOnFirstUseTest, WholeTableIsMadeOnceAtTheFirstRead)
{
    TableOnFirstUse<QString, 4> table;
    int runs = 0;
    table.makeWith([&table, &runs] {
        ++runs;
        auto &items = table.fillingItems();
        items[0] = QStringLiteral("a");
        // The maker reads what it wrote: the table counts as made already.
        items[1] = table[0] + QStringLiteral("b");
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(table[1], QStringLiteral("ab"));
    EXPECT_EQ(table[3], QString());
    const auto &constTable = table;
    EXPECT_EQ(constTable[0], QStringLiteral("a"));
    EXPECT_EQ(runs, 1);
}

TEST(TableOnFirstUseTest, EntryTableMakesOnlyTheEntriesRead)
{
    TableOnFirstUse<int, 8> table;
    std::vector<std::size_t> made;
    table.makeEachWith([&made](std::size_t index) {
        made.push_back(index);
        return int(index) * 10;
    });
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(table[3], 30);
    EXPECT_EQ(table[3], 30);
    EXPECT_EQ(table[5], 50);
    EXPECT_EQ(made, (std::vector<std::size_t>{3, 5}));
    // A picture written over stays, and is never made again.
    table[6] = -1;
    EXPECT_EQ(table[6], -1);
    EXPECT_EQ(made, (std::vector<std::size_t>{3, 5, 6}));
}

TEST(TableOnFirstUseTest, FillOverwritesWithoutMaking)
{
    for (const bool entryMaker : {false, true}) {
        SCOPED_TRACE(entryMaker ? "entry maker" : "table maker");
        TableOnFirstUse<int, 3> table;
        int runs = 0;
        if (entryMaker)
            table.makeEachWith([&runs](std::size_t) { return ++runs; });
        else
            table.makeWith([&table, &runs] { table.fillingItems().fill(++runs); });
        table.fill(7);
        EXPECT_EQ(table[0], 7);
        EXPECT_EQ(table[2], 7);
        EXPECT_EQ(runs, 0);
    }
}

TEST(TableOnFirstUseTest, TheWholeArrayHasEveryEntryMade)
{
    TableOnFirstUse<int, 5> table;
    int runs = 0;
    table.makeEachWith([&runs](std::size_t index) {
        ++runs;
        return int(index) + 1;
    });
    const std::array<int, 5> &items = table;
    EXPECT_EQ(items, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(runs, 5);
}

} // namespace
