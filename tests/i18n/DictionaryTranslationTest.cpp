/*
 * Checks App::DictionaryTranslation, which takes a keyword and a language index and returns that
 * keyword's explanatory text, or an empty string when there is none. The keyword is matched in any
 * letter case but only as a whole, with no trimming. Unknown keywords and indexes outside the
 * translated lists give an empty text. German explains only part of the list, and the languages
 * with full lists agree on twin keywords. allKeywords feeds the list-wide checks, and
 * DefaultLocale lets one test run under a Turkish default locale.
 */
#include "App.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The languages with a list of every keyword; German (2) has seven only.
constexpr qint64 kFullLists[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 11};

// Written out here rather than read from the table, so that a row lost from the
// table shows up as a keyword without text.
const QStringList &allKeywords()
{
    // Split on single blanks into 72 entries. A doubled blank would add an empty entry, which the
    // size assertion in EveryKeywordHasTextInEveryFullList would report. The function-local static
    // is built on the first call only.
    static const QStringList keywords = QStringLiteral(
        "FAHRSTRASSEN FAHRSTRASSE ID NAME S88 EXTERN ITEM FSVERWEIS MAGNETARTIKEL STELLUNG GLEISBILD GROESSE SEITE "
        "ELEMENT X Y SEITEN-ID TYP DREHUNG ARTIKEL LOKOMOTIVE SESSION UID ADRESSE SID MFXUID ICON SYMBOL AV BV VOLUME "
        "VELOCITY RICHTUNG TACHOMAX VMAX VMIN SPM FT XPROTOKOLL MFXTYP STAND FAHRT FUNKTIONEN NR DAUER WERT VORWAERTS "
        "RUECKWAERTS INTRAKTION SCHALTZEIT UNGERADE PENDELZUG LOK S88A S88M S88E GESCHWINDIGKEIT WARTEZEIT ZUSTAND "
        "PREFERENCES PAGE ENTRY KEY VALUE USEDLOKS LRULOKS LOKID MASKE KENNUNG KANAL TEXT BLOCK")
                                              .split(QLatin1Char(' '));
    // Callers share this one list by reference, so no copy is made per loop.
    return keywords;
}

// Sets a default locale for one test and puts the previous one back.
class DefaultLocale
{
public:
    // m_previous is default-constructed before this body runs, and a default QLocale is the
    // current default. So the old default is captured before setDefault replaces it.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // Puts back the captured default, so a failing test still leaves the locale as it found it.
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    // Holds the default locale in force when the guard was made.
    QLocale m_previous;
};

} // namespace

