/*
 * Shows one block of one document entry as a table: rows are its sub-entries, columns their
 * fields. The block is fixed at construction, setEntryRow picks the entry, and every read and edit
 * goes to the document by row and block. Document signals are passed on only when they concern the
 * shown row and block. Entry insertions, removals and reorders shift the stored row so that it
 * stays on the same entry. The column count is cached in m_columns and synced after each change
 * that may alter it.
 */
#include "backup/BackupSubEntryTableModel.h"

#include "backup/BackupDocument.h"

BackupSubEntryTableModel::BackupSubEntryTableModel(BackupDocument *document, qsizetype block, QObject *parent)
    : ReorderingTableModel(parent)
    , m_document(document)
    , m_block(block)
{
    // Without a document nothing is connected and hasBlock stays false, so the model shows
    // nothing.
    if (!document)
        return;
    connect(document, &BackupDocument::aboutToReset, this, [this] { beginResetModel(); });
    // A reset drops the shown entry and the headings set through setHeaderData, and rereads the
    // column count, because the blocks may have changed.
    connect(document, &BackupDocument::didReset, this, [this] {
        m_row = -1;
        m_headings.clear();
        m_columns = currentColumnCount();
        endResetModel();
    });
    connect(document, &BackupDocument::subEntryChanged, this,
            [this](qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field) {
                // Only a field of the shown entry's block is announced; subEntry 2, field 3
                // changes the single cell at row 2, column 3.
                if (row != m_row || block != m_block)
                    return;
                const QModelIndex changed = index(int(subEntry), int(field));
                Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
            });
    connect(document, &BackupDocument::subEntriesAboutToBeInserted, this,
            [this](qsizetype row, qsizetype block, qsizetype at, qsizetype count) {
                // Rows at to at+count-1 are announced: at 4 with count 2 gives rows 4 and 5.
                if (row == m_row && block == m_block)
                    beginInsertRows({}, int(at), int(at + count - 1));
            });
    connect(document, &BackupDocument::subEntriesInserted, this,
            [this](qsizetype row, qsizetype block, qsizetype, qsizetype) {
                if (row == m_row && block == m_block) {
                    endInsertRows();
                    // An inserted sub-entry may bring more fields.
                    syncColumnCount();
                }
            });
    connect(document, &BackupDocument::subEntriesAboutToBeRemoved, this,
            [this](qsizetype row, qsizetype block, qsizetype at, qsizetype count) {
                if (row == m_row && block == m_block)
                    beginRemoveRows({}, int(at), int(at + count - 1));
            });
    connect(document, &BackupDocument::subEntriesRemoved, this,
            [this](qsizetype row, qsizetype block, qsizetype, qsizetype) {
                if (row == m_row && block == m_block) {
                    endRemoveRows();
                    // The field count can change with the rows, so the columns are synced after
                    // the removal ends.
                    syncColumnCount();
                }
            });
    connect(document, &BackupDocument::recordAboutToBeReplaced, this, [this](qsizetype row, qsizetype block) {
        // Replacing the whole record is handled as a reset, and the column count is reread before
        // the reset ends.
        if (isShown(row, block))
            beginResetModel();
    });
    connect(document, &BackupDocument::recordReplaced, this, [this](qsizetype row, qsizetype block) {
        if (isShown(row, block)) {
            m_columns = currentColumnCount();
            endResetModel();
        }
    });
    connect(document, &BackupDocument::subEntriesAboutToBeReordered, this, [this](qsizetype row, qsizetype block) {
        if (isShown(row, block))
            Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    });
    connect(document, &BackupDocument::subEntriesReordered, this,
            [this](qsizetype row, qsizetype block, const QList<qsizetype> &formerRows) {
                if (isShown(row, block))
                    rowsReordered(formerRows);
            });
    // The shown entry moves with its row.
    connect(document, &BackupDocument::entriesReordered, this, [this](const QList<qsizetype> &formerRows) {
        // formerRows holds, for each new position, the row the entry had before, so the new row is
        // where the old one now stands: with formerRows {2,0,1} and m_row 0, the row becomes 1.
        // The model is not reset, because the shown sub-entries stay the same.
        if (m_row >= 0)
            m_row = formerRows.indexOf(m_row);
    });
    // Entries inserted or removed before the shown one move it; removing it
    // leaves nothing shown.
    connect(document, &BackupDocument::entriesInserted, this, [this](qsizetype at, qsizetype count) {
        // With m_row 3, inserting 2 entries at 3 moves it to 5; an insertion after it leaves it
        // where it is.
        if (m_row >= at)
            m_row += count;
    });
    connect(document, &BackupDocument::entriesAboutToBeRemoved, this, [this](qsizetype at, qsizetype count) {
        if (m_row < 0 || m_row < at)
            return;
        // With at 1 and count 2, m_row 2 falls in the removed range: the model resets with no
        // entry shown and takes its columns from the block's sub-keys. m_row 5 becomes 3.
        if (m_row < at + count) {
            beginResetModel();
            m_row = -1;
            m_columns = currentColumnCount();
            endResetModel();
        } else {
            m_row -= count;
        }
    });
    m_columns = currentColumnCount();
}

