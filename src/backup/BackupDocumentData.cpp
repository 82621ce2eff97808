/*
 * Looks up key columns and blocks by name through BackupFormat::sameName, giving the first match
 * or -1. Picks the keyword line for each row: keywordLineFor takes the entry's own line, or else
 * the one defaultKeywordLine derives from the file's kind.
 */
#include "backup/BackupDocumentData.h"

#include "backup/BackupFormat.h"

namespace {

qsizetype findName(const QStringList &names, QStringView name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (BackupFormat::sameName(names.at(i), name))
            return i;
    }
    return -1;
}

} // namespace

qsizetype BackupLayout::keyColumn(QStringView key) const
{
    return key.isEmpty() ? -1 : findName(keyColumns, key);
}

qsizetype BackupLayout::blockIndex(QStringView name) const
{
    if (name.isEmpty())
        return -1;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (BackupFormat::sameName(blocks.at(i).name, name))
            return i;
    }
    return -1;
}

bool BackupDocumentData::isGleisbildElement(qsizetype row) const
{
    if (row < 0 || row >= entries.size())
        return false;
    const BackupEntry &entry = entries.at(row);
    // A loaded entry keeps the element flag the reader set; only an editor-made one is judged by
    // its first cell.
    if (!entry.keywordLine.isEmpty())
        return entry.element;
    return entry.cell(0).isEmpty();
}

QString BackupDocumentData::defaultKeywordLine(qsizetype row) const
{
    // With no keyword line taken from the file, first falls back to the kind's keyword and latest
    // falls back to first.
    const QString &first = thisBackupEntryId[0].isEmpty() ? layout.entryKeyword : thisBackupEntryId[0];
    const QString &latest = thisBackupEntryId[1].isEmpty() ? first : thisBackupEntryId[1];
    switch (layout.special) {
    case BackupLayout::Special::Preferences:
        return row == entries.size() - 1 ? latest : first;
    case BackupLayout::Special::Gleisbild:
        if (!isGleisbildElement(row))
            return first;
        // An element written under a page line would read back as a page.
        if (!layout.elementKeyword.isEmpty() && latest.contains(layout.elementKeyword, Qt::CaseInsensitive)
            && !latest.contains(layout.entryKeyword, Qt::CaseInsensitive))
            return latest;
        return layout.elementKeyword;
    case BackupLayout::Special::MfxCS2:
        // A row outside the table takes latest, like one with an empty first cell.
        if (row >= 0 && row < entries.size() && !entries.at(row).cell(0).isEmpty())
            return first;
        return latest;
    default:
        return first;
    }
}

QString BackupDocumentData::keywordLineFor(qsizetype row) const
{
    if (row >= 0 && row < entries.size() && !entries.at(row).keywordLine.isEmpty())
        return entries.at(row).keywordLine;
    return defaultKeywordLine(row);
}