TEST(DictionaryTranslationTest, EdgeCases)
{
    // One row per case: the name is shown by SCOPED_TRACE when a check fails, and an empty text
    // means no translation is expected.
    struct Case {
        const char *name;
        QString keyword;
        qint64 language;
        QString text;
    };
    // "S88", "S88A" and "S8" show that matching is by the whole keyword, not by prefix. Index 12
    // lies just past Japanese (11), and Dutch EXTERN shows that a text may equal the keyword
    // itself.
    const Case cases[] = {
        {"lower case", QStringLiteral("tachomax"), 0, QStringLiteral("Maximum on the tachometer")},
        {"mixed case", QStringLiteral("TachoMax"), 0, QStringLiteral("Maximum on the tachometer")},
        {"mixed case with hyphen", QStringLiteral("Seiten-ID"), 0, QStringLiteral("Page-ID")},
        {"lower case in French", QStringLiteral("seite"), 1, QStringLiteral("Page")},
        {"plain keyword", QStringLiteral("NAME"), 0, QStringLiteral("Name")},
        {"leading blank", QStringLiteral(" NAME"), 0, QString()},
        {"trailing blank", QStringLiteral("NAME "), 0, QString()},
        {"S88 whole", QStringLiteral("S88"), 0, QStringLiteral("Decoder s88")},
        {"S88A not its prefix", QStringLiteral("S88A"), 0, QStringLiteral("starting s88")},
        {"prefix of a keyword", QStringLiteral("S8"), 0, QString()},
        {"keyword with a tail", QStringLiteral("S88AB"), 0, QString()},
        {"unknown keyword", QStringLiteral("LOKNAME"), 0, QString()},
        {"German without the keyword", QStringLiteral("FAHRSTRASSE"), 2, QString()},
        {"German twin of VELOCITY", QStringLiteral("GESCHWINDIGKEIT"), 2, QString()},
        {"VMAX Hebrew", QStringLiteral("VMAX"), 10, QString()},
        {"VMAX Polish", QStringLiteral("VMAX"), 25, QString()},
        {"VMAX Hungarian", QStringLiteral("VMAX"), 26, QString()},
        {"VMAX negative", QStringLiteral("VMAX"), -1, QString()},
        {"VMAX beyond Japanese", QStringLiteral("VMAX"), 12, QString()},
        {"SID German", QStringLiteral("SID"), 2, QString()},
        {"Japanese in Unicode", QStringLiteral("NAME"), 11, QStringLiteral("名前")},
        {"Japanese unknown keyword", QStringLiteral("LOKNAME"), 11, QString()},
        {"Dutch keeps the keyword", QStringLiteral("EXTERN"), 4, QStringLiteral("EXTERN")},
        {"Spanish block", QStringLiteral("block"), 6, QStringLiteral("Kloss")},
        {"Norwegian value", QStringLiteral("Value"), 9, QStringLiteral("Salgsverdi")},
        {"Japanese vehicle identity", QStringLiteral("LokId"), 11, QStringLiteral("機関車の名前")},
        {"Danish operation mode", QStringLiteral("SPM"), 7, QStringLiteral("Operationsmodus")},
    };
    for (const Case &c : cases) {
        // Tags every failure in this iteration with the case name. EXPECT_EQ does not stop the
        // loop, so all rows are checked.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(App::DictionaryTranslation(c.keyword, c.language), c.text);
    }
}

TEST(DictionaryTranslationTest, EmptyKeywordHasNoTextInAnyLanguage)
{
    // The range -3..30 covers negative indexes, every full list, German, Hebrew (10), Polish (25),
    // Hungarian (26) and indexes beyond those.
    for (qint64 language = -3; language <= 30; ++language) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(App::DictionaryTranslation(QString(), language).isEmpty());
    }
}

TEST(DictionaryTranslationTest, GermanExplainsExactlySevenKeywords)
{
    // Six keywords with their German texts. TACHOMAX is the seventh and is checked apart, because
    // only its difference from English is fixed here.
    const QMap<QString, QString> german{
        {QStringLiteral("AV"), QStringLiteral("Anfahrverzögerung")},
        {QStringLiteral("BV"), QStringLiteral("Bremsverzögerung")},
        {QStringLiteral("VOLUME"), QStringLiteral("Lautstärke")},
        {QStringLiteral("VELOCITY"), QStringLiteral("Geschwindigkeit")},
        {QStringLiteral("SPM"), QStringLiteral("Spielmodus")},
        {QStringLiteral("FT"), QStringLiteral("Führerstandstyp")},
    };
    for (const QString &keyword : allKeywords()) {
        SCOPED_TRACE(keyword.toStdString());
        const QString text = App::DictionaryTranslation(keyword, 2);
        // TACHOMAX only has to have a German text of its own, not the English one.
        if (keyword == QLatin1String("TACHOMAX")) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_NE(text, App::DictionaryTranslation(keyword, 0));
        } else {
            // QMap::value gives an empty QString for a missing key. So each keyword outside the
            // map must have no German text.
            EXPECT_EQ(text, german.value(keyword));
        }
    }
}

