// The sub-entries of one block of one entry: one row per sub-entry, one column
// per sub-key of the block, and further columns when a sub-entry has more
// fields (headed "hdSub-" and the field's number, as the writer names them).
// The window shows one per sub-entry table and points it at the selected entry;
// every change (edits, inserts, removals, sorting) goes straight to the entry's
// record, which is created when the entry has none.
#pragma once

#include "backup/ReorderingTableModel.h"

#include <QHash>
#include <QPointer>

class BackupDocument;

class BackupSubEntryTableModel : public ReorderingTableModel
{
public:
    enum Role {
        // The bare sub-key of a column (also in headerData).
        KeyRole = Qt::UserRole + 1,
    };

    // block: the index of the block among the document's blocks (0 for the
    // first sub-entry table). No entry is shown until setEntryRow.
    BackupSubEntryTableModel(BackupDocument *document, qsizetype block, QObject *parent = nullptr);

    BackupDocument *document() const { return m_document; }
    qsizetype block() const { return m_block; }
    // The block's name ("" when the document has no such block).
    QString blockName() const;
    // Whether the document has this block (the window hides the table otherwise).
    bool hasBlock() const;

    // The entry whose sub-entries are shown; -1 for none. A load, a clear or
    // the removal of the entry sets it back to -1.
    qsizetype entryRow() const { return m_row; }
    void setEntryRow(qsizetype row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Empty sub-entries of the shown entry; false without an entry.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    // Sorts the entry's sub-entries (see BackupDocument::sortSubEntries).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool showsEntry() const;
    bool isShown(qsizetype row, qsizetype block) const { return row == m_row && block == m_block && m_row >= 0; }
    QString columnKey(int column) const;
    qsizetype currentColumnCount() const;
    // Follows the column count after the record changed in place.
    void syncColumnCount();

    QPointer<BackupDocument> m_document;
    qsizetype m_block;
    qsizetype m_row = -1;
    qsizetype m_columns = 0; // sub-keys, or more for wider sub-entries
    QHash<int, QString> m_headings;
};
