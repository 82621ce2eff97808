// The program-wide settings of App with their defaults. Every part of the program
// reads and writes them directly; the preferences file keeps a subset of them
// between runs. Integers are 64-bit, texts are Unicode.
#pragma once

#include "core/TableOnFirstUse.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>

#include <array>

// Only declared, because the settings hold these types through QPointer alone and need no full
// definition here.
class BroadcastCU;
class EthernetCU;
class SerialCU;
class WindowKeyboard;
class QWidget;

// A plain aggregate where each member carries its default in its initializer. A
// default-constructed CoreSettings is therefore the program's starting state.
struct CoreSettings
{
    // Arrays
    std::array<QColor, 2> gListBackColorFocussed{QColor(QRgb(0xCFFFAD)), QColor(QRgb(0xFFFFFF))};
    std::array<QColor, 2> gListBackColorBehind{QColor(QRgb(0xDFFFBD)), QColor(QRgb(0xFFFFFF))};
    // The icon tables are made on first use (FunctionIcons).
    TableOnFirstUse<QImage, 297> gFuncIconInactive; // function-icon pictures by number
    // Same size as gFuncIconInactive, so one function number indexes the inactive and active
    // pictures alike.
    TableOnFirstUse<QImage, 297> gFuncIconActive;
    TableOnFirstUse<QImage, 41> gMagnetIconMini; // accessory icons, 0..36 used
    // gFuncIconGraphics and gFuncIconName are both 321 long, so one index pairs a catalogue
    // picture with its name.
    TableOnFirstUse<QImage, 321> gFuncIconGraphics; // the named icon catalogue
    TableOnFirstUse<QString, 321> gFuncIconName;
    // The three CS3 arrays run in parallel: entry i of the names, paths and use flags describes
    // one search path. The empty braces start every flag at false, so no path is used until one is
    // switched on.
    std::array<QString, 10> gCS3IconPathsNames; // icon search paths for CS3 loco pictures
    std::array<QString, 10> gCS3IconPathsPaths;
    std::array<bool, 10> gCS3IconPathsUseIt{};



    // Program state, identity and general behaviour
    QString gAppName = QStringLiteral("Zelm");
    // Taken from the ZELM_VERSION macro, which must therefore be defined wherever this header is
    // compiled.
    QString gMyVersion = QStringLiteral(ZELM_VERSION);
    QString gPrefsFileName = QStringLiteral("ZelmPrefs.plist");
    bool gNewsRead = false;
    bool gAppIsQuitting = false;
    bool gDebugging = false;
    qint64 gLanguage = 0; // replaced by the system language at construction
    bool gWindowMainIsVisible = false;
    bool gWindowUDPSetupOnStart = true;
    qint64 gMenuSizeRecentFiles = 15;
    qint64 gStartupLoadLastRecent = 0;
    bool gCreateBackupsWhenSaving = true;
    // Includes the leading dot, so it can be appended directly to a file name, for example turning
    // "a.cs2" into "a.cs2.bak".
    QString gFileTypeBackup = QStringLiteral(".bak");
    bool gSelectAllIncludesHeader = false;
    bool gYesNoResult = false;
    QString gIconResult;
    bool gIconPopupWithText = false;
    QString gZLIBexpectedPath = QStringLiteral("libz.so.1"); // the system zlib, found by the loader
    QString gZLIBversionFound; // set by the start-up probe
    QPointer<QWidget> gWindowKeybSensors; // reserved, never set

    // Interface choice and link objects
    qint64 gDevice = 13;
    qint64 gEthernetProtocol = -1;
    bool gUseEthernet = true;
    qint64 gSyntax = 61;
    // Each QPointer turns null when its link object is destroyed, so a reader must test it before
    // use.
    QPointer<BroadcastCU> gBroadcastOutDevice;
    QPointer<BroadcastCU> gBroadcastInDevice;
    QPointer<EthernetCU> gEthernetDevice;
    QPointer<SerialCU> gSerialDevice;

