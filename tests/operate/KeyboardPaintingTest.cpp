// The keyboard window's key rows as painted (labels and lamps by state), the
// repaint of exactly the row of a changed key, the hover tracking with its
// magnifier, real mouse clicks on the list, and the layout on resizing.
#include "support/AppFixture.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "operate/WindowKeyboard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace {

// Width of the painted rows in these tests, equal to the list's 470 px asserted in the resize
// test, so a whole row fits in one image.
constexpr int kWidth = 470;
constexpr int kHeight = WindowKeyboard::kRowHeight;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Installs itself as an event filter on the widget; the filter only counts paint events and
    // returns false, so the widget still paints.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Fixture making keyboard windows that are deleted with the application, painting single rows into
// images, and recording which rows the list repaints.
class KeyboardPaintingTest : public AppFixture
{
protected:
    WindowKeyboard *make(const char *mode, bool shown = false)
    {
        auto *window = new WindowKeyboard;
        QObject::connect(m_app.get(), &QObject::destroyed, window, [window] { delete window; });
        // The mode string selects the keyboard the window shows, as in the MM2, DCC and Sensors
        // cases; a shown window is waited on until exposed, so hover and repaint tests get real
        // geometry.
        window->SetKeyboardWindowActualSyntax(-1, QString::fromLatin1(mode));
        if (shown) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // One row as the list paints it over a white background.
    static QImage paintedRow(WindowKeyboard &window, qint64 row)
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Calls the list's cell painter directly for column 0 of the row, so the window need not
        // be shown.
        window.ListboxModule_CellBackgroundPaint(painter, row, 0);
        return image;
    }

    // A lamp picture as it shows over white.
    static QImage lampOverWhite(const char *name)
    {
        // Draws the lamp over white, as a row with a white background shows it, so cells can be
        // compared pixel for pixel.
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, Pictures::named(QString::fromLatin1(name)));
        return image;
    }

    static QImage blank16()
    {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }

    // The rows whose cells the list paints while events run.
    QSet<qint64> rowsPaintedDuring(WindowKeyboard &window, const std::function<void()> &change)
    {
        // Flushes pending paints first, so only those caused by change() are recorded.
        QCoreApplication::processEvents();
        QSet<qint64> rows;
        auto original = window.ListboxModule->onCellBackgroundPaint;
        const qint64 count = window.ListboxModule->ListCount();
        // The hook captures rows by reference, so the original handler must be restored before
        // returning; a later paint would otherwise write into a set that no longer exists.
        window.ListboxModule->onCellBackgroundPaint = [&rows, original, count](QPainter &g, qint64 row,
                                                                                qint64 column, QSize size) {
            // The list also paints the empty space below its last row.
            if (row < count)
                rows.insert(row);
            original(g, row, column, size);
        };
        change();
        QCoreApplication::processEvents();
        window.ListboxModule->onCellBackgroundPaint = original;
        return rows;
    }
};

TEST_F(KeyboardPaintingTest, LampsShowEachStateAtTheKeyPositions)
{
    WindowKeyboard *mm2 = make("MM2");
    WindowKeyboard *sensors = make("Sensors");
    struct Row
    {
        qint64 state;
        const char *upper, *lower; // keyboards
        const char *sensor;
    };
    // Upper lamp by state: 1 light red, 3 light blue, others dark red; lower lamp: 0 light green,
    // 2 light yellow, others dark green; a sensor's single lamp: 0 light green, 2 light yellow,
    // others black. The states −1 and 7 therefore look like a key with no lamp lit.
    const Row rows[] = {
        {0, "RadioButtonDarkRed", "RadioButtonLightGreen", "RadioButtonLightGreen"},
        {1, "RadioButtonLightRed", "RadioButtonDarkGreen", "RadioButtonBlack"},
        {2, "RadioButtonDarkRed", "RadioButtonLightYellow", "RadioButtonLightYellow"},
        {3, "RadioButtonLightBlue", "RadioButtonDarkGreen", "RadioButtonBlack"},
        {-1, "RadioButtonDarkRed", "RadioButtonDarkGreen", "RadioButtonBlack"},
        {7, "RadioButtonDarkRed", "RadioButtonDarkGreen", "RadioButtonBlack"},
    };
    // Keys 17 … 22 of the second row, 20 and 21 on either side of a group gap.
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Row 1 begins at key 17 with 16 keys per row, so key 17 + i sits in column i, at
        // keyLeft(i).
        mm2->SetWeichenstellungOfButtons(17 + qint64(i), rows[i].state);
        sensors->SetWeichenstellungOfButtons(17 + qint64(i), rows[i].state);
    }
    const QImage keyboardRow = paintedRow(*mm2, 1);
    const QImage sensorRow = paintedRow(*sensors, 1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].state);
        const int x = WindowKeyboard::keyLeft(int(i));
        // The upper lamp's 16 × 16 cell starts at y 20 and the lower one at y 36, directly below
        // it.
        EXPECT_EQ(keyboardRow.copy(x, 20, 16, 16), lampOverWhite(rows[i].upper));
        EXPECT_EQ(keyboardRow.copy(x, 36, 16, 16), lampOverWhite(rows[i].lower));
        EXPECT_EQ(sensorRow.copy(x, 36, 16, 16), lampOverWhite(rows[i].sensor));
        EXPECT_EQ(sensorRow.copy(x, 20, 16, 16), blank16()) << "a sensor has one lamp";
    }
    // The lamps are 16 high, so the two of a key meet.
    EXPECT_EQ(Pictures::named(QStringLiteral("RadioButtonBlack")).size(), QSize(16, 16));
    EXPECT_FALSE(Pictures::named(QStringLiteral("listbottombackground100")).isNull());
    EXPECT_FALSE(mm2->ListBottomBack->Backdrop().isNull());
}

