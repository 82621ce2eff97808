/*
 * Checks SystemCountryDetect. languageIndexForLocale maps a locale identifier to a language index
 * by its first two letters in any letter case, and gives English (0) when they name no language
 * with an index. GetLocaleCocoa gives the system identifier and GetSystemLanguage its index.
 * LocaleEnvironment saves the four locale variables and restores them when it goes out of scope,
 * so each case sets them only within its own loop iteration. The last test repeats some cases in
 * child processes, which meet the locale fresh.
 */
#include "i18n/SystemCountryDetect.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

TEST(SystemCountryDetectTest, LanguageIndexComesFromTheFirstTwoLetters)
{
    const struct
    {
        const char *identifier;
        qint64 index;
    } cases[] = {
        {"en_US", 0},  {"En_GB", 0},     {"fr_FR", 1},      {"FR_CA", 1},      {"de_CH", 2},
        {"de", 2},     {"it_IT", 3},     {"nl_BE", 4},      {"sv_SE", 5},      {"es_MX", 6},
        {"da_DK", 7},  {"fo_FO", 7},     {"pt_BR", 8},      {"nb_NO", 9},      {"nn_NO", 9},
        {"he_IL", 10}, {"ja_JP", 11},    {"ar_EG", 12},     {"fi_FI", 13},     {"el_GR", 14},
        {"is_IS", 15}, {"mt_MT", 16},    {"tr_TR", 17},     {"hr_HR", 18},     {"zh_Hant_TW", 19},
        {"zh-Hans", 19}, {"ko_KR", 23},  {"pl_PL", 25},     {"hu_HU", 26},
        // Languages without an index of their own, and identifiers too short to name one.
        {"no_NO", 0},  {"ru_RU", 0},     {"C", 0},          {"", 0},           {"f", 0},
        // Only the first two letters are read, so a three-letter code may match a two-letter one.
        {"deu", 2},
        // Non-ASCII letters never match a code.
        {"\xC3\x89s", 0}, // És
    };
    // Upper- or mixed-case codes such as "FR_CA" and "En_GB" must map like lower case.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(SystemCountryDetect::languageIndexForLocale(QString::fromUtf8(row.identifier)),
                  row.index);
    }
}

TEST(SystemCountryDetectTest, SystemLocaleGivesAnIdentifierThatBeginsWithALanguageCode)
{
    const QString identifier = SystemCountryDetect::GetLocaleCocoa();
    // ASSERT stops the test here, because the checks below index the first two characters.
    ASSERT_GE(identifier.size(), 2) << identifier.toStdString();
    EXPECT_TRUE(identifier[0].isLower() && identifier[1].isLower()) << identifier.toStdString();
    EXPECT_EQ(SystemCountryDetect::GetSystemLanguage(),
              SystemCountryDetect::languageIndexForLocale(identifier));
}

namespace {

// Sets the locale variables for one case and puts back what was there.
class LocaleEnvironment
{
public:
    // Order matches the parameters of set(), which indexes this array.
    static constexpr const char *kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    LocaleEnvironment()
    {
        // Saves whether each variable was set, as well as its value, because a variable set to an
        // empty string differs from an unset one.
        for (const char *name : kNames)
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~LocaleEnvironment()
    {
        // Restores each variable, or unsets it if it was unset before.
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    // A null value leaves the variable unset.
    void set(const char *lcAll, const char *lcMessages, const char *lang, const char *language)
    {
        const char *values[] = {lcAll, lcMessages, lang, language};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                qputenv(kNames[i], values[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    struct Saved
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

struct LocaleCase
{
    const char *name;
    const char *lcAll, *lcMessages, *lang, *language;
    // The expected language index.
    int index;
};

} // namespace

TEST(SystemCountryDetectTest, StartLanguageFollowsTheLocaleCodeAsSet)
{
    // The order of precedence is LC_ALL, then LC_MESSAGES, then LANG. An empty LC_ALL is passed
    // over, LANGUAGE is not read, and "@euro" and ".UTF-8" endings do not change the index.
    const LocaleCase cases[] = {
        {"generic Norwegian in LANG", nullptr, nullptr, "no_NO.UTF-8", nullptr, 0},
        {"generic Norwegian alone in LC_ALL", "no", nullptr, "de_DE.UTF-8", nullptr, 0},
        {"Bokmål", nullptr, nullptr, "nb_NO.UTF-8", nullptr, 9},
        {"Nynorsk", nullptr, nullptr, "nn_NO", nullptr, 9},
        {"LC_ALL beats LANG", "nb_NO.UTF-8", nullptr, "no_NO.UTF-8", nullptr, 9},
        {"LC_MESSAGES beats LANG", nullptr, "no_NO", "fr_FR.UTF-8", nullptr, 0},
        {"an empty LC_ALL counts as unset", "", nullptr, "sv_SE.UTF-8", nullptr, 5},
        {"LANGUAGE, a list of preferences, is not read", nullptr, nullptr, "de_DE.UTF-8", "no", 2},
        {"modifier dropped", nullptr, nullptr, "de_DE@euro", nullptr, 2},
        {"the C locale", nullptr, nullptr, "C.UTF-8", nullptr, 0},
    };
    for (const LocaleCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Made inside the loop, so each case's variables are put back before the next case sets
        // its own.
        LocaleEnvironment environment;
        environment.set(row.lcAll, row.lcMessages, row.lang, row.language);
        EXPECT_EQ(SystemCountryDetect::GetSystemLanguage(), row.index);
    }
}

// A program started by the user meets the locale before anything has asked
// for it: each case starts a fresh process.
TEST(SystemCountryDetectTest, AFreshProcessTakesTheNorwegianCodeAsSet)
{
    // The old style is saved so it can be put back at the end. The "threadsafe" style runs the
    // child by starting the test program again instead of forking.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LocaleCase cases[] = {
        {"generic Norwegian", nullptr, nullptr, "no_NO.UTF-8", nullptr, 0},
        {"Bokmål", nullptr, nullptr, "nb_NO.UTF-8", nullptr, 9},
        {"LANGUAGE is not read", nullptr, nullptr, "de_DE.UTF-8", "no", 2},
    };
    for (const LocaleCase &row : cases) {
        SCOPED_TRACE(row.name);
        LocaleEnvironment environment;
        environment.set(row.lcAll, row.lcMessages, row.lang, row.language);
        // The child exits with the index as its status, so the parent compares indexes through
        // ExitedWithCode. std::_Exit skips destructors and atexit handlers, and the empty pattern
        // accepts any error output.
        EXPECT_EXIT(std::_Exit(int(SystemCountryDetect::GetSystemLanguage())), testing::ExitedWithCode(row.index),
                    "");
    }
    // Puts back the death test style saved at the start.
    GTEST_FLAG_SET(death_test_style, style);
}
