#include "core/PreferencesFile.h"

#include "App.h"
#include "core/PListAccess.h"
#include "i18n/OwnTexts.h"
#include "transport/BroadcastCU.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <variant>

namespace {

void showWhileDebugging(const QString &text)
{
    if (app().gDebugging)
        App::ErrorMsgBox(text);
}

using PreferenceMember = std::variant<std::monostate,
                            QString CoreSettings::*,
                            qint64 CoreSettings::*,
                            bool CoreSettings::*>;

// The member's type gives the entry's form; the rows without one (FileType,
// Generator, Version, the hash) are texts with a rule of their own.
struct Key
{
    const char *name;
    PreferenceMember member;
};

// The fixed entries of the file, in file order.
const std::array<Key, 75> &keyTable()
{
    using S = CoreSettings;
    static const std::array<Key, 75> table{{
        {"FileType", {}},
        {"Generator", {}},
        {"Version", {}},
        {"Language", &S::gLanguage},
        {"NewsRead", &S::gNewsRead},
        {"Device", &S::gDevice},
        {"EthernetAddr", &S::gEthernetAddr},
        {"EthernetCard", &S::gEthernetCard},
        {"EthernetProtocol", &S::gEthernetProtocol},
        {"EthernetTCPPort", &S::gEthernetPort},
        {"EthernetTryToReconnect", &S::gEthernetTryToReconnect},
        {"EthernetTryToConnectAtStart", &S::gEthernetTryToStartup},
        {"BroadcastPortIn", &S::gBroadcastPortIn},
        {"BroadcastPortOut", &S::gBroadcastPortOut},
        {"BroadcastUsePortIn", &S::gBroadcastUsePortIn},
        {"BroadcastUsePortOut", &S::gBroadcastUsePortOut},
        {"BroadcastAcceptInFromRemoteIP", &S::gBroadCastAcceptInFromRemote},
        {"BroadcastAcceptInFromLocalIP", &S::gBroadCastAcceptInFromLocal},
        {"BroadcastAcceptInFromBroadcastIP", &S::gBroadCastAcceptInFrom255},
        {"BroadcastAcceptInFromAnyIP", &S::gBroadCastAcceptInFromAll},
        {"BroadcastAcceptInAtPortIncoming", &S::gBroadCastAcceptInAtPortIn},
        {"BroadcastAcceptInAtPortOutgoing", &S::gBroadCastAcceptInAtPortOut},
        {"BroadcastAcceptPingCommand", &S::gBroadcastAcceptPing},
        {"BroadcastCS2Hashcode", {}},
        {"ComPort", &S::gComPort},
        {"ComPortName", &S::gComPortName},
        {"Baud", &S::gComBaud},
        {"Bits", &S::gComBits},
        {"Parity", &S::gComParity},
        {"Stop", &S::gComStop},
        {"CTS-FlowControl", &S::gComCTS},
        {"DTR-FlowControl", &S::gComDTR},
        {"ComPortInitByBreak", &S::gComInitByBreak},
        {"ComInitIncludesReset", &S::gComInitIncludesReset},
        {"ComLeaveDTROnClose", &S::gComLeaveDTROnClose},
        {"DelayBetweenTwoM4CVReads", &S::gDelayTicksBetweenMfxCVRead},
        {"DelayTimeoutTwoM4CVWrite", &S::gDelayTicksTimeoutMfxCVWrite},
        {"WindowUDPSetupVisibleOnStartup", &S::gWindowUDPSetupOnStart},
        {"WindowMainWidth", &S::gWindowMainWidth},
        {"WindowMainHeight", &S::gWindowMainHeight},
        {"BroadcastTimerLookingForCS2Abfragekanaele", &S::gSyntaxTimerLookingForCS2Abfragekanaele},
        {"BroadcastSendAutomaticCS2Ping", &S::gSyntaxSendAutomaticCS2Ping},
        {"BroadcastTimerLookingForCS2FuelActual", &S::gSyntaxTimerLookingForCS2FuelActual},
        {"EthernetSyntaxCS2AutomaticBootAfterInit", &S::gSyntaxCS2AutomaticBootAfterInit},
        {"EthernetSyntaxCS2LastGleisprotFreischalten", &S::gSyntaxCS2LastGleisProtokolleFreischalten},
        {"EthernetSyntaxCS2IgnoreSensorEvents", &S::gSyntaxCS2IgnoreSensorEvents},
        {"MetaColumnPrefillWithDefaults", &S::gMetaColumnPrefillWithDefaults},
        {"MetaColumnPrefillWithExtendedDefaults", &S::gMetaColumnPrefillWithExtDefaults},
        {"MetaColumnDefaultsLokomotiveMainList", &S::gMetaColumnDefaults1Lokomotive},
        {"MetaColumnDefaultsLokomotiveSubTitle", &S::gMetaColumnDefaults2Lokomotive},
        {"MetaColumnDefaultsLokomotiveSubList", &S::gMetaColumnDefaults3Lokomotive},
        {"MetaColumnDefaultsLokomotivePrgTitle", &S::gMetaColumnDefaults4Lokomotive},
        {"MetaColumnDefaultsLokomotivePrgList", &S::gMetaColumnDefaults5Lokomotive},
        {"MetaColumnDefaultsLokomotiveRegTitle", &S::gMetaColumnDefaults6Lokomotive},
        {"MetaColumnDefaultsLokomotiveRegList", &S::gMetaColumnDefaults7Lokomotive},
        {"MetaColumnDefaultsLokomotiveTraktionTitle", &S::gMetaColumnDefaults8Lokomotive},
        {"MetaColumnDefaultsLokomotiveTraktionList", &S::gMetaColumnDefaults9Lokomotive},
        {"MetaColumnDefaultsGleisbildMainList", &S::gMetaColumnDefaults1Gleisbild},
        {"MetaColumnDefaultsMfxDefMainList", &S::gMetaColumnDefaults1mfxdef},
        {"StopwatchWindowLeft", &S::gStoppuhrFensterX0},
        {"StopwatchWindowTop", &S::gStoppuhrFensterY0},
        {"StopwatchWindowWidth", &S::gStoppuhrFensterWidth},
        {"StopwatchWindowHeight", &S::gStoppuhrFensterHeight},
        {"StopwatchWindowListboxTextSize", &S::gStoppuhrFensterTextSize},
        {"StopwatchWindowDistance", &S::gStoppuhrFensterDistance},
        {"StopwatchWindowUnit", &S::gStoppuhrFensterUnit},
        {"StopwatchWindowScale", &S::gStoppuhrFensterScale},
        {"StopwatchWindowGKennerStart", &S::gStoppuhrFensterStartGeraetekenner},
        {"StopwatchWindowGKennerStop", &S::gStoppuhrFensterStopGeraetekenner},
        {"StopwatchWindowSensorStart", &S::gStoppuhrFensterStartSensor},
        {"StopwatchWindowSensorStop", &S::gStoppuhrFensterStopSensor},
        {"StopwatchWindowSenseModeStart", &S::gStoppuhrFensterStartSenseMode},
        {"StopwatchWindowSenseModeStop", &S::gStoppuhrFensterStopSenseMode},
        {"RecentMaxCount", &S::gMenuSizeRecentFiles},
        {"RecentAutoLoadOnStartup", &S::gStartupLoadLastRecent},
    }};
    return table;
}

// Values the rest of the program cannot live with. A count or a period outside
// its range is pulled to the nearest bound (a stored 0 ms delay becomes one
// tick); a port or a list index outside its table is no choice the user made,
// so the setting keeps the value it had.
struct Bounds
{
    qint64 CoreSettings::*member;
    qint64 low;
    qint64 high;
    bool clamp; // false: an out-of-range value is not taken
};

const std::array<Bounds, 12> &boundsTable()
{
    using S = CoreSettings;
    static const std::array<Bounds, 12> table{{
        {&S::gEthernetPort, 1, 65535, false},
        {&S::gBroadcastPortIn, 1, 65535, false},
        {&S::gBroadcastPortOut, 1, 65535, false},
        {&S::gComBaud, 0, 20, false},
        {&S::gComBits, 0, 3, false},
        {&S::gComParity, 0, 2, false},
        {&S::gComStop, 0, 2, false},
        // Ticks, the rows the mfx window's pop-ups offer, 0 among them: a row
        // chosen there comes back as chosen. A write waits the longer of the
        // two, so a 0 time-out beside a read delay still waits that delay.
        {&S::gDelayTicksBetweenMfxCVRead, 0, 360, true},
        {&S::gDelayTicksTimeoutMfxCVWrite, 0, 360, true},
        // Seconds; 0 means no polling for the device monitor.
        {&S::gSyntaxTimerLookingForCS2Abfragekanaele, 0, 240, true},
        {&S::gSyntaxTimerLookingForCS2FuelActual, 1, 20, true},
        // The preferences window offers 0..255; the writer walks this many entries.
        {&S::gMenuSizeRecentFiles, 0, 255, true},
    }};
    return table;
}

void assignInteger(CoreSettings &settings, qint64 CoreSettings::*member, qint64 value)
{
    for (const Bounds &bounds : boundsTable()) {
        if (bounds.member != member)
            continue;
        if (value >= bounds.low && value <= bounds.high)
            break;
        if (bounds.clamp)
            value = std::clamp(value, bounds.low, bounds.high);
        else
            return;
        break;
    }
    settings.*member = value;
}

// Conversions of a value stored in another form than its key expects. A
// fraction is rounded to the nearest whole number.
qint64 toInteger(const QVariant &value)
{
    double number = 0.0;
    if (value.typeId() == QMetaType::Bool)
        number = value.toBool() ? 1.0 : 0.0;
    else if (value.typeId() == QMetaType::Double)
        number = value.toDouble();
    else
        number = PListAccess::NumberFromText(value.toString());
    if (std::isnan(number))
        return 0;
    // 2^63 is the first double past the range; anything from there on saturates.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    if (number <= -limit)
        return std::numeric_limits<qint64>::min();
    return std::llround(number);
}

bool toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::Double)
        return value.toDouble() != 0.0;
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0
           || PListAccess::NumberFromText(text) != 0.0;
}