    // Network settings
    QString gEthernetAddr;
    qint64 gEthernetCard = 0;
    // The outgoing broadcast port shares 15731 with gEthernetPort, while the incoming broadcast
    // port is 15730.
    qint64 gEthernetPort = 15731;
    qint64 gEthernetTryToStartup = 0;
    qint64 gEthernetTryToReconnect = 30;
    qint64 gEthernetSubnetScanDelay = 50;
    qint64 gBroadcastPortOut = 15731;
    qint64 gBroadcastPortIn = 15730;
    bool gBroadcastUsePortOut = true;
    bool gBroadcastUsePortIn = true;
    bool gBroadCastAcceptInAtPortOut = false;
    bool gBroadCastAcceptInAtPortIn = true;
    bool gBroadCastAcceptInFromAll = true;
    bool gBroadCastAcceptInFromRemote = true;
    bool gBroadCastAcceptInFrom255 = true;
    bool gBroadCastAcceptInFromLocal = false;
    bool gBroadCastOutTo255 = false;
    bool gBroadcastAcceptPing = false;
    qint64 gBroadcastCS2Hash = 768;

    // Serial settings
    qint64 gComPort = -1;
    // A readable name to show while gComPort is still -1.
    QString gComPortName = QStringLiteral("no port selected");
    qint64 gComBaud = 17;
    qint64 gComBits = 3;
    qint64 gComParity = 0;
    qint64 gComStop = 2;
    bool gComCTS = false;
    bool gComDTR = false;
    bool gComInitByBreak = true;
    bool gComInitIncludesReset = true;
    bool gComLeaveDTROnClose = false;
    qint64 gComDelayTicksByte = 6;

    // Protocol switches, delays and logging; times are in ticks of 1/60 s
    qint64 gDelayTicksCommand = 1;
    // At 1/60 s per tick, 9 ticks come to 0.15 s.
    qint64 gDelayTicksMagnetAus = 9;
    // 120 ticks come to 2 s, both between mfx CV reads and as the write timeout.
    qint64 gDelayTicksBetweenMfxCVRead = 120;
    qint64 gDelayTicksTimeoutMfxCVWrite = 120;
    bool gSyntaxEmergencySpeedUse = true;
    bool gSyntaxCS2ReplyToPing = true;
    bool gSyntaxCS2IgnoreCmdMfxSeek = false;
    bool gSyntaxCS2IgnoreSensorEvents = false;
    bool gSyntaxCS2AutomaticBootAfterInit = true;
    qint64 gSyntaxCS2LastGleisProtokolleFreischalten = 7;
    bool gSyntaxSendAutomaticCS2Ping = false;
    qint64 gSyntaxTimerLookingForCS2Abfragekanaele = 6;
    qint64 gSyntaxTimerLookingForCS2FuelActual = 2;
    qint64 gSyntaxCS2GeraetekennerOffsetSensoren = 10000;
    qint64 gSyntaxCS2GeraetekennerOffsetModule = 1000;
    qint64 gEtherProtFensterClearingLimit = 5000;

    // Backup-file vocabulary: section names in the first line ("[" + name + "]") that give a file's kind
    QString gMetaFileIDLokomotive = QStringLiteral("lokomotive");
    QString gMetaFileIDMagnetartikel = QStringLiteral("magnetartikel");
    QString gMetaFileIDPendelzug = QStringLiteral("pendelzug");
    QString gMetaFileIDFahrstrassen = QStringLiteral("fahrstrassen");
    QString gMetaFileIDGleisBild = QStringLiteral("gleisbild");
    QString gMetaFileIDSeiteGleisBild = QStringLiteral("gleisbildseite");
    QString gMetaFileIDMobilStationen = QStringLiteral("mobilstationen");
    QString gMetaFileIDAdapter6021 = QStringLiteral("adapter6021");
    QString gMetaFileIDConnect6021 = QStringLiteral("connect6021");
    QString gMetaFileIDCS1 = QStringLiteral("cs1");
    // The only file ID with a capital letter; every other ID is lower case.
    QString gMetaFileIDPrefs = QStringLiteral("Preferences");
    QString gMetaFileIDAutomatik = QStringLiteral("automatik");
    QString gMetaFileIDGeraete = QStringLiteral("geraete");
    QString gMetaFileIDCVGruppe = QStringLiteral("cvgruppe");
    QString gMetaFileIDCVImage = QStringLiteral("cvimage");
    QString gMetaFileIDGeraetVRS = QStringLiteral("geraet");
    QString gMetaFileIDmfxCS2 = QStringLiteral("mfxcs2");
    QString gMetaFileIDLokliste = QStringLiteral("lokliste");

