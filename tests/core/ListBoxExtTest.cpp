/*
 * Exercises ListBoxExt inside a small window, with a QLineEdit beside it so that focus can move
 * off the list. Each test plugs lambdas into the list's on-handlers and records what they receive.
 * It then drives the list with real mouse, key and wheel events sent through QTest or
 * QApplication::sendEvent. A handler that returns bool tells the list whether it took the event
 * over. The areas covered are focus tracking, background colours from the application's two colour
 * pairs, painting below the last row, numeric-then-text sorting, editing and Tab navigation,
 * contextual clicks and menus, row markers, wheel scrolling, cell types and text painting hooks.
 */
#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include "core/ContextualClick.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// Colours are compared as upper-case #RRGGBB strings, which drop alpha and print readably in a
// failure.
QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

// Distinct from white, so a row left unpainted shows.
const QColor kFocusedEven(QRgb(0x112233));
const QColor kFocusedOdd(QRgb(0x445566));
const QColor kBehindEven(QRgb(0x778899));
const QColor kBehindOdd(QRgb(0xAABBCC));

} // namespace

// A window holding a list and a line edit to take the focus away from it.
class ListBoxExtTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Each pair gives the even-row and the odd-row colour: the first pair applies while the
        // list has focus, the second while it is behind. The tests check rows by parity against
        // them.
        app().gListBackColorFocussed = {kFocusedEven, kFocusedOdd};
        app().gListBackColorBehind = {kBehindEven, kBehindOdd};
        window = std::make_unique<QWidget>();
        // The layout makes the window the parent of list and other, so resetting window in
        // TearDown deletes both; the raw pointers own nothing.
        auto *layout = new QVBoxLayout(window.get());
        list = new ListBoxExt;
        list->setObjectName(QStringLiteral("List"));
        other = new QLineEdit;
        layout->addWidget(list);
        layout->addWidget(other);
        window->resize(320, 300);
    }

    void TearDown() override
    {
        window.reset();
        AppFixture::TearDown();
    }

    void showActive()
    {
        window->show();
        window->activateWindow();
        // An active window is needed because the focus tests need the application to give focus to
        // widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void addRows(const QStringList &firstCells)
    {
        for (const QString &cell : firstCells)
            list->AddRow(cell);
    }

    std::unique_ptr<QWidget> window;
    ListBoxExt *list = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(ListBoxExtTest, OpeningTakesTheFocusAndFocusChangesAreFollowed)
{
    QStringList events;
    list->onOpen = [&] { events << QStringLiteral("open"); };
    list->onGotFocus = [&] { events << QStringLiteral("got"); };
    list->onLostFocus = [&] { events << QStringLiteral("lost"); };
    other->setFocus();
    showActive();

    // The list takes the focus on opening, even though other had it before the window was shown.
    ASSERT_TRUE(waitFor([&] { return list->HasFocus; }));
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(list->RowBackColorAlternating);
    EXPECT_FALSE(list->HasCellFocus);

    other->setFocus();
    EXPECT_FALSE(list->HasFocus);
    // The handlers fire in this order: open, then gained focus, then lost focus once other takes
    // it.
    EXPECT_EQ(events, (QStringList{"open", "got", "lost"}));

    // Opening happens once, not at every show.
    window->hide();
    window->show();
    EXPECT_EQ(events.count(QStringLiteral("open")), 1);
}

TEST_F(ListBoxExtTest, BackgroundColourFollowsFocusSelectionAndAlternation)
{
    addRows({"a", "b", "c"});
    list->SetSelected(1, true);
    showActive();
    ASSERT_TRUE(waitFor([&] { return list->HasFocus; }));

    struct Case
    {
        const char *name;
        bool focused;
        bool alternating;
        // Row 1 is selected, and rows 3 to 5 have no items.
        QColor expected[6]; // rows 0 to 5: rows 3 to 5 lie below the last
    };
    const QColor white(Qt::white);
    const QColor blue(QRgb(0x1A43F3));
    const QColor grey(QRgb(0xD0D0D0));
    // The selected row is blue with focus and grey without, whether or not rows alternate. Rows
    // below the last item still get a colour: alternating rows continue the even/odd pattern, and
    // plain rows are white.
    const Case cases[] = {
        {"focused", true, true, {kFocusedEven, blue, kFocusedEven, kFocusedOdd, kFocusedEven, kFocusedOdd}},
        {"unfocused", false, true, {kBehindEven, grey, kBehindEven, kBehindOdd, kBehindEven, kBehindOdd}},
        {"focused plain", true, false, {white, blue, white, white, white, white}},
        {"unfocused plain", false, false, {white, grey, white, white, white, white}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.focused)
            list->setFocus();
        else
            other->setFocus();
        // Switched without repainting, so CellBackgroundColor must read the flag each time it is
        // called.
        list->RowBackColorAlternating = c.alternating;
        ASSERT_EQ(list->HasFocus, c.focused);
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(colorName(list->CellBackgroundColor(row)), colorName(c.expected[row]));
        }
    }
}

