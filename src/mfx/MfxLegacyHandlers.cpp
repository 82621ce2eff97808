/*
 * Maps a legacy box's read and write rows to edit fields and function check boxes, using the first
 * field and first check box numbers from MfxGroupBoxTables. It also reads and writes the address
 * count in bits 2 and 3 of the flags byte. A box's fields run in this order: protocol, flags, the
 * function bytes (eight, or two in the small box), then four address bytes.
 */
#include "mfx/MfxLegacyHandlers.h"

#include "mfx/MfxGroupBoxTables.h"

#include <algorithm>

namespace MfxLegacyHandlers {

namespace {

// Box 4 is the small one: two function bytes, then its four address bytes.
constexpr qint64 SmallBox = MfxGroupBoxTables::kLegacyGroups - 1;

qint64 functionRowsOf(qint64 box)
{
    return box == SmallBox ? 2 : 8;
}

} // namespace

std::optional<RowFields> rowFields(qint64 box, qint64 row, qint64 byteCount)
{
    const qint64 f = MfxGroupBoxTables::legacyFirstEditField(box);
    if (f < 0)
        return std::nullopt;
    // A binding of no bytes still stands for its row's one field.
    const qint64 n = std::max<qint64>(byteCount, 1);
    qint64 first = 0;
    qint64 capacity = 0;
    switch (row) {
    case ProtocolRow:
        first = f;
        capacity = 1;
        break;
    case FlagsRow:
        first = f + 1;
        capacity = 1;
        break;
    case FunctionRow:
        capacity = functionRowsOf(box);
        // Example for a large box: 3 bytes give first f+7 and count 3; 10 bytes give first f+2,
        // count 8 and fits false.
        first = box == SmallBox ? f + 2 : f + 2 + std::max<qint64>(capacity - n, 0);
        break;
    case AddressRow:
        first = f + 2 + functionRowsOf(box);
        capacity = 4;
        break;
    default: return std::nullopt;
    }
    return RowFields{first, std::min(n, capacity), n <= capacity};
}

std::optional<qint64> functionBoxesOfField(qint64 box, qint64 offset)
{
    const qint64 b = MfxGroupBoxTables::legacyFirstFuncCheckBox(box);
    const qint64 row = offset - 2;
    if (b < 0 || row < 0 || row >= functionRowsOf(box))
        return std::nullopt;
    // Each function byte drives eight boxes: offset 2 gives b, offset 3 gives b+8.
    return b + 8 * row;
}

std::optional<qint64> functionFieldOfBox(qint64 box, qint64 functionBox, qint64 firstFunctionBox)
{
    if (functionBox < firstFunctionBox || firstFunctionBox < 0)
        return std::nullopt;
    const qint64 row = (functionBox - firstFunctionBox) / 8;
    if (row >= functionRowsOf(box))
        return std::nullopt;
    return row + 2;
}

qint64 addressCountRow(qint64 flags)
{
    return (flags >> 2) & 3;
}

qint64 withAddressCount(qint64 flags, qint64 popupRow)
{
    // Example: flags 0x0D with row 1 gives 0x05; popupRow is masked to two bits, so row 5 acts as
    // row 1.
    return (flags & ~qint64(0x0C)) | ((popupRow & 3) << 2);
}

} // namespace MfxLegacyHandlers
