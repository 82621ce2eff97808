/*
 * Parses and formats numbers held as text without ever failing. Hexadecimal and binary reading
 * strips at most one marker from kMarkers and then reads digits with leadingValue. Decimal reading
 * scans the longest number-shaped prefix before converting it. StringToAddress combines both with
 * a protocol base. The formatting, byte-field and leap-year helpers stand alone, and no function
 * keeps state between calls.
 */
#include "core/NumberText.h"

#include <QStringView>

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// The value every overflowing read sticks at, in leadingValue and saturatingAdd alike.
constexpr qint64 kMaxInteger = std::numeric_limits<qint64>::max();

// Markers are plain ASCII, so comparing against an ASCII upper-casing is
// enough and keeps the list sorting free of allocations.
constexpr char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool matchesAt(QStringView text, qsizetype pos, std::string_view marker)
{
    // endsWithMarker passes a negative pos when the text is shorter than the marker, e.g. "F"
    // against "HEX" gives pos -2, which fails here instead of reading before the text.
    if (pos < 0 || pos + qsizetype(marker.size()) > text.size())
        return false;
    for (qsizetype i = 0; i < qsizetype(marker.size()); ++i) {
        if (asciiUpper(text[pos + i].unicode()) != char16_t(marker[size_t(i)]))
            return false;
    }
    return true;
}

bool startsWithMarker(QStringView text, std::string_view marker)
{
    return matchesAt(text, 0, marker);
}

bool endsWithMarker(QStringView text, std::string_view marker)
{
    return matchesAt(text, text.size() - qsizetype(marker.size()), marker);
}

int digitValue(char16_t c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    // A digit too large for the base counts as a non-digit, e.g. 'C' is 12 and so ends a base-2
    // read; characters that are no digit at all stay -1.
    return value < base ? value : -1;
}

// Reads digits of base from the start up to the first non-digit. Beyond 64 bits
// the value sticks at the largest Integer rather than wrapping to a negative one.
qint64 leadingValue(QStringView text, int base)
{
    qint64 value = 0;
    for (QChar c : text) {
        const int digit = digitValue(c.unicode(), base);
        if (digit < 0)
            break;
        // This tests value * base + digit > kMaxInteger without overflowing. With the 16th hex
        // 'F', value is 0x0FFFFFFFFFFFFFFF, which exceeds (kMaxInteger - 15) / 16 =
        // 0x07FFFFFFFFFFFFFF, so the result sticks.
        if (value > (kMaxInteger - digit) / base)
            return kMaxInteger;
        value = value * base + digit;
    }
    return value;
}

qint64 saturatingAdd(qint64 value, qint64 base)
{
    // Both are never negative here: a read value and a protocol base.
    return value > kMaxInteger - base ? kMaxInteger : value + base;
}

enum class End { Left, Right };

// One marker with its hexadecimal and binary spelling, the end of the text it sits at, and the
// length the whole text needs before it is tried.
struct Marker
{
    End end;
    std::string_view hex;
    std::string_view bin;
    qsizetype minLength;
};

// The first marker that matches is cut off; the order matters, e.g. "1F&xh"
// must lose "&XH" before the lone trailing "H" is tried.
constexpr Marker kMarkers[] = {
    {End::Left, "0X", "0B", 3},
    {End::Right, "HEX", "BIN", 0},
    {End::Right, "&XH", "&XB", 0},
    {End::Right, "XH", "XB", 0},
    {End::Right, "H", "B", 0},
    {End::Left, "HEX", "BIN", 0},
    {End::Left, "&H", "&B", 0},
    {End::Left, "XH", "XB", 0},
    {End::Left, "HX", "BX", 0},
    {End::Left, "H", "B", 0},
};