QString toText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

qsizetype fieldCount(const QString &text, QChar separator)
{
    return text.count(separator) + 1;
}

void writeFixedEntries(QIODevice *out)
{
    App &a = app();
    for (const Key &key : keyTable()) {
        const QString name = QString::fromLatin1(key.name);
        if (std::holds_alternative<std::monostate>(key.member)) {
            QString text;
            if (name == QLatin1StringView("FileType"))
                text = QStringLiteral("PREFS");
            else if (name == QLatin1StringView("Generator"))
                text = QStringLiteral("Zelm");
            else if (name == QLatin1StringView("Version"))
                text = a.gMyVersion;
            else
                text = App::HexFormat(PreferencesFile::PreferencesCS2Hash(), 4);
            PListAccess::WritePListStringValue(out, name, text);
        } else if (const auto *text = std::get_if<QString CoreSettings::*>(&key.member)) {
            PListAccess::WritePListStringValue(out, name, a.**text);
        } else if (const auto *integer = std::get_if<qint64 CoreSettings::*>(&key.member)) {
            PListAccess::WritePListIntegerValue(out, name, a.**integer);
        } else if (const auto *boolean = std::get_if<bool CoreSettings::*>(&key.member)) {
            PListAccess::WritePListBoolValue(out, name, a.**boolean);
        }
    }
}

