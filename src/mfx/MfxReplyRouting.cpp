/*
 * Maps a reply's CV and index to a handler through a fixed chain of tests against the model's
 * group CVs and block ranges, and returns at the first match. One CV can pass several tests, so
 * the order of the tests decides every clash. isPageValue then splits the steps into structure
 * steps and page values.
 */
#include "mfx/MfxReplyRouting.h"

#include <algorithm>
#include <limits>

namespace {

bool inRange(qint64 index, qint64 first, qint64 last)
{
    return first <= index && index <= last;
}

// The motor groups whose bytes go to the motor decoder, with the highest index
// each accepts (no limit for the groups of open length).
bool isMotorValue(const MfxConfigModel &m, qint64 cv, qint64 index)
{
    // A group marked open takes any index from 1 upward, because its last index is the largest
    // qint64. A PWM byte at index 3, by contrast, fails this test and falls through to the tests
    // after it.
    constexpr qint64 open = std::numeric_limits<qint64>::max();
    const struct
    {
        qint64 groupCV;
        qint64 lastIndex;
    } groups[] = {
        {m.pMotorControlCV, 9},       {m.pMotorPWMCV, 2},          {m.pMotorXcelCV, 2},
        {m.pMotorTrimCV, 2},          {m.pMotorDirectionCV, 1},    {m.pMotorBrakeCV, 1},
        {m.pMotor1ECV, 2},            {m.pMotorBrakeDistanceCV, open}, {m.pMotorBrakeABCCV, 1},
        {m.pMotorBrakeSXCV, 1},       {m.pMotorControlInfoMTCV, 5}, {m.pMotorTypeCV, 1},
        {m.pMotorGearCV, 2},          {m.pMotorReglerAnalogCV, 2}, {m.pMotorReglerTypCV, 2},
        {m.pMotorExtendedCV, open},   {m.pMotorDistanceCV, open},
    };
    return std::any_of(std::begin(groups), std::end(groups), [&](const auto &group) {
        return cv == group.groupCV && inRange(index, 1, group.lastIndex);
    });
}

} // namespace

MfxReplyRoute chooseMfxReplyRoute(const MfxConfigModel &m, qint64 cv, qint64 index)
{
    using S = MfxReplyStep;
    // A group CV of -1 never matches: reply CVs are 0 or more.
    if (cv < 0 || index < 0)
        return {};

    if (cv == 0)
        return {S::RootBlockDescription};
    if (cv == m.pWaitingForThisCVBlockDescription)
        return {S::BlockDescription};
    // This test comes after the awaited block description, so every later test sees only index 1
    // or above, which is why their ranges start at 1.
    if (index == 0)
        return {S::TypeCode};
    if (cv == m.pIdentifiedRootGroupOffsetCV)
        return {S::GroupOffset};
    if (cv == m.pOffsetFuncCmdAnalogCV && inRange(index, 1, 3))
        return {S::CommandAnalogInfo};
    // Every positive index of this CV stops here: 1 and 2 go to the head, 3 and above to the speed
    // steps.
    if (cv == m.pMotorSpeedTableCV)
        return {index <= 2 ? S::MotorSpeedTableHead : S::SpeedTableStep};
    if (isMotorValue(m, cv, index))
        return {S::MotorValue};
    if (m.IsInBlockRange(1, cv) && inRange(index, 1, 8))
        return {S::LegacyValue};
    if (m.IsInBlockRange(2, cv) && inRange(index, 1, 4))
        return {S::MiscValue};
    if (cv == m.pRandomLine1CV && inRange(index, 1, 3))
        return {S::RandomValue};
    if (m.IsInBlockRange(3, cv) && inRange(index, 1, 2))
        return {S::SoundValue};
    if (inRange(cv, m.pRootBlockStartCV, m.pRootBlockStartCV + m.pRootBlockCount) && inRange(index, 1, 32))
        return {S::FirmwareValue};

    const struct
    {
        qint64 block;
        qint64 lastIndex;
        S step;
    } blockValues[] = {
        {7, 3, S::OutputsValue},          {8, 6, S::SpieleweltSimValue},  {9, 30, S::SemaphoreKonfigValue},
        {10, 32, S::SemaphoreServoValue}, {11, 4, S::TelemetrieInfoValue}, {12, 20, S::EnergyInfoValue},
        {13, 40, S::SusiInfoValue},
    };
    // Blocks 7 to 13 are tried in table order. An index past a block's last index, such as 33 for
    // a block-10 CV, passes through to the tests below.
    for (const auto &b : blockValues) {
        if (m.IsInBlockRange(b.block, cv) && inRange(index, 1, b.lastIndex))
            return {b.step};
    }

    if (cv == m.pOffsetFuncSetCV && inRange(index, 1, 64))
        return {S::FunctionSetEntry};
    if (cv == m.pOffsetDriveCV && index == 1)
        return {S::DriveEntry};
    if (cv == m.pOffsetStandCV && index == 1)
        return {S::StandEntry};
    // The loop is also bounded by the array size, so a counter larger than pOffsetSensorCV never
    // reads past its end. The matching position k is returned as the sensor.
    const qint64 sensors = std::min<qint64>(m.pOffsetSensorCVCounter, qint64(m.pOffsetSensorCV.size()));
    for (qint64 k = 0; k < sensors; ++k) {
        if (cv == m.pOffsetSensorCV[size_t(k)] && index == 1)
            return {S::SensorEntry, k};
    }

    // The timer line lies in the mapping block as well, and its indexes are
    // among those of a 16-function mapping line; its bytes are the timers'.
    if (cv == m.pTimerLine1CV && inRange(index, 1, 4))
        return {S::TimerValue};
    // Only versions 1 and 2 of block 4 route mapping bytes. A mapping CV under any other version
    // ends as Dropped.
    const bool inMapping = m.IsInBlockRange(4, cv);
    if (m.GetBlockVersion(4) == 1 && inMapping && inRange(index, 1, 5))
        return {S::FuncMapValue16};
    if (m.GetBlockVersion(4) == 2 && inMapping && inRange(index, 1, 63))
        return {S::FuncMapValue64};
    return {};
}

bool isPageValue(MfxReplyStep step)
{
    using S = MfxReplyStep;
    // Any step not named here counts as a page value, so a new structure step must be added to
    // this list.
    switch (step) {
    case S::Dropped:
    case S::RootBlockDescription:
    case S::BlockDescription:
    case S::TypeCode:
    case S::GroupOffset:
    case S::FunctionSetEntry:
    case S::DriveEntry:
    case S::StandEntry:
    case S::SensorEntry:
        return false;
    default:
        return true;
    }
}
