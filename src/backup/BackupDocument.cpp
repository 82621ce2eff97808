/*
 * Holds one loaded backup in m_data and routes every read and change of it through these members.
 * loadText runs the analysis, which scans each line once and yields the layout, then lets the
 * loader fill a fresh BackupDocumentData from that same scan; the old data is swapped out only
 * afterwards, between aboutToReset and didReset. The setters check their indices and return early
 * with no signal when the value is unchanged. Otherwise they bracket the change with the matching
 * signals and end with contentsChanged. Sorting and moving both build a formerRows permutation
 * that reorder applies and the reorder signals pass on.
 */
#include "backup/BackupDocument.h"

#include "backup/BackupAnalysis.h"
#include "backup/BackupLoader.h"
#include "backup/BackupWriter.h"
#include "backup/EntryText.h"
#include "backup/ValueLineBreaks.h"
#include "core/CellOrder.h"
#include "core/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {

// The whole number at the start of a cell (blanks, a sign, digits); 0 for a
// text without one. Large enough for any page, row or column, never overflowing.
qint64 leadingDecimal(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // Capping at kLargest after each digit keeps value * 10 far from overflow however many digits
    // follow; a text of only a sign or of letters stays 0.
    constexpr qint64 kLargest = 0xFFFFFF;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = std::min(value * 10 + (c.unicode() - u'0'), kLargest);
    }
    return negative ? -value : value;
}

// Lower-case hexadecimal with a "0x" prefix and no padding: 66051 gives "0x10203".
QString elementIdText(qint64 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

// Page, row or column (part 0, 1, 2) of an element id's six digits, in decimal.
QString elementIdPart(const QString &digits, qsizetype part)
{
    // Two hex digits at offset part * 2, read by NumberText::HexToInt with its "&h" prefix: for
    // digits "010203", part 1 reads "02" and gives "2".
    return QString::number(NumberText::HexToInt(QStringLiteral("&h") + digits.mid(part * 2, 2)));
}

// The stable order of rows by their keys: formerRows[i] is the row that goes
// to place i.
QList<qsizetype> sortedOrder(const QList<CellOrder::Key> &keys, Qt::SortOrder order)
{
    QList<qsizetype> formerRows(keys.size());
    std::iota(formerRows.begin(), formerRows.end(), qsizetype(0));
    // Descending swaps the comparison's arguments instead of reversing an ascending result, so
    // equal keys keep their first order either way: keys 2, 1, 2 give 1, 0, 2 ascending and 0, 2,
    // 1 descending.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(formerRows.begin(), formerRows.end(),
                         [&keys](qsizetype a, qsizetype b) { return CellOrder::lessThan(keys.at(a), keys.at(b)); });
    } else {
        std::stable_sort(formerRows.begin(), formerRows.end(),
                         [&keys](qsizetype a, qsizetype b) { return CellOrder::lessThan(keys.at(b), keys.at(a)); });
    }
    return formerRows;
}

template<typename T>
void reorder(QList<T> &items, const QList<qsizetype> &formerRows)
{
    // formerRows must hold each index of items exactly once; item i of the result is moved out of
    // items[formerRows[i]], and items is replaced as a whole at the end.
    QList<T> reordered;
    reordered.reserve(items.size());
    for (qsizetype former : formerRows)
        reordered.append(std::move(items[former]));
    items = std::move(reordered);
}

} // namespace

BackupDocument::BackupDocument(QObject *parent)
    : QObject(parent)
{
}

