/*
 * Adds an event layer to the list. Each event, such as CellClick or CellAction, is a virtual
 * method that calls its handler when one is set. Qt's mouse, key, wheel, focus, edit and paint
 * events are turned into those calls. Focus of the list and of single cells is followed
 * application-wide through the open cell editors, which are kept in m_editors with their cells.
 * Check-box toggles made during a user's mouse or key event wait in m_pendingToggles until Qt is
 * done with that event. Rows get their backgrounds here, handlers may paint text, and Qt draws
 * only the rest.
 */
#include "core/ListBoxExt.h"

#include "App.h"
#include "core/CellOrder.h"
#include "core/ContextualClick.h"
#include "core/Pictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include <optional>

namespace {

// Stands for the bar picture while it is missing.
const QColor kSelectedFocusedColor(QRgb(0x1A43F3));
// The bottom line of a selected row in the focused list. The next two are the fill and bottom line
// of a selection while the list is unfocused.
const QColor kSelectedFocusedLine(QRgb(0xABB9F0));
const QColor kSelectedBehindColor(QRgb(0xD0D0D0));
const QColor kSelectedBehindLine(QRgb(0xE0E0E0));
// The background CellBackgroundColor gives unselected rows when the rows do not alternate.
const QColor kPlainColor(QRgb(0xFFFFFF));

// A wheel notch, in the eighths of a degree that Qt reports.
constexpr int kWheelNotch = 120;

// The key as the one character that handlers compare with, in the classic
// codes for the keys that type none.
QString keyCharacter(const QKeyEvent &key)
{
    auto code = [](char16_t c) { return QString(QChar(c)); };
    switch (key.key()) {
    case Qt::Key_Backspace:
        return code(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return code(9);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return code(13);
    case Qt::Key_Escape:
        return code(27);
    case Qt::Key_Left:
        return code(28);
    case Qt::Key_Right:
        return code(29);
    case Qt::Key_Up:
        return code(30);
    case Qt::Key_Down:
        return code(31);
    case Qt::Key_Delete:
        return code(127);
    default:
        return key.text();
    }
}

// Held with other keys; alone they type nothing a handler could compare.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

ListBoxExt::ListBoxExt(QWidget *parent)
    : ListBoxBasic(parent)
{
    // The list answers the contextual click at the mouse-down and the menu key
    // itself; Qt must not pass the event on to the window.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Cell editors are children of the viewport and take the focus from the
    // list, so the focus is followed application-wide.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
    // Each model change goes to noteCheckChange, which records a check-box toggle only while a
    // user mouse or key event is in progress.
    connect(model(), &QAbstractItemModel::dataChanged, this, &ListBoxExt::noteCheckChange);
}

ListBoxExt::~ListBoxExt()
{
    // The base destructors delete the editors and move the focus; none of that
    // may reach this part of the object any more.
    disconnect(qApp, nullptr, this, nullptr);
    // Each editor's signals and this event filter are dropped, so an editor that the base class
    // destroys later neither runs the destroyed lambda nor is filtered here.
    for (auto it = m_editors.keyBegin(); it != m_editors.keyEnd(); ++it) {
        disconnect(*it, nullptr, this, nullptr);
        (*it)->removeEventFilter(this);
    }
}

void ListBoxExt::AddingRow(const QString &text)
{
    AddRow(text);
    viewport()->update();
    RowAdded(LastIndex());
}

QColor ListBoxExt::CellBackgroundColor(qint64 row) const
{
    if (Selected(row))
        return isFocused() ? kSelectedFocusedColor : kSelectedBehindColor;
    if (!RowBackColorAlternating)
        return kPlainColor;
    const auto &colors = isFocused() ? app().gListBackColorFocussed : app().gListBackColorBehind;
    // Rows take the app's two colours by parity: rows 0 and 2 take entry 0 and row 1 takes entry
    // 1. A negative row counts as 0.
    return colors[size_t(std::max<qint64>(row, 0) % 2)];
}

void ListBoxExt::ShowRowChanged(qint64 row, bool flag)
{
    // Works only on rows that exist. The picture replaces what the row showed before and false
    // clears it, so the changed and uploading marks share one picture slot.
    if (rowItem(row))
        SetRowPicture(row, flag ? Pictures::named(QStringLiteral("greenpencil.png")) : QImage());
}

void ListBoxExt::ShowRowUploading(qint64 row, bool flag)
{
    if (rowItem(row))
        SetRowPicture(row, flag ? Pictures::named(QStringLiteral("reddotarrowup.png")) : QImage());
}

// When numberOrder gives an answer for the two cells' numbers as CellOrder reads them, that answer
// decides. Otherwise the CompareRows handler decides, a negative result meaning a sorts first.
// Only without a handler do the texts compare.
bool ListBoxExt::rowLessThan(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int column) const
{
    const std::optional<bool> byNumber =
        CellOrder::numberOrder(CellOrder::numericValue(a.text(column)), CellOrder::numericValue(b.text(column)));
    if (byNumber)
        return *byNumber;
    qint64 result = 0;
    if (CompareRows(rowOf(&a), rowOf(&b), column, result))
        return result < 0;
    return ListBoxBasic::rowLessThan(a, b, column);
}

// The events' defaults: the handler when one is set.

void ListBoxExt::Open()
{
    if (onOpen)
        onOpen();
}

void ListBoxExt::GotFocus()
{
    if (onGotFocus)
        onGotFocus();
}

void ListBoxExt::LostFocus()
{
    if (onLostFocus)
        onLostFocus();
}

void ListBoxExt::CellGotFocus(qint64 row, qint64 column)
{
    if (onCellGotFocus)
        onCellGotFocus(row, column);
}

void ListBoxExt::CellLostFocus(qint64 row, qint64 column)
{
    if (onCellLostFocus)
        onCellLostFocus(row, column);
}

void ListBoxExt::CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell)
{
    if (onCellBackgroundPaint)
        onCellBackgroundPaint(g, row, column, cell);
}

void ListBoxExt::RowScrolled()
{
    if (onRowScrolled)
        onRowScrolled();
}

void ListBoxExt::RowAdded(qint64 row)
{
    if (onRowAdded)
        onRowAdded(row);
}

bool ListBoxExt::CellKeyDown(qint64 row, qint64 column, const QString &key)
{
    // True only when a handler exists and says it took the key. The event filter then stops the
    // key from reaching the editor.
    return onCellKeyDown && onCellKeyDown(row, column, key);
}

bool ListBoxExt::CellClick(qint64 row, qint64 column, int x, int y)
{
    // True makes the mouse press stop here, so the selection does not change.
    return onCellClick && onCellClick(row, column, x, y);
}

void ListBoxExt::CellAction(qint64 row, qint64 column)
{
    if (onCellAction)
        onCellAction(row, column);
}

void ListBoxExt::CellTextChange(qint64 row, qint64 column)
{
    if (onCellTextChange)
        onCellTextChange(row, column);
}

bool ListBoxExt::CellTextPaint(QPainter &g, qint64 row, qint64 column, int x, int y)
{
    return onCellTextPaint && onCellTextPaint(g, row, column, x, y);
}

bool ListBoxExt::MouseDown(int x, int y)
{
    return onMouseDown && onMouseDown(x, y);
}

bool ListBoxExt::MouseDownContextualMenu(QMenu &base, qint64 column)
{
    // Asked first with an empty menu. True ends the contextual click before
    // ConstructContextualMenu runs.
    return onMouseDownContextualMenu && onMouseDownContextualMenu(base, column);
}

bool ListBoxExt::CompareRows(qint64 row1, qint64 row2, qint64 column, qint64 &result) const
{
    return onCompareRows && onCompareRows(row1, row2, column, result);
}

void ListBoxExt::ConstructContextualMenu(QMenu &base, int x, int y)
{
    if (onConstructContextualMenu)
        onConstructContextualMenu(base, x, y);
}

void ListBoxExt::ContextualMenuAction(QAction *item)
{
    if (onContextualMenuAction)
        onContextualMenuAction(item);
}

// Qt's side.

void ListBoxExt::showEvent(QShowEvent *event)
{
    ListBoxBasic::showEvent(event);
    // Only the first show raises Open; showing the list again after hiding it does nothing.
    if (m_opened)
        return;
    m_opened = true;
    // On a window with several lists the focus ends on the one shown last.
    setFocus();
    Open();
}

void ListBoxExt::followFocus(QWidget *now)
{
    // Any handler may delete the list, so the guard is checked after each one and the rest is
    // skipped.
    const QPointer<ListBoxExt> self(this);
    const QModelIndex cell = editedCell(now);
    // The cell keeps its focus while the focus stays in that cell's editor. Moving to another
    // cell's editor first loses the old cell and then gains the new one.
    const bool cellStays = cell.isValid() && cell.row() == m_focusedRow && cell.column() == m_focusedColumn;
    if (HasCellFocus && !cellStays) {
        HasCellFocus = false;
        CellLostFocus(m_focusedRow, m_focusedColumn);
        if (!self)
            return;
    }
    // The list counts as focused only while the focus widget is the list itself. Focus moving into
    // a cell editor therefore raises LostFocus.
    if (HasFocus && now != this) {
        HasFocus = false;
        LostFocus();
        if (!self)
            return;
    }
    if (!HasFocus && now == this) {
        HasFocus = true;
        GotFocus();
        if (!self)
            return;
    }
    if (!HasCellFocus && cell.isValid()) {
        HasCellFocus = true;
        m_focusedRow = cell.row();
        m_focusedColumn = cell.column();
        CellGotFocus(m_focusedRow, m_focusedColumn);
        if (!self)
            return;
    }
    viewport()->update();
}

QModelIndex ListBoxExt::editedCell(const QWidget *widget) const
{
    // The focus may sit in a child of the editor.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        const auto found = m_editors.constFind(const_cast<QWidget *>(widget));
        if (found != m_editors.constEnd())
            return *found;
    }
    return {};
}

