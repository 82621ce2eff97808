/*
 * Routes each byte read from the motor block to a control of the motor page. groupOf matches a
 * reply CV against the eighteen group CVs held in MfxConfigModel. effectOf turns the group and
 * index into an Effect, a kind plus a row of MfxMotorHandlers' row table. The remaining functions
 * convert single values: pop-up rows for codes, a leading number from field text, a byte merged
 * into a 16-bit value, and PWM label text.
 */
#include "mfx/MfxMotorValues.h"

#include "core/NumberText.h"
#include "mfx/MfxConfigModel.h"
#include "mfx/MfxValueConverters.h"

namespace MfxMotorValues {

namespace {

using Kind = Effect::Kind;

bool inRange(qint64 value, qint64 first, qint64 last)
{
    return value >= first && value <= last;
}

// Slider rows run on from a group's first index: row = index + offset.
Effect sliderRun(qint64 index, qint64 first, qint64 last, qint64 offset)
{
    // For example, Control index 3 gives row 3 + 5 = 8; an index outside first..last gives
    // Kind::None.
    return inRange(index, first, last) ? Effect{Kind::Slider, index + offset} : Effect{};
}

QString twoHexDigits(qint64 value)
{
    // Only the low byte is used, padded to two upper-case digits, so 10 becomes "0A".
    return QString::number(value & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

std::optional<Group> groupOf(const MfxConfigModel &m, qint64 cv)
{
    // Absent groups hold -1, which no reply CV is.
    if (cv < 0)
        return std::nullopt;
    const struct
    {
        qint64 groupCV;
        Group group;
    } order[] = {
        {m.pMotorSpeedTableCV, Group::SpeedTable},
        {m.pMotorControlCV, Group::Control},
        {m.pMotorPWMCV, Group::Pwm},
        {m.pMotorXcelCV, Group::Xcel},
        {m.pMotorTrimCV, Group::Trim},
        {m.pMotorDirectionCV, Group::Direction},
        {m.pMotorBrakeCV, Group::Brake},
        {m.pMotorTypeCV, Group::Type},
        {m.pMotorGearCV, Group::Gear},
        {m.pMotorReglerAnalogCV, Group::ReglerAnalog},
        {m.pMotorReglerTypCV, Group::ReglerTyp},
        {m.pMotorExtendedCV, Group::Extended},
        {m.pMotorDistanceCV, Group::Distance},
        {m.pMotorBrakeDistanceCV, Group::BrakeDistance},
        {m.pMotor1ECV, Group::Unknown1E},
        {m.pMotorBrakeABCCV, Group::BrakeABC},
        {m.pMotorBrakeSXCV, Group::BrakeSX},
        {m.pMotorControlInfoMTCV, Group::ControlInfoMT},
    };
    // The scan follows the table order, so the earlier entry wins when two groups share a CV.
    for (const auto &entry : order) {
        if (entry.groupCV == cv)
            return entry.group;
    }
    return std::nullopt;
}

Effect effectOf(Group group, qint64 index)
{
    switch (group) {
    // Each offset maps the run onto its row-table rows: SpeedTable 0..1, Control 6..14, Xcel 2..3,
    // Trim 4..5, 1E 32..33 and ControlInfoMT 36..40.
    case Group::SpeedTable: return sliderRun(index, 1, 2, -1);
    case Group::Control: return sliderRun(index, 1, 9, 5);
    case Group::Xcel: return sliderRun(index, 1, 2, 1);
    case Group::Trim: return sliderRun(index, 1, 2, 3);
    case Group::Unknown1E: return sliderRun(index, 1, 2, 31);
    case Group::ControlInfoMT: return sliderRun(index, 1, 5, 35);
    case Group::Pwm:
        if (index == 1)
            return {Kind::PwmHighByte};
        return index == 2 ? Effect{Kind::PwmLowByte} : Effect{};
    // Gear index 1 and index 2 fill gear byte fields 0 and 1.
    case Group::Gear: return inRange(index, 1, 2) ? Effect{Kind::GearByte, index - 1} : Effect{};
    // One-byte groups: the routing hands over their index 1 only.
    case Group::Direction: return {Kind::Direction};
    case Group::Brake: return {Kind::BrakeSection};
    case Group::Type: return {Kind::Type};
    case Group::BrakeABC: return {Kind::Slider, 34};
    case Group::BrakeSX: return {Kind::Slider, 35};
    // The regulator groups are two bytes long, but only index 1 is a setting
    // the page shows; a later index 2 must not overwrite it.
    case Group::ReglerAnalog: return index == 1 ? Effect{Kind::ReglerAnalog} : Effect{};
    case Group::ReglerTyp: return index == 1 ? Effect{Kind::ReglerTyp} : Effect{};
    case Group::Extended:
        switch (index) {
        case 1: return {Kind::Slider, 15};
        // Indexes 2 and 3 are the high and low halves of the 16-bit slider in row 16.
        case 2: return {Kind::SliderHighByte, 16};
        case 3: return {Kind::SliderLowByte, 16};
        case 4: return {Kind::Slider, 17};
        default: return {};
        }
    case Group::Distance:
        switch (index) {
        // Distance index 4 and index 5 are the 16-bit slider of row 28, after single-byte rows
        // 25..27 for indexes 1..3.
        case 4: return {Kind::SliderHighByte, 28};
        case 5: return {Kind::SliderLowByte, 28};
        default: return sliderRun(index, 1, 3, 24);
        }
    case Group::BrakeDistance:
        switch (index) {
        case 1: return {Kind::BrakeWayConfig};
        case 2: return {Kind::Slider, 30};
        case 3: return {Kind::Slider, 31};
        default: return {};
        }
    }
    // Reached only for a value outside the enumerators.
    return {};
}

qint64 motorTypeRow(qint64 code)
{
    // Rows 9, 15 and 21 are separators; the runs after them are the motor
    // kinds 3 to 7 with 16 ("dynamisch reduziert"), 32 ("ohne Analogregelung")
    // or both added.
    const struct
    {
        qint64 firstCode;
        qint64 lastCode;
        qint64 firstRow;
    } runs[] = {{0, 8, 0}, {19, 23, 10}, {35, 39, 16}, {51, 55, 22}};
    for (const auto &run : runs) {
        // For example, code 37 is in the run 35..39, giving row 16 + 2 = 18. Codes 9..18 and the
        // others between runs give -1.
        if (inRange(code, run.firstCode, run.lastCode))
            return run.firstRow + code - run.firstCode;
    }
    return -1;
}

qint64 reglerAnalogRow(qint64 code)
{
    return inRange(code, 0, 3) ? code : -1;
}

qint64 reglerTypRow(qint64 code)
{
    return inRange(code, 0, 5) ? code : -1;
}

std::optional<qint64> leadingWholeNumber(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    qsizetype at = 0;
    // One optional sign and then one optional point may come before the first digit, so "-.5"
    // passes the check while "abc" and "" do not.
    if (at < t.size() && (t[at] == u'-' || t[at] == u'+'))
        ++at;
    if (at < t.size() && t[at] == u'.')
        ++at;
    // isDigit also accepts non-ASCII decimal digits; the 0x7F test lets only 0..9 through.
    if (at >= t.size() || !t[at].isDigit() || t[at].unicode() > 0x7F)
        return std::nullopt;
    return NumberText::ValWhole(text);
}

qint64 with16BitByte(qint64 current, qint64 position, qint64 value)
{
    // Only the low eight bits of value are merged. If the converter returns nothing, current comes
    // back unchanged.
    return MfxValueConverters::withBigEndianByte(current, 2, position, value & 0xFF).value_or(current);
}

QString pwmLabelWithByte(const QString &label, qint64 index, qint64 value)
{
    // For label "061Ah" and value 0x07, index 1 keeps "1Ah" and gives "071Ah". Index 2 with 0xA1
    // then keeps "07" and gives "07A1h".
    if (index == 1)
        return twoHexDigits(value) + label.right(3);
    if (index == 2)
        return label.left(2) + twoHexDigits(value) + QLatin1Char('h');
    // Any other index leaves the label as it is.
    return label;
}

qint64 pwmTickedButton(const QString &label)
{
    if (label == u"061Ah" || label == u"07A1h")
        return 0;
    if (label == u"0C35h" || label == u"0F42h")
        return 1;
    // Labels outside the four known codes tick neither button.
    return -1;
}

std::pair<QString, QString> pwmCaptions(const QString &label)
{
    if (label == u"07A1h" || label == u"0F42h")
        return {QStringLiteral("20 kHz"), QStringLiteral("40 kHz")};
    return {QStringLiteral("15 kHz"), QStringLiteral("30 kHz")};
}

} // namespace MfxMotorValues
