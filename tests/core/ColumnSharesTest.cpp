// Columns sharing a list's width by their texts: the arithmetic, and a list
// that keeps its shares while its texts and width change.
#include "core/ColumnShares.h"

#include "core/ListBox.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

TEST(ColumnShares, TextsThatFitKeepTheirNeedsAndShareTheRestElseTheSmallFitFirst)
{
    // Here is a worked case. Needs of 50, 100 and 30 in a room of 240 leave 60 over, 20 for each,
    // giving 70, 120, 50. With 300 for needs of 40, 300 and 100, an equal share is 100; 40 and 100
    // fit it, and the 160 left goes to the 300. A negative need counts as 0, so -5 and 10 in 20
    // share 10 as 5 and 15.
    const struct
    {
        const char *name;
        QList<int> needs;
        int available;
        QList<int> widths;
    } cases[] = {
        {"room over is shared equally", {50, 100, 30}, 240, {70, 120, 50}},
        {"the last takes what does not divide", {10, 10, 10}, 32, {10, 10, 12}},
        {"exactly the room", {50, 100, 30}, 180, {50, 100, 30}},
        {"the small needs are met, the widest shares what is left", {40, 300, 100}, 300, {40, 160, 100}},
        {"two too wide split the rest", {40, 300, 300}, 300, {40, 130, 130}},
        {"none fits an equal share", {200, 200, 200}, 100, {34, 33, 33}},
        {"no room", {10, 20}, -5, {0, 0}},
        {"a need below nothing is nothing", {-5, 10}, 20, {5, 15}},
        {"no columns", {}, 100, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ColumnShares::widths(c.needs, c.available), c.widths) << c.name;
        // The widths fill the room exactly whenever there is room and at least one column.
        if (c.available > 0 && !c.needs.isEmpty()) {
            EXPECT_EQ(std::accumulate(c.widths.cbegin(), c.widths.cend(), 0), c.available) << c.name;
        }
    }
}

// The list's columns follow a longer cell, a heading and the list's width,
// from the event loop; a list that goes keeps nothing behind.
TEST(ColumnShares, AKeptListFollowsItsTextsAndWidth)
{
    auto list = std::make_unique<ListBox>();
    list->SetColumnCount(3);
    list->SetHasHeading(true);
    list->SetHeadings({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list->AddRow({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    list->resize(600, 200);
    // keep registers the list, and its layout runs from the event loop; hence the flush of posted
    // events after each change.
    ColumnShares::keep(list.get(), {0, 1, 2});
    list->show();
    QCoreApplication::sendPostedEvents();

    const auto columns = [&] {
        return QList<int>{list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)};
    };
    const auto needs = [&] {
        QList<int> out;
        for (int column = 0; column < 3; ++column) {
            const QAbstractItemView *view = list.get();
            // A column's need is the larger of its cells' size hint and its heading's size hint.
            out << std::max(view->sizeHintForColumn(column), list->header()->sectionSizeHint(column));
        }
        return out;
    };
    const int room = list->viewport()->width();
    EXPECT_EQ(columns(), ColumnShares::widths(needs(), room));

    list->SetCell(0, 1, QStringLiteral("a much longer text than any other in this list"));
    list->SetHeading(2, QStringLiteral("a long heading over the third column"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(columns(), ColumnShares::widths(needs(), room));
    // The long cell gets at least what it needs.
    EXPECT_GE(list->columnWidth(1), needs().at(1));

    list->resize(200, 200);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(columns(), ColumnShares::widths(needs(), list->viewport()->width()));

    list->SetCell(0, 0, QStringLiteral("changed just before the list goes"));
    // The list is destroyed after a change but before its posted work runs, and the flush that
    // follows must not touch it.
    list.reset();
    QCoreApplication::sendPostedEvents();
}

} // namespace