    // Keywords that open an entry or a block within a backup file
    QString gMetaEntryLokomotive = QStringLiteral("lokomotive");
    // Some keywords share a text. gMetaEntryLok and gMetaEntryPendelzug are both "lok", and
    // gMetaEntryMagnetartikel and gMetaEntryArtikel are both "artikel", so the file kind decides
    // which entry is meant.
    QString gMetaEntryLok = QStringLiteral("lok");
    QString gMetaEntryFunktionen = QStringLiteral("funktionen");
    QString gMetaEntryMagnetartikel = QStringLiteral("artikel");
    QString gMetaEntryArtikel = QStringLiteral("artikel");
    QString gMetaEntryPendelzug = QStringLiteral("lok");
    QString gMetaEntryFahrstrasse = QStringLiteral("fahrstrasse");
    QString gMetaEntryFSItem = QStringLiteral("item");
    QString gMetaEntryElement = QStringLiteral("element");
    QString gMetaEntrySeite = QStringLiteral("seite");
    QString gMetaEntryPage = QStringLiteral("page");
    QString gMetaEntryMobilstation = QStringLiteral("mobilstation");
    QString gMetaEntryAdapter = QStringLiteral("adapter");
    QString gMetaEntryUsedLoks = QStringLiteral("usedLoks");
    QString gMetaEntryLruLoks = QStringLiteral("lruLoks");
    QString gMetaEntryConnect = QStringLiteral("connect");
    QString gMetaEntryCentralstation = QStringLiteral("centralstation");
    QString gMetaEntryCentralstationen = QStringLiteral("centralstationen");
    QString gMetaEntryCS1 = QStringLiteral("cs1");
    QString gMetaEntryGruppe = QStringLiteral("gruppe");
    QString gMetaEntryCVprg = QStringLiteral("prg");
    QString gMetaEntryCVreg = QStringLiteral("reg");
    QString gMetaEntryDevice = QStringLiteral("device");
    QString gMetaEntryBlock = QStringLiteral("block");
    QString gMetaEntryGeraet = QStringLiteral("geraet");
    QString gMetaEntryStruct = QStringLiteral("struct");
    QString gMetaEntryTyp = QStringLiteral("typ");
    QString gMetaEntryFS = QStringLiteral("fs");
    QString gMetaEntryDauer = QStringLiteral("dauer");

    // Key names inside entries
    QString gMetaKeywordName = QStringLiteral("Name");
    QString gMetaKeywordUIDid = QStringLiteral("uid");
    QString gMetaKeywordSIDid = QStringLiteral("sid");
    // The track-diagram key is the bare "id", while uid and sid keep their own names.
    QString gMetaKeywordGBSid = QStringLiteral("id");
    QString gMetaKeywordIcon = QStringLiteral("Icon");
    QString gMetaKeywordLokId_old = QStringLiteral("lokId");
    // Two spellings of the loco-id key: gMetaKeywordLokId_old is "lokId" and gMetaKeywordLokId_new
    // is "name".
    QString gMetaKeywordLokId_new = QStringLiteral("name");
    QString gMetaKeywordSpieleweltModus = QStringLiteral("spm");
    QString gMetaKeywordSpieleweltFahrpulttyp = QStringLiteral("ft");

    // File-name endings and tags
    QString gMetaFileTypeExtensionCS2 = QStringLiteral(".CS2");
    QString gMetaFileTypeExtensionCV = QStringLiteral(".CV");
    QString gMetaMS2indextag = QStringLiteral(".idx");
    QString gMetaMS2llindextag = QStringLiteral(".llindex");

