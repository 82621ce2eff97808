// The function-mapping page's handlers against a simulated decoder: a ticked
// box written alone and read back, the buttons following the decoder type,
// the two lists scrolling together, and the icon read's Cancel and presses.
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

using Request = MfxDecoderSimulator::Request;

// The 16-function decoder's mapping block starts at CV 20; function f has
// its entry at 21 + 3f, its forward row at 22 + 3f and reverse at 23 + 3f.
constexpr qint64 kMsdRow = 10;
// The decoder kind the 16-function list reports once the popup sits on row 10, as happens in a
// version-1 block without a type choice.
constexpr qint64 kMsdKind = 23;

// Finds the point where a click toggles a cell's check box: the row is scrolled into view first so
// its visual rectangle is on screen, then the style is asked for the check-indicator rectangle
// inside that cell, and its centre is returned in viewport coordinates.
QPoint checkBoxCentre(ListBoxExt *list, qint64 row, qint64 column)
{
    list->scrollToItem(list->rowItem(row));
    const QModelIndex index = list->model()->index(int(row), int(column));
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

// Tests open the window on a simulated decoder, scan only the function-mapping elements, then
// drive the mapping page's buttons and check the requests the simulator recorded.
class WindowMfxMappingHandlers : public MfxSimulatedDecoderFixture
{
protected:
    // The window is shown at the mapping page before the scan: opening brings
    // it into its fresh state.
    void openScanned(const MfxDecoderTable &decoder)
    {
        openWithDecoder(decoder);
        useShortWaits();
        showMappingPage();
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadFuncMapElements}));
        // Requests sent while opening and scanning are dropped, so tests count only what their own
        // actions send.
        sim.clearRequests();
    }

    void showMappingPage()
    {
        window->show();
        window->PagePanelCV->setCurrentWidget(window->pageMapping);
        ASSERT_TRUE(window->pageMapping->isVisible());
    }

    MfxPageMapping &page() const { return *window->pageMapping; }
    FuncMapListBox &list16() const { return *page().ListboxFuncMapping16; }
    FuncMapIconBasic &basic() const { return *page().ListboxFuncBasic; }

    // Returns the requests of one kind, in the order the simulator recorded them.
    QList<Request> sent(Request::Kind kind) const
    {
        QList<Request> result;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                result.append(r);
        }
        return result;
    }

    // A row picked as the user does.
    void choose(int row) const
    {
        QComboBox &popup = *page().PopupMenuM4FuncMapping;
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // it is emitted here to run the handler tied to a pick.
        popup.setCurrentIndex(row);
        Q_EMIT popup.activated(row);
    }

    // Whether each of the three buttons is enabled, read icons last.
    QList<bool> buttonsEnabled() const
    {
        return {page().PushButtonMappingReadAllCVs->isEnabled(), page().PushButtonMappingWriteSelectedCVs->isEnabled(),
                page().PushButtonMappingReadIconCVs->isEnabled()};
    }
};