TEST_F(ListBoxExtTest, PaintsRowsBelowTheLastAndUnderTheHandlersDrawing)
{
    addRows({"a", "b", "c"});
    list->SetSelected(1, true);
    QList<qint64> paintedRows;
    // The handler is called for rows beyond the last item too, such as row 4. Its painter works in
    // cell coordinates: (0,0) to (3,3) ends up at the top-left corner of row 4.
    list->onCellBackgroundPaint = [&](QPainter &g, qint64 row, qint64 column, QSize) {
        paintedRows << row;
        if (row == 4 && column == 0)
            g.fillRect(0, 0, 3, 3, Qt::red);
    };
    showActive();
    // Moving the focus away makes the rows use the behind colours.
    other->setFocus();

    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->rowItem(0));
    const int height = first.height();
    ASSERT_GT(height, 3);
    // Eight rows must fit, so rows 3 to 7 can be checked below the three items.
    ASSERT_GE(shot.height(), 8 * height) << "the list shows too few rows for the test";
    const int x = first.width() / 2;
    auto pixel = [&](int row, int dy) { return colorName(shot.pixelColor(x, row * height + dy)); };

    const QColor behind[2] = {kBehindEven, kBehindOdd};
    for (int row = 3; row < 8; ++row) {
        SCOPED_TRACE(row);
        // Row 3 is odd and shows kBehindOdd, row 4 kBehindEven, and so on, alternating down the
        // empty rows.
        EXPECT_EQ(pixel(row, height / 2), colorName(behind[row % 2]));
        EXPECT_TRUE(paintedRows.contains(row));
    }
    // The selected row of an unfocused list: grey with a lighter bottom line.
    EXPECT_EQ(pixel(1, 1), QStringLiteral("#D0D0D0"));
    EXPECT_EQ(pixel(1, height - 1), QStringLiteral("#E0E0E0"));
    // The handler draws on top of the background.
    EXPECT_EQ(colorName(shot.pixelColor(1, 4 * height + 1)), QStringLiteral("#FF0000"));
    // Row 4 is even and shows kBehindEven just outside the 3×3 red square, so the handler's
    // drawing stayed where it was put.
    EXPECT_EQ(colorName(shot.pixelColor(6, 4 * height + 6)), colorName(kBehindEven));
}

