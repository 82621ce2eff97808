// Where a byte of a legacy protocol group shows on the two legacy pages: the
// group a CV belongs to, the edit field of a byte, and the caption of the
// group's protocol byte. Free of widgets so that the layout can be checked
// on its own.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace MfxLegacyValues {

// The legacy groups' first CVs in the order the scan found them, -1 for none;
// a later group begins at a higher CV.
using GroupStarts = std::array<qint64, 8>;

// The group (0..4) whose CVs run from its start up to the next group's start;
// -1 for a CV before the first group.
qint64 groupOf(const GroupStarts &starts, qint64 cv);

// The byte at index of the part at position (0 protocol, 1 flags, 2
// functions, 3 addresses or speed range) of a group whose read button stands
// for byteCount bytes: the edit field that shows it, -1 when the byte has
// none. A short function mask of groups 0 to 3 fills their last function
// rows unless the legacy block is of version 2 or later. A byte beyond the
// part's byte count, or one that would land outside the part's own rows, is
// not shown: it would otherwise overwrite a row of another part or group.
qint64 fieldOf(qint64 group, qint64 position, qint64 index, qint64 byteCount, qint64 blockVersion);

// The group box caption for a protocol byte: "AC analog", "DC analog", "MM",
// "DCC", "SX", or "unknown".
QString protocolCaption(qint64 protocol);

// Protocol bytes whose own check boxes and pop-up the MM/DCC page shows.
constexpr qint64 ProtocolMM = 3;
constexpr qint64 ProtocolDCC = 4;

// The function check boxes, 64 per group for groups 0 to 3 and 16 for
// group 4.
constexpr qint64 FunctionBoxCount = 272;

} // namespace MfxLegacyValues
