#include "mfx/MfxGroupBoxTables.h"

#include <algorithm>
#include <iterator>

namespace MfxGroupBoxTables {

namespace {

// One game-world box: its pairs with their first indexes, and how the group's
// bytes divide among them (divisor 1: each pair stands for the whole group).
struct SpieleweltSimBox
{
    int pairs;
    qint64 pair[3];
    qint64 index[3];
    qint64 divisor;
};

constexpr SpieleweltSimBox spieleweltSimBoxes[] = {
    {1, {0}, {1}, 1},
    {3, {1, 2, 3}, {1, 2, 3}, 3},
    // The capacities: two bytes each in a 6-byte group, one row per supply.
    {3, {4, 5, 6}, {1, 3, 5}, 3},
    {3, {7, 8, 9}, {1, 2, 3}, 3},
    {2, {10, 11}, {1, 2}, 2},
    {3, {13, 14, 15}, {1, 2, 3}, 3},
    {2, {16, 17}, {1, 2}, 2},
    {1, {19}, {1}, 1},
    {1, {20}, {1}, 1},
    {1, {21}, {1}, 1},
    {1, {22}, {1}, 1},
    {1, {23}, {1}, 1},
};

constexpr qint64 kOCInfoRows = 4;

} // namespace

QList<PairBinding> spieleweltSimPairs(qint64 box, qint64 size)
{
    if (box < 0 || box >= qint64(std::size(spieleweltSimBoxes)))
        return {};
    const SpieleweltSimBox &shape = spieleweltSimBoxes[box];
    QList<PairBinding> pairs;
    for (int k = 0; k < shape.pairs; ++k)
        pairs.append({shape.pair[k], shape.index[k], size / shape.divisor});
    return pairs;
}

QList<PairBinding> miscPairs(qint64 box, qint64 index, qint64 count)
{
    // The misc page's rows: boxes 0 to 5 one row each under their own
    // number, box 6 the over-current rows 6 to 9, box 7 row 10, box 8 row 11.
    if (box >= 0 && box <= 5)
        return {{box, index, count}};
    if (box == 6) {
        QList<PairBinding> rows;
        for (qint64 n = 0; n < kOCInfoRows; ++n)
            rows.append({6 + n, index + n, count});
        return rows;
    }
    if (box == 7 || box == 8)
        return {{box + 3, index, count}};
    return {};
}

qint64 legacyFirstEditField(qint64 group)
{
    return group >= 0 && group < kLegacyGroups ? 14 * group : -1;
}

qint64 legacyFirstFuncCheckBox(qint64 group)
{
    return group >= 0 && group < kLegacyGroups ? 64 * group : -1;
}

qint64 legacyFirstReadButton(qint64 group)
{
    return group >= 0 && group < kLegacyGroups ? 4 * group : -1;
}

std::optional<LegacyFields> legacyPartFields(qint64 group, qint64 part, qint64 count)
{
    const qint64 g = legacyFirstEditField(group);
    if (g < 0)
        return std::nullopt;
    // Group 4 has two function fields in place of eight, so its address
    // fields follow six rows earlier.
    const bool shortGroup = group == kLegacyGroups - 1;
    switch (part) {
    case 0:
        return LegacyFields{g, g, g};
    case 1:
        return LegacyFields{g + 1, g + 1, g + 1};
    case 2:
        if (shortGroup)
            return LegacyFields{g + 2, g + 2, g + 3};
        {
            const qint64 first = std::max(g + 2, g + 10 - count);
            return LegacyFields{g + 2, first, g + 9};
        }
    case 3:
        return shortGroup ? LegacyFields{g + 4, g + 4, g + 7} : LegacyFields{g + 10, g + 10, g + 13};
    default:
        return std::nullopt;
    }
}

std::optional<QString> legacyAddressLabel(qint64 type, qint64 n, const QString &abbreviation)
{
    switch (type) {
    case 0:
        return QString();
    case 1:
    case 2:
        return n == 0 ? QStringLiteral("Vmin:") : QStringLiteral("Vmax:");
    case 3:
        return abbreviation + QLatin1Char(' ') + QString::number(n + 1) + QLatin1Char(':');
    case 4: {
        static const char *const dccCVs[] = {"CV 1:", "CV 17:", "CV 18:", "CV19:"};
        return n >= 0 && n < 4 ? QString::fromLatin1(dccCVs[n]) : QString();
    }
    case 5:
        return n == 0 ? abbreviation + QLatin1Char(':') : QStringLiteral("??:");
    default:
        return std::nullopt;
    }
}

} // namespace MfxGroupBoxTables
