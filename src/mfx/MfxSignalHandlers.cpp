/*
 * Maps each signal-page row to its configuration group, byte index and byte count, tells the
 * window which controls a row's value drives, and checks and encodes the turntable sidings before
 * a write. Row numbers are 0-based page positions; the table, the effect switch and the header
 * constants must agree on them.
 */
#include "mfx/MfxSignalHandlers.h"

#include "mfx/MfxConfigModel.h"
#include "mfx/MfxValueCheck.h"

namespace MfxSignalHandlers {

namespace {

using M = MfxConfigModel;
using Row = MfxPageRows::Row;

// One entry per page row, in page order: rows 5 and 6 are the mast byte's two indexes, 7 to 14 the
// eight timing bytes, 21 the two-byte position and 22 the sidings block.
constexpr Row kRows[kRowCount] = {
    {&M::pSemaphoreKonfigAddrCV, 1, 2},
    {&M::pSemaphoreKonfigVorsignalAddrCV, 1, 2},
    {&M::pSemaphoreKonfigSubAddrCV, 1, 1},
    {&M::pSemaphoreKonfigFlagsCV, 1, 1},
    {&M::pSemaphoreKonfigLEDPWMCV, 1, 1},
    {&M::pSemaphoreKonfigMastTypCV, 1, 1},
    {&M::pSemaphoreKonfigMastTypCV, 2, 1},
    // The timing of the home-signal string, then of the distant-signal string.
    {&M::pSemaphoreKonfigKonfigurationCV, 1, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 2, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 3, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 4, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 5, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 6, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 7, 1},
    {&M::pSemaphoreKonfigKonfigurationCV, 8, 1},
    {&M::pSemaphoreKonfigBewegungCV, 1, 1},
    {&M::pSemaphoreKonfigFluegelOffsetCV, 1, 1},
    {&M::pSemaphoreKonfigFluegelOffsetCV, 2, 1},
    {&M::pSemaphoreKonfigFluegelKalibrCV, 1, 1},
    {&M::pSemaphoreKonfigFluegelKalibrCV, 2, 1},
    {&M::pSemaphoreKonfigModusPresetM83CV, 1, 1},
    {&M::pSemaphoreKonfigDrehscheibePositionCV, 1, 2},
    {&M::pSemaphoreKonfigDrehscheibeAnschluesseCV, 1, kSidings},
};

} // namespace

const MfxPageRows::Row *signalRow(qint64 row)
{
    return MfxPageRows::rowOf(kRows, row);
}

FieldEffect fieldEffectOf(qint64 row)
{
    // Rows 5, 6, 15 and 20 are the mast, movement and M83 entries of kRows, so reordering the
    // table means changing these cases too.
    switch (row) {
    case kFlagsRow: return FieldEffect::FlagBoxes;
    case kLedRow: return FieldEffect::LedSlider;
    case 5: return FieldEffect::MastMainPopup;
    case 6: return FieldEffect::MastDistantPopup;
    case 15: return FieldEffect::MovementPopup;
    case 20: return FieldEffect::M83Popup;
    default: return row >= 7 && row <= 14 ? FieldEffect::TimingPopup : FieldEffect::None;
    }
}

// E.g. value 3 with 5 rows gives 3; value 5 or -1 gives -1.
int popupRowFor(qint64 value, int rowCount)
{
    return value >= 0 && value < rowCount ? int(value) : -1;
}

qint64 firstRefusedSiding(const QStringList &values)
{
    for (qint64 row = 0; row < kSidings; ++row) {
        // A list shorter than kSidings leaves the remaining sidings as empty text for the same
        // check.
        const QString text = row < values.size() ? values.at(row) : QString();
        if (!MfxValueCheck::checkedValue(text, 1))
            return row;
    }
    return -1;
}

QString sidingsHex(const QStringList &values)
{
    QString hex;
    for (qint64 row = 0; row < kSidings; ++row) {
        const QString text = row < values.size() ? values.at(row) : QString();
        // A refused text would be written as 0 here, which is why firstRefusedSiding must run
        // first.
        hex += MfxValueCheck::hexBytes(MfxValueCheck::checkedValue(text, 1).value_or(0), 1);
    }
    return hex;
}

QString sidingRefusal(qint64 siding)
{
    // Sidings are 0-based here, so index 3 shows as "#4: ".
    return QStringLiteral("#%1: ").arg(siding + 1) + MfxValueCheck::refusal(1);
}

} // namespace MfxSignalHandlers
