// One open CS2 backup file: the one copy of its preface, entries, columns and
// epilog that the editor window's tables show and edit. Loading, writing and
// the entry text for uploads go through it; every change is announced, so the
// item models over it follow and the window can mark itself modified.
// Widget-free: it is used without a window in tests and benchmarks.
#pragma once

#include "backup/BackupDocumentData.h"
#include "backup/BackupFormat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;

class BackupDocument : public QObject
{
    Q_OBJECT

public:
    explicit BackupDocument(QObject *parent = nullptr);
    explicit BackupDocument(const BackupFormatSettings &settings, QObject *parent = nullptr);

    // The settings the next load and every write use (the program's defaults
    // until set; the window passes BackupFormatSettings::from(app())).
    const BackupFormatSettings &settings() const { return m_settings; }
    void setSettings(const BackupFormatSettings &settings) { m_settings = settings; }

    struct LoadResult
    {
        // The kind the header names; "" when the text is no CS2 backup file,
        // and then the document is left as it was.
        QString kind;
        // With a kind: whether the entries were read (false when the file has
        // no entry, or its only entry line is its last line; the document then
        // holds what was read, at least the preface).
        bool loaded = false;
        // Some bytes were not UTF-8; they are kept as they came and saved
        // unchanged.
        bool notUtf8 = false;
        // The file has more blocks than the window has sub-entry tables: the
        // window warns that it cannot show them all (they are kept and saved).
        bool moreBlocksThanTables = false;
    };

    // Analyses and loads a whole file, replacing everything the document held
    // (preface, entries, columns, epilog) when the header names a kind. The
    // name is kept.
    LoadResult loadBytes(const QByteArray &bytes);
    LoadResult loadText(const QString &text);

    // Empties the document (a window reused for another download): no kind,
    // no columns, no lines. The name is kept.
    void clear();

    // The document's name (file name or received name); the document itself
    // does not use it.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // The kind as the header names it; "" before a successful analysis.
    QString kind() const { return m_data.layout.kind; }
    const BackupDocumentData &data() const { return m_data; }
    const BackupLayout &layout() const { return m_data.layout; }

    const QStringList &preface() const { return m_data.preface; }
    const QStringList &epilog() const { return m_data.epilog; }
    void setPreface(const QStringList &lines);
    void setEpilog(const QStringList &lines);

    const QStringList &keyColumns() const { return m_data.layout.keyColumns; }
    const QList<BackupBlock> &blocks() const { return m_data.layout.blocks; }
    // Key columns and then one column per block, as the entry table has them.
    qsizetype columnCount() const { return m_data.layout.columnCount(); }
    // The bare key or block name of a column of the entry table.
    QString columnKey(qsizetype column) const;

    qsizetype entryCount() const { return m_data.entries.size(); }
    const BackupEntry &entry(qsizetype row) const { return m_data.entries.at(row); }

    // The text of a key column; "" for a block column or outside the table.
    // The Preferences keyword cell reads as the row's keyword line, "  #" and
    // the row index.
    QString cell(qsizetype row, qsizetype column) const;
    // Sets a key column's text. False (nothing changed) for a block column, the
    // Preferences keyword cell or outside the table. In a gleisbild file whose
    // page, row and column are shown, the element id and those three cells are
    // kept in step: an edited id is written "0x" and lower-case hexadecimal and
    // gives page, row and column; an edited page, row or column rebuilds the
    // id, and a negative one takes its value back from the id. A line break
    // in the text (CR, LF or CR LF) is kept as one blank: the file format has
    // none inside a value. So are those of setSubField and setRecord.
    bool setCell(qsizetype row, qsizetype column, const QString &text);
    bool isCellEditable(qsizetype column) const;

    // Sorts the entries by the cells of a key column (CellOrder: numbers by
    // value before texts). Stable: equal cells keep their order, in either
    // direction. Counts as a change even when no entry moved.
    bool sortEntries(qsizetype column, Qt::SortOrder order);
    // Moves the entries of the given rows, in their order, to stand before the
    // entry that is now at destination (entryCount() for the end).
    bool moveEntries(QList<qsizetype> rows, qsizetype destination);

    // The Name column (the key gMetaKeywordName), -1 when there is none, and
    // its tag: the entry's previous name.
    qsizetype nameColumn() const;
    std::optional<QString> previousName(qsizetype row) const;
    // The upload stores the name the entry had when it was sent.
    void setPreviousName(qsizetype row, const QString &name);