TEST_F(KeyboardPaintingTest, LabelsAreNumbersOfAtLeastThreeDigits)
{
    // Labels alone, as they should look at their keys.
    const auto labels = [](const QList<std::pair<QString, int>> &texts, QColor colour, QColor background) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("Courier"), 10));
        painter.setPen(colour);
        for (const auto &[text, x] : texts)
            painter.drawText(QPoint(x - 3, 15), text);
        return image;
    };
    const auto label = [&labels](const QString &text, int x, QColor colour, QColor background) {
        return labels({{text, x}}, colour, background);
    };
    WindowKeyboard *dcc = make("DCC");
    // firstLabel covers the left edge up to 3 px before the second key; lastLabel runs from 3 px
    // before the sixteenth key to the row's end.
    const int lastLeft = WindowKeyboard::keyLeft(15) - 3;
    const QRect firstLabel(0, 0, WindowKeyboard::keyLeft(1) - 3, 20);
    const QRect lastLabel(lastLeft, 0, kWidth - lastLeft, 20);
    // Expected labels are Courier 10, drawn 3 px left of x with baseline 15. DCC row 127 holds
    // keys 127 × 16 + 1 = 2033 to 2048, so the last labels keep all four digits.
    EXPECT_EQ(paintedRow(*dcc, 0).copy(firstLabel), label(QStringLiteral("001"), 10, Qt::black, Qt::white).copy(firstLabel));
    // The label before it may reach into the last key's place.
    EXPECT_EQ(paintedRow(*dcc, 127).copy(lastLabel),
              labels({{QStringLiteral("2047"), WindowKeyboard::keyLeft(14)}, {QStringLiteral("2048"), WindowKeyboard::keyLeft(15)}},
                     Qt::black, Qt::white)
                  .copy(lastLabel));
    // A bare 1 paints differently from 001, so the padding to three digits is really checked.
    EXPECT_NE(paintedRow(*dcc, 0).copy(firstLabel), label(QStringLiteral("1"), 10, Qt::black, Qt::white).copy(firstLabel));

    // A selected row has white labels while the list has the focus.
    dcc->ListboxModule->SetListIndex(0);
    // HasFocus is set directly so that the selected row paints as in a focused list; the black
    // prefill stands in for the selection background, and the labels must come out white.
    dcc->ListboxModule->HasFocus = true;
    QImage onBlack(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    onBlack.fill(Qt::black);
    {
        QPainter painter(&onBlack);
        dcc->ListboxModule_CellBackgroundPaint(painter, 0, 0);
    }
    EXPECT_EQ(onBlack.copy(firstLabel), label(QStringLiteral("001"), 10, Qt::white, Qt::black).copy(firstLabel));
    dcc->ListboxModule->HasFocus = false;
    // With the focus gone, the still-selected row 0 paints black labels on white again.
    EXPECT_EQ(paintedRow(*dcc, 0).copy(firstLabel), label(QStringLiteral("001"), 10, Qt::black, Qt::white).copy(firstLabel));

    // The last sensor row draws only its fifteen keys.
    WindowKeyboard *sensors = make("Sensors");
    // The sensor list's last row 4095 starts at key 4095 × 16 + 1 = 65521, so column 14 holds
    // 65535, and column 15 would be 65536, which is not drawn.
    const QImage last = paintedRow(*sensors, 4095);
    EXPECT_EQ(last.copy(WindowKeyboard::keyLeft(14), 36, 16, 16), lampOverWhite("RadioButtonBlack"));
    EXPECT_EQ(last.copy(WindowKeyboard::keyLeft(15), 36, 16, 16), blank16());
}

