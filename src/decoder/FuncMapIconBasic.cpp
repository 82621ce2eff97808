#include "decoder/FuncMapIconBasic.h"

#include "App.h"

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

qint64 FuncMapIconBasic::GetM4Value(qint64 row, qint64 index) const
{
    if (row % 2 != 0 || !rowItem(row) || !rowItem(row + 1))
        return 0;
    switch (index) {
    case 1:
        return CellTag(row + 1, 3).toLongLong() + (CellCheck(row, MomentaryColumn) ? 128 : 0);
    case 2:
        return CellTag(row, 2).toLongLong();
    case 3:
        return CellTag(row + 1, 2).toLongLong();
    default:
        return 0;
    }
}

bool FuncMapIconBasic::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

void FuncMapIconBasic::MarkAsChanged(qint64 row, bool changed)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return;
    SetCellTag(row, ChangedColumn, changed);
    if (app().gDebugging) {
        QFont font = item->font(0);
        font.setItalic(changed);
        item->setFont(0, font);
    }
    ShowRowChanged(row, changed);
}

bool FuncMapIconBasic::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool byUser = trigger == DoubleClicked || trigger == EditKeyPressed || trigger == AnyKeyPressed
        || trigger == SelectedClicked;
    if (byUser && CellType(index.row(), index.column()) != ColumnType::Editable)
        return false;
    return ListBoxExt::edit(index, trigger, event);
}