// Ticking one output box marks only its row as changed; writing the selected values then sends
// that row's mapping CV alone, and a fresh read shows every row as it stood.
TEST_F(WindowMfxMappingHandlers, OneTickedBoxIsWrittenAloneAndReadBack)
{
    openScanned(MfxDecoders::loco16Functions());
    choose(int(kMsdRow));
    page().PushButtonMappingReadAllCVs->click();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_GE(list16().ListCount(), 4);

    // Row 2 is F1 forward, mapping CV 25.
    const qint64 row = 2;
    // F1 forward sits at 22 + 3 × 1 = 25 by the layout above; column is the first output box and
    // column + 1 the next.
    const qint64 column = FuncMapListBox::FirstOutputColumn;
    const bool before = list16().CellCheck(row, column);
    // A copy of the decoder's table before the write, used to show that the write changed it.
    const MfxDecoderTable original = sim.table(kDecoderUid);
    QTest::mouseClick(list16().viewport(), Qt::LeftButton, {}, checkBoxCentre(&list16(), row, column));
    ASSERT_NE(list16().CellCheck(row, column), before);
    EXPECT_TRUE(list16().IsChanged(row));
    EXPECT_FALSE(list16().IsChanged(row + 1));

    sim.clearRequests();
    page().PushButtonMappingWriteSelectedCVs->click();
    const QList<Request> writes = sent(Request::Kind::Write);
    ASSERT_FALSE(writes.isEmpty());
    // Every write must go to CV 25; the index of any failing write is printed.
    for (const Request &w : writes)
        EXPECT_EQ(w.cv, 25) << "index " << w.index;
    EXPECT_FALSE(list16().IsChanged(row));
    EXPECT_NE(sim.table(kDecoderUid), original);

    // What the decoder now holds reads back as the tick, every other row as before.
    QList<QList<bool>> shown;
    for (qint64 r = 0; r < list16().ListCount(); ++r)
        shown.append({list16().CellCheck(r, column), list16().CellCheck(r, column + 1)});
    page().PushButtonMappingReadAllCVs->click();
    ASSERT_TRUE(waitUntilIdle());
    for (qint64 r = 0; r < list16().ListCount(); ++r)
        EXPECT_EQ((QList<bool>{list16().CellCheck(r, column), list16().CellCheck(r, column + 1)}), shown[r]) << r;
}

// In a version-1 block, row 2 stays selected while rows 0 and 1 move to row 10, and all three
// buttons end up enabled after each pick.
TEST_F(WindowMfxMappingHandlers, AVersion1PopUpWithoutATypeMovesToTheMsdRow)
{
    openScanned(MfxDecoders::loco16Functions());
    QComboBox &popup = *page().PopupMenuM4FuncMapping;
    for (const int row : {2, 0, 1}) {
        choose(row);
        const int expected = row == 2 ? 2 : int(kMsdRow);
        EXPECT_EQ(popup.currentIndex(), expected) << row;
        EXPECT_EQ(buttonsEnabled(), (QList<bool>{true, true, true})) << row;
    }
    EXPECT_EQ(list16().pLastSetDecoderType, kMsdKind);
}

// In a version-2 block every pick stays where it is, and the three buttons are enabled only for
// rows 2 and up.
TEST_F(WindowMfxMappingHandlers, AVersion2PopUpEnablesTheButtonsOnADecoderTypeRowOnly)
{
    openScanned(MfxDecoders::loco64Functions());
    QComboBox &popup = *page().PopupMenuM4FuncMapping;
    ASSERT_GE(popup.count(), 3);
    for (const int row : {2, 0, 1, popup.count() - 1}) {
        choose(row);
        EXPECT_EQ(popup.currentIndex(), row);
        const bool enabled = row >= 2;
        EXPECT_EQ(buttonsEnabled(), (QList<bool>{enabled, enabled, enabled})) << row;
    }

    // With the 16-function list hidden, the icon list scrolls alone.
    basic().SetScrollPosition(7);
    // The viewport is repainted synchronously before positions are read, as in the test where the
    // two lists do follow each other.
    basic().viewport()->repaint();
    EXPECT_EQ(basic().ScrollPosition(), 7);
    EXPECT_EQ(list16().ScrollPosition(), 0);
}

TEST_F(WindowMfxMappingHandlers, TheIconListAndThe16FunctionListScrollTogether)
{
    openScanned(MfxDecoders::loco16Functions());
    // Equal row counts and more than 20 rows let both lists scroll to position 7.
    ASSERT_EQ(basic().ListCount(), list16().ListCount());
    ASSERT_GT(basic().ListCount(), 20);

    basic().SetScrollPosition(7);
    basic().viewport()->repaint();
    EXPECT_EQ(list16().ScrollPosition(), 7);

    list16().SetScrollPosition(3);
    list16().viewport()->repaint();
    EXPECT_EQ(basic().ScrollPosition(), 3);

    // Rows have the same height in both lists, so a shared scroll position keeps each function's
    // rows side by side.
    for (qint64 row = 0; row < basic().ListCount(); ++row)
        EXPECT_EQ(basic().visualRect(basic().model()->index(int(row), 0)).height(),
                  list16().visualRect(list16().model()->index(int(row), 0)).height());
}

