#include "backup/RecentFiles.h"

#include "core/PreferencesFile.h"

RecentFiles::RecentFiles(const QString &emptyCaption, QObject *parent)
    : QObject(parent)
{
    m_entries.append(Entry{QString(), emptyCaption});
}

QStringList RecentFiles::paths() const
{
    QStringList result;
    for (const Entry &entry : m_entries) {
        if (entry.tag.isEmpty())
            break;
        result << entry.tag;
    }
    return result;
}

QString RecentFiles::captionFor(const QString &path)
{
    const QFileInfo item = PreferencesFile::gmGetFolderItem(path);
    if (PreferencesFile::isNoItem(item))
        return path;
    const QString name = item.fileName();
    return name.isEmpty() ? path : name;
}

void RecentFiles::take(qsizetype index, const QString &path)
{
    m_entries[index] = Entry{path, captionFor(path)};
}

// Entries from-1 .. 0 move one place down; entry from is overwritten.
void RecentFiles::shiftDown(qsizetype from)
{
    for (qsizetype j = from; j >= 1; --j) {
        if (j < m_entries.size())
            m_entries[j] = m_entries.at(j - 1);
    }
}

void RecentFiles::add(const QString &path, bool toTop, qint64 limit)
{
    if (path.isEmpty())
        return;

    qsizetype filled = 0;
    while (filled < m_entries.size() && !m_entries.at(filled).tag.isEmpty()) {
        if (m_entries.at(filled).tag.compare(path, Qt::CaseInsensitive) == 0) {
            if (!toTop)
                return;
            // The entry moves to the top and takes the new spelling.
            shiftDown(filled);
            take(0, path);
            Q_EMIT changed();
            return;
        }
        ++filled;
    }

    if (filled < limit) {
        if (filled == m_entries.size())
            m_entries.append(Entry{});
        if (toTop) {
            shiftDown(filled);
            take(0, path);
        } else {
            take(filled, path);
        }
        Q_EMIT changed();
        return;
    }

    // Full: appending drops the path, putting it on top drops the entry at the
    // limit's last place. Entries beyond the limit (left from a larger one) stay.
    if (!toTop)
        return;
    shiftDown(limit - 1);
    take(0, path);
    Q_EMIT changed();
}

void RecentFiles::clearAll(const QString &emptyCaption)
{
    for (Entry &entry : m_entries)
        entry = Entry{};
    m_entries[0].caption = emptyCaption;
    Q_EMIT changed();
}
