/*
 * Holds the row tables of the misc and timer pages. Each row names a CV member of MfxConfigModel,
 * a first index and a byte count. The lookups pass their index to MfxPageRows::rowOf, which the
 * header promises returns nullptr outside the table.
 */
#include "mfx/MfxMiscHandlers.h"

namespace MfxMiscHandlers {

namespace {

using M = MfxConfigModel;

// The four current thresholds are one group of four bytes; each field holds
// one of them.
constexpr MfxPageRows::Row kMiscRows[kFieldCount] = {
    {&M::pMiscPersistenceCV, 1, 1}, {&M::pMiscPreserveCV, 1, 1}, {&M::pMiscPorts1CV, 1, 1},
    {&M::pMiscPorts2CV, 1, 1},      {&M::pMiscPorts3CV, 1, 1},   {&M::pMiscPorts4CV, 1, 1},
    {&M::pMiscOCinfoCV, 1, 1},      {&M::pMiscOCinfoCV, 2, 1},   {&M::pMiscOCinfoCV, 3, 1},
    {&M::pMiscOCinfoCV, 4, 1},      {&M::pMiscOCTresholdCV, 1, 1}, {&M::pMiscPortsOCErrorInfoCV, 1, 1},
};

// All four timers read from one line group, timer k from index k + 1.
constexpr MfxPageRows::Row kTimerRows[kTimerCount] = {
    {&M::pTimerLine1CV, 1, 1}, {&M::pTimerLine1CV, 2, 1}, {&M::pTimerLine1CV, 3, 1}, {&M::pTimerLine1CV, 4, 1}};
// Random value k likewise comes from index k + 1 of one line group.
constexpr MfxPageRows::Row kRandomRows[kRandomCount] = {
    {&M::pRandomLine1CV, 1, 1}, {&M::pRandomLine1CV, 2, 1}, {&M::pRandomLine1CV, 3, 1}};

} // namespace

const MfxPageRows::Row *miscRow(qint64 field)
{
    return MfxPageRows::rowOf(kMiscRows, field);
}

const MfxPageRows::Row *timerRow(qint64 k)
{
    return MfxPageRows::rowOf(kTimerRows, k);
}

const MfxPageRows::Row *randomRow(qint64 k)
{
    return MfxPageRows::rowOf(kRandomRows, k);
}

} // namespace MfxMiscHandlers
