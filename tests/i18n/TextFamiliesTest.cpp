/*
 * Pins down the texts of App's static language methods where a text depends on the global index in
 * app().gLanguage, on a Boolean flag or on a protocol name. A table of exact texts is checked
 * first, followed by three sweeps over indices -3 to 30 that test rules holding for every index.
 * Each check writes gLanguage through the fixture before it calls a method, so the result comes
 * from the index in force at call time, not from an argument. The sweeps include negative indices
 * and indices past the highest language used, so fallbacks are exercised as well as translations.
 */
#include "App.h"

#include "support/AppFixture.h"

#include <QSet>

#include <functional>

namespace {

// Every index a caller could hand over, with room on both sides of the table.
constexpr qint64 kFirstIndex = -3;
// Both bounds are inclusive in the loops, so each sweep runs 34 indices, -3 through 30.
constexpr qint64 kLastIndex = 30;

// The eight condition captions, gathered under the current index; the sweep turns them into a set,
// so two conditions sharing one word in a language shrink the set below eight.
QStringList conditionTexts()
{
    return {App::LanguageStringFlankeFallend(), App::LanguageStringFlankeSteigend(),
            App::LanguageStringNurBeiFahrt(),   App::LanguageStringNurImStand(),
            App::LanguageStringNurRueckwaerts(), App::LanguageStringNurVorwaerts(),
            App::LanguageStringPegelMit(),      App::LanguageStringPegelOhne()};
}

} // namespace

using TextFamiliesTest = AppFixture;

