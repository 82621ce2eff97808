/*
 * Keeps the SUSI value list's cell types and values: opening resets the first three columns to the
 * default type and makes the value column editable from FirstWritableRow down, and rows inserted
 * later get the same treatment. Clearing, setting and hex export all work through the cells of
 * ValueColumn.
 */
#include "decoder/SUSIListBox.h"

#include "decoder/ValueRange.h"

void SUSIListBox::Open()
{
    for (qint64 column = 0; column <= 2 && column < ColumnCount(); ++column)
        SetColumnType(column, ColumnType::Default);
    makeValuesEditable(FirstWritableRow, ListCount() - 1);
    ListBoxExt::Open();
}

void SUSIListBox::rowsInserted(const QModelIndex &parent, int start, int end)
{
    ListBoxExt::rowsInserted(parent, start, end);
    // Rows filled in before the list is first shown are editable at once.
    if (!parent.isValid())
        makeValuesEditable(std::max<qint64>(start, FirstWritableRow), end);
}

void SUSIListBox::makeValuesEditable(qint64 first, qint64 last)
{
    for (qint64 row = first; row <= last; ++row)
        SetCellType(row, ValueColumn, ColumnType::Editable);
}

void SUSIListBox::ClearSUSICVvalues(bool all)
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        if (all || Selected(row))
            SetCell(row, ValueColumn, QString());
    }
    viewport()->update();
}

void SUSIListBox::SetSUSICVValue(qint64 row, qint64 value)
{
    if (row >= 0 && row < ListCount())
        SetCell(row, ValueColumn, QString::number(value));
}

QString SUSIListBox::GetWritableSUSICVValueHexed() const
{
    QString hexed;
    for (qint64 row = FirstWritableRow; row < ListCount(); ++row) {
        // For example "300" gives 300 & 255 = 44, shown as "2C"; "-1" becomes all ones as quint64
        // and gives "FF"; digits too long for 64 bits give "00".
        const quint64 value = quint64(ValueRange::leadingNumber(Cell(row, ValueColumn)).value_or(0));
        hexed += QStringLiteral("%1").arg(value & 255, 2, 16, QLatin1Char('0')).toUpper();
    }
    return hexed;
}
