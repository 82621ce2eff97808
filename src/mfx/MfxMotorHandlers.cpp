/*
 * Holds the motor page's decisions that need no widget. It has the 41-row table, which read clears
 * which control, which control a row field drives, and the motor-type and PWM pop-up rules.
 * kMotorRows is laid out in the same order as the rows MfxMotorValues::effectOf routes bytes to.
 * That order lets a row number mean the same thing in both files. motorTypeCode is the inverse of
 * MfxMotorValues::motorTypeRow.
 */
#include "mfx/MfxMotorHandlers.h"

namespace MfxMotorHandlers {

namespace {

using Row = MfxPageRows::Row;
using M = MfxConfigModel;

// Control groups 6..14 and the ControlInfoMT rows 36..40 are one byte each
// from index 1. The two pop-up groups are two bytes long, but the page keeps
// index 1 only.
constexpr Row kMotorRows[kRowCount] = {
    {&M::pMotorSpeedTableCV, 1, 1},    {&M::pMotorSpeedTableCV, 2, 1},    {&M::pMotorXcelCV, 1, 1},
    {&M::pMotorXcelCV, 2, 1},          {&M::pMotorTrimCV, 1, 1},          {&M::pMotorTrimCV, 2, 1},
    {&M::pMotorControlCV, 1, 1},       {&M::pMotorControlCV, 2, 1},       {&M::pMotorControlCV, 3, 1},
    {&M::pMotorControlCV, 4, 1},       {&M::pMotorControlCV, 5, 1},       {&M::pMotorControlCV, 6, 1},
    {&M::pMotorControlCV, 7, 1},       {&M::pMotorControlCV, 8, 1},       {&M::pMotorControlCV, 9, 1},
    {&M::pMotorExtendedCV, 1, 1},      {&M::pMotorExtendedCV, 2, 2},      {&M::pMotorExtendedCV, 4, 1},
    {&M::pMotorReglerAnalogCV, 1, 1},  {&M::pMotorReglerTypCV, 1, 1},     {&M::pMotorPWMCV, 1, 2},
    {&M::pMotorDirectionCV, 1, 1},     {&M::pMotorBrakeCV, 1, 1},         {&M::pMotorTypeCV, 1, 1},
    {&M::pMotorGearCV, 1, 2},          {&M::pMotorDistanceCV, 1, 1},      {&M::pMotorDistanceCV, 2, 1},
    {&M::pMotorDistanceCV, 3, 1},      {&M::pMotorDistanceCV, 4, 2},      {&M::pMotorBrakeDistanceCV, 1, 1},
    {&M::pMotorBrakeDistanceCV, 2, 1}, {&M::pMotorBrakeDistanceCV, 3, 1}, {&M::pMotor1ECV, 1, 1},
    {&M::pMotor1ECV, 2, 1},            {&M::pMotorBrakeABCCV, 1, 1},      {&M::pMotorBrakeSXCV, 1, 1},
    {&M::pMotorControlInfoMTCV, 1, 1}, {&M::pMotorControlInfoMTCV, 2, 1}, {&M::pMotorControlInfoMTCV, 3, 1},
    {&M::pMotorControlInfoMTCV, 4, 1}, {&M::pMotorControlInfoMTCV, 5, 1},
};

// Only these two PWM codes belong to the 20/40 kHz family; anything else counts as 15/30 kHz.
bool isTwentyFortyFamily(const QString &label)
{
    return label == QLatin1String("07A1h") || label == QLatin1String("0F42h");
}

} // namespace

const Row *motorRow(qint64 row)
{
    return MfxPageRows::rowOf(kMotorRows, row);
}

Clear clearOf(qint64 row)
{
    // Row 18 and row 19 are the regulator pop-ups, 20 is the PWM label, 21 is direction, 22 is the
    // braking flags, 23 is the type pop-up and 29 is the braking-way flags. None of these has a
    // slider to reset.
    if ((row >= 18 && row <= 23) || row == 29)
        return Clear::FieldOnly;
    // Row 24 is the two-byte gear row, which also owns the two gear byte fields.
    if (row == 24)
        return Clear::Gear;
    // Every other row, including numbers outside 0..40, gets the slider-and-field reset.
    return Clear::SliderAndField;
}

FieldEffect fieldEffectOf(qint64 row)
{
    switch (row) {
    case 18: return FieldEffect::ReglerAnalogPopup;
    case 19: return FieldEffect::ReglerTypPopup;
    // The PWM row's label is updated byte by byte elsewhere, so the field drives nothing.
    case 20: return FieldEffect::None;
    case 21: return FieldEffect::Direction;
    case 22: return FieldEffect::BrakeSection;
    case 23: return FieldEffect::TypePopup;
    case 24: return FieldEffect::GearBytes;
    case 29: return FieldEffect::BrakeWayConfig;
    default: return FieldEffect::Slider;
    }
}

qint64 motorTypeCode(qint64 popupRow)
{
    // The inverse of the pop-up's runs: rows 0..8 are codes 0..8, and each run
    // after a separator row (9, 15, 21) adds 16, 32 or both to the kinds 3..7.
    const struct
    {
        qint64 firstRow;
        qint64 lastRow;
        qint64 firstCode;
    } runs[] = {{0, 8, 0}, {10, 14, 19}, {16, 20, 35}, {22, 26, 51}};
    for (const auto &run : runs) {
        // For example, row 12 falls in the run starting at 10, giving 19 + 12 − 10 = 21. Rows 9,
        // 15 and 21 and rows above 26 match no run.
        if (popupRow >= run.firstRow && popupRow <= run.lastRow)
            return run.firstCode + popupRow - run.firstRow;
    }
    return -1;
}

QString pwmLabelForButton(const QString &label, qint64 button)
{
    // For example, "07A1h" with button 1 gives "0F42h". Any label outside that family, empty text
    // included, switches within 061Ah/0C35h.
    if (isTwentyFortyFamily(label))
        return button == 0 ? QStringLiteral("07A1h") : QStringLiteral("0F42h");
    return button == 0 ? QStringLiteral("061Ah") : QStringLiteral("0C35h");
}

std::pair<qint64, qint64> gearByteFields(qint64 value, bool littleEndian)
{
    // For example, 1000 gives high 3 and low 232, so little-endian returns {232, 3}. A value above
    // 65535 gives a high part above 255.
    const qint64 high = value / 256;
    const qint64 low = value % 256;
    return littleEndian ? std::pair{low, high} : std::pair{high, low};
}

} // namespace MfxMotorHandlers
