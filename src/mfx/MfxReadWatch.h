// The reads of one mfx window that are still owed bytes. Each request that went
// out is one read: the bytes it asked for (never past index 63, which no
// decoder answers), the read action it was sent for (its context, 0 for none)
// and the tick by which its next byte is due. The time-out starts when the
// request goes out and again with every byte of it that comes, so a long read
// that keeps answering is not cut short. A read is given up once it was found
// overdue at two checks in a row: a byte may be on its way while the first
// check runs.
//
// Widget-free: the window tells it what went out and what came, and asks it,
// on a timer, which reads are over.
#pragma once

#include <QList>
#include <QtGlobal>

class MfxReadWatch
{
public:
    struct Read
    {
        qint64 uid = -1;
        qint64 cv = -1;
        // The indexes still owed, ascending.
        QList<qint64> missing;
        qint64 context = 0;
        qint64 timeoutTicks = 0;
        qint64 due = 0;
        bool overdueSeen = false;
    };

    // What a byte that came meant to the reads.
    struct Taken
    {
        bool awaited = false;   // a read was owed it
        bool completed = false; // and it was that read's last
        qint64 context = 0;     // the context of that read
    };

    // Bytes index .. index + count - 1 of (uid, cv) are asked for at tick now.
    // Nothing is awaited for a count below 1.
    void expect(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 context, qint64 now, qint64 timeoutTicks);
    // A byte came at tick now. The oldest read owed it takes it; a byte no
    // read is owed (late, repeated, or never asked for) changes nothing.
    Taken take(qint64 uid, qint64 cv, qint64 index, qint64 now);
    // The reads given up at tick now, oldest first; they are owed nothing more.
    QList<Read> expire(qint64 now);
    // Every read, oldest first, owed nothing more from now on.
    QList<Read> takeAll();

    bool idle() const { return m_reads.isEmpty(); }
    // A read of this context is still owed bytes.
    bool awaits(qint64 context) const;

private:
    QList<Read> m_reads; // oldest first
};
