// The curve of a list column: where points lie, which row a press takes, what
// a drag writes into the list, the picture drag, and what is drawn.
#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"

#include "support/AppFixture.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// The parent of the curve; counts the presses the curve leaves to it.
class PressRecorder : public QWidget
{
public:
    // Incremented only for presses the canvas lets through to its parent, so the tests can tell a
    // press the curve took from one it passed on.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // Accepting here stops the press going further up, so each passed-on press is counted
        // exactly once.
        event->accept();
    }
};

// Counts the pixels exactly equal to the colour by scanning every row and column; used to show
// that a colour is absent or that only the edges were drawn.
int countOf(const QImage &picture, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// The expected fill behind the curve; the drawing tests compare single pixels against it.
const QColor kBackground(223, 223, 223);
// The expected colour of grid lines, checked only where the grid is switched on.
const QColor kGrid(180, 180, 180);

} // namespace

class CVCanvasTest : public AppFixture
{
protected:
    // The host is wider than both children, with the list placed to the right of the 330 by 320
    // canvas, so every canvas coordinate in the tests is also a canvas-local pixel of the drawn
    // picture.
    void SetUp() override
    {
        AppFixture::SetUp();
        host = std::make_unique<PressRecorder>();
        host->resize(900, 400);
        list = new ListBoxExt(host.get());
        list->setGeometry(340, 0, 300, 320);
        // Two columns, row number and value, so column 1 is the only valid value column and column
        // 2 is out of range.
        list->SetColumnCount(2);
        canvas = new CVCanvas(host.get());
        canvas->setGeometry(0, 0, 330, 320);
    }
    void TearDown() override
    {
        // Deleting the host also deletes the list and the canvas as its children, so the raw
        // pointers must not be used after this.
        host.reset();
        AppFixture::TearDown();
    }

    // The speed list: 28 rows, every value 100; the curve bound as the window does.
    void bindSpeedList()
    {
        // Every value starts at 100, so any cell that differs afterwards was written by the curve.
        for (int row = 0; row < 28; ++row)
            list->AddRow({QString::number(row + 1), QStringLiteral("100")});
        canvas->InitCVCanvas(list, 1, 6);
        canvas->SetGrid(true);
    }
    // The curve marks a row it has written by italicising the value cell; this reads that mark for
    // column 1.
    bool italic(qint64 row) const { return list->rowItem(row)->font(1).italic(); }

    // The curve as it draws itself, into a picture of its size.
    QImage drawn() const
    {
        // Painting through DrawMyContents into an off-screen RGB32 image lets pixels be checked
        // without showing a window.
        QImage picture(canvas->size(), QImage::Format_RGB32);
        QPainter g(&picture);
        canvas->DrawMyContents(g);
        return picture;
    }

    std::unique_ptr<PressRecorder> host;
    ListBoxExt *list = nullptr;
    CVCanvas *canvas = nullptr;
};

TEST_F(CVCanvasTest, PointsLieAtEqualDistancesAndValuesMapToHeights)
{
    // Before binding, every row's position is 0.
    EXPECT_EQ(canvas->GetXAsterix(3), 0) << "no list bound";
    bindSpeedList();

    // With 28 rows on a 330-pixel width the positions match (row + 1) * 330 / 29 rounded down,
    // e.g. row 3: 1320 / 29 = 45.5, giving 45.
    const struct { qint64 row, x; } columns[] = {{0, 11}, {1, 22}, {2, 34}, {3, 45}, {26, 307}, {27, 318}};
    for (const auto &c : columns)
        EXPECT_EQ(canvas->GetXAsterix(c.row), c.x) << "row " << c.row;

    // 255 sits two pixels below the top, not at 0, while 0 sits on the bottom edge at 320.
    const struct { qint64 value, y; } heights[] = {{255, 2}, {128, 160}, {0, 320}};
    for (const auto &h : heights)
        EXPECT_EQ(canvas->GetYAsterix(h.value), h.y) << "value " << h.value;

    // Heights back to values, clamped beyond the edges.
    const struct { qint64 y, value; } positions[] = {
        {0, 255}, {-40, 255}, {160, 128}, {2, 254}, {320, 0}, {500, 0}, {80, 192}};
    // SetListIndexToValue writes into the selected row, so row 5 is selected first.
    list->SetListIndex(5);
    for (const auto &p : positions) {
        // y 2 gives 254 although 255 is drawn at 2, so height-to-value is not an exact inverse of
        // value-to-height.
        canvas->SetListIndexToValue(p.y);
        EXPECT_EQ(list->Cell(5, 1), QString::number(p.value)) << "y " << p.y;
    }
    // Only the written row turns italic; its neighbour stays plain.
    EXPECT_TRUE(italic(5));
    EXPECT_FALSE(italic(4));
}

