// What the motor page's handlers decide without a widget: the page's row
// table, how a read clears a row, what a row field's number does to the row's
// other controls, and the small number rules of the pop-ups, braking boxes,
// PWM radios and gear bytes.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QString>
#include <QtGlobal>

#include <utility>

namespace MfxMotorHandlers {

constexpr qint64 kRowCount = 41;

// The motor row's group, first index and byte count; nullptr outside 0..40.
const MfxPageRows::Row *motorRow(qint64 row);

// What a read of the row empties before the decoder answers.
enum class Clear {
    SliderAndField, // the slider to 0, then the field to "0"
    FieldOnly,      // the field to "0"; its handler resets pop-up or boxes
    Gear,           // the row field and both gear byte fields to "0"
};
Clear clearOf(qint64 row);

// What the row field's number does to the row's other controls.
enum class FieldEffect {
    Slider,
    ReglerAnalogPopup,
    ReglerTypPopup,
    None, // the PWM row: its label is its only store
    Direction,
    BrakeSection,
    TypePopup,
    GearBytes,
    BrakeWayConfig,
};
FieldEffect fieldEffectOf(qint64 row);

// The type code of a row of the motor-type pop-up; -1 for a separator and
// for rows past the last type.
qint64 motorTypeCode(qint64 popupRow);

// The PWM label a radio button chooses: the lower (button 0) or higher
// frequency of the family the label shows now; the 15/30 kHz family unless the
// label holds a code of the 20/40 kHz family.
QString pwmLabelForButton(const QString &label, qint64 button);

// The two gear byte fields' numbers for the combined value: byte field 0
// holds the high byte, or the low one when littleEndian.
std::pair<qint64, qint64> gearByteFields(qint64 value, bool littleEndian);

} // namespace MfxMotorHandlers
