// The page scroll bar: its design state, and the wheel that moves it and goes
// no further.
#include "decoder/ScrollBarExtVertically.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The bar's parent; counts the wheel events that reach it.
class WheelRecorder : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

// A wheel turn over the bar as the window system delivers it: spontaneous
// events travel on to the parent when the bar leaves them (sendEvent would
// clear the flag, so the event goes to notify).
void turnWheel(QScrollBar *bar, int angleY, int angleX = 0)
{
    const QPointF at(8, 20);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(angleX, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(bar, &wheel);
}

} // namespace

class ScrollBarExtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<WheelRecorder>();
        bar = new ScrollBarExtVertically(host.get());
        bar->setGeometry(0, 0, 16, 400);
    }

    std::unique_ptr<WheelRecorder> host;
    ScrollBarExtVertically *bar = nullptr;
};

TEST_F(ScrollBarExtTest, StartsInThePageBarState)
{
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 20);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(bar->hasTracking());
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
}

TEST_F(ScrollBarExtTest, TheWheelMovesThreeStepsANotchWithinTheRange)
{
    const struct { const char *name; int start, angleY, angleX, value; } cases[] = {
        {"no turn", 50, 0, 0, 50},
        {"sideways only", 50, 0, -120, 50},
        {"one notch towards the user", 50, -120, 0, 53},
        {"one notch away", 50, 120, 0, 47},
        {"two notches", 50, -240, 0, 56},
        {"a third of a notch", 50, -40, 0, 51},
        {"past the end", 99, -120, 0, 100},
        {"at the end", 100, -120, 0, 100},
        {"past the start", 1, 240, 0, 0},
    };
    for (const auto &c : cases) {
        bar->setValue(c.start);
        int changes = 0;
        const auto connection = QObject::connect(bar, &QScrollBar::valueChanged, [&changes] { ++changes; });
        turnWheel(bar, c.angleY, c.angleX);
        QObject::disconnect(connection);
        EXPECT_EQ(bar->value(), c.value) << c.name;
        EXPECT_EQ(changes, c.value == c.start ? 0 : 1) << c.name;
        EXPECT_EQ(host->wheels, 0) << c.name << ": the wheel went on to the parent";
    }
}

TEST_F(ScrollBarExtTest, SmallTurnsAddUpToSteps)
{
    bar->setValue(10);
    turnWheel(bar, -15);
    turnWheel(bar, -15);
    EXPECT_EQ(bar->value(), 10);
    turnWheel(bar, -15);
    turnWheel(bar, -15);
    turnWheel(bar, -20);
    EXPECT_EQ(bar->value(), 12);
}
