#include "backup/BackupLoader.h"

#include "backup/BackupTextLines.h"
#include "backup/FollowingNameFinder.h"
#include "core/NumberText.h"

#include <QHash>

#include <vector>

using BackupFormat::sameName;

namespace BackupLoader {

BackupLayout::Special specialOf(QStringView kind, const BackupFormatSettings &s)
{
    if (kind.isEmpty())
        return BackupLayout::Special::None;
    if (sameName(kind, s.gMetaFileIDPrefs))
        return BackupLayout::Special::Preferences;
    if (sameName(kind, s.gMetaFileIDGleisBild))
        return BackupLayout::Special::Gleisbild;
    if (sameName(kind, s.gMetaFileIDCVGruppe))
        return BackupLayout::Special::CVGruppe;
    if (sameName(kind, s.gMetaFileIDmfxCS2))
        return BackupLayout::Special::MfxCS2;
    return BackupLayout::Special::None;
}

EntryStart entryStart(const BackupLayout &layout, QStringView line, const BackupFormatSettings &s)
{
    switch (layout.special) {
    case BackupLayout::Special::Gleisbild:
        // Page and label names may hold these words; only a line of its own
        // (no key, block or sub-key line) starts an entry.
        if (BackupFormat::classify(line).kind != BackupLine::Kind::Other)
            return EntryStart::None;
        if (!s.gMetaEntrySeite.isEmpty() && line.contains(s.gMetaEntrySeite, Qt::CaseInsensitive))
            return EntryStart::GleisbildPage;
        if (!s.gMetaEntryElement.isEmpty() && line.contains(s.gMetaEntryElement, Qt::CaseInsensitive))
            return EntryStart::GleisbildElement;
        return EntryStart::None;
    case BackupLayout::Special::CVGruppe: {
        const BackupLine parsed = BackupFormat::classify(line);
        if (parsed.kind == BackupLine::Kind::Block
            && (sameName(parsed.name, s.gMetaEntryCVprg) || sameName(parsed.name, s.gMetaEntryCVreg)))
            return EntryStart::CVRecord;
        return EntryStart::None;
    }
    default:
        return BackupFormat::startsWithKeyword(line, layout.entryKeywords) ? EntryStart::Entry : EntryStart::None;
    }
}

QString ExpandHexToSixDigits(const QString &text)
{
    QStringView rest(text);
    if (rest.startsWith(u"0x", Qt::CaseInsensitive) || rest.startsWith(u"&H", Qt::CaseInsensitive))
        rest = rest.sliced(2);
    else if (rest.startsWith(u"X", Qt::CaseInsensitive) || rest.startsWith(u"H", Qt::CaseInsensitive))
        rest = rest.sliced(1);
    if (rest.endsWith(u"HEX", Qt::CaseInsensitive))
        rest.chop(3);
    if (rest.endsWith(u"H", Qt::CaseInsensitive) || rest.endsWith(u"X", Qt::CaseInsensitive))
        rest.chop(1);
    const QString padded = QStringLiteral("000000") + rest.toString();
    return padded.right(6);
}

void deriveGleisbildCoordinates(const BackupLayout &layout, BackupEntry &entry)
{
    const qsizetype id = layout.specialColumnGBSelementID;
    if (id < 0 || layout.specialColumnGBSkoordX >= layout.keyColumns.size())
        return;
    if (entry.cells.size() < layout.keyColumns.size())
        entry.cells.resize(layout.keyColumns.size());
    const QString digits = ExpandHexToSixDigits(entry.cells.at(id));
    const auto part = [&](qsizetype at) {
        return QString::number(NumberText::HexToInt(QStringLiteral("&h") + digits.mid(at, 2)));
    };
    entry.cells[layout.specialColumnGBSseitenID] = part(0);
    entry.cells[layout.specialColumnGBSkoordY] = part(2);
    entry.cells[layout.specialColumnGBSkoordX] = part(4);
}

namespace {

// Places the lines of one file into the document; one object per load.
class Reader
{
public:
    Reader(BackupDocumentData &data, const BackupFormatSettings &settings)
        : m_data(data)
        , m_layout(data.layout)
        , m_settings(settings)
        , m_nameColumn(data.layout.nameColumn)
        , m_keyCount(data.layout.keyColumns.size())
        , m_blockCount(data.layout.blocks.size())
        , m_keyFinder(data.layout.keyColumns)
    {
        for (qsizetype b = 0; b < m_blockCount; ++b) {
            if (m_layout.blockIndex(m_layout.blocks.at(b).name) != b)
                m_blockNamesDistinct = false;
        }
    }

