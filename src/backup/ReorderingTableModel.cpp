/*
 * Moves the persistent indexes to their rows' new places after a reorder, then tells views the
 * layout changed.
 */
#include "backup/ReorderingTableModel.h"

void ReorderingTableModel::rowsReordered(const QList<qsizetype> &formerRows)
{
    // rowNow inverts formerRows, which must hold each row once: with formerRows {2,0,1}, rowNow
    // becomes {1,2,0}.
    QList<int> rowNow(formerRows.size());
    for (qsizetype i = 0; i < formerRows.size(); ++i)
        rowNow[formerRows.at(i)] = int(i);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(rowNow.value(index.row(), index.row()), index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
