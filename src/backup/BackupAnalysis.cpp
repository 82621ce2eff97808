#include "backup/BackupAnalysis.h"

#include "backup/BackupLoader.h"
#include "backup/BackupTextLines.h"
#include "backup/FollowingNameFinder.h"

using BackupFormat::sameName;
using BackupNames::firstIndexOf;

namespace {

qsizetype findIn(const QStringList &names, QStringView name, qsizetype from, qsizetype to)
{
    return firstIndexOf(names, name, from, to);
}

void addSubKey(QStringList &subKeys, QStringView subKey)
{
    if (findIn(subKeys, subKey, 0, subKeys.size()) < 0)
        subKeys.append(subKey.toString());
}

// The gleisbild layout keeps page keys in front of the element id and its
// three derived columns and element keys behind them, so both kinds of row
// keep their own columns whatever keys the file brings.
struct GleisbildColumns
{
    qsizetype pageColumns = 2;
    qsizetype elementId() const { return pageColumns; }
    qsizetype firstElementKey() const { return pageColumns + 4; }
};

} // namespace

namespace BackupAnalysis {

BackupLayout Analyze60214File(QStringView text, const BackupFormatSettings &s, BackupLoader::LineScan *scan)
{
    BackupTextLines reader(text);
    const QStringView first = reader.atEnd() ? QStringView() : reader.next();
    BackupLayout layout;
    layout.kind = BackupFormat::Identify60213BackupFile(first, s);
    if (layout.kind.isEmpty())
        return layout;
    layout.special = BackupLoader::specialOf(layout.kind, s);
    layout.entryKeywords = BackupFormat::entryKeywords(layout.kind, s);
    layout.entryKeyword = layout.entryKeywords.value(0);
    if (layout.special == BackupLayout::Special::Gleisbild)
        layout.elementKeyword = s.gMetaEntryElement;
    const bool lokomotive = sameName(layout.kind, s.gMetaFileIDLokomotive);

    QStringList &keys = layout.keyColumns;
    if (layout.special == BackupLayout::Special::Gleisbild)
        keys = BackupFormat::splitColumnList(s.gMetaColumnDefaults1Gleisbild, u';');
    else if (layout.special == BackupLayout::Special::MfxCS2)
        keys = BackupFormat::splitColumnList(s.gMetaColumnDefaults1mfxdef, u';');
    if ((s.gMetaColumnPrefillWithDefaults || s.gMetaColumnPrefillWithExtDefaults) && lokomotive) {
        keys = BackupFormat::splitColumnList(s.gMetaColumnDefaults1Lokomotive, u';');
        const auto prefill = [&](const QString &title, const QString &columns) {
            if (!title.isEmpty() && layout.blockIndex(title) < 0)
                layout.blocks.append({title, BackupFormat::splitColumnList(columns, u'\\')});
        };
        prefill(s.gMetaColumnDefaults2Lokomotive, s.gMetaColumnDefaults3Lokomotive);
        if (s.gMetaColumnPrefillWithExtDefaults) {
            prefill(s.gMetaColumnDefaults8Lokomotive, s.gMetaColumnDefaults9Lokomotive);
            prefill(s.gMetaColumnDefaults4Lokomotive, s.gMetaColumnDefaults5Lokomotive);
            prefill(s.gMetaColumnDefaults6Lokomotive, s.gMetaColumnDefaults7Lokomotive);
        }
    }
    GleisbildColumns gleisbild;
    if (layout.special == BackupLayout::Special::Gleisbild) {
        // The page, row and column of an element id need their three places
        // even when the default list was shortened.
        while (keys.size() < gleisbild.firstElementKey())
            keys.append(QString());
    }

    // Lines of a backup file are rarely shorter than this; pages of the scan
    // that stay unused are never touched.
    constexpr qsizetype kShortestUsualLine = 6;
    if (scan)
        scan->reserve(text.size() / kShortestUsualLine);

    // The preface adds nothing; the first entry line is consumed with it.
    bool inEntries = false;
    while (!reader.atEnd()) {
        if (BackupFormat::startsWithKeyword(reader.next(), layout.entryKeywords)) {
            inEntries = true;
            break;
        }
    }

    // A new key goes right after the key (or block) that precedes it in its
    // entry; keyPosition counts the key and block lines of the entry.
    qsizetype keyPosition = -1;
    qsizetype previousKey = -1;     // the column of the entry's key line before
    BackupNames::FollowingNameFinder keyFinder(keys);
    qsizetype currentBlock = -1;
    bool element = false;
    bool inRecord = false;          // cvgruppe: within a prg or reg record
    QStringList recordSubKeys;      // cvgruppe: the sub-keys of all records
    while (inEntries && !reader.atEnd()) {
        const QStringView line = reader.next();
        const BackupLoader::EntryStart start = BackupLoader::entryStart(layout, line, s);
        if (start != BackupLoader::EntryStart::None) {
            if (scan)
                scan->append(line, start, {});
            keyPosition = -1;
            previousKey = -1;
            currentBlock = -1;
            element = start == BackupLoader::EntryStart::GleisbildElement;
            inRecord = start == BackupLoader::EntryStart::CVRecord;
            continue;
        }
        const BackupLine parsed = BackupFormat::classify(line);
        if (scan)
            scan->append(line, start, parsed);
        if (layout.special == BackupLayout::Special::CVGruppe) {
            if (inRecord && parsed.kind == BackupLine::Kind::SubKey)
                addSubKey(recordSubKeys, parsed.name);
            continue;
        }
        switch (parsed.kind) {
        case BackupLine::Kind::SubKey:
            if (currentBlock >= 0)
                addSubKey(layout.blocks[currentBlock].subKeys, parsed.name);
            break;
        case BackupLine::Kind::Key: {
            ++keyPosition;
            if (layout.special == BackupLayout::Special::Gleisbild) {
                if (element) {
                    if (sameName(parsed.name, s.gMetaKeywordGBSid))
                        break;
                    if (findIn(keys, parsed.name, gleisbild.firstElementKey(), keys.size()) < 0)
                        keys.append(parsed.name.toString());
                } else if (findIn(keys, parsed.name, 0, gleisbild.pageColumns) < 0) {
                    keys.insert(gleisbild.pageColumns, parsed.name.toString());
                    ++gleisbild.pageColumns;
                }
                break;
            }
            const qsizetype found = keyFinder.find(parsed.name, previousKey);
            if (found >= 0) {
                keyPosition = found;
                previousKey = found;
                break;
            }
            if (keyPosition < keys.size()) {
                keys.insert(keyPosition, parsed.name.toString());
                previousKey = keyPosition;
            } else {
                keys.append(parsed.name.toString());
                previousKey = keys.size() - 1;
            }
            keyFinder.namesChanged();
            break;
        }
        case BackupLine::Kind::Block: {
            ++keyPosition;
            currentBlock = layout.blockIndex(parsed.name);
            if (currentBlock < 0) {
                layout.blocks.append({parsed.name.toString(), {}});
                currentBlock = layout.blocks.size() - 1;
            }
            break;
        }
        case BackupLine::Kind::Other:
            break;
        }
    }

    switch (layout.special) {
    case BackupLayout::Special::Preferences:
        keys.append(QStringLiteral("Page"));
        layout.keywordCellColumn = keys.size() - 1;
        break;
    case BackupLayout::Special::CVGruppe:
        // Each prg or reg record is a row: its block name, then its fields.
        keys = QStringList{QStringLiteral("prg/reg")} + recordSubKeys;
        layout.blocks.clear();
        break;
    case BackupLayout::Special::Gleisbild:
        layout.specialColumnsGBSseite = gleisbild.pageColumns;
        layout.specialColumnGBSelementID = gleisbild.elementId();
        layout.specialColumnGBSseitenID = gleisbild.elementId() + 1;
        layout.specialColumnGBSkoordY = gleisbild.elementId() + 2;
        layout.specialColumnGBSkoordX = gleisbild.elementId() + 3;
        break;
    default:
        break;
    }
    layout.nameColumn = layout.keyColumn(s.gMetaKeywordName);
    if (layout.nameColumn == layout.keywordCellColumn)
        layout.nameColumn = -1;
    return layout;
}

} // namespace BackupAnalysis
