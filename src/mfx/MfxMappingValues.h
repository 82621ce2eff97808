// How a byte read from the function-mapping block is decoded: which list and
// which codec the block version and the chosen decoder type call for. Free of
// widgets so the choice can be checked row by row.
#pragma once

#include <QtGlobal>

namespace MfxMappingValues {

struct Decoding
{
    enum class Target { Dropped, Rows16, Rows64 };
    Target target = Target::Dropped;
    // The FuncMapListBox codec; meaningful for Rows16 only.
    qint64 kind = -1;
};

// The decoding of a mapping byte for a mapping block of this version (1: 16
// functions, 2: 64 functions) while the decoder-type pop-up shows popupRow.
// The prompt, the separators and rows the version lacks drop the byte, as
// does any other version.
Decoding decodingOf(qint64 version, qint64 popupRow);

// The column (1 trigger, 2 condition, 3 effect) of a 64-function row that
// holds the byte at index (from 1).
constexpr qint64 columnOfIndex(qint64 index)
{
    return (index - 1) % 3 + 1;
}

} // namespace MfxMappingValues