    void startEntry(const QString &line, EntryStart start)
    {
        finishSubEntry();
        BackupEntry entry;
        entry.keywordLine = line;
        entry.cells.resize(m_keyCount);
        entry.element = start == EntryStart::GleisbildElement;
        // The name as loaded is empty until a name line says otherwise: the
        // writer may give the entry an empty name line, which reads as that.
        if (m_nameColumn >= 0)
            entry.previousName = QString();
        if (start == EntryStart::CVRecord) {
            const BackupLine parsed = BackupFormat::classify(line);
            if (m_keyCount > 0)
                entry.cells[0] = parsed.name.toString();
        }
        // An element without an id line gets its page, row and column too:
        // the writer gives it an empty id line, which derives them when read.
        if (entry.element && m_settings.gMetaAddGleisBildCoords)
            deriveGleisbildCoordinates(m_layout, entry);
        m_data.entries.append(std::move(entry));
        m_entry = &m_data.entries.last();
        m_block = -1;
        m_lastKeyColumn = -1;
    }

    void place(QStringView line, const BackupLine &parsed)
    {
        if (!m_entry) {
            // cvgruppe: the group's own lines before its first record.
            m_data.groupLines.append(line.toString());
            return;
        }
        bool placed = false;
        switch (parsed.kind) {
        case BackupLine::Kind::Key:
            placed = m_layout.special != BackupLayout::Special::CVGruppe && placeKey(parsed);
            break;
        case BackupLine::Kind::Block:
            placed = m_layout.special != BackupLayout::Special::CVGruppe && openBlock(parsed);
            break;
        case BackupLine::Kind::SubKey:
            placed = m_layout.special == BackupLayout::Special::CVGruppe ? placeRecordField(parsed) : placeSubKey(parsed);
            break;
        case BackupLine::Kind::Other:
            break;
        }
        if (!placed)
            m_entry->extraLines.append(line.toString());
    }

    // After the last line.
    void finish() { finishSubEntry(); }

private:
    qsizetype keyColumnOf(QStringView key)
    {
        if (m_layout.special == BackupLayout::Special::Gleisbild) {
            if (m_entry->element) {
                if (sameName(key, m_settings.gMetaKeywordGBSid))
                    return m_layout.specialColumnGBSelementID;
                return find(key, m_layout.specialColumnGBSkoordX + 1, m_keyCount);
            }
            return find(key, 0, m_layout.specialColumnsGBSseite);
        }
        const qsizetype column = m_keyFinder.find(key, m_lastKeyColumn);
        m_lastKeyColumn = column;
        return column == m_layout.keywordCellColumn ? -1 : column;
    }

    // Short values repeat a lot (numbers, flags, types): the text last made
    // for a hash slot is shared by the equal values after it, which spares
    // most allocations of a large file. The model holds the same texts.
    QString valueOf(QStringView value)
    {
        if (value.isEmpty())
            return {};
        if (value.size() > kShortValue)
            return value.toString();
        size_t hash = size_t(value.size());
        for (const QChar c : value)
            hash = hash * 31 + c.unicode();
        QString &shared = m_shortValues[(hash ^ (hash >> 11)) % kShortValueSlots];
        if (shared.size() != value.size() || !std::equal(value.begin(), value.end(), shared.constBegin()))
            shared = value.toString();
        return shared;
    }

    qsizetype find(QStringView key, qsizetype from, qsizetype to) const
    {
        return BackupNames::firstIndexOf(m_layout.keyColumns, key, from, qMin(to, m_keyCount));
    }

    bool placeKey(const BackupLine &parsed)
    {
        const qsizetype column = keyColumnOf(parsed.name);
        if (column < 0 || !m_entry->cells.at(column).isEmpty())
            return false; // no column, or a repeated key: kept as a line
        m_entry->cells[column] = valueOf(parsed.value);
        if (column == m_nameColumn)
            m_entry->previousName = m_entry->cells.at(column);
        if (m_layout.special == BackupLayout::Special::Gleisbild && column == m_layout.specialColumnGBSelementID
            && m_settings.gMetaAddGleisBildCoords)
            deriveGleisbildCoordinates(m_layout, *m_entry);
        return true;
    }

    bool openBlock(const BackupLine &parsed)
    {
        // The block of the sub-entry before is the likely one; with names
        // that differ in more than letter case it is the search's answer.
        qsizetype block = -1;
        if (m_block >= 0 && m_blockNamesDistinct && sameName(m_layout.blocks.at(m_block).name, parsed.name))
            block = m_block;
        else
            block = m_layout.blockIndex(parsed.name);
        if (block < 0)
            return false;
        finishSubEntry();
        if (m_entry->records.size() < m_blockCount)
            m_entry->records.resize(m_blockCount);
        // A block that returns later in the entry adds to its sub-entries.
        // Entries of a file mostly have as many of them as the entry before
        // had: room for that many spares growing the list step by step.
        BackupSubEntryRecord &subEntries = m_entry->records[block];
        if (subEntries.isEmpty())
            subEntries.reserve(m_likelySubEntries[block]);
        // The fields are gathered apart and take their place when the
        // sub-entry ends (finishSubEntry).
        subEntries.append(QStringList());
        m_likelySubEntries[block] = subEntries.size();
        m_block = block;
        m_subEntry.clear();
        m_subEntryHash = 0;
        return true;
    }

