#include "mfx/MfxListWrites.h"

#include "core/Sonderzeichen.h"
#include "decoder/ValueRange.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxValueCheck.h"

#include <cmath>

namespace MfxListWrites {

namespace {

using LanguageIndex::kGerman;

struct MappingKindRow
{
    qint64 row;
    qint64 kind;
    qint64 lastIndex;
};

// The pop-up rows of a 16-function block; rows 0, 1 and 9 are the heading and
// the separators.
constexpr MappingKindRow kMappingKinds[] = {
    {2, 0, 1}, {3, 11, 1}, {4, 1, 4}, {5, 12, 4}, {6, 12, 4}, {7, 24, 4}, {8, 2, 4}, {10, 23, 5},
};
constexpr qint64 kFallbackKind = 23;

struct OutputCell
{
    qint64 kind;
    qint64 cells[3]; // bytes 1 to 3; -1 for none
};

constexpr OutputCell kOutputCells[] = {
    {16, {4, 5, 6}}, // physical output
    {17, {4, 7, -1}}, // logical output
    {18, {8, 9, -1}}, // sound slot
    {21, {5, -1, -1}}, // hobby light
};

QString joined(const QStringList &rows)
{
    return rows.join(QStringLiteral(", "));
}

} // namespace

CellNumber readCell(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) > 1e15)
        return {CellNumber::State::NotANumber, 0};
    return {CellNumber::State::Number, qint64(std::trunc(number))};
}

Byte byteOfValue(qint64 value)
{
    if (value < 0)
        return Byte::skip();
    if (value > 255)
        return Byte::invalid();
    return Byte::send(value);
}

Byte byteOfValueCell(const QString &text)
{
    const CellNumber cell = readCell(text);
    if (cell.state == CellNumber::State::Empty)
        return Byte::skip();
    // A whole negative number keeps the byte as it is; every other value goes
    // through the one check of typed values, so 12.9 is refused, not cut.
    if (ValueRange::isWholeNumber(text) && cell.value < 0)
        return Byte::skip();
    if (const std::optional<qint64> value = MfxValueCheck::checkedValue(text, 1))
        return Byte::send(*value);
    return Byte::invalid();
}

MappingKind mappingKindOfPopupRow(qint64 row)
{
    for (const MappingKindRow &kind : kMappingKinds) {
        if (kind.row == row)
            return {kind.kind, kind.lastIndex, false};
    }
    return {kFallbackKind, 4, true};
}

qint64 outputsCellOf(qint64 kind, qint64 k)
{
    if (k < 1 || k > 3)
        return -1;
    for (const OutputCell &output : kOutputCells) {
        if (output.kind == kind)
            return output.cells[k - 1];
    }
    return -1;
}

QString rowsNotWritten(qint64 language, const QStringList &rows)
{
    if (language == kGerman)
        return QStringLiteral("Fehler: nicht vollst") + Sonderzeichen::ckae +
               QStringLiteral("ndig geschrieben: ") + joined(rows);
    return QStringLiteral("Error: not written completely: ") + joined(rows);
}

QString rowsWithInvalidValues(qint64, const QStringList &rows)
{
    // The refusal of the value check, in the language it is shown in.
    return MfxValueCheck::refusal(1) + QStringLiteral(" (") + joined(rows) + QLatin1Char(')');
}

QString rowsWithoutFifthByte(qint64 language, const QStringList &rows)
{
    if (language == kGerman)
        return QStringLiteral("Byte E (Index 5) nicht geschrieben, Decodertyp w") + Sonderzeichen::ckae +
               QStringLiteral("hlen: ") + joined(rows);
    return QStringLiteral("Byte E (index 5) not written, choose the decoder type: ") + joined(rows);
}

} // namespace MfxListWrites
