/*
 * Checks every language text method that MfxTextMethodRegistry lists, a set of pinned anchor
 * texts, and a few rules that link methods. Expectations come from helper tables. knownIndexes
 * gives the indexes where a method has its own text, englishWordsInOtherLanguages lists where that
 * text still equals the English one, and kAnchors fixes exact strings. The text methods read
 * app().gLanguage on each call, so every check sets that field right before calling. textOf does
 * this and hands a marker to methods that take an argument.
 */
#include "i18n/LanguageIndex.h"
#include "mfx/MfxTexts.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/AppFixture.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Every index a caller could hand over, with room on both sides of the table.
constexpr qint64 kFirstIndex = -3;
// Goes past 26, the highest index any table here names, so the fallback is tested for indexes
// beyond every column.
constexpr qint64 kLastIndex = 30;

using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kItalian;
using LanguageIndex::kJapanese;
using LanguageIndex::kPolish;
// Hungarian has no constant imported from LanguageIndex, so 26 is named here; it is also the index
// the Hungarian anchors use.
constexpr qint64 kHungarian = 26;

// French to Norwegian and Japanese.
const std::set<qint64> kTheTen{1, 2, 3, 4, 5, 6, 7, 8, 9, kJapanese};

// Methods that, besides the ten, also have Polish and Hungarian texts. The function-local static
// builds the set once, on first call.
const QSet<QString> &methodsWithPolishAndHungarian()
{
    static const QSet<QString> names{
        // motor, driving and braking
        QStringLiteral("LanguageTextAnalog"),
        QStringLiteral("LanguageTextBrakeSection"),
        QStringLiteral("LanguageTextDigital"),
        QStringLiteral("LanguageTextFunktionenstromschwelle"),
        QStringLiteral("LanguageTextMotorstromschwelle"),
        QStringLiteral("LanguageTextDCgegenDieFahrtrichtung"),
        QStringLiteral("LanguageTextDCmitDerFahrtrichtung"),
        QStringLiteral("LanguageTextKonstanterBremsweg"),
        QStringLiteral("LanguageTextForward"),
        QStringLiteral("LanguageTextReverse"),
        QStringLiteral("LanguageTextBremswegInnerhalb"),
        QStringLiteral("LanguageTextBrakeSpeed"),
        QStringLiteral("LanguageTextBremswegImmerAn"),
        // sound, misc, timer and play world
        QStringLiteral("LanguageTextGleis"),
        QStringLiteral("LanguageTextOCinfo"),
        QStringLiteral("LanguageTextZufallsintervall"),
        QStringLiteral("LanguageTextMittelwert"),
        QStringLiteral("LanguageTextAbweichung"),
        QStringLiteral("LanguageTextOvertemperature"),
        QStringLiteral("LanguageTextOvercurrent"),
        // signal to SUSI
        QStringLiteral("LanguageTextPosition"),
        QStringLiteral("LanguageTextSidings"),
        QStringLiteral("LanguageTextPolarity"),
        QStringLiteral("LanguageTextEnergy"),
        QStringLiteral("LanguageTextSpannungspuffer"),
        QStringLiteral("LanguageTextWege"),
        QStringLiteral("LanguageTextMotorenergiefaktor"),
        QStringLiteral("LanguageTextPuffern"),
        QStringLiteral("LanguageTextUeberbrueckungsweg"),
        QStringLiteral("LanguageTextAnhalteweg"),
        QStringLiteral("LanguageTextMotorenergieAnpassen"),
        QStringLiteral("LanguageTextUeberbrueckungszeit"),
        QStringLiteral("LanguageTextLadeschwelle"),
        QStringLiteral("LanguageTextWaitBeachten"),
        QStringLiteral("LanguageTextTeilnehmerNr"),
        QStringLiteral("LanguageTextHersteller"),
    };
    return names;
}

