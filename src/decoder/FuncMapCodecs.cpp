/*
 * Converts between the mapping bytes a decoder holds for one function row and the row as the list
 * shows it: output columns as check marks and sound slots as comma-separated text. Each codec,
 * picked from a decoder kind number, is a table of four or five bytes in which every bit names an
 * output column, a sound slot or nothing. setByte reads a byte into the row and getByte builds it
 * from the row, both from the same table. The byte that starts the slots clears the slot text, so
 * when a row is filled from several bytes it must come before the later slot bytes, or their slots
 * are lost.
 */
#include "decoder/FuncMapCodecs.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

bool FuncMapRow::output(int column) const
{
    // Columns outside the output range have no bit: they read as unchecked, and setting them does
    // nothing.
    if (column < kFirstOutputColumn || column > kLastOutputColumn)
        return false;
    return outputs[size_t(column - kFirstOutputColumn)];
}

void FuncMapRow::setOutput(int column, bool checked)
{
    if (column < kFirstOutputColumn || column > kLastOutputColumn)
        return;
    outputs[size_t(column - kFirstOutputColumn)] = checked;
}

namespace FuncMapCodecs {

namespace {

// What one bit of a mapping byte stands for.
struct BitUse
{
    enum Kind : unsigned char { Unused, Output, Slot };
    Kind kind = Unused;
    // Fits an unsigned char: columns here reach 17 and slots reach 28.
    unsigned char number = 0; // list column or sound slot
};

constexpr BitUse col(int column) { return {BitUse::Output, static_cast<unsigned char>(column)}; }
constexpr BitUse slot(int number) { return {BitUse::Slot, static_cast<unsigned char>(number)}; }
constexpr BitUse unused{};

struct ByteLayout
{
    // The byte holding a codec's lowest slots rebuilds the slot text; the others extend it.
    bool startsSlots = false;
    std::array<BitUse, 8> bits{};
};

struct CodecLayout
{
    int byteCount = 0;
    std::array<ByteLayout, 5> bytes{};
};

// Bit 0 first. Setter and getter read the same table, so a byte read from the
// decoder and written back unchanged is the same byte: the slots of the last
// byte that some decoders show are encoded as well, not dropped on the way back.
constexpr ByteLayout kSlotsFrom(int first, bool startsSlots = false)
{
    ByteLayout layout;
    layout.startsSlots = startsSlots;
    for (int bit = 0; bit < 8; ++bit)
        layout.bits[size_t(bit)] = slot(first + bit);
    return layout;
}

// Byte 1 holds columns 2 to 9, byte 2 holds columns 10, 11, 17 and 12 and starts the slots with 1
// to 4, and bytes 3 to 5 hold slots 5 to 28.
constexpr CodecLayout kMsd{
    5,
    {{
        {false, {col(2), col(3), col(4), col(5), col(6), col(7), col(8), col(9)}},
        {true, {col(10), col(11), col(17), col(12), slot(1), slot(2), slot(3), slot(4)}},
        kSlotsFrom(5),
        kSlotsFrom(13),
        kSlotsFrom(21),
    }},
};

// Slot 1 has no bit here, so it never reaches a byte. Byte 4 uses only bits 0 and 1; its other
// bits are ignored when read and written as 0.
constexpr CodecLayout kLs3{
    4,
    {{
        {false, {col(2), col(3), col(4), col(5), col(6), col(7), col(10), col(11)}},
        {true, {col(17), col(13), col(12), slot(2), slot(3), slot(4), slot(5), slot(6)}},
        kSlotsFrom(7),
        {false, {slot(15), slot(16), unused, unused, unused, unused, unused, unused}},
    }},
};

// Slots run from 3 to 22; a 1 or 2 in the slot text is left out of every byte.
constexpr CodecLayout kLs4{
    4,
    {{
        {false, {col(2), col(3), col(4), col(5), col(6), col(7), col(8), col(9)}},
        {true, {col(10), col(11), col(17), col(12), slot(3), slot(4), slot(5), slot(6)}},
        kSlotsFrom(7),
        kSlotsFrom(15),
    }},
};

constexpr CodecLayout kInsolvenz{
    4,
    {{
        {false, {col(2), col(3), col(4), col(5), col(6), col(7), col(10), col(11)}},
        {true, {col(17), col(12), slot(1), slot(2), slot(3), slot(4), slot(5), slot(6)}},
        kSlotsFrom(7),
        kSlotsFrom(15),
    }},
};

// Slots run from 1 to 21, shifted by one against the Insolvenz table because column 13 takes bit 1
// of byte 2.
constexpr CodecLayout kSpWv2{
    4,
    {{
        {false, {col(2), col(3), col(4), col(5), col(6), col(7), col(10), col(11)}},
        {true, {col(17), col(13), col(12), slot(1), slot(2), slot(3), slot(4), slot(5)}},
        kSlotsFrom(6),
        kSlotsFrom(14),
    }},
};

// MSD, and any value outside the named cases, uses the MSD table.
const CodecLayout &layoutOf(Codec codec)
{
    switch (codec) {
    case Codec::LS3:
        return kLs3;
    case Codec::LS4:
        return kLs4;
    case Codec::Insolvenz:
        return kInsolvenz;
    case Codec::SpWv2:
        return kSpWv2;
    case Codec::MSD:
        break;
    }
    return kMsd;
}

// Indexes count from 1 up to the codec's byteCount; any other index, 0 included, gives null.
const ByteLayout *byteLayout(Codec codec, qint64 index)
{
    const CodecLayout &layout = layoutOf(codec);
    if (index < 1 || index > layout.byteCount)
        return nullptr;
    return &layout.bytes[size_t(index - 1)];
}

void appendSlot(QString &text, int number)
{
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += QString::number(number);
}

// Example with MSD byte 2 and value 0x31: bit 0 checks column 10, bits 1 to 3 uncheck columns 11,
// 17 and 12, and bits 4 and 5 make the slot text "1, 2". A clear slot bit removes nothing, so only
// a starting byte resets the text.
void decode(FuncMapRow &row, const ByteLayout &layout, qint64 value)
{
    if (layout.startsSlots)
        row.slots.clear();
    for (int bit = 0; bit < 8; ++bit) {
        const BitUse use = layout.bits[size_t(bit)];
        const bool set = (value >> bit) & 1;
        if (use.kind == BitUse::Output)
            row.setOutput(use.number, set);
        else if (use.kind == BitUse::Slot && set)
            appendSlot(row.slots, use.number);
    }
}

// Example with MSD byte 2: column 10 checked and slot text "1, 2" give bits 0, 4 and 5, so 0x31,
// the value decode read.
qint64 encode(const FuncMapRow &row, const ByteLayout &layout)
{
    qint64 result = 0;
    bool carriesSlots = false;
    for (int bit = 0; bit < 8; ++bit) {
        const BitUse use = layout.bits[size_t(bit)];
        if (use.kind == BitUse::Output && row.output(use.number))
            result |= qint64(1) << bit;
        carriesSlots = carriesSlots || use.kind == BitUse::Slot;
    }
    // Bytes without slot bits skip parsing the text.
    if (!carriesSlots || row.slots.isEmpty())
        return result;
    // Slot numbers with no bit in this byte set nothing here, such as other bytes' slots, 0 or
    // negatives.
    for (QStringView piece : QStringView(row.slots).tokenize(u',')) {
        const qint64 number = slotNumber(piece);
        for (int bit = 0; bit < 8; ++bit) {
            const BitUse use = layout.bits[size_t(bit)];
            if (use.kind == BitUse::Slot && use.number == number)
                result |= qint64(1) << bit;
        }
    }
    return result;
}

bool isNumberDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Kinds 0, 1 and 11 share the LS3 table; every kind not listed uses MSD.
Codec codecOfKind(qint64 kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 11:
        return Codec::LS3;
    case 2:
        return Codec::LS4;
    case 12:
        return Codec::Insolvenz;
    case 24:
        return Codec::SpWv2;
    default:
        return Codec::MSD;
    }
}

int byteCount(Codec codec)
{
    return layoutOf(codec).byteCount;
}

int byteCount(qint64 kind)
{
    return byteCount(codecOfKind(kind));
}

// On success only the columns and slots of that byte change, apart from the slot text that a
// starting byte clears. For an index outside the codec's bytes the result is false and the row is
// untouched.
bool setByte(FuncMapRow &row, Codec codec, qint64 index, qint64 value)
{
    const ByteLayout *layout = byteLayout(codec, index);
    if (!layout)
        return false;
    decode(row, *layout, value);
    return true;
}

bool setByte(FuncMapRow &row, qint64 kind, qint64 index, qint64 value)
{
    return setByte(row, codecOfKind(kind), index, value);
}

// Gives 0 for an index outside the codec's bytes.
qint64 getByte(const FuncMapRow &row, Codec codec, qint64 index)
{
    const ByteLayout *layout = byteLayout(codec, index);
    return layout ? encode(row, *layout) : 0;
}

qint64 getByte(const FuncMapRow &row, qint64 kind, qint64 index)
{
    return getByte(row, codecOfKind(kind), index);
}

// Reads a slot piece leniently, skipping leading spaces and ignoring what follows the number, and
// truncates toward zero. Examples: " 3.7" gives 3, "12abc" gives 12, "-2" gives -2, "2e1" gives
// 20, and "x" gives 0.
qint64 slotNumber(QStringView piece)
{
    qsizetype at = 0;
    const qsizetype size = piece.size();
    while (at < size && piece[at].isSpace())
        ++at;
    // The longest prefix that reads as a decimal number: sign, digits, an
    // optional fraction and an optional exponent.
    QByteArray number;
    if (at < size && (piece[at] == u'-' || piece[at] == u'+'))
        number += char(piece[at++].unicode());
    bool digits = false;
    while (at < size && isNumberDigit(piece[at])) {
        number += char(piece[at++].unicode());
        digits = true;
    }
    // A dot counts only with a digit after it, so "5." reads as 5 and ".5" as 0.5, which truncates
    // to 0.
    if (at + 1 < size && piece[at] == u'.' && isNumberDigit(piece[at + 1])) {
        number += '.';
        ++at;
        while (at < size && isNumberDigit(piece[at])) {
            number += char(piece[at++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // An e without digits after it and its optional sign ends the number, so "3e" reads as 3.
    if (at < size && (piece[at] == u'e' || piece[at] == u'E')) {
        qsizetype exponentAt = at + 1;
        if (exponentAt < size && (piece[exponentAt] == u'-' || piece[exponentAt] == u'+'))
            ++exponentAt;
        if (exponentAt < size && isNumberDigit(piece[exponentAt])) {
            number += 'e';
            // Copies the exponent sign, if any, then the exponent digits.
            for (qsizetype i = at + 1; i < size && (i < exponentAt || isNumberDigit(piece[i])); ++i)
                number += char(piece[i].unicode());
        }
    }
    // Far beyond any slot; kept finite so the truncation stays defined.
    constexpr double kLimit = 1e15;
    bool ok = false;
    double value = number.toDouble(&ok);
    if (!ok) {
        // Only an exponent past the double's range fails here: a huge number,
        // or one too close to 0 to tell from it.
        const bool huge = number.contains('e') && !number.contains("e-");
        value = !huge ? 0.0 : (number.startsWith('-') ? -kLimit : kLimit);
    }
    // Clamping before the conversion keeps the qint64 result within ±1e15.
    return qint64(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

// Gives each codec byte a named setter and getter. Every index listed lies within its codec's byte
// count, so the setter's dropped result is always true.
#define FUNCMAP_BYTE(codec, name, index)                                                                     \
    void SetValueM4##name(FuncMapRow &row, qint64 value) { setByte(row, Codec::codec, index, value); }      \
    qint64 GetValueM4##name(const FuncMapRow &row) { return getByte(row, Codec::codec, index); }

FUNCMAP_BYTE(MSD, MSDA, 1)
FUNCMAP_BYTE(MSD, MSDB, 2)
FUNCMAP_BYTE(MSD, MSDC, 3)
FUNCMAP_BYTE(MSD, MSDD, 4)
FUNCMAP_BYTE(MSD, MSDE, 5)
FUNCMAP_BYTE(LS3, LS3A, 1)
FUNCMAP_BYTE(LS3, LS3B, 2)
FUNCMAP_BYTE(LS3, LS3C, 3)
FUNCMAP_BYTE(LS3, LS3D, 4)
FUNCMAP_BYTE(LS4, LS4A, 1)
FUNCMAP_BYTE(LS4, LS4B, 2)
FUNCMAP_BYTE(LS4, LS4C, 3)
FUNCMAP_BYTE(LS4, LS4D, 4)
FUNCMAP_BYTE(Insolvenz, InsolvenzA, 1)
FUNCMAP_BYTE(Insolvenz, InsolvenzB, 2)
FUNCMAP_BYTE(Insolvenz, InsolvenzC, 3)
FUNCMAP_BYTE(Insolvenz, InsolvenzD, 4)
FUNCMAP_BYTE(SpWv2, SpWv2A, 1)
FUNCMAP_BYTE(SpWv2, SpWv2B, 2)
FUNCMAP_BYTE(SpWv2, SpWv2C, 3)
FUNCMAP_BYTE(SpWv2, SpWv2D, 4)

#undef FUNCMAP_BYTE

} // namespace FuncMapCodecs