TEST_F(ListBoxExtTest, SortsNumbersByValueBeforeTextsConsistently)
{
    // Cells and their numeric value; -1 marks a text.
    struct Cell
    {
        const char *text;
        qint64 value;
    };
    // Only non-negative integers count as numbers: decimal, hex with a 0x prefix, or hex with a
    // trailing H (12H is 18). "-3", "1.5" and "12 " with its trailing blank are texts.
    const Cell cells[] = {
        {"9", 9},    {"10", 10}, {"0x0A", 10}, {"12H", 18},  {"-3", -1},
        {"1.5", -1}, {"12 ", -1}, {"abc", -1},  {"0x10", 16}, {"15", 15},
    };
    const int count = int(std::size(cells));
    for (const Cell &cell : cells)
        list->AddRow(QString::fromUtf8(cell.text));
    // Compares the first-column cells of two rows through the same function the sort uses.
    auto less = [&](int a, int b) { return list->rowLessThan(*list->rowItem(a), *list->rowItem(b), 0); };

    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            SCOPED_TRACE(QStringLiteral("%1 < %2").arg(cells[a].text, cells[b].text).toStdString());
            const bool numberA = cells[a].value >= 0;
            const bool numberB = cells[b].value >= 0;
            // Expected order: numbers by value, any number before any text, and texts by plain
            // QString order.
            bool expected = false;
            if (numberA && numberB)
                expected = cells[a].value < cells[b].value;
            else if (numberA != numberB)
                expected = numberA;
            else
                expected = QString::fromUtf8(cells[a].text) < QString::fromUtf8(cells[b].text);
            EXPECT_EQ(less(a, b), expected);
        }
    }

    // A strict weak ordering: irreflexive, asymmetric, transitive, and
    // "neither before the other" is transitive too.
    for (int a = 0; a < count; ++a) {
        EXPECT_FALSE(less(a, a)) << cells[a].text;
        for (int b = 0; b < count; ++b) {
            EXPECT_FALSE(less(a, b) && less(b, a)) << cells[a].text << " " << cells[b].text;
            for (int c = 0; c < count; ++c) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(cells[a].text, cells[b].text, cells[c].text).toStdString());
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
                // "10" and "0x0A" both equal 10, so neither comes before the other. This check
                // makes sure such a tie stays consistent with their order against every third
                // cell.
                const bool equivalentAB = !less(a, b) && !less(b, a);
                const bool equivalentBC = !less(b, c) && !less(c, b);
                if (equivalentAB && equivalentBC) {
                    EXPECT_TRUE(!less(a, c) && !less(c, a));
                }
            }
        }
    }
}

TEST_F(ListBoxExtTest, SortItemsPutsNumbersFirstAndGivesTextsToTheHandler)
{
    addRows({"abc", "12H", "-3", "10", "9", "1.5", "0x0A"});
    list->sortItems(0, Qt::AscendingOrder);
    QStringList order;
    for (int row = 0; row < list->ListCount(); ++row)
        order << list->Cell(row, 0);
    ASSERT_EQ(order.size(), 7);
    EXPECT_EQ(order.first(), QStringLiteral("9"));
    // 10 and 0x0A tie, so either may come first.
    EXPECT_EQ((QSet<QString>{order.at(1), order.at(2)}), (QSet<QString>{"10", "0x0A"}));
    // The numbers end with 12H, which is 18; the texts follow in QString order.
    EXPECT_EQ(order.mid(3), (QStringList{"12H", "-3", "1.5", "abc"}));

    // A handler sees only pairs of texts, by their rows, and decides their order.
    bool onlyTexts = true;
    // A handler that returns true decides the order by the sign of result, like QString::compare.
    // The numbers never reach it.
    list->onCompareRows = [&](qint64 row1, qint64 row2, qint64 column, qint64 &result) {
        const QString a = list->Cell(row1, column);
        const QString b = list->Cell(row2, column);
        onlyTexts = onlyTexts && !App::gmIsNumerical(a) && !App::gmIsHexCoded(a) && !App::gmIsNumerical(b)
                    && !App::gmIsHexCoded(b);
        result = b.compare(a); // texts in reverse
        return true;
    };
    list->sortItems(0, Qt::AscendingOrder);
    order.clear();
    for (int row = 0; row < list->ListCount(); ++row)
        order << list->Cell(row, 0);
    EXPECT_TRUE(onlyTexts);
    // The four numbers keep their places, and only the three texts follow the handler's reversed
    // order.
    EXPECT_EQ(order.mid(3), (QStringList{"12H", "abc", "1.5", "-3"}));
}

