#include "mfx/MfxOutputValues.h"

#include "core/LeadingNumber.h"

#include <array>

namespace MfxOutputValues {

QString logicalFunctionName(qint64 code)
{
    // Codes 1 to 12, in order; the decoders name them in German only.
    static const std::array<const char *, 12> names = {
        "ABV",
        "Rangier",
        "Bremsqu. aus",
        "SHIFT",
        "DOPPLER",
        "MUTE",
        "Bremsdynamik Spielewelt",
        "Motor halten",
        "Fahrtwechsel",
        "Richtungswechsel",
        "Sound Halten",
        "Alt. Motorsound",
    };
    if (code >= 1 && code <= qint64(names.size()))
        return QString::fromLatin1(names[size_t(code - 1)]);
    return QStringLiteral("undefined in v3");
}

QString normalisedCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    // C++ keeps the dividend's sign in the remainder, which is the rule.
    return QString::number(leadingNumber(text) % 256);
}

} // namespace MfxOutputValues
