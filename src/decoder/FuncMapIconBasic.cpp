#include "decoder/FuncMapIconBasic.h"

namespace {

// Item data role of a cell's own type; columns without one follow the column.
constexpr int kCellTypeRole = Qt::UserRole + 64;

} // namespace

void FuncMapIconBasic::AddEntry(const QString &label, qint64 cv)
{
    AddingRow(QString());
    const qint64 first = LastIndex();
    SetCell(first, 1, label);
    SetCellTag(first, 1, cv);
    SetCellType(first, 2, ColumnType::Default);
    SetCellType(first, 3, ColumnType::Default);
    SetCellType(first, MomentaryColumn, ColumnType::CheckBox);
    AddingRow(QString());
    SetCellType(LastIndex(), MomentaryColumn, ColumnType::Default);
}

void FuncMapIconBasic::ClearAllValues()
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        for (qint64 column = 2; column <= 3; ++column) {
            SetCell(row, column, QString());
            SetCellTag(row, column, QVariant());
        }
        if (CellType(row, MomentaryColumn) == ColumnType::CheckBox)
            SetCellCheck(row, MomentaryColumn, false);
    }
}

void FuncMapIconBasic::SetCellType(qint64 row, qint64 column, ColumnType type)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= ColumnCount())
        return;
    item->setData(int(column), kCellTypeRole, int(type));
    if (type == ColumnType::CheckBox) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        if (!item->data(int(column), Qt::CheckStateRole).isValid())
            item->setCheckState(int(column), Qt::Unchecked);
    } else {
        // Without a check state the cell shows no box and takes no tick.
        item->setData(int(column), Qt::CheckStateRole, QVariant());
    }
}

ListBox::ColumnType FuncMapIconBasic::CellType(qint64 row, qint64 column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    const QVariant own = item && column >= 0 ? item->data(int(column), kCellTypeRole) : QVariant();
    return own.isValid() ? ColumnType(own.toInt()) : columnType(column);
}

bool FuncMapIconBasic::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool byUser = trigger == DoubleClicked || trigger == EditKeyPressed || trigger == AnyKeyPressed
        || trigger == SelectedClicked;
    if (byUser && CellType(index.row(), index.column()) != ColumnType::Editable)
        return false;
    return ListBoxExt::edit(index, trigger, event);
}
