/*
 * Turns the codes of a block directory into what the mfx window shows for them and what it records
 * in the configuration model. Each block type 0..13 has a static table of rows. A row is picked by
 * its code and by a condition on the block's version and the directory row. mfxDirectoryEntry
 * copies the first fitting row into an MfxDirectoryEntry. applyMfxDirectoryEntry then uses that
 * entry's effect to write the given CV into the MfxConfigModel, and returns a legacy group index
 * for the legacy effects. A caller looks up an entry first and then applies it, with the same
 * code.
 */
#include "mfx/MfxDirectoryTables.h"

#include "core/Sonderzeichen.h"
#include "i18n/LanguageApp.h"
#include "mfx/MfxTexts.h"

namespace {

using M = MfxConfigModel;
using Member = MfxEnableCall::Member;
using Effect = MfxGroupEffect;

// Which rows of a code a block's version (and the CV's row) selects.
enum class When {
    // Every version and every row.
    Any,
    // Versions 0 and 1, and also any negative version.
    VersionBelow2,
    // Version 2 and every later version.
    Version2Up,
    // Block version exactly 2 and the CV among the first seventeen rows.
    Version2EarlyRow,
    // Only version 2 itself, whatever the row.
    Version2,
    // Versions below 3 except 2, which in practice means versions 0 and 1.
    VersionBelow3Not2,
    // Versions 0, 1 and 2.
    VersionBelow3,
    // Version 3 and every later version, the "v4" rows of the outputs table.
    Version3Up,
};

// One line of a block's code table. Rows are written in brace order, so a later field can be given
// only if every field before it is given too, as the servo and SUSI rows do.
struct TableRow
{
    // The directory code that the row answers. It is unique within a table except where the
    // version conditions split one code into several rows.
    qint64 code;
    When when;
    // Null only in rows that give nameText instead.
    const char16_t *name;
    // Text for the window, kept next to bytes and always agreeing with it.
    const char16_t *size;
    qint64 bytes;
    // What applyMfxDirectoryEntry does with the CV. None leaves the model untouched.
    Effect effect = Effect::None;
    // The model property that SetPropertyToCv or ClearProperty writes. Null when the effect needs
    // no property.
    qint64 M::*property = nullptr;
    // The enable calls that the entry carries to the window. Empty for a code that is only named.
    std::vector<MfxEnableCall> calls = {};
    // The name asked in the current language instead of the fixed one.
    QString (*nameText)() = nullptr;
    // When set, the directory code itself is stored there, whatever the effect.
    qint64 M::*codeProperty = nullptr;
    // Index into the servo or SUSI slave array for SetServoToCv and SetSusiSlaveToCv. Unused by
    // the other effects.
    qint64 element = 0;
};

using Table = std::vector<TableRow>;

// Builds a motor call with the four values in the order the parameters are given.
MfxEnableCall motor(qint64 first, qint64 last, qint64 index, qint64 count)
{
    return {Member::Motor, {first, last, index, count}};
}

// The part is given twice, as the first two values, followed by count and type.
MfxEnableCall legacy(qint64 part, qint64 count, qint64 type)
{
    return {Member::Legacy, {part, part, count, type}};
}

// This is the only legacy call that sets typeFollowsGroup. Its values are part 3 twice, count 4
// and type 0.
MfxEnableCall legacyAddress()
{
    MfxEnableCall call{Member::Legacy, {3, 3, 4, 0}};
    call.typeFollowsGroup = true;
    return call;
}

// Only the box varies here; the other three values are fixed at 1, 1 and 0.
MfxEnableCall misc(qint64 box)
{
    return {Member::Misc, {box, 1, 1, 0}};
}

MfxEnableCall sound(qint64 box, qint64 index)
{
    return {Member::Sound, {box, index, 0, 0}};
}

// Carries a function pointer rather than a text, so the caption is produced in the language
// current at the time it is used.
MfxEnableCall soundCaption(qint64 box, QString (*caption)())
{
    MfxEnableCall call{Member::SoundCaption, {box, 0, 0, 0}};
    call.caption = caption;
    return call;
}

const Table &motorTable()
{
    // The box range first..last covers one box per byte where a group spreads over boxes. Example:
    // Control on a version-2 block has 9 bytes and boxes 6 to 14, which is nine boxes. An older
    // block has 4 bytes and boxes 6 to 9.
    static const Table table = {
        {16, When::Any, u"Info", u"1 Byte", 1},
        {17, When::Any, u"Typ", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMotorTypeCV, {motor(23, 23, 1, 1)}},
        {18, When::Any, u"PWM", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorPWMCV, {motor(20, 20, 1, 2)}},
        {19, When::Any, u"Xcel", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorXcelCV, {motor(2, 3, 1, 1)}},
        {20, When::Any, u"Trim", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorTrimCV, {motor(4, 5, 1, 1)}},
        // A version-2 motor block controls with nine parameters, an older one with four.
        {21, When::VersionBelow2, u"Control", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pMotorControlCV,
         {motor(6, 9, 1, 1)}},
        {21, When::Version2Up, u"Control", u"9 Bytes", 9, Effect::SetPropertyToCv, &M::pMotorControlCV,
         {motor(6, 14, 1, 1)}},
        {22, When::Any, u"Brake", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMotorBrakeCV, {motor(22, 22, 1, 1)}},
        // The two boxes take the table's ends; the table's own buttons the 26 steps between.
        {23, When::Any, u"Speed table", u"28 Bytes", 28, Effect::SetPropertyToCv, &M::pMotorSpeedTableCV,
         {motor(0, 1, 1, 1), motor(999, 999, 3, 26)}},
        {24, When::Any, u"Gear", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorGearCV, {motor(24, 24, 1, 2)}},
        {25, When::Any, u"Direction", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMotorDirectionCV,
         {motor(21, 21, 1, 1)}},
        {26, When::Any, u"Regler-Analog", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorReglerAnalogCV,
         {motor(18, 18, 1, 2)}},
        {27, When::Any, u"Regler-Info", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotorReglerTypCV,
         {motor(19, 19, 1, 2)}},
        {28, When::Any, u"Extended 1Ch", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pMotorExtendedCV,
         {motor(15, 15, 1, 1), motor(16, 16, 2, 2), motor(17, 17, 4, 1)}},
        {29, When::Any, u"Distance", u"5 Bytes", 5, Effect::SetPropertyToCv, &M::pMotorDistanceCV,
         {motor(25, 27, 1, 1), motor(28, 28, 4, 2)}},
        {30, When::Any, u"Extended 1Eh", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pMotor1ECV,
         {motor(32, 33, 1, 1)}},
        {31, When::Any, u"Braking distance", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pMotorBrakeDistanceCV,
         {motor(29, 29, 1, 1), motor(30, 30, 2, 1), motor(31, 31, 3, 1)}},
        {32, When::Any, u"ABC braking", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMotorBrakeABCCV,
         {motor(34, 34, 1, 1)}},
        {33, When::Any, u"SX braking speed", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMotorBrakeSXCV,
         {motor(35, 35, 1, 1)}},
        {34, When::Any, u"ControlInfoMT", u"5 Bytes", 5, Effect::SetPropertyToCv, &M::pMotorControlInfoMTCV,
         {motor(36, 40, 1, 1)}},
    };
    return table;
}

// The legacy block keeps its groups by protocol, not by code: an "Info" opens
// the next protocol group and the codes after it belong to that group.
const Table &legacyTable()
{
    // No row here has a property. The effects work on pLegacyGroupStartCV instead. For code 18,
    // the version-2 early-row row must stay above the Any row, because the first fitting row wins.
    // A version-2 block's Function within the first seventeen rows takes 8 bytes, and any other
    // Function takes 2.
    static const Table table = {
        {16, When::Any, u"Info", u"1 Byte", 1, Effect::OpenLegacyGroup, nullptr, {legacy(0, 1, 0)}},
        {17, When::Any, u"Flags", u"1 Byte", 1, Effect::LastLegacyGroup, nullptr, {legacy(1, 1, 0)}},
        // A version-2 block's first protocols map eight function bytes, later ones two.
        {18, When::Version2EarlyRow, u"Function", u"8 Bytes", 8, Effect::LastLegacyGroup, nullptr,
         {legacy(2, 8, 0)}},
        {18, When::Any, u"Function", u"2 Bytes", 2, Effect::LastLegacyGroup, nullptr, {legacy(2, 2, 0)}},
        {19, When::Any, u"Address", u"4 Bytes", 4, Effect::LastLegacyGroup, nullptr, {legacyAddress()}},
        {20, When::Any, u"Speed", u"2 Bytes", 2, Effect::LastLegacyGroup, nullptr, {legacy(3, 2, 1)}},
    };
    return table;
}

const Table &miscTable()
{
    // The rows are listed by code, but the box numbers follow the page's own order. For example,
    // OC-Info at code 19 is box 6, while Ports v2 at code 20 is box 3.
    static const Table table = {
        {16, When::Any, u"Persistence", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPersistenceCV, {misc(0)}},
        {17, When::Any, u"Preserve", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPreserveCV, {misc(1)}},
        {18, When::Any, u"Ports v1", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPorts1CV, {misc(2)}},
        // Four bytes, but the box binds its four rows one byte each.
        {19, When::Any, u"OC-Info", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pMiscOCinfoCV, {misc(6)}},
        {20, When::Any, u"Ports v2", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPorts2CV, {misc(3)}},
        {21, When::Any, u"Overcurrent threshold", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscOCTresholdCV,
         {misc(7)}},
        {22, When::Any, u"Error info", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPortsOCErrorInfoCV,
         {misc(8)}},
        {23, When::Any, u"Ports v3", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPorts3CV, {misc(4)}},
        {24, When::Any, u"Ports v4", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pMiscPorts4CV, {misc(5)}},
    };
    return table;
}

const Table &soundTable()
{
    // Code 28 has no row and stays unknown. Codes 17 and 18 share the mode property and its boxes,
    // and they differ only in the captions. Their codeProperty stores 17 or 18 itself in
    // pSoundModeDieselOrSteam.
    static const Table table = {
        {16, When::Any, nullptr, u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundVolumeCV, {sound(0, 1)},
         &LanguageApp::LanguageStringVolume},
        // The mode's two interval boxes are captioned for the kind of drive sound.
        {17, When::Any, u"Mode", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSoundModeCV,
         {sound(1, 1), sound(2, 2), soundCaption(1, &MfxTexts::LanguageTextSndModeDieselFS1),
          soundCaption(2, &MfxTexts::LanguageTextSndModeDieselFS2)},
         nullptr, &M::pSoundModeDieselOrSteam},
        {18, When::Any, u"Mode", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSoundModeCV,
         {sound(1, 1), sound(2, 2), soundCaption(1, &MfxTexts::LanguageTextSndModeSteamFS1),
          soundCaption(2, &MfxTexts::LanguageTextSndModeSteamFS2)},
         nullptr, &M::pSoundModeDieselOrSteam},
        {19, When::Any, u"Speed", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSoundSpeedCV,
         {sound(3, 1), sound(4, 2)}},
        {20, When::Any, u"Random", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSoundRandomCV,
         {sound(5, 1), sound(6, 2)}},
        {21, When::Any, u"Brake", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundBrakeCV, {sound(7, 1)}},
        {22, When::Any, u"Misc", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSoundMysteryCV,
         {sound(8, 1), sound(9, 2)}},
        // The equalizer has no controls of its own.
        {23, When::Any, u"Equalizer", u"32 Bytes", 32, Effect::SetPropertyToCv, &M::pSoundEqualizerCV},
        {24, When::Any, u"Sync panto", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundSyncroPantoCV,
         {sound(11, 1)}},
        {25, When::Any, u"Sync last", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundSyncroLastCV,
         {sound(12, 1)}},
        {26, When::Any, u"Bandwith brakesound", u"1 Byte", 1, Effect::SetPropertyToCv,
         &M::pSoundBandwidthBrakesoundCV, {sound(13, 1)}},
        {27, When::Any, u"Auslaufkorr.", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundAuslaufkorrCV,
         {sound(14, 1)}},
        {29, When::Any, u"Status multi", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSoundStatusMultiCV,
         {sound(10, 1)}},
    };
    return table;
}

const Table &functionMappingTable()
{
    // Only Timer and Random record a CV and bind controls. Info, Forward, Reverse and Mapping are
    // named with their sizes only. Codes 17 and 20 to 32 have no row.
    static const Table table = {
        {16, When::Any, u"Info", u"3 Bytes", 3},
        {18, When::Any, u"Forward", u"4 Bytes", 4},
        {19, When::Any, u"Reverse", u"4 Bytes", 4},
        {33, When::Any, u"Timer", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pTimerLine1CV,
         {{Member::Timer, {0, 3, 0, 0}}}},
        {34, When::Any, u"Mapping", u"48 Bytes", 48},
        {35, When::Any, u"Random", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pRandomLine1CV,
         {{Member::Random, {0, 2, 0, 0}}}},
    };
    return table;
}

const Table &functionSetTable()
{
    // Functionset records its CV but binds no controls. Motorized is only named.
    static const Table table = {
        {16, When::Any, u"Motorized", u"1 Byte", 1},
        {17, When::Any, u"Functionset", u"16 Bytes", 16, Effect::SetPropertyToCv, &M::pOffsetFuncSetCV},
        {18, When::Any, u"Command analog", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pOffsetFuncCmdAnalogCV,
         {{Member::CmdAnalog, {1, 3, 0, 0}}}},
    };
    return table;
}

// A version-2 block names its inputs by kind and keeps none of them for the
// mapping's own reads; an older one records stand, drive and sensors.
const Table &mappingInputsTable()
{
    // On a version-2 or later block, codes 16 and 17 set the stand and drive CVs back to -1, so
    // they never match a reply. Code 18 clears the sensor slot at the current counter without
    // moving the counter.
    static const Table table = {
        {16, When::VersionBelow2, u"Stand", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pOffsetStandCV},
        {16, When::Version2Up, u"'Physical' Input v4", u"2 Bytes", 2, Effect::ClearProperty, &M::pOffsetStandCV},
        {17, When::VersionBelow2, u"Drive", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pOffsetDriveCV},
        {17, When::Version2Up, u"'Logic' Input v4", u"4 Bytes", 4, Effect::ClearProperty, &M::pOffsetDriveCV},
        {18, When::VersionBelow2, u"Sensor ", u"1 Byte", 1, Effect::RecordSensor},
        {18, When::Version2Up, u"'Sound' Input v4", u"2 Bytes", 2, Effect::ClearSensorAtCounter},
        {19, When::Any, u"Servo Nr v4", u"2 Bytes", 2},
        {20, When::Any, u"Timer v4", u"2 Bytes", 2},
        {22, When::Any, u"'AND' Input v4", u"2 Bytes", 2},
        {23, When::Any, u"'OR' Input v4", u"2 Bytes", 2},
        {24, When::Any, u"'XOR' Input v4", u"2 Bytes", 2},
        {25, When::Any, u"'Flip-Flop' Input v4", u"4 Bytes", 4},
        {26, When::Any, u"Bus-Function v4", u"2 Bytes", 2},
        {27, When::Any, u"Sensor v4", u"2 Bytes", 2},
        {28, When::Any, u"Always v4", u"1 Byte", 1},
        {29, When::Any, u"Random v4", u"4 Bytes", 4},
        {30, When::Any, u"Wuff1 v4", u"1 Byte", 1},
        {31, When::Any, u"Wuff2 v4", u"1 Byte", 1},
        {32, When::Any, u"Funktionen v4", u"2 Bytes", 2},
        {33, When::Any, u"AltMotorSound v4", u"1 Byte", 1},
    };
    return table;
}

// Every known output adds its row to the outputs page; the physical, logical
// and sound outputs grew a byte each with block version 3.
MfxEnableCall output(qint64 kind, qint64 count)
{
    // In every outputs row the kind equals the code and the count equals the row's byte count.
    return {Member::Outputs, {kind, count, 0, 0}};
}

const Table &outputsTable()
{
    // The three rows for code 16 split the versions without overlap. Version 2 gets 4 bytes,
    // versions 0 and 1 get 3, and version 3 and up get 6.
    static const Table table = {
        // A version-2 physical output carries one byte more than versions 1 and 0.
        {16, When::Version2, u"Physical", u"4 Bytes", 4, Effect::None, nullptr, {output(16, 4)}},
        {16, When::VersionBelow3Not2, u"Physical", u"3 Bytes", 3, Effect::None, nullptr, {output(16, 3)}},
        {16, When::Version3Up, u"Physical v4", u"6 Bytes", 6, Effect::None, nullptr, {output(16, 6)}},
        {17, When::VersionBelow3, u"Logical", u"2 Bytes", 2, Effect::None, nullptr, {output(17, 2)}},
        {17, When::Version3Up, u"Logical v4", u"3 Bytes", 3, Effect::None, nullptr, {output(17, 3)}},
        {18, When::VersionBelow3, u"Sound", u"2 Bytes", 2, Effect::None, nullptr, {output(18, 2)}},
        {18, When::Version3Up, u"Sound v4", u"3 Bytes", 3, Effect::None, nullptr, {output(18, 3)}},
        {19, When::Any, u"Servo v4", u"2 Bytes", 2, Effect::None, nullptr, {output(19, 2)}},
        {20, When::Any, u"Timer v4", u"2 Bytes", 2, Effect::None, nullptr, {output(20, 2)}},
        {21, When::Any, u"Light Hobby", u"1 Byte", 1, Effect::None, nullptr, {output(21, 1)}},
        {22, When::Any, u"'AND' Output v4", u"2 Bytes", 2, Effect::None, nullptr, {output(22, 2)}},
        {23, When::Any, u"'OR' Output v4", u"2 Bytes", 2, Effect::None, nullptr, {output(23, 2)}},
        {24, When::Any, u"'XOR' Output v4", u"2 Bytes", 2, Effect::None, nullptr, {output(24, 2)}},
        {25, When::Any, u"'Flip-Flop' Output v4", u"4 Bytes", 4, Effect::None, nullptr, {output(25, 4)}},
        {26, When::Any, u"Bus-Function v4", u"2 Bytes", 2, Effect::None, nullptr, {output(26, 2)}},
    };
    return table;
}

MfxEnableCall spieleweltSim(qint64 box, qint64 size)
{
    // In each row, size repeats the row's byte count.
    return {Member::SpieleweltSim, {box, size, 0, 0}};
}

// The page's boxes run in their own order, not the codes'.
const Table &spieleweltSimTable()
{
    // Example: code 26, Plus-Mode, is box 0 and code 25, Fuel intervall, is box 4, although both
    // come last among the codes.
    static const Table table = {
        {16, When::Any, u"Fuel actual", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pSpieleweltSimFuelActualCV,
         {spieleweltSim(1, 3)}},
        {17, When::Any, u"Fuel capacity", u"6 Bytes", 6, Effect::SetPropertyToCv, &M::pSpieleweltSimFuelCapacityCV,
         {spieleweltSim(2, 6)}},
        {18, When::Any, u"Consump. rate", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pSpieleweltSimFuelFaktorCV,
         {spieleweltSim(3, 3)}},
        {19, When::Any, u"Fuel reserve", u"3 Bytes", 3, Effect::SetPropertyToCv,
         &M::pSpieleweltSimNotlaufschwelleCV, {spieleweltSim(5, 3)}},
        {20, When::Any, u"Speed empty", u"2 Bytes", 2, Effect::SetPropertyToCv,
         &M::pSpieleweltSimNotlaufgeschwindigkeitCV, {spieleweltSim(6, 2)}},
        {21, When::Any, u"Seconds", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pSpieleweltSimFahrdauerCV,
         {spieleweltSim(7, 4)}},
        {22, When::Any, u"Distance", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pSpieleweltSimWegstreckeCV,
         {spieleweltSim(8, 4)}},
        {23, When::Any, u"Last", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSpieleweltSimLastCV,
         {spieleweltSim(9, 2)}},
        {24, When::Any, u"Gear", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSpieleweltSimGearCV,
         {spieleweltSim(10, 2)}},
        {25, When::Any, u"Fuel intervall", u"2 Bytes", 2, Effect::SetPropertyToCv,
         &M::pSpieleweltSimFuelIntervallCV, {spieleweltSim(4, 2)}},
        {26, When::Any, u"Plus-Mode", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSpieleweltSimPlusModeCV,
         {spieleweltSim(0, 1)}},
        {27, When::Any, u"Fahrpulttyp", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSpieleweltSimFahrpulttypCV,
         {spieleweltSim(11, 2)}},
    };
    return table;
}

MfxEnableCall semaphoreKonfig(qint64 first, qint64 last, qint64 index, qint64 count)
{
    // Builds a call with the four values in parameter order, as motor does.
    return {Member::SemaphoreKonfig, {first, last, index, count}};
}

// The umlaut is one of the shared letters, set only once the program starts.
QString fluegelOffsetName()
{
    // The function is called at each lookup, so the shared letter is read when the entry is built,
    // not when the table is first built.
    return QStringLiteral("Fl") + Sonderzeichen::ckue + QStringLiteral("gel-Offset");
}

QString fluegelKalibrierungName()
{
    return QStringLiteral("Fl") + Sonderzeichen::ckue + QStringLiteral("gel-Kalibrierung");
}

QString stuetzProIntName()
{
    return QStringLiteral("St") + Sonderzeichen::ckue + QStringLiteral("tz. pro Int.");
}

// A group of one-byte values spreads over consecutive boxes, one index each; a
// group taken as one value binds one box to all its bytes. The automatons are
// named only. The turntable's polarity group has no code of its own: nothing
// reads or writes it, so it is not listed.
const Table &semaphoreKonfigTable()
{
    // Example of the two bindings. Address, code 17, binds box 0 to both its bytes (count 2).
    // Konfiguration, code 32, spreads its 8 bytes over boxes 7 to 14, one each. Codes 19 and 20
    // have no effect and no calls.
    static const Table table = {
        {16, When::Any, u"Flags", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSemaphoreKonfigFlagsCV,
         {semaphoreKonfig(3, 3, 1, 1)}},
        {17, When::Any, u"Address", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSemaphoreKonfigAddrCV,
         {semaphoreKonfig(0, 0, 1, 2)}},
        {18, When::Any, u"Count subaddr.", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSemaphoreKonfigSubAddrCV,
         {semaphoreKonfig(2, 2, 1, 1)}},
        {19, When::Any, u"Automaten", u"4 Bytes", 4},
        {20, When::Any, u"Automat-Typ", u"1 Byte", 1},
        {21, When::Any, u"Bewegungsmuster", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSemaphoreKonfigBewegungCV,
         {semaphoreKonfig(15, 15, 1, 1)}},
        {22, When::Any, u"LED-PWM", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSemaphoreKonfigLEDPWMCV,
         {semaphoreKonfig(4, 4, 1, 1)}},
        {23, When::Any, nullptr, u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSemaphoreKonfigFluegelOffsetCV,
         {semaphoreKonfig(16, 17, 1, 1)}, &fluegelOffsetName},
        {24, When::Any, nullptr, u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSemaphoreKonfigFluegelKalibrCV,
         {semaphoreKonfig(18, 19, 1, 1)}, &fluegelKalibrierungName},
        {25, When::Any, u"Signaltyp", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pSemaphoreKonfigMastTypCV,
         {semaphoreKonfig(5, 6, 1, 1)}},
        {32, When::Any, u"Konfiguration", u"8 Bytes", 8, Effect::SetPropertyToCv,
         &M::pSemaphoreKonfigKonfigurationCV, {semaphoreKonfig(7, 14, 1, 1)}},
        {33, When::Any, u"Vorsignal-Addr.", u"2 Bytes", 2, Effect::SetPropertyToCv,
         &M::pSemaphoreKonfigVorsignalAddrCV, {semaphoreKonfig(1, 1, 1, 2)}},
        {34, When::Any, u"Modus Preset M83", u"1 Byte", 1, Effect::SetPropertyToCv,
         &M::pSemaphoreKonfigModusPresetM83CV, {semaphoreKonfig(20, 20, 1, 1)}},
        {35, When::Any, u"Turnt. sidings", u"30 Bytes", 30, Effect::SetPropertyToCv,
         &M::pSemaphoreKonfigDrehscheibeAnschluesseCV, {semaphoreKonfig(22, 22, 1, 30)}},
        {36, When::Any, u"Turnt. position", u"2 Bytes", 2, Effect::SetPropertyToCv,
         &M::pSemaphoreKonfigDrehscheibePositionCV, {semaphoreKonfig(21, 21, 1, 2)}},
    };
    return table;
}

MfxEnableCall semaphoreServo(qint64 box, qint64 count)
{
    // The box appears twice, as the first two values. In all three rows the count equals the byte
    // count.
    return {Member::SemaphoreServo, {box, box, count, 0}};
}

const Table &servoTable()
{
    // The two servo rows keep their CVs in pSemaphoreServoServoCV, with element 0 for the left
    // servo and element 1 for the right.
    static const Table table = {
        {16, When::Any, nullptr, u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSemaphoreServoStuetzProIntCV,
         {semaphoreServo(0, 1)}, &stuetzProIntName},
        {17, When::Any, u"Servo left", u"32 Bytes", 32, Effect::SetServoToCv, nullptr, {semaphoreServo(1, 32)},
         nullptr, nullptr, 0},
        {18, When::Any, u"Servo right", u"32 Bytes", 32, Effect::SetServoToCv, nullptr, {semaphoreServo(2, 32)},
         nullptr, nullptr, 1},
    };
    return table;
}

MfxEnableCall telemetry(qint64 box, qint64 count)
{
    // In each row, count repeats the row's byte count.
    return {Member::Telemetry, {box, count, 0, 0}};
}

const Table &telemetryTable()
{
    static const Table table = {
        {16, When::Any, u"Betriebsdauer", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pTelemetryBetriebsdauerCV,
         {telemetry(0, 4)}},
        {17, When::Any, u"Fahrdauer", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pTelemetryFahrdauerCV,
         {telemetry(1, 4)}},
        {18, When::Any, u"Wegstrecke", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pTelemetryWegstreckeCV,
         {telemetry(2, 4)}},
        {19, When::Any, u"Empfangsfehler", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pTelemetryEmpfangsfehlerCV,
         {telemetry(3, 2)}},
    };
    return table;
}

MfxEnableCall energy(qint64 group, qint64 count)
{
    // In each row, count repeats the row's byte count.
    return {Member::Energy, {group, count, 0, 0}};
}

const Table &energyTable()
{
    static const Table table = {
        {16, When::Any, u"Energy Flags", u"4 Bytes", 4, Effect::SetPropertyToCv, &M::pEnergyConfigFlagsCV,
         {energy(0, 4)}},
        {17, When::Any, u"Energy Wege", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pEnergyWegeCV, {energy(1, 3)}},
        {18, When::Any, u"Energy Zeiten", u"3 Bytes", 3, Effect::SetPropertyToCv, &M::pEnergyZeitenCV,
         {energy(2, 3)}},
        // The level is kept where the energy page's values look for the factor.
        {19, When::Any, u"Energy Pegel", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pEnergyFaktorCV,
         {energy(3, 1)}},
        {20, When::Any, u"Energy WaitBuffer", u"2 Bytes", 2, Effect::SetPropertyToCv, &M::pEnergyWaitCV,
         {energy(4, 2)}},
    };
    return table;
}

MfxEnableCall susi(qint64 group, qint64 count)
{
    // In each row, count repeats the row's byte count.
    return {Member::SUSI, {group, count, 0, 0}};
}

// The slaves take the page's last three groups, the CV 1020 and 1021 groups
// the two after the participant number.
const Table &susiTable()
{
    // The elements 1 to 3 fill pSusiSlaveCV from its second entry onward, and no row writes entry
    // 0.
    static const Table table = {
        {16, When::Any, u"Susi Teilnehmer", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSusiTeilnehmerNrCV,
         {susi(0, 1)}},
        {17, When::Any, u"Susi Slave #1", u"40 Bytes", 40, Effect::SetSusiSlaveToCv, nullptr, {susi(3, 40)}, nullptr,
         nullptr, 1},
        {18, When::Any, u"Susi Slave #2", u"40 Bytes", 40, Effect::SetSusiSlaveToCv, nullptr, {susi(4, 40)}, nullptr,
         nullptr, 2},
        {19, When::Any, u"Susi Slave #3", u"40 Bytes", 40, Effect::SetSusiSlaveToCv, nullptr, {susi(5, 40)}, nullptr,
         nullptr, 3},
        {20, When::Any, u"Susi CV 1020", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSusiCV1020CV, {susi(1, 1)}},
        {21, When::Any, u"Susi CV 1021", u"1 Byte", 1, Effect::SetPropertyToCv, &M::pSusiCV1021CV, {susi(2, 1)}},
    };
    return table;
}

const Table *tableOf(qint64 block)
{
    // The case numbers are the model's block types 0..13.
    switch (block) {
    case 0: return &motorTable();
    case 1: return &legacyTable();
    case 2: return &miscTable();
    case 3: return &soundTable();
    case 4: return &functionMappingTable();
    case 5: return &functionSetTable();
    case 6: return &mappingInputsTable();
    case 7: return &outputsTable();
    case 8: return &spieleweltSimTable();
    case 9: return &semaphoreKonfigTable();
    case 10: return &servoTable();
    case 11: return &telemetryTable();
    case 12: return &energyTable();
    case 13: return &susiTable();
    // Any other block has no table, so every code in it comes back unknown.
    default: return nullptr;
    }
}

bool applies(When when, const MfxDirectoryContext &context)
{
    // The version and the row both come from the caller's context. Only Version2EarlyRow looks at
    // the row.
    switch (when) {
    case When::Any: return true;
    case When::VersionBelow2: return context.version < 2;
    case When::Version2Up: return context.version >= 2;
    case When::Version2EarlyRow: return context.version == 2 && context.row <= 16;
    case When::Version2: return context.version == 2;
    case When::VersionBelow3Not2: return context.version < 3 && context.version != 2;
    case When::VersionBelow3: return context.version < 3;
    case When::Version3Up: return context.version >= 3;
    }
    // Reached only for a value that is none of the enumerators.
    return false;
}

// Sets how many sensor slots RecordSensor fills: entries 0, 1 and 2 of the four-entry array.
constexpr qint64 kSensorEntriesRecorded = 3;

} // namespace

