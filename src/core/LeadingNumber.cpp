/*
 * Matches blanks, an optional sign and a decimal number, then cuts toward zero: "  -3.7x" gives
 * -3.
 */
#include "core/LeadingNumber.h"

#include <QRegularExpression>

#include <cmath>

qint64 leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // Rejects values outside qint64's range.
    if (!ok || !std::isfinite(value) || std::abs(value) >= 9.2e18)
        return 0;
    return qint64(std::trunc(value));
}