TEST_F(TextFamiliesTest, AnchorTexts)
{
    // The text is a std::function so that one table can hold calls with no argument, with a
    // Boolean and with a protocol name, each wrapped in a lambda.
    struct Case {
        const char *name;
        qint64 language;
        std::function<QString()> text;
        QString expected;
    };
    // The Japanese sentence ends in a blank and takes the name after it with no hyphen, so both
    // Japanese cases are built from it: an empty name gives the opening alone, and "DCC" gives the
    // opening followed by "DCC".
    const QString japaneseOpening = QStringLiteral("アクセサリの最初のアドレスに移動します ");
    // The case names state the fallback being pinned, for example Norwegian (9) sharing the Danish
    // "Ny arkiv", and Polish (25) and Japanese (11) showing English. The "%2%1" case expects the
    // name to be inserted exactly as given, not expanded as a placeholder.
    const Case cases[] = {
        {"preferences, German, false", 2, [] { return App::LanguageStringPreferences(false); },
         QStringLiteral("Einstellungen")},
        {"preferences, German, true", 2, [] { return App::LanguageStringPreferences(true); },
         QStringLiteral("Präferenzen")},
        {"preferences, Norwegian, false", 9, [] { return App::LanguageStringPreferences(false); },
         QStringLiteral("Innstillinger")},
        {"preferences, Norwegian, true", 9, [] { return App::LanguageStringPreferences(true); },
         QStringLiteral("Preferanser")},
        {"preferences, French, false", 1, [] { return App::LanguageStringPreferences(false); },
         QStringLiteral("Préférences")},
        {"preferences, French, true", 1, [] { return App::LanguageStringPreferences(true); },
         QStringLiteral("Préférences")},
        {"game world, Dutch without apostrophes", 4, [] { return App::LanguageStringSpielewelt(); },
         QStringLiteral("Speelwereld")},
        {"game world, Polish shows English", 25, [] { return App::LanguageStringSpielewelt(); },
         QStringLiteral("'World of Operation'")},
        {"new file, Danish", 7, [] { return App::LanguageStringNewFile(); }, QStringLiteral("Ny arkiv")},
        {"new file, Norwegian shares Danish", 9, [] { return App::LanguageStringNewFile(); },
         QStringLiteral("Ny arkiv")},
        {"new file, Japanese shows English", 11, [] { return App::LanguageStringNewFile(); },
         QStringLiteral("New file")},
        {"first accessory address, English, no name", 0, [] { return App::LanguageStringGoToFirstAccAddr({}); },
         QStringLiteral("go to the first address of accessories")},
        {"first accessory address, English, DCC", 0,
         [] { return App::LanguageStringGoToFirstAccAddr(QStringLiteral("DCC")); },
         QStringLiteral("go to the first address of DCC-accessories")},
        {"first accessory address, Japanese, no name", 11, [] { return App::LanguageStringGoToFirstAccAddr({}); },
         japaneseOpening},
        {"first accessory address, Japanese, DCC", 11,
         [] { return App::LanguageStringGoToFirstAccAddr(QStringLiteral("DCC")); },
         japaneseOpening + QStringLiteral("DCC")},
        {"first accessory address, German, MM", 2,
         [] { return App::LanguageStringGoToFirstAccAddr(QStringLiteral("MM")); },
         QStringLiteral("gehe zur ersten MM-Schaltartikeladresse")},
        {"first accessory address keeps a name that looks like a placeholder", 0,
         [] { return App::LanguageStringGoToFirstAccAddr(QStringLiteral("%2%1")); },
         QStringLiteral("go to the first address of %2%1-accessories")},
        {"copy special, English ends in straight quotes", 0, [] { return App::LanguageStringCopySpecialCV(); },
         QStringLiteral("Copy using format \"CV # = ...\"")},
        {"copy special, French with ellipsis and blank", 1, [] { return App::LanguageStringCopySpecialCV(); },
         QStringLiteral("Copier en employant le format \"CV # =\u2026 \"")},
        {"read all, Norwegian shows German", 9, [] { return App::LanguageStringReadAllCVs(); },
         QStringLiteral("Lese alle CVs")},
        {"module number, Norwegian shows Swedish", 9, [] { return App::LanguageStringModuleNumber(); },
         QStringLiteral("Modulen nr.")},
        {"connected, Polish", 25, [] { return App::LanguageStringConnected(); }, QStringLiteral("Połączony")},
        {"select folder, Hungarian", 26, [] { return App::LanguageStringTitleSelectAFolder(); },
         QStringLiteral("Válasszon ki egy mappát")},
        {"reload, Hungarian shows English", 26, [] { return App::LanguageStringReloadJSON(); },
         QStringLiteral("Reload JSON file from CS3")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The index is set before the lambda runs, so c.text() produces the text for that case's
        // language.
        app().gLanguage = c.language;
        EXPECT_EQ(c.text(), c.expected);
    }
}

// For every index the eight condition texts must be pairwise different: QSet drops duplicates, so
// its size equals the list size only when no two texts match. On failure all eight are printed,
// joined by " | ".
TEST_F(TextFamiliesTest, ConditionTextsDifferInEveryLanguage)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        const QStringList texts = conditionTexts();
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u" | ").toStdString();
    }
}

TEST_F(TextFamiliesTest, OnlyGermanAndNorwegianPreferencesLookAtTheFlag)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        // Only indices 2 and 9 give different words for true and false. Every other index, French
        // included, must return one text for both flag values.
        const bool twoWords = language == 2 || language == 9;
        EXPECT_EQ(App::LanguageStringPreferences(true) != App::LanguageStringPreferences(false), twoWords);
    }
}

// With an empty name, no language may produce a hyphen anywhere in the text. With "DCC", every
// index except 11 must contain "DCC-", because Japanese appends the name after a blank instead.
TEST_F(TextFamiliesTest, NoLanguageJoinsAHyphenToAnEmptyProtocolName)
{
    for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        EXPECT_FALSE(App::LanguageStringGoToFirstAccAddr({}).contains(u'-'));
        EXPECT_EQ(App::LanguageStringGoToFirstAccAddr(QStringLiteral("DCC")).contains(QStringLiteral("DCC-")),
                  language != 11);
    }
}
