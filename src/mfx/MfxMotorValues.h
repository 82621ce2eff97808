// Where a byte of the motor block goes on the motor page: which of the
// eighteen motor groups a CV is, what one index of that group sets, and the
// small rules behind the pop-ups, the PWM label and the 16-bit sliders.
// Widget-free; the window puts the results into the page's controls.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

struct MfxConfigModel;

namespace MfxMotorValues {

enum class Group {
    SpeedTable,
    Control,
    Pwm,
    Xcel,
    Trim,
    Direction,
    Brake,
    Type,
    Gear,
    ReglerAnalog,
    ReglerTyp,
    Extended,
    Distance,
    BrakeDistance,
    Unknown1E,
    BrakeABC,
    BrakeSX,
    ControlInfoMT,
};

// The motor group whose CV cv is. Two groups on one CV would be a broken
// directory; the one earlier in the order above wins then.
std::optional<Group> groupOf(const MfxConfigModel &model, qint64 cv);

// What one byte of a group does on the page.
struct Effect
{
    enum class Kind {
        None,           // the page shows no such byte
        Slider,         // SliderMotorCV(row) = the byte
        SliderHighByte, // the high byte of 16-bit SliderMotorCV(row)
        SliderLowByte,  // its low byte
        PwmHighByte,    // the PWM label's first two digits
        PwmLowByte,     // its last two digits
        Direction,
        BrakeSection,   // the braking-section flags
        BrakeWayConfig, // the braking-way configuration flags
        Type,
        ReglerAnalog,
        ReglerTyp,
        GearByte,       // EditFieldMotorGearByte(row)
    };
    Kind kind = Kind::None;
    qint64 row = -1;

    friend bool operator==(const Effect &, const Effect &) = default;
};

Effect effectOf(Group group, qint64 index);

// The pop-up rows the numbers stand for; -1 for none. The type pop-up's
// separator rows stand for no code.
qint64 motorTypeRow(qint64 code);
qint64 reglerAnalogRow(qint64 code);
qint64 reglerTypRow(qint64 code);
// The whole part of the number text begins with (after blanks), or nothing for
// empty text and text that begins with no number.
std::optional<qint64> leadingWholeNumber(const QString &text);

// The 16-bit value current becomes when its high (position 1) or low byte
// (position 2) arrives; the other byte stays.
qint64 with16BitByte(qint64 current, qint64 position, qint64 value);

// The PWM label, four hex digits and "h", once its high (index 1) or low byte
// (index 2) arrived; the other byte's digits stay as the label had them.
QString pwmLabelWithByte(const QString &label, qint64 index, qint64 value);
// The radio button a label ticks: 0 the lower frequency of its family, 1 the
// higher, -1 for a code of neither family.
qint64 pwmTickedButton(const QString &label);
// The captions of the two radio buttons for the family the label names.
std::pair<QString, QString> pwmCaptions(const QString &label);

} // namespace MfxMotorValues
