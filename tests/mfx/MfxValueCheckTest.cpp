// The check of typed values and the number rules of the page handlers.
#include "mfx/MfxMotorHandlers.h"
#include "mfx/MfxMotorValues.h"
#include "mfx/MfxPageRows.h"
#include "mfx/MfxValueCheck.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The table pins the parse: blanks around the number and a leading plus pass, "-0" passes as 0
// while any other minus fails, and fractions, a trailing dot, letters, a hex prefix, blank or
// empty text all fail. A value above largestValue(byteCount) fails too, e.g. 256 in one byte or
// 4294967296 in four.
TEST(MfxValueCheck, OnlyWholeNumbersInTheRowsRangePass)
{
    const struct
    {
        const char *text;
        qint64 byteCount;
        // An empty optional, written {}, means the text must be refused.
        std::optional<qint64> value;
    } cases[] = {
        {"0", 1, 0},          {" 255 ", 1, 255},       {"+7", 1, 7},
        {"256", 1, {}},       {"300", 1, {}},          {"-5", 1, {}},
        {"-0", 1, 0},         {"12.9", 1, {}},         {"12.", 1, {}},
        {"abc", 1, {}},       {"12abc", 1, {}},        {"", 1, {}},
        {"  ", 1, {}},        {"+", 1, {}},            {"0x10", 1, {}},
        {"65535", 2, 65535},  {"70000", 2, {}},        {"4294967295", 4, 4294967295},
        {"4294967296", 4, {}}, {"99999999999999999999", 4, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MfxValueCheck::checkedValue(QString::fromLatin1(c.text), c.byteCount), c.value)
            << "'" << c.text << "' in " << c.byteCount;
    }
    // For the widths tested the largest value is 2^(8*byteCount)-1.
    EXPECT_EQ(MfxValueCheck::largestValue(1), 255);
    EXPECT_EQ(MfxValueCheck::largestValue(2), 65535);
    EXPECT_EQ(MfxValueCheck::largestValue(4), 4294967295);
}

TEST(MfxValueCheck, HexBytesHighByteFirst)
{
    // Two hex digits per byte, high byte first and zero padded: 4660 is 0x1234, 41 in two bytes
    // gives "0029", and 86400 in four gives "00015180".
    EXPECT_EQ(MfxValueCheck::hexBytes(5, 1), QStringLiteral("05"));
    EXPECT_EQ(MfxValueCheck::hexBytes(4660, 2), QStringLiteral("1234"));
    EXPECT_EQ(MfxValueCheck::hexBytes(41, 2), QStringLiteral("0029"));
    EXPECT_EQ(MfxValueCheck::hexBytes(86400, 4), QStringLiteral("00015180"));
}

TEST(MfxPageRows, NumberFormats)
{
    // The zero before the point is dropped while two decimals stay, so 0 gives ".00".
    EXPECT_EQ(MfxPageRows::formatHundredths(0.75), QStringLiteral(".75"));
    EXPECT_EQ(MfxPageRows::formatHundredths(2.5), QStringLiteral("2.50"));
    EXPECT_EQ(MfxPageRows::formatHundredths(0), QStringLiteral(".00"));
    // 255 steps of 0.25 seconds give 63.75.
    EXPECT_EQ(MfxPageRows::secondsText(255, 0.25), QStringLiteral("63.75 sec."));
    // 100*128/255 is about 50.2 and is shown without decimals as "50".
    EXPECT_EQ(MfxPageRows::formatWhole(100.0 * 128 / 255), QStringLiteral("50"));
    EXPECT_EQ(MfxPageRows::formatWhole(0), QStringLiteral("0"));
    // Only the whole part of "12.9" counts; text that is no number gives 0.
    EXPECT_EQ(MfxPageRows::fieldNumber(QStringLiteral("12.9")), 12);
    EXPECT_EQ(MfxPageRows::fieldNumber(QStringLiteral("abc")), 0);
}

TEST(MfxMotorHandlers, RowTableAndTypeCodes)
{
    // Row 40 is the last with an entry; 41 and negative rows give nullptr.
    ASSERT_NE(MfxMotorHandlers::motorRow(40), nullptr);
    EXPECT_EQ(MfxMotorHandlers::motorRow(41), nullptr);
    EXPECT_EQ(MfxMotorHandlers::motorRow(-1), nullptr);
    const MfxPageRows::Row &gear = *MfxMotorHandlers::motorRow(24);
    EXPECT_EQ(gear.group, &MfxConfigModel::pMotorGearCV);
    EXPECT_EQ(gear.count, 2);
    EXPECT_EQ(MfxMotorHandlers::motorRow(28)->firstIndex, 4);
    EXPECT_EQ(MfxMotorHandlers::motorRow(36)->group, &MfxConfigModel::pMotorControlInfoMTCV);
    // The pop-up's codes are the inverse of the decoder's rows.
    for (qint64 row = 0; row < 30; ++row) {
        const qint64 code = MfxMotorHandlers::motorTypeCode(row);
        // Rows 9, 15, 21 and those above 26 have no type code. For every other row, motorTypeRow
        // maps the code back to the same row.
        if (row == 9 || row == 15 || row == 21 || row > 26) {
            EXPECT_EQ(code, -1) << row;
        } else {
            EXPECT_EQ(MfxMotorValues::motorTypeRow(code), row);
        }
    }
}

} // namespace
