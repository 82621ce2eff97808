// What the signal page's handlers decide without a widget: the page's row
// table, what a row field's number does to the row's other controls, and the
// check of the turntable's sidings before they are written.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MfxSignalHandlers {

constexpr qint64 kRowCount = 23;
// The rows kept in one field per byte, in the sidings list, and the row whose
// boxes show single bits.
constexpr qint64 kFlagsRow = 3;
constexpr qint64 kLedRow = 4;
constexpr qint64 kPositionRow = 21;
constexpr qint64 kSidingsRow = 22;
// Field 22 is the position's second byte, not a row of its own.
constexpr qint64 kPositionSecondField = 22;
constexpr qint64 kSidings = 30;

// The row's group, first index and byte count; nullptr outside 0..22.
const MfxPageRows::Row *signalRow(qint64 row);

// What a row field's number does to the row's other controls.
enum class FieldEffect {
    None,
    FlagBoxes,
    LedSlider,
    MastMainPopup,
    MastDistantPopup,
    TimingPopup, // pop-up row - 7 of the timing pop-ups
    MovementPopup,
    M83Popup,
};
FieldEffect fieldEffectOf(qint64 row);

// The row a pop-up shows for value, or -1 (no row) when value names none of
// its rowCount rows.
int popupRowFor(qint64 value, int rowCount);

// The first siding whose value text the value check refuses as a byte (an
// empty cell, a non-number, a number past 255); -1 when all 30 pass. Fewer
// texts than sidings count as empty ones.
qint64 firstRefusedSiding(const QStringList &values);

// The sidings' bytes as the write takes them, row 1 first; call only when
// firstRefusedSiding found none.
QString sidingsHex(const QStringList &values);

// The refusal of a sidings write, naming the row ("#4") before the range.
QString sidingRefusal(qint64 siding);

} // namespace MfxSignalHandlers