BackupDocument::BackupDocument(const BackupFormatSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

BackupDocument::LoadResult BackupDocument::loadBytes(const QByteArray &bytes)
{
    bool notUtf8 = false;
    const QString text = BackupFormat::decodeKeepingBytes(bytes, &notUtf8);
    LoadResult result = loadText(text);
    // The flag is stored only when the text was a backup, since otherwise m_data is still the
    // previous document with its own flag; it is set after loadText because the load replaces
    // m_data and would drop an earlier assignment.
    if (!result.kind.isEmpty()) {
        m_data.hasBytesNotUtf8 = notUtf8;
        result.notUtf8 = notUtf8;
    }
    return result;
}

BackupDocument::LoadResult BackupDocument::loadText(const QString &text)
{
    LoadResult result;
    BackupDocumentData data;
    // The analysis tells every line apart once; the loader reads them from the scan.
    BackupLoader::LineScan scan;
    // The analysis fills scan as a side effect and Load60213File reads that same scan, so the
    // analysis must run first.
    data.layout = BackupAnalysis::Analyze60214File(text, m_settings, &scan);
    result.kind = data.layout.kind;
    // Not a backup file: the document and its layout stay as they were, and no signal is sent.
    if (result.kind.isEmpty())
        return result;
    result.loaded = BackupLoader::Load60213File(text, scan, data, m_settings);
    result.moreBlocksThanTables = data.layout.hasMoreBlocksThanTables();
    // Everything is read into the local data before aboutToReset, so the models see the old
    // document until the swap and never a half-filled one.
    Q_EMIT aboutToReset();
    m_data = std::move(data);
    Q_EMIT didReset();
    return result;
}

void BackupDocument::clear()
{
    // Like a load, a clear is a reset and emits no contentsChanged.
    Q_EMIT aboutToReset();
    m_data = BackupDocumentData();
    Q_EMIT didReset();
}

void BackupDocument::setPreface(const QStringList &lines)
{
    // Equal lines emit nothing, so reapplying the same lines does not mark the window modified.
    if (m_data.preface == lines)
        return;
    m_data.preface = lines;
    Q_EMIT contentsChanged();
}

void BackupDocument::setEpilog(const QStringList &lines)
{
    if (m_data.epilog == lines)
        return;
    m_data.epilog = lines;
    Q_EMIT contentsChanged();
}

QString BackupDocument::columnKey(qsizetype column) const
{
    const BackupLayout &layout = m_data.layout;
    if (column >= 0 && column < layout.keyColumns.size())
        return layout.keyColumns.at(column);
    // A column past the key columns maps to its block's name; a negative one, or one past every
    // column, gives "" because blockOfColumn returns -1.
    const qsizetype block = layout.blockOfColumn(column);
    return block >= 0 ? layout.blocks.at(block).name : QString();
}

QString BackupDocument::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= m_data.entries.size())
        return {};
    // The keyword cell is tested before the stored cells, so it always reads as derived text, e.g.
    // the row's keyword line and then "  #3" for row 3, whatever its cell list holds.
    if (column >= 0 && column == m_data.layout.keywordCellColumn)
        return m_data.keywordLineFor(row) + QStringLiteral("  #") + QString::number(row);
    if (column < 0 || column >= m_data.layout.keyColumns.size())
        return {};
    return m_data.entries.at(row).cell(column);
}

bool BackupDocument::isCellEditable(qsizetype column) const
{
    const BackupLayout &layout = m_data.layout;
    if (column < 0 || column >= layout.keyColumns.size() || column == layout.keywordCellColumn)
        return false;
    // Page, row and column are shown, and edited, only with the setting on.
    const bool derived = layout.specialColumnGBSelementID >= 0 && column > layout.specialColumnGBSelementID
        && column <= layout.specialColumnGBSkoordX;
    // Only the three columns after the element id count as derived. The id itself stays editable,
    // and the derived ones are editable only while couplesGleisbildColumn holds.
    return !derived || couplesGleisbildColumn(column);
}

bool BackupDocument::couplesGleisbildColumn(qsizetype column) const
{
    const BackupLayout &layout = m_data.layout;
    // Coupling needs the gleisbild kind, the coordinates setting and koordX inside the key
    // columns, so the id and the three cells after it can all be indexed in a row's cells.
    return layout.special == BackupLayout::Special::Gleisbild && m_settings.gMetaAddGleisBildCoords
        && layout.specialColumnGBSelementID >= 0 && layout.specialColumnGBSkoordX < layout.keyColumns.size()
        && column >= layout.specialColumnGBSelementID && column <= layout.specialColumnGBSkoordX;
}

