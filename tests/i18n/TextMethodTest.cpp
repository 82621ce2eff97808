/*
 * Checks the registry of text methods as a whole and pins a set of exact texts.
 * TextMethodRegistry::all() yields entries that each carry a name and one of plain, withText or
 * withFlag. textsOf calls whichever function is set, under whatever app().gLanguage holds, and
 * gives one text, or two for a flag method. The sweep compares every index from -3 to 30 against
 * the English texts taken at index 0, and uses hasOwnText and the Polish and Hungarian name list
 * to decide where a method must equal English and where it must differ. Further tests pin an
 * anchor table, a menu caption's ampersand, exact lengths, zero-width spaces and pick's fallback
 * to English.
 */
#include "i18n/TextMethod.h"

#include "i18n/LanguageIndex.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace {

// Every index a caller could hand over, with room on both sides of the table.
constexpr qint64 kFirstMethodIndex = -3;
// Both bounds are inclusive, so the sweep runs 34 indices for each method.
constexpr qint64 kLastMethodIndex = 30;

using LanguageIndex::kJapanese;

// The indices that may carry a translation are 1 to 9, kJapanese, 25 and 26. Index 0, negative
// indices and any other index are expected to give English, and for 25 and 26 the name list below
// narrows this further.
bool hasOwnText(qint64 language)
{
    return (language >= 1 && language <= 9) || language == kJapanese || language == 25 || language == 26;
}

// The methods that give Polish and Hungarian texts; all others give English there.
const QSet<QString> &methodsWithPolishAndHungarian()
{
    // This is a function-local static, so the set is built on first use and shared by every test.
    // The registry test requires each name here to be registered and the set to hold 30 names.
    static const QSet<QString> names{
        // cab window, menus and network
        QStringLiteral("LanguageStringNone"),
        // fuel, zlib, stopwatch and set-up
        QStringLiteral("LanguageStringLeer"),
        QStringLiteral("LanguageStringSendeBootNachInit"),
        QStringLiteral("LanguageStringSendeBootHelpTag"),
        // lists and decoder tables
        QStringLiteral("LanguageStringTrigger"),
        QStringLiteral("LanguageStringCondition"),
        QStringLiteral("LanguageStringEffect"),
        QStringLiteral("LanguageStringSelectDecoderType"),
        QStringLiteral("LanguageStringDeselectAll"),
        QStringLiteral("LanguageStringClearAllMarkings"),
        // mfx window and conditions
        QStringLiteral("LanguageStringCopySpecialCV"),
        QStringLiteral("LanguageStringFlankeFallend"),
        QStringLiteral("LanguageStringFlankeSteigend"),
        QStringLiteral("LanguageStringNurBeiFahrt"),
        QStringLiteral("LanguageStringNurImStand"),
        QStringLiteral("LanguageStringNurRueckwaerts"),
        QStringLiteral("LanguageStringNurVorwaerts"),
        QStringLiteral("LanguageStringPegelMit"),
        QStringLiteral("LanguageStringPegelOhne"),
        QStringLiteral("LanguageStringIgnoreSensorEvents"),
        QStringLiteral("LanguageStringWait"),
        QStringLiteral("LanguageStringDrehscheibe"),
        QStringLiteral("LanguageStringConnected"),
        // documents and dialogs
        QStringLiteral("LanguageStringLoadLokinfoFromDataStream"),
        QStringLiteral("LanguageStringUseIt"),
        QStringLiteral("LanguageStringSearchPath"),
        QStringLiteral("LanguageStringPathForLocoIcons"),
        QStringLiteral("LanguageStringTitleSelectACS2BackupFile"),
        QStringLiteral("LanguageStringTitleSelectACS2Folder"),
        QStringLiteral("LanguageStringTitleSelectAFolder"),
    };
    return names;
}

const QString &argumentMarker()
{
    // The marker is passed to argument methods in place of a real name. It is made of single angle
    // quotation marks around ARG, so the sweep can count it in any translation and require exactly
    // one copy, which shows the argument was inserted once and not dropped.
    static const QString marker = QStringLiteral("\u2039ARG\u203a");
    return marker;
}

