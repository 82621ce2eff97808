// The wait of one confirmed mfx write: after the byte went out, the write waits
// at least a minimum time, and ends once the decoder confirmed that very byte
// (its UID, CV and index), its time-out passed, the user cancelled or the window
// is going away. The wait is polled after every event pump with the tick counter;
// it keeps no clock of its own, so it is exact on any tick clock.
//
// The wait awaits its byte from before the frame goes out: a link may process
// events while it sends (its delay after a command), and a prompt decoder
// confirms within that time. Its times start once the send has returned.
//
// Widget-free: the window runs the loop and makes the reports it is told to.
#pragma once

#include <QtGlobal>

#include <limits>

class MfxWriteWait
{
public:
    enum class Outcome {
        Pending,   // still waiting
        Confirmed, // the decoder took the byte
        Refused,   // the decoder answered, but did not take it
        TimedOut,  // no answer within the time-out
        Cancelled, // the user pressed Cancel
        Abandoned, // the window closed or the program quits
    };

    // The time-out of a write operation, fixed when it starts: never shorter
    // than the minimum, so the minimum has passed whenever the time-out has.
    static qint64 timeoutTicks(qint64 delayBetweenReads, qint64 delayTimeoutWrite)
    {
        return qMax(delayBetweenReads, delayTimeoutWrite);
    }

    // Awaits the byte; its times start with startClock.
    MfxWriteWait(qint64 uid, qint64 cv, qint64 index);
    // Awaits the byte with its times started at once.
    MfxWriteWait(qint64 uid, qint64 cv, qint64 index, qint64 sentAt, qint64 minimumTicks, qint64 timeoutFrom,
                 qint64 timeoutTicks);

    // sentAt and timeoutFrom are two readings of the tick counter taken one after
    // the other right after sending; the minimum runs from the first, the
    // time-out from the second. A confirmation taken before still counts.
    void startClock(qint64 sentAt, qint64 minimumTicks, qint64 timeoutFrom, qint64 timeoutTicks);

    qint64 uid() const { return m_uid; }
    qint64 cv() const { return m_cv; }
    qint64 index() const { return m_index; }
    qint64 minimumEnd() const { return m_minimumEnd; }
    qint64 timeoutEnd() const { return m_timeoutEnd; }
    Outcome outcome() const { return m_outcome; }
    bool pending() const { return m_outcome == Outcome::Pending; }

    // Whether a confirmation names the byte waited for.
    bool awaits(qint64 uid, qint64 cv, qint64 index) const;
    // The decoder's confirmation of this byte; one that comes after the wait
    // was decided changes nothing.
    void confirm(bool ok);
    void cancel();
    void abandon();

    // What one pass of the loop decides at tick `now`, after the events were
    // processed: whether the time-out is to be reported now (once) and whether
    // the wait is over. Until the clock has started, the wait is over only when
    // cancelled or abandoned.
    struct Pass
    {
        bool reportTimeout = false;
        bool ended = false;
    };
    Pass pass(qint64 now);

private:
    qint64 m_uid;
    qint64 m_cv;
    qint64 m_index;
    // Out of reach until the clock starts.
    qint64 m_minimumEnd = std::numeric_limits<qint64>::max();
    qint64 m_timeoutEnd = std::numeric_limits<qint64>::max();
    Outcome m_outcome = Outcome::Pending;
};
