// The one shape of every shared text method: the texts of a topic per language,
// chosen by the language index at every call, and the registry listing them.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

// The texts of one topic. An empty text means the language has none of its own
// and shows the English one, so a table names only the languages that differ:
// `{.en = u"ID", .ja = u"識別番号"}`. Polish and Hungarian exist for few topics.
struct LanguageTexts
{
    QStringView en{}, fr{}, de{}, it{}, nl{}, sv{}, es{}, da{}, pt{}, no{}, ja{};
    QStringView pl{}, hu{};
};

// The text for a language index; English for any index without a text (0, 10,
// 12 to 24, 27 and above, negative values, and 25/26 without Polish/Hungarian).
QString pick(const LanguageTexts &texts, qint64 language);
// The text for app().gLanguage, read at this very call: nothing is cached, so a
// caller that asks again after a switch gets the new language. English while
// no App exists (the file and wire layers also run without one).
QString pick(const LanguageTexts &texts);

// Every shared text method, in one list from which LanguageApp declares them and
// the registry names them, so that no method can be left out of the tests. The
// list is composed of one sub-list per family of texts; each family's texts are
// one table in the source file of the same name.

// Cab window, menus, network search and set-up (TextsCabAndNetwork.cpp)
#define ZELM_TEXTS_CAB_AND_NETWORK(X) \
    X(LanguageStringHelpTagGo) \
    X(LanguageStringHelpTagStop) \
    X(LanguageStringBackward) \
    X(LanguageStringForward) \
    X(LanguageStringNoPolling) \
    X(LanguageStringRefillAllFuels) \
    X(LanguageStringWater) \
    X(LanguageStringDiesel) \
    X(LanguageStringKohle) \
    X(LanguageStringSand) \
    X(LanguageStringZoomIn) \
    X(LanguageStringZoomOut) \
    X(LanguageStringWindows) \
    X(LanguageStringListsOfSensors) \
    X(LanguageStringSingleListOfSensors) \
    X(LanguageStringNone) \
    X(LanguageStringScan) \
    X(LanguageStringCancel) \
    X(LanguageStringIDnumber) \
    X(LanguageStringSearchForNetworkDevices) \
    X(LanguageStringAdresse) \
    X(LanguageStringDevice) \
    X(LanguageStringVersion) \
    X(LanguageStringSelectElementFound) \
    X(LanguageStringEthernetCardToConnectTo) \
    X(LanguageStringEthernetProtocolToBeUsed) \
    X(LanguageStringCannotUploadEmptyNames) \
    X(LanguageStringUpload) \
    X(LanguageStringSending) \
    X(LanguageStringCheckFirewallLongText)

// Fuel, polling, zlib, stopwatch and connection set-up (TextsFuelZlibStopwatch.cpp)
#define ZELM_TEXTS_FUEL_ZLIB_STOPWATCH(X) \
    X(LanguageStringFuelActual) \
    X(LanguageStringPolling) \
    X(LanguageStringPollRate) \
    X(LanguageStringRequiresZLIB) \
    X(LanguageStringPathToZlibLibrary) \
    X(LanguageStringFound) \
    X(LanguageStringClose) \
    X(LanguageStringLeer) \
    X(LanguageStringStopWatch) \
    X(LanguageStringStart) \
    X(LanguageStringStop) \
    X(LanguageStringAusloesenderSensorFuer) \
    X(LanguageStringStoppuhrStartenManuell) \
    X(LanguageStringOderDurchRueckmelder) \
    X(LanguageStringDistance) \
    X(LanguageStringScale) \
    X(LanguageStringElapsedTime) \
    X(LanguageStringSpeed) \
    X(LanguageStringSensorNumber) \
    X(LanguageStringGeraetekenner) \
    X(LanguageStringDeviceTypeToBeUsed) \
    X(LanguageStringPressHereToDisconnect) \
    X(LanguageStringSendeBootNachInit) \
    X(LanguageStringSendeBootHelpTag) \
    X(LanguageStringNoPortSelected) \
    X(LanguageStringEthernetBuiltIn) \
    X(LanguageStringEthernetCardNr)

