// The 64-function mapping list of the mfx window: trigger, condition and effect rows.
// Placeholder until the decoder programming controls are built: the columns as
// the list opens, the emptying of the values, the changed flags and the
// bytes of a row as numbers; no code names, no painting.
#pragma once

#include "core/ListBoxExt.h"

class FuncMapMSD3ListBox : public ListBoxExt
{
public:
    explicit FuncMapMSD3ListBox(QWidget *parent = nullptr);

    // Empties the marker and the three bytes of every row (all) or of the
    // selected rows; an emptied row counts as unchanged. The row's size, CV
    // and index stay.
    void ClearAllValues(bool all);

    // The byte of cell (row, column), columns 1 (trigger), 2 (condition) and
    // 3 (effect): an empty cell stands for "none", 255, but the condition's
    // none is 0; a number outside 0..255, another column or a row outside the
    // list give 255. The third argument is not used.
    qint64 GetValueM4(qint64 row, qint64 column, qint64 unused = 0) const;

    // The changed flag (tag of ChangedColumn); false for a row outside the list.
    bool IsChanged(qint64 row) const;
    void MarkAsChanged(qint64 row, bool changed);

    static constexpr qint64 ChangedColumn = 7;

protected:
    void RowAdded(qint64 row) override;
};
