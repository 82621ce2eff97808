#include "backup/BackupLoader.h"

#include "backup/TextInputString.h"
#include "core/NumberText.h"

#include <QHash>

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
    {
    }

    void startEntry(const QString &line, EntryStart start)
    {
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
    }

    void place(QStringView line)
    {
        if (!m_entry) {
            // cvgruppe: the group's own lines before its first record.
            m_data.groupLines.append(line.toString());
            return;
        }
        const BackupLine parsed = BackupFormat::classify(line);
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

private:
    qsizetype keyColumnOf(QStringView key) const
    {
        if (m_layout.special == BackupLayout::Special::Gleisbild) {
            if (m_entry->element) {
                if (sameName(key, m_settings.gMetaKeywordGBSid))
                    return m_layout.specialColumnGBSelementID;
                return find(key, m_layout.specialColumnGBSkoordX + 1, m_keyCount);
            }
            return find(key, 0, m_layout.specialColumnsGBSseite);
        }
        const qsizetype column = find(key, 0, m_keyCount);
        return column == m_layout.keywordCellColumn ? -1 : column;
    }

    // Short values repeat a lot (numbers, flags, types); sharing one copy of
    // each spares most allocations of a large file. The keys view the text,
    // which outlives the load.
    QString valueOf(QStringView value)
    {
        if (value.isEmpty())
            return {};
        if (value.size() > 8)
            return value.toString();
        const auto shared = m_shortValues.constFind(value);
        if (shared != m_shortValues.constEnd())
            return *shared;
        QString text = value.toString();
        if (m_shortValues.size() < 4096)
            m_shortValues.insert(value, text);
        return text;
    }

    qsizetype find(QStringView key, qsizetype from, qsizetype to) const
    {
        for (qsizetype i = qMax<qsizetype>(from, 0); i < qMin(to, m_keyCount); ++i) {
            if (sameName(m_layout.keyColumns.at(i), key))
                return i;
        }
        return -1;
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
        const qsizetype block = m_layout.blockIndex(parsed.name);
        if (block < 0)
            return false;
        if (m_entry->records.size() < m_blockCount)
            m_entry->records.resize(m_blockCount);
        // A block that returns later in the entry adds to its sub-entries.
        QStringList fields;
        fields.reserve(m_layout.blocks.at(block).subKeys.size());
        m_entry->records[block].append(std::move(fields));
        m_block = block;
        return true;
    }

    bool placeSubKey(const BackupLine &parsed)
    {
        if (m_block < 0)
            return false;
        const QStringList &subKeys = m_layout.blocks.at(m_block).subKeys;
        qsizetype field = -1;
        for (qsizetype i = 0; i < subKeys.size(); ++i) {
            if (sameName(subKeys.at(i), parsed.name)) {
                field = i;
                break;
            }
        }
        if (field < 0)
            return false;
        QStringList &fields = m_entry->records[m_block].last();
        if (fields.size() <= field)
            fields.resize(field + 1);
        else if (!fields.at(field).isEmpty())
            return false;
        fields[field] = valueOf(parsed.value);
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

    BackupDocumentData &m_data;
    const BackupLayout &m_layout;
    const BackupFormatSettings &m_settings;
    const qsizetype m_nameColumn;
    const qsizetype m_keyCount;
    const qsizetype m_blockCount;
    BackupEntry *m_entry = nullptr;
    qsizetype m_block = -1;
    QHash<QStringView, QString> m_shortValues;
};

} // namespace

bool Load60213File(const QString &text, BackupDocumentData &data, const BackupFormatSettings &s)
{
    BackupLayout layout = std::move(data.layout);
    data = BackupDocumentData();
    data.layout = std::move(layout);

    TextInputString reader(text);
    if (reader.IsEOF())
        return false;
    const QStringView header = reader.ReadLineView();
    data.preface.append(header.toString());
    if (!sameName(BackupFormat::Identify60213BackupFile(header, s), data.layout.kind))
        return false;

    QStringView line;
    for (;;) {
        if (reader.IsEOF())
            return false;
        line = reader.ReadLineView();
        if (BackupFormat::startsWithKeyword(line, data.layout.entryKeywords))
            break;
        data.preface.append(line.toString());
    }

    Reader placer(data, s);
    data.thisBackupEntryId[0] = line.toString();
    if (data.layout.special == BackupLayout::Special::CVGruppe)
        data.groupLines.append(line.toString());
    else
        placer.startEntry(data.thisBackupEntryId[0], EntryStart::Entry);
    // An entry line that ends the text still makes its entry, so it is saved
    // again; the file counts as not loaded all the same.
    if (reader.IsEOF())
        return false;

    while (!reader.IsEOF()) {
        line = reader.ReadLineView();
        const EntryStart start = entryStart(data.layout, line, s);
        if (start == EntryStart::None) {
            placer.place(line);
            continue;
        }
        const QString keywordLine = line.toString();
        data.thisBackupEntryId[1] = keywordLine;
        placer.startEntry(keywordLine, start);
    }
    return true;
}

} // namespace BackupLoader
