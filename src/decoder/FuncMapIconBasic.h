// The function icon list of the mfx window: icon, group and momentary setting of each function.
// Placeholder until the decoder programming controls are built: the rows of a
// function, cell types of single cells and the emptying of the values; no
// icons, no byte values.
#pragma once

#include "core/ListBoxExt.h"

class FuncMapIconBasic : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;

    // The two rows of one function: the first carries label and the
    // function's CV (tag of column 1), with plain icon and group cells and the
    // momentary check box; the second row has no check box.
    void AddEntry(const QString &label, qint64 cv);
    // Empties icon, group and momentary setting of every row; labels and CVs
    // stay.
    void ClearAllValues();

    // A single cell's type, where it differs from its column's.
    void SetCellType(qint64 row, qint64 column, ColumnType type);
    ColumnType CellType(qint64 row, qint64 column) const;

    static constexpr qint64 MomentaryColumn = 4;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
