/*
 * Keeps the owed reads in send order. expect appends one; take finds the oldest read of the same
 * UID and CV that still owes the index, then either finishes that read or restarts its clock.
 * expire, called repeatedly, hands back the reads found overdue at two checks in a row.
 */
#include "mfx/MfxReadWatch.h"

#include "core/TickClock.h"
#include "mfx/MfxAddress.h"

#include <utility>

void MfxReadWatch::expect(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 context, qint64 now,
                          qint64 timeoutTicks)
{
    Read read;
    read.uid = uid;
    read.cv = cv;
    read.context = context;
    read.timeoutTicks = timeoutTicks;
    read.due = tickAfter(now, timeoutTicks);
    // An index past MfxAddress::kLastIndex ends the loop, and negative indexes are skipped: index
    // -2 with count 4 keeps only 0 and 1.
    for (qint64 k = 0; k < count && index + k <= MfxAddress::kLastIndex; ++k) {
        if (index + k >= 0)
            read.missing.append(index + k);
    }
    if (!read.missing.isEmpty())
        m_reads.append(read);
}

MfxReadWatch::Taken MfxReadWatch::take(qint64 uid, qint64 cv, qint64 index, qint64 now)
{
    for (qsizetype i = 0; i < m_reads.size(); ++i) {
        Read &read = m_reads[i];
        if (read.uid != uid || read.cv != cv || !read.missing.removeOne(index))
            continue;
        Taken taken{true, read.missing.isEmpty(), read.context};
        if (taken.completed) {
            m_reads.removeAt(i);
        } else {
            // A read that still answers gets a full new time-out and two fresh checks.
            read.due = tickAfter(now, read.timeoutTicks);
            read.overdueSeen = false;
        }
        return taken;
    }
    return {};
}

QList<MfxReadWatch::Read> MfxReadWatch::expire(qint64 now)
{
    QList<Read> over;
    for (qsizetype i = 0; i < m_reads.size();) {
        Read &read = m_reads[i];
        if (now < read.due) {
            ++i;
            continue;
        }
        if (!read.overdueSeen) {
            read.overdueSeen = true;
            ++i;
            continue;
        }
        // The read is copied into over before removeAt, because read refers into m_reads. i stays
        // put because the next read moves into slot i.
        over.append(read);
        m_reads.removeAt(i);
    }
    return over;
}

QList<MfxReadWatch::Read> MfxReadWatch::takeAll()
{
    return std::exchange(m_reads, {});
}

bool MfxReadWatch::awaits(qint64 context) const
{
    for (const Read &read : m_reads) {
        if (read.context == context)
            return true;
    }
    return false;
}
