// The configuration model's block table: guarded accessors with their neutral
// values, the two range tests, and the reset to knowing nothing of a decoder.
#include "mfx/MfxConfigModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Indexes -1, 1000 and the two spare slots 14 and 15 all lie outside the fourteen block types.
// Each setter must do nothing there, and each getter must give its neutral value. Both range tests
// are false for such an index, unlike an absent valid block, which counts as beyond every CV from
// -1 up.
TEST(MfxConfigModel, AccessorsOutsideTheBlockTypesGiveNeutralValuesAndStoreNothing)
{
    MfxConfigModel m;
    // The LL suffixes give the initializer list one element type, so k is a qint64 like the
    // accessors' parameter.
    for (qint64 k : {-1LL, 14LL, 15LL, 1000LL}) {
        SCOPED_TRACE(k);
        m.SetBlockStartCV(k, 40);
        m.SetBlockCount(k, 3);
        m.SetBlockGroupSize(k, 3);
        m.SetBlockVersion(k, 2);
        EXPECT_EQ(m.GetBlockStartCV(k), -1);
        EXPECT_EQ(m.GetBlockCount(k), 0);
        EXPECT_EQ(m.GetBlockGroupSize(k), 0);
        EXPECT_EQ(m.GetBlockVersion(k), 1);
        EXPECT_EQ(MfxConfigModel::GetBlockIdentifyString(k), QString());
        EXPECT_FALSE(m.IsInBlockRange(k, 41));
        EXPECT_FALSE(m.IsBeyondBlockRange(k, 1023));
    }
    // The spare entries behind the block types keep the 0 they start with.
    for (size_t spare : {size_t(14), size_t(15)}) {
        // This reads the raw arrays and not the guarded getters, so a setter that wrote to slot 14
        // or 15 would show here even though the getters hide it.
        EXPECT_EQ(m.pM4BlockStartCV[spare], 0);
        EXPECT_EQ(m.pM4BlockCount[spare], 0);
        EXPECT_EQ(m.pM4BlockGroupSize[spare], 0);
        EXPECT_EQ(m.pM4BlockVersionType[spare], 0);
    }
}