bool ListBoxExt::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!ListBoxBasic::edit(index, trigger, event))
        return false;
    QWidget *editor = indexWidget(index);
    // Each editor is recorded once, with a persistent index so its cell follows inserted and
    // removed rows. The text it opened with is kept too, for closeEditor to put back on a revert.
    if (editor && !m_editors.contains(editor)) {
        m_editors.insert(editor, QPersistentModelIndex(index));
        m_editStartText.insert(editor, Cell(index.row(), index.column()));
        auto *line = qobject_cast<QLineEdit *>(editor);
        // A delegate may wrap the line edit in another widget; its first QLineEdit child is used
        // then.
        if (!line)
            line = editor->findChild<QLineEdit *>();
        if (line) {
            // textEdited, not textChanged: the text the editor was filled with
            // is no change of the user's.
            connect(line, &QLineEdit::textEdited, this,
                    [this, editor](const QString &text) { editorTextEdited(editor, text); });
        }
        // Installed after the delegate's filter, so this one sees Tab first.
        editor->installEventFilter(this);
        connect(editor, &QObject::destroyed, this, [this](QObject *gone) {
            m_editors.remove(gone);
            m_editStartText.remove(gone);
        });
        // The editor took the focus before it was known as one.
        if (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()))
            followFocus(QApplication::focusWidget());
    }
    return true;
}

