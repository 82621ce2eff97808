// The entries of File > Open recent file without the menu: each entry holds a
// document's native path (its tag) and the caption the menu shows. The filled
// entries come first without gaps; an entry with an empty tag ends the list.
// Entries are never removed, only emptied, so the menu can keep one item each.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class RecentFiles : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString tag;     // the native path; empty in an emptied entry
        QString caption; // the file name, or the path when it names no file
    };

    // Starts as the menu does: one empty entry captioned emptyCaption.
    explicit RecentFiles(const QString &emptyCaption = QStringLiteral("none"), QObject *parent = nullptr);

    qsizetype count() const { return m_entries.size(); }
    const Entry &at(qsizetype index) const { return m_entries.at(index); }
    const QList<Entry> &entries() const { return m_entries; }

    // The tags of the filled entries, in order.
    QStringList paths() const;

    // What the menu enabling makes of an entry: chosen only with a path, shown
    // only with a caption (so the "none" entry shows but cannot be chosen).
    bool isEnabled(qsizetype index) const { return !m_entries.at(index).tag.isEmpty(); }
    bool isVisible(qsizetype index) const { return !m_entries.at(index).caption.isEmpty(); }

    // Puts a path into the list; paths are compared without regard to letter
    // case. Appends it (toTop false) or puts it at the top (toTop true), while at
    // most `limit` entries hold a path; an empty path is ignored.
    void add(const QString &path, bool toTop, qint64 limit);

    // Empties every entry; the first one then shows emptyCaption.
    void clearAll(const QString &emptyCaption);

    // The caption an entry takes for a path.
    static QString captionFor(const QString &path);

Q_SIGNALS:
    // After every change of the entries, for the menu to follow.
    void changed();

private:
    void take(qsizetype index, const QString &path);
    void shiftDown(qsizetype from);

    QList<Entry> m_entries;
};
