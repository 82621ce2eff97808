// The stopwatch's arithmetic, free of widgets: the elapsed-time text of a tick
// difference and the model speed of a run at its scale.
#pragma once

#include <QString>
#include <QtGlobal>

namespace StopWatchTiming {

// The rows of the distance-unit pop-up; any other row counts as millimetres.
enum DistanceUnit : qint64 { Millimetres = 0, Centimetres = 1, Inches = 2 };

// Milliseconds of a tick difference at 1000/60 ms per tick, cut toward zero;
// 0 for a negative difference.
qint64 ticksToMilliseconds(qint64 ticks);

// "H:MM:SS.mmm" of a tick difference: hours without padding, then minutes,
// seconds and milliseconds.
QString elapsedTimeText(qint64 ticks);

// The speed a full-size train has when the model covers `distance` (in the
// unit of the pop-up row) in `ticks` at the scale 1:`scale`: km/h cut toward
// zero for millimetres and centimetres, mph rounded for inches. A run of no
// time reads 0. Any size of the inputs gives a result, at most the largest
// Integer. Distance and scale must be at least 1 (the caller decides).
qint64 speed(qint64 distance, qint64 scale, qint64 unitRow, qint64 ticks);

// The speed with its unit, "313 km/h" or "198 mph"; empty when distance or
// scale is below 1, since then there is no speed.
QString speedText(qint64 distance, qint64 scale, qint64 unitRow, qint64 ticks);

} // namespace StopWatchTiming