// The texts a method gives for one language, both variants of a Boolean method.
QStringList textsOf(const TextMethod &method)
{
    // The functions are checked in the order plain, withText, withFlag. A flag method always
    // yields the true variant first and the false variant second, so the variant positions line up
    // between the English list and any other language in the sweep.
    if (method.plain)
        return {method.plain()};
    if (method.withText)
        return {method.withText(argumentMarker())};
    return {method.withFlag(true), method.withFlag(false)};
}

const TextMethod *findMethod(QStringView name)
{
    // A linear search by name that returns the address of the first matching entry, or nullptr if
    // none matches; callers ASSERT on the result before dereferencing it.
    for (const TextMethod &method : TextMethodRegistry::all()) {
        if (method.name == name)
            return &method;
    }
    return nullptr;
}

// Ideographs, kana, CJK punctuation and the full-width forms.
bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    // The ranges run from CJK radicals through the unified ideographs (2E80 to 9FFF), then
    // compatibility ideographs, CJK compatibility forms, and half-width and full-width forms. For
    // example, the "＃" in the Japanese card text is U+FF03 and falls in the last range.
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

// UTF-8 read as Latin-1 or Mac Roman turns "é" into "Ã©": a capital A with tilde
// followed by a character of U+0080 to U+00BF.
bool holdsMisDecodedPair(const QString &text)
{
    // The loop stops one character before the end, so text[i + 1] is always in range, and an empty
    // or one-character text returns false. For example, U+00C3 followed by U+00A9 matches, while
    // U+00C3 followed by "x" does not.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QChar(0x00C3) && text[i + 1].unicode() >= 0x80 && text[i + 1].unicode() <= 0xBF)
            return true;
    }
    return false;
}

// A text the Parts pin down: the call, the language index in force, the text.
// Argument and Boolean methods take a captureless lambda as their call.
struct Anchor
{
    const char *what;
    // A plain function pointer: captureless lambdas convert to it implicitly, which is why calls
    // with an argument can sit in this table beside direct method addresses.
    QString (*text)();
    qint64 language;
    // The view refers to a u"" literal, which has static storage, so it stays valid for the whole
    // run.
    QStringView expected;
};