// Without rows the menu holds three items, the first not a separator; with a row, the edit items
// come first and a separator stands before the same three closing items.
TEST_F(WindowMfxMappingHandlers, TheContextualMenuCarriesTheEditItemsOnlyWhenTheListHasRows)
{
    openWithDecoder(MfxDecoders::loco16Functions());
    QMenu empty;
    EXPECT_TRUE(window->ListboxFuncMapping16_ConstructContextualMenu(empty));
    EXPECT_EQ(empty.actions().size(), 3);
    EXPECT_FALSE(empty.actions().first()->isSeparator());

    list16().AddRowLabel(QStringLiteral("F0 v"));
    QMenu withRows;
    window->ListboxFuncMapping16_ConstructContextualMenu(withRows);
    const QList<QAction *> items = withRows.actions();
    ASSERT_GT(items.size(), 4);
    EXPECT_TRUE(items[items.size() - 4]->isSeparator());
    EXPECT_EQ(items.last()->text(), empty.actions().last()->text());

    // A null action is refused and leaves the focused list unset, while a real item is handled and
    // makes the 16-function list the focused one.
    window->thisFocussedListBox = nullptr;
    EXPECT_FALSE(window->ListboxFuncMapping16_ContextualMenuAction(nullptr));
    EXPECT_EQ(window->thisFocussedListBox, nullptr);
    EXPECT_TRUE(window->ListboxFuncMapping16_ContextualMenuAction(items.last()));
    EXPECT_EQ(window->thisFocussedListBox, &list16());
}

// Pressing Cancel as the first reply arrives stops the icon read after at least one request and
// before 16, and leaves Cancel disabled.
TEST_F(WindowMfxMappingHandlers, CancelEndsReadIcons)
{
    openScanned(MfxDecoders::loco16Functions());
    int replies = 0;
    QObject::connect(window.data(), &WindowMfxProgramming::cvReplyRouted, window.data(), [&] {
        if (++replies == 1)
            window->PushButtonM4Cancel->click();
    });
    page().PushButtonMappingReadIconCVs->click();
    ASSERT_TRUE(waitUntilIdle());

    const QList<Request> reads = sent(Request::Kind::Read);
    EXPECT_GE(reads.size(), 1);
    EXPECT_LT(reads.size(), 16);
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
}

// Presses made while the icon read runs send nothing extra: the read still sends one request per
// function, in list order, and keeps going after the presses.
TEST_F(WindowMfxMappingHandlers, APressDuringAMappingReadIsIgnored)
{
    openScanned(MfxDecoders::loco16Functions());
    choose(int(kMsdRow));
    int replies = 0;
    QObject::connect(window.data(), &WindowMfxProgramming::cvReplyRouted, window.data(), [&] {
        if (++replies == 1) {
            page().PushButtonMappingReadIconCVs->click();
            page().PushButtonMappingReadAllCVs->click();
        }
    });
    // One request per function entry, in list order: none sent twice.
    QList<int> expected;
    // Every second icon row is the first row of a function, and its column-1 tag is that
    // function's entry CV.
    for (qint64 row = 0; row < basic().ListCount(); row += 2)
        expected.append(basic().CellTag(row, 1).toInt());
    page().PushButtonMappingReadIconCVs->click();
    ASSERT_TRUE(waitUntilIdle());

    QList<int> cvs;
    for (const Request &r : sent(Request::Kind::Read)) {
        // Only the three-byte requests are compared here, since these are the per-function entry
        // reads.
        if (r.count == 3)
            cvs.append(r.cv);
    }
    EXPECT_EQ(cvs, expected);
    EXPECT_GT(replies, 1);
}

} // namespace
