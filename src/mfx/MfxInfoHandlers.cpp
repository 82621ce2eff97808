/*
 * Turns the information page's control texts into the hex bytes and numbers it writes, and maps
 * buttons and pop-up rows to table entries. The functions share no state; each works only from its
 * arguments and the constant arrays below.
 */
#include "mfx/MfxInfoHandlers.h"

#include "mfx/MfxValueCheck.h"

#include <QByteArray>

namespace MfxInfoHandlers {

namespace {

// Entry order matches the button numbers the header gives, so reordering the entries changes which
// element each button reads and writes.
constexpr MfxPageRows::Row kRootInfoRows[] = {
    {&MfxConfigModel::pRootNameCV, 1, kNameBytes},
    {&MfxConfigModel::pRootUserCV, 1, kNameBytes},
    {&MfxConfigModel::pRootTargetCV, 1, 8},
};

// Indexed by pop-up row: row 0 gives 85 and row 4 gives 162.
constexpr qint64 kManufacturers[] = {85, 131, 145, 151, 162};
constexpr const char *kMs1Symbols[] = {"9", "10", "11"};

bool isContinuationByte(char byte)
{
    // True for bytes of the form 10xxxxxx, which continue a multi-byte UTF-8 character and never
    // start one.
    return (quint8(byte) & 0xC0) == 0x80;
}

} // namespace

const MfxPageRows::Row *rootInfoRow(qint64 button)
{
    return MfxPageRows::rowOf(kRootInfoRows, button);
}

QString utf8Hexed(const QString &text, qint64 byteCount)
{
    if (byteCount <= 0)
        return QString();
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > byteCount) {
        // Back to the first byte of the character the cut would split.
        qsizetype cut = byteCount;
        // Example: "Grüße" (47 72 C3 BC C3 9F 65) in 3 bytes: byte 3 is BC, a continuation byte,
        // so the cut moves back to 2 and the result is "477200".
        while (cut > 0 && isContinuationByte(utf8.at(cut)))
            --cut;
        utf8.truncate(cut);
    }
    // Pads short text up to byteCount, and after a cut that moved back it fills the freed bytes
    // with zeros.
    utf8.append(byteCount - utf8.size(), '\0');
    return QString::fromLatin1(utf8.toHex().toUpper());
}

std::optional<QString> targetHex(const QStringList &byteTexts)
{
    QString hex;
    for (const QString &text : byteTexts) {
        // Blank or whitespace-only text counts as 0. An empty list gives an empty string, not
        // nullopt.
        const std::optional<qint64> value =
            text.trimmed().isEmpty() ? std::optional<qint64>(0) : MfxValueCheck::checkedValue(text, 1);
        if (!value)
            return std::nullopt;
        hex += MfxValueCheck::hexBytes(*value, 1);
    }
    return hex;
}

QString esuSymbolText(bool builtIn, bool usersOwn, const QString &field)
{
    // When both flags are set, the built-in symbol wins.
    if (builtIn)
        return QStringLiteral("0");
    if (usersOwn)
        return QStringLiteral("32");
    return field;
}

QString articleNumber(const QString &high, const QString &middle, const QString &low)
{
    if (high.isEmpty() && middle.isEmpty() && low.isEmpty())
        return QString();
    // Example: "1", "2" and "3" give 65536 + 512 + 3 = 66051.
    const qint64 number = (MfxPageRows::fieldNumber(high) << 16) + (MfxPageRows::fieldNumber(middle) << 8)
        + MfxPageRows::fieldNumber(low);
    return QString::number(number);
}

qint64 manufacturerOfRow(qint64 row)
{
    return row >= 0 && row < qint64(std::size(kManufacturers)) ? kManufacturers[row] : -1;
}

QString ms1SymbolOfRow(qint64 row)
{
    return row >= 0 && row < qint64(std::size(kMs1Symbols)) ? QString::fromLatin1(kMs1Symbols[row]) : QString();
}

} // namespace MfxInfoHandlers
