// The core every page handler of the mfx window is built on.
//
// A page is a column of numbered rows. Its handlers share one table, row ->
// (group CV property, first index, byte count), given as data:
//
//     constexpr MfxPageRows::Row kSoundRows[] = {{&MfxConfigModel::pSoundVolumeCV, 1, 1}, ...};
//     const MfxPageRows::Row *row = MfxPageRows::rowOf(kSoundRows, number);
//
// The window then does the rest of a row in one place each:
// - ReadPageRow(row, clear): beeps when the group is absent (CV -1); else runs
//   clear, so the old value does not stand while the new one is awaited, and
//   requests the row's bytes (one byte or several in one request). A read
//   that fails puts back what clear emptied (ReadAfterEmptying).
// - WritePageRow(row, text): beeps when the group is absent; refuses a text
//   that MfxValueCheck does not take for the row's byte count (status line in
//   red with the range, a beep, the field keeps its text, nothing sent); else
//   sends one byte or the hex string of the row's bytes, high byte first.
//   WritePageRowBytes does the same for a row kept in one field per byte, and
//   WritePageRowHex sends a row whose bytes are held as hex text already.
// - FillingEditField is the scope of an edit field's change handler: it sets
//   WeAreFillingEditField for the handler's whole run and clears it after,
//   also when it was set before. Slider, pop-up and box handlers leave the
//   edit field alone while the flag is set. List handlers do the same with
//   WeAreReInitializingListBox.
// Handlers are wired to the signals that also fire when code sets a value
// (textChanged, valueChanged, currentIndexChanged, toggled), since a value
// decoder sets one control and relies on the handlers to bring the rest of the
// row into line; boxes that toggle themselves on a click use clicked instead.
//
// The number helpers below are the one place of the pages' number rules.
// Widget-free.
#pragma once

#include "mfx/MfxConfigModel.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace MfxPageRows {

// One row of a page's table.
struct Row
{
    qint64 MfxConfigModel::*group = nullptr;
    qint64 firstIndex = 1;
    qint64 count = 1;
};

// Row number of a table, or nullptr outside the table.
template <std::size_t N>
const Row *rowOf(const Row (&table)[N], qint64 number)
{
    return number >= 0 && number < qint64(N) ? &table[number] : nullptr;
}

// The number a field's text begins with, cut toward zero; 0 when it begins
// with none. What a change handler carries into a row's other controls.
qint64 fieldNumber(const QString &text);

// A number as decimal text without leading zeros.
QString decimalText(qint64 value);

// value with the pattern "#.00": two decimals and no leading zero before the
// point (0.75 -> ".75", 2.5 -> "2.50", 0 -> ".00").
QString formatHundredths(double value);
// value with the pattern "#": rounded to a whole number; 0 shows as "0".
QString formatWhole(double value);
// A slider's time label: value x step seconds with "#.00" and " sec.".
QString secondsText(qint64 value, double step);

// value with bit set when ticked and cleared otherwise; a bit outside 0..62
// leaves it as it is.
qint64 withBit(qint64 value, qint64 bit, bool ticked);
// What a bit box writes back into its field: the field's number with that one
// bit set or cleared, so the bits without a box keep what the decoder had.
QString textWithBit(const QString &text, qint64 bit, bool ticked);

} // namespace MfxPageRows
