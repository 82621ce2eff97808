// The program's list box with the builder of its standard contextual-menu edit
// entries; the base of ListBoxExt.
#pragma once

#include "core/ListBox.h"

class QMenu;

class ListBoxBasic : public ListBox
{
    Q_OBJECT

public:
    using ListBox::ListBox;

    // Appends Cut, Copy, Clear, Select All and Deselect All as the list's state
    // allows, without separators.
    void SetupContextualMenuCopyClearCutSelect(QMenu *base) const;
};
