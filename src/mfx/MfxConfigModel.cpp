/*
 * Keeps the CV layout found on an mfx decoder: for each block type a start CV, count, group size
 * and version, plus CV numbers for root fields and page settings, where -1 marks a CV that was not
 * found. The accessors check the block type k against BlockTypeCount, so an out-of-range type
 * reads as a default (start -1, count and size 0, version 1) and writes to it are dropped.
 * resetConfigModel returns every field to the unset state, matching the block state that the
 * constructor sets up.
 */
#include "mfx/MfxConfigModel.h"

namespace {

bool isBlockType(qint64 k)
{
    return k >= 0 && k < MfxConfigModel::BlockTypeCount;
}

} // namespace

MfxConfigModel::MfxConfigModel()
{
    // The spare entries stay 0; the block types start out as a reset leaves them.
    pM4BlockStartCV.fill(0);
    pM4BlockCount.fill(0);
    pM4BlockGroupSize.fill(0);
    pM4BlockVersionType.fill(0);
    // Only the first BlockTypeCount entries get the reset defaults of start -1 and version 1.
    for (size_t k = 0; k < size_t(BlockTypeCount); ++k) {
        pM4BlockStartCV[k] = -1;
        pM4BlockVersionType[k] = 1;
    }
    // These arrays start with every entry at -1, meaning that no CV is known.
    pLegacyGroupStartCV.fill(-1);
    pOffsetSensorCV.fill(-1);
    pSemaphoreServoServoCV.fill(-1);
    pSusiSlaveCV.fill(-1);
}

qint64 MfxConfigModel::GetBlockStartCV(qint64 k) const
{
    return isBlockType(k) ? pM4BlockStartCV[size_t(k)] : -1;
}

qint64 MfxConfigModel::GetBlockCount(qint64 k) const
{
    return isBlockType(k) ? pM4BlockCount[size_t(k)] : 0;
}

qint64 MfxConfigModel::GetBlockGroupSize(qint64 k) const
{
    return isBlockType(k) ? pM4BlockGroupSize[size_t(k)] : 0;
}

qint64 MfxConfigModel::GetBlockVersion(qint64 k) const
{
    return isBlockType(k) ? pM4BlockVersionType[size_t(k)] : 1;
}

void MfxConfigModel::SetBlockStartCV(qint64 k, qint64 value)
{
    if (isBlockType(k))
        pM4BlockStartCV[size_t(k)] = value;
}

void MfxConfigModel::SetBlockCount(qint64 k, qint64 value)
{
    if (isBlockType(k))
        pM4BlockCount[size_t(k)] = value;
}

void MfxConfigModel::SetBlockGroupSize(qint64 k, qint64 value)
{
    if (isBlockType(k))
        pM4BlockGroupSize[size_t(k)] = value;
}

void MfxConfigModel::SetBlockVersion(qint64 k, qint64 value)
{
    if (isBlockType(k))
        pM4BlockVersionType[size_t(k)] = value;
}

QString MfxConfigModel::GetBlockIdentifyString(qint64 k)
{
    // The table is indexed by block type, so its order must follow the block-type numbering; an
    // unknown type gives an empty string.
    static const char *const identifyStrings[BlockTypeCount] = {
        "01050", "01070", "01090", "01080", "01040", "01020", "01030",
        "01060", "010A0", "010B0", "010C0", "010D0", "010E0", "010F0",
    };
    return isBlockType(k) ? QString::fromLatin1(identifyStrings[k]) : QString();
}

void MfxConfigModel::SetBlockGroupCVInit(qint64 k)
{
    // Only block type 1 owns the legacy group start CVs; for any other type this call does
    // nothing.
    if (k == 1)
        pLegacyGroupStartCV.fill(-1);
}

bool MfxConfigModel::IsInBlockRange(qint64 k, qint64 cv) const
{
    if (!isBlockType(k))
        return false;
    // The range leaves out the start CV itself: with start 100 and count 5, CVs 101 to 105 are in
    // range.
    const qint64 start = pM4BlockStartCV[size_t(k)];
    return start < cv && cv <= start + pM4BlockCount[size_t(k)];
}

bool MfxConfigModel::IsBeyondBlockRange(qint64 k, qint64 cv) const
{
    if (!isBlockType(k))
        return false;
    // With start 100 and count 5, CV 105 and above count as beyond. For an unset block (start -1,
    // count 0), every CV from -1 upward counts as beyond.
    return cv >= pM4BlockStartCV[size_t(k)] + pM4BlockCount[size_t(k)];
}

