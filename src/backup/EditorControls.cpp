/*
 * Holds the editor's table view, its cell delegate and a split handle. The delegate and paintEvent
 * paint every row with the fill from rowColor, and the empty space below the last row continues
 * the alternation. Mouse presses go first to the optional callbacks onMouseDown and onCellClick.
 * When one of them handles a press, the view skips its own handling and also swallows the matching
 * release. Cells cannot be edited until setColumnsEditable turns editing on. Dragging to reorder
 * is accepted only when it starts in the same view, and the target row is passed to
 * onDragReorderRows. The split handle passes left-button drags, entering and leaving to its
 * callbacks.
 */
#include "backup/EditorControls.h"

#include "core/ContextualClick.h"
#include "core/Pictures.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The fill for any selected row, whatever its parity.
const QColor kSelectedRow(QRgb(0x4D66F0));
const QColor kEvenRow(QRgb(0xF0F0F0));
const QColor kOddRow(QRgb(0xFFFFFF));

// Paints a cell over its row's fill, and the pop-up marker; tells the table
// about typing and finished edits.
class EditorCellDelegate : public QStyledItemDelegate
{
public:
    // The table is kept so that its callbacks can be reached. As the delegate's parent, the table
    // also deletes it.
    explicit EditorCellDelegate(EditorTableView *table)
        : QStyledItemDelegate(table)
        , m_table(table)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        QRect fill = option.rect;
        // A selected row's fill leaves the bottom pixel row of the cell unpainted.
        if (selected)
            fill.setHeight(fill.height() - 1);
        painter->fillRect(fill, EditorTableView::rowColor(index.row(), selected));

        // The fill stands for the selection: the style draws the text only,
        // in white on the selection's blue.
        QStyleOptionViewItem text(option);
        text.state &= ~QStyle::State_Selected;
        if (selected) {
            text.palette.setColor(QPalette::Active, QPalette::Text, Qt::white);
            text.palette.setColor(QPalette::Inactive, QPalette::Text, Qt::white);
        }
        QStyledItemDelegate::paint(painter, text, index);

        // isPopUpColumn is optional, and no marker is drawn without it. The marker sits 2 pixels
        // above the cell's bottom, at popUpZoneLeft. For example, a cell 100 wide with a marker 8
        // wide puts the marker at left + 88.
        if (m_table->isPopUpColumn && m_table->isPopUpColumn(index.column())) {
            const QImage marker = EditorTableView::popUpMarker();
            painter->drawImage(option.rect.left() + EditorTableView::popUpZoneLeft(option.rect.width()),
                               option.rect.top() + option.rect.height() - marker.height() - 2, marker);
        }
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // A persistent index follows the cell if rows move while it is being edited. If the
            // cell is removed, the index becomes invalid and the callback is skipped.
            const QPersistentModelIndex cell(index);
            // With the table as the context object, the connection ends when the table is
            // destroyed.
            QObject::connect(line, &QLineEdit::textEdited, m_table, [table = m_table, cell] {
                if (cell.isValid() && table->onCellTextChange)
                    table->onCellTextChange(cell.row(), cell.column());
            });
        }
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The callback runs after the value has been handed to the model, whether or not setData
        // accepted it.
        QStyledItemDelegate::setModelData(editor, model, index);
        if (index.isValid() && m_table->onCellAction)
            m_table->onCellAction(index.row(), index.column());
    }

private:
    EditorTableView *m_table;
};

} // namespace

EditorTableView::EditorTableView(int index, QWidget *parent)
    : QTableView(parent)
    , m_index(index)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(false);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    setItemDelegate(new EditorCellDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // No edit starts from mouse or keys until setColumnsEditable(true).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDropIndicatorShown(false);
    // A heading wider than its column shows its beginning, and the whole of
    // it as the tool tip (the models give it).
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A heading click sorts; nothing is sorted before the first one.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    setSortingEnabled(true);
    // Row heights are set from the font at construction, and changeEvent sets them again on each
    // font change.
    followFontSize();
}

// Both the delegate and paintEvent use this fill, so the empty slots match the rows. For example,
// row 3 unselected gets kOddRow.
QColor EditorTableView::rowColor(int row, bool selected)
{
    if (selected)
        return kSelectedRow;
    return row % 2 == 0 ? kEvenRow : kOddRow;
}

QImage EditorTableView::popUpMarker()
{
    // The picture is loaded only once, on the first call.
    static const QImage marker = Pictures::named(QStringLiteral("blacktriangleformenu"));
    return marker;
}

int EditorTableView::popUpZoneLeft(int cellWidth)
{
    // Gives the marker's left edge inside the cell, leaving a 4-pixel margin on the right.
    return cellWidth - popUpMarker().width() - 4;
}

void EditorTableView::setColumnsEditable(bool editable)
{
    m_editable = editable;
    // An edit starts on a double click, on the platform's edit key, or on a click on a cell that
    // is already selected.
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
    viewport()->update();
}