    // Sub-entries repeat a lot too (the functions of locomotives of one
    // kind): an equal sub-entry made before shares its list, as short values
    // share their text. An edit of one of them detaches it from the others.
    void finishSubEntry()
    {
        if (m_block < 0)
            return;
        QStringList &fields = m_entry->records[m_block].last();
        m_block = -1;
        if (m_subEntry.isEmpty())
            return;
        QStringList &shared = m_sharedSubEntries[m_subEntryHash % kSubEntrySlots];
        if (shared != m_subEntry)
            shared = QStringList(m_subEntry.cbegin(), m_subEntry.cend()); // its own copy, of the size it needs
        fields = shared;
    }

    bool placeSubKey(const BackupLine &parsed)
    {
        if (m_block < 0)
            return false;
        const qsizetype field = BackupNames::firstIndexOf(m_layout.blocks.at(m_block).subKeys, parsed.name, 0,
                                                          m_layout.blocks.at(m_block).subKeys.size());
        if (field < 0)
            return false;
        if (m_subEntry.size() <= field)
            m_subEntry.resize(field + 1);
        else if (!m_subEntry.at(field).isEmpty())
            return false;
        m_subEntry[field] = valueOf(parsed.value);
        // Fields in another order make the same sub-entry.
        m_subEntryHash ^= qHashMulti(0, field, parsed.value);
        return true;
    }

    bool placeRecordField(const BackupLine &parsed)
    {
        const qsizetype column = find(parsed.name, 1, m_keyCount);
        if (column < 0 || !m_entry->cells.at(column).isEmpty())
            return false;
        m_entry->cells[column] = valueOf(parsed.value);
        return true;
    }

    static constexpr qsizetype kShortValue = 8;
    static constexpr size_t kShortValueSlots = 4093; // a prime spreads the hashes
    static constexpr size_t kSubEntrySlots = 4093;

    BackupDocumentData &m_data;
    const BackupLayout &m_layout;
    const BackupFormatSettings &m_settings;
    const qsizetype m_nameColumn;
    const qsizetype m_keyCount;
    const qsizetype m_blockCount;
    BackupNames::FollowingNameFinder m_keyFinder;
    qsizetype m_lastKeyColumn = -1;
    BackupEntry *m_entry = nullptr;
    qsizetype m_block = -1;
    bool m_blockNamesDistinct = true;
    // Per block, the number of sub-entries the latest entry with it had.
    std::vector<qsizetype> m_likelySubEntries = std::vector<qsizetype>(size_t(m_blockCount));
    std::vector<QString> m_shortValues = std::vector<QString>(kShortValueSlots);
    // The fields of the sub-entry being read (its place in the entry waits
    // for them) and what they hash to.
    QStringList m_subEntry;
    size_t m_subEntryHash = 0;
    std::vector<QStringList> m_sharedSubEntries = std::vector<QStringList>(kSubEntrySlots);
};

} // namespace

bool Load60213File(QStringView text, const LineScan &scan, BackupDocumentData &data, const BackupFormatSettings &s)
{
    BackupLayout layout = std::move(data.layout);
    data = BackupDocumentData();
    data.layout = std::move(layout);

    BackupTextLines reader(text);
    if (reader.atEnd())
        return false;
    const QStringView header = reader.next();
    data.preface.append(header.toString());
    if (!sameName(BackupFormat::Identify60213BackupFile(header, s), data.layout.kind))
        return false;

    QStringView line;
    for (;;) {
        if (reader.atEnd())
            return false;
        line = reader.next();
        if (BackupFormat::startsWithKeyword(line, data.layout.entryKeywords))
            break;
        data.preface.append(line.toString());
    }

    Reader placer(data, s);
    data.entries.reserve(scan.entryStarts() + 1);
    data.thisBackupEntryId[0] = line.toString();
    if (data.layout.special == BackupLayout::Special::CVGruppe)
        data.groupLines.append(line.toString());
    else
        placer.startEntry(data.thisBackupEntryId[0], EntryStart::Entry);
    // An entry line that ends the text still makes its entry, so it is saved
    // again; the file counts as not loaded all the same.
    if (reader.atEnd())
        return false;

    qsizetype index = 0;
    EntryStart start = EntryStart::None;
    BackupLine parsed;
    while (!reader.atEnd()) {
        line = reader.next();
        if (!scan.describe(index++, line, start, parsed)) {
            start = entryStart(data.layout, line, s);
            parsed = start == EntryStart::None ? BackupFormat::classify(line) : BackupLine();
        }
        if (start == EntryStart::None) {
            placer.place(line, parsed);
            continue;
        }
        // Entries mostly repeat one keyword line: they share its text.
        if (line != data.thisBackupEntryId[1])
            data.thisBackupEntryId[1] = line.toString();
        placer.startEntry(data.thisBackupEntryId[1], start);
    }
    placer.finish();
    return true;
}

} // namespace BackupLoader
