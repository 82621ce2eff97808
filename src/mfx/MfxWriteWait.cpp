/*
 * Keeps one write's wait as an Outcome and two tick deadlines. confirm, cancel and abandon set the
 * outcome from event handlers, and pass, polled with the current tick, turns an overdue Pending
 * wait into TimedOut and says whether the loop may stop.
 */
#include "mfx/MfxWriteWait.h"

#include "core/TickClock.h"

MfxWriteWait::MfxWriteWait(qint64 uid, qint64 cv, qint64 index)
    : m_uid(uid)
    , m_cv(cv)
    , m_index(index)
{
}

MfxWriteWait::MfxWriteWait(qint64 uid, qint64 cv, qint64 index, qint64 sentAt, qint64 minimumTicks,
                           qint64 timeoutFrom, qint64 timeoutTicks)
    : MfxWriteWait(uid, cv, index)
{
    startClock(sentAt, minimumTicks, timeoutFrom, timeoutTicks);
}

void MfxWriteWait::startClock(qint64 sentAt, qint64 minimumTicks, qint64 timeoutFrom, qint64 timeoutTicks)
{
    m_minimumEnd = tickAfter(sentAt, minimumTicks);
    m_timeoutEnd = tickAfter(timeoutFrom, timeoutTicks);
}

bool MfxWriteWait::awaits(qint64 uid, qint64 cv, qint64 index) const
{
    // A wait that is already decided claims no byte, so a late or repeated confirmation of the
    // same byte is not taken by it.
    return pending() && uid == m_uid && cv == m_cv && index == m_index;
}

void MfxWriteWait::confirm(bool ok)
{
    if (pending())
        m_outcome = ok ? Outcome::Confirmed : Outcome::Refused;
}

void MfxWriteWait::cancel()
{
    // A Cancel after the answer still ends the wait at once, without waiting
    // out the minimum: the user asked to stop.
    if (m_outcome != Outcome::Abandoned)
        m_outcome = Outcome::Cancelled;
}

void MfxWriteWait::abandon()
{
    // Unconditional, so it replaces even a decided outcome, and a later cancel leaves it
    // Abandoned.
    m_outcome = Outcome::Abandoned;
}

MfxWriteWait::Pass MfxWriteWait::pass(qint64 now)
{
    Pass result;
    // The time-out is checked before the switch, so an overdue Pending wait is decided on this
    // pass. reportTimeout is true only on the pass that made the change, because later passes no
    // longer see Pending.
    if (pending() && now >= m_timeoutEnd) {
        m_outcome = Outcome::TimedOut;
        result.reportTimeout = true;
    }
    switch (m_outcome) {
    case Outcome::Cancelled:
    case Outcome::Abandoned:
        result.ended = true;
        break;
    case Outcome::Pending:
        break;
    case Outcome::Confirmed:
    case Outcome::Refused:
    case Outcome::TimedOut:
        // An answered wait still holds until the minimum. With sentAt 100 and minimumTicks 30, a
        // confirmation at tick 105 ends the wait on the first pass at tick 130 or later. Before
        // startClock, m_minimumEnd is the maximum, so these outcomes never end the wait.
        result.ended = now >= m_minimumEnd;
        break;
    }
    return result;
}
