// The row tables of the misc page's twelve fields and of the timer page's
// timer and random lines, for their handlers.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QtGlobal>

namespace MfxMiscHandlers {

constexpr qint64 kFieldCount = 12;

// The field's group, index and byte count; nullptr outside 0..11.
const MfxPageRows::Row *miscRow(qint64 field);

constexpr qint64 kTimerCount = 4;
constexpr qint64 kRandomCount = 3;

// Timer k (0..3) and random value k (0..2: interval, mean value, deviation)
// are byte k + 1 of their line; nullptr outside the line.
const MfxPageRows::Row *timerRow(qint64 k);
const MfxPageRows::Row *randomRow(qint64 k);

// The seconds one step of a timer and of a random value stands for.
constexpr double kTimerStepSeconds = 0.25;
constexpr double kRandomStepSeconds = 0.01;

} // namespace MfxMiscHandlers
