// The program's multi-column list box: a flat QTreeWidget with the row and cell
// operations that windows, the list edit actions and the list bases use. Rows
// and columns count from 0; a row or column outside the list reads as empty and
// writes nothing.
#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

class ListBox;

// A row of a ListBox. Sorting asks the list, so a list class decides the order.
class ListBoxRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override;
};

class ListBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    qint64 ListCount() const;
    qint64 ColumnCount() const;
    void SetColumnCount(qint64 count);

    // The first selected row, -1 when none is selected.
    qint64 ListIndex() const;
    // Selects exactly this row (none for -1) and makes it current.
    void SetListIndex(qint64 row);
    qint64 SelCount() const;
    bool Selected(qint64 row) const;
    void SetSelected(qint64 row, bool selected);

    QString Cell(qint64 row, qint64 column) const;
    void SetCell(qint64 row, qint64 column, const QString &text);
    // Data kept with a cell or a row (numbers stay numbers).
    QVariant CellTag(qint64 row, qint64 column) const;
    void SetCellTag(qint64 row, qint64 column, const QVariant &tag);
    QVariant RowTag(qint64 row) const;
    void SetRowTag(qint64 row, const QVariant &tag);

    // Appends a row whose first cell holds text (the others empty), or whose
    // cells hold the texts in order.
    void AddRow(const QString &text);
    void AddRow(const QStringList &cells);
    // Inserts an empty-but-first-cell row before row; at the end for ListCount().
    void InsertRow(qint64 row, const QString &text);
    void RemoveRow(qint64 row);
    void DeleteAllRows();
    // The row that the last AddRow or InsertRow made, -1 before any.
    qint64 LastIndex() const { return m_lastIndex; }

    // Whether the list shows its heading row, and the column headings.
    bool HasHeading() const;
    void SetHasHeading(bool shown);
    QString Heading(qint64 column) const;
    void SetHeading(qint64 column, const QString &text);
    void SetHeadings(const QStringList &headings);

    // The picture at the left of the first cell; a null image removes it.
    QImage RowPicture(qint64 row) const;
    void SetRowPicture(qint64 row, const QImage &picture);

    // Opens the cell editor of a cell (the cell becomes editable).
    void EditCell(qint64 row, qint64 column);

    // What a column's cells are: plain text, a check box, or text the user
    // may edit (double click or the edit key). Rows added later follow it.
    enum class ColumnType { Default, CheckBox, Editable };
    void SetColumnType(qint64 column, ColumnType type);
    ColumnType columnType(qint64 column) const;
    // A single cell's type, overriding its column's; changes of the column's
    // type later leave the cell alone.
    void SetCellType(qint64 row, qint64 column, ColumnType type);
    // The cell's own type, else its column's.
    ColumnType CellType(qint64 row, qint64 column) const;
    // The tick of a check-box cell.
    bool CellCheck(qint64 row, qint64 column) const;
    void SetCellCheck(qint64 row, qint64 column, bool checked);

    // The row and column under a point of the list's viewport, -1 outside.
    qint64 RowFromXY(int x, int y) const;
    qint64 ColumnFromXY(int x, int y) const;

    // The first visible row, and the horizontal scroll offset in pixels.
    qint64 ScrollPosition() const;
    void SetScrollPosition(qint64 row);
    qint64 ScrollPositionX() const;
    void SetScrollPositionX(qint64 x);

    QTreeWidgetItem *rowItem(qint64 row) const;
    qint64 rowOf(const QTreeWidgetItem *item) const;

    // Whether row a sorts before row b by a column. Must be a strict weak
    // ordering. The plain list compares the cells' texts.
    virtual bool rowLessThan(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int column) const;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void applyColumnTypes(QTreeWidgetItem *item) const;
    void updateEditTriggers();

    bool m_anyEditableCell = false;

    qint64 m_lastIndex = -1;
    QHash<qint64, ColumnType> m_columnTypes;
};
