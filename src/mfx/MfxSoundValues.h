// Where a byte of the sound block goes on the sound page, and the
// multi-station announcement byte taken apart into its count and three
// station bits and put together again. Widget-free; the window puts the
// results into the page's controls.
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

struct MfxConfigModel;

namespace MfxSoundValues {

// The row that shows the multi-station announcement byte.
constexpr qint64 MultiStationRow = 9;
constexpr qint64 MultiStationCountRows = 16;

// The page row that shows byte index of the sound group at cv; nothing for a
// CV of no shown group (the equalizer has none) or an index the group does not
// have. Two groups on one CV would be a broken directory; the earlier in the
// page's order wins then.
std::optional<qint64> rowOf(const MfxConfigModel &model, qint64 cv, qint64 index);

// The count pop-up row and the three station boxes of a multi-station byte:
// the count is the low nibble, the boxes bits 4 to 6. A negative number
// (typed, never read) has no count and no bits.
struct MultiStation
{
    qint64 countRow = -1;
    std::array<bool, 3> stations{};

    friend bool operator==(const MultiStation &, const MultiStation &) = default;
};
MultiStation multiStationOf(qint64 byte);

// The byte the controls stand for, keeping bit 7 of the byte shown so far:
// bit 7 has no control, so a change of the count or of a box must not lose
// what the decoder sent there. A count row outside 0..15 counts as 0.
qint64 multiStationByte(qint64 countRow, const std::array<bool, 3> &stations, qint64 shown);

} // namespace MfxSoundValues
