// Where the controls of one configuration group sit on the mfx window's pages:
// which read/write pairs a group's box binds, and to which bytes, and which
// fields and labels a legacy protocol part shows. Numbers only; the window's
// enabling members apply them to the controls.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace MfxGroupBoxTables {

// Pair `pair` of a page stands for `count` bytes from `index` of the group's CV.
struct PairBinding
{
    qint64 pair = 0;
    qint64 index = 0;
    qint64 count = 0;

    bool operator==(const PairBinding &) const = default;
};

// The game-world simulation box 0 to 11 of a group of `size` bytes; no pairs
// for any other box. Pairs 12 and 18 belong to no box.
QList<PairBinding> spieleweltSimPairs(qint64 box, qint64 size);

// The misc box 0 to 8 of a group whose controls stand for `count` bytes from
// `index`; no pairs for any other box (box 9, the decoder reset, belongs to no
// group). Box 6, the over-current information, has four rows of its own.
QList<PairBinding> miscPairs(qint64 box, qint64 index, qint64 count);

// The legacy protocol groups 0 to 4 each own four pairs, edit fields from 14 g
// (group 4: 56 to 63) and function check boxes from 64 g; -1 for any other g.
constexpr qint64 kLegacyGroups = 5;
constexpr qint64 kLegacyParts = 4;
qint64 legacyFirstEditField(qint64 group);
qint64 legacyFirstFuncCheckBox(qint64 group);
qint64 legacyFirstReadButton(qint64 group);

// The edit fields of part 0 to 3 of a legacy group (info byte, flags,
// functions, address or speed range) for a part of `count` bytes: fields
// first..last, of which the first `count` are shown. Function bytes fill their
// eight fields from the bottom up, so the fields hiddenFrom..first - 1 above
// them are hidden (hiddenFrom == first when there are none). No fields for
// another group or part.
struct LegacyFields
{
    qint64 hiddenFrom = 0;
    qint64 first = 0;
    qint64 last = -1;

    bool operator==(const LegacyFields &) const = default;
};
std::optional<LegacyFields> legacyPartFields(qint64 group, qint64 part, qint64 count);

// The caption of label n (0 to 3) beside the address part of a legacy group,
// by the kind of part: 0 none, 1 and 2 a speed range, 3 four numbered
// addresses, 4 the DCC address CVs, 5 one address. An unknown kind leaves the
// label as it is (nullopt). abbreviation: the current language's "Addr".
std::optional<QString> legacyAddressLabel(qint64 type, qint64 n, const QString &abbreviation);

} // namespace MfxGroupBoxTables
