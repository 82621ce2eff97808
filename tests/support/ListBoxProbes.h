#pragma once

// What the window tests read off list boxes and controls: a column's cells,
// whether a cell opens an editor, and the C++ kind of a control.

#include "core/ListBox.h"

#include <QModelIndex>
#include <QStringList>
#include <QTest>
#include <QWidget>

inline QStringList column(const ListBox *list, qint64 column)
{
    QStringList cells;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        cells.append(list->Cell(row, column));
    return cells;
}

// Whether the user's edit key opens an editor on the cell.
inline bool userCanEdit(ListBox *list, qint64 row, qint64 column)
{
    const QModelIndex cell = list->model()->index(int(row), int(column));
    list->setCurrentIndex(cell);
    QTest::keyClick(list, Qt::Key_F2);
    QWidget *editor = list->indexWidget(cell);
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_Escape);
    return true;
}

// The control classes of the decoder programming carry no meta-object of
// their own, so the kind is checked by the C++ type.
template <typename W>
bool is(const QWidget *widget)
{
    return dynamic_cast<const W *>(widget) != nullptr;
}
