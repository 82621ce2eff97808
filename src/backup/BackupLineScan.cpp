/*
 * Packs what the analysis learned about each line into an eight-byte record and unpacks it again
 * as views into the same line, so the loader need not classify it twice. Index 0 is the line after
 * the first entry line, so append and describe must see the lines in the same order.
 */
#include "backup/BackupLineScan.h"

namespace BackupLoader {

void LineScan::append(QStringView line, EntryStart start, const BackupLine &parsed)
{
    Line kept;
    // Offsets are 16-bit and 0xFFFF means no value, so a line of 65535 units or more is marked not
    // kept; describe then returns false and the loader classifies the line itself.
    if (line.size() >= kNoValue) {
        kept.kind = kNotKept;
        m_lines.append(kept);
        return;
    }
    kept.start = quint8(start);
    // An entry start keeps only its start; parsed is not read for it.
    if (start != EntryStart::None) {
        ++m_entryStarts;
        m_lines.append(kept);
        return;
    }
    kept.kind = quint8(parsed.kind);
    if (parsed.kind != BackupLine::Kind::Other) {
        kept.nameBegin = quint16(parsed.name.data() - line.data());
        kept.nameSize = quint16(parsed.name.size());
        // A null value leaves valueBegin at kNoValue, which describe turns back into a null view.
        if (!parsed.value.isNull())
            kept.valueBegin = quint16(parsed.value.data() - line.data());
    }
    m_lines.append(kept);
}

bool LineScan::describe(qsizetype index, QStringView line, EntryStart &start, BackupLine &parsed) const
{
    if (index < 0 || index >= m_lines.size())
        return false;
    const Line &kept = m_lines.at(index);
    // A line that is not the one described (never, when the loader reads the
    // text the analysis read) is told apart anew rather than cut wrongly.
    if (kept.kind == kNotKept || kept.nameBegin + kept.nameSize > line.size()
        || (kept.valueBegin != kNoValue && kept.valueBegin > line.size()))
        return false;
    start = EntryStart(kept.start);
    parsed = BackupLine();
    parsed.kind = BackupLine::Kind(kept.kind);
    if (parsed.kind != BackupLine::Kind::Other) {
        parsed.name = line.sliced(kept.nameBegin, kept.nameSize);
        if (kept.valueBegin != kNoValue)
            parsed.value = line.sliced(kept.valueBegin);
    }
    return true;
}

} // namespace BackupLoader
