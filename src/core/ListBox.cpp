/*
 * Builds ListBox on QTreeWidget's top-level items, so a row number is a top-level index. Every
 * accessor goes through rowItem, which turns an out-of-range row into null. Cell types live in two
 * places. A per-column map is applied to each row when it is added and when the column's type
 * changes. A per-cell value under a private data role wins over the column. The edit override lets
 * the user start editing only cells whose resolved type is Editable, while still passing clicks to
 * the delegate for check boxes.
 */
#include "core/ListBox.h"

#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

namespace {

// Item data role of a cell's own type; cells without one follow the column.
constexpr int kCellTypeRole = Qt::UserRole + 64;

} // namespace

// Defers to the owning list's rowLessThan with the tree's current sort column, so a subclass
// decides the order. Items outside a ListBox fall back to QTreeWidgetItem's text comparison.
bool ListBoxRow::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *tree = treeWidget();
    const int column = tree ? tree->sortColumn() : 0;
    if (const auto *list = qobject_cast<const ListBox *>(tree))
        return list->rowLessThan(*this, other, column);
    return QTreeWidgetItem::operator<(other);
}

ListBox::ListBox(QWidget *parent)
    : QTreeWidget(parent)
{
    // The list starts flat, not editable, with whole-row extended selection. updateEditTriggers
    // widens the edit triggers later, once some column or cell becomes Editable.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The vertical scroll position counts rows: the first visible one.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setColumnCount(1);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

qint64 ListBox::ListCount() const
{
    return topLevelItemCount();
}

qint64 ListBox::ColumnCount() const
{
    return columnCount();
}

void ListBox::SetColumnCount(qint64 count)
{
    // Clamped to 1..256, so SetColumnCount(0) still leaves one column and 1000 gives 256.
    setColumnCount(int(std::clamp<qint64>(count, 1, 256)));
}

QTreeWidgetItem *ListBox::rowItem(qint64 row) const
{
    if (row < 0 || row >= topLevelItemCount())
        return nullptr;
    return topLevelItem(int(row));
}

qint64 ListBox::rowOf(const QTreeWidgetItem *item) const
{
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

// Scans from the top, so with rows 2 and 5 selected the answer is 2; the cost grows with the row
// count.
qint64 ListBox::ListIndex() const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

void ListBox::SetListIndex(qint64 row)
{
    // Clearing first makes the new row the only selection. An out-of-range row such as -1 leaves
    // nothing selected.
    clearSelection();
    if (QTreeWidgetItem *item = rowItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

qint64 ListBox::SelCount() const
{
    qint64 count = 0;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            ++count;
    }
    return count;
}

bool ListBox::Selected(qint64 row) const
{
    const QTreeWidgetItem *item = rowItem(row);
    return item && item->isSelected();
}

void ListBox::SetSelected(qint64 row, bool selected)
{
    if (QTreeWidgetItem *item = rowItem(row))
        item->setSelected(selected);
}

QString ListBox::Cell(qint64 row, qint64 column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return {};
    return item->text(int(column));
}

void ListBox::SetCell(qint64 row, qint64 column, const QString &text)
{
    QTreeWidgetItem *item = rowItem(row);
    if (item && column >= 0 && column < columnCount())
        item->setText(int(column), text);
}

QVariant ListBox::CellTag(qint64 row, qint64 column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return {};
    // Cell tags use Qt::UserRole on their own column. The row tag uses UserRole + 1 on column 0,
    // so the two do not overwrite each other. kCellTypeRole at UserRole + 64 is clear of both.
    return item->data(int(column), Qt::UserRole);
}

void ListBox::SetCellTag(qint64 row, qint64 column, const QVariant &tag)
{
    QTreeWidgetItem *item = rowItem(row);
    if (item && column >= 0 && column < columnCount())
        item->setData(int(column), Qt::UserRole, tag);
}

QVariant ListBox::RowTag(qint64 row) const
{
    const QTreeWidgetItem *item = rowItem(row);
    return item ? item->data(0, Qt::UserRole + 1) : QVariant();
}

void ListBox::SetRowTag(qint64 row, const QVariant &tag)
{
    if (QTreeWidgetItem *item = rowItem(row))
        item->setData(0, Qt::UserRole + 1, tag);
}

void ListBox::AddRow(const QString &text)
{
    AddRow(QStringList{text});
}

void ListBox::AddRow(const QStringList &cells)
{
    auto *item = new ListBoxRow;
    // Texts beyond the column count are dropped, and missing ones leave their cells empty.
    for (int column = 0; column < cells.size() && column < columnCount(); ++column)
        item->setText(column, cells.at(column));
    // Column types are applied before insertion, so the new row already has its check boxes and
    // editable flag.
    applyColumnTypes(item);
    addTopLevelItem(item);
    m_lastIndex = topLevelItemCount() - 1;
}

void ListBox::InsertRow(qint64 row, const QString &text)
{
    // Clamped into 0..count, so -5 inserts at the top and any row past the end appends.
    const int at = int(std::clamp<qint64>(row, 0, topLevelItemCount()));
    auto *item = new ListBoxRow;
    item->setText(0, text);
    applyColumnTypes(item);
    insertTopLevelItem(at, item);
    m_lastIndex = at;
}

void ListBox::RemoveRow(qint64 row)
{
    // Only an existing row is taken and deleted; LastIndex keeps its value.
    if (rowItem(row))
        delete takeTopLevelItem(int(row));
}

void ListBox::DeleteAllRows()
{
    // Column types stay in m_columnTypes and apply to rows added afterwards.
    clear();
    m_lastIndex = -1;
}

bool ListBox::HasHeading() const
{
    return !isHeaderHidden();
}

void ListBox::SetHasHeading(bool shown)
{
    setHeaderHidden(!shown);
}

QString ListBox::Heading(qint64 column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    return headerItem()->text(int(column));
}

// A heading wider than its column shows its beginning (headings are left
// aligned) and the whole of it as its tool tip.
void ListBox::SetHeading(qint64 column, const QString &text)
{
    if (column >= 0 && column < columnCount()) {
        headerItem()->setText(int(column), text);
        headerItem()->setToolTip(int(column), text);
    }
}

void ListBox::SetHeadings(const QStringList &headings)
{
    for (int column = 0; column < headings.size() && column < columnCount(); ++column)
        SetHeading(column, headings.at(column));
}

QImage ListBox::RowPicture(qint64 row) const
{
    const QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return {};
    return item->data(0, Qt::DecorationRole).value<QImage>();
}

void ListBox::SetRowPicture(qint64 row, const QImage &picture)
{
    if (QTreeWidgetItem *item = rowItem(row))
        item->setData(0, Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

void ListBox::EditCell(qint64 row, qint64 column)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    // Changing the flags refreshes an open editor of the row from the model,
    // which would throw away what is being typed there.
    if (!item->flags().testFlag(Qt::ItemIsEditable))
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    setCurrentItem(item, int(column));
    // editItem reaches edit with a trigger that is not one of the user triggers, so the cell opens
    // whatever its type.
    editItem(item, int(column));
}

qint64 ListBox::RowFromXY(int x, int y) const
{
    return rowOf(itemAt(x, y));
}

qint64 ListBox::ColumnFromXY(int x, int y) const
{
    Q_UNUSED(y);
    // Only x matters. The header maps a viewport x to a logical column and gives -1 beyond the
    // last column.
    const int column = header()->logicalIndexAt(x);
    return column < 0 || column >= columnCount() ? -1 : column;
}

qint64 ListBox::ScrollPosition() const
{
    // With ScrollPerItem the bar's value is a row index, so 0 means the first row is at the top.
    return verticalScrollBar()->value();
}

void ListBox::SetScrollPosition(qint64 row)
{
    // Clamped to the bar's range: a row past the end scrolls only as far as the bar goes.
    verticalScrollBar()->setValue(int(std::clamp<qint64>(row, 0, verticalScrollBar()->maximum())));
}

qint64 ListBox::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void ListBox::SetScrollPositionX(qint64 x)
{
    horizontalScrollBar()->setValue(int(std::clamp<qint64>(x, 0, horizontalScrollBar()->maximum())));
}

bool ListBox::rowLessThan(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int column) const
{
    // QString's operator< compares UTF-16 code units, so "Z" sorts before "a" and "10" before "9".
    return a.text(column) < b.text(column);
}

void ListBox::SetColumnType(qint64 column, ColumnType type)
{
    if (column < 0 || column >= columnCount())
        return;
    // Stored even for cells that have their own type. applyColumnTypes skips those cells, so they
    // keep their type.
    m_columnTypes.insert(column, type);
    updateEditTriggers();
    for (int row = 0; row < topLevelItemCount(); ++row)
        applyColumnTypes(topLevelItem(row));
}

void ListBox::updateEditTriggers()
{
    // The triggers are only widened here, never narrowed. edit() still refuses user edits of cells
    // whose type is not Editable.
    bool anyEditable = m_anyEditableCell;
    for (ColumnType t : std::as_const(m_columnTypes))
        anyEditable = anyEditable || t == ColumnType::Editable;
    if (anyEditable)
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void ListBox::SetCellType(qint64 row, qint64 column, ColumnType type)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    // Stored as an int under kCellTypeRole. CellType reads it back, and applyColumnTypes skips
    // this cell from now on.
    item->setData(int(column), kCellTypeRole, int(type));
    if (type == ColumnType::CheckBox) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A tick the cell already has survives making the cell a CheckBox; only a cell with no
        // state yet starts unchecked.
        if (!item->data(int(column), Qt::CheckStateRole).isValid())
            item->setCheckState(int(column), Qt::Unchecked);
    } else {
        // Without a check state the cell shows no box and takes no tick.
        item->setData(int(column), Qt::CheckStateRole, QVariant());
    }
    if (type == ColumnType::Editable) {
        // Item flags belong to the whole row, so this makes every cell of the row ItemIsEditable.
        // edit() still limits the user by CellType.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_anyEditableCell = true;
        updateEditTriggers();
    }
}

ListBox::ColumnType ListBox::CellType(qint64 row, qint64 column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    const QVariant own = item && column >= 0 && column < columnCount() ? item->data(int(column), kCellTypeRole)
                                                                         : QVariant();
    // A column without an entry in m_columnTypes reads as Default, including a column out of
    // range.
    return own.isValid() ? ColumnType(own.toInt()) : columnType(column);
}

ListBox::ColumnType ListBox::columnType(qint64 column) const
{
    return m_columnTypes.value(column, ColumnType::Default);
}

void ListBox::applyColumnTypes(QTreeWidgetItem *item) const
{
    // The flags are gathered first and written once, because each setFlags makes the model report
    // the row as changed.
    Qt::ItemFlags flags = item->flags();
    for (auto it = m_columnTypes.cbegin(); it != m_columnTypes.cend(); ++it) {
        // Cells with their own type are left alone, so a change of the column's type does not
        // override SetCellType.
        if (item->data(int(it.key()), kCellTypeRole).isValid())
            continue;
        if (it.value() == ColumnType::CheckBox) {
            flags |= Qt::ItemIsUserCheckable;
            if (!item->data(int(it.key()), Qt::CheckStateRole).isValid())
                item->setCheckState(int(it.key()), Qt::Unchecked);
        } else if (it.value() == ColumnType::Editable) {
            flags |= Qt::ItemIsEditable;
        }
    }
    if (flags != item->flags())
        item->setFlags(flags);
}

bool ListBox::CellCheck(qint64 row, qint64 column) const
{
    const QTreeWidgetItem *item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return false;
    // PartiallyChecked reads as unchecked.
    return item->checkState(int(column)) == Qt::Checked;
}

void ListBox::SetCellCheck(qint64 row, qint64 column, bool checked)
{
    QTreeWidgetItem *item = rowItem(row);
    if (item && column >= 0 && column < columnCount())
        item->setCheckState(int(column), checked ? Qt::Checked : Qt::Unchecked);
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The user edits only the columns made editable; code opens any cell
    // through EditCell.
    const bool byUser = trigger == DoubleClicked || trigger == EditKeyPressed || trigger == AnyKeyPressed
        || trigger == SelectedClicked;
    if (byUser && CellType(index.row(), index.column()) != ColumnType::Editable) {
        // The delegate still sees the event, so a check box ticks on any click
        // and on the space key, the row selected or not.
        if (!event || !index.isValid())
            return false;
        // The option is built as the view builds it for painting, with this cell's rect, so the
        // delegate's hit test for the check box lines up with what is shown.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
        if (delegate && delegate->editorEvent(event, model(), option, index)) {
            // When the delegate used the event, for example to toggle the check state, the cell is
            // repainted and the event counts as handled.
            update(index);
            return true;
        }
        return false;
    }
    // Triggers from code, and cells of type Editable, take Qt's normal editing path.
    return QTreeWidget::edit(index, trigger, event);
}
