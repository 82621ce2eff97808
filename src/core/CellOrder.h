// The order in which the program's lists sort their cells: a cell that holds a
// number (decimal digits only, or hexadecimal digits with a marker: 0x12, 12H,
// 12HEX) sorts by its value, and every number sorts before every text. Lists
// with texts of their own order use numberOrder; the others use lessThan, which
// compares two texts as texts. Widget-free, so the document's sorting uses it.
#pragma once

#include <QString>

#include <optional>

namespace CellOrder {

// The value a cell sorts by; none for a text. Digits too many for 64 bits
// read as the largest value, so they still sort after every smaller number.
std::optional<qint64> numericValue(const QString &cell);

// The order of two cells as far as numbers decide it: both numbers by value,
// a number before a text. None for two texts.
std::optional<bool> numberOrder(const std::optional<qint64> &a, const std::optional<qint64> &b);

// A cell prepared for many comparisons (sorting reads each cell once).
struct Key
{
    std::optional<qint64> number;
    QString text;
};
Key key(const QString &cell);

// Whether a sorts before b: numbers by value, numbers before texts, texts by
// their characters. A strict weak ordering; equal values tie, so a stable sort
// keeps their rows in place.
bool lessThan(const Key &a, const Key &b);
bool lessThan(const QString &a, const QString &b);

} // namespace CellOrder