TEST_F(CVCanvasTest, BindingRefusesAMissingListOrColumn)
{
    bindSpeedList();
    // Column 2 does not exist in the two-column list, so the binding is refused and the grid that
    // bindSpeedList switched on is turned off again.
    canvas->InitCVCanvas(list, 2, 6);
    EXPECT_EQ(canvas->valueColumn(), -1);
    EXPECT_FALSE(canvas->grid());
    list->SetListIndex(0);
    // With the binding refused, writing a value leaves the cell at 100.
    canvas->SetListIndexToValue(0);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("100"));
    // A null list is refused the same way, and positions fall back to 0.
    canvas->InitCVCanvas(nullptr, 1, 6);
    EXPECT_EQ(canvas->valueColumn(), -1);
    EXPECT_EQ(canvas->GetXAsterix(0), 0);
}

TEST_F(CVCanvasTest, AClickSelectsTheRowWhoseZoneItHitsAndSetsItsValue)
{
    bindSpeedList();
    // With radius 6 the hit zone is the point's x plus or minus 6, inclusive. Row 0 at 11 covers 5
    // to 17 and row 1 at 22 covers 16 to 28, so 16 and 17 go to row 0: where zones overlap, the
    // lower row wins. With radius 2, row 0 covers only 9 to 13, so 16 misses, while 20 is the left
    // end of row 1's zone.
    const struct { int x; qint64 radius; qint64 row; } clicks[] = {
        {5, 6, 0}, {16, 6, 0}, {17, 6, 0}, {18, 6, 1}, {28, 6, 1}, {29, 6, 2}, {318, 6, 27},
        {4, 6, -1}, {325, 6, -1}, {16, 2, -1}, {20, 2, 1},
    };
    for (const auto &c : clicks) {
        // Each click starts with no selection and all values at 100, so the cases stay
        // independent.
        list->SetListIndex(-1);
        for (qint64 row = 0; row < list->ListCount(); ++row)
            list->SetCell(row, 1, QStringLiteral("100"));
        canvas->SetAsterixSize(c.radius);
        const int pressesBefore = host->presses;

        // y 80 converts to 192, the value expected in the hit row.
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 80));

        EXPECT_EQ(list->ListIndex(), c.row) << "x " << c.x << ", radius " << c.radius;
        for (qint64 row = 0; row < list->ListCount(); ++row) {
            const QString expected = row == c.row ? QStringLiteral("192") : QStringLiteral("100");
            EXPECT_EQ(list->Cell(row, 1), expected) << "x " << c.x << ", row " << row;
        }
        // A press that hits no point is the window's.
        EXPECT_EQ(host->presses - pressesBefore, c.row < 0 ? 1 : 0) << "x " << c.x;
    }
}

TEST_F(CVCanvasTest, ADragSetsTheSelectedRowUntilTheRelease)
{
    bindSpeedList();
    // x 45 is row 3's position; the value is written only once the pointer moves or is released.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(45, 200));
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("100")) << "the press alone sets nothing";

    const struct { int y; const char *value; } moves[] = {{0, "255"}, {-50, "255"}, {400, "0"}, {160, "128"}};
    for (const auto &m : moves) {
        // Vertical moves far from the point's column still drag it.
        QTest::mouseMove(canvas, QPoint(200, m.y));
        EXPECT_EQ(list->Cell(3, 1), QString::fromLatin1(m.value)) << "y " << m.y;
    }
    // The release position writes the last value: y 80 gives 192.
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("192"));
    EXPECT_TRUE(italic(3));
    // A drag leaves exactly one row selected.
    EXPECT_EQ(list->SelCount(), 1);

    // After the release, moves are nobody's.
    QTest::mouseMove(canvas, QPoint(45, 0));
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("192"));
}

TEST_F(CVCanvasTest, AContextualClickIsLeftToTheWindow)
{
    bindSpeedList();
    // A right press neither selects nor writes, and it reaches the host.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, QPoint(45, 80));
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("100"));
    EXPECT_EQ(host->presses, 1);
}

TEST_F(CVCanvasTest, CtrlDragHandsTheBackdropToThePresenterAndTheReleaseSetsNothing)
{
    bindSpeedList();
    list->SetListIndex(3);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // The backdrop is captured by a real paint, so the window is exposed and repainted before it
    // is read.
    canvas->repaint();
    const QImage backdrop = canvas->Backdrop();
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_EQ(backdrop.size(), QSize(330, 320));
    EXPECT_EQ(backdrop.format(), QImage::Format_RGB32);
    EXPECT_EQ(backdrop, drawn());

    // Ctrl takes the press anywhere, selecting nothing new.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 150));
    EXPECT_EQ(list->ListIndex(), 3);
    QTest::mouseEvent(QTest::MouseMove, canvas, Qt::NoButton, Qt::ControlModifier, QPoint(104, 150));
    QTest::mouseEvent(QTest::MouseMove, canvas, Qt::NoButton, Qt::ControlModifier, QPoint(110, 150));
    QTest::mouseMove(canvas, QPoint(110, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(110, 0));

    ASSERT_EQ(presenter->draggedPictures.size(), 1) << "one drag per gesture";
    // The picture handed over is the backdrop itself, and the hot spot is the first move's
    // position (104, 150), not the press point.
    EXPECT_EQ(presenter->draggedPictures.first(), backdrop);
    EXPECT_EQ(presenter->draggedHotSpots.first(), QPoint(104, 150));
    // The release at y 0 would mean 255 in an ordinary drag, but it ends the picture drag and
    // writes nothing, so the row stays plain.
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("100"));
    EXPECT_FALSE(italic(3));

    // Without memory for the drag, the user is told and nothing changes.
    presenter->dragFailsForMemory = true;
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 150));
    QTest::mouseEvent(QTest::MouseMove, canvas, Qt::NoButton, Qt::ControlModifier, QPoint(104, 150));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(104, 0));
    // The failure is shown as one message with one beep, and the list is untouched.
    EXPECT_EQ(presenter->messages, QStringList{QStringLiteral("Error: not enough memory for image dragging.")});
    EXPECT_EQ(presenter->beeps, 1);
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("100"));
}