bool BackupDocument::setGleisbildCell(qsizetype row, qsizetype column, const QString &text)
{
    const BackupLayout &layout = m_data.layout;
    // row is not checked here because setCell has already bounded it; the cells are grown first so
    // the four indices from id on are valid.
    BackupEntry &entry = m_data.entries[row];
    if (entry.cells.size() < layout.keyColumns.size())
        entry.cells.resize(layout.keyColumns.size());
    QStringList &cells = entry.cells;
    const qsizetype id = layout.specialColumnGBSelementID;
    // The four cells before the edit, so that afterwards only those that differ are signalled.
    const QStringList before = cells.mid(id, 4);

    // Relies on page, row and column standing at id + 1, id + 2 and id + 3 in that order. An
    // edited id is rebuilt from its six-digit form, e.g. digits "010203" give id "0x10203" and
    // cells 1, 2 and 3.
    if (column == id) {
        const QString digits = BackupLoader::ExpandHexToSixDigits(text);
        cells[id] = elementIdText(NumberText::HexToInt(QStringLiteral("&h") + digits));
        for (qsizetype part = 0; part < 3; ++part)
            cells[id + 1 + part] = elementIdPart(digits, part);
    } else if (leadingDecimal(text) < 0) {
        // A negative page, row or column is not kept: that cell takes back the part the current id
        // holds.
        cells[column] = elementIdPart(BackupLoader::ExpandHexToSixDigits(cells.at(id)), column - id - 1);
    } else {
        // Any other value is stored as typed, and the id is rebuilt as page * 65536 + row * 256 +
        // column, each read as its leading whole number and held at 0 or above: 1, 2 and 3 give
        // 66051, written "0x10203".
        cells[column] = text;
        const qint64 page = std::max<qint64>(leadingDecimal(cells.at(layout.specialColumnGBSseitenID)), 0);
        const qint64 y = std::max<qint64>(leadingDecimal(cells.at(layout.specialColumnGBSkoordY)), 0);
        const qint64 x = std::max<qint64>(leadingDecimal(cells.at(layout.specialColumnGBSkoordX)), 0);
        cells[id] = elementIdText(page * 65536 + y * 256 + x);
    }
    bool changed = false;
    // Each of the four cells that changed gets its own cellChanged, so the edited cell and the id
    // or derived cells all refresh.
    for (qsizetype part = 0; part < 4; ++part) {
        if (cells.at(id + part) != before.at(part)) {
            changed = true;
            Q_EMIT cellChanged(row, id + part);
        }
    }
    return changed;
}

bool BackupDocument::setCell(qsizetype row, qsizetype column, const QString &typed)
{
    if (row < 0 || row >= m_data.entries.size() || !isCellEditable(column))
        return false;
    // Line breaks become blanks before any comparison, so the unchanged test sees the value as it
    // would be stored.
    const QString text = ValueLineBreaks::asBlanks(typed);
    if (couplesGleisbildColumn(column)) {
        // Coupled cells report success even when nothing changed; contentsChanged follows only a
        // real change.
        if (setGleisbildCell(row, column, text))
            Q_EMIT contentsChanged();
        return true;
    }
    BackupEntry &entry = m_data.entries[row];
    // entry.cell reads a missing cell as "", so typing an empty value into a short cell list
    // neither grows it nor signals.
    if (entry.cell(column) == text)
        return true;
    if (entry.cells.size() < m_data.layout.keyColumns.size())
        entry.cells.resize(m_data.layout.keyColumns.size());
    entry.cells[column] = text;
    Q_EMIT cellChanged(row, column);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::sortEntries(qsizetype column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_data.layout.keyColumns.size())
        return false;
    QList<CellOrder::Key> keys;
    keys.reserve(m_data.entries.size());
    for (qsizetype row = 0; row < m_data.entries.size(); ++row)
        keys.append(CellOrder::key(cell(row, column)));
    const QList<qsizetype> formerRows = sortedOrder(keys, order);
    // The signals go out even for an identity permutation, so a sort always counts as a change.
    Q_EMIT entriesAboutToBeReordered();
    reorder(m_data.entries, formerRows);
    Q_EMIT entriesReordered(formerRows);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::moveEntries(QList<qsizetype> rows, qsizetype destination)
{
    const qsizetype count = m_data.entries.size();
    // Sorting and dropping duplicates keeps the moved rows in document order and lets the bounds
    // test look only at the first and last.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() || rows.constFirst() < 0 || rows.constLast() >= count || destination < 0
        || destination > count)
        return false;
    QList<bool> moving(count, false);
    for (qsizetype row : std::as_const(rows))
        moving[row] = true;
    QList<qsizetype> formerRows;
    formerRows.reserve(count);
    // The loop runs one past the end so destination == count appends the moved rows; e.g. five
    // rows, rows 3 and 1, destination 0 give formerRows 1, 3, 0, 2, 4.
    for (qsizetype row = 0; row <= count; ++row) {
        if (row == destination)
            formerRows.append(rows);
        if (row < count && !moving.at(row))
            formerRows.append(row);
    }
    bool moved = false;
    // A destination at or just after the moved rows yields the identity, e.g. rows 1 and 2 moved
    // to 1, 2 or 3; that returns true with no signals.
    for (qsizetype i = 0; i < count && !moved; ++i)
        moved = formerRows.at(i) != i;
    if (!moved)
        return true;
    Q_EMIT entriesAboutToBeReordered();
    reorder(m_data.entries, formerRows);
    Q_EMIT entriesReordered(formerRows);
    Q_EMIT contentsChanged();
    return true;
}

