/*
 * Holds a text and hands it out line by line. Position is 1-based, and a single line ending is
 * detected from the first CR or LF. SetContents resets both of these; ReadLineView returns views
 * into Contents, which stay valid only until Contents changes.
 */
#include "backup/TextInputString.h"

void TextInputString::SetContents(const QString &text)
{
    Contents = text;
    SetPosition(1);
    DetectEOLType();
}

void TextInputString::DetectEOLType()
{
    // CRLF stays when the text has no CR or LF, so a text without line endings reads as one line.
    EOLType = CRLF;
    const qsizetype size = Contents.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = Contents.at(i);
        if (c == u'\r') {
            EOLType = i + 1 < size && Contents.at(i + 1) == u'\n' ? CRLF : CR;
            return;
        }
        if (c == u'\n') {
            EOLType = i + 1 < size && Contents.at(i + 1) == u'\r' ? LFCR : LF;
            return;
        }
    }
}

QStringView TextInputString::ReadLineView()
{
    const qsizetype size = Contents.size();
    // Position counts from 1, so from is the 0-based start of the next line.
    const qsizetype from = qMax<qsizetype>(Position, 1) - 1;
    if (from >= size) {
        Position = size + 1;
        return {};
    }
    const QStringView contents(Contents);
    QStringView separator;
    switch (EOLType) {
    case CRLF: separator = u"\r\n"; break;
    case CR: separator = u"\r"; break;
    case LF: separator = u"\n"; break;
    case LFCR: separator = u"\n\r"; break;
    default: break;
    }
    if (separator.isEmpty()) {
        Position = size + 1;
        return contents.sliced(from);
    }
    // A one-character ending is searched for as a single QChar.
    qsizetype end = separator.size() == 1 ? contents.indexOf(separator.front(), from) : contents.indexOf(separator, from);
    if (end < 0) {
        Position = size + 1;
        return contents.sliced(from);
    }
    // For example, "ab\r\ncd" with CRLF finds end 2 and returns "ab". Position becomes 5, which is
    // index 4 plus 1, where "cd" starts.
    Position = end + separator.size() + 1;
    return contents.sliced(from, end - from);
}
