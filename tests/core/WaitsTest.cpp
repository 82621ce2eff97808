/*
 * Tests App's tick waits on the fixture's fake clock, which counts its pumps and moves `now` on by
 * `ticksPerPump`, one tick unless a test sets it, as the cases below show. A wait pumps at least
 * once and stops on the first pump that reaches its target, and nested waits each keep their own
 * target. Waits given in milliseconds are first turned into ticks of 166/10 ms. The last test
 * swaps in the system clock to check that a wait really lasts.
 */
#include "support/AppFixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <limits>

using WaitsTest = AppFixture;

TEST_F(WaitsTest, TickWaitPumpsUntilItsTargetAndAtLeastOnce)
{
    struct Case
    {
        const char *name;
        qint64 ticks;
        int pumps;
    };
    const Case cases[] = {
        {"zero", 0, 1},
        {"negative", -5, 1},
        {"one", 1, 1},
        {"several", 7, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The clock carries over between cases, so pumps are counted afresh for each one.
        clock->pumps = 0;
        const qint64 start = clock->now;
        App::gmWaitTicks(c.ticks);
        EXPECT_EQ(clock->pumps, c.pumps);
        // Greater-or-equal, because zero and negative targets still take one pump and so move the
        // clock one tick past start plus ticks.
        EXPECT_GE(clock->now, start + c.ticks);
    }
}

TEST_F(WaitsTest, TickWaitEndsOnTheFirstPumpThatReachesTheTarget)
{
    // Pumps reach start+4, start+8 and start+12; 12 is the first to pass 10, so the wait stops
    // after three pumps.
    clock->ticksPerPump = 4;
    const qint64 start = clock->now;
    App::gmWaitTicks(10);
    EXPECT_EQ(clock->pumps, 3);
    EXPECT_EQ(clock->now, start + 12);
}

TEST_F(WaitsTest, MillisecondsBecomeTicksOfSixteenPointSixMilliseconds)
{
    struct Case
    {
        const char *name;
        qint64 ms;
        qint64 ticks;
    };
    // The expected ticks are ms·10/166, truncated toward zero: 100 gives 1000/166 = 6 and -17
    // gives -1. The huge case divides before it multiplies, so it cannot overflow.
    const Case cases[] = {
        {"16 ms is less than a tick", 16, 0},
        {"17 ms", 17, 1},
        {"100 ms", 100, 6},
        {"500 ms", 500, 30},
        {"one second", 1000, 60},
        {"negative truncates toward zero", -17, -1},
        {"huge stays defined", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() / 166 * 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(App::millisecondsToTicks(c.ms), c.ticks);
    }
}

TEST_F(WaitsTest, MillisecondWaitPumpsForItsTicks)
{
    struct Case
    {
        const char *name;
        qint64 ms;
        int pumps;
    };
    // 16 ms is 0 ticks, yet the wait still pumps once.
    const Case cases[] = {
        {"16 ms: one pass only", 16, 1},
        {"17 ms", 17, 1},
        {"100 ms", 100, 6},
        {"500 ms", 500, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clock->pumps = 0;
        App::gmWaitMilliseconds(c.ms);
        EXPECT_EQ(clock->pumps, c.pumps);
    }
}

TEST_F(WaitsTest, HugeWaitTargetDoesNotWrapIntoThePast)
{
    // A wrapped target would end the wait on the first pass.
    clock->now = std::numeric_limits<qint64>::max() - 3;
    // The clock starts three ticks below the largest qint64 value, so a target that stops at that
    // value is reached after exactly three pumps.
    App::gmWaitTicks(std::numeric_limits<qint64>::max());
    EXPECT_EQ(clock->pumps, 3);
}

TEST_F(WaitsTest, EventsPostedBeforeTheWaitAreProcessedByIt)
{
    bool ran = false;
    QTimer::singleShot(0, m_app.get(), [&ran] { ran = true; });
    // Even a zero-tick wait pumps once, and that pump runs the timer posted before it.
    App::gmWaitTicks(0);
    EXPECT_TRUE(ran);
}

TEST_F(WaitsTest, NestedWaitEndsOnItsOwnTarget)
{
    const qint64 start = clock->now;
    qint64 innerEnd = -1;
    // Runs inside the outer wait's first pump, before that pump advances the clock.
    QTimer::singleShot(0, m_app.get(), [this, &innerEnd] {
        App::gmWaitTicks(3);
        innerEnd = clock->now;
    });
    // The inner wait starts at start and pumps three times to start+3. The outer wait then needs
    // seven more pumps, which makes ten in all.
    App::gmWaitTicks(10);
    EXPECT_EQ(innerEnd, start + 3);
    EXPECT_EQ(clock->now, start + 10);
    EXPECT_EQ(clock->pumps, 10);
}

TEST_F(WaitsTest, OuterWaitReturnsRightAfterALongerInnerWait)
{
    // The inner wait outlasts the outer one's target: the outer one then returns
    // right after the inner one, without further pumps of its own.
    const qint64 start = clock->now;
    QTimer::singleShot(0, m_app.get(), [] { App::gmWaitTicks(8); });
    // The inner wait's eight pumps run inside the outer wait's first pump. That pump then moves
    // the clock to start+9, which is already past start+2.
    App::gmWaitTicks(2);
    EXPECT_EQ(clock->now, start + 9);
    EXPECT_EQ(clock->pumps, 9);
}

TEST_F(WaitsTest, RealClockWaitLastsItsTicks)
{
    // The old App is destroyed before the new one is built on the system clock.
    m_app.reset();
    m_app = std::make_unique<App>(std::make_unique<SystemTickClock>(), std::make_unique<RecordingPresenter>());
    QElapsedTimer elapsed;
    elapsed.start();
    App::gmWaitMilliseconds(100);
    // 6 ticks from wherever the first one started: more than 5 whole ticks.
    EXPECT_GE(elapsed.elapsed(), 5 * 1000 / 60);
}