// The language indexes a method answers with a text of its own table column;
// every other index gets the English text.
std::set<qint64> knownIndexes(const QString &name)
{
    // An entry here replaces the default outright. These methods have no text for most of the ten,
    // only for the indexes listed, and give English everywhere else.
    static const std::map<QString, std::set<qint64>> narrow{
        {QStringLiteral("LanguageTextInfo"), {kJapanese}},
        {QStringLiteral("LanguageTextDecoderReset"), {kJapanese}},
        {QStringLiteral("LanguageTextFlags"), {kJapanese}},
        {QStringLiteral("LanguageTextServo"), {kJapanese}},
        {QStringLiteral("LanguageTextTimer"), {kFrench, kJapanese}},
    };
    if (const auto it = narrow.find(name); it != narrow.end())
        return it->second;
    // The default is the ten. Methods in the Polish-and-Hungarian set add both, and
    // LanguageTextConfiguration and LanguageTextZeiten add Polish alone, which matches the anchors
    // where Polish reads "Konfiguracja" or "Czasy" and Hungarian shows English.
    std::set<qint64> known = kTheTen;
    if (methodsWithPolishAndHungarian().contains(name)) {
        known.insert({kPolish, kHungarian});
    } else if (name == u"LanguageTextConfiguration" || name == u"LanguageTextZeiten") {
        known.insert(kPolish);
    }
    return known;
}

// Where a known language shows the very English words. Everywhere else a known
// language reads differently from English, so a row left in English by mistake
// shows up here.
const std::map<QString, std::set<qint64>> &englishWordsInOtherLanguages()
{
    // Each index listed must also be known for that method, or the comparison test never reaches
    // it. For example, LanguageTextAnalog at 2 reads "Analog", which is pinned in the anchors.
    // Every name here must appear in the registry, which the registry test checks.
    static const std::map<QString, std::set<qint64>> shared{
        {QStringLiteral("LanguageTextGetriebeUebersetzung"), {7}},
        {QStringLiteral("LanguageTextFahrtrichtungsverhalten"), {1}},
        {QStringLiteral("LanguageTextConfiguration"), {1}},
        {QStringLiteral("LanguageTextAnalog"), {2, 5, 7, 9}},
        {QStringLiteral("LanguageTextDigital"), {2, 5, 6, 7, 8}},
        {QStringLiteral("LanguageTextRichtung"), {1}},
        {QStringLiteral("LanguageTextPorts"), {1, 5, 6, 7, 8, 9}},
        {QStringLiteral("LanguageTextMotor"), {2, 4, 5, 6, 8, 9}},
        {QStringLiteral("LanguageTextMode"), {1}},
        {QStringLiteral("LanguageTextPeriode"), {5}},
        {QStringLiteral("LanguageTextPulsPause"), {1, 7, 9}},
        {QStringLiteral("LanguageTextPosition"), {1, 2, 7}},
        {QStringLiteral("LanguageTextSignal"), {1, 2, 5, 7, 9}},
        {QStringLiteral("LanguageTextOutputs"), {7}},
        {QStringLiteral("LanguageTextDimmer"), {2, 3, 4, 5, 8, 9}},
        {QStringLiteral("LanguageTextParameter"), {2, 4, 5, 7, 9}},
        {QStringLiteral("LanguageTextTelemetrie"), {5}},
        {QStringLiteral("LanguageTextWege"), {1}},
        {QStringLiteral("LanguageTextZeiten"), {5, 7, 9}},
        {QStringLiteral("LanguageTextPuffern"), {3, 4, 7, 9}},
        {QStringLiteral("LanguageTextDatum"), {1}},
    };
    return shared;
}

const QString &argumentMarker()
{
    // Marker built from U+2039, ARG and U+203A. The argument tests count how often it appears in a
    // method's output.
    static const QString marker = QStringLiteral("\u2039ARG\u203a");
    return marker;
}

QString textOf(const TextMethod &method)
{
    // A registry entry sets exactly one of plain (no argument) and withText (one argument).
    // Argument methods get the marker so its place in the output can be checked.
    return method.plain ? method.plain() : method.withText(argumentMarker());
}

