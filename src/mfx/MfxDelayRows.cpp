#include "mfx/MfxDelayRows.h"

namespace MfxDelayRows {

QString RowText(qint64 ticks)
{
    if (ticks < 0 || ticks >= kRowCount)
        return {};
    // Whole milliseconds rounded down, except the fifth tick of every tenth of
    // a second (66.7 ms past it), which reads better rounded up.
    qint64 ms = ticks * 1000 / 60;
    if (ticks % 6 == 4)
        ++ms;
    // Blanks keep the short times roughly aligned with the longer ones.
    QString text = QString::number(ms);
    if (ms < 10)
        text.prepend(QStringLiteral("    "));
    else if (ms < 100)
        text.prepend(QStringLiteral("  "));
    return text + QStringLiteral(" ms");
}

qint64 RowOfTicks(qint64 ticks)
{
    return ticks >= 0 && ticks < kRowCount ? ticks : -1;
}

} // namespace MfxDelayRows
