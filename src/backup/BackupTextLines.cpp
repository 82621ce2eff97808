#include "backup/BackupTextLines.h"

namespace {

// Nearly every character is above CR: one comparison tells it apart.
inline bool endsLine(QChar c)
{
    return c.unicode() <= u'\r' && (c == u'\n' || c == u'\r');
}

} // namespace

BackupTextLines::BackupTextLines(QStringView text)
    : m_text(text)
{
    // Only the first line end is looked at: the rest of the text is read
    // once, line by line, and not searched for a CR beforehand.
    const QChar *chars = text.data();
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && !endsLine(chars[first]))
        ++first;
    if (first + 1 >= size)
        return; // no line end, or only at the very end
    const char16_t end = chars[first].unicode();
    const char16_t other = end == u'\r' ? u'\n' : u'\r';
    if (chars[first + 1] == other) {
        m_pairFirst = end;
        m_pairSecond = other;
    }
}

QStringView BackupTextLines::next()
{
    const qsizetype size = m_text.size();
    const qsizetype from = m_position;
    if (from >= size)
        return {};
    // Lines are short: a plain loop beats a call per line.
    const QChar *chars = m_text.data();
    qsizetype end = from;
    while (end < size && !endsLine(chars[end]))
        ++end;
    const bool pair = m_pairFirst != 0 && end + 1 < size && chars[end] == m_pairFirst && chars[end + 1] == m_pairSecond;
    m_position = end + (pair ? 2 : 1);
    return m_text.sliced(from, end - from);
}