    // Default columns of the editor. Main column lists end in ";", sub-entry column
    // lists are separated by a backslash
    QString gMetaColumnDefaults1Lokomotive = QStringLiteral("uid;name;adresse;typ;sid;mfxuid;icon;symbol;av;bv;volume;progmask;velocity;richtung;tachomax;vmax;vmin;spm;ft;xprot;mfxtyp;inTraktion;");
    QString gMetaColumnDefaults2Lokomotive = QStringLiteral("funktionen");
    // Each "\\" in the literal is one backslash in the text, so the columns are nr, typ, dauer,
    // wert and fs.
    QString gMetaColumnDefaults3Lokomotive = QStringLiteral("nr\\typ\\dauer\\wert\\fs\\");
    // From number 2 on the defaults come in pairs: funktionen, prg, reg and traktion each name a
    // sub-entry, and the default after each lists that sub-entry's columns.
    QString gMetaColumnDefaults4Lokomotive = QStringLiteral("prg");
    QString gMetaColumnDefaults5Lokomotive = QStringLiteral("adresse\\name\\wert\\maske\\");
    QString gMetaColumnDefaults6Lokomotive = QStringLiteral("reg");
    QString gMetaColumnDefaults7Lokomotive = QStringLiteral("adresse\\name\\wert\\maske\\");
    QString gMetaColumnDefaults8Lokomotive = QStringLiteral("traktion");
    QString gMetaColumnDefaults9Lokomotive = QStringLiteral("lok\\inv\\vfac\\lokname");
    QString gMetaColumnDefaults1Gleisbild = QStringLiteral("id;name;id;Seiten-ID;Y;X;typ;drehung;artikel;text;");
    QString gMetaColumnDefaults1mfxdef = QStringLiteral("name;id;editable;required;");
    bool gMetaColumnPrefillWithDefaults = true;
    bool gMetaColumnPrefillWithExtDefaults = false;
    bool gMetaAddGleisBildCoords = true;

    // Window geometry and window references
    qint64 gWindowMainWidth = 284;
    qint64 gWindowMainHeight = 197;
    qint64 gControlFensterMax = 200;
    qint64 gControlFensterX0 = 300;
    qint64 gControlFensterY0 = 450;
    qint64 gControlFensterCount = 0;
    // The receiver serves registry cab entries only below this count, so with 1 only the first
    // entry gets replies.
    qint64 gControlLocoMenuItemCount = 1;
    // Each keyboard window exists at most once. The receiver picks one of these three by keyboard
    // kind and skips it while it is null.
    QPointer<WindowKeyboard> gWindowKeyboardMM2;
    QPointer<WindowKeyboard> gWindowKeyboardDCC;
    QPointer<WindowKeyboard> gWindowKeybMemoryRoutes;
    bool gKeybFensterMagnifierVisible = false;
    QColor gKeybFensterMagnifierTextColor = QColor(QRgb(0x000000));
    QColor gKeybFensterMagnifierBackColor = QColor(QRgb(0xFFFFCA));
    qint64 gStoppuhrFensterX0 = 580;
    qint64 gStoppuhrFensterY0 = 40;
    qint64 gStoppuhrFensterWidth = 400;
    qint64 gStoppuhrFensterHeight = 360;
    qint64 gStoppuhrFensterTextSize = 10;
    qint64 gStoppuhrFensterDistance = 0;
    qint64 gStoppuhrFensterUnit = 0;
    qint64 gStoppuhrFensterScale = 87;
    qint64 gStoppuhrFensterStartGeraetekenner = 0;
    qint64 gStoppuhrFensterStopGeraetekenner = 0;
    qint64 gStoppuhrFensterStartSensor = 0;
    qint64 gStoppuhrFensterStopSensor = 0;
    qint64 gStoppuhrFensterStartSenseMode = 0;
    qint64 gStoppuhrFensterStopSenseMode = 0;

    // Pictures and colours
    qint64 gColorDepthToolbarButtons = 32;
    qint64 gColorDepthInternalGBSPicts = 32;
    QColor gControlFensterColorButtonDefault = QColor(QRgb(0xDEDEDE));
    QColor gControlFensterColorButtonActive = QColor(QRgb(0xFF4900));
    bool gCVprogM4FensterTranslateBinaryToMM2 = true;
};