void writeRecentFiles(QIODevice *out)
{
    const App &a = app();
    const RecentFiles &recent = a.recentFiles();
    for (qint64 i = 0; i < a.gMenuSizeRecentFiles && i < recent.count(); ++i) {
        const QString &path = recent.at(i).tag;
        if (!path.isEmpty())
            PListAccess::WritePListStringValue(out, QStringLiteral("RecentFile"), path);
    }
}

void writeIconPaths(QIODevice *out)
{
    const App &a = app();
    for (int n = 0; n < 10; ++n) {
        if (a.gCS3IconPathsPaths[n].isEmpty())
            continue;
        const QString slot = QStringLiteral("CS3IconPath") + QString::number(n);
        PListAccess::WritePListStringValue(out, slot + QStringLiteral("Name"), a.gCS3IconPathsNames[n]);
        PListAccess::WritePListBoolValue(out, slot + QStringLiteral("Use"), a.gCS3IconPathsUseIt[n]);
        PListAccess::WritePListStringValue(out, slot + QStringLiteral("Path"), a.gCS3IconPathsPaths[n]);
    }
}

// "CS3IconPath" + one digit + "Name", "Use" or "Path"; other keys are ignored.
void applyIconPathKey(const QString &key, const QVariant &value)
{
    if (!key.startsWith(QLatin1StringView("CS3IconPath"), Qt::CaseInsensitive))
        return;
    const QChar digit = key.size() > 11 ? key.at(11) : QChar();
    // Only the twelfth character counts; a non-digit there stands for slot 0.
    const int n = (digit >= u'0' && digit <= u'9') ? digit.unicode() - '0' : 0;
    App &a = app();
    if (key.endsWith(QLatin1StringView("Name"), Qt::CaseInsensitive))
        a.gCS3IconPathsNames[n] = toText(value);
    else if (key.endsWith(QLatin1StringView("Use"), Qt::CaseInsensitive))
        a.gCS3IconPathsUseIt[n] = toBoolean(value);
    else if (key.endsWith(QLatin1StringView("Path"), Qt::CaseInsensitive))
        a.gCS3IconPathsPaths[n] = toText(value);
}

