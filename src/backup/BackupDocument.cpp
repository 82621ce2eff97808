#include "backup/BackupDocument.h"

#include "backup/BackupAnalysis.h"
#include "backup/BackupLoader.h"
#include "backup/BackupWriter.h"
#include "backup/EntryText.h"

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
    const QString text = BackupFormat::decodeFileText(bytes, &notUtf8);
    LoadResult result = loadText(text);
    if (!result.kind.isEmpty()) {
        m_data.decodedAsLatin1 = notUtf8;
        result.notUtf8 = notUtf8;
    }
    return result;
}

BackupDocument::LoadResult BackupDocument::loadText(const QString &text)
{
    LoadResult result;
    BackupDocumentData data;
    data.layout = BackupAnalysis::Analyze60214File(text, m_settings);
    result.kind = data.layout.kind;
    if (result.kind.isEmpty())
        return result;
    result.loaded = BackupLoader::Load60213File(text, data, m_settings);
    result.moreBlocksThanTables = data.layout.hasMoreBlocksThanTables();
    Q_EMIT aboutToReset();
    m_data = std::move(data);
    Q_EMIT didReset();
    return result;
}

void BackupDocument::clear()
{
    Q_EMIT aboutToReset();
    m_data = BackupDocumentData();
    Q_EMIT didReset();
}

void BackupDocument::setPreface(const QStringList &lines)
{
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
    const qsizetype block = layout.blockOfColumn(column);
    return block >= 0 ? layout.blocks.at(block).name : QString();
}

QString BackupDocument::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= m_data.entries.size())
        return {};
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
    return !(layout.specialColumnGBSelementID >= 0 && column > layout.specialColumnGBSelementID
             && column <= layout.specialColumnGBSkoordX);
}

bool BackupDocument::setCell(qsizetype row, qsizetype column, const QString &text)
{
    if (row < 0 || row >= m_data.entries.size() || !isCellEditable(column))
        return false;
    BackupEntry &entry = m_data.entries[row];
    if (entry.cell(column) == text)
        return true;
    if (entry.cells.size() < m_data.layout.keyColumns.size())
        entry.cells.resize(m_data.layout.keyColumns.size());
    entry.cells[column] = text;
    Q_EMIT cellChanged(row, column);
    const BackupLayout &layout = m_data.layout;
    if (column == layout.specialColumnGBSelementID && m_settings.gMetaAddGleisBildCoords
        && m_data.isGleisbildElement(row)) {
        BackupLoader::deriveGleisbildCoordinates(layout, entry);
        for (qsizetype derived = layout.specialColumnGBSseitenID; derived <= layout.specialColumnGBSkoordX; ++derived)
            Q_EMIT cellChanged(row, derived);
    }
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
    return m_data.entries.at(row).previousName;
}

void BackupDocument::setPreviousName(qsizetype row, const QString &name)
{
    // Only the upload sets it; it is no change of the document.
    if (row < 0 || row >= m_data.entries.size() || m_data.layout.nameColumn < 0)
        return;
    m_data.entries[row].previousName = name;
}

const BackupSubEntryRecord &BackupDocument::record(qsizetype row, qsizetype block) const
{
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

bool BackupDocument::setSubField(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field,
                                 const QString &text)
{
    if (block < 0 || block >= m_data.layout.blocks.size() || field < 0
        || field >= m_data.layout.blocks.at(block).subKeys.size())
        return false;
    if (subEntry < 0 || subEntry >= record(row, block).size())
        return false;
    QStringList &fields = m_data.entries[row].records[block][subEntry];
    if ((field < fields.size() ? fields.at(field) : QString()) == text)
        return true;
    if (fields.size() <= field)
        fields.resize(field + 1);
    fields[field] = text;
    Q_EMIT subEntryChanged(row, block, subEntry, field);
    Q_EMIT contentsChanged();
    return true;
}

bool BackupDocument::insertSubEntries(qsizetype row, qsizetype block, qsizetype at, qsizetype count)
{
    if (row < 0 || row >= m_data.entries.size() || block < 0 || block >= m_data.layout.blocks.size() || count < 1)
        return false;
    BackupEntry &entry = m_data.entries[row];
    const qsizetype size = block < entry.records.size() ? entry.records.at(block).size() : 0;
    if (at < 0 || at > size)
        return false;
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
