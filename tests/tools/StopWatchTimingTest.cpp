// The stopwatch's arithmetic: elapsed-time texts at 1000/60 ms per tick, the
// model speed in km/h and mph, and the lenient reading of typed numbers.
#include "tools/WindowStopWatchTiming.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Each tick is 1000/60 ms, and the milliseconds are cut, not rounded. For example, 3661 ticks are
// 3600 ticks (one minute) plus 60 ticks (one second) plus one tick of 16.67 ms, which gives
// 0:01:01.016. A negative count reads as zero, and kMax still gives a full hours field instead of
// wrapping.
TEST(StopWatchTimingTest, ElapsedTimeTextCountsTrueTicks)
{
    const struct
    {
        qint64 ticks;
        const char *text;
    } rows[] = {
        {0, "0:00:00.000"},
        {1, "0:00:00.016"},
        {2, "0:00:00.033"},
        {3, "0:00:00.050"},
        {60, "0:00:01.000"},
        {3600, "0:01:00.000"},
        {3661, "0:01:01.016"},
        {216000, "1:00:00.000"},
        {216061, "1:00:01.016"},
        {2160000, "10:00:00.000"},
        {-5, "0:00:00.000"},
        {kMax, "42700796466920:15:30.116"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(StopWatchTiming::elapsedTimeText(row.ticks), QLatin1String(row.text)) << row.ticks;
}

// The run is distance times scale over ticks. For example, "slow" is 500 mm × 87 = 43.5 m in 125
// ticks (2.083 s), which is 20.88 m/s or 75.2 km/h, cut to 75. Zero ticks give "0" in the unit. A
// zero or negative distance or scale gives an empty text. An unknown unit falls back to km/h.
// Overflowing products saturate at the qint64 maximum.
TEST(StopWatchTimingTest, SpeedAtScaleInEachUnit)
{
    using namespace StopWatchTiming;
    const struct
    {
        const char *name;
        qint64 distance, scale, unit, ticks;
        const char *text;
    } rows[] = {
        // 87 m in one second: 313.2 km/h, cut toward zero.
        {"mm", 1000, 87, Millimetres, 60, "313 km/h"},
        {"cm", 100, 87, Centimetres, 60, "313 km/h"},
        // 88.392 m/s = 197.73 mph, rounded.
        {"inch", 40, 87, Inches, 60, "198 mph"},
        {"no unit chosen", 1000, 87, -1, 60, "313 km/h"},
        {"unknown unit", 1000, 87, 7, 60, "313 km/h"},
        {"slow", 500, 87, Millimetres, 125, "75 km/h"},
        {"no time", 1000, 87, Millimetres, 0, "0 km/h"},
        {"no time in mph", 40, 87, Inches, 0, "0 mph"},
        {"no distance", 0, 87, Millimetres, 60, ""},
        {"no scale", 1000, 0, Millimetres, 60, ""},
        {"negative distance", -5, 87, Millimetres, 60, ""},
        {"full-size distance past 64 bits", kMax, kMax, Millimetres, 60, "9223372036854775807 km/h"},
        {"past 128 bits", kMax, kMax, Centimetres, 1, "9223372036854775807 km/h"},
        {"mph past 64 bits", kMax, kMax, Inches, 1, "9223372036854775807 mph"},
        {"a run of many ticks", kMax, 1, Millimetres, kMax, "0 km/h"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(speedText(row.distance, row.scale, row.unit, row.ticks), QLatin1String(row.text)) << row.name;
}

} // namespace
