// The editor window's one level of undo: a deletion keeps the deleted rows as
// the document holds them, with the index each had, and Undo inserts them
// there again. Nothing else in the table is touched, so changes made after
// the deletion stay. A sub-entry table's rows go back into the entry and
// block they came from, and only while the table still shows that entry.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"

#include <algorithm>

void WindowMetaInfos::connectUndo()
{
    // A new document, or a table rebuilt as a whole: what was kept no longer
    // has a place.
    connect(m_entryModel, &QAbstractItemModel::modelReset, this, &WindowMetaInfos::ClearUndo);
    connect(m_entryModel, &QAbstractItemModel::rowsRemoved, this, &WindowMetaInfos::dropUndoNoLongerShown);
    for (BackupSubEntryTableModel *sub : m_subModels)
        connect(sub, &QAbstractItemModel::modelReset, this, &WindowMetaInfos::dropUndoNoLongerShown);
}

void WindowMetaInfos::ClearUndo()
{
    thisUndoLine = -1;
    thisUndoListbox = nullptr;
    thisUndoElement = EditorUndoElement();
}

void WindowMetaInfos::dropUndoNoLongerShown()
{
    if (!thisUndoListbox || thisUndoListbox == ListBox1)
        return;
    const BackupSubEntryTableModel *sub = subModelOf(thisUndoListbox);
    if (!sub || !thisUndoElement.entry.isValid() || sub->entryRow() != thisUndoElement.entry.row())
        ClearUndo();
}

void WindowMetaInfos::StoreActualLineToUndoElement(EditorTableView *list, qint64 row)
{
    if (!list || !list->model() || row < 0 || row >= list->model()->rowCount())
        return;
    EditorUndoElement element;
    if (list == ListBox1) {
        element.entries.append({row, m_document->entry(row)});
    } else {
        const BackupSubEntryTableModel *sub = subModelOf(list);
        if (!sub || sub->entryRow() < 0)
            return;
        const BackupSubEntryRecord &record = m_document->record(sub->entryRow(), sub->block());
        if (row >= record.size())
            return;
        element.subEntries.append({row, record.at(row)});
        element.entry = QPersistentModelIndex(m_entryModel->index(int(sub->entryRow()), 0));
        element.block = sub->block();
    }
    thisUndoElement = element;
    thisUndoLine = row;
    thisUndoListbox = list;
}

void WindowMetaInfos::StoreAllLinesToUndoElement(EditorTableView *list)
{
    // Every row the deletion removes: the selected ones.
    if (!list || !list->model())
        return;
    const QList<int> rows = list->selectedRowNumbers();
    if (rows.isEmpty())
        return;
    EditorUndoElement element;
    if (list == ListBox1) {
        for (int row : rows)
            element.entries.append({row, m_document->entry(row)});
    } else {
        const BackupSubEntryTableModel *sub = subModelOf(list);
        if (!sub || sub->entryRow() < 0)
            return;
        const BackupSubEntryRecord &record = m_document->record(sub->entryRow(), sub->block());
        for (int row : rows) {
            if (row < record.size())
                element.subEntries.append({row, record.at(row)});
        }
        element.entry = QPersistentModelIndex(m_entryModel->index(int(sub->entryRow()), 0));
        element.block = sub->block();
    }
    thisUndoElement = element;
    thisUndoLine = -99;
    thisUndoListbox = list;
}

void WindowMetaInfos::RestoreFromUndo()
{
    EditorTableView *list = thisUndoListbox;
    if (!list)
        return;
    const EditorUndoElement element = thisUndoElement;
    const bool severalRows = thisUndoLine == -99;
    ClearUndo();

    bool restored = false;
    // In ascending order each row goes back to the index it had; a row whose
    // index lies past the end now comes last.
    if (list == ListBox1) {
        for (const auto &[row, entry] : element.entries)
            restored = m_document->insertEntry(std::min(row, m_document->entryCount()), entry) || restored;
    } else if (element.entry.isValid()) {
        const qsizetype entryRow = element.entry.row();
        for (const auto &[row, fields] : element.subEntries) {
            const qsizetype size = m_document->record(entryRow, element.block).size();
            restored = m_document->insertSubEntry(entryRow, element.block, std::min(row, size), fields) || restored;
        }
    }
    if (severalRows)
        App::gmSelectAllListboxEntries(list, false);
    if (restored)
        MarkChanged(true);
}