TEST_F(ListBoxExtTest, TabAndShiftTabMoveTheEditorAlongTheRow)
{
    list->SetColumnCount(3);
    list->AddRow(QStringList{"a", "b", "c"});
    list->AddRow(QStringList{"d", "e", "f"});
    QStringList cellFocus;
    list->onCellGotFocus = [&](qint64 row, qint64 column) { cellFocus << QStringLiteral("%1,%2").arg(row).arg(column); };
    QStringList keys;
    list->onCellKeyDown = [&](qint64 row, qint64 column, const QString &key) {
        keys << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(key == QStringLiteral("\t") ? QStringLiteral("TAB") : key);
        return key == QStringLiteral("\t") || key == QStringLiteral("z");
    };
    showActive();

    // The editor opens on row 1, column 0; the focus widget is that editor, so editor() finds it
    // after each key.
    list->EditCell(1, 0);
    auto editor = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    ASSERT_NE(editor(), nullptr);
    editor()->setText(QStringLiteral("x"));
    QTest::keyClick(editor(), Qt::Key_Tab);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("x")) << "the left cell keeps what was typed";
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(list->HasCellFocus);
    // Each Tab commits the cell it leaves and raises onCellGotFocus for the next one along the
    // row.
    EXPECT_EQ(cellFocus, (QStringList{"1,0", "1,1", "1,2"}));

    // Tab in the last column goes to the handler, which keeps the editor here.
    QTest::keyClick(editor(), Qt::Key_Tab);
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(cellFocus, (QStringList{"1,0", "1,1", "1,2", "1,1", "1,0"}));
    // onCellKeyDown sees only the Tabs that find no neighbour: Tab in column 2 and Shift+Tab in
    // column 0, both reported as a tab character. Moves between cells never reach it.
    EXPECT_EQ(keys, (QStringList{"1,2:TAB", "1,0:TAB"}));

    // Other keys reach the handler too; one it takes never reaches the editor
    // (the editor opens with its text selected, so typing replaces it).
    QTest::keyClicks(editor(), QStringLiteral("yz"));
    EXPECT_EQ(keys.mid(2), (QStringList{"1,0:y", "1,0:z"}));
    // The handler returned true for "z", so only "y" reached the editor, replacing the selected
    // "x".
    EXPECT_EQ(editor()->text(), QStringLiteral("y"));
}

TEST_F(ListBoxExtTest, ContextualClickReportsTheColumnUnderThePointer)
{
    list->SetColumnCount(2);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 60);
    // Fixed 60-pixel columns without stretch put x = 30 in column 0 and x = 90 in column 1. x =
    // 200 lies past both and is reported as -1.
    list->setColumnWidth(1, 60);
    list->AddRow(QStringList{"a", "b"});
    QList<qint64> columns;
    bool contextualInside = false;
    list->onMouseDownContextualMenu = [&](QMenu &base, qint64 column) {
        EXPECT_TRUE(base.actions().isEmpty());
        // gmIsContextualClick is true while the handler runs; ContextualClick::current() is false
        // once the click is over.
        contextualInside = App::gmIsContextualClick();
        columns << column;
        return true;
    };
    QList<QPoint> plainDowns;
    list->onMouseDown = [&](int x, int y) {
        plainDowns << QPoint(x, y);
        // Returning false leaves the click to the list's own handling, which selects the row.
        return false;
    };
    showActive();
    const int y = list->visualItemRect(list->rowItem(0)).center().y();

    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(30, y));
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(90, y));
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(200, y));
    EXPECT_EQ(columns, (QList<qint64>{0, 1, -1}));
    EXPECT_TRUE(contextualInside);
    EXPECT_FALSE(ContextualClick::current());
    EXPECT_TRUE(presenter->shownMenus.isEmpty()) << "a handled click shows no menu";

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(30, y));
    EXPECT_EQ(plainDowns, (QList<QPoint>{QPoint(30, y)}));
    EXPECT_EQ(columns.size(), 3);
    EXPECT_TRUE(list->Selected(0)) << "an unhandled mouse-down selects as usual";
}

TEST_F(ListBoxExtTest, UnhandledContextualClickShowsTheListsOwnMenu)
{
    list->AddRow(QStringLiteral("a"));
    list->AddRow(QStringLiteral("b"));
    list->SetSelected(0, true);
    QStringList chosen;
    list->onConstructContextualMenu = [&](QMenu &base, int, int) {
        list->SetupContextualMenuCopyClearCutSelect(&base);
        base.addAction(QStringLiteral("Extra"));
    };
    list->onContextualMenuAction = [&](QAction *item) { chosen << item->text(); };
    showActive();
    presenter->menuChoices = {QStringLiteral("Extra")};

    const QPoint onRow = list->visualItemRect(list->rowItem(1)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, onRow);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    MenuBar1 &menus = app().menuBar1();
    // The list's own entries come in this order, Cut, Copy, Clear, Select All and Deselect All,
    // followed by whatever the handler appends.
    const QStringList expected{menus.item("EditCut")->text(),       menus.item("EditCopy")->text(),
                               menus.item("EditClear")->text(),     menus.item("EditSelectAll")->text(),
                               menus.item("EditDeselectAll")->text(), QStringLiteral("Extra")};
    EXPECT_EQ(presenter->shownMenus.first(), expected);
    EXPECT_EQ(chosen, (QStringList{"Extra"}));
    // The click was on row 1, yet row 0 stays the only selected row.
    EXPECT_TRUE(list->Selected(0) && !list->Selected(1)) << "the contextual click leaves the selection alone";

    // A menu with nothing in it is not shown.
    list->onConstructContextualMenu = nullptr;
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, onRow);
    EXPECT_EQ(presenter->shownMenus.size(), 1);
}