bool ListBoxExt::eventFilter(QObject *watched, QEvent *event)
{
    // Handles only key presses of recorded editors whose cell is still valid; everything else goes
    // to the base filter.
    if (event->type() == QEvent::KeyPress) {
        const auto found = m_editors.constFind(watched);
        if (found != m_editors.constEnd() && found->isValid())
            return editorKeyPress(static_cast<QWidget *>(watched), *found, *static_cast<QKeyEvent *>(event));
    }
    return ListBoxBasic::eventFilter(watched, event);
}

bool ListBoxExt::editorKeyPress(QWidget *editor, const QModelIndex &cell, const QKeyEvent &key)
{
    const qint64 row = cell.row();
    const qint64 column = cell.column();
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // Qt turns Shift+Tab into Backtab.
        const bool shift = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        // Tab moves one column right and Shift+Tab one left. At the first or last column the key
        // falls through to CellKeyDown as character 9.
        const qint64 target = shift ? column - 1 : column + 1;
        if (target >= 0 && target < ColumnCount()) {
            // What was typed is kept before the editor moves on.
            commitData(editor);
            // EditCell opens the neighbouring cell whatever that column's type is.
            EditCell(row, target);
            return true;
        }
    }
    // A modifier pressed alone returns false, so the editor sees it and no CellKeyDown is raised.
    if (isModifierKey(key.key()))
        return false;
    return CellKeyDown(row, column, keyCharacter(key));
}

