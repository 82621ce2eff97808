/*
 * Turns the stored byte texts of the version list's root elements into the cell texts the
 * information page shows. StoredBytes wraps the caller's per-index texts and reads them as text,
 * as one-byte numbers, as dotted joins or as big-endian 32-bit values. composeVersionTexts picks
 * those reads per element and places them by versionRow. Dates go through dateText, which chooses
 * between decimal YYYYMMDD and a seconds count turned into a date by SecondsSince2000ToDate. Name
 * bytes are built with placeNameByte and read with nameText.
 */
#include "mfx/MfxRootInfoValues.h"

#include "core/LeadingNumber.h"
#include "core/NumberText.h"

#include <cmath>

namespace MfxRootInfo {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// Year 2000 begins a 400-year cycle of the calendar: every 146,097 days the
// leap years repeat, so whole cycles can be counted off at once.
constexpr double kSecondsPer400Years = 146097.0 * kSecondsPerDay;
// Decimal dates YYYYMMDD stay below this; larger values count seconds.
constexpr quint32 kLargestDecimalDate = 40000000;

// The stored bytes of one element, read the two ways the texts need them.
class StoredBytes
{
public:
    // Keeps a reference to the list, so the list must outlive this object; composeVersionTexts
    // holds both within the one call.
    explicit StoredBytes(const QStringList &texts)
        : m_texts(texts)
    {
    }

    // Indexes are 1-based like the element's byte indexes; QStringList::value gives an empty
    // string for index 0 or past the end.
    QString text(qint64 index) const { return m_texts.value(index - 1); }
    // The leading number is masked to its low eight bits, so a value of 300 reads 44.
    quint32 number(qint64 index) const { return quint32(leadingNumber(text(index))) & 0xFF; }

    // Empty texts are joined too, so a byte that never came leaves an empty field between dots, as
    // in "1..3".
    QString joined(qint64 first, qint64 last) const
    {
        QStringList parts;
        for (qint64 index = first; index <= last; ++index)
            parts << text(index);
        return parts.join(QLatin1Char('.'));
    }
    // All 255 marks an unset field; it blanks the dates and the product and production texts.
    bool allUnset(qint64 first, qint64 last) const
    {
        for (qint64 index = first; index <= last; ++index) {
            if (number(index) != 0xFF)
                return false;
        }
        return true;
    }
    // The first byte is the most significant: bytes 1, 2, 3, 4 give 0x01020304, which is 16909060.
    quint32 bigEndian(qint64 first) const
    {
        return number(first) << 24 | number(first + 1) << 16 | number(first + 2) << 8 | number(first + 3);
    }
    QString date(qint64 first, bool esu) const
    {
        return dateText(bigEndian(first), allUnset(first, first + 3), esu);
    }

private:
    const QStringList &m_texts;
};

// ESU reads the last two bytes as one 16-bit number, so bytes 2, 5, 1, 3 give "bCode = 2.5.259";
// other makers get the four texts joined.
QString versionCode(const StoredBytes &b, const QString &prefix, bool esu)
{
    if (!esu)
        return prefix + b.joined(1, 4);
    return prefix + b.text(1) + QLatin1Char('.') + b.text(2) + QLatin1Char('.')
        + QString::number(b.number(3) * 256 + b.number(4));
}

} // namespace

// Row 1 holds the Product element's product text, so Production starts at row 2. Each
// rowsNeededAbove is the last row the element writes, which is why Product's is 1.
VersionRow versionRow(VersionElement element)
{
    using E = VersionElement;
    switch (element) {
    case E::Product: return {0, 8, 1};
    case E::Production: return {2, 8, 2};
    case E::Bootcode: return {3, 8, 3};
    case E::Applicationcode: return {4, 8, 4};
    case E::Hardcode: return {5, 12, 5};
    case E::Protocol: return {6, 5, 6};
    case E::Group: return {7, 4, 7};
    case E::Auth: return {8, 8, 8};
    }
    return {0, 0, 0};
}

