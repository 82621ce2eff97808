/*
 * Checks typed mfx values and formats them for writing. largestValue sets both the accepted range
 * and the number the refusal text names, and hexBytes writes an accepted value big-endian.
 */
#include "mfx/MfxValueCheck.h"

#include "decoder/ValueRange.h"
#include "mfx/MfxTexts.h"

#include <algorithm>

namespace MfxValueCheck {

qint64 largestValue(qint64 byteCount)
{
    const qint64 bytes = std::clamp<qint64>(byteCount, 1, 4);
    // Byte count 2 gives (1 << 16) - 1 = 65535; a count of 0 is clamped to 1 first (255), and 9 to
    // 4.
    return (qint64(1) << (8 * bytes)) - 1;
}

std::optional<qint64> checkedValue(const QString &text, qint64 byteCount)
{
    return ValueRange::checkedValue(text, 0, largestValue(byteCount));
}

QString refusal(qint64 byteCount)
{
    return MfxTexts::LanguageTextValueRange(QString::number(largestValue(byteCount)));
}

QString hexBytes(qint64 value, qint64 byteCount)
{
    QString hex;
    // Most significant byte first, so 258 over 2 bytes gives "0102".
    for (qint64 k = byteCount - 1; k >= 0; --k)
        hex += QStringLiteral("%1").arg((value >> (8 * k)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

} // namespace MfxValueCheck