TEST_F(KeyboardPaintingTest, AStateChangeRepaintsOnlyItsRow)
{
    WindowKeyboard *mm2 = make("MM2", true);
    // Key 16 is the last of row 0, so only row 0 repaints, and red stores state 1.
    EXPECT_EQ(rowsPaintedDuring(*mm2, [&] { mm2->SetWeichenstellungOfButtonsRed(16); }), QSet<qint64>{0});
    EXPECT_EQ(mm2->keyState(16), 1);
    EXPECT_EQ(rowsPaintedDuring(*mm2, [&] { mm2->SetWeichenstellungOfButtonsRed(17); }), QSet<qint64>{1});
    // Key 320 is the last of row 19 (keys 305 to 320), which is out of view with the list at the
    // top, so nothing repaints; no row shows key 400.
    EXPECT_EQ(rowsPaintedDuring(*mm2, [&] { mm2->SetWeichenstellungOfButtonsGreen(320); }), QSet<qint64>{})
        << "out of sight";
    EXPECT_EQ(rowsPaintedDuring(*mm2, [&] { mm2->SetWeichenstellungOfButtonsGreen(400); }), QSet<qint64>{})
        << "beyond the keys";

    // Once scrolled so that row 19 is visible, the same change repaints exactly that row.
    mm2->ListboxModule->SetScrollPosition(19);
    EXPECT_EQ(rowsPaintedDuring(*mm2, [&] { mm2->SetWeichenstellungOfButtonsGreen(320); }), QSet<qint64>{19});
}

TEST_F(KeyboardPaintingTest, HoverFollowsKeysAndTheMagnifierShowsTheNumber)
{
    m_app->gKeybFensterMagnifierVisible = true;
    WindowKeyboard *mm2 = make("MM2", true);
    ASSERT_TRUE(mm2->thisUseCaptionMagnifier);
    Canvas *magnifier = mm2->CanvasWhereIAm;
    PaintCounter counter(magnifier);

    // Key columns are 26 px apart, with 8 px more after every fourth key: keyLeft(6) + 2 hits key
    // 7, and the magnifier lands 26 × 6 + 8 + 2 px right of the list's left edge, at the list's
    // top.
    mm2->ListboxModule_MouseMove(WindowKeyboard::keyLeft(6) + 2, 10);
    EXPECT_EQ(mm2->thisMouseOverAddr, 7);
    EXPECT_TRUE(magnifier->isVisible());
    const QPoint at7 = magnifier->pos();
    EXPECT_EQ(at7, QPoint(mm2->ListboxModule->x() + 26 * 6 + 8 + 2, mm2->ListboxModule->y()));
    // The expected width is measured with the list's own font made bold.
    QFont bold = mm2->ListboxModule->font();
    bold.setBold(true);
    EXPECT_EQ(magnifier->width(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("7")) + 20)
        << "7, not the label's 007";

    // Waiting lets pending paints finish before the baseline count is taken.
    QTest::qWait(50);
    const int paints = counter.paints;
    // dx runs 0, 5, … 25, all inside key 7's 26 px, so the hover stays on one key.
    for (int dx = 0; dx < 26; dx += 5)
        mm2->ListboxModule_MouseMove(WindowKeyboard::keyLeft(6) + dx, 10 + dx);
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, paints) << "no repaint within one key";
    EXPECT_EQ(magnifier->pos(), at7);

    mm2->ListboxModule_MouseMove(WindowKeyboard::keyLeft(7) + 2, 10);
    // The next key is 26 px on; column 8 at y 60 lies in row 1, which makes it key 17 + 8 = 25,
    // one row height down and across the 34 px step of a group gap.
    EXPECT_EQ(magnifier->pos(), at7 + QPoint(26, 0));
    mm2->ListboxModule_MouseMove(WindowKeyboard::keyLeft(8) + 2, 60);
    EXPECT_EQ(mm2->thisMouseOverAddr, 25);
    EXPECT_EQ(magnifier->pos(), at7 + QPoint(26 + 34, WindowKeyboard::kRowHeight));

    mm2->ListboxModule_MouseExit();
    // Leaving the list resets the hovered key to −1 and hides the magnifier.
    EXPECT_EQ(mm2->thisMouseOverAddr, -1);
    EXPECT_FALSE(magnifier->isVisible());

    // Off (the default): the canvas follows but stays hidden.
    mm2->thisUseCaptionMagnifier = false;
    // keyLeft(0) + 2 is key 1, and the canvas goes to 2 px right of the list's left edge.
    mm2->ListboxModule_MouseMove(WindowKeyboard::keyLeft(0) + 2, 10);
    EXPECT_EQ(mm2->thisMouseOverAddr, 1);
    EXPECT_EQ(magnifier->pos(), QPoint(mm2->ListboxModule->x() + 2, mm2->ListboxModule->y()));
    EXPECT_FALSE(magnifier->isVisible());

    // The setting goes back to App when the window really closes.
    m_app->gKeybFensterMagnifierVisible = true;
    // The window's option was switched off above, so the real close writes false back over App's
    // true.
    m_app->gAppIsQuitting = true;
    mm2->close();
    EXPECT_FALSE(m_app->gKeybFensterMagnifierVisible);
}