// An absent block has start -1 and count 0. Both range tests work from start + count, which is -1
// here. So every CV from -1 up counts as beyond, and no CV is in range.
TEST(MfxConfigModel, AFreshModelKnowsNoBlockAndTreatsEachAsFinished)
{
    const MfxConfigModel m;
    for (qint64 k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.GetBlockStartCV(k), -1);
        EXPECT_EQ(m.GetBlockCount(k), 0);
        EXPECT_EQ(m.GetBlockGroupSize(k), 0);
        EXPECT_EQ(m.GetBlockVersion(k), 1);
        EXPECT_FALSE(m.IsInBlockRange(k, 5));
        EXPECT_TRUE(m.IsBeyondBlockRange(k, 5));
        // The worked boundary: -1 + 0 = -1, and -1 >= -1, so -1 is beyond.
        EXPECT_TRUE(m.IsBeyondBlockRange(k, -1));
        // -2 lies below start + count = -1, so it is not beyond.
        EXPECT_FALSE(m.IsBeyondBlockRange(k, -2));
    }
    // All eight legacy group starts begin as absent, the same -1 that resetConfigModel restores.
    EXPECT_EQ(m.pLegacyGroupStartCV, (std::array<qint64, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
}

// Block type 13 is the last valid index, so a setter off by one there would spill into spare slot
// 14 or into block 12. Block 12 and block 0 must keep their defaults.
TEST(MfxConfigModel, SettersReachOnlyTheirEntry)
{
    MfxConfigModel m;
    m.SetBlockStartCV(13, 200);
    m.SetBlockCount(13, 6);
    m.SetBlockGroupSize(13, 2);
    m.SetBlockVersion(13, 2);
    EXPECT_EQ(m.GetBlockStartCV(13), 200);
    EXPECT_EQ(m.GetBlockCount(13), 6);
    EXPECT_EQ(m.GetBlockGroupSize(13), 2);
    EXPECT_EQ(m.GetBlockVersion(13), 2);
    EXPECT_EQ(m.GetBlockStartCV(12), -1);
    EXPECT_EQ(m.GetBlockVersion(0), 1);
}

// The static accessor maps each index to a fixed string. Indexes 0 to 7 are not in the strings'
// own order, so a reordered model table fails here.
TEST(MfxConfigModel, IdentifyStringsOfTheBlockTypes)
{
    const char *expected[] = {"01050", "01070", "01090", "01080", "01040", "01020", "01030",
                              "01060", "010A0", "010B0", "010C0", "010D0", "010E0", "010F0"};
    // The loop stops at 14, so the spare slots are left to the neutral-value test.
    for (qint64 k = 0; k < 14; ++k)
        EXPECT_EQ(MfxConfigModel::GetBlockIdentifyString(k), QString::fromLatin1(expected[k])) << "block " << k;
}

TEST(MfxConfigModel, RangeTests)
{
    MfxConfigModel m;
    // Block 0 spans CVs 76..87. CV 76 holds its description and 77..87 are its eleven directory
    // CVs. In range means start < cv <= start + count, and beyond means cv >= start + count = 87.
    m.SetBlockStartCV(0, 76);
    m.SetBlockCount(0, 11);
    // Block 1 found, but its description lacked a size byte.
    m.SetBlockStartCV(1, 88);
    // With count -1, start + count = 87, below the start. So 88 and 89 are beyond, and no CV can
    // be both above 88 and at most 87.
    m.SetBlockCount(1, -1);

    const struct
    {
        const char *name;
        qint64 block;
        qint64 cv;
        bool in;
        bool beyond;
    } cases[] = {
        {"start CV holds the description", 0, 76, false, false},
        {"first directory CV", 0, 77, true, false},
        {"one before the last", 0, 86, true, false},
        {"last directory CV", 0, 87, true, true},
        {"after the block", 0, 88, false, true},
        {"before the block", 0, 12, false, false},
        {"absent block at CV 0", 5, 0, false, true},
        {"absent block at a high CV", 5, 1023, false, true},
        {"count -1 holds no CV", 1, 88, false, true},
        {"count -1, CV after start", 1, 89, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(m.IsInBlockRange(c.block, c.cv), c.in) << c.name;
        EXPECT_EQ(m.IsBeyondBlockRange(c.block, c.cv), c.beyond) << c.name;
    }
}

// Only argument 1 resets the legacy group starts, and 0 and 2 leave them alone. The motor control
// CV survives even that reset.
TEST(MfxConfigModel, GroupCVInitResetsOnlyTheLegacyGroups)
{
    MfxConfigModel m;
    m.pLegacyGroupStartCV.fill(90);
    m.pMotorControlCV = 77;
    m.SetBlockGroupCVInit(0);
    m.SetBlockGroupCVInit(2);
    EXPECT_EQ(m.pLegacyGroupStartCV[3], 90);
    m.SetBlockGroupCVInit(1);
    for (qint64 cv : m.pLegacyGroupStartCV)
        EXPECT_EQ(cv, -1);
    EXPECT_EQ(m.pMotorControlCV, 77);
}

// A model as a scan leaves it: every field set to something found.
MfxConfigModel scannedModel()
{
    MfxConfigModel m;
    for (qint64 k = 0; k < MfxConfigModel::BlockTableSize; ++k) {
        // Start CVs run 12, 16, 20 and so on. Slot 14 gets 4 * (14 + 3) = 68, which the reset test
        // then finds untouched. The loop runs over the whole table, spares included.
        m.pM4BlockStartCV[size_t(k)] = 4 * (k + 3);
        m.pM4BlockCount[size_t(k)] = 3;
        m.pM4BlockGroupSize[size_t(k)] = 3;
        m.pM4BlockVersionType[size_t(k)] = 2;
    }
    m.pRootBlockStartCV = 0;
    m.pRootBlockCount = 8;
    m.pRootProduktCV = 1;
    m.pRootNameCV = 7;
    m.pRootGPProductCV = 8;
    m.pIdentifiedRootGroupOffsetCV = 5;
    m.pWaitingForThisCVBlockDescription = 76;
    m.pActualDecoderManID = 131;
    m.pRootIncomingStringName = QByteArrayLiteral("BR 218");
    m.pMotorSpeedTableCV = 80;
    m.pMotorDistanceCV = 81;
    m.pLegacyGroupStartCV.fill(90);
    m.pMiscPortsOCErrorInfoCV = 117;
    m.pSoundModeDieselOrSteam = 17;
    m.pSoundAuslaufkorrCV = 130;
    m.pTimerLine1CV = 21;
    m.pRandomLine1CV = 22;
    m.pOffsetFuncSetCV = 13;
    m.pOffsetSensorCV = {17, 18, 19, 20};
    m.pOffsetSensorCVCounter = 4;
    m.pSpieleweltSimFahrdauerCV = 150;
    m.pSemaphoreKonfigDrehscheibeAnschluesseCV = 160;
    m.pSemaphoreServoServoCV = {170, 171};
    m.pTelemetryEmpfangsfehlerCV = 141;
    m.pEnergyWaitCV = 180;
    m.pSusiSlaveCV = {190, 191, 192, 193};
    return m;
}

// Reset sets every decoder field found by a scan back to absent. It leaves the spare slots and
// four pieces of scan bookkeeping as they were.
TEST(MfxConfigModel, ResetForgetsTheDecoderButKeepsTheScanBookkeeping)
{
    MfxConfigModel m = scannedModel();
    m.resetConfigModel();

    for (qint64 k = 0; k < 14; ++k) {
        EXPECT_EQ(m.GetBlockStartCV(k), -1) << k;
        EXPECT_EQ(m.GetBlockCount(k), 0) << k;
        EXPECT_EQ(m.GetBlockGroupSize(k), 0) << k;
        EXPECT_EQ(m.GetBlockVersion(k), 1) << k;
        // CV 77 was in range before the reset for none of the blocks. After the reset it must stay
        // out of range because each start is -1 again.
        EXPECT_FALSE(m.IsInBlockRange(k, 77)) << k;
    }
    // The spare slots are not cleared: slot 14 keeps 68 and slot 15 keeps version 2.
    EXPECT_EQ(m.pM4BlockStartCV[14], 68);
    EXPECT_EQ(m.pM4BlockVersionType[15], 2);

    EXPECT_EQ(m.pRootBlockStartCV, 0);
    // The root count goes from 8 to 0. The single-CV fields go to -1 instead, so 0 and -1 are two
    // different "unknown" values.
    EXPECT_EQ(m.pRootBlockCount, 0);
    EXPECT_EQ(m.pOffsetSensorCVCounter, 0);
    for (qint64 cv : {m.pRootProduktCV, m.pRootNameCV, m.pRootGPProductCV, m.pMotorSpeedTableCV,
                      m.pMotorDistanceCV, m.pMiscPortsOCErrorInfoCV, m.pSoundModeDieselOrSteam,
                      m.pSoundAuslaufkorrCV, m.pTimerLine1CV, m.pRandomLine1CV, m.pOffsetFuncSetCV,
                      m.pSpieleweltSimFahrdauerCV, m.pSemaphoreKonfigDrehscheibeAnschluesseCV,
                      m.pTelemetryEmpfangsfehlerCV, m.pEnergyWaitCV})
        EXPECT_EQ(cv, -1);
    // The lambda is generic because the four arrays differ in length.
    const auto allAbsent = [](const auto &array) {
        return std::all_of(array.begin(), array.end(), [](qint64 cv) { return cv == -1; });
    };
    EXPECT_TRUE(allAbsent(m.pLegacyGroupStartCV));
    EXPECT_TRUE(allAbsent(m.pOffsetSensorCV));
    EXPECT_TRUE(allAbsent(m.pSemaphoreServoServoCV));
    EXPECT_TRUE(allAbsent(m.pSusiSlaveCV));

    // These four fields carry on into a rescan of the same decoder, so the reset keeps them.
    EXPECT_EQ(m.pIdentifiedRootGroupOffsetCV, 5);
    EXPECT_EQ(m.pWaitingForThisCVBlockDescription, 76);
    EXPECT_EQ(m.pActualDecoderManID, 131);
    EXPECT_EQ(m.pRootIncomingStringName, QByteArrayLiteral("BR 218"));
}

} // namespace