// List modes, decoder tables, help tags, signals and mfx captions (TextsListsAndDecoderTables.cpp)
#define ZELM_TEXTS_LISTS_AND_DECODER_TABLES(X) \
    X(LanguageStringModusDragReorder) \
    X(LanguageStringModusEditingAll) \
    X(LanguageStringTrigger) \
    X(LanguageStringCondition) \
    X(LanguageStringEffect) \
    X(LanguageStringName) \
    X(LanguageStringVolume) \
    X(LanguageStringGroup) \
    X(LanguageStringPulse) \
    X(LanguageStringValue) \
    X(LanguageStringSize) \
    X(LanguageStringSelectDecoderType) \
    X(LanguageStringPlaySound) \
    X(LanguageStringActualize) \
    X(LanguageStringShowHelpText) \
    X(LanguageStringHauptsignal) \
    X(LanguageStringVorsignal) \
    X(LanguageStringDeselectAll) \
    X(LanguageStringZoomDefault) \
    X(LanguageStringGraphic) \
    X(LanguageStringEditingAsMenuitem) \
    X(LanguageStringDesaktivate) \
    X(LanguageStringFunctionRange) \
    X(LanguageStringSendByte) \
    X(LanguageStringNoChanges) \
    X(LanguageStringClearAllMarkings) \
    X(LanguageStringLongAddress) \
    X(LanguageStringLicht) \
    X(LanguageStringReadOnly)

// The mfx window, the condition pop-up, the CV buttons and the preferences (TextsMfxAndConditions.cpp)
#define ZELM_TEXTS_MFX_AND_CONDITIONS(X) \
    X(LanguageStringKehre) \
    X(LanguageStringAnzahl) \
    X(LanguageStringSequence) \
    X(LanguageStringSpielewelt) \
    X(LanguageStringSubAddresses) \
    X(LanguageStringProtocol) \
    X(LanguageStringHelp) \
    X(LanguageStringFunctionMapping) \
    X(LanguageStringType) \
    X(LanguageStringCopySpecialCV) \
    X(LanguageStringAddrAbbreviation) \
    X(LanguageStringFlankeFallend) \
    X(LanguageStringFlankeSteigend) \
    X(LanguageStringNurBeiFahrt) \
    X(LanguageStringNurImStand) \
    X(LanguageStringNurRueckwaerts) \
    X(LanguageStringNurVorwaerts) \
    X(LanguageStringPegelMit) \
    X(LanguageStringPegelOhne) \
    X(LanguageStringDefaults) \
    X(LanguageStringRead) \
    X(LanguageStringReadAllCVs) \
    X(LanguageStringWrite) \
    X(LanguageStringWriteAllCVs) \
    X(LanguageStringSounds) \
    X(LanguageStringModuleNumber) \
    X(LanguageStringIgnoreSensorEvents) \
    X(LanguageStringWait) \
    X(LanguageStringDrehscheibe) \
    X(LanguageStringConnected)

// Device monitor, interface set-up, documents and file dialogs (TextsDocumentsAndDialogs.cpp)
#define ZELM_TEXTS_DOCUMENTS_AND_DIALOGS(X) \
    X(LanguageStringMesswerteAbfragen) \
    X(LanguageStringGeraetebeschreibungAbfragen) \
    X(LanguageStringInterfaceSetup) \
    X(LanguageStringLoadLokinfoFromDataStream) \
    X(LanguageStringNewFile) \
    X(LanguageStringReloadJSON) \
    X(LanguageStringTitleDatenSichernUnterNeuemNamen) \
    X(LanguageStringTextDatenSichernUnterNeuemNamen) \
    X(LanguageStringShowHelpWindow) \
    X(LanguageStringTextSizeDecrease) \
    X(LanguageStringTextSizeIncrease) \
    X(LanguageStringDeleteRow) \
    X(LanguageStringUseIt) \
    X(LanguageStringSearchPath) \
    X(LanguageStringPathForLocoIcons) \
    X(LanguageStringTitleSelectACS2BackupFile) \
    X(LanguageStringTitleSelectACS2Folder) \
    X(LanguageStringTitleSelectAFolder)

#define ZELM_LANGUAGE_TEXT_METHODS(X) \
    ZELM_TEXTS_CAB_AND_NETWORK(X) \
    ZELM_TEXTS_FUEL_ZLIB_STOPWATCH(X) \
    ZELM_TEXTS_LISTS_AND_DECODER_TABLES(X) \
    ZELM_TEXTS_MFX_AND_CONDITIONS(X) \
    ZELM_TEXTS_DOCUMENTS_AND_DIALOGS(X)

// Text methods that take a String argument and place it into the text.
#define ZELM_LANGUAGE_TEXT_METHODS_WITH_TEXT(X) \
    X(LanguageStringPressHereToConnectTo) \
    X(LanguageStringGoToFirstAccAddr)

// Text methods that take a Boolean and choose between two texts by it.
#define ZELM_LANGUAGE_TEXT_METHODS_WITH_FLAG(X) \
    X(LanguageStringPreferences)

// One registered text method; exactly one of the three functions is set.
struct TextMethod
{
    QStringView name;
    QString (*plain)() = nullptr;
    QString (*withText)(const QString &) = nullptr;
    QString (*withFlag)(bool) = nullptr;
};

class TextMethodRegistry
{
public:
    static const std::vector<TextMethod> &all();
};