void EditorTableView::setDragReorder(bool on)
{
    m_dragReorder = on;
    setDragEnabled(on);
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
    // InternalMove allows moves within the view only, and dragEnterEvent also refuses drags from
    // any other source.
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

QList<int> EditorTableView::selectedRowNumbers() const
{
    // Selection ranges can share rows, so the rows are sorted and duplicates are dropped. For
    // example, ranges 2–3 and 3–5 give 2, 3, 4, 5.
    QList<int> rows;
    if (!selectionModel() || !model())
        return rows;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Returns -1 when nothing is selected.
int EditorTableView::lowestSelectedRow() const
{
    if (!selectionModel())
        return -1;
    int lowest = -1;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        if (lowest < 0 || range.top() < lowest)
            lowest = range.top();
    }
    return lowest;
}

void EditorTableView::selectOnlyRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    // Keeps the current column, or column 0 when there is no current index (its column is -1).
    const QModelIndex cell = model()->index(row, qMax(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void EditorTableView::editCell(int row, int column)
{
    if (!model())
        return;
    const QModelIndex cell = model()->index(row, column);
    if (!cell.isValid())
        return;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // edit() opens the editor even when the edit triggers are off, but the model's flags still
    // decide whether the cell is editable.
    edit(cell);
}

bool EditorTableView::pressHandled(QMouseEvent *event)
{
    const ContextualClick::Scope scope(*event);
    m_pressModifiers = event->modifiers();
    const QPoint pos = event->position().toPoint();
    // onMouseDown gets viewport coordinates, and returning true ends the handling. onCellClick
    // gets the offset from the cell's top-left corner. For example, a press at (130, 45) on a cell
    // starting at (100, 40) passes (30, 5).
    if (onMouseDown && onMouseDown(pos.x(), pos.y()))
        return true;
    const QModelIndex cell = indexAt(pos);
    if (cell.isValid() && onCellClick) {
        const QRect rect = visualRect(cell);
        if (onCellClick(cell.row(), cell.column(), pos.x() - rect.left(), pos.y() - rect.top()))
            return true;
    }
    return false;
}

void EditorTableView::mousePressEvent(QMouseEvent *event)
{
    // The result is remembered so that mouseReleaseEvent can drop the release that belongs to this
    // press.
    m_swallowRelease = pressHandled(event);
    if (m_swallowRelease) {
        event->accept();
        return;
    }
    const ContextualClick::Scope scope(*event);
    QTableView::mousePressEvent(event);
}

void EditorTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like the first.
    m_swallowRelease = pressHandled(event);
    if (m_swallowRelease) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void EditorTableView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of a press handled here must not start an edit of its own.
    if (m_swallowRelease) {
        // The flag is reset here, so the next release is handled normally again.
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void EditorTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    const int rows = model() ? model()->rowCount() : 0;
    const int slot = verticalHeader()->defaultSectionSize();
    // Painting starts just below the last row, or at the top when there are no rows.
    int y = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    // The empty row slots below the last row go on alternating.
    for (int row = rows; y < viewport()->height() && slot > 0; ++row, y += slot)
        painter.fillRect(QRect(0, y, viewport()->width(), slot), rowColor(row, false));
    // The drop marker is a 2-pixel black line centred on the boundary above the drop row. A drop
    // row equal to the row count draws it below the last row.
    if (m_dropRow >= 0) {
        const int line = m_dropRow < rows ? rowViewportPosition(m_dropRow)
                                          : (rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0);
        painter.fillRect(QRect(0, line - 1, viewport()->width(), 2), Qt::black);
    }
}

void EditorTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        followFontSize();
}

void EditorTableView::followFontSize()
{
    // Rows follow the text size, down to the smallest sizes.
    const int height = fontMetrics().height() + 4;
    // The minimum height can only shrink, never grow, so small fonts still get short rows.
    verticalHeader()->setMinimumSectionSize(qMin(verticalHeader()->minimumSectionSize(), height));
    verticalHeader()->setDefaultSectionSize(height);
}

int EditorTableView::dropRowAt(const QPoint &pos) const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int row = rowAt(pos.y());
    if (row < 0)
        return rows;
    // The upper half of a row drops before it, and the lower half drops after it. For example,
    // with a row top at 40 and height 20, y = 52 gives 12 ≥ 10, so the result is row + 1. Below
    // the last row, rowAt returns -1 and the result is the row count, meaning the end.
    return pos.y() - rowViewportPosition(row) < rowHeight(row) / 2 ? row : row + 1;
}

void EditorTableView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags started in this view, while reordering is on, are taken as moves.
    if (m_dragReorder && event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void EditorTableView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_dragReorder || event->source() != this) {
        event->ignore();
        return;
    }
    // The drop row follows the pointer and the marker is repainted.
    m_dropRow = dropRowAt(event->position().toPoint());
    event->setDropAction(Qt::MoveAction);
    event->accept();
    viewport()->update();
}

void EditorTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dropRow = -1;
    viewport()->update();
    QTableView::dragLeaveEvent(event);
}

void EditorTableView::dropEvent(QDropEvent *event)
{
    // The row is computed before the marker is cleared, and the marker is removed even when the
    // drop is refused.
    const int row = dropRowAt(event->position().toPoint());
    m_dropRow = -1;
    viewport()->update();
    if (!m_dragReorder || event->source() != this) {
        event->ignore();
        return;
    }
    // The callback moves the rows. Without it, the drop is still accepted but nothing moves.
    if (onDragReorderRows)
        onDragReorderRows(row);
    // The rows are moved already; a move reported back to the drag would
    // make the view remove them once more.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

SplitHandle::SplitHandle(QWidget *parent)
    : Canvas(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    SetBackdrop(Pictures::named(QStringLiteral("horizontalresizerLight")));
}

void SplitHandle::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so that the following moves keep coming to the handle.
    event->accept();
}

void SplitHandle::mouseMoveEvent(QMouseEvent *event)
{
    // Only moves with the left button held are passed on, in the handle's own coordinates.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    if (onMouseDrag)
        onMouseDrag(pos.x(), pos.y());
}

// The base class handles the event first, then the optional callback runs.
void SplitHandle::enterEvent(QEnterEvent *event)
{
    Canvas::enterEvent(event);
    if (onMouseEnter)
        onMouseEnter();
}

// As on entering, the base class handles the event first, then the optional callback runs.
void SplitHandle::leaveEvent(QEvent *event)
{
    Canvas::leaveEvent(event);
    if (onMouseExit)
        onMouseExit();
}
