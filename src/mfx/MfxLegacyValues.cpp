/*
 * Places the bytes of the legacy protocol groups on the legacy pages. groupOf finds the group a CV
 * falls in from the ascending group starts. fieldOf turns a byte's part and index into an edit
 * field, counting from the group's first field in MfxGroupBoxTables. It then drops any result
 * outside the rows partRows gives that part. protocolCaption names the protocol byte of a group
 * box.
 */
#include "mfx/MfxLegacyValues.h"

#include "mfx/MfxGroupBoxTables.h"

namespace MfxLegacyValues {

namespace {

constexpr qint64 GroupCount = MfxGroupBoxTables::kLegacyGroups;
// Group 4 is the short one: two function rows from field 58, the address
// rows from 60.
constexpr qint64 LastGroup = GroupCount - 1;

struct Rows
{
    qint64 first;
    qint64 last;
};

// The edit fields a part of a group owns.
Rows partRows(qint64 group, qint64 position)
{
    const qint64 u = MfxGroupBoxTables::legacyFirstEditField(group);
    const bool shortGroup = group == LastGroup;
    switch (position) {
    case 0: return {u, u};
    case 1: return {u + 1, u + 1};
    // A full group's function part spans eight rows, from u + 2 to u + 9. The short group's spans
    // two, u + 2 and u + 3.
    case 2: return shortGroup ? Rows{u + 2, u + 3} : Rows{u + 2, u + 9};
    case 3: return shortGroup ? Rows{u + 4, u + 7} : Rows{u + 10, u + 13};
    // An empty range, first above last, so no field passes the check at the end of fieldOf.
    default: return {-1, -2};
    }
}

} // namespace

qint64 groupOf(const GroupStarts &starts, qint64 cv)
{
    // A negative first start means the scan found no group, so every CV maps to -1.
    if (starts[0] < 0 || cv < starts[0])
        return -1;
    qint64 group = 0;
    for (qint64 i = 1; i < GroupCount; ++i) {
        // The first start past cv, or the first missing one, ends the scan, which relies on the
        // starts ascending. For starts {100, 120, 140, -1, …} and cv 125, group 1 is returned.
        if (starts[std::size_t(i)] > cv || starts[std::size_t(i)] < 0)
            break;
        group = i;
    }
    return group;
}

qint64 fieldOf(qint64 group, qint64 position, qint64 index, qint64 byteCount, qint64 blockVersion)
{
    const qint64 u = MfxGroupBoxTables::legacyFirstEditField(group);
    if (u < 0 || index < 1 || index > byteCount)
        return -1;
    qint64 field = -1;
    switch (position) {
    case 0: field = u + index - 1; break;
    case 1: field = u + index; break;
    // With version 2 or later, or in the short group, index 1 lands on u + 2. Otherwise a two-byte
    // mask lands on u + 8 and u + 9, the part's last rows.
    case 2: field = group == LastGroup || blockVersion >= 2 ? u + index + 1 : u + index + 7; break;
    case 3: field = group == LastGroup ? u + index + 3 : u + index + 9; break;
    default: return -1;
    }
    const Rows rows = partRows(group, position);
    // For example, index 9 of a version-2 function part gives u + 10, which is past u + 9, so it
    // is refused.
    return field >= rows.first && field <= rows.last ? field : -1;
}

QString protocolCaption(qint64 protocol)
{
    switch (protocol) {
    case 1: return QStringLiteral("AC analog");
    case 2: return QStringLiteral("DC analog");
    case ProtocolMM: return QStringLiteral("MM");
    case ProtocolDCC: return QStringLiteral("DCC");
    case 5: return QStringLiteral("SX");
    default: return QStringLiteral("unknown");
    }
}

} // namespace MfxLegacyValues
