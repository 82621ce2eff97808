/*
 * Reads and checks typed numbers: leadingNumber takes a signed decimal prefix and detects
 * overflow, isWholeNumber demands that the trimmed text holds nothing but one, and checkedValue
 * needs both tests plus the range before it hands back a number.
 */
#include "decoder/ValueRange.h"

#include "i18n/TextMethod.h"

#include <limits>

namespace ValueRange {

std::optional<qint64> leadingNumber(const QString &text)
{
    qsizetype at = 0;
    // isSpace skips any whitespace character, not only blanks.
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
        // value is never above zero. (lowest + digit) / 10 is the smallest value that can still
        // take this digit: with digit 8, -922337203685477580 may go on and reaches lowest exactly,
        // but with digit 9 the bound is -922337203685477579, so the same value is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // lowest has no positive counterpart, so "9223372036854775808" is refused while
    // "-9223372036854775808" is accepted.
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
    // An empty text or a sign on its own is no number.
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
    // The whole-text test comes first, so "12abc" is not read as 12; leadingNumber can still
    // refuse a text that passes it, such as twenty nines.
    if (!isWholeNumber(text))
        return std::nullopt;
    const std::optional<qint64> value = leadingNumber(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

namespace {

// clang-format off
constexpr LanguageTexts kRefusal{
    .en = u"\"%1\" is not a valid value. Please enter a number from %2 to %3.",
    .fr = u"\"%1\" n'est pas une valeur valide. Veuillez saisir un nombre de %2 à %3.",
    .de = u"\"%1\" ist kein gültiger Wert. Bitte eine Zahl von %2 bis %3 eingeben.",
    .it = u"\"%1\" non è un valore valido. Inserire un numero da %2 a %3.",
    .nl = u"\"%1\" is geen geldige waarde. Voer een getal van %2 tot %3 in.",
    .sv = u"\"%1\" är inget giltigt värde. Ange ett tal från %2 till %3.",
    .es = u"\"%1\" no es un valor válido. Introduzca un número de %2 a %3.",
    .da = u"\"%1\" er ikke en gyldig værdi. Indtast et tal fra %2 til %3.",
    .pt = u"\"%1\" não é um valor válido. Introduza um número de %2 a %3.",
    .no = u"\"%1\" er ikke en gyldig verdi. Skriv inn et tall fra %2 til %3.",
    .ja = u"\"%1\" は有効な値ではありません。%2から%3までの数値を入力してください。",
};
// clang-format on

} // namespace

// The text is trimmed, so blanks around the entry do not show inside the quotes.
QString refusalMessage(const QString &text, qint64 minimum, qint64 maximum)
{
    // One pass over the markers: a typed "%2" stays as typed.
    return pick(kRefusal).arg(text.trimmed(), QString::number(minimum), QString::number(maximum));
}

} // namespace ValueRange
