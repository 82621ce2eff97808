// The editor window's tables: mouse presses and the focus list, the choice of
// the entry whose sub-entries are shown, the cell pop-ups at the marker,
// finished edits and dragged rows. The models write every change into the
// document at once (a track-diagram element id in step with its page, row and
// column, sub-entries into the entry's record).
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/ContextualClick.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

bool sameKindSetting(const QString &kind, const QString &setting)
{
    return !kind.isEmpty() && kind.compare(setting, Qt::CaseInsensitive) == 0;
}

// A plain press: no contextual click and no key that extends the selection.
bool isPlainPress(const EditorTableView *list)
{
    return !ContextualClick::current()
        && !(list->pressModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier));
}

} // namespace

void WindowMetaInfos::connectTables()
{
    ListBox1->onMouseDown = [this](int x, int y) { return ListBox1_MouseDown(x, y); };
    ListBox1->onCellClick = [this](int row, int column, int x, int y) {
        return ListBox1_CellClick(row, column, x, y);
    };
    ListBox1->onCellAction = [this](int row, int column) { ListBox1_CellAction(row, column); };
    ListBox1->onCellTextChange = [this](int, int) { MarkChanged(true); };
    ListBox1->onDragReorderRows = [this](int newPosition) { ListBox1_DragReorderRows(newPosition); };
    ListBox1->isPopUpColumn = [this](int column) { return isPopUpColumn(ListBox1, column); };
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WindowMetaInfos::ListBox1_Change);

    for (int i = 0; i < kSubTables; ++i) {
        EditorTableView *list = ListBoxSub[i];
        list->onMouseDown = [this, i](int x, int y) { return ListBoxSub_MouseDown(i, x, y); };
        list->onCellClick = [this, i](int row, int column, int x, int y) {
            return ListBoxSub_CellClick(i, row, column, x, y);
        };
        list->onCellAction = [this, i](int row, int column) { ListBoxSub_CellAction(i, row, column); };
        list->onCellTextChange = [this](int, int) { MarkChanged(true); };
        list->isPopUpColumn = [this, list](int column) { return isPopUpColumn(list, column); };
    }
}

bool WindowMetaInfos::isPopUpColumn(const EditorTableView *list, int column) const
{
    if (!list || !list->columnsEditable() || !list->model() || column < 0 || column >= list->model()->columnCount())
        return false;
    const BackupFormatSettings &settings = m_document->settings();
    QString kind;
    if (list == ListBox1)
        kind = settings.gMetaFileIDMagnetartikel;
    else if (list == ListBoxSub[0])
        kind = settings.gMetaFileIDLokomotive;
    if (!sameKindSetting(thisFileType, kind))
        return false;
    const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
    return heading.startsWith(app().gMetaEntryTyp, Qt::CaseInsensitive);
}

bool WindowMetaInfos::ListBox1_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    thisListBoxHasFocus = ListBox1;
    // A plain click leaves one row selected. While rows can be dragged, the
    // table keeps a selection under the press until the release, so that
    // several rows can be dragged together.
    if (isPlainPress(ListBox1) && !ListBox1->dragReorder() && ListBox1->selectedRowNumbers().size() >= 2)
        ListBox1->clearSelection();
    return false;
}

bool WindowMetaInfos::ListBox1_CellClick(int row, int column, int x, int y)
{
    Q_UNUSED(y);
    if (!isPopUpColumn(ListBox1, column) || ContextualClick::current())
        return false;
    if (x < EditorTableView::popUpZoneLeft(ListBox1->columnWidth(column))) {
        ListBox1->editCell(row, column);
        return true;
    }
    ListBox1->selectOnlyRow(row);
    const QModelIndex cell = m_entryModel->index(row, column);
    const QString current = cell.data().toString();
    const QString chosen = PopupMenuMagnetartikelText(current);
    if (!chosen.isEmpty() && chosen != current) {
        m_entryModel->setData(cell, chosen);
        MarkChanged(true);
    }
    return true;
}

void WindowMetaInfos::ListBox1_Change()
{
    // With several rows selected, the lowest one; without a selection the
    // sub-entry tables keep what they show.
    const int row = ListBox1->lowestSelectedRow();
    if (row < 0 || row >= m_entryModel->rowCount())
        return;
    bool anyShown = false;
    for (const EditorTableView *list : ListBoxSub)
        anyShown = anyShown || !list->isHidden();
    if (!anyShown || row == shownEntryRow())
        return;
    for (int i = 0; i < kSubTables; ++i) {
        m_subModels[i]->setEntryRow(row);
        MarkSubListBoxChanged(false, i);
    }
    Q_EMIT shownEntryChanged(row);
}

void WindowMetaInfos::ListBox1_CellAction(int row, int column)
{
    // The document has taken the text, and kept a track-diagram element id
    // in step with its page, row and column.
    Q_UNUSED(row);
    Q_UNUSED(column);
    MarkChanged(true);
}

void WindowMetaInfos::ListBox1_DragReorderRows(int newPosition)
{
    QList<qsizetype> rows;
    for (int row : ListBox1->selectedRowNumbers())
        rows.append(row);
    m_document->moveEntries(rows, newPosition);
}

bool WindowMetaInfos::ListBoxSub_MouseDown(int index, int x, int y)
{
    Q_UNUSED(y);
    EditorTableView *list = ListBoxSub[size_t(index)];
    thisListBoxHasFocus = list;
    if (isPlainPress(list) && list->selectedRowNumbers().size() >= 2)
        list->clearSelection();
    if (!ContextualClick::current())
        return false;
    // A contextual click changes no selection here; only the right end of the
    // first column passes it on to the cell, where a marker may be.
    const int columnRight = list->columnViewportPosition(0) + list->columnWidth(0);
    const bool inStrip = x >= EditorTableView::popUpZoneLeft(columnRight) && x < columnRight;
    return !inStrip;
}

bool WindowMetaInfos::ListBoxSub_CellClick(int index, int row, int column, int x, int y)
{
    Q_UNUSED(y);
    EditorTableView *list = ListBoxSub[size_t(index)];
    const bool contextual = ContextualClick::current();
    if (!isPopUpColumn(list, column))
        return contextual;
    if (x < EditorTableView::popUpZoneLeft(list->columnWidth(column))) {
        if (!contextual)
            list->editCell(row, column);
        return true;
    }
    list->selectOnlyRow(row);
    BackupSubEntryTableModel *model = m_subModels[size_t(index)];
    const QModelIndex cell = model->index(row, column);
    const QString current = cell.data().toString();
    const QString chosen = PopupMenuFunctionIconNumber(current);
    if (!chosen.isEmpty() && chosen != current) {
        model->setData(cell, chosen);
        list->editCell(row, column);
    }
    return true;
}

void WindowMetaInfos::ListBoxSub_CellAction(int index, int row, int column)
{
    // The model has written the sub-entry into the entry's record already.
    Q_UNUSED(row);
    Q_UNUSED(column);
    MarkChanged(true);
    MarkSubListBoxChanged(true, index);
}
