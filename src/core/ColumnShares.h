// Columns that share a list's width by their texts. Each column gets the width
// its widest text needs (heading and cells) and the room left over is shared
// equally, as columns of width "*" share it; where the texts need more than
// the list has, the columns whose texts fit an equal share keep what they
// need and the others share the rest equally.
#pragma once

#include <QList>

class QTreeView;

namespace ColumnShares {

// The widths for columns that need needs, together as wide as available.
QList<int> widths(const QList<int> &needs, int available);

// Shares the view's width among columns now and again whenever a cell, a
// heading, the font or the list's width changes.
void keep(QTreeView *view, const QList<int> &columns);

} // namespace ColumnShares
