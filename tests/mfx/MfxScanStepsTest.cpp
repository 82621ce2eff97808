/*
 * Exercises the helpers in MfxScanSteps that a configuration scan relies on, each with fixed
 * inputs and no decoder. They format codes, group offsets and description bytes, and map root
 * element codes to names and MfxConfigModel members. They also validate a root description and
 * decode a description's block type and version. The rest clamp a block count to the last
 * addressable CV and find the last valid row of a table.
 */
#include "mfx/MfxScanSteps.h"

#include <gtest/gtest.h>

using namespace MfxScanSteps;

// codeCellText pairs the decimal code with its hex form. groupOffsetText prints the offset in hex
// and a CV four times the offset: 13h is 19, so CV 76; FFh is 255, so CV 1020. descriptionByteText
// pads to two uppercase hex digits.
TEST(MfxScanSteps, NumbersAreWrittenAsTheStructureListsShowThem)
{
    EXPECT_EQ(codeCellText(0), QStringLiteral("0 (0h)"));
    EXPECT_EQ(codeCellText(23), QStringLiteral("23 (17h)"));
    EXPECT_EQ(codeCellText(200), QStringLiteral("200 (C8h)"));
    EXPECT_EQ(groupOffsetText(0x13), QStringLiteral("13h => CV 76"));
    EXPECT_EQ(groupOffsetText(0x14), QStringLiteral("14h => CV 80"));
    EXPECT_EQ(groupOffsetText(0xFF), QStringLiteral("FFh => CV 1020"));
    EXPECT_EQ(descriptionByteText(0), QStringLiteral("00"));
    EXPECT_EQ(descriptionByteText(10), QStringLiteral("0A"));
    EXPECT_EQ(descriptionByteText(255), QStringLiteral("FF"));
}

// Each row gives a code, its expected name and a pointer to a qint64 member of MfxConfigModel.
// nullptr marks a code with no member: 23 ("Blocks") and every unknown code.
TEST(MfxScanSteps, RootElementsNameTheirCodeAndItsProperty)
{
    struct Row
    {
        qint64 code;
        const char *name;
        qint64 MfxConfigModel::*property;
    };
    const Row rows[] = {
        {16, "Product", &MfxConfigModel::pRootProduktCV},
        {19, "Applicationcode", &MfxConfigModel::pRootApplcodeCV},
        {22, "Target", &MfxConfigModel::pRootTargetCV},
        {23, "Blocks", nullptr},
        {24, "Name", &MfxConfigModel::pRootNameCV},
        {27, "Hardcode", &MfxConfigModel::pRootGPProductCV},
        {15, "unknown", nullptr},
        {28, "unknown", nullptr},
        {40, "unknown", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(rootElementName(row.code), QString::fromLatin1(row.name));
        EXPECT_EQ(rootElementProperty(row.code), row.property);
    }
}

// rootDescriptionValid passes in these cases only when all three texts are exactly "1": "01" fails
// although it reads as one. wholeNumber takes the leading decimal number and gives 0 when there is
// none, so "23 (17h)" yields 23.
TEST(MfxScanSteps, RootDescriptionNeedsThreeOnesAndAnElementCount)
{
    const QString one = QStringLiteral("1");
    EXPECT_TRUE(rootDescriptionValid(one, one, one));
    EXPECT_FALSE(rootDescriptionValid(one, one, QStringLiteral("2")));
    EXPECT_FALSE(rootDescriptionValid(one, QString(), one));
    EXPECT_FALSE(rootDescriptionValid(QStringLiteral("01"), one, one));
    EXPECT_EQ(wholeNumber(QStringLiteral("7")), 7);
    EXPECT_EQ(wholeNumber(QStringLiteral("23 (17h)")), 23);
    EXPECT_EQ(wholeNumber(QString()), 0);
    EXPECT_EQ(wholeNumber(QStringLiteral("x")), 0);
}

// Each description is tried against block types 0 up to BlockTypeCount and the first match is
// kept, so -1 in a row means no type matched.
TEST(MfxScanSteps, DescriptionsNameTheirBlockAndVersion)
{
    struct Row
    {
        const char *description;
        qint64 block; // the block type it names, -1 none
        qint64 version;
    };
    const Row rows[] = {
        {"010501000109", 0, 1},
        {"010802000109", 3, 2},
        {"010A01000101", 8, 1},
        {"0104020001080102", 4, 2}, // repeated bytes make it longer: the start counts
        {"0105", -1, 0},            // too short to name a block
        {"01050B000101", 0, 0},     // a version nibble of A..F reads 0
        {"0105C1000101", -1, 1},    // the high nibble of byte 2 belongs to the identity
        {"011101000101", -1, 1},
    };
    for (const Row &row : rows) {
        const QString text = QString::fromLatin1(row.description);
        SCOPED_TRACE(row.description);
        qint64 named = -1;
        for (qint64 k = 0; k < MfxConfigModel::BlockTypeCount; ++k) {
            if (describesBlock(text, k)) {
                named = k;
                break;
            }
        }
        EXPECT_EQ(named, row.block);
        EXPECT_EQ(descriptionVersion(text), row.version);
    }
    // A five-character text ending in a half byte names no block, here checked for type 14.
    EXPECT_FALSE(describesBlock(QStringLiteral("01050"), 14));
}

// Frames carry CVs up to 1023: a block asking for more would stall the scan
// at a CV no request can name.
TEST(MfxScanSteps, BlockCountStopsAtTheLastAddressableCv)
{
    // The result is the second argument times the third, cut to 1023 minus the first. For example,
    // 88 with 5 by 4 gives 20, and 1000 with 24 by 1 is cut to 23. 12 with 255 by 255 asks for
    // 65025 and is cut to 1011.
    EXPECT_EQ(blockCount(76, 9, 1), 9);
    EXPECT_EQ(blockCount(88, 5, 4), 20);
    EXPECT_EQ(blockCount(1000, 23, 1), 23);
    EXPECT_EQ(blockCount(1000, 24, 1), 23);
    EXPECT_EQ(blockCount(12, 255, 255), 1011);
    EXPECT_EQ(blockCount(1020, 0, 5), 0);
}

// lastValidRow returns the index of the row before the first empty one. It returns -1 for an empty
// list or an empty first row, and rows after a gap are never reached.
TEST(MfxScanSteps, LastValidRowIsTheOneBeforeTheFirstEmpty)
{
    const QString offset = QStringLiteral("3h => CV 12");
    EXPECT_EQ(lastValidRow({}), -1);
    EXPECT_EQ(lastValidRow({QString(), offset}), -1);
    EXPECT_EQ(lastValidRow({offset, offset, QString(), offset}), 1);
    EXPECT_EQ(lastValidRow({offset, offset, offset}), 2);
}