// The part of each name after a colon states the detail being pinned, such as a trailing blank,
// doubled blanks, where the \r falls, or straight apostrophes. "clear && disable" is the raw
// caption, whose doubled ampersand a menu shows as one.
const Anchor kAnchors[] = {
    // cab window, menus and network
    {"ID, German", &App::LanguageStringIDnumber, 2, u"ID"},
    {"ID, Japanese", &App::LanguageStringIDnumber, 11, u"識別番号"},
    {"diesel, French shows English", &App::LanguageStringDiesel, 1, u"Diesel"},
    {"none, Swedish", &App::LanguageStringNone, 5, u"ingen"},
    {"none, Danish", &App::LanguageStringNone, 7, u"ingen"},
    {"none, Norwegian", &App::LanguageStringNone, 9, u"ingen"},
    {"none, Spanish", &App::LanguageStringNone, 6, u"nada"},
    {"none, Portuguese", &App::LanguageStringNone, 8, u"nada"},
    {"none, Polish", &App::LanguageStringNone, 25, u"nic"},
    {"none, Hungarian", &App::LanguageStringNone, 26, u"egyik sem"},
    {"sand, Spanish", &App::LanguageStringSand, 6, u"Sand"},
    {"version, French", &App::LanguageStringVersion, 1, u"Version"},
    {"zoom in, German: two accented letters in a row", &App::LanguageStringZoomIn, 2, u"Ansicht vergrößern"},
    {"water, Portuguese: starts with an accented capital", &App::LanguageStringWater, 8, u"Água"},
    {"French firewall text keeps its double and trailing blanks", &App::LanguageStringCheckFirewallLongText, 1,
     u"En cas de d'ennuis avec envoyer des données s'il vous plaît le vérifiez  les arrangements du coup de feu de "
     u"votre système. Le coup de feu doit permettre le trafic d'UDP! En outre, il se peut que les programmes "
     u"concurrents qui accèdent aussi le CS2, le bloc d'accès UDP. "},

    // fuel, zlib, stopwatch and set-up
    {"close, German", &App::LanguageStringClose, 2, u"Schließen"},
    {"start, German shows English", &App::LanguageStringStart, 2, u"Start"},
    {"start, Japanese", &App::LanguageStringStart, 11, u"スタート"},
    {"stop, Japanese", &App::LanguageStringStop, 11, u"停止"},
    {"empty list, German", &App::LanguageStringLeer, 2, u"leer"},
    {"empty list, Polish", &App::LanguageStringLeer, 25, u"pusty"},
    {"empty list, Hungarian", &App::LanguageStringLeer, 26, u"üres"},
    {"empty list, English", &App::LanguageStringLeer, 0, u"none"},
    {"card number, French shows English", &App::LanguageStringEthernetCardNr, 1, u"Ethernet card #"},
    {"card number, Japanese ends in a blank", &App::LanguageStringEthernetCardNr, 11, u"イーサネットカード＃ "},
    {"distance, French shows English", &App::LanguageStringDistance, 1, u"Distance"},
    {"distance, Danish shows English", &App::LanguageStringDistance, 7, u"Distance"},
    {"speed, Norwegian shows Danish", &App::LanguageStringSpeed, 9, u"Hastighed"},
    {"stopwatch, Dutch shows English", &App::LanguageStringStopWatch, 4, u"Stopwatch"},
    {"sensor number, Swedish", &App::LanguageStringSensorNumber, 5, u"Sensor nr."},
    {"device-ID, German", &App::LanguageStringGeraetekenner, 2, u"Gerätekenner"},
    {"boot caption, English: a blank before the break", &App::LanguageStringSendeBootNachInit, 0,
     u"send a 'Boot'-cmd after initialisation \rto activate the GleisBox2"},
    {"boot caption, Japanese: the break inside a word", &App::LanguageStringSendeBootNachInit, 11,
     u"GleisBox2を活性化するために初期\r化した後に 'Boot'-CMDを送信"},
    {"connect, English",
     [] { return App::LanguageStringPressHereToConnectTo(QStringLiteral("CS2")); }, 0,
     u"press here to connect to the CS2"},
    {"connect, English without a name ends in the blank", [] { return App::LanguageStringPressHereToConnectTo({}); },
     0, u"press here to connect to the "},
    {"connect, German puts the name inside",
     [] { return App::LanguageStringPressHereToConnectTo(QStringLiteral("CS2")); }, 2,
     u"drücke diesen Knopf um das Programm mit der CS2 zu verbinden"},
    {"connect, Japanese puts the name first",
     [] { return App::LanguageStringPressHereToConnectTo(QStringLiteral("CS2")); }, 11,
     u"CS2に接続するためにここを押す"},

    // lists and decoder tables
    {"drag reorder, English: straight apostrophes", &App::LanguageStringModusDragReorder, 0,
     u"Set mode 'enable drag reordering of the list'"},
    {"full editing, English: straight apostrophes", &App::LanguageStringModusEditingAll, 0, u"Set mode 'full editing'"},
    {"full editing, German", &App::LanguageStringModusEditingAll, 2, u"Setze Modus 'Alles editierbar'"},
    {"distant signal, Swedish", &App::LanguageStringVorsignal, 5, u"Försignal"},
    {"distant signal, Danish shows Swedish", &App::LanguageStringVorsignal, 7, u"Försignal"},
    {"distant signal, Norwegian shows Swedish", &App::LanguageStringVorsignal, 9, u"Försignal"},
    {"name, German shows English", &App::LanguageStringName, 2, u"Name"},
    {"send byte, Danish shows English", &App::LanguageStringSendByte, 7, u"send byte"},
    {"send byte, Norwegian shows English", &App::LanguageStringSendByte, 9, u"send byte"},
    {"deselect all, Hungarian", &App::LanguageStringDeselectAll, 26, u"Kiválasztás törlése"},
    {"clear markings, Polish", &App::LanguageStringClearAllMarkings, 25, u"Usuń wszystkie oznaczenia"},
    {"condition, Norwegian shows Danish", &App::LanguageStringCondition, 9, u"Tilstand"},
    {"light, French keeps its spelling", &App::LanguageStringLicht, 1, u"Lumiàre"},
    {"clear and disable, English: a menu caption", &App::LanguageStringDesaktivate, 0, u"clear && disable"},
    {"clear and disable, Norwegian shows Danish", &App::LanguageStringDesaktivate, 9, u"deaktivere"},
    {"help text, English: three full stops", &App::LanguageStringShowHelpText, 0, u"Show help text..."},
    {"help text, Japanese: three full stops", &App::LanguageStringShowHelpText, 11, u"支援のテキストを表示します..."},
};

} // namespace

