// What the legacy pages' handlers decide without a widget: the fields a read
// or write button of a legacy box serves, the function boxes a field drives,
// and the bits of the flags byte that the boxes and the address-count pop-up
// stand for.
#pragma once

#include <QtGlobal>

#include <optional>

namespace MfxLegacyHandlers {

// Rows of a legacy box, as its read and write buttons serve them.
constexpr qint64 ProtocolRow = 0;
constexpr qint64 FlagsRow = 1;
constexpr qint64 FunctionRow = 2;
constexpr qint64 AddressRow = 3;

// Bits of the flags byte. The MM and DCC boxes give bits 1 and 2 their own
// meanings; bits 2 and 3 of an MM box hold the number of addresses minus one.
constexpr qint64 BitGroupActive = 0;
constexpr qint64 BitMM2V27 = 1;
constexpr qint64 BitMM2FolgeAdrEin = 4;
constexpr qint64 BitDCC28Steps = 1;
constexpr qint64 BitDCCPower = 2;
constexpr qint64 BitDCCLongAddr = 5;

// The edit fields a button of row (0..3) of box (0..4) serves for a binding of
// byteCount bytes: count fields from first. A short function row of a large
// box is right-aligned, so that its last byte lands in the F0-F7 field.
// fits is false when the binding holds more bytes than the row has fields;
// first and count then stay within the row, so nothing reaches the next row.
struct RowFields
{
    qint64 first = -1;
    qint64 count = 0;
    bool fits = false;
};
std::optional<RowFields> rowFields(qint64 box, qint64 row, qint64 byteCount);

// The first of the eight function boxes that field offset (the field's index
// less the box's first field) of box drives; nullopt for a field that is no
// function byte.
std::optional<qint64> functionBoxesOfField(qint64 box, qint64 offset);

// The field offset (from the box's first field) that the row of eight
// function boxes holding functionBox writes, given the box's first function
// box; nullopt for a box outside the group's rows.
std::optional<qint64> functionFieldOfBox(qint64 box, qint64 functionBox, qint64 firstFunctionBox);

// The address-count pop-up's row for a flags byte (bits 2 and 3), and the
// flags byte with that row put in, all other bits kept.
qint64 addressCountRow(qint64 flags);
qint64 withAddressCount(qint64 flags, qint64 popupRow);

} // namespace MfxLegacyHandlers