void ListBoxExt::wheelEvent(QWheelEvent *event)
{
    // Whole notches only; high-resolution wheels add up until they make one.
    m_wheelRest += event->angleDelta();
    // Division cuts toward zero and the remainder waits for the next event: 200 from a touchpad
    // gives one notch and keeps 80, and -200 gives -1 and keeps -80.
    const int notchesX = m_wheelRest.x() / kWheelNotch;
    const int notchesY = m_wheelRest.y() / kWheelNotch;
    m_wheelRest -= QPoint(notchesX, notchesY) * kWheelNotch;
    // A notch moves the system's lines-per-notch in rows, or that many single steps of the
    // horizontal bar. With 3 lines, a notch away from the user moves the top row from 10 to 7.
    const qint64 lines = QApplication::wheelScrollLines();
    // Turning the wheel away from the user shows earlier rows.
    if (notchesY != 0 && verticalScrollBar()->isVisible())
        SetScrollPosition(ScrollPosition() - notchesY * lines);
    if (notchesX != 0 && horizontalScrollBar()->isVisible())
        SetScrollPositionX(ScrollPositionX() - notchesX * lines * horizontalScrollBar()->singleStep());
    // Accepted even when no bar moved, so the wheel does not reach the window around the list.
    event->accept();
}

void ListBoxExt::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const ContextualClick::Scope scope(*event);
    const QPointer<ListBoxExt> self(this);
    // A CellClick handler that returns true takes the press entirely, whether the click is
    // contextual or not.
    if (cellClickAt(at)) {
        event->accept();
        return;
    }
    if (!self)
        return;
    if (!App::gmIsContextualClick()) {
        if (MouseDown(at.x(), at.y()))
            event->accept();
        else
            ListBoxBasic::mousePressEvent(event);
        return;
    }
    event->accept();
    // A contextual click does not reach Qt's press handling, so it leaves the selection as it was.
    contextualClick(at.x(), at.y(), ColumnFromXY(at.x(), at.y()));
}

void ListBoxExt::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<ListBoxExt> self(this);
    // m_userInput counts the user events in progress. While it is positive, check-state changes
    // are noted instead of acted on, and they are raised once the base handler has finished.
    ++m_userInput;
    ListBoxBasic::mouseReleaseEvent(event);
    if (!self)
        return;
    --m_userInput;
    raisePendingToggles();
}

void ListBoxExt::keyPressEvent(QKeyEvent *event)
{
    const QPointer<ListBoxExt> self(this);
    ++m_userInput;
    ListBoxBasic::keyPressEvent(event);
    if (!self)
        return;
    --m_userInput;
    // Works the same way as the mouse release, since the space key also toggles a check box.
    raisePendingToggles();
}

void ListBoxExt::noteCheckChange(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A change counts when it covers a single cell and its roles include the check state or are
    // not given. Changes of several cells, and changes outside user events, are ignored.
    if (m_userInput > 0 && topLeft == bottomRight && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
        m_pendingToggles.append(QPersistentModelIndex(topLeft));
}

void ListBoxExt::raisePendingToggles()
{
    // Raised once the view is done with the event, so a handler may change
    // the list freely.
    if (m_userInput > 0)
        return;
    // The list is taken out before any handler runs, so the loop works on a fixed copy even if a
    // handler starts another event.
    const QList<QPersistentModelIndex> toggled = std::exchange(m_pendingToggles, {});
    const QPointer<ListBoxExt> self(this);
    for (const QPersistentModelIndex &cell : toggled) {
        if (!self)
            return;
        // A persistent index turns invalid when its row was removed meanwhile; such toggles are
        // dropped.
        if (cell.isValid())
            CellAction(cell.row(), cell.column());
    }
}

void ListBoxExt::editorTextEdited(QObject *editor, const QString &text)
{
    const QPersistentModelIndex cell = m_editors.value(editor);
    QTreeWidgetItem *item = cell.isValid() ? rowItem(cell.row()) : nullptr;
    if (!item)
        return;
    {
        // A change signal would make the view refill the open editor and
        // move its cursor; the editor covers the cell meanwhile anyway.
        const QSignalBlocker quiet(model());
        item->setText(cell.column(), text);
    }
    // Raised on each keystroke, with the cell already holding the typed text, so Cell() inside the
    // handler returns it.
    CellTextChange(cell.row(), cell.column());
}

void ListBoxExt::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const auto start = m_editStartText.constFind(editor);
    if (start == m_editStartText.constEnd()) {
        ListBoxBasic::closeEditor(editor, hint);
        return;
    }
    const QString before = *start;
    m_editStartText.erase(start);
    const QPersistentModelIndex cell = m_editors.value(editor);
    const QPointer<ListBoxExt> self(this);
    ListBoxBasic::closeEditor(editor, hint);
    if (!self || !cell.isValid())
        return;
    const qint64 row = cell.row();
    const qint64 column = cell.column();
    // A revert puts back the text the editor opened with, undoing the quiet writes made at each
    // keystroke, and raises no CellAction.
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        SetCell(row, column, before);
        return;
    }
    // The typed text went in quietly; now the view and listeners hear of it.
    if (Cell(row, column) != before)
        Q_EMIT model()->dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    // Any other close raises CellAction, even when the text is unchanged.
    CellAction(row, column);
}

