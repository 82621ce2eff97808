#include "core/CellOrder.h"

#include "core/NumberText.h"

#include <limits>

namespace CellOrder {

std::optional<qint64> numericValue(const QString &cell)
{
    if (NumberText::gmIsHexCoded(cell))
        return NumberText::HexToInt(cell);
    if (NumberText::gmIsNumerical(cell)) {
        // Only digits: the conversion fails on overflow alone.
        bool ok = false;
        const qint64 value = cell.toLongLong(&ok);
        return ok ? value : std::numeric_limits<qint64>::max();
    }
    return std::nullopt;
}

std::optional<bool> numberOrder(const std::optional<qint64> &a, const std::optional<qint64> &b)
{
    // A number against a text must give the same answer whichever comes
    // first, so numbers go first.
    if (a && b)
        return *a < *b;
    if (a || b)
        return a.has_value();
    return std::nullopt;
}

Key key(const QString &cell)
{
    return Key{numericValue(cell), cell};
}

bool lessThan(const Key &a, const Key &b)
{
    if (const std::optional<bool> byNumber = numberOrder(a.number, b.number))
        return *byNumber;
    return a.text < b.text;
}

bool lessThan(const QString &a, const QString &b)
{
    return lessThan(key(a), key(b));
}

} // namespace CellOrder