QString BackupSubEntryTableModel::blockName() const
{
    return hasBlock() ? m_document->blocks().at(m_block).name : QString();
}

bool BackupSubEntryTableModel::hasBlock() const
{
    return m_document && m_block >= 0 && m_block < m_document->blocks().size();
}

bool BackupSubEntryTableModel::showsEntry() const
{
    return hasBlock() && m_row >= 0 && m_row < m_document->entryCount();
}

void BackupSubEntryTableModel::setEntryRow(qsizetype row)
{
    // A row outside the document's entries shows nothing, and choosing the row already shown
    // causes no reset.
    if (!m_document || row < 0 || row >= m_document->entryCount())
        row = -1;
    if (row == m_row)
        return;
    beginResetModel();
    m_row = row;
    m_columns = currentColumnCount();
    endResetModel();
}

qsizetype BackupSubEntryTableModel::currentColumnCount() const
{
    if (!hasBlock())
        return 0;
    // With an entry shown, the count is its field count for this block, which may exceed the
    // sub-keys; with none shown, only the block's sub-key names give columns.
    return showsEntry() ? m_document->subEntryFieldCount(m_row, m_block)
                        : m_document->blocks().at(m_block).subKeys.size();
}

void BackupSubEntryTableModel::syncColumnCount()
{
    const qsizetype now = currentColumnCount();
    // Columns are added or removed at the end only, so each kept column keeps its field: going
    // from 5 to 7 inserts columns 5 and 6.
    if (now < m_columns) {
        beginRemoveColumns({}, int(now), int(m_columns - 1));
        m_columns = now;
        endRemoveColumns();
    } else if (now > m_columns) {
        beginInsertColumns({}, int(m_columns), int(now - 1));
        m_columns = now;
        endInsertColumns();
    }
}

QString BackupSubEntryTableModel::columnKey(int column) const
{
    const QStringList &subKeys = m_document->blocks().at(m_block).subKeys;
    if (column < subKeys.size())
        return subKeys.at(column);
    // A field beyond the block's sub-keys has no name: column 11 gets hdSub-0012, padded to four
    // digits with zeros.
    return QStringLiteral("hdSub-%1").arg(column + 1, 4, 10, QLatin1Char('0'));
}

int BackupSubEntryTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !showsEntry())
        return 0;
    return int(m_document->record(m_row, m_block).size());
}

int BackupSubEntryTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !hasBlock())
        return 0;
    // The cached count is returned, so it matches what views were last told even before
    // syncColumnCount runs.
    return int(m_columns);
}

QVariant BackupSubEntryTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects indexes outside rowCount and columnCount and any with a parent, so the
    // document is asked only about existing cells.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_document->subField(m_row, m_block, index.row(), index.column());
    case KeyRole:
        return columnKey(index.column());
    default:
        return {};
    }
}

bool BackupSubEntryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // No dataChanged is emitted here; changes made in the document are announced through the
    // subEntryChanged connection above.
    return m_document->setSubField(m_row, m_block, index.row(), index.column(), value.toString());
}

Qt::ItemFlags BackupSubEntryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant BackupSubEntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The vertical header numbers rows from 0.
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return section;
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    const QString key = columnKey(section);
    if (role == KeyRole)
        return key;
    // The tool tip is the whole heading, for a column too narrow to show it.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) {
        // A heading set through setHeaderData takes the place of the key; headings are kept by
        // section and dropped on reset.
        const auto heading = m_headings.constFind(section);
        return heading != m_headings.constEnd() ? *heading : key;
    }
    return {};
}

bool BackupSubEntryTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                             int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= columnCount())
        return false;
    // Headings live only in this model and never reach the document.
    m_headings.insert(section, value.toString());
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

bool BackupSubEntryTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows map directly onto sub-entries, so row and count go to the document unchanged.
    return !parent.isValid() && showsEntry() && m_document->insertSubEntries(m_row, m_block, row, count);
}

bool BackupSubEntryTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    return !parent.isValid() && showsEntry() && m_document->removeSubEntries(m_row, m_block, row, count);
}

void BackupSubEntryTableModel::sort(int column, Qt::SortOrder order)
{
    // The sorting is done by the document; the view learns of the new order through
    // subEntriesReordered.
    if (showsEntry())
        m_document->sortSubEntries(m_row, m_block, column, order);
}
