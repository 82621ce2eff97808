#include "App.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct TextToInt
{
    const char *input;
    qint64 expected;
};

struct TextToBool
{
    const char *input;
    bool expected;
};

} // namespace

TEST(NumberTextTest, HexToIntReadsEveryMarkerAndStopsAtTheFirstNonDigit)
{
    const TextToInt cases[] = {
        {"1F", 31}, {"0x1f", 31}, {"0X1F", 31}, {"1Fh", 31}, {"1FHEX", 31}, {"1fhex", 31},
        {"1F&xh", 31}, {"1FXH", 31}, {"&H1F", 31}, {"h1f", 31}, {"hex1F", 31},
        {"xh1F", 31}, {"HX1F", 31},
        // Empty or marker-only text has no digits.
        {"", 0}, {"0x", 0}, {"H", 0}, {"hex", 0}, {"&H", 0},
        // Blanks are not removed: a leading blank leaves no digits, a trailing one ends them.
        {" 1F", 0}, {"1F ", 31}, {"0x1G", 1},
        // Order of the markers: a leading 0x is cut first, so the trailing h stays and ends the digits.
        {"0x1h", 1}, {"H1FH", 0},
        // Only ASCII digits count.
        {"\xEF\xBC\x91" "F", 0}, // fullwidth one
        // Beyond double precision the value stays exact; beyond 64 bits it sticks at the maximum.
        {"1FFFFFFFFFFFFF", 0x1FFFFFFFFFFFFF}, {"7FFFFFFFFFFFFFFF", kMax},
        {"8000000000000000", kMax}, {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", kMax},
        {"0x000000000000000000000000001F", 31},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::HexToInt(text(row.input)), row.expected);
    }
    // Callers reach it through the application object.
    EXPECT_EQ(App::HexToInt(QStringLiteral("0xFF")), 255);
}

TEST(NumberTextTest, BinToIntReadsEveryMarkerAndStopsAtTheFirstNonDigit)
{
    const TextToInt cases[] = {
        {"101", 5}, {"0b101", 5}, {"0B101", 5}, {"101b", 5}, {"101BIN", 5}, {"101&xb", 5},
        {"101xb", 5}, {"BIN101", 5}, {"&b101", 5}, {"xb101", 5}, {"bx101", 5}, {"b101", 5},
        {"", 0}, {"0b", 0}, {"B", 0}, {"102", 2}, {" 101", 0}, {"2", 0},
        {"1111111111111111111111111111111111111111111111111111111111111111", kMax},
        {"111111111111111111111111111111111111111111111111111111111111111", kMax},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::BinToInt(text(row.input)), row.expected);
    }
}

TEST(NumberTextTest, ValReadsTheLeadingDecimalNumber)
{
    const struct
    {
        const char *input;
        double expected;
    } cases[] = {
        {"12.9", 12.9}, {"  -5 km", -5}, {"+3", 3}, {".5", 0.5}, {"7.", 7}, {"1e30", 1e30}, {"2E-2x", 0.02},
        {"4e", 4}, {"4e+", 4}, {"38abc", 38},
        // No number in front, a lone sign or point, or one too large for a double.
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"x12", 0}, {"1e999", 0}, {"\xd9\xa3", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(App::Val(text(c.input)), c.expected) << c.input;
}

TEST(NumberTextTest, ValWholeCutsTowardZeroAndHoldsTheLimits)
{
    const struct
    {
        const char *text;
        qint64 value;
    } rows[] = {
        {"12.9", 12}, {"-7.9", -7}, {"0.5", 0},   {"abc", 0},       {"", 0},
        {"42mm", 42}, {" 8", 8},    {"1e30", kMax}, {"-1e30", std::numeric_limits<qint64>::min()},
    };
    for (const auto &row : rows)
        EXPECT_EQ(NumberText::ValWhole(text(row.text)), row.value) << row.text;
}

TEST(NumberTextTest, NumericalTestsAcceptOnlyAsciiDigits)
{
    const TextToBool numerical[] = {
        {"0123", true}, {"7", true},
        {"", false}, {"12a", false}, {"-1", false}, {" 1", false}, {"1 ", false}, {"1.5", false},
        {"\xD9\xA3", false},             // Arabic-Indic three
        {"\xEF\xBC\x91\xEF\xBC\x92", false}, // fullwidth 12
    };
    for (const auto &row : numerical) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::gmIsNumerical(text(row.input)), row.expected);
    }

    const TextToBool hexNumerical[] = {
        {"0aF9", true}, {"ABCDEF0123456789", true}, {"abcdef", true},
        {"", false}, {"G", false}, {"1A ", false}, {"0x1A", false},
        {"\xEF\xBD\x81", false}, // fullwidth a
    };
    for (const auto &row : hexNumerical) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::gmIsHexNumerical(text(row.input)), row.expected);
    }
}

