#include "decoder/FuncMapMSD3ListBox.h"

#include "App.h"

#include <cmath>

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

qint64 FuncMapMSD3ListBox::GetValueM4(qint64 row, qint64 column, qint64 unused) const
{
    Q_UNUSED(unused);
    constexpr qint64 kNone = 255;
    if (!rowItem(row) || column < 1 || column > 3)
        return kNone;
    const QString text = Cell(row, column).trimmed();
    if (text.isEmpty())
        return column == 2 ? 0 : kNone;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return kNone;
    const double whole = std::trunc(number);
    return whole < 0 || whole > 255 ? kNone : qint64(whole);
}

bool FuncMapMSD3ListBox::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

void FuncMapMSD3ListBox::MarkAsChanged(qint64 row, bool changed)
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