QString textOf(const TextMethod &method, qint64 language)
{
    // Leaves gLanguage at the given index after the call, so any later call that does not set it
    // sees this index.
    app().gLanguage = language;
    return textOf(method);
}

// Ideographs, kana, CJK punctuation and the full-width forms.
bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

// UTF-8 read as Latin-1 or Mac Roman turns "é" into "Ã©": a capital A with tilde
// followed by a character of U+0080 to U+00BF.
bool holdsMisDecodedPair(const QString &text)
{
    // The bound stops one short of the end so text[i + 1] stays in range; an empty or
    // one-character text returns false.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QChar(0x00C3) && text[i + 1].unicode() >= 0x80 && text[i + 1].unicode() <= 0xBF)
            return true;
    }
    return false;
}

bool isTypeWord(const TextMethod &method)
{
    // The method named LanguageTextType is left out of the comparisons with English. A separate
    // test expects the window's LanguageTextType to equal App::LanguageStringType at every index.
    return method.name == u"LanguageTextType";
}

// A text the window's other pages or users rely on: the call, the language
// index in force, the text.
struct Anchor
{
    const char *what;
    // A plain function pointer; captureless lambdas convert to it, which is how rows for argument
    // methods pass a fixed letter.
    QString (*text)();
    qint64 language;
    // Views u"" literals, which have static storage, so each view stays valid as long as the
    // table.
    QStringView expected;
};

