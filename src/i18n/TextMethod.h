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
// caller that asks again after a switch gets the new language.
QString pick(const LanguageTexts &texts);

// Every shared text method, in one list from which LanguageApp declares them and
// the registry names them, so that no method can be left out of the tests.
#define ZELM_LANGUAGE_TEXT_METHODS(X)                                                                                  \
    X(LanguageStringRequiresZLIB)                                                                                      \
    X(LanguageStringHelpTagGo)                                                                                         \
    X(LanguageStringHelpTagStop)                                                                                       \
    X(LanguageStringBackward)                                                                                          \
    X(LanguageStringForward)                                                                                           \
    X(LanguageStringNoPolling)                                                                                         \
    X(LanguageStringRefillAllFuels)                                                                                    \
    X(LanguageStringWater)                                                                                             \
    X(LanguageStringDiesel)                                                                                            \
    X(LanguageStringKohle)                                                                                             \
    X(LanguageStringSand)                                                                                              \
    X(LanguageStringZoomIn)                                                                                            \
    X(LanguageStringZoomOut)                                                                                           \
    X(LanguageStringWindows)                                                                                           \
    X(LanguageStringListsOfSensors)                                                                                    \
    X(LanguageStringSingleListOfSensors)                                                                               \
    X(LanguageStringNone)                                                                                              \
    X(LanguageStringScan)                                                                                              \
    X(LanguageStringCancel)                                                                                            \
    X(LanguageStringIDnumber)                                                                                          \
    X(LanguageStringSearchForNetworkDevices)                                                                           \
    X(LanguageStringAdresse)                                                                                           \
    X(LanguageStringDevice)                                                                                            \
    X(LanguageStringVersion)                                                                                           \
    X(LanguageStringSelectElementFound)                                                                                \
    X(LanguageStringEthernetCardToConnectTo)                                                                           \
    X(LanguageStringEthernetProtocolToBeUsed)                                                                          \
    X(LanguageStringCannotUploadEmptyNames)                                                                            \
    X(LanguageStringUpload)                                                                                            \
    X(LanguageStringSending)                                                                                           \
    X(LanguageStringCheckFirewallLongText)                                                                             \
    X(LanguageStringClose)                                                                                             \
    X(LanguageStringStopWatch)                                                                                         \
    X(LanguageStringDeselectAll)                                                                                       \
    X(LanguageStringZoomDefault)                                                                                       \
    X(LanguageStringCopySpecialCV)                                                                                     \
    X(LanguageStringInterfaceSetup)                                                                                    \
    X(LanguageStringIgnoreSensorEvents)                                                                                \
    X(LanguageStringFuelActual)                                                                                        \
    X(LanguageStringPollRate)                                                                                          \
    X(LanguageStringPathToZlibLibrary)                                                                                 \
    X(LanguageStringFound)                                                                                             \
    X(LanguageStringDeviceTypeToBeUsed)                                                                                \
    X(LanguageStringPressHereToDisconnect)                                                                             \
    X(LanguageStringSendeBootNachInit)                                                                                 \
    X(LanguageStringSendeBootHelpTag)                                                                                  \
    X(LanguageStringPathForLocoIcons)                                                                                  \
    X(LanguageStringUseIt)                                                                                             \
    X(LanguageStringName)                                                                                              \
    X(LanguageStringSearchPath)                                                                                        \
    X(LanguageStringNoPortSelected)                                                                                    \
    X(LanguageStringEthernetBuiltIn)                                                                                   \
    X(LanguageStringEthernetCardNr)

// Text methods that take a String argument and place it into the text.
#define ZELM_LANGUAGE_TEXT_METHODS_WITH_TEXT(X)                                                                        \
    X(LanguageStringPressHereToConnectTo)

// Text methods that take a Boolean and choose between two texts by it.
#define ZELM_LANGUAGE_TEXT_METHODS_WITH_FLAG(X)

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
