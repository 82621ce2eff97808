#include "decoder/FuncMapMSD3ListBox.h"

namespace {

constexpr int kColumns = 8;

} // namespace

FuncMapMSD3ListBox::FuncMapMSD3ListBox(QWidget *parent)
    : ListBoxExt(parent)
{
    SetColumnCount(kColumns);
    SetHeadings(QStringList(kColumns, QString()));
    for (qint64 column = 1; column <= 3; ++column)
        SetColumnType(column, ColumnType::Editable);
}

void FuncMapMSD3ListBox::RowAdded(qint64 row)
{
    // Size, CV and index line up as numbers.
    if (QTreeWidgetItem *item = rowItem(row)) {
        for (int column = 4; column < kColumns; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    ListBoxExt::RowAdded(row);
}

void FuncMapMSD3ListBox::ClearAllValues(bool all)
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        if (!all && !Selected(row))
            continue;
        for (qint64 column = 0; column <= 3; ++column)
            SetCell(row, column, QString());
        SetCellTag(row, ChangedColumn, false);
        ShowRowChanged(row, false);
    }
}