// Besides translated rows, the anchors pin the English fallback at indexes 10, 12, 25 and 26, and
// texts borrowed from another language, such as Danish for Norwegian. They also cover an empty
// argument, which keeps the blank in English and yields two apostrophes in Japanese, and the
// letter "%1", which comes out as given.
const Anchor kAnchors[] = {
    // motor, driving and braking
    {"starting voltage, German", &MfxTexts::LanguageTextVMin, 2, u"Anfahrspannung"},
    {"starting voltage, Danish", &MfxTexts::LanguageTextVMin, 7, u"Start spænding"},
    {"minimum speed, Polish shows English", &MfxTexts::LanguageTextVMin, 25, u"Minimum speed"},
    {"maximum speed, index 10 shows English", &MfxTexts::LanguageTextVMax, 10, u"Maximum speed"},
    {"acceleration, French", &MfxTexts::LanguageTextAcceleration, 1, u"Durée d'accélération"},
    {"acceleration, Danish shows Swedish", &MfxTexts::LanguageTextAcceleration, 7, u"Accelerationstid"},
    {"speedometer, Japanese", &MfxTexts::LanguageTextTachoanzeige, 11, u"速度計 (伝送)"},
    {"speed step, Norwegian shows Swedish", &MfxTexts::LanguageTextSpeedstep, 9, u"Fart steg"},
    {"speed table, German", &MfxTexts::LanguageTextSpeedTable, 2, u"Fahrstufenkurve"},
    {"speed table, Italian", &MfxTexts::LanguageTextSpeedTable, 3, u"Curva velocità"},
    {"speed table, Danish", &MfxTexts::LanguageTextSpeedTable, 7, u"Hastigheds kendelinie"},
    {"speed table, Japanese", &MfxTexts::LanguageTextSpeedTable, 11, u"速度のカーブ"},
    {"analog regulation, Italian", &MfxTexts::LanguageTextReglerAnalog, 3, u"Analog controller"},
    {"wheel size, Norwegian shows Danish", &MfxTexts::LanguageTextRadumfang, 9, u"Hjulstørrelse"},
    {"transmission, Danish shows English", &MfxTexts::LanguageTextGetriebeUebersetzung, 7, u"Transmission gear"},
    {"direction, German names the behaviour", &MfxTexts::LanguageTextFahrtrichtungsverhalten, 2,
     u"Fahrtrichtungsverhalten"},
    {"direction, Italian", &MfxTexts::LanguageTextFahrtrichtungsverhalten, 3, u"Senso di marcia"},
    {"constant braking distance, Polish", &MfxTexts::LanguageTextKonstanterBremsweg, 25, u"Stała droga hamowania"},
    {"configuration, Polish", &MfxTexts::LanguageTextConfiguration, 25, u"Konfiguracja"},
    {"configuration, Hungarian shows English", &MfxTexts::LanguageTextConfiguration, 26, u"Configuration"},
    {"configuration, Swedish shows German", &MfxTexts::LanguageTextConfiguration, 5, u"Konfiguration"},
    {"always active, Hungarian", &MfxTexts::LanguageTextBremswegImmerAn, 26, u"Mindig aktív"},
    {"analog, German shows English", &MfxTexts::LanguageTextAnalog, 2, u"Analog"},
    {"analog, Portuguese shows Spanish", &MfxTexts::LanguageTextAnalog, 8, u"Analógico"},
    {"analog, Hungarian", &MfxTexts::LanguageTextAnalog, 26, u"Hasonló"},
    {"digital, Spanish shows English", &MfxTexts::LanguageTextDigital, 6, u"Digital"},
    {"info, French shows English", &MfxTexts::LanguageTextInfo, 1, u"Info"},
    {"info, Japanese", &MfxTexts::LanguageTextInfo, 11, u"情報"},
    {"article number, Norwegian shows Danish", &MfxTexts::LanguageTextArticleNumber, 9, u"Ordrenr."},
    {"activated, German", &MfxTexts::LanguageTextActivated, 2, u"aktiviert"},
    {"activated, Dutch", &MfxTexts::LanguageTextActivated, 4, u"geactiveerd"},
    {"short way, English", &MfxTexts::LanguageTextShortWay, 0, u"Short manner"},
    {"slow, English", [] { return MfxTexts::LanguageTextLangsamParam(QStringLiteral("K")); }, 0, u"Slow K"},
    {"slow, Norwegian shows Danish", [] { return MfxTexts::LanguageTextLangsamParam(QStringLiteral("K")); }, 9,
     u"Langsom K"},
    {"slow, Japanese in apostrophes", [] { return MfxTexts::LanguageTextLangsamParam(QStringLiteral("K")); }, 11,
     u"スロー 'K'"},
    {"slow, empty letter ends in the blank", [] { return MfxTexts::LanguageTextLangsamParam({}); }, 0, u"Slow "},
    {"slow, Japanese empty letter gives two apostrophes", [] { return MfxTexts::LanguageTextLangsamParam({}); }, 11,
     u"スロー ''"},
    {"regulation parameter, English", [] { return MfxTexts::LanguageTextRegulationParam(QStringLiteral("D")); }, 0,
     u"Regulation parameter D"},
    {"regulation parameter, Swedish without regulation",
     [] { return MfxTexts::LanguageTextRegulationParam(QStringLiteral("D")); }, 5, u"Parameter D"},
    {"regulation parameter, Japanese in apostrophes",
     [] { return MfxTexts::LanguageTextRegulationParam(QStringLiteral("I")); }, 11, u"正規変数 'I'"},
    {"regulation parameter, Japanese empty letter", [] { return MfxTexts::LanguageTextRegulationParam({}); }, 11,
     u"正規変数 ''"},
    {"regulation parameter keeps a letter that looks like a placeholder",
     [] { return MfxTexts::LanguageTextRegulationParam(QStringLiteral("%1")); }, 2, u"Regelungsparameter %1"},

    // sound, misc, timer and play world
    {"steam pair, Japanese", &MfxTexts::LanguageTextSndModeSteamFS2, 11,
     u"速度のレベル2の蒸気のシュッシュッと音を立てて進む開始の間隔 (2)"},
    {"drive sound, English", &MfxTexts::LanguageTextSndModeDieselFS1, 0,
     u"Interval of the drive sound at speed level 1"},
    {"random sounds, German", &MfxTexts::LanguageTextSndRandom1, 2, u"Zufallssound, minimaler Abstand (in Sekunden)"},
    {"reset start-up, Dutch", &MfxTexts::LanguageTextStoringWithABV, 4,
     u"Na een reset met versnellings vertraging (ABV) wegrijden"},
    {"ports, German", &MfxTexts::LanguageTextPorts, 2, u"Ports / Ausgänge"},
    {"ports, Japanese", &MfxTexts::LanguageTextPorts, 11, u"Ports / ポート"},
    {"motor, Danish", &MfxTexts::LanguageTextMotor, 7, u"Motorisk"},
    {"tracks, Polish", &MfxTexts::LanguageTextGleis, 25, u"Tor"},
    {"tracks, Hungarian", &MfxTexts::LanguageTextGleis, 26, u"Vágány"},
    {"current thresholds, German", &MfxTexts::LanguageTextOCinfo, 2, u"OC-Schwellen"},
    {"current thresholds, Hungarian", &MfxTexts::LanguageTextOCinfo, 26, u"OC áramküszöbérték"},
    {"decoder reset, French shows English", &MfxTexts::LanguageTextDecoderReset, 1, u"Decoder Reset"},
    {"decoder reset, Japanese", &MfxTexts::LanguageTextDecoderReset, 11, u"復号器をリセットします"},
    {"reset question, English", &MfxTexts::LanguageTextPerformResetOfDecoder, 0, u"Perform the reset of the decoder"},
    {"timer, French", &MfxTexts::LanguageTextTimer, 1, u"Minuteur"},
    {"timer, German shows English", &MfxTexts::LanguageTextTimer, 2, u"Timer"},
    {"mean value, Polish", &MfxTexts::LanguageTextMittelwert, 25, u"Średnia"},
    {"overtemperature, Hungarian", &MfxTexts::LanguageTextOvertemperature, 26, u"Túlzott hőmérséklet"},
    {"fuel page, Portuguese", &MfxTexts::LanguageTextVorrat, 8, u"Banco"},
    {"fuel page, Japanese", &MfxTexts::LanguageTextVorrat, 11, u"燃料"},
    {"oil, English", &MfxTexts::LanguageTextOil, 0, u"Oil"},

    // signal to SUSI
    {"flags, Japanese keeps the English word", &MfxTexts::LanguageTextFlags, 11, u"フラグ / Flags"},
    {"flags, German shows English", &MfxTexts::LanguageTextFlags, 2, u"Flags"},
    {"servo, Japanese", &MfxTexts::LanguageTextServo, 11, u"サーボモータ"},
    {"addressing, Norwegian", &MfxTexts::LanguageTextAdressierung, 9, u"Adressering"},
    {"period, Swedish shows English", &MfxTexts::LanguageTextPeriode, 5, u"Period"},
    {"back, Swedish", &MfxTexts::LanguageTextHinten, 5, u"bak"},
    {"front, English", &MfxTexts::LanguageTextVorne, 0, u"front"},
    {"dimmer, German shows English", &MfxTexts::LanguageTextDimmer, 2, u"Dimmer"},
    {"runtimes, Polish", &MfxTexts::LanguageTextZeiten, 25, u"Czasy"},
    {"runtimes, Hungarian shows English", &MfxTexts::LanguageTextZeiten, 26, u"Runtimes"},
    {"energy, Hungarian", &MfxTexts::LanguageTextEnergy, 26, u"Energia"},
    {"buffering, German", &MfxTexts::LanguageTextPuffern, 2, u"puffern"},
    {"manufacturer, Polish", &MfxTexts::LanguageTextHersteller, 25, u"Producent"},
    {"telemetry, index 12 shows English", &MfxTexts::LanguageTextTelemetrie, 12, u"Telemetry"},
    {"date, Danish", &MfxTexts::LanguageTextDatum, 7, u"Dato"},
    {"meaning, Portuguese", &MfxTexts::LanguageTextMeaning, 8, u"Significado"},
};

} // namespace