using TextMethodTest = AppFixture;

TEST_F(TextMethodTest, RegistryNamesEachMethodOnceWithOneFunction)
{
    QSet<QString> names;
    for (const TextMethod &method : TextMethodRegistry::all()) {
        SCOPED_TRACE(method.name.toString().toStdString());
        EXPECT_TRUE(method.name.startsWith(u"LanguageString"));
        EXPECT_FALSE(names.contains(method.name.toString()));
        names.insert(method.name.toString());
        // Each flag comparison adds 0 or 1, so the sum is 1 only when exactly one of the three
        // functions is bound; an entry with none or two set fails.
        EXPECT_EQ(int(method.plain != nullptr) + int(method.withText != nullptr) + int(method.withFlag != nullptr), 1);
    }
    // Pins the number of registered methods, so adding or removing a method changes this count.
    EXPECT_EQ(names.size(), 137);
    for (const QString &name : methodsWithPolishAndHungarian())
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    EXPECT_EQ(methodsWithPolishAndHungarian().size(), 30);
}

TEST_F(TextMethodTest, EveryMethodGivesCleanTextForEveryIndex)
{
    for (const TextMethod &method : TextMethodRegistry::all()) {
        // English is taken at index 0 for each method, before the inner loop leaves gLanguage at
        // 30 for the next method.
        app().gLanguage = 0;
        const QStringList english = textsOf(method);
        for (qint64 language = kFirstMethodIndex; language <= kLastMethodIndex; ++language) {
            SCOPED_TRACE(method.name.toString().toStdString() + " for language " + std::to_string(language));
            app().gLanguage = language;
            const QStringList texts = textsOf(method);
            for (int variant = 0; variant < texts.size(); ++variant) {
                const QString &text = texts[variant];
                EXPECT_FALSE(text.isEmpty());
                // Text must already be in composed form: an "é" written as "e" plus a combining
                // accent would differ from its NFC form and fail here.
                EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
                EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
                EXPECT_FALSE(holdsMisDecodedPair(text));
                if (language != kJapanese) {
                    EXPECT_FALSE(std::any_of(text.cbegin(), text.cend(), isCjk));
                }
                // A line break stands in the same place of the sentence in every language.
                EXPECT_EQ(text.count(QChar(13)), english[variant].count(QChar(13)));
                if (method.withText) {
                    EXPECT_EQ(text.count(argumentMarker()), 1);
                }
            }
            // For 25 and 26, a method counts as translated only if it is named in the Polish and
            // Hungarian list. An untranslated method must equal English in every variant, and a
            // translated one under 25 or 26 must differ from English. For 1 to 9 and Japanese no
            // difference is required, since many of those texts match English, such as "Diesel" in
            // French.
            const bool ownText = hasOwnText(language)
                && ((language != 25 && language != 26) || methodsWithPolishAndHungarian().contains(method.name.toString()));
            if (!ownText) {
                EXPECT_EQ(texts, english);
            } else if (language == 25 || language == 26) {
                EXPECT_NE(texts, english);
            }
        }
    }
}

TEST_F(TextMethodTest, AnchorTexts)
{
    for (const Anchor &anchor : kAnchors) {
        SCOPED_TRACE(anchor.what);
        app().gLanguage = anchor.language;
        const QString text = anchor.text();
        // On failure both texts are printed, because the expected value is a view and the test
        // framework would not show it as readable text.
        EXPECT_EQ(text, anchor.expected)
            << text.toStdString() << " instead of " << anchor.expected.toString().toStdString();
    }
}

