/*
 * Presents a BackupDocument as a flat Qt item model, with one row per entry and the columns the
 * document reports. Reads, edits, row insertions and removals, and sorting all go straight to the
 * document. The constructor ties the document's paired signals to the model's begin and end calls,
 * so the model announces the document's own changes and changes no rows itself. The only state of
 * its own is a map of headings set through setHeaderData, which is dropped on each document reset.
 * Without a document the model stays empty, and its edits fail.
 */
#include "backup/BackupEntryTableModel.h"

#include "backup/BackupDocument.h"

BackupEntryTableModel::BackupEntryTableModel(BackupDocument *document, QObject *parent)
    : ReorderingTableModel(parent)
    , m_document(document)
{
    // With no document no signal is connected, and every method below returns empty, zero or
    // false.
    if (!document)
        return;
    connect(document, &BackupDocument::aboutToReset, this, [this] { beginResetModel(); });
    connect(document, &BackupDocument::didReset, this, [this] {
        // Headings are keyed by column number, so they are dropped with the reset rather than left
        // on whatever column has that number afterwards.
        m_headings.clear();
        endResetModel();
    });
    connect(document, &BackupDocument::cellChanged, this, [this](qsizetype row, qsizetype column) {
        const QModelIndex changed = index(int(row), int(column));
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    });
    connect(document, &BackupDocument::entriesAboutToBeInserted, this,
            [this](qsizetype at, qsizetype count) { beginInsertRows({}, int(at), int(at + count - 1)); });
    connect(document, &BackupDocument::entriesAboutToBeRemoved, this,
            [this](qsizetype at, qsizetype count) { beginRemoveRows({}, int(at), int(at + count - 1)); });
    const auto rowsMoved = [this](qsizetype at) {
        // The Preferences keyword cell shows the row index, and the lines new
        // entries take depend on their position.
        const qsizetype column = m_document->layout().keywordCellColumn;
        // A negative column means the layout has no keyword cell column. The first row is clamped
        // to the last row, so with 5 rows and at 7 only row 4 is refreshed.
        if (column >= 0 && rowCount() > 0) {
            Q_EMIT dataChanged(index(int(qMin<qsizetype>(at, rowCount() - 1)), int(column)),
                               index(rowCount() - 1, int(column)), {Qt::DisplayRole, Qt::EditRole});
        }
    };
    connect(document, &BackupDocument::entriesInserted, this, [this, rowsMoved](qsizetype at, qsizetype) {
        // Rows are ended before the refresh, so rowCount already includes the new rows when
        // rowsMoved reads it.
        endInsertRows();
        rowsMoved(at);
    });
    connect(document, &BackupDocument::entriesRemoved, this, [this, rowsMoved](qsizetype at, qsizetype) {
        endRemoveRows();
        // The refresh starts one row above the removed ones, or at row 0 when the removal began
        // there.
        if (at > 0)
            rowsMoved(at - 1);
        else
            rowsMoved(0);
    });
    connect(document, &BackupDocument::entriesAboutToBeReordered, this,
            [this] { Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); });
    connect(document, &BackupDocument::entriesReordered, this,
            [this](const QList<qsizetype> &formerRows) { rowsReordered(formerRows); });
    const auto blockChanged = [this](qsizetype row, qsizetype block) {
        // Block columns follow the key columns: with 4 key columns, block 1 is column 5. Only
        // SubEntryCountRole is reported for that cell.
        const int column = int(m_document->keyColumns().size() + block);
        const QModelIndex changed = index(int(row), column);
        Q_EMIT dataChanged(changed, changed, {SubEntryCountRole});
    };
    connect(document, &BackupDocument::subEntriesInserted, this,
            [blockChanged](qsizetype row, qsizetype block, qsizetype, qsizetype) { blockChanged(row, block); });
    connect(document, &BackupDocument::subEntriesRemoved, this,
            [blockChanged](qsizetype row, qsizetype block, qsizetype, qsizetype) { blockChanged(row, block); });
    connect(document, &BackupDocument::recordReplaced, this, blockChanged);
}

int BackupEntryTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would ask for children, and this table has none at any level.
    return parent.isValid() || !m_document ? 0 : int(m_document->entryCount());
}

int BackupEntryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_document ? 0 : int(m_document->columnCount());
}

bool BackupEntryTableModel::isBlockColumn(int column) const
{
    return m_document && m_document->layout().isBlockColumn(column);
}

QVariant BackupEntryTableModel::data(const QModelIndex &index, int role) const
{
    // The index must belong to this model, be in range and be top-level; otherwise every role
    // gives an invalid QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_document)
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_document->cell(row, column);
    case KeyRole:
        return m_document->columnKey(column);
    case BlockColumnRole:
        return isBlockColumn(column);
    case PreviousNameRole:
        // Only the name column carries a previous name. Every other column, and a name with no
        // previous name, gives an invalid QVariant.
        if (column == m_document->nameColumn()) {
            if (const std::optional<QString> name = m_document->previousName(row))
                return *name;
        }
        return {};
    case SubEntryCountRole:
        if (isBlockColumn(column))
            return qlonglong(m_document->record(row, m_document->layout().blockOfColumn(column)).size());
        return {};
    default:
        return {};
    }
}

bool BackupEntryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole writes, and the value is stored as its string form.
    if (role != Qt::EditRole || !m_document
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    return m_document->setCell(index.row(), index.column(), value.toString());
}

Qt::ItemFlags BackupEntryTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_document)
        return Qt::NoItemFlags;
    // Every valid cell can be dragged and selected. Only the document decides, column by column,
    // whether a cell is editable.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren | Qt::ItemIsDragEnabled;
    if (m_document->isCellEditable(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant BackupEntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_document)
        return {};
    if (orientation == Qt::Vertical) {
        // Vertical sections are the row numbers themselves, starting at 0.
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return section;
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    if (role == KeyRole)
        return m_document->columnKey(section);
    // The tool tip is the whole heading, for a column too narrow to show it.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) {
        const auto heading = m_headings.constFind(section);
        // A heading set through setHeaderData wins; otherwise the bare column key is shown.
        return heading != m_headings.constEnd() ? *heading : m_document->columnKey(section);
    }
    return {};
}

bool BackupEntryTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // Only horizontal sections within the current columns can take a heading.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= columnCount())
        return false;
    m_headings.insert(section, value.toString());
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

bool BackupEntryTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows exist only at the top level, and the document decides whether the insertion succeeds.
    return !parent.isValid() && m_document && m_document->insertEntries(row, count);
}

bool BackupEntryTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    return !parent.isValid() && m_document && m_document->removeEntries(row, count);
}

void BackupEntryTableModel::sort(int column, Qt::SortOrder order)
{
    // Without a document, sorting does nothing.
    if (m_document)
        m_document->sortEntries(column, order);
}
