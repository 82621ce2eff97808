/*
 * Checks the FuncMapCodecs functions that turn a FuncMapRow, a set of output check boxes plus a
 * comma-separated slot text, into the bytes of each decoder kind and back. A parameterised suite
 * runs every codec in kCodecs through three properties: single bytes come back alone, random whole
 * rows round-trip, and indexes outside the codec are refused. Plain tests then fix the
 * kind-to-codec choice, worked decode and encode traces, how a slot piece is read as a number, the
 * named per-byte wrappers, and which output columns a row keeps. Each test builds its own rows, so
 * the constant tables are the only shared state.
 */
#include "decoder/FuncMapCodecs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using FuncMapCodecs::Codec;

namespace {

// One row of the parameter table; byteMasks[i - 1] is the mask of the 1-based byte index i.
struct CodecCase
{
    // Becomes the suffix of the generated test names.
    const char *name;
    Codec codec;
    qint64 kind; // a decoder kind that picks the codec
    // Must equal FuncMapCodecs::byteCount and bounds every 1-based index loop below.
    int byteCount;
    // The bits a byte carries; only LS3 byte D leaves bits unused.
    std::vector<int> byteMasks;
};

// The kinds here are the ones codecOfKind maps to each codec in the kind test further down; MSD
// has five bytes, the others four.
const CodecCase kCodecs[] = {
    {"MSD", Codec::MSD, 23, 5, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"LS3", Codec::LS3, 1, 4, {0xFF, 0xFF, 0xFF, 0x03}},
    {"LS4", Codec::LS4, 2, 4, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"Insolvenz", Codec::Insolvenz, 12, 4, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"SpWv2", Codec::SpWv2, 24, 4, {0xFF, 0xFF, 0xFF, 0xFF}},
};

class FuncMapCodecTest : public testing::TestWithParam<CodecCase>
{
};

// Writes each value 0..255 into each byte of a fresh row and reads back every byte: the written
// one must give value & mask, the rest 0. For example, LS3 byte D written with 0xFC reads 0xFC &
// 0x03 = 0, and any bit that leaks into another byte's boxes or slots shows up as a nonzero read
// there.
TEST_P(FuncMapCodecTest, EveryValueOfEveryByteComesBackAndTouchesNoOtherByte)
{
    const CodecCase &c = GetParam();
    // Asserted first so the index loops below cannot run past the mask table when the codec's size
    // changes.
    ASSERT_EQ(FuncMapCodecs::byteCount(c.codec), c.byteCount);
    for (int index = 1; index <= c.byteCount; ++index) {
        const int mask = c.byteMasks[size_t(index - 1)];
        for (int value = 0; value <= 255; ++value) {
            FuncMapRow row;
            ASSERT_TRUE(FuncMapCodecs::setByte(row, c.kind, index, value));
            for (int other = 1; other <= c.byteCount; ++other) {
                const qint64 expected = other == index ? (value & mask) : 0;
                ASSERT_EQ(FuncMapCodecs::getByte(row, c.kind, other), expected)
                    << "byte " << index << " value " << value << " read as byte " << other << ", slots "
                    << row.slots.toStdString();
            }
        }
    }
}

// Fills the row byte by byte in index order, then reads them all back. The fixed seed 29 keeps the
// 1000 rounds identical on every run.
TEST_P(FuncMapCodecTest, RandomRowsDecodedInIndexOrderEncodeToTheSameBytes)
{
    const CodecCase &c = GetParam();
    std::mt19937 random(29);
    std::uniform_int_distribution<int> byte(0, 255);
    // Decoding into the row of the previous round: a read overwrites whatever the row showed.
    FuncMapRow row;
    for (int round = 0; round < 1000; ++round) {
        std::vector<qint64> bytes;
        for (int index = 1; index <= c.byteCount; ++index) {
            // Masking keeps LS3 byte D's unused bits out of the expected value, since they cannot
            // be stored.
            bytes.push_back(byte(random) & c.byteMasks[size_t(index - 1)]);
            // The return value is not checked here; the first test already requires true for every
            // valid index.
            FuncMapCodecs::setByte(row, c.kind, index, bytes.back());
        }
        for (int index = 1; index <= c.byteCount; ++index)
            ASSERT_EQ(FuncMapCodecs::getByte(row, c.kind, index), bytes[size_t(index - 1)])
                << "round " << round << " byte " << index << ", slots " << row.slots.toStdString();
    }
}

// Every box checked and slots 1 to 23 listed, so any write by setByte would change something that
// operator== sees.
TEST_P(FuncMapCodecTest, IndexesTheCodecLacksChangeNothingAndEncodeAsZero)
{
    const CodecCase &c = GetParam();
    FuncMapRow full;
    full.outputs.fill(true);
    full.slots = QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23");
    // 0 and byteCount + 1 sit just outside the 1-based range, 6 is outside for the five-byte MSD
    // too, and 1 << 40 does not fit in an int.
    for (qint64 index : {qint64(-1), qint64(0), qint64(c.byteCount + 1), qint64(6), qint64(1) << 40}) {
        FuncMapRow row = full;
        EXPECT_FALSE(FuncMapCodecs::setByte(row, c.kind, index, 0)) << "index " << index;
        EXPECT_EQ(row, full) << "index " << index;
        // Even on a full row an invalid index reads as 0, not as some byte's bits.
        EXPECT_EQ(FuncMapCodecs::getByte(full, c.kind, index), 0) << "index " << index;
    }
}

// Runs the three tests above once per kCodecs entry, named by its name field.
INSTANTIATE_TEST_SUITE_P(Codecs, FuncMapCodecTest, testing::ValuesIn(kCodecs),
                         [](const testing::TestParamInfo<CodecCase> &info) { return std::string(info.param.name); });

// Kinds 0, 1 and 11 give LS3, 2 LS4, 12 Insolvenz and 24 SpWv2; every other kind, negative or
// beyond int included, falls to MSD.
TEST(FuncMapCodecsTest, KindsPickTheirCodecAndEveryOtherKindTheMsdOne)
{
    const struct
    {
        qint64 kind;
        Codec codec;
    } cases[] = {
        {0, Codec::LS3},  {1, Codec::LS3},        {11, Codec::LS3},   {2, Codec::LS4},   {12, Codec::Insolvenz},
        {24, Codec::SpWv2}, {23, Codec::MSD},     {21, Codec::MSD},   {22, Codec::MSD},  {3, Codec::MSD},
        {-1, Codec::MSD}, {99, Codec::MSD},       {qint64(1) << 40, Codec::MSD},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FuncMapCodecs::codecOfKind(c.kind), c.codec) << "kind " << c.kind;
    // The kind overload of byteCount follows the same choice: 99 falls to MSD and its 5 bytes, 11
    // to LS3 and its 4.
    EXPECT_EQ(FuncMapCodecs::byteCount(qint64(99)), 5);
    EXPECT_EQ(FuncMapCodecs::byteCount(qint64(11)), 4);
}

// Bytes decoded in the given order into a row that starts with every box
// checked and the given slot text; then the boxes, the slot text and the
// getters are looked at.
struct DecodeExample
{
    // Passed to SCOPED_TRACE so a failure names its example.
    const char *name;
    qint64 kind;
    // Slot text before any write; kOld shows whether a byte keeps, replaces or appends to it.
    QString startSlots;
    std::vector<std::pair<int, int>> bytes; // index, value
    // Columns expected true afterwards; since every box starts checked, the unchecked list shows
    // which boxes a byte cleared.
    std::vector<int> checked;
    std::vector<int> unchecked;
    QString slots;
    std::vector<std::pair<int, int>> getters; // index, value
};

// Traces, e.g. MSD A 0xA5 has bits 0, 2, 5 and 7 set and checks columns 2, 4, 7 and 9 while
// leaving the slot text alone. MSD B replaces the text: its high nibble gives slots 1 to 4 and its
// low bits columns 10, 11, 17 and 12, so 0x04 checks only 17 and empties "9". C, D and E then
// append slots 5 to 28, so B 0x10 with E 0x80 gives "1, 5, 28". Writing E before B loses E, since
// B starts the text afresh. SpWv2 C 0x101 keeps only its low eight bits, giving slot 6 and a read
// of 1.
TEST(FuncMapCodecsTest, WorkedDecodeExamples)
{
    // A leftover slot the bytes must either keep or drop.
    const QString kOld = QStringLiteral("9");
    const DecodeExample examples[] = {
        {"mSD A 0xA5", 23, kOld, {{1, 0xA5}}, {2, 4, 7, 9}, {3, 5, 6, 8}, kOld, {{1, 165}}},
        {"mSD B 0xF0", 23, kOld, {{2, 0xF0}}, {}, {10, 11, 17, 12}, "1, 2, 3, 4", {{2, 240}}},
        {"mSD B 0x04", 23, kOld, {{2, 0x04}}, {17}, {10, 11, 12}, "", {{2, 4}}},
        {"mSD B C D E in order", 23, kOld, {{2, 0x10}, {3, 0x01}, {4, 0x00}, {5, 0x80}}, {}, {}, "1, 5, 28",
         {{2, 16}, {3, 1}, {4, 0}, {5, 128}}},
        {"mSD E before B", 23, "", {{5, 0x01}, {2, 0x00}}, {}, {}, "", {{5, 0}}},
        {"mSD unknown kind", 99, "", {{2, 0x10}, {5, 0x01}}, {}, {}, "1, 21", {{2, 16}, {5, 1}}},

        {"LS3 A 0xC0", 1, kOld, {{1, 0xC0}}, {10, 11}, {2, 3, 4, 5, 6, 7}, kOld, {{1, 192}}},
        {"LS3 B C D in order", 1, kOld, {{2, 0x09}, {3, 0x81}, {4, 0x03}}, {17}, {13, 12}, "2, 7, 14, 15, 16",
         {{2, 9}, {3, 129}, {4, 3}}},
        {"LS3 D unused bits", 1, "", {{4, 0xFC}}, {}, {}, "", {{4, 0}}},
        {"LS3 C before B", 1, "", {{3, 0x01}, {2, 0x00}}, {}, {17, 13, 12}, "", {{3, 0}}},
        {"LS3 for kind 0 and 11", 11, "", {{1, 0x41}}, {2, 10}, {3, 11}, "", {{1, 0x41}}},

        {"LS4 A 0x81", 2, kOld, {{1, 0x81}}, {2, 9}, {3, 4, 5, 6, 7, 8}, kOld, {{1, 129}}},
        {"LS4 B 0xF0", 2, kOld, {{2, 0xF0}}, {}, {10, 11, 17, 12}, "3, 4, 5, 6", {{2, 240}}},
        // Byte D carries slots 15 to 22 both ways, so it is written back as read.
        {"LS4 C then D 0xFF", 2, "", {{3, 0x00}, {4, 0xFF}}, {}, {}, "15, 16, 17, 18, 19, 20, 21, 22",
         {{3, 0}, {4, 255}}},

        {"Insolvenz A 0x3F", 12, kOld, {{1, 0x3F}}, {2, 3, 4, 5, 6, 7}, {10, 11}, kOld, {{1, 63}}},
        {"Insolvenz B 0xFF", 12, kOld, {{2, 0xFF}}, {17, 12}, {}, "1, 2, 3, 4, 5, 6", {{2, 255}}},
        {"Insolvenz B C D in order", 12, kOld, {{2, 0x01}, {3, 0x80}, {4, 0x01}}, {17}, {12}, "14, 15",
         {{2, 1}, {3, 128}, {4, 1}}},
        {"Insolvenz C then D 0xFF", 12, "", {{3, 0x00}, {4, 0xFF}}, {}, {}, "15, 16, 17, 18, 19, 20, 21, 22",
         {{4, 255}}},
        {"Insolvenz C before B", 12, "", {{3, 0xFF}, {2, 0x00}}, {}, {17, 12}, "", {{3, 0}}},

        {"SpWv2 A 0x3F", 24, kOld, {{1, 0x3F}}, {2, 3, 4, 5, 6, 7}, {10, 11}, kOld, {{1, 63}}},
        {"SpWv2 B 0x02", 24, kOld, {{2, 0x02}}, {13}, {17, 12}, "", {{2, 2}}},
        {"SpWv2 B 0xF8", 24, kOld, {{2, 0xF8}}, {}, {17, 13, 12}, "1, 2, 3, 4, 5", {{2, 248}}},
        {"SpWv2 D 0x0F", 24, "", {{4, 0x0F}}, {}, {}, "14, 15, 16, 17", {{4, 15}}},
        {"SpWv2 D 0xF0", 24, "", {{4, 0xF0}}, {}, {}, "18, 19, 20, 21", {{4, 240}}},
        {"SpWv2 above 255", 24, "", {{3, 0x101}}, {}, {}, "6", {{3, 1}}},
    };
    // Each example gets a fresh row with all boxes checked, so earlier examples cannot leak into
    // it.
    for (const DecodeExample &e : examples) {
        SCOPED_TRACE(e.name);
        FuncMapRow row;
        row.outputs.fill(true);
        row.slots = e.startSlots;
        // Every written index must also be accepted.
        for (const auto &[index, value] : e.bytes)
            EXPECT_TRUE(FuncMapCodecs::setByte(row, e.kind, index, value)) << "index " << index;
        for (int column : e.checked)
            EXPECT_TRUE(row.output(column)) << "column " << column;
        for (int column : e.unchecked)
            EXPECT_FALSE(row.output(column)) << "column " << column;
        EXPECT_EQ(row.slots.toStdString(), e.slots.toStdString());
        for (const auto &[index, value] : e.getters)
            EXPECT_EQ(FuncMapCodecs::getByte(row, e.kind, index), value) << "getter " << index;
    }
}

// Rows as the user may leave them: boxes unchecked unless listed, any slot text.
struct EncodeExample
{
    // Rows start from the default FuncMapRow, so only the listed boxes are checked.
    const char *name;
    qint64 kind;
    std::vector<int> checked;
    QString slots;
    std::vector<std::pair<int, int>> getters; // index, value
};

// Encodes rows typed by hand. Pieces outside a codec's slots, words, repeats and out-of-layout
// boxes add no bits: MSD "2, 2" gives B 32 once, and "28, 0, 29, x" with box 10 gives B 1 and E
// 128. In the last example "1e1" reads as 10, slot 10 is MSD C bit 5, so C is 32, while -1, the
// huge number and 2e30 set nothing. LS3 B takes slots 2 to 6 on bits 3 to 7, so "1, 2, a, 2, 6"
// gives 8 + 128 = 136.
TEST(FuncMapCodecsTest, WorkedEncodeExamplesAndSlotTexts)
{
    const EncodeExample examples[] = {
        {"mSD out of range and words", 23, {10}, "28, 0, 29, x", {{2, 1}, {3, 0}, {4, 0}, {5, 128}}},
        {"mSD slot twice", 23, {}, "2, 2", {{2, 32}}},
        {"mSD box outside the layout", 23, {13, 14, 15, 16}, "", {{1, 0}, {2, 0}}},
        {"mSD unsorted and unspaced", 23, {}, "28,1 ,  13", {{2, 16}, {4, 1}, {5, 128}}},
        {"LS3 slot 1, a letter, 2 twice", 1, {}, "1, 2, a, 2, 6", {{2, 136}}},
        {"LS3 7 and 15", 1, {}, "7, 15", {{2, 0}, {3, 1}, {4, 1}}},
        {"LS3 D above its slots", 1, {}, "17, 18", {{4, 0}}},
        {"LS3 A ignores 8 and 9", 0, {8, 9, 10}, "", {{1, 64}}},
        {"LS4 slots 1 and 2 have no bit", 2, {}, "1, 2, 3", {{2, 16}}},
        {"LS4 A ignores 13", 2, {13}, "", {{1, 0}, {2, 0}}},
        {"SpWv2 slot 6", 24, {}, "6", {{2, 0}, {3, 1}}},
        {"Insolvenz slot 6", 12, {}, "6", {{2, 128}, {3, 0}}},
        {"Insolvenz 3 twice and 0", 12, {}, "3, 3, 0", {{2, 16}}},
        {"Insolvenz ignores 13", 12, {13}, "", {{2, 0}}},
        {"3, 3 as 3", 23, {}, "3, 3", {{2, 64}}},
        {"2.9 as 2", 23, {}, "2.9", {{2, 32}}},
        {"abc as no slot", 23, {}, "abc", {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"negative, huge and empty pieces", 23, {}, "-1, 99999999999999999999, , 1e1, 2e30", {{3, 32}}},
    };
    for (const EncodeExample &e : examples) {
        SCOPED_TRACE(e.name);
        FuncMapRow row;
        for (int column : e.checked)
            row.setOutput(column, true);
        row.slots = e.slots;
        for (const auto &[index, value] : e.getters)
            EXPECT_EQ(FuncMapCodecs::getByte(row, e.kind, index), value) << "getter " << index;
    }
}

// A piece is read from its start: leading spaces and a sign are allowed, then digits, an optional
// fraction and an exponent, and the result is truncated toward zero ("-2.9" gives -2, "2.5E1"
// gives 25). Reading stops at the first character that does not fit ("3e+" gives 3, "1 2" gives
// 1). A piece with no leading digit gives 0 (".5", "-.5", "x12"), and magnitudes are clamped to
// 10^15, so "-1e400" gives -1000000000000000.
TEST(FuncMapCodecsTest, SlotPiecesReadAsADecimalConversionDoes)
{
    const struct
    {
        const char *piece;
        qint64 number;
    } cases[] = {
        {"12", 12},    {"  7", 7},   {"\t5 ", 5},   {"2.9", 2},   {"7abc", 7},  {"+4", 4},  {"-3", -3},
        {"-2.9", -2},  {"1e1", 10},  {"2.5E1", 25}, {"3e", 3},    {"3e+", 3},   {"abc", 0}, {"", 0},
        {".5", 0},     {".", 0},     {"-", 0},      {"x12", 0},   {"1 2", 1},   {"0", 0},
        {"99999999999999999999", 1000000000000000}, {"-1e400", -1000000000000000},
        {"1e-400", 0}, {"2.", 2},      {"-.5", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FuncMapCodecs::slotNumber(QString::fromUtf8(c.piece)), c.number) << '"' << c.piece << '"';
    // Digits of other scripts are not decimal digits of the text.
    EXPECT_EQ(FuncMapCodecs::slotNumber(QStringLiteral("\u0663")), 0);
}

// One row is passed through wrappers of different codecs. MSD B 0x10 then E 0x80 give "1, 28".
// SpWv2 B 0x02 checks column 13 and, like every B, replaces the slot text, here with nothing. LS3
// B reads column 13 back as 2, while Insolvenz B has no bit for it. LS4 D 0x80 adds slot 22, which
// Insolvenz D reads as 0x80 but SpWv2 D, ending at slot 21, reads as 0.
TEST(FuncMapCodecsTest, NamedByteFunctionsAreTheDispatchOfTheirCodec)
{
    FuncMapRow row;
    FuncMapCodecs::SetValueM4MSDB(row, 0x10);
    FuncMapCodecs::SetValueM4MSDE(row, 0x80);
    EXPECT_EQ(row.slots, QStringLiteral("1, 28"));
    EXPECT_EQ(FuncMapCodecs::GetValueM4MSDE(row), 128);
    FuncMapCodecs::SetValueM4SpWv2B(row, 0x02);
    EXPECT_TRUE(row.output(13));
    EXPECT_EQ(FuncMapCodecs::GetValueM4LS3B(row), 2);
    EXPECT_EQ(FuncMapCodecs::GetValueM4InsolvenzB(row), 0);
    FuncMapCodecs::SetValueM4LS4D(row, 0x80);
    EXPECT_EQ(FuncMapCodecs::GetValueM4InsolvenzD(row), 0x80);
    EXPECT_EQ(FuncMapCodecs::GetValueM4SpWv2D(row), 0);
}

// setOutput drops columns 1 and 18, so the row still equals a default one; column 17 is stored at
// outputs[15], which is column minus 2.
TEST(FuncMapCodecsTest, OutputColumnsOutsideTwoToSeventeenAreIgnored)
{
    FuncMapRow row;
    row.setOutput(1, true);
    row.setOutput(18, true);
    EXPECT_EQ(row, FuncMapRow());
    EXPECT_FALSE(row.output(1));
    EXPECT_FALSE(row.output(18));
    row.setOutput(17, true);
    EXPECT_TRUE(row.outputs[15]);
}

} // namespace
