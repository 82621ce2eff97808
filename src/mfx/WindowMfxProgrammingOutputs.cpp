// The outputs page's rows: one per output group of the outputs block, written
// as the directory scan meets each output's type code.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxOutputKinds.h"
#include "mfx/MfxPageOutputs.h"

#include <QHash>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// Item data role marking a cell the user may not edit although its column is
// editable: the value columns an output's kind has no use for.
constexpr int kPlainCellRole = Qt::UserRole + 65;

// Opens no editor on a plain cell; every other cell is edited as before.
class PlainCellGuard final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.data(kPlainCellRole).toBool())
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

void makeCellPlain(ListBoxExt *list, qint64 row, qint64 column)
{
    QTreeWidgetItem *item = list->rowItem(row);
    if (!item || column < 0 || column >= list->ColumnCount())
        return;
    if (!dynamic_cast<PlainCellGuard *>(list->itemDelegate()))
        list->setItemDelegate(new PlainCellGuard(list));
    item->setData(int(column), kPlainCellRole, true);
}

} // namespace

void WindowMfxProgramming::EnableOutputs(qint64 cv, qint64 number, qint64 kind, qint64 count)
{
    ListBoxExt *list = pageOutputs ? pageOutputs->ListboxOutputs : nullptr;
    if (!list)
        return;

    // The rows above the output's own row, and that row itself, number the
    // rows of each kind. The own row counts as the kind it gets now: a CV
    // that held another kind before (the list kept from an earlier decoder)
    // must not be numbered among its old kind.
    QHash<qint64, qint64> running;
    qint64 row = -1;
    for (qint64 r = 0; r < list->ListCount(); ++r) {
        const bool own = cellTagOr(list, r, 0, -1) == cv;
        const qint64 rowKind = own ? kind : cellTagOr(list, r, 2, -1);
        if (MfxOutputKinds::isCounted(rowKind))
            ++running[rowKind];
        if (own) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        list->AddingRow(QString());
        row = list->LastIndex();
        if (MfxOutputKinds::isCounted(kind))
            ++running[kind];
        for (QPushButton *button :
             {pageOutputs->PushButtonOutputsReadAllCVs, pageOutputs->PushButtonOutputsWriteSelectedCVs}) {
            if (button)
                button->setEnabled(true);
        }
    }
    if (row < 0 || row >= list->ListCount())
        return;

    list->SetCell(row, 0, MfxOutputKinds::numberText(number));
    list->SetCellTag(row, 0, QVariant::fromValue(cv));
    if (!MfxOutputKinds::isKind(kind))
        return;
    list->SetCellTag(row, 2, QVariant::fromValue(kind));
    list->SetCell(row, 2, MfxOutputKinds::kindText(kind));
    list->SetCellTag(row, 3, QVariant::fromValue(count));
    list->SetCell(row, 3, QString::number(count));
    // Only ever made plain here: the list's set-up makes the columns editable
    // again.
    for (const qint64 column : MfxOutputKinds::plainColumns(kind))
        makeCellPlain(list, row, column);
    if (kind == MfxOutputKinds::kPhysical || MfxOutputKinds::isCounted(kind))
        list->SetCell(row, 1, MfxOutputKinds::name(kind, number, running.value(kind)));
}

bool WindowMfxProgramming::IsOutputsCellPlain(const ListBoxExt *list, qint64 row, qint64 column)
{
    if (!list || list->columnType(column) != ListBox::ColumnType::Editable)
        return true;
    const QTreeWidgetItem *item = list->rowItem(row);
    return !item || item->data(int(column), kPlainCellRole).toBool();
}