TEST_F(CVCanvasTest, ThePointSizeFollowsTheTextSize)
{
    bindSpeedList();
    // A positive radius is kept as asked, while 0 or a negative value falls back to 6. The
    // diameter is always twice the radius.
    const struct { qint64 asked, radius; } sizes[] = {{8, 8}, {6, 6}, {0, 6}, {14 - 6, 8}, {-3, 6}, {1, 1}};
    for (const auto &s : sizes) {
        canvas->SetAsterixSize(s.asked);
        EXPECT_EQ(canvas->GetAsterixSize(), s.radius) << "asked " << s.asked;
        EXPECT_EQ(canvas->pointDiameter(), 2 * s.radius) << "asked " << s.asked;
    }
}

TEST_F(CVCanvasTest, DrawsSquaresJoinedByTheCurve)
{
    list->AddRow({QStringLiteral("1"), QStringLiteral("128")});
    // A cell that is not a number is drawn like 0, on the bottom edge at y 320.
    list->AddRow({QStringLiteral("2"), QStringLiteral("not a number")});
    canvas->InitCVCanvas(list, 1, 6);
    // Points at (110, 160) and (220, 320).
    const QImage one = drawn();
    // The 12-pixel square spans 104 to 115 around the point at 110 (radius 6), and its two-pixel
    // outline is drawn inside that span.
    EXPECT_EQ(one.pixelColor(104, 154), QColor(Qt::black)) << "outer corner of the first square";
    EXPECT_EQ(one.pixelColor(105, 155), QColor(Qt::black)) << "the pen is two pixels, inside";
    EXPECT_EQ(one.pixelColor(106, 156), kBackground);
    EXPECT_EQ(one.pixelColor(115, 165), QColor(Qt::black));
    EXPECT_EQ(one.pixelColor(116, 166), kBackground);
    // (165, 240) is the midpoint of the segment from (110, 160) to (220, 320).
    EXPECT_EQ(one.pixelColor(165, 240), QColor(240, 0, 0)) << "the line between the points";
    EXPECT_EQ(one.pixelColor(0, 100), QColor(Qt::black)) << "left edge";
    EXPECT_EQ(one.pixelColor(200, 319), QColor(Qt::black)) << "bottom edge";

    // A lone row is a square at (165, 160) and no line.
    list->RemoveRow(1);
    const QImage lone = drawn();
    EXPECT_EQ(lone.pixelColor(159, 154), QColor(Qt::black));
    EXPECT_EQ(lone.pixelColor(170, 165), QColor(Qt::black));
    EXPECT_EQ(countOf(lone, QColor(240, 0, 0)), 0);

    list->DeleteAllRows();
    // The edges are the left column of 320 pixels plus the bottom row of 330, minus the corner
    // they share.
    EXPECT_EQ(countOf(drawn(), QColor(Qt::black)), 320 + 329) << "the edges alone";
}

TEST_F(CVCanvasTest, TenthsOfTheGridNeedSixtyOnePixels)
{
    canvas->SetGrid(true);
    // The labels sit on the left, so x 300 sees grid lines without text over them.
    const int x = 300; // right of the labels
    canvas->resize(330, 60);
    const QImage low = drawn();
    // At 60 pixels only the half line at y 30 appears besides the top, so tenths are drawn only
    // from 61 pixels up.
    for (int y : {0, 30})
        EXPECT_EQ(low.pixelColor(x, y), kGrid) << "H 60, y " << y;
    for (int y : {6, 12, 36, 54})
        EXPECT_EQ(low.pixelColor(x, y), kBackground) << "H 60, y " << y;
    // The bottom row is the black edge, not a grid line.
    EXPECT_EQ(low.pixelColor(x, 59), QColor(Qt::black));

    canvas->resize(330, 61);
    const QImage high = drawn();
    // At 61 the tenth lines fall at 6.1-pixel steps rounded down: 0, 6, 12, through 54.
    for (int y : {0, 6, 12, 18, 24, 30, 36, 42, 48, 54})
        EXPECT_EQ(high.pixelColor(x, y), kGrid) << "H 61, y " << y;
    for (int y : {7, 29, 31, 55})
        EXPECT_EQ(high.pixelColor(x, y), kBackground) << "H 61, y " << y;

    canvas->SetGrid(false);
    // With the grid off, even the half line is not drawn.
    EXPECT_EQ(drawn().pixelColor(x, 30), kBackground);
}
