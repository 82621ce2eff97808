// Where a byte of the game-world simulation block goes on its page: the field
// it fills and, for the groups that hold 16- or 32-bit numbers, which byte of
// the field's number it is. Widget-free; the window puts the byte into the
// field.
#pragma once

#include <QtGlobal>

#include <optional>

struct MfxConfigModel;

namespace MfxGameWorldValues {

// The number of control-desk types, one pop-up row each.
constexpr qint64 ControlDeskTypes = 128;

struct Target
{
    qint64 field = -1;
    // Bytes in the field's number: 1 shows the byte alone.
    qint64 width = 1;
    // Which byte of a wider number, 1 the most significant.
    qint64 position = 1;

    friend bool operator==(const Target &, const Target &) = default;
};

// The field byte index of the group at cv goes to; nothing for a CV of no
// group or an index beyond its group. The hidden fields 12 and 18 belong to
// no group. Two groups on one CV would be a broken directory; the earlier in
// the page's order wins then.
std::optional<Target> targetOf(const MfxConfigModel &model, qint64 cv, qint64 index);

} // namespace MfxGameWorldValues