// Where a code has several rows, their order decides: the first row whose code and condition fit
// is used. The context supplies the block version, the row, and the sensor counter used for
// naming.
MfxDirectoryEntry mfxDirectoryEntry(qint64 block, qint64 code, const MfxDirectoryContext &context)
{
    MfxDirectoryEntry entry;
    const Table *table = tableOf(block);
    // No table or no fitting row: the entry is returned without known being set.
    if (!table)
        return entry;
    for (const TableRow &row : *table) {
        if (row.code != code || !applies(row.when, context))
            continue;
        entry.known = true;
        // Sensor example: with context.sensorCounter 0 on an older block, code 18 reads "Sensor
        // 1". The space is already part of the row's name.
        entry.name = row.nameText ? row.nameText() : QString::fromUtf16(row.name);
        // The sensors are numbered as they come; past the recorded ones all
        // read as the last number.
        if (row.effect == Effect::RecordSensor)
            entry.name += QString::number(context.sensorCounter + 1);
        // The table's fields are copied one to one into the entry; only the name is built.
        entry.sizeText = QString::fromUtf16(row.size);
        entry.byteCount = row.bytes;
        entry.effect = row.effect;
        entry.property = row.property;
        entry.codeProperty = row.codeProperty;
        entry.element = row.element;
        entry.calls = row.calls;
        // Stops at the first fitting row, so a later row with the same code never overrides it.
        break;
    }
    return entry;
}