QList<CellText> composeVersionTexts(VersionElement element, const QStringList &bytes, const QString &manufacturer)
{
    using E = VersionElement;
    const StoredBytes b(bytes);
    // Compared as text, so "151" matches but "0151" does not.
    const bool esu = manufacturer == QString::number(kManufacturerEsu);
    const qint64 row = versionRow(element).row;

    switch (element) {
    case E::Product: {
        QString product;
        if (!b.allUnset(5, 8))
            product = QStringLiteral("proID = ") + (esu ? b.joined(5, 8) : QString::number(b.bigEndian(5)));
        return {{row, 1, QStringLiteral("manID = ") + b.text(4)}, {row + 1, 1, product}};
    }
    case E::Production: {
        QString info;
        if (!b.allUnset(5, 8)) {
            info = QStringLiteral("pInfo = ");
            // Each non-empty byte is appended as unpadded upper-case hex: 10, 0, 255, 1 give
            // "pInfo = A0FF1".
            for (qint64 index = 5; index <= 8; ++index) {
                if (!b.text(index).isEmpty())
                    info += QString::number(b.number(index), 16).toUpper();
            }
        }
        // The date goes to column 2 and the info to column 1 of the same row.
        return {{row, 2, b.date(1, esu)}, {row, 1, info}};
    }
    case E::Bootcode:
        return {{row, 1, versionCode(b, QStringLiteral("bCode = "), esu)}, {row, 2, b.date(5, esu)}};
    case E::Applicationcode:
        return {{row, 1, versionCode(b, QStringLiteral("aCode = "), esu)}, {row, 2, b.date(5, esu)}};
    case E::Protocol:
        return {{row, 1, b.joined(1, 2)}};
    case E::Group:
        return {{row, 1, b.joined(1, 4)}};
    case E::Auth:
        return {{row, 1, b.joined(1, 8)}};
    case E::Hardcode: {
        QString second = b.joined(9, 12);
        // 0 and all bits set mean no number.
        const quint32 value = b.bigEndian(9);
        if (value != 0 && value != 0xFFFFFFFFu)
            second += QStringLiteral(" = ") + QString::number(value);
        return {{row, 1, b.joined(1, 8)}, {row, 2, second}};
    }
    }
    return {};
}

QString dateText(quint32 value, bool allUnset, bool esu)
{
    if (allUnset)
        return QString();
    // A value above 40,000,000 cannot be a YYYYMMDD date, so it counts seconds.
    if (esu || value > kLargestDecimalDate)
        return SecondsSince2000ToDate(double(value));
    // The decimal digits are cut 4, 2, 2: 12345678 gives "1234.56.78".
    const QString digits = QString::number(value);
    return digits.left(4) + QLatin1Char('.') + digits.mid(4, 2) + QLatin1Char('.') + digits.mid(6, 2);
}

QString SecondsSince2000ToDate(double seconds)
{
    // No instant to name: before 2000, not a number, or past any calendar.
    if (!(seconds >= 0) || !std::isfinite(seconds) || seconds > 1e15)
        return QString();
    // Whole 400-year cycles are removed first, so the year loop stays within one cycle.
    const double cycles = std::floor(seconds / kSecondsPer400Years);
    double s = seconds - cycles * kSecondsPer400Years;
    // 2000 begins a cycle, so the cycle count times 400 gives the starting year directly.
    qint64 year = 2000 + qint64(cycles) * 400;
    for (;;) {
        const double yearLength = (NumberText::gmIsLeapYear(year) ? 366 : 365) * kSecondsPerDay;
        if (s < yearLength)
            break;
        s -= yearLength;
        ++year;
    }
    static const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1;
    // December needs no test: whatever remains after November lies in it.
    while (month < 12) {
        int days = kDaysInMonth[month - 1];
        if (month == 2 && NumberText::gmIsLeapYear(year))
            days = 29;
        if (s < days * kSecondsPerDay)
            break;
        s -= days * kSecondsPerDay;
        ++month;
    }
    // Remaining seconds are floored to whole days, 1-based: a remainder of one full day gives day
    // 02.
    const qint64 day = qint64(std::floor(s / kSecondsPerDay)) + 1;
    return QStringLiteral("%1.%2.%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// Index 1 drops the old bytes and starts anew with this byte. Indexes below 1 leave the bytes as
// they are. Any other index goes to gmSetMidB at that 1-based position.
QByteArray placeNameByte(const QByteArray &bytes, qint64 index, quint8 value)
{
    const QByteArray byte(1, char(value));
    if (index == 1)
        return byte;
    if (index < 1)
        return bytes;
    return NumberText::gmSetMidB(bytes, index, byte);
}

QString nameText(const QByteArray &bytes)
{
    // Without a zero byte, all the bytes are decoded.
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.first(end));
}

// An id missing here gives -1, so the pop-up shows no row for it.
qint64 targetManufacturerRow(qint64 id)
{
    switch (id) {
    case 85: return 0;
    case 131: return 1;
    case 145: return 2;
    case kManufacturerEsu: return 3;
    case 162: return 4;
    default: return -1;
    }
}

} // namespace MfxRootInfo