TEST(DictionaryTranslationTest, EveryKeywordHasTextInEveryFullList)
{
    // ASSERT stops the test here, because a wrong count means the keyword list itself is off and
    // the loops below would mislead.
    ASSERT_EQ(allKeywords().size(), 72);
    for (const qint64 language : kFullLists) {
        for (const QString &keyword : allKeywords()) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(keyword).arg(language).toStdString());
            const QString text = App::DictionaryTranslation(keyword, language);
            EXPECT_FALSE(text.isEmpty());
            // The text must already be in composed form (NFC), for example é as one code point
            // rather than e plus a combining accent.
            EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
            // The lower-case spelling must reach the same text, so the lookup compares without
            // regard to case.
            EXPECT_EQ(App::DictionaryTranslation(keyword.toLower(), language), text);
        }
        // Labels the checks after the keyword loop with the language alone.
        SCOPED_TRACE(language);
        // In every full list, SID is explained by the word SID itself.
        EXPECT_EQ(App::DictionaryTranslation(QStringLiteral("SID"), language), QStringLiteral("SID"));
        // Twin keywords of the two file generations read alike.
        for (const auto &[a, b] : {std::pair{"SEITE", "PAGE"}, {"VELOCITY", "GESCHWINDIGKEIT"}, {"WERT", "VALUE"}})
            EXPECT_EQ(App::DictionaryTranslation(QLatin1String(a), language),
                      App::DictionaryTranslation(QLatin1String(b), language));
    }
}

// Checks the four words a help window asks for, in each language, including the languages that
// have none.
TEST(DictionaryTranslationTest, HelpWindowWordsPerLanguage)
{
    struct Case {
        qint64 language;
        // Ordered like the keywords list below: page, page ID, horizontal, vertical.
        QStringList words; // "seite", "Seiten-ID", "X", "Y"
    };
    // Four empty texts, for languages where the lookup gives nothing.
    const QStringList none{QString(), QString(), QString(), QString()};
    // Japanese uses the same word for page and page ID.
    const Case cases[] = {
        {0, {"Page", "Page-ID", "horizontally", "vertically"}},
        {1, {"Page", "Page-ID", "horizontalement", "verticalement"}},
        {2, none},
        {3, {"Pagina", "Pagina-ID", "orizzontalmente", "verticalmente"}},
        {4, {"Pagina", "Pagina-ID", "horizontaal", "verticaal"}},
        {5, {"Blad", "Blad-ID", "horisontalt", "vertikalt"}},
        {6, {"Página", "Página-ID", "horizontalmente", "verticalmente"}},
        {7, {"Side", "Side-ID", "horisontalt", "lodret"}},
        {8, {"Página", "Página-ID", "horizontalemente", "verticalemente"}},
        {9, {"Side", "Side-ID", "horisontalt", "loddrett"}},
        {10, none},
        {11, {"ページ", "ページ", "水平に", "縦に"}},
        {25, none},
    };
    // Mixed and lower case on purpose: "x" and "y" must find the upper-case X and Y.
    const QStringList keywords{QStringLiteral("seite"), QStringLiteral("Seiten-ID"), QStringLiteral("x"),
                               QStringLiteral("y")};
    for (const Case &c : cases) {
        for (int i = 0; i < keywords.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(keywords[i]).arg(c.language).toStdString());
            EXPECT_EQ(App::DictionaryTranslation(keywords[i], c.language), c.words[i]);
        }
        // PAGE, the other spelling of SEITE, must give the same page word.
        EXPECT_EQ(App::DictionaryTranslation(QStringLiteral("PAGE"), c.language), c.words[0]);
    }
}

TEST(DictionaryTranslationTest, UpperCasingIgnoresTheLocale)
{
    // A Turkish locale upper-cases "i" to a dotted capital I, which no keyword holds.
    const DefaultLocale turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(App::DictionaryTranslation(QStringLiteral("Seiten-ID"), 0), QStringLiteral("Page-ID"));
    // "seite" holds an i as well, so this check also fails if the case change uses the default
    // locale's rules.
    EXPECT_EQ(App::DictionaryTranslation(QStringLiteral("seite"), 0), QStringLiteral("Page"));
}
