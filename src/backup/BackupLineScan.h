// What the analysis finds out about each line after a file's first entry
// line, kept for the loader so that no line is told apart twice: whether the
// line starts an entry, and its kind, name and value (BackupFormat::classify)
// as places in the line. Eight bytes a line; a line too long for that is not
// kept, and the loader tells it apart itself.
#pragma once

#include "backup/BackupDocumentData.h"
#include "backup/BackupFormat.h"

#include <QList>

namespace BackupLoader {

// How a line after the first entry line starts an entry, if it does: in
// gleisbild files a line that is no key, block or sub-key line and holds
// "seite" (a page) or else "element" (an element); in cvgruppe files a block
// line named prg or reg (a record); in other kinds a line the entry keyword
// test accepts.
enum class EntryStart : quint8 { None, Entry, GleisbildPage, GleisbildElement, CVRecord };
EntryStart entryStart(const BackupLayout &layout, QStringView line, const BackupFormatSettings &settings);

class LineScan
{
public:
    // The next line, in file order from the line after the first entry line;
    // parsed is what classify gives for it (unused for an entry start).
    void append(QStringView line, EntryStart start, const BackupLine &parsed);
    qsizetype size() const { return m_lines.size(); }
    void reserve(qsizetype lines) { m_lines.reserve(lines); }
    qsizetype entryStarts() const { return m_entryStarts; }

    // Line `index` as appended, with its name and value as views into line;
    // false when it was not kept.
    bool describe(qsizetype index, QStringView line, EntryStart &start, BackupLine &parsed) const;

private:
    static constexpr quint16 kNoValue = 0xFFFF;
    static constexpr quint8 kNotKept = 0xFF;
    struct Line
    {
        quint16 nameBegin = 0;
        quint16 nameSize = 0;
        quint16 valueBegin = kNoValue;
        quint8 kind = 0;
        quint8 start = 0;
    };
    QList<Line> m_lines;
    qsizetype m_entryStarts = 0;
};

} // namespace BackupLoader
