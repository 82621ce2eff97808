// The pop-up menus that let the user pick a cell's value in the editor
// window: the accessory types of the central unit, and the function-icon
// numbers that have a picture. Each shows through the presenter at the mouse
// and returns the choice as text, or "" when the menu was closed without one;
// writing it into the cell is the caller's.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

namespace CellPopups {

// The 37 accessory type names in the central unit's order; entry i has the
// picture gMagnetIconMini[i].
const QStringList &MagnetartikelTypes();

// One item per accessory type, with its picture when there is one; the item
// whose name equals current (letter case ignored) is checked.
QString PopupMenuMagnetartikelText(const QString &current, const std::array<QImage, 41> &pictures);

// One item per function-icon number 0 to 296 that has a picture, in ascending
// order, showing the number and the picture; the item whose text equals
// current is checked (so "012" checks nothing).
QString PopupMenuFunctionIconNumber(const QString &current, const std::array<QImage, 297> &pictures);

} // namespace CellPopups