qsizetype BackupDocument::nameColumn() const
{
    return m_data.layout.nameColumn;
}

std::optional<QString> BackupDocument::previousName(qsizetype row) const
{
    if (row < 0 || row >= m_data.entries.size())
        return std::nullopt;
    // nullopt both outside the table and for an entry whose previous name was never set.
    return m_data.entries.at(row).previousName;
}

void BackupDocument::setPreviousName(qsizetype row, const QString &name)
{
    // Only the upload sets it; it is no change of the document.
    if (row < 0 || row >= m_data.entries.size() || m_data.layout.nameColumn < 0)
        return;
    // A kind without a Name column takes no previous name.
    m_data.entries[row].previousName = name;
}

const BackupSubEntryRecord &BackupDocument::record(qsizetype row, qsizetype block) const
{
    // A static empty record lets an out-of-range lookup still return a reference; callers use its
    // zero size to reject such indices before writing.
    static const BackupSubEntryRecord empty;
    if (row < 0 || row >= m_data.entries.size())
        return empty;
    const BackupEntry &entry = m_data.entries.at(row);
    if (block < 0 || block >= entry.records.size())
        return empty;
    return entry.records.at(block);
}

QString BackupDocument::subField(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field) const
{
    const BackupSubEntryRecord &subEntries = record(row, block);
    if (subEntry < 0 || subEntry >= subEntries.size())
        return {};
    const QStringList &fields = subEntries.at(subEntry);
    return field >= 0 && field < fields.size() ? fields.at(field) : QString();
}

qsizetype BackupDocument::subEntryFieldCount(qsizetype row, qsizetype block) const
{
    if (block < 0 || block >= m_data.layout.blocks.size())
        return 0;
    // The widest sub-entry wins: three sub-keys and one sub-entry of five fields give 5. An
    // unknown row reads an empty record, which leaves the sub-key count.
    qsizetype count = m_data.layout.blocks.at(block).subKeys.size();
    for (const QStringList &fields : record(row, block))
        count = std::max(count, fields.size());
    return count;
}

