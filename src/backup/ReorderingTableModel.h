// A table model whose rows the document can put in a new order (sorting,
// dragging): the views' selection and current cell follow their rows.
#pragma once

#include <QAbstractTableModel>
#include <QList>

class ReorderingTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Ends a reorder announced with layoutAboutToBeChanged: formerRows[i] is
    // the row that row i was before.
    void rowsReordered(const QList<qsizetype> &formerRows);
};