TEST_F(ListBoxExtTest, MenuKeyIsAContextualClickAtTheCurrentCellAndQtsOwnMenuEventStops)
{
    list->SetColumnCount(2);
    list->AddRow(QStringList{"a", "b"});
    QList<qint64> columns;
    list->onMouseDownContextualMenu = [&](QMenu &, qint64 column) {
        EXPECT_TRUE(App::gmIsContextualClick());
        columns << column;
        return true;
    };
    showActive();
    // The current cell is row 0, column 1. The keyboard event reports column 1 whatever its
    // position, here (1,1).
    list->setCurrentItem(list->rowItem(0), 1);

    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), list->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(list, &fromKeyboard);
    EXPECT_EQ(columns, (QList<qint64>{1}));

    // The mouse's was answered at its mouse-down: the event goes no further.
    QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, QPoint(1, 1), list->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(list->viewport(), &fromMouse);
    // A mouse context-menu event is accepted and goes no further: the handler is not called a
    // second time.
    EXPECT_TRUE(fromMouse.isAccepted());
    EXPECT_EQ(columns.size(), 1);
}

TEST_F(ListBoxExtTest, RowMarkersReplaceEachOtherAndIgnoreRowsOutsideTheList)
{
    const QImage changed = Pictures::named(QStringLiteral("greenpencil.png"));
    const QImage uploading = Pictures::named(QStringLiteral("reddotarrowup.png"));
    ASSERT_FALSE(changed.isNull());
    ASSERT_FALSE(uploading.isNull());
    addRows({"a", "b"});

    // The two markers share one picture slot per row, so a later call replaces the earlier one.
    list->ShowRowChanged(1, true);
    EXPECT_EQ(list->RowPicture(1), changed);
    list->ShowRowUploading(1, true);
    EXPECT_EQ(list->RowPicture(1), uploading);
    list->ShowRowChanged(1, true);
    // Switching uploading off clears the slot, even though changed was set again just before, so
    // the changed marker does not come back.
    list->ShowRowUploading(1, false);
    EXPECT_TRUE(list->RowPicture(1).isNull());

    // -1, ListCount() (one past the last) and 99 all lie outside rows 0 and 1. They must neither
    // add rows nor mark the rows that exist.
    list->ShowRowChanged(-1, true);
    list->ShowRowChanged(list->ListCount(), true);
    list->ShowRowUploading(99, true);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_TRUE(list->RowPicture(0).isNull());
    EXPECT_TRUE(list->RowPicture(1).isNull());
}

TEST_F(ListBoxExtTest, AddingRowRaisesRowAddedWithTheNewRow)
{
    list->SetColumnCount(2);
    QList<qint64> added;
    list->onRowAdded = [&](qint64 row) {
        EXPECT_EQ(list->Cell(row, 0), row == 0 ? QStringLiteral("first") : QStringLiteral("second"));
        added << row;
    };
    // AddingRow fills column 0 before it raises onRowAdded, so the handler can already read the
    // new text. The other columns stay empty.
    list->AddingRow(QStringLiteral("first"));
    list->AddingRow(QStringLiteral("second"));
    EXPECT_EQ(added, (QList<qint64>{0, 1}));
    EXPECT_EQ(list->Cell(1, 1), QString());
}