using MfxTextsTest = AppFixture;

// The registry must list 148 names, all starting with LanguageText and none twice. Each entry sets
// exactly one of plain and withText and leaves withFlag unset. Every name in
// methodsWithPolishAndHungarian and englishWordsInOtherLanguages must be among them, so a misspelt
// name there fails here instead of matching nothing.
TEST_F(MfxTextsTest, RegistryNamesEachMethodOnceWithOneFunction)
{
    QSet<QString> names;
    for (const TextMethod &method : MfxTextMethodRegistry::all()) {
        SCOPED_TRACE(method.name.toString().toStdString());
        EXPECT_TRUE(method.name.startsWith(u"LanguageText"));
        EXPECT_FALSE(names.contains(method.name.toString()));
        names.insert(method.name.toString());
        // Each non-null pointer converts to 1, so the sum counts how many of the two are set.
        EXPECT_EQ(int(method.plain != nullptr) + int(method.withText != nullptr), 1);
        EXPECT_EQ(method.withFlag, nullptr);
    }
    EXPECT_EQ(names.size(), 148);
    for (const QString &name : methodsWithPolishAndHungarian())
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    for (const auto &[name, languages] : englishWordsInOtherLanguages())
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

// For every method and every index from -3 to 30, the text must be non-empty and already in NFC.
// It must hold no replacement character, no mis-decoded "Ã" pair and no carriage return, and no
// CJK unless the index is Japanese. An argument method must show the marker exactly once. Then any
// index the method does not know must give exactly the English text.
TEST_F(MfxTextsTest, EveryMethodGivesCleanTextForEveryIndex)
{
    for (const TextMethod &method : MfxTextMethodRegistry::all()) {
        const QString name = method.name.toString();
        const std::set<qint64> known = knownIndexes(name);
        // The English text is taken once per method, at index 0, and every other index is compared
        // with it.
        const QString english = textOf(method, 0);
        for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
            SCOPED_TRACE(name.toStdString() + " for language " + std::to_string(language));
            const QString text = textOf(method, language);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
            EXPECT_FALSE(holdsMisDecodedPair(text));
            EXPECT_FALSE(text.contains(QChar(13)));
            // Japanese texts may mix in Latin, as in "Ports / ポート", but no other index may carry
            // CJK.
            if (language != kJapanese) {
                EXPECT_FALSE(std::any_of(text.cbegin(), text.cend(), isCjk)) << text.toStdString();
            }
            if (method.withText) {
                EXPECT_EQ(text.count(argumentMarker()), 1);
            }
            if (isTypeWord(method))
                continue;
            // A known Polish or Hungarian text must differ from English. Known texts of the ten
            // may still equal it; the next test decides which.
            if (!known.contains(language)) {
                EXPECT_EQ(text, english);
            } else if (language == kPolish || language == kHungarian) {
                EXPECT_NE(text, english);
            }
        }
    }
}