TEST(NumberTextTest, HexCodedNeedsALeading0xOrATrailingHOrHex)
{
    const TextToBool cases[] = {
        {"0x1A", true}, {"0X1a", true}, {"1Ah", true}, {"1AH", true}, {"1AHEX", true},
        {"1aHeX", true}, {"1hex", true}, {"FFh", true},
        // HexToInt reads these, but they are not hex-coded.
        {"1A", false}, {"&H1A", false}, {"h1A", false},
        {"", false}, {"0x", false}, {"h", false}, {"HEX", false}, {"0xG1", false},
        {"0x1h", false}, // after 0x the rest must be all digits
        {"1A h", false}, {"Gh", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::gmIsHexCoded(text(row.input)), row.expected);
    }
}

TEST(NumberTextTest, StringToAddressAddsTheProtocolBase)
{
    const TextToInt cases[] = {
        {"", -1}, {"   ", -1}, {"12", 12}, {"  12  ", 12}, {"DCC 3", 49155}, {"dcc3", 49155},
        {"mfx 0x10", 16400}, {"SX1", 2049}, {"MM 80", 80},
        // Only the word goes: the 2 of MM2 stays and the blank is removed.
        {"MM2 5", 25},
        // The words count only in long enough text.
        {"DCC", -1}, {"MFX", -1}, {"SX", -1}, {"DCC ", -1},
        {"-5", 5}, {"#12", 12}, {"12.7", 12}, {"abc", -1},
        // The letters DCC inside a hex number are taken as the protocol word.
        {"0xDCC0", 49152},
        // Hexadecimal rest.
        {"12h", 18}, {"&h10", 16}, {"10hex", 16}, {"DCC 0x10", 49168}, {"SX 1 0 h", 2048 + 16},
        // Every occurrence of the word is removed; the first word in the order decides.
        {"DCC1DCC2", 49152 + 12}, {"MM DCC 7", 49152 + 7},
        // Huge numbers stay at the maximum rather than overflowing.
        {"99999999999999999999999999", kMax}, {"DCC 99999999999999999999", kMax},
        {"DCC FFFFFFFFFFFFFFFFFFFFh", kMax}, {"MFX 7FFFFFFFFFFFFFFFh", kMax},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::StringToAddress(text(row.input), 61), row.expected);
    }
    EXPECT_EQ(NumberText::StringToAddress(QStringLiteral("DCC 3"), 0), 49155);
}

TEST(NumberTextTest, RemoveAllFieldsIgnoresLetterCase)
{
    const struct
    {
        const char *input;
        const char *separator;
        const char *expected;
    } cases[] = {
        {"a,b,,c", ",", "abc"},  {"aXbxc", "x", "abc"}, {"DCCdcc 1", "DCC", " 1"},
        {"aaa", "aa", "a"},      {"abc", "", "abc"},    {"", ",", ""},
        {"\xC3\x84" "b\xC3\xA4", "\xC3\xA4", "b"}, // Ä and ä
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(NumberText::RemoveAllFields(text(row.input), text(row.separator)).toStdString(),
                  row.expected);
    }
}

