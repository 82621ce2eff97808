// What the mfx window's tests read off its controls: the bindings of read and
// write buttons as "cv:index:count" texts and the enabled members of a group-box
// array, so a table row can name what a reply should have switched, and whether
// a label such as the status line shows its whole text.
#pragma once

#include "core/CaptionFit.h"
#include "decoder/CVReadWritePushButton.h"

#include <QLabel>
#include <QList>
#include <QStringList>

#include <cmath>

namespace MfxWindowProbes {

inline QString binding(const CVReadWritePushButton *b)
{
    return b ? QStringLiteral("%1:%2:%3").arg(b->CVnr).arg(b->CVStartIndex).arg(b->CVByteCount)
             : QStringLiteral("missing");
}

// The bindings of buttons first .. last of a pair array.
template <typename Array>
QStringList bindings(const Array &buttons, qint64 first, qint64 last)
{
    QStringList out;
    for (qint64 i = first; i <= last; ++i)
        out << binding(buttons(i));
    return out;
}

// n buttons bound to cv from firstIndex on, count bytes each.
inline QStringList expectedBindings(qint64 cv, qint64 firstIndex, qint64 n, qint64 count = 1)
{
    QStringList out;
    for (qint64 i = 0; i < n; ++i)
        out << QStringLiteral("%1:%2:%3").arg(cv).arg(firstIndex + i).arg(count);
    return out;
}

// The indexes of the enabled members of a group-box array.
template <typename Array>
QList<qint64> enabledBoxes(const Array &boxes)
{
    QList<qint64> on;
    for (qint64 i = 0; i < Array::size(); ++i) {
        if (boxes(i) && boxes(i)->isEnabled())
            on << i;
    }
    return on;
}

// The lines of after that differ from the line at the same place in before:
// what a reply changed in a page's control states.
inline QStringList changedLines(const QStringList &before, const QStringList &after)
{
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (i >= before.size() || before[i] != after[i])
            changed << after[i];
    }
    return changed;
}

// Every line of the word-wrapped label's text within its room, ink included.
inline bool showsWhole(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const CaptionFit::TextBlock block = CaptionFit::layOut(label->text(), label->font(), room.width());
    return std::ceil(block.advance.width()) <= room.width() && std::ceil(block.advance.height()) <= room.height()
        && room.top() + block.ink.bottom() <= label->height() + 1.0;
}

inline QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> out;
    for (qint64 i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace MfxWindowProbes
