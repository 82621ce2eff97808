// The 64-function mapping list of the mfx window: trigger, condition and effect rows.
// Placeholder until the decoder programming controls are built: the columns as
// the list opens and the emptying of the values; no code names, no painting,
// no byte values.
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

    static constexpr qint64 ChangedColumn = 7;

protected:
    void RowAdded(qint64 row) override;
};
