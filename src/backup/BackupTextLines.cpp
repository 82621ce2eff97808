#include "backup/BackupTextLines.h"

BackupTextLines::BackupTextLines(QStringView text)
    : m_text(text)
{
    const qsizetype cr = text.indexOf(u'\r');
    m_hasCR = cr >= 0;
    if (!m_hasCR)
        return; // LF alone, or no line end at all
    const qsizetype lf = text.indexOf(u'\n');
    const qsizetype first = lf >= 0 && lf < cr ? lf : cr;
    const char16_t end = text[first].unicode();
    const char16_t other = end == u'\r' ? u'\n' : u'\r';
    if (first + 1 < text.size() && text[first + 1] == other) {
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
    if (!m_hasCR) {
        while (end < size && chars[end] != u'\n')
            ++end;
        m_position = end + 1;
        return m_text.sliced(from, end - from);
    }
    while (end < size && chars[end] != u'\r' && chars[end] != u'\n')
        ++end;
    const bool pair = end + 1 < size && chars[end] == m_pairFirst && chars[end + 1] == m_pairSecond;
    m_position = end + (pair ? 2 : 1);
    return m_text.sliced(from, end - from);
}