// Each marker is tested against the whole text, and only the first that matches is cut, so at most
// one marker goes. Because asciiUpper folds the text, "0x1f" matches "0X" and reads 31. Binary
// "1011b" loses "B" and reads 11; unmarked text is read as it stands.
qint64 markedToInt(QStringView text, bool hex)
{
    if (text.isEmpty())
        return 0;
    QStringView rest = text;
    for (const Marker &marker : kMarkers) {
        const std::string_view word = hex ? marker.hex : marker.bin;
        const qsizetype length = qsizetype(word.size());
        if (text.size() < marker.minLength)
            continue;
        if (marker.end == End::Left && startsWithMarker(text, word)) {
            rest = text.sliced(length);
            break;
        }
        if (marker.end == End::Right && endsWithMarker(text, word)) {
            rest = text.first(text.size() - length);
            break;
        }
    }
    return leadingValue(rest, hex ? 16 : 2);
}

bool isHexNumerical(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (digitValue(c.unicode(), 16) < 0)
            return false;
    }
    return true;
}

bool asciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Moves past the digits from pos; whether there was at least one.
bool skipDigits(QStringView text, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && asciiDigit(text[pos]))
        ++pos;
    return pos > start;
}

} // namespace

double NumberText::Val(const QString &text)
{
    // The scan keeps the longest prefix shaped as sign, digits, optional point and digits, and an
    // optional exponent. For example, "  -12.5e3xyz" reads as -12500, ".5" as 0.5, and "-." as 0.
    const QStringView t = QStringView(text).trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool digits = skipDigits(t, end);
    if (end < t.size() && t[end] == u'.') {
        ++end;
        digits = skipDigits(t, end) || digits;
    }
    if (!digits)
        return 0;
    if (end < t.size() && (t[end] == u'e' || t[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < t.size() && (t[exponent] == u'-' || t[exponent] == u'+'))
            ++exponent;
        // An exponent without digits is left out of the prefix, so "1e" and "1e+" both read as 1.
        if (skipDigits(t, exponent))
            end = exponent;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0;
}

qint64 NumberText::HexToInt(const QString &text)
{
    return markedToInt(text, true);
}

qint64 NumberText::BinToInt(const QString &text)
{
    return markedToInt(text, false);
}

qint64 NumberText::Whole(double value)
{
    // NaN gives 0. Infinities fall into the two clamps below, and the final cast cuts toward zero,
    // e.g. -3.7 gives -3.
    if (std::isnan(value))
        return 0;
    // 2^63 is exact in a double; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

qint64 NumberText::ValWhole(const QString &text)
{
    return Whole(Val(text));
}

bool NumberText::gmIsNumerical(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Only ASCII digits: the numbers go on to HexToInt and friends, which read no others.
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

bool NumberText::gmIsHexNumerical(const QString &text)
{
    return isHexNumerical(text);
}

bool NumberText::gmIsHexCoded(const QString &text)
{
    const QStringView view(text);
    const qsizetype length = view.size();
    // The checks run in this order and the first marker found decides. "0x1Fh" is judged only as
    // 0x plus "1Fh" and gives false, "FFH" gives true, and "0x" alone is rejected by the length
    // tests.
    if (length >= 3 && startsWithMarker(view, "0X"))
        return isHexNumerical(view.sliced(2));
    if (length >= 2 && endsWithMarker(view, "H"))
        return isHexNumerical(view.first(length - 1));
    if (length < 4)
        return false;
    if (endsWithMarker(view, "HEX"))
        return isHexNumerical(view.first(length - 3));
    return false;
}

qint64 NumberText::StringToAddress(const QString &text, qint64 reserved)
{
    Q_UNUSED(reserved);
    // Text made only of blanks has no address, as does empty text.
    if (text.isEmpty() || text.count(u' ') == text.size())
        return -1;

    struct ProtocolWord
    {
        QLatin1StringView word;
        qsizetype minLength;
        qint64 base;
    };
    static constexpr ProtocolWord kWords[] = {
        {QLatin1StringView("DCC"), 4, 0xC000},
        {QLatin1StringView("MFX"), 4, 0x4000},
        {QLatin1StringView("SX"), 3, 2048},
        {QLatin1StringView("MM"), 3, 0},
    };

    QString rest = text.toUpper();
    qint64 base = 0;
    // The word is searched anywhere in the upper-cased text, but the length test uses the whole
    // text, so a bare "DCC" is not taken as a protocol word and then gives -1 for want of digits.
    // QString::remove drops every occurrence of the word found.
    for (const ProtocolWord &word : kWords) {
        if (text.size() >= word.minLength && rest.contains(word.word)) {
            rest.remove(word.word);
            base = word.base;
            break;
        }
    }
    rest.remove(u' ');

    const qsizetype length = rest.size();
    // Unlike gmIsHexCoded, a leading &H also marks hexadecimal here. For example, "SX 0x10" gives
    // 2048 + 16 = 2064 and "12H" gives 18.
    const bool hex = (length >= 3 && (rest.startsWith(u"0X") || rest.startsWith(u"&H")))
                     || (length >= 2 && rest.endsWith(u'H'))
                     || (length >= 4 && rest.endsWith(u"HEX"));
    if (hex)
        return saturatingAdd(HexToInt(rest), base);

    // Leading non-digits are skipped and decimal digits are read, e.g. "DCC 3" gives 0xC000 + 3 =
    // 49155.
    qsizetype first = 0;
    while (first < length && (rest[first] < u'0' || rest[first] > u'9'))
        ++first;
    if (first == length)
        return -1;
    // A fractional part may follow; truncating a non-negative number toward
    // zero drops it, so the integer digits are all that count.
    return saturatingAdd(leadingValue(QStringView(rest).sliced(first), 10), base);
}

QString NumberText::RemoveAllFields(const QString &text, const QString &separator)
{
    // With an empty separator, the text comes back unchanged.
    if (separator.isEmpty())
        return text;
    QString result = text;
    result.remove(separator, Qt::CaseInsensitive);
    return result;
}

QString NumberText::HexFormat(qint64 value, qint64 digits)
{
    // rightJustified pads to digits but never cuts a longer number, e.g. (255, 4) gives "00FF" and
    // (-1, 2) gives sixteen F's.
    return QString::number(static_cast<qulonglong>(value), 16).toUpper().rightJustified(digits, u'0');
}

QString NumberText::BinFormat(qint64 value, qint64 digits)
{
    return QString::number(static_cast<qulonglong>(value), 2).rightJustified(digits, u'0');
}

QString NumberText::gmText2UTF8Hexed(const QString &text, qint64 count)
{
    if (count <= 0)
        return QString();
    // The field starts as count zero bytes, and at most count UTF-8 bytes are copied over it, e.g.
    // ("A", 2) gives "4100".
    QByteArray field(count, '\0');
    const QByteArray utf8 = text.toUtf8();
    std::memcpy(field.data(), utf8.constData(), size_t(qMin<qint64>(utf8.size(), count)));
    return QString::fromLatin1(field.toHex().toUpper());
}

// Only the byte at the position is replaced and the insert may be longer, e.g. "ABC" at 2 with "x"
// gives "AxC". "A" at 3 pads to "A\0\0" first and gives "A\0x".
QByteArray NumberText::gmSetMidB(const QByteArray &bytes, qint64 position, const QByteArray &insert)
{
    if (bytes.isEmpty() && position < 2)
        return insert;
    // There is no byte before the first; replacing "byte 0" means replacing byte 1,
    // as it already does for empty bytes above.
    position = qMax<qint64>(position, 1);
    QByteArray result = bytes;
    if (result.size() < position)
        result.append(position - result.size(), '\0');
    if (position == 1)
        return insert + result.sliced(1);
    return result.first(position - 1) + insert + result.sliced(position);
}

bool NumberText::gmIsLeapYear(qint64 year)
{
    // The Gregorian rule, e.g. 1900 is no leap year and 2000 is; a negative year still gives a
    // remainder of 0 exactly when it divides.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