void MfxConfigModel::resetConfigModel()
{
    // Each block type returns to the unset state, and SetBlockGroupCVInit also clears the legacy
    // group CVs when k is 1.
    for (qint64 k = 0; k < BlockTypeCount; ++k) {
        SetBlockVersion(k, 1);
        SetBlockStartCV(k, -1);
        SetBlockCount(k, 0);
        SetBlockGroupSize(k, 0);
        SetBlockGroupCVInit(k);
    }

    // The root block is reset to 0 rather than -1.
    pRootBlockStartCV = 0;
    pRootBlockCount = 0;

    // Every scalar CV location in this list is set to -1, the not-found value; a new CV field must
    // be added to this list to be reset.
    for (qint64 *cv : {&pRootProduktCV, &pRootProductionCV, &pRootBootcodeCV, &pRootApplcodeCV,
                       &pRootProtocolCV, &pRootGroupCV, &pRootGPProductCV, &pRootTargetCV, &pRootNameCV,
                       &pRootUserCV, &pRootAuthCV,
                       &pOffsetDriveCV, &pOffsetStandCV, &pOffsetFuncSetCV, &pOffsetFuncCmdAnalogCV,
                       &pMotorXcelCV, &pMotorTypeCV, &pMotorTrimCV, &pMotorSpeedTableCV, &pMotorReglerTypCV,
                       &pMotorReglerAnalogCV, &pMotorPWMCV, &pMotorGearCV, &pMotorExtendedCV,
                       &pMotorDistanceCV, &pMotorDirectionCV, &pMotorControlCV, &pMotorBrakeCV,
                       &pMotorBrakeDistanceCV, &pMotor1ECV, &pMotorBrakeABCCV, &pMotorBrakeSXCV,
                       &pMotorControlInfoMTCV,
                       &pMiscPreserveCV, &pMiscPorts1CV, &pMiscPorts2CV, &pMiscPorts3CV, &pMiscPorts4CV,
                       &pMiscPersistenceCV, &pMiscOCinfoCV, &pMiscOCTresholdCV, &pMiscPortsOCErrorInfoCV,
                       &pSoundVolumeCV, &pSoundSyncroPantoCV, &pSoundSyncroLastCV, &pSoundStatusMultiCV,
                       &pSoundSpeedCV, &pSoundRandomCV, &pSoundMysteryCV, &pSoundModeDieselOrSteam,
                       &pSoundModeCV, &pSoundEqualizerCV, &pSoundBrakeCV, &pSoundBandwidthBrakesoundCV,
                       &pSoundAuslaufkorrCV,
                       &pTimerLine1CV, &pRandomLine1CV,
                       &pSpieleweltSimWegstreckeCV, &pSpieleweltSimPlusModeCV, &pSpieleweltSimNotlaufschwelleCV,
                       &pSpieleweltSimNotlaufgeschwindigkeitCV, &pSpieleweltSimLastCV, &pSpieleweltSimGearCV,
                       &pSpieleweltSimFuelIntervallCV, &pSpieleweltSimFuelFaktorCV,
                       &pSpieleweltSimFuelCapacityCV, &pSpieleweltSimFuelActualCV,
                       &pSpieleweltSimFahrpulttypCV, &pSpieleweltSimFahrdauerCV,
                       &pSemaphoreKonfigAddrCV, &pSemaphoreKonfigBewegungCV, &pSemaphoreKonfigFlagsCV,
                       &pSemaphoreKonfigFluegelKalibrCV, &pSemaphoreKonfigFluegelOffsetCV,
                       &pSemaphoreKonfigKonfigurationCV, &pSemaphoreKonfigLEDPWMCV, &pSemaphoreKonfigMastTypCV,
                       &pSemaphoreKonfigModusPresetM83CV, &pSemaphoreKonfigSubAddrCV,
                       &pSemaphoreKonfigVorsignalAddrCV, &pSemaphoreKonfigDrehscheibePositionCV,
                       &pSemaphoreKonfigDrehscheibeAnschluesseCV,
                       &pSemaphoreServoStuetzProIntCV,
                       &pTelemetryBetriebsdauerCV, &pTelemetryFahrdauerCV, &pTelemetryWegstreckeCV,
                       &pTelemetryEmpfangsfehlerCV,
                       &pEnergyConfigFlagsCV, &pEnergyWegeCV, &pEnergyZeitenCV, &pEnergyFaktorCV, &pEnergyWaitCV,
                       &pSusiTeilnehmerNrCV, &pSusiCV1020CV, &pSusiCV1021CV})
        *cv = -1;
    // The fixed CV arrays are cleared to -1, as in the constructor.
    pOffsetSensorCV.fill(-1);
    pSemaphoreServoServoCV.fill(-1);
    pSusiSlaveCV.fill(-1);

    pOffsetSensorCVCounter = 0;
}
