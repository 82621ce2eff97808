/*
 * Inserts one entry, or one sub-entry into one block of an entry, and reports each change through
 * a pair of signals around it and then contentsChanged. A connected model uses the pair to begin
 * and end its own insertion, so the data may change only between the two signals.
 */
#include "backup/BackupDocument.h"

bool BackupDocument::insertEntry(qsizetype at, const BackupEntry &entry)
{
    // The position may equal the entry count, which appends. A layout with an empty entry keyword
    // refuses every insertion.
    if (at < 0 || at > m_data.entries.size() || m_data.layout.entryKeyword.isEmpty())
        return false;
    Q_EMIT entriesAboutToBeInserted(at, 1);
    m_data.entries.insert(at, entry);
    Q_EMIT entriesInserted(at, 1);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::insertSubEntry(qsizetype row, qsizetype block, qsizetype at, const QStringList &fields)
{
    if (row < 0 || row >= m_data.entries.size() || block < 0 || block >= m_data.layout.blocks.size())
        return false;
    BackupEntry &entry = m_data.entries[row];
    // An entry may hold fewer record lists than the layout has blocks. A block it lacks counts as
    // empty, so only position 0 is accepted there.
    const qsizetype size = block < entry.records.size() ? entry.records.at(block).size() : 0;
    if (at < 0 || at > size)
        return false;
    Q_EMIT subEntriesAboutToBeInserted(row, block, at, 1);
    if (entry.records.size() <= block)
        entry.records.resize(block + 1);
    entry.records[block].insert(at, fields);
    Q_EMIT subEntriesInserted(row, block, at, 1);
    Q_EMIT contentsChanged();
    return true;
}