TEST_F(KeyboardPaintingTest, HoverOnTheLastRowBeyondItsKeysIsNoKey)
{
    m_app->gKeybFensterMagnifierVisible = true;
    WindowKeyboard *sensors = make("Sensors", true);
    sensors->ListboxModule->SetScrollPosition(4095);
    // The list may not scroll as far as asked, so y is taken from the actual scroll position and
    // checked to hit row 4095 before hovering.
    const int y = int(4095 - sensors->ListboxModule->ScrollPosition()) * WindowKeyboard::kRowHeight + 5;
    ASSERT_EQ(sensors->ListboxModule->RowFromXY(20, y), 4095);
    sensors->ListboxModule_MouseMove(WindowKeyboard::keyLeft(14) + 2, y);
    // Column 14 of row 4095 is key 65535 and still shows the magnifier; column 15 would be 65536,
    // so it counts as no key.
    EXPECT_EQ(sensors->thisMouseOverAddr, 65535);
    EXPECT_TRUE(sensors->CanvasWhereIAm->isVisible());
    sensors->ListboxModule_MouseMove(WindowKeyboard::keyLeft(15) + 2, y);
    EXPECT_EQ(sensors->thisMouseOverAddr, -1);
    EXPECT_FALSE(sensors->CanvasWhereIAm->isVisible());
}

TEST_F(KeyboardPaintingTest, MouseClicksOnTheListSwitchKeysWithoutAMenu)
{
    WindowKeyboard *mm2 = make("MM2", true);
    QWidget *viewport = mm2->ListboxModule->viewport();
    // Gives a point 4 px into a key's column and y px into the given row of the viewport.
    const auto at = [](int column, int row, int y) {
        return QPoint(WindowKeyboard::keyLeft(column) + 4, row * WindowKeyboard::kRowHeight + y);
    };
    // Key 19 is column 2 of row 1, and key 4 is column 3 of row 0. A click at y 10 hits the upper
    // part, where left gives state 1 and right gives 3; at y 40 it hits the lower part, where
    // right gives 2 and left gives 0.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at(2, 1, 10));
    EXPECT_EQ(mm2->keyState(19), 1);
    QTest::mouseClick(viewport, Qt::RightButton, {}, at(2, 1, 10));
    EXPECT_EQ(mm2->keyState(19), 3);
    QTest::mouseClick(viewport, Qt::RightButton, {}, at(3, 0, 40));
    EXPECT_EQ(mm2->keyState(4), 2);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at(3, 0, 40));
    EXPECT_EQ(mm2->keyState(4), 0);
    EXPECT_TRUE(presenter->events.isEmpty()) << "no contextual menu";
}

TEST_F(KeyboardPaintingTest, ListAndStripFollowTheWindowSize)
{
    WindowKeyboard *mm2 = make("MM2", true);
    QWidget *area = mm2->centralWidget();
    // The central area is 470 × 530: the list starts at y 37 and is 470 px high, and the 23 px
    // bottom strip sits at 37 + 470 = 507.
    EXPECT_EQ(area->size(), QSize(470, 530));
    EXPECT_EQ(mm2->ListboxModule->geometry(), QRect(0, 37, 470, 470));
    EXPECT_EQ(mm2->ListBottomBack->geometry(), QRect(0, 507, 470, 23));

    mm2->resize(400, mm2->height() - 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->size(), QSize(400, 330));
    EXPECT_EQ(mm2->ListboxModule->geometry(), QRect(0, 37, 400, 270));
    // At 400 wide and 200 px shorter, the list shrinks to 400 × 270, and the strip moves to 37 +
    // 270 = 307 but keeps its 470 px width.
    EXPECT_EQ(mm2->ListBottomBack->geometry(), QRect(0, 307, 470, 23));

    mm2->resize(900, mm2->height());
    // Asked for 900, the window stops at the 470 px the keys need.
    EXPECT_EQ(mm2->width(), 470) << "no wider than the keys";
}

} // namespace
