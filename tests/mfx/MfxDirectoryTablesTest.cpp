// The code tables of the block directories: what each code names, how long its
// group is, which controls it enables, and what it leaves in the model.
#include "support/AppFixture.h"

#include "mfx/MfxConfigModel.h"
#include "mfx/MfxDirectoryTables.h"
#include "mfx/MfxTexts.h"

#include <QStringList>

namespace {

// The calls as "Member(args)" in order; a legacy address part shows its type as g+1.
QString describe(const std::vector<MfxEnableCall> &calls)
{
    using M = MfxEnableCall::Member;
    // Each call adds one text to parts, and the texts are joined with single spaces, so an empty
    // calls vector gives the empty string that the rows with no controls expect.
    QStringList parts;
    for (const MfxEnableCall &c : calls) {
        // The args are read by position, and each member prints only its own fixed number of
        // leading entries, so any later entries never reach the text.
        const auto &a = c.args;
        switch (c.member) {
        case M::Motor: parts << QStringLiteral("Motor(%1,%2,%3,%4)").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]); break;
        // When typeFollowsGroup is set, the fourth legacy field prints as "g+1" instead of the
        // stored number, so a row can match it without knowing which group will be chosen; the
        // "legacy address" row expects Legacy(3,3,4,g+1).
        case M::Legacy:
            parts << QStringLiteral("Legacy(%1,%2,%3,%4)")
                         .arg(a[0])
                         .arg(a[1])
                         .arg(a[2])
                         .arg(c.typeFollowsGroup ? QStringLiteral("g+1") : QString::number(a[3]));
            break;
        case M::Misc: parts << QStringLiteral("Misc(%1,%2,%3)").arg(a[0]).arg(a[1]).arg(a[2]); break;
        case M::Sound: parts << QStringLiteral("Sound(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::Timer: parts << QStringLiteral("Timer(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::Random: parts << QStringLiteral("Random(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::CmdAnalog: parts << QStringLiteral("CmdAnalog(%1,%2)").arg(a[0]).arg(a[1]); break;
        // A caption call prints its caption text in place of a second number, so the sound mode
        // rows must be compared against the caption pairs built in the test.
        case M::SoundCaption: parts << QStringLiteral("Caption(%1,%2)").arg(a[0]).arg(c.caption()); break;
        case M::Outputs: parts << QStringLiteral("Outputs(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::SpieleweltSim: parts << QStringLiteral("Sim(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::SemaphoreKonfig:
            parts << QStringLiteral("Konfig(%1,%2,%3,%4)").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
            break;
        case M::SemaphoreServo: parts << QStringLiteral("Servo(%1,%2,%3)").arg(a[0]).arg(a[1]).arg(a[2]); break;
        case M::Telemetry: parts << QStringLiteral("Telemetry(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::Energy: parts << QStringLiteral("Energy(%1,%2)").arg(a[0]).arg(a[1]); break;
        case M::SUSI: parts << QStringLiteral("SUSI(%1,%2)").arg(a[0]).arg(a[1]); break;
        }
    }
    // The joined text keeps the order of the calls, so a row fails if the right calls arrive in
    // another order.
    return parts.join(QLatin1Char(' '));
}

// One row of the table: the inputs of a directory lookup and what the entry is expected to hold.
struct Case
{
    // This is handed to SCOPED_TRACE, so a failing expectation names its row.
    const char *label;
    // Together with code, this picks the table that is searched; 14 is past the last block and is
    // expected to be unknown for any code.
    qint64 block;
    qint64 code;
    // The version changes the group length for some codes; for example, motor control gives 4
    // bytes in version 1 and 9 in versions 2 and 3.
    qint64 version;
    // Only the legacy Function rows vary this: in version 2, rows 5 and 16 give 8 bytes and row 17
    // gives 2, while versions 1 and 3 give 2 bytes at row 5.
    qint64 row;
    // For block 6 code 18 in version 1, this sets the sensor number in the name: 0 names "Sensor
    // 1" and 3 names "Sensor 4".
    qint64 sensorCounter;
    const char *name;
    const char *size;
    // -1 marks a code the table does not know, and the loop checks that entry.known agrees with
    // bytes >= 0; unknown rows also expect an empty size text and no calls.
    qint64 bytes;
    // The expected describe() text; the words diesel and steam in it are replaced by the caption
    // pairs before comparing.
    const char *calls;
};

// The fixture adds nothing to AppFixture, whose m_app carries the gLanguage read when names and
// captions are looked up.
class MfxDirectoryTables : public AppFixture
{
};

TEST_F(MfxDirectoryTables, EachBlocksCodesNameTheirGroupAndItsControls)
{
    // The language is set before the captions are built, so the expected texts and the entries
    // come from the same language.
    m_app->gLanguage = 0;
    // Each pair is built from MfxTexts in the current language, in the form that describe() prints
    // for the two caption calls of a sound mode.
    const QString dieselCaptions = QStringLiteral("Caption(1,%1) Caption(2,%2)")
                                       .arg(MfxTexts::LanguageTextSndModeDieselFS1(),
                                            MfxTexts::LanguageTextSndModeDieselFS2());
    const QString steamCaptions = QStringLiteral("Caption(1,%1) Caption(2,%2)")
                                      .arg(MfxTexts::LanguageTextSndModeSteamFS1(),
                                           MfxTexts::LanguageTextSndModeSteamFS2());
    // The rows run by block number from 0 to 13, with one row for block 14; within a block they
    // include at least one code next to the known ones that must come out unknown.
    const Case cases[] = {
        // motor
        {"motor info only names", 0, 16, 1, 0, 0, "Info", "1 Byte", 1, ""},
        {"motor control v1", 0, 21, 1, 0, 0, "Control", "4 Bytes", 4, "Motor(6,9,1,1)"},
        {"motor control v2", 0, 21, 2, 0, 0, "Control", "9 Bytes", 9, "Motor(6,14,1,1)"},
        {"motor control v3 as v2", 0, 21, 3, 0, 0, "Control", "9 Bytes", 9, "Motor(6,14,1,1)"},
        {"motor speed table", 0, 23, 1, 0, 0, "Speed table", "28 Bytes", 28, "Motor(0,1,1,1) Motor(999,999,3,26)"},
        {"motor extended", 0, 28, 1, 0, 0, "Extended 1Ch", "4 Bytes", 4,
         "Motor(15,15,1,1) Motor(16,16,2,2) Motor(17,17,4,1)"},
        {"motor distance", 0, 29, 1, 0, 0, "Distance", "5 Bytes", 5, "Motor(25,27,1,1) Motor(28,28,4,2)"},
        {"motor braking distance", 0, 31, 1, 0, 0, "Braking distance", "3 Bytes", 3,
         "Motor(29,29,1,1) Motor(30,30,2,1) Motor(31,31,3,1)"},
        {"motor control info", 0, 34, 1, 0, 0, "ControlInfoMT", "5 Bytes", 5, "Motor(36,40,1,1)"},
        {"motor 35 unknown", 0, 35, 1, 0, 0, "unknown", "", -1, ""},
        {"motor 15 unknown", 0, 15, 1, 0, 0, "unknown", "", -1, ""},
        // legacy
        {"legacy info", 1, 16, 1, 0, 0, "Info", "1 Byte", 1, "Legacy(0,0,1,0)"},
        {"legacy flags", 1, 17, 1, 1, 0, "Flags", "1 Byte", 1, "Legacy(1,1,1,0)"},
        {"legacy function v2 early row", 1, 18, 2, 5, 0, "Function", "8 Bytes", 8, "Legacy(2,2,8,0)"},
        {"legacy function v2 row 16", 1, 18, 2, 16, 0, "Function", "8 Bytes", 8, "Legacy(2,2,8,0)"},
        {"legacy function v2 row 17", 1, 18, 2, 17, 0, "Function", "2 Bytes", 2, "Legacy(2,2,2,0)"},
        {"legacy function v1", 1, 18, 1, 5, 0, "Function", "2 Bytes", 2, "Legacy(2,2,2,0)"},
        {"legacy function v3", 1, 18, 3, 5, 0, "Function", "2 Bytes", 2, "Legacy(2,2,2,0)"},
        {"legacy address", 1, 19, 1, 3, 0, "Address", "4 Bytes", 4, "Legacy(3,3,4,g+1)"},
        {"legacy speed", 1, 20, 1, 3, 0, "Speed", "2 Bytes", 2, "Legacy(3,3,2,1)"},
        {"legacy 21 unknown", 1, 21, 1, 3, 0, "unknown", "", -1, ""},
        // misc
        {"misc persistence", 2, 16, 1, 0, 0, "Persistence", "1 Byte", 1, "Misc(0,1,1)"},
        {"misc OC info binds one byte", 2, 19, 1, 0, 0, "OC-Info", "4 Bytes", 4, "Misc(6,1,1)"},
        {"misc ports v2", 2, 20, 1, 0, 0, "Ports v2", "1 Byte", 1, "Misc(3,1,1)"},
        {"misc threshold", 2, 21, 1, 0, 0, "Overcurrent threshold", "1 Byte", 1, "Misc(7,1,1)"},
        {"misc error info", 2, 22, 1, 0, 0, "Error info", "1 Byte", 1, "Misc(8,1,1)"},
        {"misc ports v4", 2, 24, 1, 0, 0, "Ports v4", "1 Byte", 1, "Misc(5,1,1)"},
        {"misc 25 unknown", 2, 25, 1, 0, 0, "unknown", "", -1, ""},
        // sound
        {"sound volume", 3, 16, 1, 0, 0, "Volume", "1 Byte", 1, "Sound(0,1)"},
        {"sound diesel", 3, 17, 1, 0, 0, "Mode", "2 Bytes", 2, "Sound(1,1) Sound(2,2) diesel"},
        {"sound steam", 3, 18, 1, 0, 0, "Mode", "2 Bytes", 2, "Sound(1,1) Sound(2,2) steam"},
        {"sound misc", 3, 22, 1, 0, 0, "Misc", "2 Bytes", 2, "Sound(8,1) Sound(9,2)"},
        {"sound equalizer has no controls", 3, 23, 1, 0, 0, "Equalizer", "32 Bytes", 32, ""},
        {"sound bandwidth", 3, 26, 1, 0, 0, "Bandwith brakesound", "1 Byte", 1, "Sound(13,1)"},
        {"sound 28 unknown", 3, 28, 1, 0, 0, "unknown", "", -1, ""},
        {"sound status multi", 3, 29, 1, 0, 0, "Status multi", "1 Byte", 1, "Sound(10,1)"},
        // function mapping
        {"mapping info", 4, 16, 2, 0, 0, "Info", "3 Bytes", 3, ""},
        {"mapping 17 unknown", 4, 17, 1, 0, 0, "unknown", "", -1, ""},
        {"mapping timer", 4, 33, 1, 0, 0, "Timer", "4 Bytes", 4, "Timer(0,3)"},
        {"mapping group", 4, 34, 2, 0, 0, "Mapping", "48 Bytes", 48, ""},
        {"mapping random", 4, 35, 1, 0, 0, "Random", "3 Bytes", 3, "Random(0,2)"},
        // function set
        {"set motorized", 5, 16, 1, 0, 0, "Motorized", "1 Byte", 1, ""},
        {"set function set", 5, 17, 1, 0, 0, "Functionset", "16 Bytes", 16, ""},
        {"set command analog", 5, 18, 1, 0, 0, "Command analog", "3 Bytes", 3, "CmdAnalog(1,3)"},
        {"set 0 unknown", 5, 0, 1, 0, 0, "unknown", "", -1, ""},
        // mapping inputs
        {"inputs stand v1", 6, 16, 1, 0, 0, "Stand", "1 Byte", 1, ""},
        {"inputs physical v2", 6, 16, 2, 0, 0, "'Physical' Input v4", "2 Bytes", 2, ""},
        {"inputs logic v2", 6, 17, 2, 0, 0, "'Logic' Input v4", "4 Bytes", 4, ""},
        {"inputs first sensor", 6, 18, 1, 0, 0, "Sensor 1", "1 Byte", 1, ""},
        {"inputs sensor past the recorded", 6, 18, 1, 0, 3, "Sensor 4", "1 Byte", 1, ""},
        {"inputs sound v2", 6, 18, 2, 0, 0, "'Sound' Input v4", "2 Bytes", 2, ""},
        {"inputs servo in v1", 6, 19, 1, 0, 0, "Servo Nr v4", "2 Bytes", 2, ""},
        {"inputs 21 unknown", 6, 21, 2, 0, 0, "unknown", "", -1, ""},
        {"inputs flip-flop", 6, 25, 1, 0, 0, "'Flip-Flop' Input v4", "4 Bytes", 4, ""},
        {"inputs random", 6, 29, 2, 0, 0, "Random v4", "4 Bytes", 4, ""},
        {"inputs always", 6, 28, 2, 0, 0, "Always v4", "1 Byte", 1, ""},
        {"inputs alt motor sound", 6, 33, 2, 0, 0, "AltMotorSound v4", "1 Byte", 1, ""},
        // outputs: the physical, logical and sound sizes follow the version
        {"physical v0", 7, 16, 0, 0, 0, "Physical", "3 Bytes", 3, "Outputs(16,3)"},
        {"physical v1", 7, 16, 1, 0, 0, "Physical", "3 Bytes", 3, "Outputs(16,3)"},
        {"physical v2", 7, 16, 2, 0, 0, "Physical", "4 Bytes", 4, "Outputs(16,4)"},
        {"physical v3", 7, 16, 3, 0, 0, "Physical v4", "6 Bytes", 6, "Outputs(16,6)"},
        {"logical v2", 7, 17, 2, 0, 0, "Logical", "2 Bytes", 2, "Outputs(17,2)"},
        {"logical v3", 7, 17, 3, 0, 0, "Logical v4", "3 Bytes", 3, "Outputs(17,3)"},
        {"sound v2", 7, 18, 2, 0, 0, "Sound", "2 Bytes", 2, "Outputs(18,2)"},
        {"sound v5", 7, 18, 5, 0, 0, "Sound v4", "3 Bytes", 3, "Outputs(18,3)"},
        {"servo output in v1", 7, 19, 1, 0, 0, "Servo v4", "2 Bytes", 2, "Outputs(19,2)"},
        {"timer output", 7, 20, 2, 0, 0, "Timer v4", "2 Bytes", 2, "Outputs(20,2)"},
        {"light hobby", 7, 21, 1, 0, 0, "Light Hobby", "1 Byte", 1, "Outputs(21,1)"},
        {"and output", 7, 22, 1, 0, 0, "'AND' Output v4", "2 Bytes", 2, "Outputs(22,2)"},
        {"or output", 7, 23, 1, 0, 0, "'OR' Output v4", "2 Bytes", 2, "Outputs(23,2)"},
        {"xor output", 7, 24, 3, 0, 0, "'XOR' Output v4", "2 Bytes", 2, "Outputs(24,2)"},
        {"flip-flop output", 7, 25, 1, 0, 0, "'Flip-Flop' Output v4", "4 Bytes", 4, "Outputs(25,4)"},
        {"bus function", 7, 26, 1, 0, 0, "Bus-Function v4", "2 Bytes", 2, "Outputs(26,2)"},
        {"output 27 unknown", 7, 27, 3, 0, 0, "unknown", "", -1, ""},
        {"output 0 unknown", 7, 0, 1, 0, 0, "unknown", "", -1, ""},
        // game-world simulation: the boxes do not follow the codes
        {"fuel actual", 8, 16, 1, 0, 0, "Fuel actual", "3 Bytes", 3, "Sim(1,3)"},
        {"fuel capacity", 8, 17, 1, 0, 0, "Fuel capacity", "6 Bytes", 6, "Sim(2,6)"},
        {"consumption", 8, 18, 1, 0, 0, "Consump. rate", "3 Bytes", 3, "Sim(3,3)"},
        {"fuel reserve", 8, 19, 1, 0, 0, "Fuel reserve", "3 Bytes", 3, "Sim(5,3)"},
        {"speed empty", 8, 20, 1, 0, 0, "Speed empty", "2 Bytes", 2, "Sim(6,2)"},
        {"seconds", 8, 21, 1, 0, 0, "Seconds", "4 Bytes", 4, "Sim(7,4)"},
        {"distance", 8, 22, 1, 0, 0, "Distance", "4 Bytes", 4, "Sim(8,4)"},
        {"load", 8, 23, 1, 0, 0, "Last", "2 Bytes", 2, "Sim(9,2)"},
        {"gear", 8, 24, 1, 0, 0, "Gear", "2 Bytes", 2, "Sim(10,2)"},
        {"fuel interval", 8, 25, 1, 0, 0, "Fuel intervall", "2 Bytes", 2, "Sim(4,2)"},
        {"plus mode", 8, 26, 1, 0, 0, "Plus-Mode", "1 Byte", 1, "Sim(0,1)"},
        {"desk type", 8, 27, 1, 0, 0, "Fahrpulttyp", "2 Bytes", 2, "Sim(11,2)"},
        {"game-world 15 unknown", 8, 15, 1, 0, 0, "unknown", "", -1, ""},
        {"game-world 28 unknown", 8, 28, 1, 0, 0, "unknown", "", -1, ""},
        // accessory configuration
        {"flags", 9, 16, 1, 0, 0, "Flags", "1 Byte", 1, "Konfig(3,3,1,1)"},
        {"address", 9, 17, 1, 0, 0, "Address", "2 Bytes", 2, "Konfig(0,0,1,2)"},
        {"sub-addresses", 9, 18, 1, 0, 0, "Count subaddr.", "1 Byte", 1, "Konfig(2,2,1,1)"},
        {"automatons", 9, 19, 1, 0, 0, "Automaten", "4 Bytes", 4, ""},
        {"automaton type", 9, 20, 1, 0, 0, "Automat-Typ", "1 Byte", 1, ""},
        {"movement", 9, 21, 1, 0, 0, "Bewegungsmuster", "1 Byte", 1, "Konfig(15,15,1,1)"},
        {"LED PWM", 9, 22, 1, 0, 0, "LED-PWM", "1 Byte", 1, "Konfig(4,4,1,1)"},
        {"wing offset", 9, 23, 1, 0, 0, "Fl\u00fcgel-Offset", "2 Bytes", 2, "Konfig(16,17,1,1)"},
        {"wing calibration", 9, 24, 1, 0, 0, "Fl\u00fcgel-Kalibrierung", "2 Bytes", 2, "Konfig(18,19,1,1)"},
        {"signal type", 9, 25, 1, 0, 0, "Signaltyp", "2 Bytes", 2, "Konfig(5,6,1,1)"},
        {"accessory 26 unknown", 9, 26, 1, 0, 0, "unknown", "", -1, ""},
        {"accessory 31 unknown", 9, 31, 1, 0, 0, "unknown", "", -1, ""},
        {"configuration", 9, 32, 1, 0, 0, "Konfiguration", "8 Bytes", 8, "Konfig(7,14,1,1)"},
        {"distant signal address", 9, 33, 1, 0, 0, "Vorsignal-Addr.", "2 Bytes", 2, "Konfig(1,1,1,2)"},
        {"M83 preset", 9, 34, 1, 0, 0, "Modus Preset M83", "1 Byte", 1, "Konfig(20,20,1,1)"},
        {"turntable sidings", 9, 35, 1, 0, 0, "Turnt. sidings", "30 Bytes", 30, "Konfig(22,22,1,30)"},
        {"turntable position", 9, 36, 1, 0, 0, "Turnt. position", "2 Bytes", 2, "Konfig(21,21,1,2)"},
        {"accessory 37 unknown", 9, 37, 1, 0, 0, "unknown", "", -1, ""},
        // servo
        {"support points", 10, 16, 1, 0, 0, "St\u00fctz. pro Int.", "1 Byte", 1, "Servo(0,0,1)"},
        {"servo left", 10, 17, 1, 0, 0, "Servo left", "32 Bytes", 32, "Servo(1,1,32)"},
        {"servo right", 10, 18, 1, 0, 0, "Servo right", "32 Bytes", 32, "Servo(2,2,32)"},
        {"servo 19 unknown", 10, 19, 1, 0, 0, "unknown", "", -1, ""},
        // telemetry
        {"operating time", 11, 16, 1, 0, 0, "Betriebsdauer", "4 Bytes", 4, "Telemetry(0,4)"},
        {"driving time", 11, 17, 1, 0, 0, "Fahrdauer", "4 Bytes", 4, "Telemetry(1,4)"},
        {"distance travelled", 11, 18, 1, 0, 0, "Wegstrecke", "4 Bytes", 4, "Telemetry(2,4)"},
        {"reception errors", 11, 19, 1, 0, 0, "Empfangsfehler", "2 Bytes", 2, "Telemetry(3,2)"},
        {"telemetry 20 unknown", 11, 20, 1, 0, 0, "unknown", "", -1, ""},
        // energy buffer
        {"energy flags", 12, 16, 1, 0, 0, "Energy Flags", "4 Bytes", 4, "Energy(0,4)"},
        {"energy ways", 12, 17, 1, 0, 0, "Energy Wege", "3 Bytes", 3, "Energy(1,3)"},
        {"energy times", 12, 18, 1, 0, 0, "Energy Zeiten", "3 Bytes", 3, "Energy(2,3)"},
        {"energy level", 12, 19, 1, 0, 0, "Energy Pegel", "1 Byte", 1, "Energy(3,1)"},
        {"energy wait", 12, 20, 1, 0, 0, "Energy WaitBuffer", "2 Bytes", 2, "Energy(4,2)"},
        {"energy 21 unknown", 12, 21, 1, 0, 0, "unknown", "", -1, ""},
        // SUSI: the slaves take groups 3 to 5
        {"participant", 13, 16, 1, 0, 0, "Susi Teilnehmer", "1 Byte", 1, "SUSI(0,1)"},
        {"slave 1", 13, 17, 1, 0, 0, "Susi Slave #1", "40 Bytes", 40, "SUSI(3,40)"},
        {"slave 2", 13, 18, 1, 0, 0, "Susi Slave #2", "40 Bytes", 40, "SUSI(4,40)"},
        {"slave 3", 13, 19, 1, 0, 0, "Susi Slave #3", "40 Bytes", 40, "SUSI(5,40)"},
        {"CV 1020", 13, 20, 1, 0, 0, "Susi CV 1020", "1 Byte", 1, "SUSI(1,1)"},
        {"CV 1021", 13, 21, 1, 0, 0, "Susi CV 1021", "1 Byte", 1, "SUSI(2,1)"},
        {"SUSI 22 unknown", 13, 22, 1, 0, 0, "unknown", "", -1, ""},
        {"no block", 14, 16, 1, 0, 0, "unknown", "", -1, ""},
    };
    // Each row is checked on its own; a failure in one does not stop the rows after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The braced context holds the version, the row and the sensor counter, in that order.
        const MfxDirectoryEntry entry = mfxDirectoryEntry(c.block, c.code, {c.version, c.row, c.sensorCounter});
        EXPECT_EQ(entry.known, c.bytes >= 0);
        EXPECT_EQ(entry.name, QString::fromUtf8(c.name));
        EXPECT_EQ(entry.sizeText, QString::fromUtf8(c.size));
        EXPECT_EQ(entry.byteCount, c.bytes);
        QString calls = QString::fromUtf8(c.calls);
        // For example, "Sound(1,1) Sound(2,2) diesel" becomes "Sound(1,1) Sound(2,2) Caption(1,…)
        // Caption(2,…)" with the two diesel captions.
        calls.replace(QLatin1String("diesel"), dieselCaptions).replace(QLatin1String("steam"), steamCaptions);
        // The whole call sequence is compared as one text, so a missing, extra or reordered call
        // fails the row.
        EXPECT_EQ(describe(entry.calls), calls);
    }
}

TEST_F(MfxDirectoryTables, TheVolumeIsNamedInTheLanguageOfTheMoment)
{
    // The name is taken from the language at the time of each lookup, so switching gLanguage
    // between calls changes the result without any other step.
    m_app->gLanguage = 2; // German
    // An empty braced context is enough here because the volume entry does not depend on version,
    // row or counter.
    EXPECT_EQ(mfxDirectoryEntry(3, 16, {}).name, QString::fromUtf16(u"Lautst\u00e4rke"));
    m_app->gLanguage = 0;
    // The language is put back to 0, and the name then reads "Volume" again.
    EXPECT_EQ(mfxDirectoryEntry(3, 16, {}).name, QStringLiteral("Volume"));
}

// What a run of codes leaves in the model, block by block.
struct Reply
{
    // The block whose table is searched for the code.
    qint64 block;
    // The CV at which the code was found; the model records this value, not the code.
    qint64 cv;
    qint64 code;
    // Defaulting to 1 lets most replies be written with three values.
    qint64 version = 1;
};

// Looks up the entry with row 0 and the model's own sensor counter, so the sensor numbering
// follows what earlier replies recorded, then applies it at r.cv; the result is the legacy group
// chosen, or -1.
qint64 applyReply(MfxConfigModel &model, const Reply &r)
{
    const MfxDirectoryEntry entry =
        mfxDirectoryEntry(r.block, r.code, {r.version, 0, model.pOffsetSensorCVCounter});
    // The code is passed again next to the entry because applying it can depend on the code
    // itself, as the sound mode selector shows.
    return applyMfxDirectoryEntry(model, r.code, entry, r.cv);
}

TEST_F(MfxDirectoryTables, LegacyCodesFollowTheInfoThatOpenedTheirGroup)
{
    // A fresh model, so no legacy group is open when the first reply arrives.
    MfxConfigModel model;
    // This call is made before any legacy reply in this test.
    model.SetBlockGroupCVInit(1);
    // Flags before any Info: no group.
    EXPECT_EQ(applyReply(model, {1, 40, 17}), -1);
    // These are CV and code pairs; Info at 41 opens group 0 and codes 17, 18 and 19 at 42 to 44
    // join it, Info at 45 opens group 1 and 46 and 47 join it, and code 21 at 48 is unknown.
    const qint64 groups[][2] = {{41, 16}, {42, 17}, {43, 18}, {44, 19}, {45, 16}, {46, 17}, {47, 20}, {48, 21}};
    QList<qint64> chosen;
    for (const auto &g : groups)
        chosen << applyReply(model, {1, g[0], g[1]});
    // Each Info returns the group it opens, and each following code returns the group of the
    // latest Info.
    EXPECT_EQ(chosen, (QList<qint64>{0, 0, 0, 0, 1, 1, 1, -1}));
    // A group's start is the CV of the Info that opened it.
    EXPECT_EQ(model.pLegacyGroupStartCV[0], 41);
    EXPECT_EQ(model.pLegacyGroupStartCV[1], 45);

    // Six more Info CVs fill the eight groups; a ninth opens none, and the
    // codes after it still go to group 7.
    for (qint64 cv = 50; cv < 56; ++cv)
        applyReply(model, {1, cv, 16});
    // The six Info replies at CVs 50 to 55 open groups 2 to 7, so the last group starts at 55.
    EXPECT_EQ(model.pLegacyGroupStartCV[7], 55);
    // With all eight groups open, another Info gets -1 and opens nothing.
    EXPECT_EQ(applyReply(model, {1, 60, 16}), -1);
    // A code after the refused Info still joins group 7.
    EXPECT_EQ(applyReply(model, {1, 61, 17}), 7);
    // The refused Info leaves the start of group 7 unchanged.
    EXPECT_EQ(model.pLegacyGroupStartCV[7], 55);
}

TEST_F(MfxDirectoryTables, MappingInputsRecordThreeSensorsOfAVersion1Block)
{
    MfxConfigModel model;
    QStringList names;
    // Each name is read before its reply is applied, so it shows the counter as it stood before
    // that sensor was recorded.
    for (qint64 cv = 90; cv < 95; ++cv) {
        names << mfxDirectoryEntry(6, 18, {1, 0, model.pOffsetSensorCVCounter}).name;
        applyReply(model, {6, cv, 18});
    }
    // The counter stops at 3, so the fourth and fifth sensors are both named "Sensor 4".
    EXPECT_EQ(names, (QStringList{"Sensor 1", "Sensor 2", "Sensor 3", "Sensor 4", "Sensor 4"}));
    // Only the first three sensor CVs are kept; 93 and 94 are not stored, and the fourth slot
    // stays -1.
    EXPECT_EQ(model.pOffsetSensorCV, (std::array<qint64, 4>{90, 91, 92, -1}));
    EXPECT_EQ(model.pOffsetSensorCVCounter, 3);

    // A version-2 block clears the entry at the counter and leaves the counter.
    model.pOffsetSensorCVCounter = 1;
    // In version 2, code 18 clears slot 1, the one at the counter, and stores nothing.
    applyReply(model, {6, 96, 18, 2});
    EXPECT_EQ(model.pOffsetSensorCV, (std::array<qint64, 4>{90, -1, 92, -1}));
    // The clearing reply does not move the counter.
    EXPECT_EQ(model.pOffsetSensorCVCounter, 1);

    // Stand and drive: recorded by a version-1 block, cleared by a version-2 one.
    applyReply(model, {6, 97, 16});
    applyReply(model, {6, 98, 17});
    EXPECT_EQ(model.pOffsetStandCV, 97);
    EXPECT_EQ(model.pOffsetDriveCV, 98);
    // In version 2, code 16 clears only the stand CV.
    applyReply(model, {6, 99, 16, 2});
    EXPECT_EQ(model.pOffsetStandCV, -1);
    // The drive CV recorded earlier is kept.
    EXPECT_EQ(model.pOffsetDriveCV, 98);
}

TEST_F(MfxDirectoryTables, GroupPropertiesHoldTheLaterCvAndUnknownCodesChangeNothing)
{
    MfxConfigModel model;
    // Two motor code 22 replies in a row; the second CV replaces the first.
    applyReply(model, {0, 20, 22});
    applyReply(model, {0, 21, 22});
    EXPECT_EQ(model.pMotorBrakeCV, 21);
    applyReply(model, {3, 30, 18});
    EXPECT_EQ(model.pSoundModeCV, 30);
    // The code itself is stored as the mode selector, 18 here.
    EXPECT_EQ(model.pSoundModeDieselOrSteam, 18);
    applyReply(model, {3, 31, 17});
    // A later code 17 reply switches the selector to 17.
    EXPECT_EQ(model.pSoundModeDieselOrSteam, 17);
    applyReply(model, {5, 40, 18});
    EXPECT_EQ(model.pOffsetFuncCmdAnalogCV, 40);
    // Block 4 code 33 records the timer line and code 35 records the random line, each at its own
    // CV.
    applyReply(model, {4, 50, 33});
    applyReply(model, {4, 51, 35});
    EXPECT_EQ(model.pTimerLine1CV, 50);
    EXPECT_EQ(model.pRandomLine1CV, 51);

    // A copy taken so the unknown replies can be shown to leave the recorded CVs as they were.
    const MfxConfigModel before = model;
    // Each of these codes has a row of its own or of its block in the table that marks it unknown,
    // and each must return -1.
    for (const Reply &r : {Reply{0, 60, 35}, Reply{2, 61, 25}, Reply{3, 62, 28}, Reply{4, 63, 17}, Reply{5, 64, 19}})
        EXPECT_EQ(applyReply(model, r), -1);
    EXPECT_EQ(model.pMotorBrakeCV, before.pMotorBrakeCV);
    // This stays -1 because no reply in this test used the code that sets it, and the unknown
    // replies did not set it either.
    EXPECT_EQ(model.pMiscPersistenceCV, -1);
    EXPECT_EQ(model.pSoundModeCV, before.pSoundModeCV);
    // This stays -1 as well, never touched by the unknown block 5 code 19.
    EXPECT_EQ(model.pOffsetFuncSetCV, -1);
}

TEST_F(MfxDirectoryTables, LaterBlocksRecordTheirGroupsAndArrayElements)
{
    MfxConfigModel model;
    // Code 17 fills element 0 of the servo array; the second reply at 521 replaces the first at
    // 520.
    applyReply(model, {10, 520, 17});
    applyReply(model, {10, 521, 17});
    applyReply(model, {10, 530, 16});
    // Element 1 stays -1 until a code 18 reply arrives.
    EXPECT_EQ(model.pSemaphoreServoServoCV, (std::array<qint64, 2>{521, -1}));
    EXPECT_EQ(model.pSemaphoreServoStuetzProIntCV, 530);
    applyReply(model, {10, 522, 18});
    EXPECT_EQ(model.pSemaphoreServoServoCV, (std::array<qint64, 2>{521, 522}));

    // This records CVs 617, 618 and 619 for codes 17, 18 and 19.
    for (qint64 code : {17, 18, 19})
        applyReply(model, {13, 600 + code, code});
    applyReply(model, {13, 640, 16});
    // Element 0 is no slave's.
    EXPECT_EQ(model.pSusiSlaveCV, (std::array<qint64, 4>{-1, 617, 618, 619}));
    EXPECT_EQ(model.pSusiTeilnehmerNrCV, 640);

    applyReply(model, {12, 700, 19});
    EXPECT_EQ(model.pEnergyFaktorCV, 700);
    applyReply(model, {9, 410, 32});
    // Code 19 only names its group, so it must leave the configuration CV at 410.
    applyReply(model, {9, 411, 19}); // named only
    EXPECT_EQ(model.pSemaphoreKonfigKonfigurationCV, 410);
    applyReply(model, {8, 305, 21});
    EXPECT_EQ(model.pSpieleweltSimFahrdauerCV, 305);
    applyReply(model, {11, 800, 17});
    EXPECT_EQ(model.pTelemetryFahrdauerCV, 800);

    // Outputs and unknown codes keep nothing in the model.
    const MfxConfigModel before = model;
    // The block 7 reply is a known output code but records nothing; the other replies use unknown
    // codes; all of them must return -1.
    for (const Reply &r : {Reply{7, 900, 16, 3}, Reply{8, 901, 28}, Reply{9, 902, 26}, Reply{10, 903, 19},
                           Reply{11, 904, 20}, Reply{12, 905, 21}, Reply{13, 906, 22}})
        EXPECT_EQ(applyReply(model, r), -1);
    EXPECT_EQ(model.pSemaphoreServoServoCV, before.pSemaphoreServoServoCV);
    EXPECT_EQ(model.pSusiSlaveCV, before.pSusiSlaveCV);
    // This and the next checks stay -1 because nothing in this test set them.
    EXPECT_EQ(model.pEnergyConfigFlagsCV, -1);
    EXPECT_EQ(model.pEnergyWaitCV, -1);
    EXPECT_EQ(model.pTelemetryEmpfangsfehlerCV, -1);
    EXPECT_EQ(model.pSpieleweltSimPlusModeCV, -1);
    EXPECT_EQ(model.pSemaphoreKonfigFlagsCV, -1);
}

TEST(MfxDirectoryRowSearch, FindsTheFirstRowWithTheTagAndReadsMissingTagsAs0)
{
    // Row 0 holds an empty QVariant, and tag 7 appears at rows 1 and 3.
    const QList<QVariant> tags = {QVariant(), QVariant::fromValue(qint64(7)), QVariant::fromValue(qint64(9)),
                                  QVariant::fromValue(qint64(7))};
    // The lambda reads a tag by row, and the search reaches the list only through it.
    const auto tagAt = [&](qint64 row) { return tags[row]; };
    // The search stops at the first match, row 1, not row 3.
    EXPECT_EQ(mfxFirstRowWithTag(tags.size(), tagAt, 7), 1);
    EXPECT_EQ(mfxFirstRowWithTag(tags.size(), tagAt, 9), 2);
    // The empty variant at row 0 is read as 0, so a search for 0 finds row 0.
    EXPECT_EQ(mfxFirstRowWithTag(tags.size(), tagAt, 0), 0);
    // A tag that is in no row gives -1.
    EXPECT_EQ(mfxFirstRowWithTag(tags.size(), tagAt, 8), -1);
    // With a row count of 0 no row is read, so even a tag that is present gives -1.
    EXPECT_EQ(mfxFirstRowWithTag(0, tagAt, 7), -1);
}

TEST(MfxDirectoryCodeCell, WritesDecimalThenUpperCaseHex)
{
    // The decimal value comes first, then the hex value in upper case with an "h" suffix and no
    // zero padding.
    EXPECT_EQ(mfxCodeCellText(200), QStringLiteral("200 (C8h)"));
    EXPECT_EQ(mfxCodeCellText(16), QStringLiteral("16 (10h)"));
    // Zero prints as "0 (0h)", with a single hex digit.
    EXPECT_EQ(mfxCodeCellText(0), QStringLiteral("0 (0h)"));
}

} // namespace
