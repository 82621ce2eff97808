// The rows of the mfx window's delay and time-out pop-ups: row i stands for i
// ticks of 1/60 s, shown in whole milliseconds.
#pragma once

#include <QString>

namespace MfxDelayRows {

// Rows 0 to 360: up to six seconds.
constexpr qint64 kRowCount = 361;

// The text of row ticks ("    0 ms", "  16 ms", "  67 ms", "2000 ms"); empty
// outside the rows.
QString RowText(qint64 ticks);

// The row that shows a setting of ticks, -1 when no row does.
qint64 RowOfTicks(qint64 ticks);

} // namespace MfxDelayRows
