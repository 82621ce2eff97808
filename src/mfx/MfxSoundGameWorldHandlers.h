// What the handlers of the sound and game-world pages decide without a
// widget: the two pages' row tables, which rows carry a slider, and the
// percentage labels of the supply sliders.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QString>
#include <QtGlobal>

namespace MfxSoundGameWorldHandlers {

constexpr qint64 kSoundRowCount = 15;
constexpr qint64 kGameWorldFieldCount = 24;

// The sound row's group and index, one byte each; nullptr outside 0..14.
const MfxPageRows::Row *soundRow(qint64 row);
// Rows 9 (the multi-station byte, shown by its count and boxes) and 10 have
// no slider.
bool soundRowHasSlider(qint64 row);

// The game-world field's group, first index and byte count; nullptr outside
// 0..23. The hidden fields 12 and 18 belong to no group.
const MfxPageRows::Row *gameWorldRow(qint64 field);
bool gameWorldFieldHasSlider(qint64 field);

// The supply a level or threshold slider shows as a percentage.
enum class Supply { None, WaterOrDiesel, CoalOrOil, Sand };
Supply supplyOf(qint64 field);

// The label of a supply slider: its words, a colon and two blanks, the
// slider's share of 255 as a whole percentage, and " %".
QString percentText(const QString &supplyWords, qint64 value);

} // namespace MfxSoundGameWorldHandlers
