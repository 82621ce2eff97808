#include "i18n/SystemCountryDetect.h"

#include <gtest/gtest.h>

#include <QString>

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
    for (const auto &row : cases) {
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(SystemCountryDetect::languageIndexForLocale(QString::fromUtf8(row.identifier)),
                  row.index);
    }
}

TEST(SystemCountryDetectTest, SystemLocaleGivesAnIdentifierThatBeginsWithALanguageCode)
{
    const QString identifier = SystemCountryDetect::GetLocaleCocoa();
    ASSERT_GE(identifier.size(), 2) << identifier.toStdString();
    EXPECT_TRUE(identifier[0].isLower() && identifier[1].isLower()) << identifier.toStdString();
    EXPECT_EQ(SystemCountryDetect::GetSystemLanguage(),
              SystemCountryDetect::languageIndexForLocale(identifier));
}
