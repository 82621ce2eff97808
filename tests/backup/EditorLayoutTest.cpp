// The editor window's layout: the layout pass and the column widths as tables
// of sizes, the split handles' drags and their limits, and the window placing
// its controls by them, with the splitter cursor over a handle.
#include "EditorTablesSupport.h"

#include "backup/WindowMetaInfosLayout.h"

#include <QEnterEvent>
#include <QLabel>
#include <QToolButton>

namespace Layout = WindowMetaInfosLayout;

// Rectangles read as left, top, width x height in failure messages.
void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.left() << "," << rect.top() << " " << rect.width() << "x" << rect.height();
}

namespace {

// A routes file whose entry has sub-entries in `blocks` blocks.
QByteArray withBlocks(int blocks)
{
    // Each block is a sub-key, block0, block1 and so on, with a single sub-entry whose nr is the
    // block's index.
    QByteArray text = "[fahrstrassen]\nfahrstrasse\n .name=Einfahrt\n";
    for (int b = 0; b < blocks; ++b)
        text += " .block" + QByteArray::number(b) + "\n ..nr=" + QByteArray::number(b) + "\n";
    return text;
}

} // namespace

TEST(EditorLayoutPassTest, PlacesTablesHandlesAndTaskBar)
{
    struct Case
    {
        const char *name;
        int width, height, shown;
        QRect entryTable;
        QList<QRect> subTables;
        QRect mainHandle; // empty: hidden
        QList<int> subHandleLefts; // -1: hidden
        int taskBarTop, buttonTop, switchTop;
    };
    // Tracing the first case: three tables share 1000 as 333 for the entry table, a 10 wide
    // handle, then 323 for each sub-entry table, at 343 and 676. The task bar takes the bottom 35
    // of 600, so tables end at 565. Sub-entry tables start at 77 below their captions, and the
    // main handle is the bottom 22 of that height. The task bar starts at 566, buttons 3 lower and
    // the switch 4 lower. With one sub-entry table the last table takes the odd pixel: 501 gives
    // 250 and 241.
    const Case cases[] = {
        {"1000 x 600 with two tables", 1000, 600, 2, QRect(0, 0, 333, 565),
         {QRect(343, 77, 323, 488), QRect(676, 77, 323, 488)}, QRect(333, 543, 10, 22), {666, -1}, 566, 569, 570},
        {"180 x 180 with seven tables", 180, 180, 7, QRect(0, 0, 22, 145),
         {QRect(32, 77, 12, 68), QRect(54, 77, 12, 68), QRect(76, 77, 12, 68), QRect(98, 77, 12, 68),
          QRect(120, 77, 12, 68), QRect(142, 77, 12, 68), QRect(164, 77, 12, 68)},
         QRect(22, 123, 10, 22), {44, 66, 88, 110, 132, 154, -1}, 146, 149, 150},
        {"no sub-entry table", 500, 474, 0, QRect(0, 0, 500, 439), {}, QRect(), {}, 440, 443, 444},
        {"one sub-entry table", 501, 474, 1, QRect(0, 0, 250, 439), {QRect(260, 77, 241, 362)},
         QRect(250, 417, 10, 22), {-1}, 440, 443, 444},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Layout::Placement p = Layout::layoutPass(c.width, c.height, c.shown);
        EXPECT_EQ(p.entryTable, c.entryTable);
        EXPECT_EQ(p.mainHandleVisible, !c.mainHandle.isNull());
        if (!c.mainHandle.isNull()) {
            EXPECT_EQ(p.mainHandle, c.mainHandle);
        }
        for (int k = 0; k < Layout::kSubTables; ++k) {
            if (k < c.subTables.size()) {
                EXPECT_EQ(p.subTables[k], c.subTables.at(k)) << k;
                // Every shown caption sits above its table at top 55, 230 wide and 20 high.
                EXPECT_EQ(p.captions[k], QRect(c.subTables.at(k).left(), 55, 230, 20)) << k;
            }
            // A handle missing from the case's list counts as hidden, and only handles between
            // sub-entry tables exist, so the last is always hidden.
            const int handle = k < c.subHandleLefts.size() ? c.subHandleLefts.at(k) : -1;
            EXPECT_EQ(p.subHandleVisible[k], handle >= 0) << k;
            if (handle >= 0) {
                EXPECT_EQ(p.subHandles[k], QRect(handle, c.mainHandle.top(), 10, 22)) << k;
            }
        }
        // The task bar is 1600 wide whatever the window width.
        EXPECT_EQ(p.taskBar, QRect(0, c.taskBarTop, 1600, 35));
        EXPECT_EQ(p.buttonTop, c.buttonTop);
        EXPECT_EQ(p.switchTop, c.switchTop);
    }
}