TEST_F(ListBoxExtTest, WheelScrollsByRowsAndRowScrolledFollowsAtThePaint)
{
    for (int row = 0; row < 60; ++row)
        list->AddRow(QString::number(row));
    int scrolled = 0;
    list->onRowScrolled = [&] { ++scrolled; };
    showActive();
    ASSERT_TRUE(waitFor([&] { return list->verticalScrollBar()->isVisible(); }));
    // A notch of 120 scrolls wheelScrollLines rows, and ScrollPosition counts rows.
    const qint64 lines = QApplication::wheelScrollLines();

    auto turn = [&](int angle) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        EXPECT_TRUE(wheel.isAccepted());
    };
    turn(-120);
    EXPECT_EQ(list->ScrollPosition(), lines);
    // -60 is half a notch. The remainder is kept, so the second -60 completes the notch.
    turn(-60);
    EXPECT_EQ(list->ScrollPosition(), lines) << "half a notch waits for the other half";
    turn(-60);
    EXPECT_EQ(list->ScrollPosition(), 2 * lines);
    turn(120);
    EXPECT_EQ(list->ScrollPosition(), lines);

    // onRowScrolled fires at paint time, by comparing with pOldScrollPosition. After the four
    // turns the position went from 0 to lines, one net change, so one event; nothing changes
    // before the second grab, so it raises none.
    list->viewport()->grab();
    EXPECT_EQ(list->pOldScrollPosition, lines);
    EXPECT_EQ(scrolled, 1);
    list->viewport()->grab();
    EXPECT_EQ(scrolled, 1) << "no change, no event";
}

