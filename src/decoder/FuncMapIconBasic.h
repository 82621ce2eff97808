// The function icon list of the mfx window: icon, group and momentary setting of each function.
// Placeholder until the decoder programming controls are built: the rows of a
// function, cell types of single cells, the emptying of the values, the
// changed flags and the bytes of a function; no icons.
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

    // The bytes of the function whose first row is row: 1 the MS1 group
    // (tag of column 3 of the second row) plus 128 when momentary, 2 and 3 the
    // low and high byte of the mfx icon code (tags of column 2 of the first
    // and second row); 0 for a second row, a row outside the list or another
    // index.
    qint64 GetM4Value(qint64 row, qint64 index) const;

    // The changed flag of a row (tag of ChangedColumn), kept on the first row
    // of a function; false for a row outside the list.
    bool IsChanged(qint64 row) const;
    void MarkAsChanged(qint64 row, bool changed);

    static constexpr qint64 MomentaryColumn = 4;
    static constexpr qint64 ChangedColumn = 5;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