// For each known index, the text equals English exactly when englishWordsInOtherLanguages lists
// that index for the method. For example, LanguageTextTimer is known for French and Japanese and
// neither is listed, so French must differ from "Timer". German is unknown there and falls back to
// English, as its anchor shows.
TEST_F(MfxTextsTest, OwnTextsDifferFromEnglishExceptWhereTheLanguageUsesTheEnglishWords)
{
    for (const TextMethod &method : MfxTextMethodRegistry::all()) {
        if (isTypeWord(method))
            continue;
        const QString name = method.name.toString();
        const QString english = textOf(method, 0);
        const auto shared = englishWordsInOtherLanguages().find(name);
        // Only known indexes are compared here; the previous test already requires the rest to be
        // English.
        for (qint64 language : knownIndexes(name)) {
            SCOPED_TRACE(name.toStdString() + " for language " + std::to_string(language));
            const bool sharesEnglish =
                shared != englishWordsInOtherLanguages().end() && shared->second.contains(language);
            EXPECT_EQ(textOf(method, language) == english, sharesEnglish) << textOf(method, language).toStdString();
        }
    }
}

// Each anchor sets the language first because its text function takes no index and reads gLanguage
// when called.
TEST_F(MfxTextsTest, AnchorTexts)
{
    for (const Anchor &anchor : kAnchors) {
        SCOPED_TRACE(anchor.what);
        app().gLanguage = anchor.language;
        const QString text = anchor.text();
        EXPECT_EQ(text, anchor.expected)
            << text.toStdString() << " instead of " << anchor.expected.toString().toStdString();
    }
}