// Writes what the entry found into the model. The cv given is the one stored as the group's CV.
// Returns the legacy group index for the two legacy effects and -1 for every other effect.
qint64 applyMfxDirectoryEntry(MfxConfigModel &model, qint64 code, const MfxDirectoryEntry &entry, qint64 cv)
{
    // This is done before the effect, so sound codes 17 and 18 store their code even though their
    // effect also writes a property.
    if (entry.codeProperty)
        model.*entry.codeProperty = code;
    switch (entry.effect) {
    case Effect::None:
        return -1;
    case Effect::SetPropertyToCv:
        // A SetPropertyToCv row without a property leaves the model unchanged. This also covers an
        // entry that is default-built.
        if (entry.property)
            model.*entry.property = cv;
        return -1;
    case Effect::ClearProperty:
        if (entry.property)
            model.*entry.property = -1;
        return -1;
    case Effect::OpenLegacyGroup:
        // Gives the index of the slot that this Info opened, or -1 when all eight slots are taken.
        return openLegacyGroup(model.pLegacyGroupStartCV, cv);
    case Effect::LastLegacyGroup:
        // Flags, Function, Address and Speed belong to the group opened most recently. They return
        // -1 before any Info has opened a group.
        return lastOpenedLegacyGroup(model.pLegacyGroupStartCV);
    case Effect::RecordSensor: {
        const qint64 n = model.pOffsetSensorCVCounter;
        // Records up to three sensors. Example: with the counter at 0, the CV goes to entry 0 and
        // the counter becomes 1. Once the counter reaches 3, further sensors are neither stored
        // nor counted.
        if (n >= 0 && n < kSensorEntriesRecorded) {
            model.pOffsetSensorCV[size_t(n)] = cv;
            model.pOffsetSensorCVCounter = n + 1;
        }
        return -1;
    }
    case Effect::SetServoToCv:
        // The range check keeps a bad element from writing outside the two servo entries.
        if (entry.element >= 0 && entry.element < qint64(model.pSemaphoreServoServoCV.size()))
            model.pSemaphoreServoServoCV[size_t(entry.element)] = cv;
        return -1;
    case Effect::SetSusiSlaveToCv:
        // The SUSI rows use elements 1 to 3, all of which lie within the four entries.
        if (entry.element >= 0 && entry.element < qint64(model.pSusiSlaveCV.size()))
            model.pSusiSlaveCV[size_t(entry.element)] = cv;
        return -1;
    // Unlike RecordSensor, this does not advance the counter, so repeated codes clear the same
    // slot. The slot can be entry 3, which RecordSensor never fills.
    case Effect::ClearSensorAtCounter: {
        const qint64 n = model.pOffsetSensorCVCounter;
        if (n >= 0 && n < qint64(model.pOffsetSensorCV.size()))
            model.pOffsetSensorCV[size_t(n)] = -1;
        return -1;
    }
    }
    // Reached only for an effect value outside the enumerators.
    return -1;
}

