#include "core/ListBoxBasic.h"

#include "App.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// Marks the drag-reorder item, so the return path knows it whatever its caption.
const QString kDragReorderTag = QStringLiteral("EnableDragReorder");

} // namespace

ListBoxBasic::ListBoxBasic(QWidget *parent)
    : ListBox(parent)
{
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            keepRowsOffTheDropTargets(first, last);
    });
}

void ListBoxBasic::SetupContextualMenuCopyClearCutSelect(QMenu *base) const
{
    App::SetupContextualMenuEditCutCopyClearSelect(base, this, true, false, false);
}

bool ListBoxBasic::EnableDragReorder() const
{
    return dragDropMode() == QAbstractItemView::InternalMove;
}

void ListBoxBasic::SetEnableDragReorder(bool on)
{
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDragEnabled(on);
    setAcceptDrops(on);
    setDefaultDropAction(on ? Qt::MoveAction : Qt::IgnoreAction);
    setDropIndicatorShown(on);
}

void ListBoxBasic::SetupContextualMenuEnableDragReorder(QMenu *base) const
{
    if (!base)
        return;
    base->addSeparator();
    QAction *item = base->addAction(EnableDragReorder() ? App::LanguageStringModusEditingAll()
                                                        : App::LanguageStringModusDragReorder());
    item->setData(kDragReorderTag);
}

bool ListBoxBasic::DragReorderContextualAction(const QAction *chosen)
{
    if (!chosen || chosen->data() != QVariant(kDragReorderTag))
        return false;
    SetEnableDragReorder(!EnableDragReorder());
    return true;
}

void ListBoxBasic::keepRowsOffTheDropTargets(int first, int last)
{
    // A row that accepts drops would take the dragged rows as its children,
    // where a flat list no longer shows them; without it Qt drops above or below.
    // The flags say nothing a handler of changed cells should hear about.
    const QSignalBlocker quiet(model());
    for (int row = first; row <= last; ++row) {
        if (QTreeWidgetItem *item = rowItem(row))
            item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    }
}