// One entry of the file; "Version" goes to versionText, never to the setting.
void applyEntry(const QString &key, const QVariant &value, QString &versionText)
{
    App &a = app();
    if (key.compare(QLatin1StringView("Version"), Qt::CaseInsensitive) == 0) {
        versionText = toText(value);
        return;
    }
    const auto &table = keyTable();
    // FileType and Generator are written for other readers and never compared.
    for (std::size_t i = 3; i < table.size(); ++i) {
        const Key &row = table[i];
        if (key.compare(QLatin1StringView(row.name), Qt::CaseInsensitive) != 0)
            continue;
        if (std::holds_alternative<std::monostate>(row.member)) {
            a.gBroadcastCS2Hash = App::HexToInt(toText(value));
        } else if (const auto *text = std::get_if<QString CoreSettings::*>(&row.member)) {
            const QString stored = toText(value);
            if (*text == &CoreSettings::gMetaColumnDefaults1Lokomotive) {
                if (fieldCount(stored, u';') >= 22)
                    a.gMetaColumnDefaults1Lokomotive = stored;
            } else if (*text == &CoreSettings::gMetaColumnDefaults3Lokomotive) {
                a.gMetaColumnDefaults3Lokomotive = fieldCount(stored, u'\\') <= 4
                                                       ? QStringLiteral("nr\\typ\\dauer\\wert\\fs\\")
                                                       : stored;
            } else {
                a.**text = stored;
            }
        } else if (const auto *integer = std::get_if<qint64 CoreSettings::*>(&row.member)) {
            assignInteger(a, *integer, toInteger(value));
        } else if (const auto *boolean = std::get_if<bool CoreSettings::*>(&row.member)) {
            a.**boolean = toBoolean(value);
        }
        return;
    }
    if (key.compare(QLatin1StringView("RecentFile"), Qt::CaseInsensitive) == 0) {
        a.RecentFileMenuAdd(toText(value), false);
        return;
    }
    applyIconPathKey(key, value);
}

// Reads the entries of the file's text into the settings. A text that is no
// preferences file changes nothing; the reason is shown only while debugging.
// A damaged file keeps the entries before the damage.
void readPList(PListLineReader &input, QString &versionText)
{
    if (input.atEnd()) {
        showWhileDebugging(QStringLiteral("Preferences file is empty."));
        return;
    }
    PListAccess::ReadUntilDictBegin(&input);
    if (input.atEnd()) {
        showWhileDebugging(QStringLiteral("Preferences file has wrong version-ID; will not be read."));
        return;
    }
    bool damaged = false;
    while (!input.atEnd() && !damaged) {
        const QString key = PListAccess::ReadPListEntry(&input, &damaged);
        if (!key.isEmpty())
            applyEntry(key, PListAccess::VariantPListValue, versionText);
    }
    // Unlike a missing or foreign file, this loses settings the user made, so
    // it is said whether debugging or not.
    if (damaged)
        App::ErrorMsgBox(OwnTexts::PreferencesFileDamaged());
    // Its own range depends on the count, which may stand anywhere in the file.
    App &a = app();
    a.gStartupLoadLastRecent = std::clamp<qint64>(a.gStartupLoadLastRecent, 0, std::max<qint64>(0, a.gMenuSizeRecentFiles));
}