// A slot holding -1 counts as free. The lowest free slot gets the CV, so groups fill the array
// from the front in the order their Info rows arrive.
qint64 openLegacyGroup(std::array<qint64, 8> &groups, qint64 cv)
{
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g] == -1) {
            groups[g] = cv;
            return qint64(g);
        }
    }
    // All eight slots are occupied, so the CV is not recorded anywhere.
    return -1;
}

// Returns the highest slot holding a CV of 0 or more. Because openLegacyGroup fills from the
// front, this is the group opened last, as long as no slot before it was freed. Returns -1 when
// every slot is empty.
qint64 lastOpenedLegacyGroup(const std::array<qint64, 8> &groups)
{
    for (qint64 g = qint64(groups.size()) - 1; g >= 0; --g) {
        if (groups[size_t(g)] >= 0)
            return g;
    }
    return -1;
}

// Shows the code in decimal and in upper-case hexadecimal. For example, 30 gives "30 (1Eh)" and 16
// gives "16 (10h)".
QString mfxCodeCellText(qint64 code)
{
    return QStringLiteral("%1 (%2h)").arg(code).arg(QString::number(code, 16).toUpper());
}

// An invalid variant gives 0. A valid one is converted by QVariant::toLongLong, which also gives 0
// when it cannot convert.
qint64 mfxTagNumber(const QVariant &tag)
{
    return tag.isValid() ? tag.toLongLong() : 0;
}