TEST(EditorLayoutPassTest, ColumnsShareTheTableWidthButKeepTheirMinimum)
{
    struct Case
    {
        const char *name;
        QString current;
        int columns, width, minimum;
        QString result;
    };
    // The fifth argument, 20, is taken from the width before sharing. "0,150,150" over 600 gives
    // (600-20)/2 = 290 to each visible column. 250 shared by four gives 57, below the minimum 100,
    // so the widths stay as they were. A missing, negative or unreadable entry counts as hidden,
    // so one visible column takes 400-20 = 380 or 200-20 = 180.
    const Case cases[] = {
        {"hidden block column stays hidden", "0,150,150", 3, 600, 100, "0,290,290"},
        {"share below the minimum", "100,100,100,100", 4, 250, 100, "100,100,100,100"},
        {"all hidden", "0,0", 2, 600, 100, "0,0"},
        {"missing entries are hidden", "80", 3, 400, 80, "380,0,0"},
        {"negative or unreadable entries are hidden", "-5,x,90", 3, 200, 80, "0,0,180"},
        {"a table narrower than its margin", "80,80", 2, 12, 80, "80,80"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::columnWidths(c.current, c.columns, c.width, c.minimum, 20), c.result) << c.name;
}

TEST(EditorLayoutPassTest, HandleDragsMoveTheBoundariesWithinLimits)
{
    // 1000 wide, three tables: entry 250, sub-entry tables 240 at 260, 510, 760.
    Layout::Placement p = Layout::layoutPass(1000, 600, 3);
    ASSERT_EQ(p.subTables[0], QRect(260, 77, 240, 488));

    // Grabbed at x 5 and moved to 65, the main handle moves the boundary by 60. The three
    // sub-entry tables then share 1000 - 320 less two handles, 220 each, at 320, 550 and 780.
    Layout::dragMainHandle(p, 5 + 60, 1000);
    EXPECT_EQ(p.entryTable.width(), 310);
    EXPECT_EQ(p.mainHandle.left(), 310);
    EXPECT_EQ(p.subTables[0].left(), 320);
    EXPECT_EQ(p.subTables[0].width(), 220);
    EXPECT_EQ(p.subTables[2].left(), 320 + 2 * 230);
    EXPECT_EQ(p.captions[2].left(), p.subTables[2].left());
    EXPECT_EQ(p.subHandles[1].left(), p.subTables[1].right() + 1);
    EXPECT_EQ(p.entryTable.height(), 565);

    // Handle 0 sits between tables 0 and 1: table 0 grows, 1 and 2 share the rest.
    Layout::dragSubHandle(p, 0, 5 + 40, 1000);
    EXPECT_EQ(p.subTables[0].width(), 260);
    EXPECT_EQ(p.subHandles[0].left(), 580);
    EXPECT_EQ(p.subTables[1].left(), 590);
    EXPECT_EQ(p.subTables[1].width(), 200);
    EXPECT_EQ(p.subTables[2].left(), 800);
    EXPECT_EQ(p.entryTable.width(), 310);

    // No table gets a negative width, however far the handle is pulled.
    Layout::dragMainHandle(p, -5000, 1000);
    EXPECT_EQ(p.entryTable.width(), 0);
    EXPECT_EQ(p.mainHandle.left(), 0);
    Layout::dragMainHandle(p, 5000, 1000);
    // Dragged far right, the entry table takes 1000 less the three 10 wide handles, 970, and every
    // sub-entry table stops at 0.
    EXPECT_EQ(p.entryTable.width(), 970);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(p.subTables[k].width(), 0) << k;
    p = Layout::layoutPass(1000, 600, 3);
    Layout::dragSubHandle(p, 1, 5000, 1000);
    // Sub-handle 1 dragged far right gives table 1 everything up to the right edge, less the one
    // handle after it, and leaves table 2 at 0.
    EXPECT_EQ(p.subTables[1].width(), 1000 - p.subTables[1].left() - 10);
    EXPECT_EQ(p.subTables[2].width(), 0);
    Layout::dragSubHandle(p, 1, -5000, 1000);
    EXPECT_EQ(p.subTables[1].width(), 0);
}

class EditorLayoutTest : public EditorFixture
{
protected:
    // The layout works in the central widget's size, not the window's, so expected placements are
    // computed from it.
    QSize content() const { return editor->centralWidget()->size(); }
};

TEST_F(EditorLayoutTest, TheWindowPlacesItsControlsByTheLayoutPass)
{
    open(QStringLiteral("fahrstrassen.cs2"), withBlocks(2));
    editor->resize(1000, 700);
    const Layout::Placement p = Layout::layoutPass(content().width(), content().height(), 2);
    EXPECT_EQ(editor->ListBox1->geometry(), p.entryTable);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(editor->ListBoxSub[k]->geometry(), p.subTables[k]);
        EXPECT_EQ(editor->StaticTextSub[k]->geometry(), p.captions[k]);
    }
    EXPECT_FALSE(editor->CanvasExpandMain->isHidden());
    EXPECT_EQ(editor->CanvasExpandMain->geometry(), p.mainHandle);
    EXPECT_FALSE(editor->CanvasExpandSub[0]->isHidden());
    EXPECT_TRUE(editor->CanvasExpandSub[1]->isHidden());
    EXPECT_EQ(editor->CanvasBorder->geometry(), p.taskBar);
    // Buttons keep fixed positions and sizes, while their top follows the task bar.
    EXPECT_EQ(editor->BevelButtonTasks[9]->geometry(), QRect(157, p.buttonTop, 35, 29));
    EXPECT_EQ(editor->BevelButtonTasks[4]->x(), 267);
    // The drag-reorder switch is checked only when the window has one.
    if (editor->CanvasEnableDragReorder) {
        EXPECT_EQ(editor->CanvasEnableDragReorder->geometry(), QRect(383, p.switchTop, 125, 26));
    }

    // Every visible column gets the common width; block columns stay hidden.
    const QString widths = editor->AdjustListBoxColumnWidthToListBoxWidth(editor->ListBox1, 100, 20);
    const QStringList entries = widths.split(QLatin1Char(','));
    ASSERT_EQ(entries.size(), editor->ListBox1->model()->columnCount());
    for (int c = 0; c < entries.size(); ++c) {
        EXPECT_EQ(editor->ListBox1->isColumnHidden(c), entries.at(c) == u"0") << c;
        if (!editor->ListBox1->isColumnHidden(c)) {
            EXPECT_EQ(editor->ListBox1->columnWidth(c), entries.at(c).toInt()) << c;
        }
    }
}