void ListBoxExt::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // The mouse's contextual click was answered at its mouse-down.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    const ContextualClick::Scope scope(true);
    const QModelIndex cell = currentIndex();
    // The menu key acts as a contextual click at the centre of the current cell. With no current
    // cell it acts at the top left, with column -1.
    const QPoint at = cell.isValid() ? visualRect(cell).center() : QPoint(0, 0);
    contextualClick(at.x(), at.y(), cell.isValid() ? cell.column() : -1);
}

bool ListBoxExt::cellClickAt(QPoint at)
{
    const qint64 row = RowFromXY(at.x(), at.y());
    const qint64 column = ColumnFromXY(at.x(), at.y());
    if (row < 0 || column < 0)
        return false;
    const QRect cell = visualRect(model()->index(int(row), int(column)));
    // x and y are relative to the cell's top left: a click at viewport (130, 45) in a cell
    // starting at (100, 40) gives (30, 5).
    return CellClick(row, column, at.x() - cell.left(), at.y() - cell.top());
}

void ListBoxExt::contextualClick(int x, int y, qint64 column)
{
    const QPointer<ListBoxExt> self(this);
    {
        // When a handler returns true the click ends here, and whatever it put into this first
        // menu goes with it at the closing brace.
        QMenu base;
        if (MouseDownContextualMenu(base, column < 0 || column >= ColumnCount() ? -1 : column) || !self)
            return;
    }
    QMenu menu;
    ConstructContextualMenu(menu, x, y);
    if (!self || menu.actions().isEmpty())
        return;
    // The handler hears only of a real choice, and only if the list still exists after the menu.
    QAction *chosen = app().presenter().popUpMenu(menu, viewport()->mapToGlobal(QPoint(x, y)));
    if (self && chosen)
        ContextualMenuAction(chosen);
}

// The height the style gives a one-line item holding "Xg" (ascender and descender), at least 1. It
// is used for the filler rows when no row is visible.
int ListBoxExt::defaultRowHeight() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void ListBoxExt::paintCell(QPainter &painter, qint64 row, qint64 column, const QRect &cell)
{
    const int width = cell.width();
    const int height = cell.height();
    painter.save();
    // Only the part being painted: a handler that skips what lies outside the
    // clip then skips what this paint does not show.
    painter.setClipRect(m_paintRect.isNull() ? cell : cell & m_paintRect, Qt::IntersectClip);
    painter.translate(cell.topLeft());
    if (Selected(row)) {
        if (isFocused()) {
            const QImage bar = Pictures::named(QStringLiteral("bluebarleopard.png"));
            if (bar.isNull())
                painter.fillRect(0, 0, width, height, kSelectedFocusedColor);
            else
                painter.drawImage(QRect(0, 0, width, height), bar);
            painter.setPen(kSelectedFocusedLine);
        } else {
            // The unfocused fill stops one pixel short, so the bottom line keeps its own colour.
            painter.fillRect(0, 0, width, height - 1, kSelectedBehindColor);
            painter.setPen(kSelectedBehindLine);
        }
        painter.drawLine(0, height - 1, width, height - 1);
    } else if (RowBackColorAlternating) {
        painter.fillRect(0, 0, width, height, CellBackgroundColor(row));
    }
    // CellBackgroundPaint gets its own save and restore, so a pen, brush or transform it sets does
    // not leak past the restore of the clip and translation.
    painter.save();
    CellBackgroundPaint(painter, row, column, cell.size());
    painter.restore();
    painter.restore();

    const qint64 scrollPosition = ScrollPosition();
    // Scrolling is noticed while painting: the first cell painted after the top row changes raises
    // RowScrolled once.
    if (scrollPosition != pOldScrollPosition) {
        pOldScrollPosition = scrollPosition;
        RowScrolled();
    }
}

