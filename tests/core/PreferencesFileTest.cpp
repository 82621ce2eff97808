/*
 * Tests the preferences property-list file from end to end: the app writes it on quit, a fresh app
 * reads it on the next run, and each test checks the bytes on disk, the values read back and what
 * the presenter reported. The fixture supplies the file path under the configuration folder, raw
 * file access, and a helper that wraps entry lines in the header and footer the program writes.
 * nextRun restarts the app before reading, so every read starts from defaults. fixedRows pairs
 * each fixed key, in file order, with a CoreSettings member pointer and a non-default value.
 * setMember and memberValue use the variant's held alternative to store or fetch that value.
 */
#include "core/PListAccess.h"
#include "support/AppFixture.h"
#include "transport/BroadcastCU.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <limits>
#include <variant>

namespace {

using S = CoreSettings;
using Member = std::variant<std::monostate, QString S::*, qint64 S::*, bool S::*>;

// Fixture whose helpers all work on the one preferences file under configDir(), so every test
// reads and writes the same path the app uses.
class PreferencesFileTest : public AppFixture
{
protected:
    // Built from configDir() each time it is called, so it follows whatever folder the fixture
    // gives.
    QString prefsPath() const { return configDir() + QStringLiteral("/ZelmPrefs.plist"); }

    // Gives an empty array when the file cannot be opened, so a missing file and an empty file
    // look the same to callers.
    QByteArray fileBytes() const
    {
        QFile file(prefsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Truncates first, so bytes from an earlier, longer file never survive into the next case. A
    // failed open stops the test.
    void writeRaw(const QByteArray &bytes) const
    {
        QFile file(prefsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A file as the program writes it, holding only these entry lines.
    void writeEntries(const QByteArray &entries) const
    {
        // The header has no DOCTYPE line, unlike the one the writer emits, so every test using it
        // also shows that the reader does not need that line.
        writeRaw(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n") + entries
                 + "</dict>\n</plist>\n");
    }

    // The next run of the program: a fresh App that reads the file.
    void nextRun()
    {
        // A fresh app carries only defaults, so whatever differs after the read came from the
        // file.
        restartApp();
        app().ReadPreferencesFileAsPList();
    }

    // Reads the file back with the program's own reader and gives the keys in the order they
    // appear, repeats included.
    QStringList keysInFile() const
    {
        PListLineReader input(fileBytes());
        // Skips everything up to the dict opening so that the header lines are not taken for
        // entries.
        PListAccess::ReadUntilDictBegin(&input);
        QStringList keys;
        while (!input.atEnd()) {
            const QString key = PListAccess::ReadPListEntry(&input);
            // Empty results are not counted, so only real entry keys reach the list.
            if (!key.isEmpty())
                keys << key;
        }
        return keys;
    }
};

// Uses the writer's layout: a tab, the key element, a tab, the value element and a newline, as the
// exact head in FileBeginsAndEndsWithExactBytes shows.
QByteArray entryLine(const char *key, const QByteArray &element)
{
    return QByteArray("\t<key>") + key + "</key>\t" + element + "\n";
}

QByteArray integerLine(const char *key, qint64 value)
{
    // The number is written in decimal, so a negative value such as -20 becomes
    // "<integer>-20</integer>".
    return entryLine(key, "<integer>" + QByteArray::number(value) + "</integer>");
}

QByteArray stringLine(const char *key, const QByteArray &text)
{
    // The text is inserted as given, without escaping, so a case can place raw markup inside the
    // element.
    return entryLine(key, "<string>" + text + "</string>");
}

// Every fixed key in file order, with a value that is not its default.
struct Row
{
    // Spelled as in the file; writing and reading are both checked against this exact spelling and
    // order.
    const char *key;
    // Holds std::monostate for FileType, Generator and Version, which have no settings field to
    // set or compare.
    Member member;
    // Its type must match the member's alternative: QString for text, qint64 for integers, bool
    // for flags.
    QVariant value;
};

const QList<Row> &fixedRows()
{
    // Built once on first call and shared by every test; the order here is the order keysInFile
    // must find in the written file.
    static const QList<Row> rows{
        {"FileType", {}, {}},
        {"Generator", {}, {}},
        {"Version", {}, {}},
        {"Language", &S::gLanguage, qint64(4)},
        {"NewsRead", &S::gNewsRead, true},
        {"Device", &S::gDevice, qint64(9)},
        {"EthernetAddr", &S::gEthernetAddr, QStringLiteral("192.168.1.5")},
        {"EthernetCard", &S::gEthernetCard, qint64(2)},
        {"EthernetProtocol", &S::gEthernetProtocol, qint64(1)},
        {"EthernetTCPPort", &S::gEthernetPort, qint64(1234)},
        {"EthernetTryToReconnect", &S::gEthernetTryToReconnect, qint64(7)},
        {"EthernetTryToConnectAtStart", &S::gEthernetTryToStartup, qint64(1)},
        {"BroadcastPortIn", &S::gBroadcastPortIn, qint64(2000)},
        {"BroadcastPortOut", &S::gBroadcastPortOut, qint64(65535)},
        {"BroadcastUsePortIn", &S::gBroadcastUsePortIn, false},
        {"BroadcastUsePortOut", &S::gBroadcastUsePortOut, false},
        {"BroadcastAcceptInFromRemoteIP", &S::gBroadCastAcceptInFromRemote, false},
        {"BroadcastAcceptInFromLocalIP", &S::gBroadCastAcceptInFromLocal, true},
        {"BroadcastAcceptInFromBroadcastIP", &S::gBroadCastAcceptInFrom255, false},
        {"BroadcastAcceptInFromAnyIP", &S::gBroadCastAcceptInFromAll, false},
        {"BroadcastAcceptInAtPortIncoming", &S::gBroadCastAcceptInAtPortIn, false},
        {"BroadcastAcceptInAtPortOutgoing", &S::gBroadCastAcceptInAtPortOut, true},
        {"BroadcastAcceptPingCommand", &S::gBroadcastAcceptPing, true},
        {"BroadcastCS2Hashcode", &S::gBroadcastCS2Hash, qint64(0xBEEF)},
        {"ComPort", &S::gComPort, qint64(3)},
        {"ComPortName", &S::gComPortName, QStringLiteral("/dev/ttyUSB0")},
        {"Baud", &S::gComBaud, qint64(15)},
        {"Bits", &S::gComBits, qint64(2)},
        {"Parity", &S::gComParity, qint64(1)},
        {"Stop", &S::gComStop, qint64(0)},
        {"CTS-FlowControl", &S::gComCTS, true},
        {"DTR-FlowControl", &S::gComDTR, true},
        {"ComPortInitByBreak", &S::gComInitByBreak, false},
        {"ComInitIncludesReset", &S::gComInitIncludesReset, false},
        {"ComLeaveDTROnClose", &S::gComLeaveDTROnClose, true},
        {"DelayBetweenTwoM4CVReads", &S::gDelayTicksBetweenMfxCVRead, qint64(60)},
        {"DelayTimeoutTwoM4CVWrite", &S::gDelayTicksTimeoutMfxCVWrite, qint64(300)},
        {"WindowUDPSetupVisibleOnStartup", &S::gWindowUDPSetupOnStart, false},
        {"WindowMainWidth", &S::gWindowMainWidth, qint64(500)},
        {"WindowMainHeight", &S::gWindowMainHeight, qint64(-20)},
        {"BroadcastTimerLookingForCS2Abfragekanaele", &S::gSyntaxTimerLookingForCS2Abfragekanaele, qint64(0)},
        {"BroadcastSendAutomaticCS2Ping", &S::gSyntaxSendAutomaticCS2Ping, true},
        {"BroadcastTimerLookingForCS2FuelActual", &S::gSyntaxTimerLookingForCS2FuelActual, qint64(20)},
        {"EthernetSyntaxCS2AutomaticBootAfterInit", &S::gSyntaxCS2AutomaticBootAfterInit, false},
        {"EthernetSyntaxCS2LastGleisprotFreischalten", &S::gSyntaxCS2LastGleisProtokolleFreischalten, qint64(5)},
        {"EthernetSyntaxCS2IgnoreSensorEvents", &S::gSyntaxCS2IgnoreSensorEvents, true},
        {"MetaColumnPrefillWithDefaults", &S::gMetaColumnPrefillWithDefaults, false},
        {"MetaColumnPrefillWithExtendedDefaults", &S::gMetaColumnPrefillWithExtDefaults, true},
        {"MetaColumnDefaultsLokomotiveMainList", &S::gMetaColumnDefaults1Lokomotive,
         QStringLiteral("a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;w;")},
        {"MetaColumnDefaultsLokomotiveSubTitle", &S::gMetaColumnDefaults2Lokomotive, QStringLiteral("fn")},
        {"MetaColumnDefaultsLokomotiveSubList", &S::gMetaColumnDefaults3Lokomotive, QStringLiteral("a\\b\\c\\d\\e\\f\\")},
        {"MetaColumnDefaultsLokomotivePrgTitle", &S::gMetaColumnDefaults4Lokomotive, QStringLiteral("p4")},
        {"MetaColumnDefaultsLokomotivePrgList", &S::gMetaColumnDefaults5Lokomotive, QStringLiteral("p5\\")},
        {"MetaColumnDefaultsLokomotiveRegTitle", &S::gMetaColumnDefaults6Lokomotive, QStringLiteral("r6")},
        {"MetaColumnDefaultsLokomotiveRegList", &S::gMetaColumnDefaults7Lokomotive, QStringLiteral("r7\\")},
        {"MetaColumnDefaultsLokomotiveTraktionTitle", &S::gMetaColumnDefaults8Lokomotive, QStringLiteral("t8")},
        {"MetaColumnDefaultsLokomotiveTraktionList", &S::gMetaColumnDefaults9Lokomotive, QStringLiteral("t9")},
        {"MetaColumnDefaultsGleisbildMainList", &S::gMetaColumnDefaults1Gleisbild, QStringLiteral("g;")},
        {"MetaColumnDefaultsMfxDefMainList", &S::gMetaColumnDefaults1mfxdef, QStringLiteral("m;")},
        {"StopwatchWindowLeft", &S::gStoppuhrFensterX0, qint64(-100)},
        {"StopwatchWindowTop", &S::gStoppuhrFensterY0, qint64(41)},
        {"StopwatchWindowWidth", &S::gStoppuhrFensterWidth, qint64(401)},
        {"StopwatchWindowHeight", &S::gStoppuhrFensterHeight, qint64(361)},
        {"StopwatchWindowListboxTextSize", &S::gStoppuhrFensterTextSize, qint64(12)},
        {"StopwatchWindowDistance", &S::gStoppuhrFensterDistance, qint64(1000)},
        {"StopwatchWindowUnit", &S::gStoppuhrFensterUnit, qint64(2)},
        {"StopwatchWindowScale", &S::gStoppuhrFensterScale, qint64(160)},
        {"StopwatchWindowGKennerStart", &S::gStoppuhrFensterStartGeraetekenner, qint64(5)},
        {"StopwatchWindowGKennerStop", &S::gStoppuhrFensterStopGeraetekenner, qint64(6)},
        {"StopwatchWindowSensorStart", &S::gStoppuhrFensterStartSensor, qint64(7)},
        {"StopwatchWindowSensorStop", &S::gStoppuhrFensterStopSensor, qint64(8)},
        {"StopwatchWindowSenseModeStart", &S::gStoppuhrFensterStartSenseMode, qint64(1)},
        {"StopwatchWindowSenseModeStop", &S::gStoppuhrFensterStopSenseMode, qint64(2)},
        {"RecentMaxCount", &S::gMenuSizeRecentFiles, qint64(7)},
        {"RecentAutoLoadOnStartup", &S::gStartupLoadLastRecent, qint64(3)},
    };
    return rows;
}

// Only the alternative the variant holds is used, and the QVariant is converted to that type. A
// monostate member is left untouched.
void setMember(CoreSettings &s, const Member &member, const QVariant &value)
{
    if (const auto *text = std::get_if<QString S::*>(&member))
        s.**text = value.toString();
    else if (const auto *integer = std::get_if<qint64 S::*>(&member))
        s.**integer = value.toLongLong();
    else if (const auto *boolean = std::get_if<bool S::*>(&member))
        s.**boolean = value.toBool();
}

// A monostate member yields an invalid QVariant, which is why callers skip those rows before
// comparing.
QVariant memberValue(const CoreSettings &s, const Member &member)
{
    if (const auto *text = std::get_if<QString S::*>(&member))
        return s.**text;
    if (const auto *integer = std::get_if<qint64 S::*>(&member))
        return s.**integer;
    if (const auto *boolean = std::get_if<bool S::*>(&member))
        return s.**boolean;
    return {};
}

} // namespace

TEST_F(PreferencesFileTest, FirstStartWithoutFileChangesNothingAndShowsNothing)
{
    // The file written from pure defaults is kept as the reference before it is deleted.
    app().WritePreferencesFileAsPList();
    const QByteArray fromDefaults = fileBytes();
    ASSERT_FALSE(fromDefaults.isEmpty());
    ASSERT_TRUE(QFile::remove(prefsPath()));

    // The run without a file must neither tell the user anything nor invent recent files.
    nextRun();
    EXPECT_TRUE(presenter->events.isEmpty()) << presenter->events.join(u'\n').toStdString();
    EXPECT_EQ(app().recentFiles().paths(), QStringList());

    // The quit creates the file, and it holds exactly the defaults.
    app().WritePreferencesFileAsPList();
    // Byte equality with the reference shows that reading a missing file changed no setting.
    EXPECT_EQ(fileBytes(), fromDefaults);
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(PreferencesFileTest, EverySettingRecentFileAndIconSlotComesBack)
{
    // app() is passed where CoreSettings is expected, so every non-default value lands in the
    // running app.
    for (const Row &row : fixedRows())
        setMember(app(), row.member, row.value);
    app().RecentFileMenuAdd(QStringLiteral("/docs/A.cs2"), false);
    app().RecentFileMenuAdd(QStringLiteral("/docs/B.cs2"), false);
    app().RecentFileMenuAdd(QStringLiteral("/docs/C.cs2"), false);
    // Slot 0 is complete, slot 4 has a name and a use flag but no path, and slot 9 has a path but
    // its use flag stays false.
    app().gCS3IconPathsNames[0] = QStringLiteral("Zero");
    app().gCS3IconPathsUseIt[0] = true;
    app().gCS3IconPathsPaths[0] = QStringLiteral("/icons/0");
    app().gCS3IconPathsNames[4] = QStringLiteral("no path, not kept");
    app().gCS3IconPathsUseIt[4] = true;
    app().gCS3IconPathsNames[9] = QStringLiteral("Nine");
    app().gCS3IconPathsPaths[9] = QStringLiteral("http://cs3/app/assets/lok/");
    app().WritePreferencesFileAsPList();

    QStringList expectedKeys;
    for (const Row &row : fixedRows())
        expectedKeys << QString::fromLatin1(row.key);
    // After the fixed keys come one RecentFile per path, then the three icon keys of each slot in
    // Name, Use, Path order. Only slots 0 and 9 appear, since slot 4 has no path.
    expectedKeys << QStringLiteral("RecentFile") << QStringLiteral("RecentFile") << QStringLiteral("RecentFile")
                 << QStringLiteral("CS3IconPath0Name") << QStringLiteral("CS3IconPath0Use")
                 << QStringLiteral("CS3IconPath0Path") << QStringLiteral("CS3IconPath9Name")
                 << QStringLiteral("CS3IconPath9Use") << QStringLiteral("CS3IconPath9Path");
    EXPECT_EQ(keysInFile(), expectedKeys);

    nextRun();
    // Rows with no member are skipped; the rest must come back equal to the value that was set.
    for (const Row &row : fixedRows()) {
        if (!std::holds_alternative<std::monostate>(row.member)) {
            EXPECT_EQ(memberValue(app(), row.member), row.value) << row.key;
        }
    }
    EXPECT_EQ(app().recentFiles().paths(),
              QStringList({QStringLiteral("/docs/A.cs2"), QStringLiteral("/docs/B.cs2"), QStringLiteral("/docs/C.cs2")}));
    EXPECT_EQ(app().gCS3IconPathsNames[0], QStringLiteral("Zero"));
    EXPECT_TRUE(app().gCS3IconPathsUseIt[0]);
    EXPECT_EQ(app().gCS3IconPathsPaths[0], QStringLiteral("/icons/0"));
    // Slot 4 was never written, so after the restart its name and flag are back at their defaults.
    EXPECT_EQ(app().gCS3IconPathsNames[4], QString());
    EXPECT_FALSE(app().gCS3IconPathsUseIt[4]);
    EXPECT_EQ(app().gCS3IconPathsNames[9], QStringLiteral("Nine"));
    // A false use flag is stored and read back as false, not dropped with the slot.
    EXPECT_FALSE(app().gCS3IconPathsUseIt[9]);
    EXPECT_EQ(app().gCS3IconPathsPaths[9], QStringLiteral("http://cs3/app/assets/lok/"));
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(PreferencesFileTest, FileBeginsAndEndsWithExactBytes)
{
    // Set so that the Version entry in the head shows a known value.
    app().gMyVersion = QStringLiteral("2.5b1");
    app().WritePreferencesFileAsPList();
    const QByteArray bytes = fileBytes();
    // The defaults pinned here are Device 13, NewsRead false and an empty EthernetAddr. Language
    // is taken from the app, since its default is not fixed by this test.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                            "<plist version=\"1.0\">\n"
                            "<dict>\n"
                            "\t<key>FileType</key>\t<string>PREFS</string>\n"
                            "\t<key>Generator</key>\t<string>Zelm</string>\n"
                            "\t<key>Version</key>\t<string>2.5b1</string>\n"
                            "\t<key>Language</key>\t<integer>" + QByteArray::number(app().gLanguage) + "</integer>\n"
                            "\t<key>NewsRead</key>\t<false/>\n"
                            "\t<key>Device</key>\t<integer>13</integer>\n"
                            "\t<key>EthernetAddr</key>\t<string></string>\n";
    EXPECT_EQ(bytes.left(head.size()), head);
    // The hash is written as four hexadecimal digits inside a string element, not as an integer
    // element.
    EXPECT_TRUE(bytes.contains("\n\t<key>BroadcastCS2Hashcode</key>\t<string>0300</string>\n"));
    EXPECT_TRUE(bytes.endsWith("\t<key>RecentAutoLoadOnStartup</key>\t<integer>0</integer>\n</dict>\n</plist>\n"));
    // Every line ends in a bare newline.
    EXPECT_FALSE(bytes.contains('\r'));
}

TEST_F(PreferencesFileTest, ReadingRules)
{
    struct Case
    {
        const char *name;
        QByteArray entries;
        Member member;
        QVariant expected;
    };
    // 22 letters with 21 semicolons, 43 characters. left(41) drops ";v", leaving 21 fields, one
    // short of what the main list needs.
    const QByteArray longList = "a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v";
    // The sub-list cases count backslashes the same way: "a\b\c\" has three separators and so four
    // fields, and it is replaced by the default; "a\b\c\d\" has five fields and is kept.
    const QList<Case> cases{
        // Column lists: fields are separators plus one, a trailing empty one included.
        {"main list of 21 fields ignored", stringLine("MetaColumnDefaultsLokomotiveMainList", longList.left(41)),
         &S::gMetaColumnDefaults1Lokomotive, S().gMetaColumnDefaults1Lokomotive},
        {"main list of 22 fields taken", stringLine("MetaColumnDefaultsLokomotiveMainList", longList),
         &S::gMetaColumnDefaults1Lokomotive, QString::fromLatin1(longList)},
        {"sub list of 4 fields replaced", stringLine("MetaColumnDefaultsLokomotiveSubList", "a\\b\\c\\"),
         &S::gMetaColumnDefaults3Lokomotive, QStringLiteral("nr\\typ\\dauer\\wert\\fs\\")},
        {"sub list of 5 fields kept", stringLine("MetaColumnDefaultsLokomotiveSubList", "a\\b\\c\\d\\"),
         &S::gMetaColumnDefaults3Lokomotive, QStringLiteral("a\\b\\c\\d\\")},
        // Keys in any letter case; FileType and Generator are never looked at.
        {"lower-case key", stringLine("FileType", "OTHER") + stringLine("Generator", "Someone") + integerLine("language", 2),
         &S::gLanguage, qint64(2)},
        {"upper-case key", entryLine("NEWSREAD", "<true/>"), &S::gNewsRead, true},
        {"language index is not range-tested", integerLine("Language", 99), &S::gLanguage, qint64(99)},
        {"hash is hexadecimal text", stringLine("BroadcastCS2Hashcode", "1A2B"), &S::gBroadcastCS2Hash, qint64(0x1A2B)},
        {"unreadable hash is 0", stringLine("BroadcastCS2Hashcode", "zz"), &S::gBroadcastCS2Hash, qint64(0)},
        {"later entry of a key wins", integerLine("Device", 9) + integerLine("Device", 7), &S::gDevice, qint64(7)},
        {"fraction rounded", entryLine("Device", "<integer>8.6</integer>"), &S::gDevice, qint64(9)},
        {"text under an integer key", stringLine("Device", "9"), &S::gDevice, qint64(9)},
        {"huge integer saturates", entryLine("WindowMainWidth", "<integer>1e30</integer>"), &S::gWindowMainWidth,
         std::numeric_limits<qint64>::max()},
        {"integer under a Boolean key", entryLine("NewsRead", "<integer>1</integer>"), &S::gNewsRead, true},
        {"integer under a text key", integerLine("EthernetAddr", 42), &S::gEthernetAddr, QStringLiteral("42")},
        {"nested dict under a text key", entryLine("ComPortName", "<dict><key>a</key></dict>"), &S::gComPortName,
         QStringLiteral("<key>a</key>")},
    };
    // Each case writes a file holding only its own entries and restarts, so no value carries over
    // from an earlier case.
    for (const Case &c : cases) {
        writeEntries(c.entries);
        nextRun();
        EXPECT_EQ(memberValue(app(), c.member), c.expected) << c.name;
    }
    // None of these odd inputs is reported to the user.
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(PreferencesFileTest, DamagedFileIsReadInOnePassKeepsDefaultsFromTheDamageOnAndSaysSo)
{
    // 320 KB of lines after a key whose value never completes; read line by
    // line with a fresh search of all that was gathered, the time grew with
    // the square of the size.
    QByteArray filler;
    // 10000 lines of 32 bytes each; the "</key>" and "<k" pieces put near-markup on every line
    // without ever closing the value.
    for (int i = 0; i < 10000; ++i)
        filler += "0123456789 abcdefghij </key> <k\n";
    struct Case
    {
        const char *name;
        QByteArray damage;
    };
    // The first two cases are hundreds of kilobytes long; the third is a single short line ending
    // the file with an unclosed integer.
    const Case cases[] = {
        {"no value element follows the key", "\t<key>Language</key>\t\n" + filler},
        {"a text that never closes", "\t<key>Language</key>\t<string>" + filler},
        {"a number cut off at the end", "\t<key>Language</key>\t<integer>3"},
    };
    // The time of a sound file of the same size, read on the same machine just
    // before: a read that stays linear takes about as long, one that searches
    // all it gathered at every line takes tens of times longer, however fast
    // or busy the machine is.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A sound file made of Device lines at least as long as the damage, so both reads handle
        // about as many bytes.
        QByteArray sound = integerLine("Device", 9);
        while (sound.size() < c.damage.size())
            sound += integerLine("Device", 9);
        writeEntries(sound);
        // Restarted before timing, so both reads start from a fresh app with defaults.
        restartApp();
        QElapsedTimer timer;
        timer.start();
        app().ReadPreferencesFileAsPList();
        const qint64 linear = timer.elapsed();

        // The Device entry comes before the damage, so it must survive the read.
        writeEntries(integerLine("Device", 9) + c.damage);
        restartApp();
        // Taken from the fresh app before reading, so the check compares against the true default
        // whatever it is.
        const qint64 language = app().gLanguage;
        timer.start();
        app().ReadPreferencesFileAsPList();
        // Up to ten times the sound read, plus 200 ms of slack. For the short third case the sound
        // read can take 0 ms, and the slack keeps the bound from being zero.
        EXPECT_LT(timer.elapsed(), 10 * linear + 200);
        EXPECT_EQ(app().gDevice, 9) << "the entry before the damage is kept";
        // Language is the key whose value is damaged, so it keeps the default read just before.
        EXPECT_EQ(app().gLanguage, language);
        // Exactly one message per damaged read; the restart clears what earlier cases gathered.
        EXPECT_EQ(presenter->messages,
                  QStringList(QStringLiteral("Preferences file is damaged: an entry ends without its value. "
                                             "The settings from that entry on keep their defaults.")));
    }
}

TEST_F(PreferencesFileTest, IconPathKeysPickTheirSlotByOneCharacter)
{
    // "12" gives slot 1 from its first character, and "XY" in lower-case letters gives slot 0. The
    // Use flag is given as an integer, "Other" is no known suffix, and the bare prefix ends in
    // "Path" with no slot character.
    writeEntries(stringLine("CS3IconPath12Name", "one") + stringLine("cs3iconpathXYname", "zero")
                 + entryLine("CS3IconPath7Use", "<integer>1</integer>") + stringLine("CS3IconPath7Path", "/p7")
                 + stringLine("CS3IconPath7Other", "ignored") + stringLine("CS3IconPath", "the key itself ends in Path"));
    nextRun();
    EXPECT_EQ(app().gCS3IconPathsNames[1], QStringLiteral("one"));
    EXPECT_EQ(app().gCS3IconPathsNames[0], QStringLiteral("zero"));
    // An integer 1 under a use key counts as true, as it does under other Boolean keys.
    EXPECT_TRUE(app().gCS3IconPathsUseIt[7]);
    EXPECT_EQ(app().gCS3IconPathsPaths[7], QStringLiteral("/p7"));
    // The bare prefix falls to slot 0 and, since it ends in "Path", sets that slot's path.
    EXPECT_EQ(app().gCS3IconPathsPaths[0], QStringLiteral("the key itself ends in Path"));
    // The unknown suffix "Other" set nothing, so slot 7's name stays empty.
    EXPECT_EQ(app().gCS3IconPathsNames[7], QString());
}

TEST_F(PreferencesFileTest, OutOfRangeValuesAreMendedOthersKept)
{
    struct Case
    {
        const char *name;
        QByteArray entries;
        qint64 S::*member;
        qint64 expected;
    };
    // Some values out of range keep the default (TCP port, UDP port in, baud, bits, parity, stop).
    // Others are pulled to a bound: negatives to 0, the write time-out to 360, the channel poll to
    // 240, the recent count to 255. A value inside the range is taken unchanged, as port 1 and
    // baud index 20 show.
    const QList<Case> cases{
        {"TCP port 0 keeps the default", integerLine("EthernetTCPPort", 0), &S::gEthernetPort, 15731},
        {"TCP port 65536 keeps the default", integerLine("EthernetTCPPort", 65536), &S::gEthernetPort, 15731},
        {"UDP port in negative", integerLine("BroadcastPortIn", -1), &S::gBroadcastPortIn, 15730},
        {"UDP port out 1 taken", integerLine("BroadcastPortOut", 1), &S::gBroadcastPortOut, 1},
        {"baud index beyond the list", integerLine("Baud", 21), &S::gComBaud, 17},
        {"baud index 20 taken", integerLine("Baud", 20), &S::gComBaud, 20},
        {"baud given in baud", integerLine("Baud", 250000), &S::gComBaud, 17},
        {"data bits beyond the list", integerLine("Bits", 4), &S::gComBits, 3},
        {"parity beyond the list", integerLine("Parity", 3), &S::gComParity, 0},
        {"stop bits negative", integerLine("Stop", -1), &S::gComStop, 2},
        {"read delay 0, the pop-up's first row, kept", integerLine("DelayBetweenTwoM4CVReads", 0), &S::gDelayTicksBetweenMfxCVRead, 0},
        {"write time-out 0 kept", integerLine("DelayTimeoutTwoM4CVWrite", 0), &S::gDelayTicksTimeoutMfxCVWrite, 0},
        {"read delay negative raised to 0", integerLine("DelayBetweenTwoM4CVReads", -1), &S::gDelayTicksBetweenMfxCVRead, 0},
        {"write time-out negative raised", integerLine("DelayTimeoutTwoM4CVWrite", -50), &S::gDelayTicksTimeoutMfxCVWrite, 0},
        {"write time-out huge lowered", integerLine("DelayTimeoutTwoM4CVWrite", 1000000), &S::gDelayTicksTimeoutMfxCVWrite, 360},
        {"fuel poll 0 s raised", integerLine("BroadcastTimerLookingForCS2FuelActual", 0), &S::gSyntaxTimerLookingForCS2FuelActual, 1},
        {"fuel poll 99 s lowered", integerLine("BroadcastTimerLookingForCS2FuelActual", 99), &S::gSyntaxTimerLookingForCS2FuelActual, 20},
        {"channel poll 0 means none", integerLine("BroadcastTimerLookingForCS2Abfragekanaele", 0), &S::gSyntaxTimerLookingForCS2Abfragekanaele, 0},
        {"channel poll negative", integerLine("BroadcastTimerLookingForCS2Abfragekanaele", -3), &S::gSyntaxTimerLookingForCS2Abfragekanaele, 0},
        {"channel poll beyond 240", integerLine("BroadcastTimerLookingForCS2Abfragekanaele", 5000), &S::gSyntaxTimerLookingForCS2Abfragekanaele, 240},
        {"recent count huge", integerLine("RecentMaxCount", 1000000000000LL), &S::gMenuSizeRecentFiles, 255},
        {"recent count negative", integerLine("RecentMaxCount", -3), &S::gMenuSizeRecentFiles, 0},
        {"reopen count above the recent count, stored first",
         integerLine("RecentAutoLoadOnStartup", 20) + integerLine("RecentMaxCount", 5), &S::gStartupLoadLastRecent, 5},
        {"reopen count negative", integerLine("RecentAutoLoadOnStartup", -1), &S::gStartupLoadLastRecent, 0},
        {"window size not range-tested", integerLine("WindowMainWidth", -7), &S::gWindowMainWidth, -7},
        {"device not range-tested", integerLine("Device", 12345), &S::gDevice, 12345},
    };
    for (const Case &c : cases) {
        writeEntries(c.entries);
        nextRun();
        // The pointer to a qint64 member is applied to the app directly, since these cases need no
        // variant.
        EXPECT_EQ(app().*c.member, c.expected) << c.name;
    }
}

TEST_F(PreferencesFileTest, VersionRuleDecidesTheNewsFlag)
{
    struct Case
    {
        const char *name;
        QByteArray entries;
        bool expectedNewsRead;
    };
    const QList<Case> cases{
        {"other version clears the stored flag", stringLine("Version", "2.4") + entryLine("NewsRead", "<true/>"), false},
        {"other version after the flag", entryLine("NewsRead", "<true/>") + stringLine("version", "2.4"), false},
        {"same version in another letter case", stringLine("Version", "2.5B1") + entryLine("NewsRead", "<true/>"), true},
        {"no version keeps the flag as read", entryLine("NewsRead", "<true/>"), true},
        {"last version entry counts", stringLine("Version", "2.5b1") + stringLine("Version", "1.0")
                                          + entryLine("NewsRead", "<true/>"), false},
    };
    for (const Case &c : cases) {
        writeEntries(c.entries);
        restartApp();
        // Set after the restart and before the read, as the running program's own version, which
        // the file must not overwrite.
        app().gMyVersion = QStringLiteral("2.5b1");
        app().ReadPreferencesFileAsPList();
        // The flag stays true only when the last Version entry matches in any letter case, or when
        // no Version entry exists. A mismatch clears it whether it comes before or after NewsRead.
        EXPECT_EQ(app().gNewsRead, c.expectedNewsRead) << c.name;
        EXPECT_EQ(app().gMyVersion, QStringLiteral("2.5b1")) << c.name;
    }
}

TEST_F(PreferencesFileTest, RecentFilesKeepOrderLimitAndDropRepeats)
{
    // With a limit of 2, the empty path is skipped, "/D/a.CS2" repeats A in another letter case
    // and is dropped, and C is cut off by the limit.
    writeEntries(integerLine("RecentMaxCount", 2) + stringLine("RecentFile", "/d/A.cs2") + stringLine("RecentFile", "")
                 + stringLine("RecentFile", "/d/B.cs2") + stringLine("RecentFile", "/D/a.CS2")
                 + stringLine("RecentFile", "/d/C.cs2"));
    nextRun();
    EXPECT_EQ(app().recentFiles().paths(), QStringList({QStringLiteral("/d/A.cs2"), QStringLiteral("/d/B.cs2")}));

    // A count lowered during the run limits what is written.
    app().gMenuSizeRecentFiles = 10;
    app().RecentFileMenuAdd(QStringLiteral("/d/C.cs2"), true);
    // Lowered after C was added; only the write below sees this limit.
    app().gMenuSizeRecentFiles = 1;
    app().WritePreferencesFileAsPList();
    EXPECT_EQ(keysInFile().count(QStringLiteral("RecentFile")), 1);
    nextRun();
    // The one path kept is C, so the newly added path comes first in the list.
    EXPECT_EQ(app().recentFiles().paths(), QStringList({QStringLiteral("/d/C.cs2")}));
}

TEST_F(PreferencesFileTest, PathsWithMarkupAndLineEndsSurvive)
{
    // Holds an ampersand, angle brackets, double quotes, a literal "&amp;" and a line feed, each
    // of which must be escaped or kept when written.
    const QString odd = QStringLiteral("/home/u/Tom & Jerry/<new> \"x\" &amp;\nline.cs2");
    app().RecentFileMenuAdd(odd, false);
    app().gCS3IconPathsPaths[2] = odd;
    app().gEthernetAddr = QStringLiteral("</string>");
    app().WritePreferencesFileAsPList();
    // The ampersand, angle brackets and the existing "&amp;" are escaped, double quotes stay as
    // they are, and the line feed becomes "&#10;", so the path still takes one line.
    EXPECT_TRUE(fileBytes().contains("Tom &amp; Jerry/&lt;new&gt; \"x\" &amp;amp;&#10;line.cs2"));

    nextRun();
    EXPECT_EQ(app().recentFiles().paths(), QStringList(odd));
    EXPECT_EQ(app().gCS3IconPathsPaths[2], odd);
    // A value that looks like a closing tag comes back as plain text.
    EXPECT_EQ(app().gEthernetAddr, QStringLiteral("</string>"));
}

TEST_F(PreferencesFileTest, UnreadableFilesChangeNothingAndSpeakOnlyWhileDebugging)
{
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        QString message;
    };
    const QByteArray device9 = integerLine("Device", 9);
    const QList<Case> cases{
        {"no file", [] {}, QStringLiteral("No preferences file exists.")},
        {"empty file", [&] { writeRaw(QByteArray()); }, QStringLiteral("Preferences file is empty.")},
        {"no dict", [&] { writeRaw("<plist>\n" + device9); },
         QStringLiteral("Preferences file has wrong version-ID; will not be read.")},
        {"nothing after dict", [&] { writeRaw("<plist>\n" + device9 + "<dict>\n"); },
         QStringLiteral("Preferences file has wrong version-ID; will not be read.")},
        {"a folder in its place", [&] { QDir().mkpath(prefsPath()); }, QStringLiteral("Preferences file cannot be read.")},
    };
    // Each case runs twice: without debugging nothing is shown, and with it exactly one message
    // and one beep.
    for (const bool debugging : {false, true}) {
        for (const Case &c : cases) {
            // Both forms the path may take are removed, file or folder, so each case starts with
            // neither.
            QFile::remove(prefsPath());
            QDir(prefsPath()).removeRecursively();
            c.prepare();
            restartApp();
            app().gDebugging = debugging;
            app().ReadPreferencesFileAsPList();
            // Device keeps its default of 13, showing that nothing was taken from a file that
            // failed its checks.
            EXPECT_EQ(app().gDevice, 13) << c.name;
            EXPECT_EQ(presenter->messages, debugging ? QStringList(c.message) : QStringList()) << c.name;
            EXPECT_EQ(presenter->beeps, debugging ? 1 : 0) << c.name;
        }
    }
}

TEST_F(PreferencesFileTest, FailedWriteKeepsWhatWasThereAndSaysSo)
{
    // A folder where the file should be: it stays, with its content.
    ASSERT_TRUE(QDir().mkpath(prefsPath()));
    // An empty file inside the folder shows afterwards that the folder was not replaced or
    // emptied.
    QFile inside(prefsPath() + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    app().WritePreferencesFileAsPList();
    EXPECT_TRUE(QFileInfo(prefsPath()).isDir());
    EXPECT_TRUE(QFileInfo::exists(prefsPath() + QStringLiteral("/keep")));
    // A write failure is reported as a beep followed by the message, in that order.
    EXPECT_EQ(presenter->events,
              QStringList({QStringLiteral("beep"), QStringLiteral("message: Preferences file cannot be created.")}));
}

TEST_F(PreferencesFileTest, FailedWriteInReadOnlyFolderKeepsTheOldFile)
{
    app().gDevice = 9;
    app().WritePreferencesFileAsPList();
    const QByteArray old = fileBytes();
    ASSERT_FALSE(old.isEmpty());

    // The old permissions are kept so that they can be put back on every path out of the test.
    const QFile::Permissions writable = QFile::permissions(configDir());
    ASSERT_TRUE(QFile::setPermissions(configDir(), QFile::ReadOwner | QFile::ExeOwner));
    // Some users, such as an administrator, can write into a folder without write permission; the
    // probe detects this, and the test then restores the folder and is skipped.
    QFile probe(configDir() + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        QFile::setPermissions(configDir(), writable);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    // Changed so that a write that did succeed would give different bytes.
    app().gDevice = 13;
    app().WritePreferencesFileAsPList();
    // Restored right after the write, so the folder is writable again whatever the checks below
    // find.
    QFile::setPermissions(configDir(), writable);

    // The file written before the folder was locked is still there, byte for byte.
    EXPECT_EQ(fileBytes(), old);
    EXPECT_EQ(presenter->messages, QStringList(QStringLiteral("Preferences file cannot be created.")));
}

TEST_F(PreferencesFileTest, WritingCreatesAMissingConfigurationFolder)
{
    const QString nested = configDir() + QStringLiteral("/not/yet");
    // The configuration folder comes from this environment variable, and the new folder does not
    // exist yet.
    qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
    // The path follows the variable even though none of its folders exist.
    EXPECT_EQ(app().gmPreferencesFileNativePath(), nested + QStringLiteral("/ZelmPrefs.plist"));
    app().WritePreferencesFileAsPList();
    // The write creates both missing folders and then the file, and reports nothing.
    EXPECT_TRUE(QFileInfo(nested + QStringLiteral("/ZelmPrefs.plist")).isFile());
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(PreferencesFileTest, PathHelpers)
{
    EXPECT_EQ(App::gmGetPreferencesFolder(), configDir());
    EXPECT_EQ(App::gmPreferencesFileNativePath(), prefsPath());

    // An empty path gives the "no item" value, and its absolute path is empty.
    EXPECT_TRUE(App::isNoItem(App::gmGetFolderItem(QString())));
    EXPECT_EQ(App::gmAbsolutePath(App::gmGetFolderItem(QString())), QString());
    // A path to a file that does not exist still comes back as the same absolute text.
    EXPECT_EQ(App::gmAbsolutePath(App::gmGetFolderItem(QStringLiteral("/no/such/file.cs2"))),
              QStringLiteral("/no/such/file.cs2"));

    struct Case
    {
        QString executable;
        QString home;
    };
    // Each expected home ends in a slash, and an empty executable path gives an empty home.
    const QList<Case> cases{
        {QStringLiteral("/usr/bin/zelm"), QStringLiteral("/usr/bin/")},
        {QStringLiteral("/home/ZELM-tools/bin/zelm"), QStringLiteral("/home/")},
        {QStringLiteral("/Applications/Zelm.app/Contents/MacOS/Zelm"), QStringLiteral("/Applications/")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(App::ProgramHomeFolderOf(c.executable), c.home) << c.executable.toStdString();

    // The home folder of the running test binary must be a non-empty prefix of its own path.
    const QString running = QCoreApplication::applicationFilePath();
    EXPECT_TRUE(running.startsWith(App::gmGetProgramHomeFolder()));
    EXPECT_FALSE(App::gmGetProgramHomeFolder().isEmpty());
}

TEST_F(PreferencesFileTest, HashChangedOnTheUdpLinkDuringTheRunIsStored)
{
    BroadcastCU link;
    // The app is pointed at a link whose hash is changed during the run.
    app().gBroadcastOutDevice = &link;
    link.myCAN->SetMyHash(0x4711);
    app().WritePreferencesFileAsPList();
    // Cleared before the link goes out of scope, so the app keeps no pointer to it.
    app().gBroadcastOutDevice = nullptr;

    restartApp();
    app().ReadPreferencesFileAsPList();
    // The value read back is the link's hash, not the one held in gBroadcastCS2Hash before the
    // write.
    EXPECT_EQ(app().gBroadcastCS2Hash, 0x4711);
}