// Where the check box of a cell sits, as the list's delegate places it.
static QPoint checkBoxCentre(ListBoxExt *list, qint64 row, qint64 column)
{
    // Builds the option the way a delegate would, with HasCheckIndicator set, so the style returns
    // the indicator's rectangle inside the cell.
    const QModelIndex index = list->model()->index(int(row), int(column));
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

TEST_F(ListBoxExtTest, CellActionAndTextChangeComeFromTheUserOnly)
{
    list->SetColumnCount(3);
    list->AddRow(QStringList{"a", "", "one"});
    list->AddRow(QStringList{"b", "", "two"});
    // Column 1 shows check boxes and column 2 can be edited.
    list->SetColumnType(1, ListBox::ColumnType::CheckBox);
    list->SetColumnType(2, ListBox::ColumnType::Editable);
    QStringList events;
    list->onCellAction = [&](qint64 row, qint64 column) { events << QStringLiteral("action %1,%2").arg(row).arg(column); };
    list->onCellTextChange = [&](qint64 row, qint64 column) {
        events << QStringLiteral("text %1,%2=%3").arg(row).arg(column).arg(list->Cell(row, column));
    };
    showActive();

    // Code sets cells and ticks quietly.
    list->SetCellCheck(0, 1, true);
    list->SetCell(0, 2, QStringLiteral("set"));
    EXPECT_TRUE(events.isEmpty());

    // A click on the box ticks it, also on the row already selected.
    const QPoint box = checkBoxCentre(list, 1, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(list->CellCheck(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(list->CellCheck(1, 1));
    // Each toggle made by the user raises one onCellAction for that cell, while the SetCellCheck
    // above raised none.
    EXPECT_EQ(events, (QStringList{"action 1,1", "action 1,1"}));

    // Typing reaches the cell at once; Return ends the edit.
    events.clear();
    auto editor = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    list->EditCell(0, 2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), QStringLiteral("xy"));
    QTest::keyClick(editor(), Qt::Key_Return);
    // Qt ends the edit after the key event.
    EXPECT_TRUE(waitFor([&] { return events.size() == 3; }));
    // Each typed character raises a text change carrying the cell's text at that moment. The
    // action follows once the edit ends.
    EXPECT_EQ(events, (QStringList{"text 0,2=x", "text 0,2=xy", "action 0,2"}));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("xy"));

    // Escape gives the edit up: the old text is back and no action follows.
    events.clear();
    list->EditCell(1, 2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), QStringLiteral("z"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    // The text change for "z" was already raised, but Escape restores "two" and raises no action.
    EXPECT_EQ(events, (QStringList{"text 1,2=z"}));
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("two"));

    // The editor losing the focus ends the edit too.
    events.clear();
    list->EditCell(1, 2);
    ASSERT_NE(editor(), nullptr);
    other->setFocus();
    // Moving the focus to other commits the edit and raises one action.
    EXPECT_EQ(events, (QStringList{"action 1,2"}));
}

TEST_F(ListBoxExtTest, CellTypeOverridesTheColumnType)
{
    list->SetColumnCount(3);
    list->AddRow(QStringList{"a", "", "one"});
    list->AddRow(QStringList{"b", "", "two"});
    // The cell type is set before the column type and survives it: (0,1) stays Default although
    // column 1 becomes CheckBox.
    list->SetCellType(0, 1, ListBox::ColumnType::Default);
    list->SetColumnType(1, ListBox::ColumnType::CheckBox);
    list->SetCellType(1, 2, ListBox::ColumnType::Editable);
    // Row 5 does not exist, so this call changes nothing, and CellType reports Default for it
    // below.
    list->SetCellType(5, 2, ListBox::ColumnType::Editable); // outside: nothing

    EXPECT_EQ(list->CellType(0, 1), ListBox::ColumnType::Default);
    EXPECT_EQ(list->CellType(1, 1), ListBox::ColumnType::CheckBox);
    EXPECT_EQ(list->CellType(0, 2), ListBox::ColumnType::Default);
    EXPECT_EQ(list->CellType(1, 2), ListBox::ColumnType::Editable);
    EXPECT_EQ(list->CellType(5, 2), ListBox::ColumnType::Default);
    // Only a check-box cell has a check state, so the plain cell (0,1) draws no box.
    EXPECT_FALSE(list->model()->index(0, 1).data(Qt::CheckStateRole).isValid()) << "no box in the plain cell";
    EXPECT_TRUE(list->model()->index(1, 1).data(Qt::CheckStateRole).isValid());

    showActive();
    auto editor = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    // The edit key stands for the user's edit gestures.
    auto editKey = [&](qint64 row, qint64 column) {
        list->setCurrentIndex(list->model()->index(int(row), int(column)));
        // F2 is Qt's edit trigger; an editor opens only where the cell type allows one.
        QTest::keyClick(list, Qt::Key_F2);
    };
    editKey(0, 2);
    EXPECT_EQ(editor(), nullptr) << "the plain cell of the row takes no edit";
    editKey(1, 2);
    EXPECT_NE(editor(), nullptr);
}

TEST_F(ListBoxExtTest, CellTextPaintDrawsBeforeTheTextAndMayReplaceIt)
{
    list->SetColumnCount(2);
    list->setColumnWidth(0, 80);
    list->AddRow(QStringList{"WWWWWW", "x"});
    list->AddRow(QStringList{"WWWWWW", "x"});
    QList<QPoint> places;
    // The handler receives the text's start x and its baseline y. Returning true means it drew the
    // text itself, so the list draws no text for row 0; false lets the list draw it for row 1.
    list->onCellTextPaint = [&](QPainter &g, qint64 row, qint64 column, int x, int y) {
        if (column != 0)
            return false;
        places << QPoint(x, y);
        g.fillRect(70, 2, 4, 4, Qt::red);
        return row == 0;
    };
    showActive();
    other->setFocus();

    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->rowItem(0));
    const int height = first.height();
    auto darkPixels = [&](int row) {
        int dark = 0;
        // Counts pixels darker than grey 80 in the first 60 columns of the row, where the text
        // "WWWWWW" would appear.
        for (int y = row * height; y < (row + 1) * height; ++y)
            for (int x = 0; x < 60; ++x)
                dark += qGray(shot.pixel(x, y)) < 80;
        return dark;
    };
    EXPECT_EQ(darkPixels(0), 0) << "the handler took the text of row 0 over";
    EXPECT_GT(darkPixels(1), 10) << "row 1 keeps its text";
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(colorName(shot.pixelColor(71, row * height + 3)), QStringLiteral("#FF0000"));
    ASSERT_FALSE(places.isEmpty());
    // The y passed lies in the lower half of the row, consistent with a baseline rather than the
    // cell's top edge.
    EXPECT_GT(places.first().y(), height / 2 - 2) << "y is the text's baseline";
    EXPECT_LT(places.first().y(), height);
}
