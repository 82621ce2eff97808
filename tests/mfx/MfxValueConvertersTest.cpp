// The numbers behind the mfx value fields: MM2 addresses and their legacy
// bytes, big-endian values assembled from bytes in any order, the gear ratio
// and the speed-table template a table equals; and the window members that
// put them into the page fields.
#include "mfx/MfxValueConverters.h"

#include "decoder/DecoderApp.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using namespace MfxValueConverters;

TEST(MfxValueConvertersTest, MM2AddressGivesItsLegacyByte)
{
    struct Case
    {
        qint64 address;
        qint64 byte;
    };
    // Base-3 digits, the fixed points between the runs, each run's ends and
    // the free-form top table; out of range gives -1.
    const Case cases[] = {
        {0, 85},    {1, 3},     {2, 1},     {79, 87},   {80, 0},    {81, 2},    {82, 6},    {83, 233},
        {84, 14},   {123, 249}, {144, 254}, {145, 8},   {160, 248}, {161, 11},  {177, 9},   {190, 217},
        {191, 10},  {192, 170}, {193, 32},  {228, 229}, {229, 128}, {255, 149}, {-1, -1},   {256, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(AdresseMM2ToCVmfx(c.address), c.byte);
        EXPECT_EQ(WindowMfxProgramming::AdresseMM2ToCVmfx(c.address), c.byte);
    }
}

TEST(MfxValueConvertersTest, MM2ConversionIsOneToOneAndInvertedOverEveryByte)
{
    std::set<qint64> bytes;
    for (qint64 address = 0; address <= 255; ++address) {
        const qint64 byte = AdresseMM2ToCVmfx(address);
        SCOPED_TRACE(address);
        ASSERT_GE(byte, 0);
        ASSERT_LE(byte, 255);
        bytes.insert(byte);
        EXPECT_EQ(CVmfxToAdresseMM2(byte), address);
        EXPECT_EQ(WindowMfxProgramming::CVmfxToAdresseMM2(byte), address);
    }
    EXPECT_EQ(bytes.size(), 256u);
    // Beyond the addresses 1 to 79 every byte holds the pair 10 somewhere.
    for (qint64 address = 81; address <= 255; ++address) {
        const qint64 byte = AdresseMM2ToCVmfx(address);
        const bool hasPair10 = ((byte >> 6) & 3) == 2 || ((byte >> 4) & 3) == 2 || ((byte >> 2) & 3) == 2 ||
                               (byte & 3) == 2;
        EXPECT_TRUE(hasPair10) << address;
    }
    EXPECT_EQ(CVmfxToAdresseMM2(-1), -1);
    EXPECT_EQ(CVmfxToAdresseMM2(256), -1);
}

// Feeds the bytes of a number into an empty field in the given order.
qint64 assemble(qint64 size, const std::vector<qint64> &bytes, const std::vector<qint64> &order)
{
    qint64 field = 0;
    for (qint64 position : order)
        field = withBigEndianByte(field, size, position, bytes[size_t(position - 1)]).value_or(field);
    return field;
}

TEST(MfxValueConvertersTest, BigEndianBytesEndInTheSameNumberInAnyOrder)
{
    const std::vector<qint64> bytes{0x12, 0x34, 0x56, 0x78};
    // After each byte in rising order: the bytes so far, zeros elsewhere.
    qint64 field = 0;
    const qint64 partial[] = {0x12000000, 0x12340000, 0x12345600, 0x12345678};
    for (qint64 position = 1; position <= 4; ++position) {
        field = *withBigEndianByte(field, 4, position, bytes[size_t(position - 1)]);
        EXPECT_EQ(field, partial[position - 1]) << position;
    }
    std::vector<qint64> order{1, 2, 3, 4};
    do {
        EXPECT_EQ(assemble(4, bytes, order), 0x12345678) << order[0] << order[1] << order[2] << order[3];
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(assemble(2, {0xAB, 0xCD}, {2, 1}), 0xABCD);
}

TEST(MfxValueConvertersTest, BigEndianByteReplacesOnlyItsOwnPlace)
{
    struct Case
    {
        const char *name;
        qint64 current, size, position, value;
        std::optional<qint64> result;
    };
    const Case cases[] = {
        {"size 2 low byte", 1280, 2, 2, 5, 1285},
        {"size 2 high byte over an old one", 0x1234, 2, 1, 0x56, 0x5634},
        {"size 4 byte 3 over an old one", 0x11223344, 4, 3, 0xAA, 0x1122AA44},
        {"size 3 holds the byte alone", 0x123456, 3, 2, 7, 7},
        {"position 0", 99, 4, 0, 7, std::nullopt},
        {"position past size 2", 99, 2, 3, 7, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(withBigEndianByte(c.current, c.size, c.position, c.value), c.result) << c.name;
}

TEST(MfxValueConvertersTest, GearBytesInEitherOrder)
{
    EXPECT_EQ(gearValue(1, 2, true), 513);
    EXPECT_EQ(gearValue(1, 2, false), 258);
    EXPECT_EQ(gearText(513), QStringLiteral("513"));
    EXPECT_EQ(gearText(gearValue(0.5, 1, false)), QStringLiteral("129"));
    EXPECT_EQ(gearText(gearValue(1, 0.5, false)), QStringLiteral("256.5"));
}

QStringList templateCells(qint64 number)
{
    return DecoderApp::gmGetSpeedTableTemplate(number).split(QLatin1Char(','));
}

TEST(MfxValueConvertersTest, SpeedTableMatchesTheFirstEqualTemplate)
{
    EXPECT_EQ(matchingSpeedTableTemplate(templateCells(3)), 3);
    EXPECT_EQ(matchingSpeedTableTemplate(templateCells(6)), 6);
    // Compared as text: a leading zero is a difference.
    QStringList padded = templateCells(3);
    padded[1] = QLatin1Char('0') + padded[1];
    EXPECT_EQ(matchingSpeedTableTemplate(padded), -1);
    QStringList changed = templateCells(0);
    changed[27] = QStringLiteral("254");
    EXPECT_EQ(matchingSpeedTableTemplate(changed), -1);
    // A shorter table compares its own rows only; an empty one equals template 0.
    EXPECT_EQ(matchingSpeedTableTemplate(templateCells(4).mid(0, 3)), 4);
    EXPECT_EQ(matchingSpeedTableTemplate({}), 0);
    // Templates 1 and 5 begin alike: the first wins.
    ASSERT_EQ(templateCells(1).mid(0, 4), templateCells(5).mid(0, 4));
    EXPECT_EQ(matchingSpeedTableTemplate(templateCells(5).mid(0, 4)), 1);
}

class WindowMfxConvertersTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
    }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxConvertersTest, BigEndianBytesFillTheField)
{
    QLineEdit field;
    for (qint64 position : {4, 3, 2, 1})
        window->FillEditFieldWithNumericalBigEndian(&field, 4, position, 0x12 + 0x22 * (position - 1));
    EXPECT_EQ(field.text(), QString::number(0x12345678));
    // Text that is no number counts as 0; a position outside the size leaves it.
    field.setText(QStringLiteral("abc"));
    window->FillEditFieldWithNumericalBigEndian(&field, 2, 2, 5);
    EXPECT_EQ(field.text(), QStringLiteral("5"));
    window->FillEditFieldWithNumericalBigEndian(&field, 2, 3, 9);
    EXPECT_EQ(field.text(), QStringLiteral("5"));
    window->FillEditFieldWithNumericalBigEndian(nullptr, 2, 1, 9);
}

TEST_F(WindowMfxConvertersTest, GearFieldFollowsTheByteOrderBox)
{
    MfxPageMotor *motor = window->pageMotor;
    motor->EditFieldMotorGearByte(0)->setText(QStringLiteral("1"));
    motor->EditFieldMotorGearByte(1)->setText(QStringLiteral("2"));
    motor->CheckBoxMotorGearByteLittleEndian->setChecked(true);
    window->AdjustMotorGearByteToLittleEndian();
    EXPECT_EQ(motor->EditFieldMotorCV(24)->text(), QStringLiteral("513"));
    motor->CheckBoxMotorGearByteLittleEndian->setChecked(false);
    window->AdjustMotorGearByteToLittleEndian();
    EXPECT_EQ(motor->EditFieldMotorCV(24)->text(), QStringLiteral("258"));
}

TEST_F(WindowMfxConvertersTest, MembersWithoutCallers)
{
    window->ChangeLokAdresse(16389, true);
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("16389"));
    EXPECT_EQ(window->AskForAddressViaPopupMenuWithIcons(), 0);
}

} // namespace