// The window's LanguageTextType must match App::LanguageStringType at every index in the range,
// including negatives and gaps. German and index 5 both give "Typ".
TEST_F(MfxTextsTest, TypeIsTheSharedWordInEveryLanguage)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        EXPECT_EQ(WindowMfxProgramming::LanguageTextType(), App::LanguageStringType());
    }
    app().gLanguage = kGerman;
    EXPECT_EQ(WindowMfxProgramming::LanguageTextType(), QStringLiteral("Typ"));
    app().gLanguage = 5;
    EXPECT_EQ(WindowMfxProgramming::LanguageTextType(), QStringLiteral("Typ"));
}

// LanguageTextFahrtrichtungsverhalten equals LanguageTextRichtung at every index except German and
// Italian. The anchors give those two their own words: "Fahrtrichtungsverhalten" and "Senso di
// marcia".
TEST_F(MfxTextsTest, MotorDirectionUsesTheSoundPageWordsButInGermanAndItalian)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        const bool ownWords = language == kGerman || language == kItalian;
        EXPECT_EQ(MfxTexts::LanguageTextFahrtrichtungsverhalten() == MfxTexts::LanguageTextRichtung(), !ownWords);
    }
}

TEST_F(MfxTextsTest, TermsEveryLanguageKeeps)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        // The prefix help must keep the same terms at every index and mention '2' before '1'.
        const QString prefixHelp = MfxTexts::LanguageTextSendPrefixByteHelpText();
        for (const char *term : {"M4-ConfigSpace", "F16-F31", "'2'", "'1'"})
            EXPECT_TRUE(prefixHelp.contains(QLatin1String(term))) << term;
        EXPECT_LT(prefixHelp.indexOf(u"'2'"), prefixHelp.indexOf(u"'1'"));

        // Only English and German write the abbreviation bare.
        const QString brakeSections = MfxTexts::LanguageTextMBrakeSection();
        // bare holds for German and for every index outside the ten, English among them. The other
        // nine of the ten must write 'Mrkl.' in apostrophes.
        const bool bare = language == kGerman || !kTheTen.contains(language);
        EXPECT_TRUE(brakeSections.contains(u"Mrkl."));
        EXPECT_EQ(brakeSections.contains(u"'Mrkl.'"), !bare) << brakeSections.toStdString();

        // Every index but Japanese ends in " (Gear)"; the Japanese anchor reads "速度計 (伝送)"
        // instead.
        EXPECT_EQ(MfxTexts::LanguageTextTachoanzeige().endsWith(u" (Gear)"), language != kJapanese);

        const QString thresholds = MfxTexts::LanguageTextOCinfo();
        // Only German joins OC to its word with a hyphen; every other index, English fallbacks
        // included, starts with "OC ".
        if (language == kGerman) {
            EXPECT_EQ(thresholds, QStringLiteral("OC-Schwellen"));
        } else {
            EXPECT_TRUE(thresholds.startsWith(u"OC ")) << thresholds.toStdString();
        }
    }
}

// WindowMfxProgramming's methods give the same texts as the MfxTexts anchors. Each call reads
// gLanguage afresh, so switching from Japanese to 0 turns LanguageTextInfo from "情報" into "Info"
// with no other step.
TEST_F(MfxTextsTest, WindowAnswersWithTheFamilyAndEachCallReadsTheLanguageInForce)
{
    app().gLanguage = kGerman;
    EXPECT_EQ(WindowMfxProgramming::LanguageTextActivated(), QStringLiteral("aktiviert"));
    app().gLanguage = kJapanese;
    EXPECT_EQ(WindowMfxProgramming::LanguageTextInfo(), QStringLiteral("情報"));
    app().gLanguage = 0;
    EXPECT_EQ(WindowMfxProgramming::LanguageTextInfo(), QStringLiteral("Info"));
    EXPECT_EQ(WindowMfxProgramming::LanguageTextLangsamParam(QStringLiteral("I")), QStringLiteral("Slow I"));
}
