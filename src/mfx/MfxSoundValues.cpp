#include "mfx/MfxSoundValues.h"

#include "mfx/MfxConfigModel.h"

namespace MfxSoundValues {

std::optional<qint64> rowOf(const MfxConfigModel &m, qint64 cv, qint64 index)
{
    // Absent groups hold -1, which no reply CV is.
    if (cv < 0)
        return std::nullopt;
    // Each group with the rows of its indexes 1 and 2 (-1: no such byte).
    const struct
    {
        qint64 groupCV;
        qint64 rows[2];
    } order[] = {
        {m.pSoundVolumeCV, {0, -1}},
        {m.pSoundModeCV, {1, 2}},
        {m.pSoundSpeedCV, {3, 4}},
        {m.pSoundRandomCV, {5, 6}},
        {m.pSoundBrakeCV, {7, -1}},
        {m.pSoundMysteryCV, {8, MultiStationRow}},
        {m.pSoundStatusMultiCV, {10, -1}},
        {m.pSoundSyncroPantoCV, {11, -1}},
        {m.pSoundSyncroLastCV, {12, -1}},
        {m.pSoundBandwidthBrakesoundCV, {13, -1}},
        {m.pSoundAuslaufkorrCV, {14, -1}},
    };
    for (const auto &group : order) {
        if (group.groupCV != cv)
            continue;
        if (index < 1 || index > 2 || group.rows[index - 1] < 0)
            return std::nullopt;
        return group.rows[index - 1];
    }
    return std::nullopt;
}

MultiStation multiStationOf(qint64 byte)
{
    MultiStation shown;
    if (byte < 0)
        return shown;
    shown.countRow = byte % MultiStationCountRows;
    for (qint64 bit = 0; bit < 3; ++bit)
        shown.stations[size_t(bit)] = (byte >> (4 + bit)) & 1;
    return shown;
}

qint64 multiStationByte(qint64 countRow, const std::array<bool, 3> &stations, qint64 shown)
{
    qint64 byte = countRow >= 0 && countRow < MultiStationCountRows ? countRow : 0;
    for (qint64 bit = 0; bit < 3; ++bit) {
        if (stations[size_t(bit)])
            byte |= qint64(1) << (4 + bit);
    }
    // The byte a write of the shown number sends is that number modulo 256.
    if (shown >= 0)
        byte |= shown & 0x80;
    return byte;
}

} // namespace MfxSoundValues