void ListBoxExt::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Painting raises the list's events, and Qt paints only through a list it
    // may change.
    auto *self = const_cast<ListBoxExt *>(this);
    const int viewportWidth = viewport()->width();
    QRegion drawnByHandler;
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const QRect cell(columnViewportPosition(column), option.rect.y(), columnWidth(column), option.rect.height());
        if (cell.right() >= 0 && cell.left() < viewportWidth) {
            self->paintCell(*painter, index.row(), column, cell);
            // Cells whose text a handler painted are kept out of Qt's drawing below, so Qt's text
            // does not overlap them.
            if (self->paintCellText(*painter, index.row(), column, cell))
                drawnByHandler += cell;
        }
    }
    // The background is done: Qt draws the cells' contents only.
    QStyleOptionViewItem content(option);
    // Transparent highlight and alternate brushes let the backgrounds painted above show through.
    // Selected text is white in a focused list and in the plain text colour otherwise.
    content.palette.setBrush(QPalette::Highlight, Qt::transparent);
    content.palette.setBrush(QPalette::AlternateBase, Qt::transparent);
    content.palette.setColor(QPalette::HighlightedText,
                             isFocused() ? QColor(Qt::white) : palette().color(QPalette::Text));
    if (drawnByHandler.isEmpty()) {
        ListBoxBasic::drawRow(painter, content, index);
        return;
    }
    painter->save();
    // Clips to everything but the handled cells, on top of the clip Qt already set.
    painter->setClipRegion(QRegion(viewport()->rect()).subtracted(drawnByHandler), Qt::IntersectClip);
    ListBoxBasic::drawRow(painter, content, index);
    painter->restore();
}

bool ListBoxExt::paintCellText(QPainter &painter, qint64 row, qint64 column, const QRect &cell)
{
    painter.save();
    painter.setClipRect(m_paintRect.isNull() ? cell : cell & m_paintRect, Qt::IntersectClip);
    painter.translate(cell.topLeft());
    const QFontMetrics metrics(font());
    // x is the style's focus-frame margin plus 1. The baseline centres one line of the list's
    // font: a cell 20 high with font height 14 and ascent 11 gives (20 - 14) / 2 + 11 = 14.
    const int x = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int baseline = (cell.height() - metrics.height()) / 2 + metrics.ascent();
    const bool handled = CellTextPaint(painter, row, column, x, baseline);
    painter.restore();
    return handled;
}

void ListBoxExt::paintEvent(QPaintEvent *event)
{
    // The damaged rect limits the clips of paintCell and paintCellText and is reset when this
    // returns, so painting outside a paint event uses the whole cell.
    m_paintRect = event->rect();
    const auto done = qScopeGuard([this] { m_paintRect = QRect(); });
    ListBoxBasic::paintEvent(event);

    // Qt leaves the space below the last row plain; it gets the rows' colours.
    const qint64 count = ListCount();
    int top = 0;
    int rowHeight = 0;
    // Searches from the last row up for a row with a valid visual rect. That row gives the top of
    // the empty space and the row height to repeat.
    for (qint64 row = count - 1; row >= 0; --row) {
        const QRect shown = visualItemRect(rowItem(row));
        if (shown.isValid()) {
            top = shown.bottom() + 1;
            rowHeight = shown.height();
            break;
        }
    }
    // With no rows the empty space starts at 0 and uses the style's row height.
    if (rowHeight <= 0)
        rowHeight = defaultRowHeight();
    const int bottom = viewport()->height();
    if (top >= bottom)
        return;
    QPainter painter(viewport());
    // Filler rows go on numbering from count, so the alternating colours keep their parity: after
    // 5 rows the first filler is row 5 and takes entry 1. Handlers also see these rows beyond
    // ListCount().
    for (qint64 row = count; top < bottom; ++row, top += rowHeight) {
        for (int column = 0; column < columnCount(); ++column) {
            if (!isColumnHidden(column))
                paintCell(painter, row, column,
                          QRect(columnViewportPosition(column), top, columnWidth(column), rowHeight));
        }
    }
}
