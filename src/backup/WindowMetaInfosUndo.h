// What the editor window keeps of its last deletion so that Undo can put it
// back: the deleted rows themselves, each with the index it had, and for a
// sub-entry table the entry and block they belong to. Rows are kept as the
// document holds them (an entry with its previous name and sub-entries, a
// sub-entry with all its fields), so any text, TAB and CR included, returns
// unchanged.
#pragma once

#include "backup/BackupDocumentData.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

#include <utility>

struct EditorUndoElement
{
    // Entry-table rows, or sub-entry rows, in ascending order of their index.
    QList<std::pair<qsizetype, BackupEntry>> entries;
    QList<std::pair<qsizetype, QStringList>> subEntries;
    // The entry (in the entry table's model) and the block whose sub-entries
    // were deleted; it follows the entry when rows move above it and becomes
    // invalid when the entry goes.
    QPersistentModelIndex entry;
    qsizetype block = -1;

    bool isEmpty() const { return entries.isEmpty() && subEntries.isEmpty(); }
};
