// The parts of one CS2 backup file as the reader leaves them and the writer
// takes them: preface, entries (cells, the Name cell's previous name, the
// sub-entries of every block, the entry's own keyword line), key and block
// columns, epilog. Plain values, so engines and tests use them without Qt models.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A block: its name (as first met in the file) and the names of its sub-keys,
// in the order they were first met. A sub-entry's field k is the value of
// subKeys[k].
struct BackupBlock
{
    QString name;
    QStringList subKeys;
};

// The sub-entries of one block in one entry, one per block line, in file
// order; each is its list of fields (missing trailing fields are empty).
using BackupSubEntryRecord = QList<QStringList>;

struct BackupEntry
{
    // The line that started the entry, kept verbatim and written back. Empty in
    // an entry made by the editor: the writer then takes the line the document
    // gives for its position (BackupDocumentData::defaultKeywordLine).
    QString keywordLine;
    // One text per key column; a shorter list reads as empty cells.
    QStringList cells;
    // The Name column's tag: the name as loaded or as last uploaded. Unset in
    // an entry made by the editor.
    std::optional<QString> previousName;
    // One record per block column; a shorter list reads as empty records.
    QList<BackupSubEntryRecord> records;
    // Lines of the entry that the format gives no place (no key, block or
    // sub-key line, a repeated key, a sub-key line before any block): kept
    // verbatim and written after the entry's key lines, so nothing is lost.
    QStringList extraLines;
    // gleisbild: the entry is a track-diagram element, not a page. An entry
    // made by the editor (no keyword line) counts as an element while its
    // first cell is empty.
    bool element = false;

    QString cell(qsizetype column) const { return column >= 0 && column < cells.size() ? cells.at(column) : QString(); }
};

// The columns the analysis finds, and what some kinds add to them.
struct BackupLayout
{
    // The kind as the header names it; "" when the text is no CS2 backup file.
    QString kind;
    // Kinds with rules of their own.
    enum class Special { None, Preferences, Gleisbild, CVGruppe, MfxCS2 };
    Special special = Special::None;
    // The line a new entry takes when the file had none to copy: the kind's
    // first entry keyword, and in gleisbild files the element keyword for
    // elements. Empty for a kind without entries.
    QString entryKeyword;
    QString elementKeyword;
    // All entry keywords of the kind, for the entry test.
    QStringList entryKeywords;
    // Key columns, headed by the bare key. Block columns follow them in the
    // entry table, one per block.
    QStringList keyColumns;
    // Every block of the file, not only the ones the window has tables for.
    QList<BackupBlock> blocks;

    // The Name column (the key gMetaKeywordName), whose cell keeps the
    // entry's previous name as its tag; -1 when there is none.
    qsizetype nameColumn = -1;

    // Preferences: the column "Page" that shows each entry's keyword line and
    // row index; it is derived, never written. -1 in other kinds.
    qsizetype keywordCellColumn = -1;

    // gleisbild: page rows use the first specialColumnsGBSseite columns,
    // element rows the element id column and the columns after the three
    // derived ones (page, row and column of the element id, never written).
    // All -1 in other kinds.
    qsizetype specialColumnsGBSseite = -1;
    qsizetype specialColumnGBSelementID = -1;
    qsizetype specialColumnGBSseitenID = -1;
    qsizetype specialColumnGBSkoordY = -1;
    qsizetype specialColumnGBSkoordX = -1;

    // The window shows sub-entry tables for this many blocks; more blocks are
    // kept and written, and the window warns that it cannot show them.
    static constexpr qsizetype kSubEntryTables = 7;
    bool hasMoreBlocksThanTables() const { return blocks.size() > kSubEntryTables; }

    qsizetype columnCount() const { return keyColumns.size() + blocks.size(); }
    bool isBlockColumn(qsizetype column) const { return column >= keyColumns.size() && column < columnCount(); }
    // The block of a column of the entry table, or -1 for a key column.
    qsizetype blockOfColumn(qsizetype column) const { return isBlockColumn(column) ? column - keyColumns.size() : -1; }

    // Whole-name lookups, letter case ignored; -1 when absent.
    qsizetype keyColumn(QStringView key) const;
    qsizetype blockIndex(QStringView name) const;
};

struct BackupDocumentData
{
    BackupLayout layout;
    // The header line and the lines before the first entry, verbatim.
    QStringList preface;
    // cvgruppe: the group's own line and the lines before its first prg or
    // reg record, verbatim; the writer writes them after the preface.
    QStringList groupLines;
    QList<BackupEntry> entries;
    // Lines written after the last entry; the reader leaves it empty.
    QStringList epilog;
    // The first entry keyword line of the file and the latest other one, the
    // lines a new entry takes (see defaultKeywordLine).
    std::array<QString, 2> thisBackupEntryId;
    // Some bytes of the file were not UTF-8; they are kept in the text as they
    // came and written back unchanged (BackupFormat::decodeKeepingBytes).
    bool hasBytesNotUtf8 = false;

    // The keyword line the writer uses for a row: the entry's own, or for an
    // entry made by the editor the line of its position: the latest keyword
    // line for the last row of a Preferences file and for mfxcs2 rows with an
    // empty first cell, the first keyword line otherwise; gleisbild elements
    // take the latest line when it is an element line, else the element
    // keyword. Without such lines, the kind's keyword.
    QString keywordLineFor(qsizetype row) const;
    QString defaultKeywordLine(qsizetype row) const;
    // gleisbild: whether the row is written as an element (see BackupEntry::element).
    bool isGleisbildElement(qsizetype row) const;
};
