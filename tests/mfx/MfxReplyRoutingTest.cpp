// Which handler takes a byte read from the decoder, by CV and index and the
// model's state: the structure handlers first, then the value groups.
#include "mfx/MfxReplyRouting.h"

#include <gtest/gtest.h>

namespace {

using S = MfxReplyStep;

// Fresh is a default model, Scanned is the model from scanned(), and Mapping64 is that model with
// block 4 at version 2.
enum class State { Fresh, Scanned, Mapping64 };

// A decoder as a scan has found it, with the description of the motor block
// (CV 76) being read.
MfxConfigModel scanned()
{
    MfxConfigModel m;
    const struct
    {
        // Each row gives a block number its start CV and its count.
        qint64 block, start, count;
    } blocks[] = {
        {0, 76, 11}, {1, 88, 8},   {2, 116, 4},  {3, 100, 10}, {4, 24, 30},  {5, 12, 3},   {6, 16, 5},
        {7, 124, 12}, {8, 144, 6}, {9, 152, 2}, {10, 156, 2}, {11, 140, 3}, {12, 160, 2}, {13, 164, 4},
    };
    for (const auto &b : blocks) {
        m.SetBlockStartCV(b.block, b.start);
        m.SetBlockCount(b.block, b.count);
    }
    // The root block starts at CV 0 with five entries, and the group offsets are read at CV 5.
    m.pRootBlockStartCV = 0;
    m.pRootBlockCount = 5;
    m.pIdentifiedRootGroupOffsetCV = 5;
    // With CV 76 awaited, its bytes go to BlockDescription even at index 0, where another block's
    // start CV gets TypeCode.
    m.pWaitingForThisCVBlockDescription = 76;
    m.pOffsetFuncSetCV = 13;
    m.pOffsetFuncCmdAnalogCV = 14;
    m.pOffsetDriveCV = 17;
    m.pOffsetStandCV = 18;
    // Four sensor CVs, the last unset at -1. The counter of 2 makes only CVs 19 and 20 sensors, so
    // CV 21 is dropped.
    m.pOffsetSensorCV = {19, 20, 21, -1};
    m.pOffsetSensorCVCounter = 2;
    m.pTimerLine1CV = 30;
    m.pRandomLine1CV = 31;
    // Motor CVs 77 to 80, the last being the speed table, whose indexes 1 and 2 are motor values
    // and 3 on are steps.
    m.pMotorControlCV = 77;
    m.pMotorBrakeDistanceCV = 78;
    m.pMotorDirectionCV = 79;
    m.pMotorSpeedTableCV = 80;
    return m;
}

MfxConfigModel modelIn(State state)
{
    if (state == State::Fresh)
        return MfxConfigModel();
    MfxConfigModel m = scanned();
    // The cases expect this version to move CV 40 from 16-function to 64-function routing: index
    // 63 gives FuncMapValue64 here, while index 6 is already dropped in Scanned.
    if (state == State::Mapping64)
        m.SetBlockVersion(4, 2);
    return m;
}

// One expectation: the model state, the CV and index of the arriving byte, and the step that must
// be chosen.
struct RoutingCase
{
    const char *name;
    State state;
    qint64 cv;
    qint64 index;
    S step;
};

// Most cases probe a bound in pairs, the last index a step takes and the first beyond it: motor
// control takes 9 and drops 10, SUSI takes 40 and drops 41, and the function set takes 64 and
// drops 65. CV 0 goes to RootBlockDescription at any index, even before a scan. Index 0 of an
// unawaited CV gives TypeCode even in a fresh model.
const RoutingCase kCases[] = {
    {"root description byte", State::Scanned, 0, 3, S::RootBlockDescription},
    {"CV 0 index 0 is no type code", State::Scanned, 0, 0, S::RootBlockDescription},
    {"CV 0 past the description", State::Scanned, 0, 6, S::RootBlockDescription},
    {"awaited block CV index 0 is a description byte", State::Scanned, 76, 0, S::BlockDescription},
    {"awaited block CV index 5", State::Scanned, 76, 5, S::BlockDescription},
    {"another block start at index 0", State::Scanned, 88, 0, S::TypeCode},
    {"another block start past index 0", State::Scanned, 88, 1, S::Dropped},
    {"directory CV index 0", State::Scanned, 77, 0, S::TypeCode},
    {"root element index 0", State::Scanned, 2, 0, S::TypeCode},
    {"group offset", State::Scanned, 5, 1, S::GroupOffset},
    {"group offset index 17 still goes to its handler", State::Scanned, 5, 17, S::GroupOffset},
    {"command analog info", State::Scanned, 14, 3, S::CommandAnalogInfo},
    {"command analog info index 4", State::Scanned, 14, 4, S::Dropped},
    {"speed table index 1 is a motor value", State::Scanned, 80, 1, S::MotorSpeedTableHead},
    {"speed table index 2 is a motor value", State::Scanned, 80, 2, S::MotorSpeedTableHead},
    {"speed table index 3 is step 1", State::Scanned, 80, 3, S::SpeedTableStep},
    {"speed table index 28", State::Scanned, 80, 28, S::SpeedTableStep},
    {"motor control index 9", State::Scanned, 77, 9, S::MotorValue},
    {"motor control index 10", State::Scanned, 77, 10, S::Dropped},
    {"brake distance has no upper index", State::Scanned, 78, 63, S::MotorValue},
    {"direction index 2", State::Scanned, 79, 2, S::Dropped},
    {"legacy index 8", State::Scanned, 96, 8, S::LegacyValue},
    {"legacy index 9", State::Scanned, 89, 9, S::Dropped},
    {"misc", State::Scanned, 117, 4, S::MiscValue},
    {"random line", State::Scanned, 31, 3, S::RandomValue},
    {"random line index 4 falls to the mapping", State::Scanned, 31, 4, S::FuncMapValue16},
    {"sound", State::Scanned, 110, 2, S::SoundValue},
    {"sound index 3", State::Scanned, 101, 3, S::Dropped},
    {"root element byte", State::Scanned, 3, 32, S::FirmwareValue},
    {"root element index 33", State::Scanned, 3, 33, S::Dropped},
    {"outputs index 3", State::Scanned, 125, 3, S::OutputsValue},
    {"outputs index 4 is no output value", State::Scanned, 125, 4, S::Dropped},
    {"game world", State::Scanned, 150, 6, S::SpieleweltSimValue},
    {"accessory configuration", State::Scanned, 153, 30, S::SemaphoreKonfigValue},
    {"servo", State::Scanned, 158, 32, S::SemaphoreServoValue},
    {"telemetry", State::Scanned, 143, 4, S::TelemetrieInfoValue},
    {"energy", State::Scanned, 161, 20, S::EnergyInfoValue},
    {"SUSI", State::Scanned, 168, 40, S::SusiInfoValue},
    {"SUSI index 41", State::Scanned, 168, 41, S::Dropped},
    {"function set F0", State::Scanned, 13, 1, S::FunctionSetEntry},
    {"function set F63", State::Scanned, 13, 64, S::FunctionSetEntry},
    {"function set index 65", State::Scanned, 13, 65, S::Dropped},
    {"drive", State::Scanned, 17, 1, S::DriveEntry},
    {"stand", State::Scanned, 18, 1, S::StandEntry},
    {"stand index 2", State::Scanned, 18, 2, S::Dropped},
    {"second sensor", State::Scanned, 20, 1, S::SensorEntry},
    {"sensor beyond the counter", State::Scanned, 21, 1, S::Dropped},
    {"16-function mapping index 5", State::Scanned, 40, 5, S::FuncMapValue16},
    {"16-function mapping index 6", State::Scanned, 40, 6, S::Dropped},
    // The timer line lies in block 4 too, but its bytes are its own.
    {"timer before the 16-function mapping", State::Scanned, 30, 4, S::TimerValue},
    {"timer before the 64-function mapping", State::Mapping64, 30, 4, S::TimerValue},
    {"64-function mapping index 63", State::Mapping64, 40, 63, S::FuncMapValue64},
    {"64-function mapping index 64", State::Mapping64, 40, 64, S::Dropped},
    {"before any scan: CV 5 index 1", State::Fresh, 5, 1, S::Dropped},
    {"before any scan: CV 0", State::Fresh, 0, 1, S::RootBlockDescription},
    {"before any scan: index 0", State::Fresh, 5, 0, S::TypeCode},
    {"after the last block", State::Scanned, 300, 1, S::Dropped},
};

// Each case builds its own model, so no case's state carries into the next; each failure names its
// case.
TEST(MfxReplyRouting, ChoosesTheFirstStepThatHolds)
{
    for (const RoutingCase &c : kCases) {
        const MfxConfigModel m = modelIn(c.state);
        // Only the chosen step is compared here; the sensor field is checked below.
        EXPECT_EQ(chooseMfxReplyRoute(m, c.cv, c.index).step, c.step) << c.name;
    }
}

TEST(MfxReplyRouting, SensorEntriesNameTheirSensor)
{
    // sensor is the position in pOffsetSensorCV for a SensorEntry, and -1 for other steps, such as
    // DriveEntry on CV 17.
    const MfxConfigModel m = scanned();
    EXPECT_EQ(chooseMfxReplyRoute(m, 19, 1).sensor, 0);
    EXPECT_EQ(chooseMfxReplyRoute(m, 20, 1).sensor, 1);
    EXPECT_EQ(chooseMfxReplyRoute(m, 17, 1).sensor, -1);
}

// A counter past the array's end must not read beyond it.
TEST(MfxReplyRouting, SensorCounterBeyondTheArrayStaysInside)
{
    // A counter of 9 exceeds the four entries. CV 22, at position 3, is still found, so the search
    // must stop at the array's end.
    MfxConfigModel m = scanned();
    m.pOffsetSensorCV = {19, 20, 21, 22};
    m.pOffsetSensorCVCounter = 9;
    EXPECT_EQ(chooseMfxReplyRoute(m, 22, 1).step, S::SensorEntry);
    EXPECT_EQ(chooseMfxReplyRoute(m, 22, 1).sensor, 3);
}

// With nothing awaited, CV -1 would match every property still at -1.
TEST(MfxReplyRouting, NegativeAddressesAreDropped)
{
    // In a default model, a CV or an index of -1 is dropped.
    const MfxConfigModel m;
    EXPECT_EQ(chooseMfxReplyRoute(m, -1, 1).step, S::Dropped);
    EXPECT_EQ(chooseMfxReplyRoute(m, 3, -1).step, S::Dropped);
}

} // namespace
