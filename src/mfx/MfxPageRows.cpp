/*
 * Provides the number helpers shared by the page handlers: reading a field's leading number,
 * formatting decimals, whole numbers and seconds, and setting or clearing one bit.
 */
#include "mfx/MfxPageRows.h"

#include "core/LeadingNumber.h"

#include <cmath>

namespace MfxPageRows {

qint64 fieldNumber(const QString &text)
{
    return leadingNumber(text);
}

QString decimalText(qint64 value)
{
    return QString::number(value);
}

QString formatHundredths(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Only the zero before the point is removed: "0.75" becomes ".75" and "-0.50" becomes "-.50".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString formatWhole(double value)
{
    const double rounded = std::round(value);
    // Mapping a rounded zero to 0.0 drops the minus sign, so -0.3 shows as "0" and not as "-0".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);
}

QString secondsText(qint64 value, double step)
{
    return formatHundredths(double(value) * step) + QStringLiteral(" sec.");
}

qint64 withBit(qint64 value, qint64 bit, bool ticked)
{
    // Bit 63 is the sign bit of qint64, so the guard keeps the shift to bits 0..62.
    if (bit < 0 || bit > 62)
        return value;
    const qint64 mask = qint64(1) << bit;
    return ticked ? (value | mask) : (value & ~mask);
}

QString textWithBit(const QString &text, qint64 bit, bool ticked)
{
    return decimalText(withBit(fieldNumber(text), bit, ticked));
}

} // namespace MfxPageRows
