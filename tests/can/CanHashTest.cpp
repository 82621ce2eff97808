/*
 * Table-driven checks of three static helpers of CANMaster13: turning any integer into a 16-bit
 * bus hash, deriving that hash from a device UID, and rendering four UID bytes as text. Each test
 * walks an array of named rows and wraps every check in SCOPED_TRACE, so a failure names the row
 * that broke.
 */
#include "can/CANMaster13.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

struct HashCase
{
    const char *name;
    qint64 input;
    qint64 expected;
};

struct UidHashCase
{
    const char *name;
    QByteArray uid;
    qint64 expected;
};

struct UidTextCase
{
    const char *name;
    qint64 b0, b1, b2, b3;
    QString expected;
};

} // namespace

TEST(CanHashTest, Cs2FormSetsHighBitsZeroAndClearsBitSevenInPlace)
{
    // The rows expect the input cut to 16 bits, bit 7 cleared and bits 8 and 9 forced on, all in
    // place with no shifting. 0x12345 keeps 0x2345 because its bits 8 and 9 are already set and
    // bit 7 is clear, while 0x1400 becomes 0x1700.
    const HashCase cases[] = {
        {"zero", 0, 0x0300},
        {"default hash unchanged", 0x0300, 0x0300},
        {"low seven bits kept", 0x7F, 0x037F},
        {"bit seven cleared", 0x80, 0x0300},
        {"all sixteen bits", 0xFFFF, 0xFF7F},
        {"negative", -1, 0xFF7F},
        {"bits above fifteen dropped", 0x12345, 0x2345},
        {"already in CS2 form", 0x4711, 0x4711},
        {"bits eight and nine set, not shifted", 0x1400, 0x1700},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CANMaster13::SetHashToCS2Format(row.input), row.expected);
    }
}

TEST(CanHashTest, HashOfUidIsTheOneItsDeviceSends)
{
    // The rows expect e, the first two UID bytes XOR the next two read big-endian, to give e's low
    // seven bits plus e bits 7 to 12 shifted up three, with 0x0300 added. For 12345678, e = 0x1234
    // ^ 0x5678 = 0x444C, whose low bits are 0x4C and whose bits 7 to 12 are 0x08, landing as
    // 0x2000: the result is 0x234C.
    const UidHashCase cases[] = {
        {"a central unit seen on the bus", QByteArray::fromHex("43543BEF"), 0xC73B},
        {"all-zero UID is the default own hash", QByteArray(4, '\0'), 0x0300},
        {"low seven bits of e in place", QByteArray::fromHex("0000FFFF"), 0xFF7F},
        {"e bit 7 moves to hash bit 10", QByteArray::fromHex("00000080"), 0x0700},
        {"e bit 8 moves to hash bit 11", QByteArray::fromHex("01000000"), 0x0B00},
        {"e bit 12 moves to hash bit 15", QByteArray::fromHex("00001000"), 0x8300},
        {"e bits 13 to 15 lost", QByteArray::fromHex("E0000000"), 0x0300},
        {"e bit 0", QByteArray::fromHex("00010000"), 0x0301},
        {"halves that cancel", QByteArray::fromHex("FFFFFFFF"), 0x0300},
        {"worked example", QByteArray::fromHex("12345678"), 0x234C},
        {"halves swapped", QByteArray::fromHex("56781234"), 0x234C},
        {"own UID of the program", QByteArray::fromHex("7A656C01"), 0xB364},
        {"only the first four bytes count", QByteArray::fromHex("12345678FF"), 0x234C},
        {"missing bytes count as 0", QByteArray::fromHex("123456"), 0x2334},
        {"empty text", QByteArray(), 0x0300},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CANMaster13::SetHashFromUID(row.uid), row.expected);
    }
}

TEST(CanHashTest, UidTextShowsTwoCharactersAndFourHexDigits)
{
    // Each row expects '[', the first two bytes as Latin-1 characters, a space, the last two bytes
    // as four upper-case hex digits, and 'h]'. That is ten characters in all, so a NUL byte still
    // takes its place.
    const UidTextCase cases[] = {
        {"worked example", 0x41, 0x42, 0x0F, 0xA0, QStringLiteral("[AB 0FA0h]")},
        {"small bytes padded", 0x41, 0x42, 0, 5, QStringLiteral("[AB 0005h]")},
        {"NUL character kept", 0, 0x42, 0xFF, 0xFF, QStringLiteral("[") + QChar(u'\0') + QStringLiteral("B FFFFh]")},
        {"high bytes as Latin-1 characters", 0xC4, 0x20, 0x12, 0x34, QStringLiteral("[\u00C4  1234h]")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QString text = CANMaster13::TranslateUIDtoString(row.b0, row.b1, row.b2, row.b3);
        EXPECT_EQ(text, row.expected);
        EXPECT_EQ(text.size(), 10);
    }
}
