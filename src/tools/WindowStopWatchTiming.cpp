/*
 * Turns tick differences at 60 ticks per second into milliseconds, the elapsed-time text and model
 * speeds, doing the products in 128-bit integers or long double so that none wraps, and clamping
 * each result into the qint64 range. elapsedTimeText and speed both start from the same
 * 50-ms-per-3-ticks arithmetic; speedText only adds the unit and stays empty when distance or
 * scale is below 1.
 */
#include "tools/WindowStopWatchTiming.h"

#include <cmath>
#include <limits>

namespace {

using Wide = __int128;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// A tick is 1000/60 ms: 50 ms for every 3 ticks.
Wide milliseconds(qint64 ticks)
{
    // Multiplying before dividing keeps the fraction until the end: 7 ticks give 350 / 3 = 116 ms,
    // not 7 * 16 = 112.
    return ticks <= 0 ? 0 : Wide(ticks) * 50 / 3;
}

qint64 clamped(Wide value)
{
    return value > Wide(kMax) ? kMax : value < Wide(kMin) ? kMin : qint64(value);
}

// NaN reads 0, and both bounds are ±2^63, so any value at or beyond them lands on the nearest
// limit instead of an undefined conversion.
qint64 clamped(long double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0L)
        return kMax;
    if (value <= -9223372036854775808.0L)
        return kMin;
    return qint64(value);
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

namespace StopWatchTiming {

qint64 ticksToMilliseconds(qint64 ticks)
{
    return clamped(milliseconds(ticks));
}

QString elapsedTimeText(qint64 ticks)
{
    const Wide ms = milliseconds(ticks);
    // 216,000 ticks are 3,600,000 ms and read "1:00:00.000"; hours are never wrapped at 24.
    const qint64 hours = qint64(ms / 3'600'000);
    const qint64 minutes = qint64(ms / 60'000 % 60);
    const qint64 seconds = qint64(ms / 1'000 % 60);
    const qint64 fraction = qint64(ms % 1'000);
    return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds) + u'.'
        + QString::number(fraction).rightJustified(3, u'0');
}

qint64 speed(qint64 distance, qint64 scale, qint64 unitRow, qint64 ticks)
{
    if (ticks <= 0)
        return 0;
    if (unitRow == Inches) {
        // inches * 25.4 = mm; mm per ms = m/s; 2.23694 mph per m/s.
        const long double mmPerMs = static_cast<long double>(distance) * static_cast<long double>(scale) * 25.4L
            * 3.0L / (50.0L * static_cast<long double>(ticks));
        // Rounded to the nearest mph, unlike the km/h branch, which cuts toward zero.
        return clamped(std::round(mmPerMs * 2.23694L));
    }
    // km/h = mm * 3.6 / ms = mm * 27 / (ticks * 125), cut toward zero. The full-
    // size distance can pass 64 bits; beyond 128 the result is taken from a
    // long double instead.
    const Wide perUnit = unitRow == Centimetres ? 10 : 1;
    // 1000 mm at 1:87 in 60 ticks: 1000 * 87 * 27 = 2,349,000, divided by 60 * 125 = 7500, gives
    // 313 km/h; centimetres multiply by 10 first.
    Wide numerator = 0;
    bool overflow = __builtin_mul_overflow(Wide(distance), Wide(scale), &numerator);
    overflow = overflow || __builtin_mul_overflow(numerator, perUnit * 27, &numerator);
    if (!overflow)
        return clamped(numerator / (Wide(ticks) * 125));
    const long double kmh = static_cast<long double>(distance) * static_cast<long double>(scale)
        * static_cast<long double>(perUnit) * 27.0L / (125.0L * static_cast<long double>(ticks));
    return clamped(kmh);
}

QString speedText(qint64 distance, qint64 scale, qint64 unitRow, qint64 ticks)
{
    // speed itself does not check these, so this guard keeps it from ever seeing distance or scale
    // below 1.
    if (distance < 1 || scale < 1)
        return QString();
    const QString unit = unitRow == Inches ? QStringLiteral(" mph") : QStringLiteral(" km/h");
    return QString::number(speed(distance, scale, unitRow, ticks)) + unit;
}

} // namespace StopWatchTiming
