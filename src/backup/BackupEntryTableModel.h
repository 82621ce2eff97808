// The entry table over a document: one row per entry, the key columns and then
// one column per block (the view hides the block columns; their sub-entries
// are shown by BackupSubEntryTableModel). Edits, sorting and moves go straight
// to the document; rows are draggable (the view decides whether to drag).
#pragma once

#include "backup/ReorderingTableModel.h"

#include <QHash>
#include <QPointer>

class BackupDocument;

class BackupEntryTableModel : public ReorderingTableModel
{
public:
    enum Role {
        // The bare key or block name of a column (also in headerData).
        KeyRole = Qt::UserRole + 1,
        // bool: the column is a block column.
        BlockColumnRole,
        // The Name cell's tag (the previous name), an invalid QVariant when unset.
        PreviousNameRole,
        // qsizetype: the number of sub-entries of a block cell.
        SubEntryCountRole,
    };

    explicit BackupEntryTableModel(BackupDocument *document, QObject *parent = nullptr);

    BackupDocument *document() const { return m_document; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Horizontal headers: the bare key, unless the window set a decorated
    // heading (key, " (", translation, ")") with setHeaderData; KeyRole always
    // gives the bare key. Vertical headers: the row number from 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Empty entries (written with the keyword line of their position), or removal.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    // Sorts the entries themselves (see BackupDocument::sortEntries); the
    // selection and every persistent index follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Rows are dragged to be moved (the table moves them itself on the drop).
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

    // Whether a column is a block column (the view hides these).
    bool isBlockColumn(int column) const;

private:
    QPointer<BackupDocument> m_document;
    QHash<int, QString> m_headings; // decorated headings by column, cleared on reset
};
