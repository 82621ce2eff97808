/*
 * Formats and parses the cells of the mfx structure scan and answers block and root-element
 * questions from them. A static table pairs each root element type code with a name and a pointer
 * to the MfxConfigModel member that receives its CV. rootElementName and rootElementProperty both
 * look codes up in that table. The parsing helpers read back what the formatters wrote, and
 * blockCount and lastValidRow bound how far the scan goes.
 */
#include "mfx/MfxScanSteps.h"

#include <algorithm>

namespace MfxScanSteps {

namespace {

QString upperHex(qint64 value)
{
    return QString::number(value, 16).toUpper();
}

// One table row: the type code, the shown name, and the model member that gets the CV, or null
// where none is set directly.
struct RootElement
{
    qint64 code;
    const char *name;
    qint64 MfxConfigModel::*property;
};

// Searched linearly, so the row order does not matter.
const RootElement kRootElements[] = {
    {16, "Product", &MfxConfigModel::pRootProduktCV},
    {17, "Production", &MfxConfigModel::pRootProductionCV},
    {18, "Bootcode", &MfxConfigModel::pRootBootcodeCV},
    {19, "Applicationcode", &MfxConfigModel::pRootApplcodeCV},
    {20, "Protocol", &MfxConfigModel::pRootProtocolCV},
    {21, "Group", &MfxConfigModel::pRootGroupCV},
    {22, "Target", &MfxConfigModel::pRootTargetCV},
    {kBlocksElement, "Blocks", nullptr},
    {24, "Name", &MfxConfigModel::pRootNameCV},
    {25, "User", &MfxConfigModel::pRootUserCV},
    {26, "Auth", &MfxConfigModel::pRootAuthCV},
    {27, "Hardcode", &MfxConfigModel::pRootGPProductCV},
};

const RootElement *rootElement(qint64 code)
{
    for (const RootElement &element : kRootElements) {
        if (element.code == code)
            return &element;
    }
    return nullptr;
}

} // namespace

QString codeCellText(qint64 value)
{
    return QStringLiteral("%1 (%2h)").arg(value).arg(upperHex(value));
}

QString groupOffsetText(qint64 offset)
{
    // Each offset step is four CVs: offset 13h, which is 19, names CV 76.
    return QStringLiteral("%1h => CV %2").arg(upperHex(offset)).arg(offset * 4);
}

QString descriptionByteText(qint64 value)
{
    // Masked to a byte and padded: 10 gives "0A", 256 gives "00".
    return upperHex(value & 0xFF).rightJustified(2, QLatin1Char('0'));
}

QString rootElementName(qint64 code)
{
    const RootElement *element = rootElement(code);
    return element ? QString::fromLatin1(element->name) : QStringLiteral("unknown");
}

qint64 MfxConfigModel::*rootElementProperty(qint64 code)
{
    const RootElement *element = rootElement(code);
    return element ? element->property : nullptr;
}

bool rootDescriptionValid(const QString &byte0, const QString &byte1, const QString &byte2)
{
    // Exact text comparison, so " 1" or "01" fail.
    const QString one = QStringLiteral("1");
    return byte0 == one && byte1 == one && byte2 == one;
}

qint64 wholeNumber(const QString &text)
{
    // An optional sign, then ASCII digits only; the first other character ends the number, so
    // "12.7" reads 12 and "-3x" reads -3. A lone sign, an empty text or a number too large for
    // qint64 fails toLongLong and reads 0.
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))
        ++end;
    while (end < trimmed.size() && trimmed[end].isDigit() && trimmed[end].unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 value = trimmed.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

bool describesBlock(const QString &description, qint64 k)
{
    // A block type with no identify string never matches.
    const QString identify = MfxConfigModel::GetBlockIdentifyString(k);
    return !identify.isEmpty() && description.left(5) == identify;
}

qint64 descriptionVersion(const QString &description)
{
    if (description.size() < 6)
        return 0;
    const QChar digit = description.at(5);
    // Anything but a decimal digit reads 0.
    return digit >= QLatin1Char('0') && digit <= QLatin1Char('9') ? digit.unicode() - '0' : 0;
}

qint64 blockCount(qint64 start, qint64 byte4, qint64 byte5)
{
    const qint64 count = byte4 * byte5;
    // A negative start counts as 0, and the result never goes below 0. Start 1000 with bytes 10
    // and 4 gives min(40, 1023 - 1000), which is 23.
    return std::max<qint64>(0, std::min(count, kLastAddressableCv - std::max<qint64>(start, 0)));
}

qint64 lastValidRow(const QStringList &offsetTexts)
{
    // An empty first row returns -1.
    for (qsizetype row = 0; row < offsetTexts.size(); ++row) {
        if (offsetTexts.at(row).isEmpty())
            return row - 1;
    }
    return offsetTexts.size() - 1;
}

} // namespace MfxScanSteps