TEST(NumberTextTest, HexAndBinFormatPadButNeverCut)
{
    const struct
    {
        bool hex;
        qint64 value;
        qint64 digits;
        const char *expected;
    } cases[] = {
        {true, 255, 4, "00FF"},
        {true, 0x12345, 4, "12345"},
        {true, 0, 2, "00"},
        {true, 0, 0, "0"},
        {true, 0xabcdef, 8, "00ABCDEF"},
        {true, 5, -3, "5"},
        {true, kMax, 2, "7FFFFFFFFFFFFFFF"},
        {true, -1, 2, "FFFFFFFFFFFFFFFF"},
        {false, 5, 8, "00000101"},
        {false, 0, 0, "0"},
        {false, 0x8001, 16, "1000000000000001"},
        {false, -2, 0, "1111111111111111111111111111111111111111111111111111111111111110"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        const QString formatted = row.hex ? NumberText::HexFormat(row.value, row.digits)
                                          : NumberText::BinFormat(row.value, row.digits);
        EXPECT_EQ(formatted.toStdString(), row.expected);
    }
    // The calculators read back what they write.
    EXPECT_EQ(NumberText::HexToInt(NumberText::HexFormat(0xBEEF, 8)), 0xBEEF);
    EXPECT_EQ(NumberText::BinToInt(NumberText::BinFormat(0x1234, 16)), 0x1234);
}

TEST(NumberTextTest, Text2UTF8HexedFillsAFieldOfCountBytes)
{
    const struct
    {
        const char *input;
        qint64 count;
        const char *expected;
    } cases[] = {
        {"AB", 4, "41420000"},
        {"", 16, "00000000000000000000000000000000"},
        {"ABCDEFGHIJKLMNOPQRST", 16, "4142434445464748494A4B4C4D4E4F50"},
        {"\xC3\x84", 2, "C384"},         // Ä fills the field exactly
        {"A\xC3\x84", 2, "41C3"},        // Ä cut after its first byte
        {"\xE2\x82\xAC", 2, "E282"},     // € cut inside
        {"\xF0\x9F\x9A\x82", 5, "F09F9A8200"}, // a character outside the BMP
        {"AB", 0, ""},
        {"AB", -1, ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(NumberText::gmText2UTF8Hexed(text(row.input), row.count).toStdString(),
                  row.expected);
    }
}

TEST(NumberTextTest, SetMidBReplacesOneByteAndPadsWithZeros)
{
    const struct
    {
        QByteArray bytes;
        qint64 position;
        QByteArray insert;
        QByteArray expected;
    } cases[] = {
        {QByteArray(), 3, "x", QByteArray("\0\0x", 3)},
        {"ABC", 1, "Z", "ZBC"},
        {"ABC", 2, "Z", "AZC"},
        {"ABC", 3, "Z", "ABZ"},
        {"A", 3, "Z", QByteArray("A\0Z", 3)},
        {QByteArray(), 1, "x", "x"},
        {QByteArray(), 0, "x", "x"},
        {"ABC", 2, "XY", "AXYC"},
        {"ABC", 2, QByteArray(), "AC"},
        {QByteArray("\0\xFF\0", 3), 2, QByteArray("\0", 1), QByteArray("\0\0\0", 3)},
        // No byte comes before the first: position 0 replaces byte 1.
        {"ABC", 0, "Z", "ZBC"},
        {"ABC", -5, "Z", "ZBC"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.bytes.toHex().toStdString() + " @" + std::to_string(row.position));
        EXPECT_EQ(NumberText::gmSetMidB(row.bytes, row.position, row.insert).toHex().toStdString(),
                  row.expected.toHex().toStdString());
    }
}

TEST(NumberTextTest, LeapYearsFollowTheGregorianRule)
{
    const struct
    {
        qint64 year;
        bool leap;
    } cases[] = {
        {2000, true}, {1900, false}, {2024, true}, {2023, false}, {2400, true}, {2100, false},
        {0, true},    {-4, true},    {-100, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(NumberText::gmIsLeapYear(row.year), row.leap);
    }
}
