// The lines of a backup file's text as the document reads them, one after the
// other, as views into the text (which must outlive them): nothing is copied.
// The file's own line end (decided by its first CR or LF: CR LF, CR, LF or
// LF CR) ends a line, and so does every other CR or LF, so no line holds a
// break that the writer's line ends would turn into another line. A final
// line end gives no empty last line.
#pragma once

#include <QStringView>

class BackupTextLines
{
public:
    explicit BackupTextLines(QStringView text);

    bool atEnd() const { return m_position >= m_text.size(); }
    // The next line without its line end; empty at the end.
    QStringView next();

private:
    QStringView m_text;
    qsizetype m_position = 0;
    // The first and second character of the file's two-character line end
    // (CR LF or LF CR); 0 when the file's line end is a single character.
    char16_t m_pairFirst = 0;
    char16_t m_pairSecond = 0;
};