bool BackupDocument::setSubField(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field,
                                 const QString &typed)
{
    const QString text = ValueLineBreaks::asBlanks(typed);
    if (block < 0 || block >= m_data.layout.blocks.size() || field < 0)
        return false;
    // The record check also rejects a row outside the table, because record() is then empty; this
    // makes the direct indexing below valid.
    if (subEntry < 0 || subEntry >= record(row, block).size() || field >= subEntryFieldCount(row, block))
        return false;
    QStringList &fields = m_data.entries[row].records[block][subEntry];
    // A field within the count but past this sub-entry's list compares as "", so setting it to ""
    // returns true without growing the list.
    if ((field < fields.size() ? fields.at(field) : QString()) == text)
        return true;
    if (fields.size() <= field)
        fields.resize(field + 1);
    fields[field] = text;
    Q_EMIT subEntryChanged(row, block, subEntry, field);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::setRecord(qsizetype row, qsizetype block, const BackupSubEntryRecord &given)
{
    if (row < 0 || row >= m_data.entries.size() || block < 0 || block >= m_data.layout.blocks.size())
        return false;
    BackupSubEntryRecord subEntries = given;
    // Fields that ValueLineBreaks::holdsOne accepts go through asBlanks; the rest stay as given.
    for (QStringList &fields : subEntries) {
        for (QString &field : fields) {
            if (ValueLineBreaks::holdsOne(field))
                field = ValueLineBreaks::asBlanks(field);
        }
    }
    // An equal record emits nothing. A missing record reads as empty, so giving an empty one to an
    // entry without records creates nothing.
    if (record(row, block) == subEntries)
        return true;
    Q_EMIT recordAboutToBeReplaced(row, block);
    BackupEntry &entry = m_data.entries[row];
    // Growing the record list fills the blocks before this one with empty records.
    if (entry.records.size() <= block)
        entry.records.resize(block + 1);
    entry.records[block] = subEntries;
    Q_EMIT recordReplaced(row, block);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::sortSubEntries(qsizetype row, qsizetype block, qsizetype field, Qt::SortOrder order)
{
    // An empty record is refused, and record() also returns one for a row or block outside the
    // table, which bounds the indexing below. A bad block also gives a field count of 0.
    if (field < 0 || field >= subEntryFieldCount(row, block) || record(row, block).isEmpty())
        return false;
    const BackupSubEntryRecord &subEntries = record(row, block);
    QList<CellOrder::Key> keys;
    keys.reserve(subEntries.size());
    for (const QStringList &fields : subEntries)
        keys.append(CellOrder::key(field < fields.size() ? fields.at(field) : QString()));
    const QList<qsizetype> formerRows = sortedOrder(keys, order);
    Q_EMIT subEntriesAboutToBeReordered(row, block);
    reorder(m_data.entries[row].records[block], formerRows);
    Q_EMIT subEntriesReordered(row, block, formerRows);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::insertSubEntries(qsizetype row, qsizetype block, qsizetype at, qsizetype count)
{
    if (row < 0 || row >= m_data.entries.size() || block < 0 || block >= m_data.layout.blocks.size() || count < 1)
        return false;
    BackupEntry &entry = m_data.entries[row];
    // A block without a record has size 0, so only at = 0 is taken there; at = size appends.
    const qsizetype size = block < entry.records.size() ? entry.records.at(block).size() : 0;
    if (at < 0 || at > size)
        return false;
    // Sent before the record list grows, so listeners still see the old sizes.
    Q_EMIT subEntriesAboutToBeInserted(row, block, at, count);
    if (entry.records.size() <= block)
        entry.records.resize(block + 1);
    entry.records[block].insert(at, count, QStringList());
    Q_EMIT subEntriesInserted(row, block, at, count);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::removeSubEntries(qsizetype row, qsizetype block, qsizetype at, qsizetype count)
{
    // record() gives size 0 for a row or block outside the table, so the bound test below also
    // rules those out before indexing.
    const qsizetype size = record(row, block).size();
    if (count < 1 || at < 0 || at + count > size)
        return false;
    Q_EMIT subEntriesAboutToBeRemoved(row, block, at, count);
    m_data.entries[row].records[block].remove(at, count);
    Q_EMIT subEntriesRemoved(row, block, at, count);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::insertEntries(qsizetype at, qsizetype count)
{
    // A kind without entry keywords (automatik) has no entries.
    if (m_data.layout.entryKeyword.isEmpty() || count < 1 || at < 0 || at > m_data.entries.size())
        return false;
    Q_EMIT entriesAboutToBeInserted(at, count);
    // The new entry has no keyword line, so the writer and the keyword cell take
    // defaultKeywordLine for its position; all count rows are copies of it.
    BackupEntry entry;
    entry.cells.resize(m_data.layout.keyColumns.size());
    // A cvgruppe row is written as the block its first cell names.
    if (m_data.layout.special == BackupLayout::Special::CVGruppe && !entry.cells.isEmpty())
        entry.cells[0] = m_settings.gMetaEntryCVprg;
    m_data.entries.insert(at, count, entry);
    Q_EMIT entriesInserted(at, count);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::removeEntries(qsizetype at, qsizetype count)
{
    if (count < 1 || at < 0 || at + count > m_data.entries.size())
        return false;
    Q_EMIT entriesAboutToBeRemoved(at, count);
    m_data.entries.remove(at, count);
    Q_EMIT entriesRemoved(at, count);
    Q_EMIT contentsChanged();
    return true;
}

QByteArray BackupDocument::toBytes() const
{
    // Each output passes on the same coordinates setting that couples the derived gleisbild
    // columns while editing.
    return BackupWriter::Save60213File(m_data, m_settings.gMetaAddGleisBildCoords);
}

bool BackupDocument::Save60213File(QIODevice *stream) const
{
    return BackupWriter::Save60213File(stream, m_data, m_settings.gMetaAddGleisBildCoords);
}

QString BackupDocument::Save60213Entry(qsizetype row, bool withPreface, bool withEpilog) const
{
    return EntryText::Save60213Entry(m_data, row, withPreface, withEpilog, m_settings.gMetaAddGleisBildCoords);
}