    // The sub-entries of a block in an entry (empty outside the table).
    const BackupSubEntryRecord &record(qsizetype row, qsizetype block) const;
    QString subField(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field) const;
    // The fields the sub-entries of a block in an entry are shown in: one per
    // sub-key of the block, more when a sub-entry has more fields (they are
    // kept and written; the writer names them "hdSub-" and their number).
    qsizetype subEntryFieldCount(qsizetype row, qsizetype block) const;
    // Sets one field of a sub-entry, filling the fields before it with empty
    // ones. False outside the record or beyond subEntryFieldCount.
    bool setSubField(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field, const QString &text);
    // Replaces the sub-entries of a block in an entry, creating the block's
    // record when the entry has none.
    bool setRecord(qsizetype row, qsizetype block, const BackupSubEntryRecord &subEntries);
    // Sorts the sub-entries of a block in an entry by one field, as sortEntries.
    bool sortSubEntries(qsizetype row, qsizetype block, qsizetype field, Qt::SortOrder order);
    // Inserts empty sub-entries before `at`, or removes some.
    bool insertSubEntries(qsizetype row, qsizetype block, qsizetype at, qsizetype count);
    bool removeSubEntries(qsizetype row, qsizetype block, qsizetype at, qsizetype count);

    // Inserts empty entries (no keyword line of their own: they are written
    // with the line their position gives) before `at`, or removes some.
    bool insertEntries(qsizetype at, qsizetype count);
    bool removeEntries(qsizetype at, qsizetype count);

    // Whole rows as they are kept, for duplicating and for undoing a deletion
    // (BackupDocumentRows.cpp): an entry with everything it carries (cells,
    // previous name, records, keyword line, kept lines), and a sub-entry with
    // all its fields, also those beyond the block's sub-keys. Inserted before
    // `at` (at the end for the count); false outside the table.
    bool insertEntry(qsizetype at, const BackupEntry &entry);
    bool insertSubEntry(qsizetype row, qsizetype block, qsizetype at, const QStringList &fields);

    // The file in the writer's form.
    QByteArray toBytes() const;
    // Writes the file to an open stream; false when it did not take all bytes.
    bool Save60213File(QIODevice *stream) const;
    // The text of one entry for an upload ("" outside the table).
    QString Save60213Entry(qsizetype row, bool withPreface, bool withEpilog) const;

Q_SIGNALS:
    // Around a load or clear: every row, column and record may have changed.
    void aboutToReset();
    void didReset();
    void cellChanged(qsizetype row, qsizetype column);
    void subEntryChanged(qsizetype row, qsizetype block, qsizetype subEntry, qsizetype field);
    void entriesAboutToBeInserted(qsizetype at, qsizetype count);
    void entriesInserted(qsizetype at, qsizetype count);
    void entriesAboutToBeRemoved(qsizetype at, qsizetype count);
    void entriesRemoved(qsizetype at, qsizetype count);
    void subEntriesAboutToBeInserted(qsizetype row, qsizetype block, qsizetype at, qsizetype count);
    void subEntriesInserted(qsizetype row, qsizetype block, qsizetype at, qsizetype count);
    void subEntriesAboutToBeRemoved(qsizetype row, qsizetype block, qsizetype at, qsizetype count);
    void subEntriesRemoved(qsizetype row, qsizetype block, qsizetype at, qsizetype count);
    // Around a change of order: formerRows[i] is the row the entry (or
    // sub-entry) now at row i stood at before.
    void entriesAboutToBeReordered();
    void entriesReordered(const QList<qsizetype> &formerRows);
    void subEntriesAboutToBeReordered(qsizetype row, qsizetype block);
    void subEntriesReordered(qsizetype row, qsizetype block, const QList<qsizetype> &formerRows);
    // A record replaced as a whole (setRecord).
    void recordAboutToBeReplaced(qsizetype row, qsizetype block);
    void recordReplaced(qsizetype row, qsizetype block);
    // After every change of the contents made through the setters above (not
    // after a load or clear): the window marks itself modified.
    void contentsChanged();

private:
    bool couplesGleisbildColumn(qsizetype column) const;
    // Whether any of the four cells changed.
    bool setGleisbildCell(qsizetype row, qsizetype column, const QString &text);

    BackupFormatSettings m_settings;
    BackupDocumentData m_data;
    QString m_name;
};
