// The configuration of one mfx decoder as the mfx window has found it so far:
// root description and elements, the block table and the CVs of the groups the
// block directories named. Widget-free; each window holds its own.
//
// A CV property holds -1 while its group has not been found; every reply CV is
// 0 or more, so -1 never matches a reply.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

struct MfxConfigModel
{
    // Block types 0..13 index the block table; the arrays keep two spare
    // entries that no accessor reaches and no reset touches.
    static constexpr qint64 BlockTypeCount = 14;
    static constexpr int BlockTableSize = 16;

    // ------------------------------------------------------- block table
    std::array<qint64, BlockTableSize> pM4BlockStartCV;
    std::array<qint64, BlockTableSize> pM4BlockCount;
    std::array<qint64, BlockTableSize> pM4BlockGroupSize;
    std::array<qint64, BlockTableSize> pM4BlockVersionType;

    // The CV holding block k's description; -1 when absent or k is no block type.
    qint64 GetBlockStartCV(qint64 k) const;
    // Directory CVs after the start CV; 0 for k outside the block types.
    qint64 GetBlockCount(qint64 k) const;
    qint64 GetBlockGroupSize(qint64 k) const;
    // 1 after a reset and for k outside the block types. Block 4: 2 is the
    // 64-function mapping, anything else the 16-function one.
    qint64 GetBlockVersion(qint64 k) const;
    // The setters ignore a k outside the block types.
    void SetBlockStartCV(qint64 k, qint64 value);
    void SetBlockCount(qint64 k, qint64 value);
    void SetBlockGroupSize(qint64 k, qint64 value);
    void SetBlockVersion(qint64 k, qint64 value);
    // The first five hex digits of a description of block type k; empty for
    // any other k.
    static QString GetBlockIdentifyString(qint64 k);
    // Block 1's groups are an array of their own; the other blocks keep theirs
    // in single properties.
    void SetBlockGroupCVInit(qint64 k);
    // cv is one of block k's directory CVs: start < cv <= start + count. The
    // start CV holds the description and is outside.
    bool IsInBlockRange(qint64 k, qint64 cv) const;
    // The directory of block k has reached or passed its last CV.
    bool IsBeyondBlockRange(qint64 k, qint64 cv) const;

    // ------------------------------------------- root and root elements
    // Root elements sit at CVs pRootBlockStartCV + 1 .. + pRootBlockCount.
    qint64 pRootBlockStartCV = 0;
    qint64 pRootBlockCount = 0;
    qint64 pRootProduktCV = -1;
    qint64 pRootProductionCV = -1;
    qint64 pRootBootcodeCV = -1;
    qint64 pRootApplcodeCV = -1;
    qint64 pRootProtocolCV = -1;
    qint64 pRootGroupCV = -1;
    qint64 pRootTargetCV = -1;
    qint64 pRootNameCV = -1;
    qint64 pRootUserCV = -1;
    qint64 pRootAuthCV = -1;
    qint64 pRootGPProductCV = -1;
    // The "Blocks" element, whose indexes 1..16 are the group offsets.
    qint64 pIdentifiedRootGroupOffsetCV = -1;
    // Name and user name as their bytes arrive, byte k at position k.
    QByteArray pRootIncomingStringName;
    QByteArray pRootIncomingStringUser;
    qint64 pActualDecoderManID = -1;

    // -------------------------------------------------------- scan state
    // The block start CV whose description is being read; -1 when none.
    qint64 pWaitingForThisCVBlockDescription = -1;

    // -------------------------------------------------- group CVs: motor
    qint64 pMotorControlCV = -1;
    qint64 pMotorPWMCV = -1;
    qint64 pMotorXcelCV = -1;
    qint64 pMotorTrimCV = -1;
    qint64 pMotorDirectionCV = -1;
    qint64 pMotorBrakeCV = -1;
    qint64 pMotor1ECV = -1;
    qint64 pMotorBrakeDistanceCV = -1;
    qint64 pMotorBrakeABCCV = -1;
    qint64 pMotorBrakeSXCV = -1;
    qint64 pMotorControlInfoMTCV = -1;
    qint64 pMotorTypeCV = -1;
    qint64 pMotorGearCV = -1;
    qint64 pMotorReglerAnalogCV = -1;
    qint64 pMotorReglerTypCV = -1;
    qint64 pMotorExtendedCV = -1;
    qint64 pMotorDistanceCV = -1;
    qint64 pMotorSpeedTableCV = -1;

    // ------------------------------------------------- legacy protocols
    std::array<qint64, 8> pLegacyGroupStartCV;

    // -------------------------------------------------------------- misc
    qint64 pMiscPreserveCV = -1;
    qint64 pMiscPorts1CV = -1;
    qint64 pMiscPorts2CV = -1;
    qint64 pMiscPorts3CV = -1;
    qint64 pMiscPorts4CV = -1;
    qint64 pMiscPersistenceCV = -1;
    qint64 pMiscOCinfoCV = -1;
    qint64 pMiscOCTresholdCV = -1;
    qint64 pMiscPortsOCErrorInfoCV = -1;

