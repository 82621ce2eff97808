// The base of the program's tool-window lists, giving them one look and one set
// of habits: the list paints every cell's background itself (by focus,
// selection and alternating row colours, the empty rows below the last one
// included), cells holding decimal or hexadecimal numbers sort by value, Tab and
// Shift+Tab move the cell editor along the row, the wheel scrolls by rows, a
// contextual click reports the column under the pointer, and a row can carry a
// marker picture.
//
// Events: each event is a protected virtual method named after it. Its default
// calls the public handler of the same name with "on" in front when window code
// has set one, and otherwise gives the default result. Subclasses override the
// method, window code sets the handler. A bool result of true means the event
// was handled and the list's or Qt's own handling stops.
#pragma once

#include "core/ListBoxBasic.h"

#include <QColor>
#include <QHash>
#include <QPersistentModelIndex>
#include <QRect>

#include <functional>

class QAction;
class QMenu;
class QPainter;

class ListBoxExt : public ListBoxBasic
{
    Q_OBJECT

public:
    explicit ListBoxExt(QWidget *parent = nullptr);
    ~ListBoxExt() override;

    // The list itself has the keyboard focus.
    bool HasFocus = false;
    // A cell editor of the list has the keyboard focus.
    bool HasCellFocus = false;
    // Rows that are not selected are painted in the alternating App colours;
    // off, they keep the plain background.
    bool RowBackColorAlternating = true;
    // The first visible row seen at the last cell paint.
    qint64 pOldScrollPosition = 0;

    // Appends a row whose first cell holds text and raises RowAdded with it.
    void AddingRow(const QString &text);
    // The colour the list gives the row's background; rows at or past the end
    // get the alternating colour. The blue stands for the selection bar picture.
    QColor CellBackgroundColor(qint64 row) const;
    // Row markers: a row has at most one, so each replaces the other, and false
    // removes whichever the row has. Rows outside the list are ignored.
    void ShowRowChanged(qint64 row, bool flag);
    void ShowRowUploading(qint64 row, bool flag);

    // Two numbers compare by value and every number sorts before every text;
    // two texts go to CompareRows, else compare as texts. A CompareRows handler
    // must order texts consistently itself.
    bool rowLessThan(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int column) const override;

    // Handlers for window code (see the events below).
    std::function<void()> onOpen;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(qint64 row, qint64 column)> onCellGotFocus;
    std::function<void(qint64 row, qint64 column)> onCellLostFocus;
    std::function<void(QPainter &g, qint64 row, qint64 column, QSize cell)> onCellBackgroundPaint;
    std::function<void()> onRowScrolled;
    std::function<void(qint64 row)> onRowAdded;
    std::function<bool(qint64 row, qint64 column, const QString &key)> onCellKeyDown;
    std::function<bool(qint64 row, qint64 column, int x, int y)> onCellClick;
    std::function<void(qint64 row, qint64 column)> onCellAction;
    std::function<void(qint64 row, qint64 column)> onCellTextChange;
    std::function<bool(QPainter &g, qint64 row, qint64 column, int x, int y)> onCellTextPaint;
    std::function<bool(int x, int y)> onMouseDown;
    std::function<bool(QMenu &base, qint64 column)> onMouseDownContextualMenu;
    std::function<bool(qint64 row1, qint64 row2, qint64 column, qint64 &result)> onCompareRows;
    std::function<void(QMenu &base, int x, int y)> onConstructContextualMenu;
    std::function<void(QAction *item)> onContextualMenuAction;

protected:
    // When the list is first shown, after it took the keyboard focus.
    virtual void Open();
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void CellGotFocus(qint64 row, qint64 column);
    virtual void CellLostFocus(qint64 row, qint64 column);
    // After the list painted a cell's background: g has its origin at the cell's
    // top left and is clipped to the cell, so a handler draws on top of it.
    // Rows at or past the end are the empty rows below the last one.
    virtual void CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell);
    // At a paint after the first visible row changed.
    virtual void RowScrolled();
    virtual void RowAdded(qint64 row);
    // A key in a cell editor that is not a Tab move (modifier keys alone do
    // not count); key is its character, for keys that type none Backspace 8,
    // Tab 9, Return 13, Escape 27, arrows 28-31, Delete 127. True keeps it from
    // the editor.
    virtual bool CellKeyDown(qint64 row, qint64 column, const QString &key);
    // A mouse-down on a cell, contextual or not (App::gmIsContextualClick
    // tells), before MouseDown and the contextual menu; x and y are relative to
    // the cell. True ends the click there: no selection, no menu.
    virtual bool CellClick(qint64 row, qint64 column, int x, int y);
    // The user ticked or unticked a check box, or ended an edit of a cell
    // (Return, Tab, or the editor losing the focus; Escape gives none). Cells
    // set by code never raise it.
    virtual void CellAction(qint64 row, qint64 column);
    // The user changed the text in a cell editor; the cell already holds it.
    virtual void CellTextChange(qint64 row, qint64 column);
    // Before the list draws a cell's contents, after its background: g as in
    // CellBackgroundPaint, x and y where the text would start and its
    // baseline. True means the handler drew the contents and the list draws
    // none of them.
    virtual bool CellTextPaint(QPainter &g, qint64 row, qint64 column, int x, int y);
    // A mouse-down that is not a contextual click (viewport coordinates). True
    // keeps Qt from selecting.
    virtual bool MouseDown(int x, int y);
    // A contextual click: base is a new, empty menu, column the one under the
    // pointer or -1. True ends the click; otherwise the list's own contextual
    // menu is built and shown.
    virtual bool MouseDownContextualMenu(QMenu &base, qint64 column);
    // Two cells that are not both numbers; result < 0, 0 or > 0 as row1's cell
    // sorts before, with or after row2's. False leaves the order to the texts.
    virtual bool CompareRows(qint64 row1, qint64 row2, qint64 column, qint64 &result) const;
    // The list's contextual menu: entries added to base are shown (none, no menu).
    virtual void ConstructContextualMenu(QMenu &base, int x, int y);
    virtual void ContextualMenuAction(QAction *item);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isFocused() const { return HasFocus || HasCellFocus; }
    void followFocus(QWidget *now);
    QModelIndex editedCell(const QWidget *widget) const;
    bool editorKeyPress(QWidget *editor, const QModelIndex &cell, const QKeyEvent &key);
    void contextualClick(int x, int y, qint64 column);
    bool cellClickAt(QPoint at);
    int defaultRowHeight() const;
    void paintCell(QPainter &painter, qint64 row, qint64 column, const QRect &cell);
    bool paintCellText(QPainter &painter, qint64 row, qint64 column, const QRect &cell);
    void editorTextEdited(QObject *editor, const QString &text);
    void noteCheckChange(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void raisePendingToggles();

    bool m_opened = false;
    QPoint m_wheelRest; // the part of a wheel turn too small to scroll yet
    QHash<QObject *, QPersistentModelIndex> m_editors;
    // The text each open editor's cell had when it opened, to put back when
    // the edit is given up.
    QHash<QObject *, QString> m_editStartText;
    // Mouse releases and key presses under way: only they toggle check boxes
    // for the user.
    int m_userInput = 0;
    QList<QPersistentModelIndex> m_pendingToggles;
    qint64 m_focusedRow = -1;
    qint64 m_focusedColumn = -1;
    QRect m_paintRect; // the bounds of the paint under way, null between paints
};
