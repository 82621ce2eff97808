/*
 * The tests pin how MfxWriteWait ends the wait for one written byte. A wait is built from the
 * byte's three identifying numbers and, in the long form, a first tick reading, a minimum, a
 * second tick reading and a time-out. In the short form it has no clock until startClock gives
 * those four. Between ticks, confirm and cancel feed in events; pass(now) is called once per tick
 * and says whether the wait has ended and whether to report a time-out; outcome then gives the
 * result.
 */
#include "mfx/MfxWriteWait.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Outcome = MfxWriteWait::Outcome;

TEST(MfxWriteWaitTest, PassesEndTheWaitAtTheMinimumTheTimeOutOrCancel)
{
    struct Case
    {
        const char *name;
        qint64 minimum;
        qint64 timeout;     // of the operation: already the larger setting
        qint64 timeoutFrom; // the second tick reading; the first is 0
        qint64 confirmAt;   // -1: never
        qint64 cancelAt;    // -1: never
        // The tick at which pass first reports ended.
        qint64 endsAt;
        Outcome outcome;
        // When true, exactly one pass must report the time-out; when false, none may.
        bool timeoutReported;
    };
    const Case cases[] = {
        {"confirmed early", 120, 120, 0, 10, -1, 120, Outcome::Confirmed, false},
        {"unanswered", 120, 120, 0, -1, -1, 120, Outcome::TimedOut, true},
        {"the time-out runs from the second reading", 120, 120, 3, -1, -1, 123, Outcome::TimedOut, true},
        {"both 0: the first pass decides", 0, 0, 0, -1, -1, 1, Outcome::TimedOut, true},
        {"both 0, answered in the first pass", 0, 0, 0, 1, -1, 1, Outcome::Confirmed, false},
        // The minimum is read per byte, the time-out per operation: a minimum
        // raised meanwhile can outlast the time-out.
        {"minimum raised above the time-out", 180, 120, 0, -1, -1, 180, Outcome::TimedOut, true},
        {"an answer after the time-out changes nothing", 180, 120, 0, 130, -1, 180, Outcome::TimedOut, true},
        {"cancel ends at once", 120, 120, 0, -1, 40, 40, Outcome::Cancelled, false},
        {"cancel after the answer ends at once too", 120, 120, 0, 10, 40, 40, Outcome::Cancelled, false},
    };
    for (const Case &c : cases) {
        // The byte identity and the first reading (0) stay fixed; the minimum, the second reading
        // and the time-out vary per case.
        MfxWriteWait wait(0x4A1F, 76, 1, 0, c.minimum, c.timeoutFrom, c.timeout);
        int reports = 0;
        qint64 endedAt = -1;
        // Ticks start at 1 and stop at the first ended pass or after 1000, so endedAt stays -1
        // only for a wait that never ends.
        for (qint64 now = 1; now <= 1000 && endedAt < 0; ++now) {
            // Events go in before the pass of the same tick, so that pass already sees them.
            if (now == c.confirmAt)
                wait.confirm(true);
            if (now == c.cancelAt)
                wait.cancel();
            const MfxWriteWait::Pass pass = wait.pass(now);
            reports += pass.reportTimeout ? 1 : 0;
            if (pass.ended)
                endedAt = now;
        }
        EXPECT_EQ(endedAt, c.endsAt) << c.name;
        EXPECT_EQ(wait.outcome(), c.outcome) << c.name;
        EXPECT_EQ(reports, c.timeoutReported ? 1 : 0) << c.name;
    }
}

TEST(MfxWriteWaitTest, OnlyTheAwaitedByteMatchesAndOnlyWhileItIsAwaited)
{
    MfxWriteWait wait(0x4A1F, 76, 1, 0, 120, 0, 120);
    EXPECT_TRUE(wait.awaits(0x4A1F, 76, 1));
    EXPECT_FALSE(wait.awaits(0x4A1F, 76, 2));
    EXPECT_FALSE(wait.awaits(0x4A1F, 77, 1));
    EXPECT_FALSE(wait.awaits(0x4A20, 76, 1));
    // A refusal ends the awaiting: afterwards even the exact byte no longer matches.
    wait.confirm(false);
    EXPECT_EQ(wait.outcome(), Outcome::Refused);
    EXPECT_FALSE(wait.awaits(0x4A1F, 76, 1));
}

// The byte is awaited while it is being sent: an answer that comes before the
// send returned still ends the wait, at the minimum counted from the send's end.
TEST(MfxWriteWaitTest, AnAnswerWhileTheByteIsStillBeingSentCounts)
{
    // The short constructor starts no clock, so no pass ends, even at tick 5000 and after a
    // confirmation.
    MfxWriteWait wait(0x4A1F, 0, 4);
    EXPECT_TRUE(wait.awaits(0x4A1F, 0, 4));
    EXPECT_FALSE(wait.pass(5000).ended);
    wait.confirm(true);
    EXPECT_FALSE(wait.pass(5000).ended);
    // The clock starts at 10 with minimum 8, so the confirmed wait ends at 18 and not at 17.
    wait.startClock(10, 8, 10, 20);
    EXPECT_FALSE(wait.pass(17).ended);
    const MfxWriteWait::Pass pass = wait.pass(18);
    EXPECT_TRUE(pass.ended);
    EXPECT_FALSE(pass.reportTimeout);
    EXPECT_EQ(wait.outcome(), Outcome::Confirmed);

    // A cancel ends the wait even with no clock started.
    MfxWriteWait cancelled(0x4A1F, 0, 4);
    cancelled.cancel();
    EXPECT_TRUE(cancelled.pass(0).ended);
}

TEST(MfxWriteWaitTest, AHugeSettingMeansVeryLongNeverAtOnce)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // The second reading 1000 plus a time-out of kMax lies beyond qint64. The end is expected to
    // stay at kMax, so the wait does not end at once.
    MfxWriteWait wait(0x4A1F, 76, 1, 1000, 0, 1000, kMax);
    EXPECT_EQ(wait.timeoutEnd(), kMax);
    EXPECT_FALSE(wait.pass(kMax - 1).ended);
}

} // namespace