    // ------------------------------------------------------------- sound
    qint64 pSoundVolumeCV = -1;
    qint64 pSoundModeCV = -1;
    qint64 pSoundSpeedCV = -1;
    qint64 pSoundBrakeCV = -1;
    qint64 pSoundRandomCV = -1;
    qint64 pSoundMysteryCV = -1;
    qint64 pSoundStatusMultiCV = -1;
    qint64 pSoundEqualizerCV = -1;
    qint64 pSoundSyncroPantoCV = -1;
    qint64 pSoundSyncroLastCV = -1;
    qint64 pSoundBandwidthBrakesoundCV = -1;
    qint64 pSoundAuslaufkorrCV = -1;
    // The sound-mode code found (17 diesel, 18 steam), not a CV.
    qint64 pSoundModeDieselOrSteam = -1;

    // ------------------------------------- function mapping, function set
    qint64 pTimerLine1CV = -1;
    qint64 pRandomLine1CV = -1;
    qint64 pOffsetFuncSetCV = -1;
    qint64 pOffsetFuncCmdAnalogCV = -1;

    // --------------------------------------------------- mapping inputs
    qint64 pOffsetDriveCV = -1;
    qint64 pOffsetStandCV = -1;
    std::array<qint64, 4> pOffsetSensorCV;
    // How many entries of pOffsetSensorCV are filled; 0 = none.
    qint64 pOffsetSensorCVCounter = 0;

    // ------------------------------------------------ game-world simulation
    qint64 pSpieleweltSimWegstreckeCV = -1;
    qint64 pSpieleweltSimPlusModeCV = -1;
    qint64 pSpieleweltSimNotlaufschwelleCV = -1;
    qint64 pSpieleweltSimNotlaufgeschwindigkeitCV = -1;
    qint64 pSpieleweltSimLastCV = -1;
    qint64 pSpieleweltSimGearCV = -1;
    qint64 pSpieleweltSimFuelIntervallCV = -1;
    qint64 pSpieleweltSimFuelFaktorCV = -1;
    qint64 pSpieleweltSimFuelCapacityCV = -1;
    qint64 pSpieleweltSimFuelActualCV = -1;
    qint64 pSpieleweltSimFahrpulttypCV = -1;
    qint64 pSpieleweltSimFahrdauerCV = -1;

    // ---------------------------------------- accessory configuration
    qint64 pSemaphoreKonfigAddrCV = -1;
    qint64 pSemaphoreKonfigSubAddrCV = -1;
    qint64 pSemaphoreKonfigVorsignalAddrCV = -1;
    qint64 pSemaphoreKonfigBewegungCV = -1;
    qint64 pSemaphoreKonfigFlagsCV = -1;
    qint64 pSemaphoreKonfigFluegelKalibrCV = -1;
    qint64 pSemaphoreKonfigFluegelOffsetCV = -1;
    qint64 pSemaphoreKonfigKonfigurationCV = -1;
    qint64 pSemaphoreKonfigLEDPWMCV = -1;
    qint64 pSemaphoreKonfigMastTypCV = -1;
    qint64 pSemaphoreKonfigModusPresetM83CV = -1;
    qint64 pSemaphoreKonfigDrehscheibePositionCV = -1;
    qint64 pSemaphoreKonfigDrehscheibeAnschluesseCV = -1;

    // ------------------------------------------------------------- servo
    qint64 pSemaphoreServoStuetzProIntCV = -1;
    // 0 left, 1 right.
    std::array<qint64, 2> pSemaphoreServoServoCV;

    // --------------------------------------------------------- telemetry
    qint64 pTelemetryBetriebsdauerCV = -1;
    qint64 pTelemetryFahrdauerCV = -1;
    qint64 pTelemetryWegstreckeCV = -1;
    qint64 pTelemetryEmpfangsfehlerCV = -1;

    // ----------------------------------------------------- energy buffer
    qint64 pEnergyConfigFlagsCV = -1;
    qint64 pEnergyWegeCV = -1;
    qint64 pEnergyZeitenCV = -1;
    qint64 pEnergyFaktorCV = -1;
    qint64 pEnergyWaitCV = -1;

    // -------------------------------------------------------------- SUSI
    qint64 pSusiTeilnehmerNrCV = -1;
    qint64 pSusiCV1020CV = -1;
    qint64 pSusiCV1021CV = -1;
    // Slaves 1..3 use entries 1..3.
    std::array<qint64, 4> pSusiSlaveCV;

    MfxConfigModel();

    // Back to knowing nothing of a decoder: every block absent, no root
    // element, no group. The scan bookkeeping (awaited description, Blocks
    // element), the manufacturer and the received name texts are kept, as
    // are the two spare block-table entries.
    void resetConfigModel();
};