// The same from the file; a file that is not there changes nothing either.
void readEntries(QString &versionText)
{
    const QFileInfo item = PreferencesFile::gmGetFolderItem(PreferencesFile::gmPreferencesFileNativePath());
    if (PreferencesFile::isNoItem(item)) {
        showWhileDebugging(QStringLiteral("No preferences file found."));
        return;
    }
    if (!item.exists()) {
        showWhileDebugging(QStringLiteral("No preferences file exists."));
        return;
    }
    if (!item.isFile() || !item.isReadable()) {
        showWhileDebugging(QStringLiteral("Preferences file cannot be read."));
        return;
    }
    QFile file(item.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        showWhileDebugging(QStringLiteral("Preferences file cannot be opened."));
        return;
    }
    PListLineReader input(&file);
    file.close();
    readPList(input, versionText);
}

// Settings of another version show the news again.
void noteVersionRead(const QString &versionText)
{
    App &a = app();
    if (versionText.compare(a.gMyVersion, Qt::CaseInsensitive) != 0)
        a.gNewsRead = false;
}

} // namespace

qint64 PreferencesFile::PreferencesCS2Hash()
{
    // The hash may have been changed during the run (the CAN-hash calculator).
    const App &a = app();
    if (a.gBroadcastOutDevice && a.gBroadcastOutDevice->myCAN)
        return a.gBroadcastOutDevice->myCAN->GetMyHash();
    return a.gBroadcastCS2Hash;
}

void PreferencesFile::WritePreferencesFileAsPList()
{
    const QString cannotCreate = QStringLiteral("Preferences file cannot be created.");
    const QFileInfo item = gmGetFolderItem(gmPreferencesFileNativePath());
    if (isNoItem(item)) {
        App::ErrorMsgBox(cannotCreate);
        return;
    }
    // A first start may find no configuration folder yet.
    QDir().mkpath(item.absolutePath());

    // The new content goes to a temporary file that replaces the old one only
    // when complete, so a failed write keeps the previous settings.
    QSaveFile file(item.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        App::ErrorMsgBox(cannotCreate);
        return;
    }
    WritePreferencesPList(&file);
    if (!file.commit())
        App::ErrorMsgBox(cannotCreate);
}

void PreferencesFile::WritePreferencesPList(QIODevice *out)
{
    PListAccess::WritePListHeader(out);
    PListAccess::WritePListDictBegin(out);
    writeFixedEntries(out);
    writeRecentFiles(out);
    writeIconPaths(out);
    PListAccess::WritePListDictEnd(out);
    PListAccess::WritePListFooter(out);
}

void PreferencesFile::ReadPreferencesFileAsPList()
{
    QString versionText = app().gMyVersion;
    if (!gmGetPreferencesFolder().isEmpty())
        readEntries(versionText);
    noteVersionRead(versionText);
}

void PreferencesFile::ReadPreferencesPList(const QByteArray &utf8)
{
    QString versionText = app().gMyVersion;
    PListLineReader input(utf8);
    readPList(input, versionText);
    noteVersionRead(versionText);
}

QString PreferencesFile::gmGetPreferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString PreferencesFile::ProgramHomeFolderOf(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    if (name.isEmpty())
        return {};
    const qsizetype at = executablePath.indexOf(name, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : executablePath.left(at);
}

QString PreferencesFile::gmGetProgramHomeFolder()
{
    return ProgramHomeFolderOf(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}

QString PreferencesFile::gmPreferencesFileNativePath()
{
    QString folder = gmGetPreferencesFolder();
    if (folder.isEmpty())
        folder = gmGetProgramHomeFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + app().gPrefsFileName;
}

QFileInfo PreferencesFile::gmGetFolderItem(const QString &path)
{
    // A NUL can be in no file name.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return {};
    return QFileInfo(path);
}

QString PreferencesFile::gmAbsolutePath(const QFileInfo &item)
{
    if (isNoItem(item))
        return {};
    return QDir::toNativeSeparators(item.absoluteFilePath());
}
