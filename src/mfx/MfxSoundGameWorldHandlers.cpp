/*
 * Holds the sound and game-world pages' row tables, each entry naming a configuration group, a
 * byte index and a byte count. It also answers, per row, whether a slider is shown and how a
 * supply slider is labelled. The numbers in the slider and supply checks are positions in these
 * tables.
 */
#include "mfx/MfxSoundGameWorldHandlers.h"

namespace MfxSoundGameWorldHandlers {

namespace {

using M = MfxConfigModel;
using MfxPageRows::Row;

constexpr Row kSoundRows[kSoundRowCount] = {
    {&M::pSoundVolumeCV, 1, 1},         {&M::pSoundModeCV, 1, 1},        {&M::pSoundModeCV, 2, 1},
    {&M::pSoundSpeedCV, 1, 1},          {&M::pSoundSpeedCV, 2, 1},       {&M::pSoundRandomCV, 1, 1},
    {&M::pSoundRandomCV, 2, 1},         {&M::pSoundBrakeCV, 1, 1},       {&M::pSoundMysteryCV, 1, 1},
    {&M::pSoundMysteryCV, 2, 1},        {&M::pSoundStatusMultiCV, 1, 1}, {&M::pSoundSyncroPantoCV, 1, 1},
    {&M::pSoundSyncroLastCV, 1, 1},     {&M::pSoundBandwidthBrakesoundCV, 1, 1},
    {&M::pSoundAuslaufkorrCV, 1, 1},
};

// Fields 4 to 6 are two-byte values at indexes 1, 3 and 5; fields 12 and 18 have no group.
constexpr Row kGameWorldRows[kGameWorldFieldCount] = {
    {&M::pSpieleweltSimPlusModeCV, 1, 1},
    {&M::pSpieleweltSimFuelActualCV, 1, 1},
    {&M::pSpieleweltSimFuelActualCV, 2, 1},
    {&M::pSpieleweltSimFuelActualCV, 3, 1},
    {&M::pSpieleweltSimFuelCapacityCV, 1, 2},
    {&M::pSpieleweltSimFuelCapacityCV, 3, 2},
    {&M::pSpieleweltSimFuelCapacityCV, 5, 2},
    {&M::pSpieleweltSimFuelFaktorCV, 1, 1},
    {&M::pSpieleweltSimFuelFaktorCV, 2, 1},
    {&M::pSpieleweltSimFuelFaktorCV, 3, 1},
    {&M::pSpieleweltSimFuelIntervallCV, 1, 1},
    {&M::pSpieleweltSimFuelIntervallCV, 2, 1},
    {nullptr, 1, 1},
    {&M::pSpieleweltSimNotlaufschwelleCV, 1, 1},
    {&M::pSpieleweltSimNotlaufschwelleCV, 2, 1},
    {&M::pSpieleweltSimNotlaufschwelleCV, 3, 1},
    {&M::pSpieleweltSimNotlaufgeschwindigkeitCV, 1, 1},
    {&M::pSpieleweltSimNotlaufgeschwindigkeitCV, 2, 1},
    {nullptr, 1, 1},
    {&M::pSpieleweltSimFahrdauerCV, 1, 4},
    {&M::pSpieleweltSimWegstreckeCV, 1, 4},
    {&M::pSpieleweltSimLastCV, 1, 2},
    {&M::pSpieleweltSimGearCV, 1, 2},
    {&M::pSpieleweltSimFahrpulttypCV, 1, 2},
};

} // namespace

const Row *soundRow(qint64 row)
{
    return MfxPageRows::rowOf(kSoundRows, row);
}

bool soundRowHasSlider(qint64 row)
{
    // Row 9 is the mystery group's second byte and row 10 the multi-station status byte.
    return row >= 0 && row < kSoundRowCount && row != 9 && row != 10;
}

const Row *gameWorldRow(qint64 field)
{
    return MfxPageRows::rowOf(kGameWorldRows, field);
}

bool gameWorldFieldHasSlider(qint64 field)
{
    // Fields 1-3 are the fuel levels, 7-11 the factor and interval bytes, and 13-17 the
    // Notlaufschwelle and Notlaufgeschwindigkeit bytes; the group-less 12 and 18 fall outside.
    return (field >= 1 && field <= 3) || (field >= 7 && field <= 11) || (field >= 13 && field <= 17);
}

Supply supplyOf(qint64 field)
{
    // Levels 1-3 and thresholds 13-15 share one supply order.
    switch (field) {
    case 1:
    case 13: return Supply::WaterOrDiesel;
    case 2:
    case 14: return Supply::CoalOrOil;
    case 3:
    case 15: return Supply::Sand;
    default: return Supply::None;
    }
}

QString percentText(const QString &supplyWords, qint64 value)
{
    // E.g. value 128 gives 12800 / 255 = 50.196..., which is passed to formatWhole; 255 gives
    // exactly 100.
    return supplyWords + QStringLiteral(":  ") + MfxPageRows::formatWhole(double(value) * 100.0 / 255.0) +
           QStringLiteral(" %");
}

} // namespace MfxSoundGameWorldHandlers
