// What a block directory says about each group type code: one table per block
// type, read by the directory scan to name a CV's row, record the group's CV in
// the configuration model and pick the page controls the group enables.
// Widget-free: the window turns each enabling call into its member call.
#pragma once

#include "mfx/MfxConfigModel.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <vector>

// One call of an enabling member of the window, as a directory entry asks for
// it; the CV and the enabled flag (always on here) are added by the caller.
struct MfxEnableCall
{
    enum class Member {
        Motor,           // EnableGroupBoxMotor(cv, a0 first, a1 last, a2 index, a3 count, on)
        Legacy,          // EnableGroupBoxLegacy(group, cv, a0 first, a1 last, a2 count, a3 type, on)
        Misc,            // EnableGroupBoxMisc(a0 box, cv, a1 index, a2 count, on)
        Sound,           // EnableGroupBoxSound(a0 box, cv, a1 index, on)
        Timer,           // EnableGroupBoxTimer(cv, a0 first, a1 last, on)
        Random,          // EnableGroupBoxRandom(cv, a0 first, a1 last, on)
        CmdAnalog,       // EnableGroupBoxCmdAnalog(cv, a0 index, a1 count, on)
        SoundCaption,    // caption of sound group box a0 = caption()
        Outputs,         // EnableOutputs(cv, cv - start of block 7, a0 kind, a1 count)
        SpieleweltSim,   // EnableGroupBoxSpieleweltSim(a0 box, cv, a1 size, on)
        SemaphoreKonfig, // EnableGroupBoxSemaphoreKonfig(cv, a0 first, a1 last, a2 index, a3 count, on)
        SemaphoreServo,  // EnableGroupBoxSemaphoreServo(cv, a0 first, a1 last, a2 count, on)
        Telemetry,       // EnableGroupBoxTelemetry(a0 box, cv, a1 count, on)
        Energy,          // EnableGroupBoxEnergy(a0 group, cv, a1 count, on)
        SUSI,            // EnableGroupBoxSUSI(a0 group, cv, a1 count, on)
    };
    Member member;
    std::array<qint64, 4> args{};
    // Legacy: the address part's label type is the group's number + 1, not a3.
    bool typeFollowsGroup = false;
    // SoundCaption: the caption's text method, asked when the call is made.
    QString (*caption)() = nullptr;
};

// What the model gains from one group, besides the row texts.
enum class MfxGroupEffect {
    None,
    SetPropertyToCv,       // property = cv
    ClearProperty,         // property = -1
    OpenLegacyGroup,       // the first free legacy group starts at cv
    LastLegacyGroup,       // the group belongs to the legacy group opened last
    RecordSensor,          // the next sensor entry = cv, while one is free
    ClearSensorAtCounter,  // the sensor entry at the counter = -1
    SetServoToCv,          // pSemaphoreServoServoCV(element) = cv
    SetSusiSlaveToCv,      // pSusiSlaveCV(element) = cv
};

// The facts the choice of a row depends on besides the code.
struct MfxDirectoryContext
{
    qint64 version = 1;       // the block's version
    qint64 row = 0;           // the CV's row in the directory list
    qint64 sensorCounter = 0; // sensor entries recorded so far (mapping inputs)
};

// One group as a directory names it. An unknown code reads "unknown", an empty
// size text and a byte count of -1, and changes nothing.
struct MfxDirectoryEntry
{
    bool known = false;
    QString name = QStringLiteral("unknown");
    QString sizeText;
    qint64 byteCount = -1;
    MfxGroupEffect effect = MfxGroupEffect::None;
    qint64 MfxConfigModel::*property = nullptr;
    // A second property that keeps the code itself (the sound mode).
    qint64 MfxConfigModel::*codeProperty = nullptr;
    // The array element of SetServoToCv and SetSusiSlaveToCv.
    qint64 element = 0;
    // In the order the window makes them, after the model has its CVs.
    std::vector<MfxEnableCall> calls;
};

// The entry of one code in the directory of block type k (0..13); any block
// type without a table, and any code its table lacks, gives the unknown entry.
// Names are the system's fixed texts, but for the sound volume, which is asked
// in the current language, and the names with an umlaut, joined when asked.
MfxDirectoryEntry mfxDirectoryEntry(qint64 block, qint64 code, const MfxDirectoryContext &context);

// Puts the entry's group into the model for the CV: its properties, a legacy
// group opened or found, a sensor entry. Returns the legacy group the entry
// belongs to (0..7), or -1 when it has none.
qint64 applyMfxDirectoryEntry(MfxConfigModel &model, qint64 code, const MfxDirectoryEntry &entry, qint64 cv);

// The legacy protocol groups: the first free entry opened for cv, or the group
// opened last; -1 when there is none (then nothing changes).
qint64 openLegacyGroup(std::array<qint64, 8> &groups, qint64 cv);
qint64 lastOpenedLegacyGroup(const std::array<qint64, 8> &groups);

// "200 (C8h)": the decimal number and its upper-case hexadecimal.
QString mfxCodeCellText(qint64 code);

// A row tag read as a number; a tag never set reads as 0.
qint64 mfxTagNumber(const QVariant &tag);

// The first row 0 .. rowCount - 1 whose tag (tagAt(row)) equals wanted, -1 for
// none. One pass, stopping at the first match.
template <typename TagAt>
qint64 mfxFirstRowWithTag(qint64 rowCount, TagAt &&tagAt, qint64 wanted)
{
    for (qint64 row = 0; row < rowCount; ++row) {
        if (mfxTagNumber(tagAt(row)) == wanted)
            return row;
    }
    return -1;
}
