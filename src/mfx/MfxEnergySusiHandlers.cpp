/*
 * Holds the energy-buffer page's thirteen field rows and the SUSI page's three single-byte rows,
 * each looked up by index through MfxPageRows::rowOf, and maps a SUSI slave list row to its CV.
 * slaveWrite walks the written rows of a slave list, checks each as one byte and gathers their
 * hex, giving up at the first row that fails.
 */
#include "mfx/MfxEnergySusiHandlers.h"

#include "mfx/MfxValueCheck.h"

#include <optional>

namespace MfxEnergySusiHandlers {

namespace {

using M = MfxConfigModel;

// Fields 0..3 are bytes 1..4 of the configuration-flags group; field 11 starts the wait group, so
// field 12 is its byte 2.
constexpr MfxPageRows::Row kEnergyRows[kEnergyFieldCount] = {
    {&M::pEnergyConfigFlagsCV, 1, 1}, {&M::pEnergyConfigFlagsCV, 2, 1}, {&M::pEnergyConfigFlagsCV, 3, 1},
    {&M::pEnergyConfigFlagsCV, 4, 1}, {&M::pEnergyWegeCV, 1, 1},        {&M::pEnergyWegeCV, 2, 1},
    {&M::pEnergyWegeCV, 3, 1},        {&M::pEnergyZeitenCV, 1, 1},      {&M::pEnergyZeitenCV, 2, 1},
    {&M::pEnergyZeitenCV, 3, 1},      {&M::pEnergyFaktorCV, 1, 1},      {&M::pEnergyWaitCV, 1, 1},
    {&M::pEnergyWaitCV, 2, 1},
};

constexpr MfxPageRows::Row kSusiSingleRows[] = {
    {&M::pSusiTeilnehmerNrCV, 1, 1}, {&M::pSusiCV1020CV, 1, 1}, {&M::pSusiCV1021CV, 1, 1}};

constexpr qint64 kFirstSlaveSusiCv = 900;

} // namespace

const MfxPageRows::Row *energyRow(qint64 field)
{
    return MfxPageRows::rowOf(kEnergyRows, field);
}

const MfxPageRows::Row *susiSingleRow(qint64 group)
{
    return MfxPageRows::rowOf(kSusiSingleRows, group);
}

qint64 susiCvOfSlaveRow(qint64 slave, qint64 row)
{
    // Each slave owns 40 consecutive CVs: slave 2 row 5 gives 900 + 40 + 5 = 945.
    return kFirstSlaveSusiCv + (slave - 1) * kSlaveRows + row;
}

SlaveWrite slaveWrite(const QStringList &values)
{
    SlaveWrite write;
    for (qint64 row = kFirstWrittenSlaveRow; row < kSlaveRows; ++row) {
        // An empty cell is a value nobody read or typed; sending it as 0
        // would overwrite what the decoder holds.
        const QString text = row < values.size() ? values.at(row) : QString();
        const std::optional<qint64> value = MfxValueCheck::checkedValue(text, 1);
        // A bad row drops the hex gathered so far, so nothing is sent.
        if (!value)
            return SlaveWrite{QString(), row};
        // Rows add their bytes in row order, so the hex starts at row 2.
        write.hex += MfxValueCheck::hexBytes(*value, 1);
    }
    return write;
}

} // namespace MfxEnergySusiHandlers
