// The controls of the editor window that are its own: the tables (the entry
// table and the sub-entry tables) and the split handles between them.
//
// An EditorTableView paints its rows itself (selected rows 0x4D66F0, others
// 0xF0F0F0 and 0xFFFFFF by even and odd row number, the empty row slots below
// the last row too) and the marker of cells that open a pop-up menu, sorts by
// a click on a heading (the model sorts), and raises its events through
// handlers that the window sets: a mouse press, a click on a cell, a finished
// edit, each typed character, a drop of dragged rows. A handler returning true
// has handled the press or click, and the table does nothing more with it.
// The contextual menu is asked for through customContextMenuRequested.
#pragma once

#include "core/Canvas.h"

#include <QImage>
#include <QList>
#include <QTableView>

#include <functional>

class EditorTableView : public QTableView
{
public:
    // index: -1 for the entry table, 0 to 6 for the sub-entry tables.
    explicit EditorTableView(int index, QWidget *parent = nullptr);

    int tableIndex() const { return m_index; }

    // Cells are edited in place (double click, the edit key, a click in the
    // selected row), or not at all.
    void setColumnsEditable(bool editable);
    bool columnsEditable() const { return m_editable; }

    // Rows can be dragged to another place in the table.
    void setDragReorder(bool on);
    bool dragReorder() const { return m_dragReorder; }

    // The selected rows in ascending order; the lowest of them, -1 for none.
    QList<int> selectedRowNumbers() const;
    int lowestSelectedRow() const;
    // Makes the row the only selected row and the current one.
    void selectOnlyRow(int row);
    // Opens the cell's editor.
    void editCell(int row, int column);

    // The keyboard modifiers of the mouse press being handled.
    Qt::KeyboardModifiers pressModifiers() const { return m_pressModifiers; }

    // The marker of a cell that opens a pop-up menu, and the left edge of the
    // zone it marks, in the cell's own coordinates.
    static QImage popUpMarker();
    static int popUpZoneLeft(int cellWidth);

    // Handlers (see the top of this file); x and y of a press are in the
    // table's viewport, those of a cell click in the cell.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<bool(int row, int column, int x, int y)> onCellClick;
    std::function<void(int row, int column)> onCellAction;
    std::function<void(int row, int column)> onCellTextChange;
    std::function<void(int newPosition)> onDragReorderRows;
    // Whether a column's cells carry the pop-up marker.
    std::function<bool(int column)> isPopUpColumn;

    // The rows' fill colours.
    static QColor rowColor(int row, bool selected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Runs the press handlers; true when they handled it.
    bool pressHandled(QMouseEvent *event);
    int dropRowAt(const QPoint &pos) const;
    void followFontSize();

    int m_index;
    bool m_editable = false;
    bool m_dragReorder = false;
    bool m_swallowRelease = false;
    int m_dropRow = -1;
    Qt::KeyboardModifiers m_pressModifiers;
};

// A split handle: a transparent strip showing the grip picture
// "horizontalresizerLight.png". A press takes the drags that follow; each is
// reported in the handle's own coordinates.
class SplitHandle : public Canvas
{
public:
    explicit SplitHandle(QWidget *parent = nullptr);

    std::function<void(int x, int y)> onMouseDrag;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