TEST_F(EditorLayoutTest, DraggingAHandleMovesTheTablesUntilTheNextResize)
{
    open(QStringLiteral("fahrstrassen.cs2"), withBlocks(2));
    editor->resize(800, 600);
    const QRect before = editor->ListBox1->geometry();
    SplitHandle *handle = editor->CanvasExpandMain;

    // The cursor shows the split while the pointer is over the handle.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(handle, &enter);
    EXPECT_EQ(editor->cursor().shape(), Qt::SplitHCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(handle, &leave);
    EXPECT_EQ(editor->cursor().shape(), Qt::ArrowCursor);

    // Pressed at x 5 and moved to 45 with the left button held, the handle moves the boundary by
    // 40. The sub-entry table follows one handle width further right, and the heights stay the
    // same.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(5 + 40, 10), handle->mapToGlobal(QPointF(5 + 40, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(editor->ListBox1->width(), before.width() + 40);
    EXPECT_EQ(handle->x(), before.width() + 40);
    EXPECT_EQ(editor->ListBoxSub[0]->x(), before.width() + 40 + 10);
    EXPECT_EQ(editor->ListBox1->height(), before.height());

    // A resize gives every table its equal share again.
    editor->resize(810, 600);
    EXPECT_EQ(editor->ListBox1->width(), content().width() / 3);
}

TEST_F(EditorLayoutTest, WithoutSubEntryTablesTheEntryTableTakesTheWholeWidth)
{
    open(QStringLiteral("magnetartikel.cs2"), fixture("magnetartikel.cs2"));
    editor->resize(600, 400);
    // Without sub-entry tables the entry table fills the content area above the 35 high task bar,
    // and no handle is shown.
    EXPECT_EQ(editor->ListBox1->geometry(), QRect(0, 0, content().width(), content().height() - 35));
    EXPECT_TRUE(editor->CanvasExpandMain->isHidden());
    for (const SplitHandle *handle : editor->CanvasExpandSub)
        EXPECT_TRUE(handle->isHidden());
}
