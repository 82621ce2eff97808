// The program's list box with the builders of its standard contextual-menu
// entries and the drag-reorder mode; the base of ListBoxExt.
#pragma once

#include "core/ListBox.h"

class QAction;
class QMenu;

class ListBoxBasic : public ListBox
{
public:
    explicit ListBoxBasic(QWidget *parent = nullptr);

    // Appends Cut, Copy, Clear, Select All and Deselect All as the list's state
    // allows, without separators.
    void SetupContextualMenuCopyClearCutSelect(QMenu *base) const;

    // Whether rows can be dragged to another place in the list. A list starts
    // with it off. Rows are never dropped onto another row, only between rows,
    // so the list stays flat.
    bool EnableDragReorder() const;
    void SetEnableDragReorder(bool on);

    // Appends a separator and the item that switches the drag-reorder mode,
    // captioned with the mode it switches to.
    void SetupContextualMenuEnableDragReorder(QMenu *base) const;
    // The return path of that item: switches the mode when chosen is the item.
    // Returns whether it was.
    bool DragReorderContextualAction(const QAction *chosen);

private:
    void keepRowsOffTheDropTargets(int first, int last);
};
