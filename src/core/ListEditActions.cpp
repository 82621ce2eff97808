/*
 * Edit-menu and contextual-menu actions for any list view: select or deselect all, copy, cut,
 * clear and paste rows as tab-separated text, and finding a column or sub-list by a heading
 * keyword. Each action wraps the view in a ListRows, which sends every call to the ListBox when
 * the view is one, and otherwise to the view's model under its root and to its selection model.
 * Copied text joins cells with tab and ends rows with CR, with a heading line first when the
 * select-all actions left gSelectAllIncludesHeader set; paste splits clipboard text back into rows
 * and cells the same way. Menus get entries by caption only, and DispatchListContextualAction
 * finds the action again by comparing the chosen caption with menuItemCaption of the same names.
 */
#include "core/ListEditActions.h"

#include "App.h"
#include "core/ContextualClick.h"
#include "core/ListBox.h"
#include "core/MenuBar1.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <climits>

namespace {

// Tab separates the cells of a row and CR ends each row in copied text; paste splits on the same
// characters.
const QChar kTab(9);
const QChar kCR(13);

// One list as the actions see it: the rows and columns of the view's model
// under its root, and the view's selection. A ListBox adds, removes and fills
// its rows itself, so new rows get its row class and column types.
class ListRows
{
public:
    // The view is held non-const so the setters can change it; callers holding a const view build
    // a const ListRows and use only its const members. m_box is null for views that are not a
    // ListBox, and m_model may be null.
    explicit ListRows(const QAbstractItemView &view)
        : m_view(const_cast<QAbstractItemView &>(view))
        , m_box(qobject_cast<ListBox *>(&m_view))
        , m_model(m_view.model())
        , m_root(m_view.rootIndex())
    {
    }

    qint64 count() const
    {
        if (m_box)
            return m_box->ListCount();
        // With no model the count is 0, so every loop over rows does nothing.
        return m_model ? m_model->rowCount(m_root) : 0;
    }
    qint64 columns() const
    {
        if (m_box)
            return m_box->ColumnCount();
        return m_model ? m_model->columnCount(m_root) : 0;
    }

    QString cell(qint64 row, qint64 column) const
    {
        if (m_box)
            return m_box->Cell(row, column);
        // index gives an invalid index outside the model, so such a cell reads as empty text.
        return index(row, column).data(Qt::DisplayRole).toString();
    }
    void setCell(qint64 row, qint64 column, const QString &text)
    {
        if (m_box) {
            m_box->SetCell(row, column, text);
            return;
        }
        const QModelIndex at = index(row, column);
        // A cell the model does not let the user edit (a derived column) keeps
        // its text, as it would under the cell editor.
        if (at.isValid() && (at.flags() & Qt::ItemIsEditable))
            m_model->setData(at, text, Qt::EditRole);
    }

    bool hasHeading() const
    {
        if (m_box)
            return m_box->HasHeading();
        if (const auto *tree = qobject_cast<const QTreeView *>(&m_view))
            return !tree->isHeaderHidden();
        if (const auto *table = qobject_cast<const QTableView *>(&m_view))
            return !table->horizontalHeader()->isHidden();
        return false;
    }
    QString heading(qint64 column) const
    {
        if (m_box)
            return m_box->Heading(column);
        // A column outside the model gives an empty heading rather than a call to headerData.
        if (!m_model || column < 0 || column >= columns())
            return {};
        return m_model->headerData(int(column), Qt::Horizontal, Qt::DisplayRole).toString();
    }

    bool selected(qint64 row) const
    {
        if (m_box)
            return m_box->Selected(row);
        const QItemSelectionModel *selection = m_view.selectionModel();
        // A row counts as selected when any of its cells is, not only when the whole row is.
        return selection && row >= 0 && row < count() && selection->rowIntersectsSelection(int(row), m_root);
    }
    qint64 selCount() const
    {
        if (m_box)
            return m_box->SelCount();
        // Scans every row through selected(), which reads count() again on each call, so the cost
        // grows with the list's length.
        qint64 selectedRows = 0;
        for (qint64 row = 0; row < count(); ++row) {
            if (selected(row))
                ++selectedRows;
        }
        return selectedRows;
    }
    // The first selected row, -1 when none is.
    qint64 listIndex() const
    {
        if (m_box)
            return m_box->ListIndex();
        for (qint64 row = 0; row < count(); ++row) {
            if (selected(row))
                return row;
        }
        return -1;
    }
    void setSelected(qint64 row, bool on)
    {
        if (m_box) {
            m_box->SetSelected(row, on);
            return;
        }
        QItemSelectionModel *selection = m_view.selectionModel();
        const QModelIndex first = index(row, 0);
        if (selection && first.isValid())
            selection->select(first, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                         | QItemSelectionModel::Rows);
    }

