#include "App.h"
#include "core/FunctionIcons.h"
#include "decoder/MfxIconCodes.h"

#include <QLatin1StringView>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Rows (counted from 1) whose code does not come back from encoding their
// name: the second rows of names that occur twice.
const QSet<int> kRowsThatGiveTheFirstRow{132, 142, 183, 205};

} // namespace

TEST(MfxIconCodesTest, TableHas221RowsWhoseNamesMakeA1965CharacterText)
{
    EXPECT_EQ(MfxIconCodes::kRows.size(), 221u);
    const QString names = MfxIconCodes::NameText();
    EXPECT_EQ(names.size(), 1965);
    EXPECT_TRUE(names.startsWith(QStringLiteral("#FUNC;#LIGHT;#LIGHT1;#LIGHT2;#SND;#DRIVE;")));
    EXPECT_EQ(names.split(QLatin1Char(';')).size(), 221);
}

TEST(MfxIconCodesTest, Exactly226CodesDecode)
{
    int decodable = 0;
    for (qint64 code = -2; code <= 70000; ++code) {
        if (!App::IndexMDT3602IconText(code).isEmpty())
            ++decodable;
    }
    EXPECT_EQ(decodable, 226);
}

TEST(MfxIconCodesTest, EveryRowRoundTripsButTheSecondRowsOfRepeatedNames)
{
    for (int row = 1; row <= int(MfxIconCodes::kRows.size()); ++row) {
        const MfxIconCode &entry = MfxIconCodes::kRows[row - 1];
        const QString name = App::GetFuncIconText(entry.code);
        EXPECT_EQ(name, QLatin1StringView(entry.name)) << "row " << row;
        // Names always survive the way back.
        EXPECT_EQ(App::GetFuncIconText(App::TextToIconID(name)), name) << "row " << row;
        if (kRowsThatGiveTheFirstRow.contains(row))
            EXPECT_NE(App::TextToIconID(name), entry.code) << "row " << row;
        else
            EXPECT_EQ(App::TextToIconID(name), entry.code) << "row " << row;
    }
}

TEST(MfxIconCodesTest, EncodingFollowsTheTableRules)
{
    const struct
    {
        const char *text;
        qint64 code;
    } cases[] = {
        {"", 2},                  // an empty cell is the plain function icon
        {"F7", 2},                // so is every text beginning with F
        {"f12", 2},
        {"FAN", 2},               // even a name without its "#"
        {"#light", 3},            // letter case does not matter
        {"#LiGhT1", 4},
        {"#BELL", 36},            // a repeated name gives its first row
        {"#MFFW", 814},
        {"#MOTORM", 5640},
        {"#SNDWIN", 2087},
        {"#LONGBELL", 2084},      // the row that stands out of order
        {"#THUNDER", 22565},      // the only decode-only name with a row of its own
        {"#HEAVYW", 0},           // decode-only names are never written
        {"#VPLUS", 0},
        {"CLEAR_THIS_ENTRY", 0},  // the clear entry's result stores "no icon"
        {"#NOSUCHICON", 0},
        {" #LIGHT", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(App::IconText2IndexMDT360(QString::fromUtf8(c.text)), c.code) << '"' << c.text << '"';
}

TEST(MfxIconCodesTest, DecodingGivesEmptyTextForUnknownCodes)
{
    const struct
    {
        qint64 code;
        const char *name;
    } cases[] = {
        {0, ""},           {1, ""},          {6, ""},         {65535, ""},        {-1, ""},
        {-36, ""},         {36, "#BELL"},    {12324, "#BELL"}, {2094, "#MFFW"},   {6181, "#THUNDER"},
        {22565, "#THUNDER"}, {76, "#HEAVYW"}, {77, "#LIGHTW"}, {303, "#SNDTANKENW"}, {1607, "#VPLUS"},
        {1608, "#VMINUS"}, {2084, "#LONGBELL"}, {49187, "#HBEAMB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(App::IndexMDT3602IconText(c.code), QString::fromUtf8(c.name)) << "code " << c.code;
}

TEST(MfxIconCodesTest, DecodeOnlyCodesEncodeToZeroOrTheirRow)
{
    for (const MfxIconCode &entry : MfxIconCodes::kDecodeOnly) {
        const QString name = App::GetFuncIconText(entry.code);
        EXPECT_EQ(name, QLatin1StringView(entry.name));
        EXPECT_EQ(App::TextToIconID(name), entry.code == 6181 ? 22565 : 0) << "code " << entry.code;
    }
}

TEST(MfxIconCodesTest, EveryNameIsACatalogueName)
{
    const QStringList catalogue = FunctionIcons::FuncIconNameList().split(QLatin1Char(';'));
    for (const MfxIconCode &entry : MfxIconCodes::kRows)
        EXPECT_TRUE(catalogue.contains(QLatin1StringView(entry.name))) << entry.name;
    for (const MfxIconCode &entry : MfxIconCodes::kDecodeOnly)
        EXPECT_TRUE(catalogue.contains(QLatin1StringView(entry.name))) << entry.name;
}