TEST_F(TextMethodTest, MethodsWithOnlyAJapaneseTextShowEnglishElsewhere)
{
    // For these five methods only Japanese differs: indices 1 to 9 must give exactly the English
    // list, and kJapanese must not.
    const QStringView japaneseOnly[] = {u"LanguageStringIDnumber", u"LanguageStringDiesel", u"LanguageStringStart",
                                        u"LanguageStringStop", u"LanguageStringEthernetCardNr"};
    for (QStringView name : japaneseOnly) {
        SCOPED_TRACE(name.toString().toStdString());
        const TextMethod *method = findMethod(name);
        ASSERT_NE(method, nullptr);
        app().gLanguage = 0;
        const QStringList english = textsOf(*method);
        for (qint64 language = 1; language <= 9; ++language) {
            app().gLanguage = language;
            EXPECT_EQ(textsOf(*method), english) << "language " << language;
        }
        app().gLanguage = kJapanese;
        EXPECT_NE(textsOf(*method), english);
    }

    // The one method without a Japanese text.
    const TextMethod *newFile = findMethod(u"LanguageStringNewFile");
    ASSERT_NE(newFile, nullptr);
    app().gLanguage = 0;
    const QStringList english = textsOf(*newFile);
    app().gLanguage = kJapanese;
    EXPECT_EQ(textsOf(*newFile), english);
}

TEST_F(TextMethodTest, ClearAndDisableShowsOneAmpersandInAMenu)
{
    app().gLanguage = 0;
    const QString caption = App::LanguageStringDesaktivate();
    // "clear && disable" is 16 characters, both ampersands included.
    EXPECT_EQ(caption.size(), 16);
    QMenu menu;
    QAction *item = menu.addAction(caption);
    // The visible text has the doubled ampersand shown once, and no access key.
    EXPECT_EQ(item->iconText(), QStringLiteral("clear & disable"));
    EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty());
}

TEST_F(TextMethodTest, EnglishFirewallTextIsOneParagraphOf234Characters)
{
    app().gLanguage = 0;
    const QString text = App::LanguageStringCheckFirewallLongText();
    // The length and the absence of a carriage return pin the English paragraph without spelling
    // it out; only its opening words are compared.
    EXPECT_EQ(text.size(), 234);
    EXPECT_FALSE(text.contains(QChar(13)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("In case of troubles")));
}

TEST_F(TextMethodTest, SensorListTitlesShareOnlyTheJapaneseText)
{
    // Japanese (11) gives one text for both sensor-list titles, while every other index from 0 to
    // 11 must give two different texts; index 10 is skipped.
    for (qint64 language = 0; language <= 11; ++language) {
        if (language == 10)
            continue;
        SCOPED_TRACE(language);
        app().gLanguage = language;
        if (language == 11) {
            EXPECT_EQ(App::LanguageStringListsOfSensors(), App::LanguageStringSingleListOfSensors());
        } else {
            EXPECT_NE(App::LanguageStringListsOfSensors(), App::LanguageStringSingleListOfSensors());
        }
    }
}

TEST_F(TextMethodTest, ZeroWidthSpacesBelongToTheirTexts)
{
    app().gLanguage = 25;
    const QString polish = App::LanguageStringIgnoreSensorEvents();
    // U+200B is invisible, so the test checks it by length and count: 29 UTF-16 units, two of them
    // zero-width spaces placed right after "Zignoruj ".
    EXPECT_EQ(polish.size(), 29);
    EXPECT_EQ(polish.count(QChar(0x200B)), 2);
    EXPECT_TRUE(polish.startsWith(QStringLiteral("Zignoruj \u200B\u200Bzdarzenia")));
    app().gLanguage = 7;
    EXPECT_EQ(App::LanguageStringFuelActual(), QStringLiteral("Opgørelsen af \u200B\u200Beksisterende ressourcer"));
}

TEST_F(TextMethodTest, EachCallReadsTheLanguageInForce)
{
    // The index is changed between calls, and each result must be in the language just set, so a
    // text is taken from gLanguage at every call.
    app().gLanguage = 2;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("Abbruch"));
    app().gLanguage = 11;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("取り消し"));
    app().gLanguage = 0;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("Cancel"));
}

TEST(PickTest, EmptyTextFallsBackToEnglish)
{
    // Every entry other than en and ja is left empty by the designated initialiser.
    constexpr LanguageTexts texts{.en = u"ID", .ja = u"識別番号"};
    // pick gives the entry for the index and falls back to en when that entry is empty, so French
    // (1), Polish (25) and 10 all give "ID", and only 11 gives its own text.
    EXPECT_EQ(pick(texts, 1), QStringLiteral("ID"));
    EXPECT_EQ(pick(texts, 11), QStringLiteral("識別番号"));
    EXPECT_EQ(pick(texts, 25), QStringLiteral("ID"));
    EXPECT_EQ(pick(texts, 10), QStringLiteral("ID"));
}