    // An empty row before row (at the end for count()); false when the list
    // takes no further row.
    bool insertRow(qint64 row)
    {
        if (m_box) {
            m_box->InsertRow(row, QString());
            return true;
        }
        // row equal to count() appends; a model refusing insertRows gives false, and paste stops
        // adding rows there.
        return m_model && row >= 0 && row <= count() && m_model->insertRows(int(row), 1, m_root);
    }
    void removeRow(qint64 row)
    {
        if (m_box)
            m_box->RemoveRow(row);
        else if (m_model && row >= 0 && row < count())
            m_model->removeRows(int(row), 1, m_root);
    }

private:
    QModelIndex index(qint64 row, qint64 column) const
    {
        // Negative rows or columns, or ones beyond int range, give an invalid index, so cell reads
        // empty and setCell and setSelected do nothing.
        if (!m_model || row < 0 || column < 0 || row > INT_MAX || column > INT_MAX)
            return {};
        return m_model->index(int(row), int(column), m_root);
    }

    QAbstractItemView &m_view;
    ListBox *m_box;
    QAbstractItemModel *m_model;
    QModelIndex m_root;
};

// One row's cells joined by tab, with no line end: cells "a", "" and "b" give "a", tab, tab, "b".
QString rowLine(const ListRows &list, qint64 row)
{
    QStringList cells;
    for (qint64 column = 0; column < list.columns(); ++column)
        cells << list.cell(row, column);
    return cells.join(kTab);
}

QString headingLine(const ListRows &list)
{
    QStringList headings;
    for (qint64 column = 0; column < list.columns(); ++column)
        headings << list.heading(column);
    return headings.join(kTab);
}

// The heading line if asked, then each selected row in list order, each followed by CR, so the
// text always ends with CR.
QString severalRowsText(const ListRows &list, bool withHeading)
{
    QString text;
    if (withHeading)
        text += headingLine(list) + kCR;
    for (qint64 row = 0; row < list.count(); ++row) {
        if (list.selected(row))
            text += rowLine(list, row) + kCR;
    }
    return text;
}

void putOnClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// Going from the last row up keeps a removal from shifting rows still to be visited; going down
// would skip the row after each removed one.
void removeSelectedRowsFromLast(ListRows &list)
{
    for (qint64 row = list.count() - 1; row >= 0; --row) {
        if (list.selected(row))
            list.removeRow(row);
    }
}

// Text copied in other programs ends its rows with CR LF or LF where the
// lists' own copies put CR; any of them ends a row, so none is left over to
// stand in a value, and a final one adds no row.
QStringList pastedRows(const QString &text)
{
    // The CR LF pair is tried first so it counts as one line end and makes no empty row. Example:
    // "a", CR LF, "b", LF splits into "a", "b" and "", and the final empty piece is dropped,
    // leaving two rows; only one trailing empty piece is dropped, so a blank line before the end
    // stays a row.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList rows = text.split(lineEnd);
    if (rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The one row a text fills: its final line end, if any, is none of its values.
QString withoutFinalLineEnd(const QString &text)
{
    // Only one final line end is removed; line ends inside the text stay and land in the cells'
    // text.
    if (text.endsWith(QStringLiteral("\r\n")))
        return text.chopped(2);
    if (text.endsWith(kCR) || text.endsWith(QChar(10)))
        return text.chopped(1);
    return text;
}

void fillRow(ListRows &list, qint64 row, const QString &piece)
{
    // Fields beyond the list's columns are dropped and missing ones clear their cells: "x", tab,
    // "y" into three columns gives x, y and empty.
    const QStringList fields = piece.split(kTab);
    for (qint64 column = 0; column < list.columns(); ++column)
        list.setCell(row, column, column < fields.size() ? fields.at(column) : QString());
}

bool startsWithKeyword(const QString &text, const QString &keyword)
{
    // A case-blind prefix match: heading "Size (bytes)" matches keyword "size".
    return text.toUpper().startsWith(keyword.toUpper());
}

void appendEntry(QMenu &base, const char *name)
{
    // The entry carries only its caption; DispatchListContextualAction finds the action again by
    // that text.
    base.addAction(menuItemCaption(name));
}

} // namespace

void ListEditActions::gmSelectAllListboxEntries(QAbstractItemView *list, bool selected)
{
    // An empty list returns here, so the first and last indexes below always name existing rows.
    if (!list || ListRows(*list).count() == 0)
        return;
    QItemSelectionModel *selection = list->selectionModel();
    if (!selection)
        return;
    // One range instead of one change per row keeps long lists fast; the
    // result is the same as setting each row's state.
    const QModelIndex root = list->rootIndex();
    const QModelIndex first = list->model()->index(0, 0, root);
    const QModelIndex last = list->model()->index(int(ListRows(*list).count() - 1), 0, root);
    // One range from the first to the last row in column 0, widened by Rows to whole rows, sets
    // every row's state in a single change instead of one per row.
    selection->select(QItemSelection(first, last),
                      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                          | QItemSelectionModel::Rows);
}

void ListEditActions::gmSelectAllAction(QAbstractItemView *list)
{
    if (!list || ListRows(*list).count() == 0)
        return;
    // The flag is app-wide: the next copy or cut of any list reads it to decide on a heading line.
    app().gSelectAllIncludesHeader = false;
    gmSelectAllListboxEntries(list, true);
}

void ListEditActions::gmSelectAllWithHeaderAction(QAbstractItemView *list)
{
    if (!list || ListRows(*list).count() == 0)
        return;
    app().gSelectAllIncludesHeader = true;
    gmSelectAllListboxEntries(list, true);
}

void ListEditActions::gmDeSelectAllAction(QAbstractItemView *list)
{
    if (!list)
        return;
    const ListRows rows(*list);
    // With nothing selected there is nothing to deselect, and no selection change is made.
    if (rows.count() == 0 || rows.selCount() == 0)
        return;
    gmSelectAllListboxEntries(list, false);
}

void ListEditActions::gmEditCutCopyClearAction(QAbstractItemView *list, bool copy, bool remove)
{
    if (!list)
        return;
    ListRows rows(*list);
    if (rows.count() == 0)
        return;
    // A heading line needs both a heading shown by the list and the last select-all having asked
    // for headings.
    const bool withHeading = rows.hasHeading() && app().gSelectAllIncludesHeader;
    const qint64 selectedCount = rows.selCount();
    // A list of a single row, selected after "select all with headings", is
    // copied with its heading line: the command promised headings, and the
    // one-row form has none.
    const bool wholeSingleRowWithHeading = withHeading && rows.count() == 1 && selectedCount == 1;
    // Several rows give one CR-ended line each; the one-row form below gives a single line with no
    // line end.
    if (selectedCount >= 2 || wholeSingleRowWithHeading) {
        if (copy)
            putOnClipboard(severalRowsText(rows, withHeading));
        if (remove)
            removeSelectedRowsFromLast(rows);
        return;
    }
    // Here at most one row is selected; listIndex is the first selected row, and -1 when none ends
    // the action.
    const qint64 row = rows.listIndex();
    if (row < 0 || row >= rows.count())
        return;
    if (copy)
        putOnClipboard(rowLine(rows, row));
    // Copying takes the row listIndex gives, but it is removed only when it is selected.
    if (remove && rows.selected(row))
        rows.removeRow(row);
}

void ListEditActions::gmEditCopyListBoxAction(QAbstractItemView *list)
{
    gmEditCutCopyClearAction(list, true, false);
}

void ListEditActions::gmEditClearListBoxAction(QAbstractItemView *list)
{
    if (!list)
        return;
    ListRows rows(*list);
    if (rows.count() == 0)
        return;
    // Clearing copies nothing, so unlike cut it ignores the heading flag.
    if (rows.selCount() >= 2) {
        removeSelectedRowsFromLast(rows);
        return;
    }
    const qint64 row = rows.listIndex();
    if (row >= 0 && row < rows.count())
        rows.removeRow(row);
}

void ListEditActions::gmEditPasteListBoxAction(QAbstractItemView *list)
{
    if (!list)
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    if (text.isEmpty())
        return;

    ListRows rows(*list);
    const qint64 selectedCount = rows.selCount();
    qint64 k = rows.listIndex();
    // With one row selected the whole clipboard fills that row: only its final line end is
    // dropped, and inner line ends stay inside the cells, so "a", tab, "b", LF, "c", LF gives
    // cells "a" and "b", LF, "c".
    if (selectedCount <= 1 && rows.count() > 0 && k >= 0) {
        if (k < rows.count())
            fillRow(rows, k, withoutFinalLineEnd(text));
        return;
    }

    const QStringList lines = pastedRows(text);

    // Nothing selected, or an empty list: each line becomes a new selected row at the end.
    if (k < 0) {
        for (const QString &line : std::as_const(lines)) {
            const qint64 row = rows.count();
            if (!rows.insertRow(row))
                return;
            fillRow(rows, row, line);
            rows.setSelected(row, true);
        }
        return;
    }

    // From the first selected row, each consecutive selected row takes the next line; the run ends
    // at the first row not selected, even if later rows are.
    qsizetype next = 0;
    while (k < rows.count() && rows.selected(k) && next < lines.size()) {
        fillRow(rows, k, lines.at(next++));
        ++k;
    }
    // More lines than the run holds: the rest are inserted right after it, each selected. A run of
    // two rows and four lines fills rows k and k+1 and inserts new rows at k+2 and k+3.
    if (next < lines.size()) {
        for (; next < lines.size(); ++next, ++k) {
            if (!rows.insertRow(k))
                return;
            fillRow(rows, k, lines.at(next));
            rows.setSelected(k, true);
        }
        return;
    }
    // Fewer lines than the run: its remaining selected rows are removed; k stays put because each
    // removal moves the next row into k.
    while (k < rows.count() && rows.selected(k))
        rows.removeRow(k);
}

qint64 ListEditActions::IdentifyListBoxColumnByHeadingID(const QAbstractItemView *list, const QString &keyword,
                                                         qint64 firstColumn)
{
    if (!list)
        return -1;
    const ListRows rows(*list);
    if (!rows.hasHeading())
        return -1;
    // A firstColumn outside 1 to columns-1 starts the search at column 0; the first matching
    // heading at or after the start wins, and -1 means none matched or the list shows no heading.
    const qint64 start = firstColumn > 0 && firstColumn < rows.columns() ? firstColumn : 0;
    for (qint64 column = start; column < rows.columns(); ++column) {
        if (startsWithKeyword(rows.heading(column), keyword))
            return column;
    }
    return -1;
}

qint64 ListEditActions::IdentifySubListBoxByHeadingID(const QWidget *window, const QString &keyword)
{
    // Only a top-level window with that object name is searched, through its labels
    // StaticTextSub_0 to StaticTextSub_6; the index of the first whose text starts with the
    // keyword is returned.
    if (!window || !window->isWindow() || window->objectName() != QLatin1String("WindowMetaInfos"))
        return -1;
    for (int index = 0; index <= 6; ++index) {
        const auto *title = window->findChild<const QLabel *>(QStringLiteral("StaticTextSub_%1").arg(index));
        if (title && startsWithKeyword(title->text(), keyword))
            return index;
    }
    return -1;
}

bool ListEditActions::gmIsContextualClick()
{
    return ContextualClick::current();
}

void ListEditActions::SetupContextualMenuEditCutCopyClearSelect(QMenu *base, const QAbstractItemView *list,
                                                                bool withCutAndClear, bool separatorBefore,
                                                                bool separatorAfter)
{
    if (!base || !list)
        return;
    const ListRows rows(*list);
    if (rows.count() == 0)
        return;
    // Cut, Copy, Clear and Deselect All appear only while a row is selected, Select All whenever
    // the list has rows; an empty list adds nothing, separators included.
    const bool anySelected = rows.selCount() > 0;
    if (separatorBefore)
        base->addSeparator();
    if (anySelected) {
        if (withCutAndClear)
            appendEntry(*base, "EditCut");
        appendEntry(*base, "EditCopy");
        if (withCutAndClear)
            appendEntry(*base, "EditClear");
    }
    appendEntry(*base, "EditSelectAll");
    if (anySelected)
        appendEntry(*base, "EditDeselectAll");
    if (separatorAfter)
        base->addSeparator();
}

void ListEditActions::SetupContextualMenuView(QMenu *base)
{
    if (!base)
        return;
    appendEntry(*base, "ViewZoomIn");
    appendEntry(*base, "ViewZoomOut");
    appendEntry(*base, "ViewZoomDefault");
}

bool ListEditActions::DispatchListContextualAction(const QAction *chosen, QAbstractItemView *list)
{
    // Separators, empty captions and captions matching none of the list entries give false so the
    // caller handles them, as it must for the zoom entries of SetupContextualMenuView. The Select
    // All entry clears the heading flag through gmSelectAllAction.
    if (!chosen || chosen->isSeparator() || chosen->text().isEmpty())
        return false;
    const QString caption = chosen->text();
    if (caption == menuItemCaption("EditSelectAll"))
        gmSelectAllAction(list);
    else if (caption == menuItemCaption("EditCopy"))
        gmEditCutCopyClearAction(list, true, false);
    else if (caption == menuItemCaption("EditCut"))
        gmEditCutCopyClearAction(list, true, true);
    else if (caption == menuItemCaption("EditClear"))
        gmEditCutCopyClearAction(list, false, true);
    else if (caption == menuItemCaption("EditDeselectAll"))
        gmDeSelectAllAction(list);
    else
        return false;
    return true;
}
