#include "decoder/ValueRange.h"

#include <limits>

namespace ValueRange {

std::optional<qint64> leadingNumber(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) {
        negative = text.at(at) == QLatin1Char('-');
        ++at;
    }
    // Gathered as a negative number, which reaches one further than a
    // positive one does.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'); ++at) {
        const int digit = text.at(at).unicode() - '0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

bool isWholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    if (at < trimmed.size() && (trimmed.at(at) == QLatin1Char('+') || trimmed.at(at) == QLatin1Char('-')))
        ++at;
    if (at == trimmed.size())
        return false;
    for (; at < trimmed.size(); ++at) {
        if (trimmed.at(at) < QLatin1Char('0') || trimmed.at(at) > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<qint64> checkedValue(const QString &text, qint64 minimum, qint64 maximum)
{
    if (!isWholeNumber(text))
        return std::nullopt;
    const std::optional<qint64> value = leadingNumber(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

QString refusalMessage(const QString &text, qint64 minimum, qint64 maximum)
{
    return QStringLiteral("\"%1\" is not a valid value. Please enter a number from %2 to %3.")
        .arg(text.trimmed())
        .arg(minimum)
        .arg(maximum);
}

} // namespace ValueRange
