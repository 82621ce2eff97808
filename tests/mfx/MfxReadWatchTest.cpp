/*
 * Exercises MfxReadWatch as a record of byte reads still owed by a decoder. expect registers a
 * read by uid, CV, first index, count, a context value, the tick of the request and its time-out.
 * take hands in one arrived byte at a tick, expire checks for overdue reads at a tick, and takeAll
 * drains every open read; each returned read lists the indexes still missing. idle and
 * awaits(context) report what is still open, and each test starts from a fresh watch.
 */
#include "mfx/MfxReadWatch.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kUid = 0x4A1F;
// Time-out in the same ticks as the times passed to take and expire.
constexpr qint64 kTimeout = 120;

// Inclusive range: indexes(1, 4) gives 1, 2, 3 and 4.
QList<qint64> indexes(qint64 first, qint64 last)
{
    QList<qint64> out;
    for (qint64 i = first; i <= last; ++i)
        out << i;
    return out;
}

TEST(MfxReadWatchTest, AReadEndsWithItsLastByteInAnyOrder)
{
    MfxReadWatch watch;
    // CV 2, indexes 1 to 3, context 7, requested at tick 0.
    watch.expect(kUid, 2, 1, 3, 7, 0, kTimeout);
    EXPECT_FALSE(watch.idle());
    EXPECT_TRUE(watch.awaits(7));
    // Indexes 3 and 1 arrive out of order, and index 2, still owed, keeps the read open.
    for (const qint64 index : {3, 1}) {
        const MfxReadWatch::Taken taken = watch.take(kUid, 2, index, 10);
        EXPECT_TRUE(taken.awaited) << index;
        EXPECT_FALSE(taken.completed) << index;
        EXPECT_EQ(taken.context, 7) << index;
    }
    EXPECT_FALSE(watch.take(kUid, 2, 3, 11).awaited) << "a byte that came already is owed no more";
    const MfxReadWatch::Taken last = watch.take(kUid, 2, 2, 12);
    EXPECT_TRUE(last.awaited);
    EXPECT_TRUE(last.completed);
    EXPECT_TRUE(watch.idle());
    EXPECT_FALSE(watch.awaits(7));
}

TEST(MfxReadWatchTest, BytesNoReadIsOwedChangeNothing)
{
    MfxReadWatch watch;
    watch.expect(kUid, 2, 1, 2, 0, 0, kTimeout);
    const struct
    {
        const char *name;
        qint64 uid, cv, index;
    } strays[] = {{"other decoder", kUid + 1, 2, 1}, {"other CV", kUid, 3, 1}, {"index not asked for", kUid, 2, 3}};
    for (const auto &stray : strays)
        EXPECT_FALSE(watch.take(stray.uid, stray.cv, stray.index, 5).awaited) << stray.name;
    EXPECT_EQ(watch.takeAll().constFirst().missing, indexes(1, 2));
}

TEST(MfxReadWatchTest, NothingPastIndex63IsAwaitedAndAnEmptyRequestNothingAtAll)
{
    MfxReadWatch watch;
    // A count of 0 and a first index of 64 both register nothing.
    watch.expect(kUid, 2, 0, 0, 0, 0, kTimeout);
    watch.expect(kUid, 2, 64, 3, 0, 0, kTimeout);
    EXPECT_TRUE(watch.idle());
    // Index 60 with count 16 would reach 75, but the read is cut at 63, leaving four indexes.
    watch.expect(kUid, 2, 60, 16, 0, 0, kTimeout);
    const QList<MfxReadWatch::Read> reads = watch.takeAll();
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.constFirst().missing, indexes(60, 63));
}

TEST(MfxReadWatchTest, AByteTwoReadsAskForGoesToTheOlderFirst)
{
    MfxReadWatch watch;
    watch.expect(kUid, 2, 1, 1, 1, 0, kTimeout);
    // A second read of the same byte, with context 2, requested at tick 5.
    watch.expect(kUid, 2, 1, 1, 2, 5, kTimeout);
    EXPECT_EQ(watch.take(kUid, 2, 1, 6).context, 1);
    EXPECT_EQ(watch.take(kUid, 2, 1, 7).context, 2);
    EXPECT_TRUE(watch.idle());
}

// The time-out runs from the request and again from each byte that comes; a
// read is given up at the second check that finds it overdue.
TEST(MfxReadWatchTest, AReadIsGivenUpAtTheSecondCheckPastItsTimeOut)
{
    // Example, "a byte starts the time-out anew": the byte at tick 100 sets the deadline to 220.
    // The check at 219 finds nothing, the check at 220 finds the read overdue but keeps it, and
    // the check at 221 gives it up with indexes 2 to 4 missing.
    const struct
    {
        const char *name;
        QList<qint64> bytesAt; // ticks at which bytes 1, 2, ... come
        qint64 firstOverdueCheck;
        QList<qint64> missing;
    } cases[] = {
        {"silent", {}, kTimeout, indexes(1, 4)},
        {"a byte starts the time-out anew", {100}, 100 + kTimeout, indexes(2, 4)},
        {"bytes keep it going", {100, 200, 300}, 300 + kTimeout, {4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MfxReadWatch watch;
        watch.expect(kUid, 2, 1, 4, 0, 0, kTimeout);
        for (qsizetype k = 0; k < c.bytesAt.size(); ++k)
            watch.take(kUid, 2, k + 1, c.bytesAt.at(k));
        EXPECT_TRUE(watch.expire(c.firstOverdueCheck - 1).isEmpty());
        EXPECT_TRUE(watch.expire(c.firstOverdueCheck).isEmpty()) << "a byte may be on its way";
        const QList<MfxReadWatch::Read> over = watch.expire(c.firstOverdueCheck + 1);
        ASSERT_EQ(over.size(), 1);
        EXPECT_EQ(over.constFirst().missing, c.missing);
        EXPECT_EQ(over.constFirst().cv, 2);
        EXPECT_EQ(over.constFirst().uid, kUid);
        EXPECT_TRUE(watch.idle());
    }
}

TEST(MfxReadWatchTest, AByteBetweenTheTwoChecksKeepsTheReadGoing)
{
    MfxReadWatch watch;
    watch.expect(kUid, 2, 1, 2, 0, 0, kTimeout);
    // The first overdue check comes at 120. The byte at 121 clears it and moves the deadline to
    // 241, so the read is given up only at 242.
    EXPECT_TRUE(watch.expire(kTimeout).isEmpty());
    watch.take(kUid, 2, 1, kTimeout + 1);
    EXPECT_TRUE(watch.expire(kTimeout + 2).isEmpty());
    EXPECT_TRUE(watch.expire(2 * kTimeout + 1).isEmpty());
    EXPECT_EQ(watch.expire(2 * kTimeout + 2).size(), 1);
}

TEST(MfxReadWatchTest, AHugeTimeOutNeverWrapsIntoThePast)
{
    MfxReadWatch watch;
    const qint64 max = std::numeric_limits<qint64>::max();
    // Requested at tick 1000 with the largest time-out. Adding the two must not wrap to a negative
    // deadline, so even two checks just below the maximum give up nothing.
    watch.expect(kUid, 2, 1, 1, 0, 1000, max);
    EXPECT_TRUE(watch.expire(max - 1).isEmpty());
    EXPECT_TRUE(watch.expire(max - 1).isEmpty());
    EXPECT_FALSE(watch.idle());
}

} // namespace
