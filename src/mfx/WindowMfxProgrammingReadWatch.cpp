// The reads in flight: every read awaited byte by byte until its last byte or
// its time-out, and the busy indicator ended with them.
#include "mfx/MfxWriteOperation.h"

#include "App.h"
#include "core/TickClock.h"
#include "mfx/MfxReportTexts.h"

#include <QLabel>
#include <QTimer>

namespace {

// How often the awaited reads are looked at. A read is given up at the second
// look that finds it overdue, so this also bounds how late that is.
constexpr int kReadWatchCheckMs = 50;

} // namespace

// ------------------------------------------------------------ awaiting

void WindowMfxProgramming::awaitRead(qint64 uid, qint64 cv, qint64 index, qint64 count)
{
    const qint64 timeout =
        MfxWriteWait::timeoutTicks(app().gDelayTicksBetweenMfxCVRead, app().gDelayTicksTimeoutMfxCVWrite);
    m_readWatch.expect(uid, cv, index, count, 0, app().tickClock().ticks(), timeout);
    if (m_readWatch.idle())
        return;
    if (!m_readWatchTimer) {
        m_readWatchTimer = new QTimer(this);
        m_readWatchTimer->setInterval(kReadWatchCheckMs);
        connect(m_readWatchTimer, &QTimer::timeout, this, [this] { checkOverdueReads(); });
    }
    if (!m_readWatchTimer->isActive())
        m_readWatchTimer->start();
}

bool WindowMfxProgramming::readsAwaited() const
{
    return !m_readWatch.idle();
}

MfxReadWatch::Taken WindowMfxProgramming::takeReadByte(qint64 cv, qint64 index)
{
    return m_readWatch.take(addressFieldUid(), cv, index, app().tickClock().ticks());
}

void WindowMfxProgramming::readByteRouted(const MfxReadWatch::Taken &taken)
{
    if (taken.completed)
        endBusyUnlessSomethingRuns();
}

void WindowMfxProgramming::checkOverdueReads()
{
    const QList<MfxReadWatch::Read> over = m_readWatch.expire(app().tickClock().ticks());
    if (!over.isEmpty())
        endOverdueReads(over);
    if (m_readWatch.idle() && m_readWatchTimer)
        m_readWatchTimer->stop();
}

void WindowMfxProgramming::EndAwaitedReadsAsTimedOut()
{
    const QList<MfxReadWatch::Read> over = m_readWatch.takeAll();
    if (over.isEmpty()) {
        DisableChasingArrowAndCancelButton();
        return;
    }
    endOverdueReads(over);
}

void WindowMfxProgramming::endOverdueReads(const QList<MfxReadWatch::Read> &reads)
{
    // One report for the lot, as one error is shown once: the oldest read
    // is the one the others were waiting behind.
    const MfxReadWatch::Read &first = reads.constFirst();
    ShowStatusError(MfxReportTexts::readTimeout(first.uid, first.cv, first.missing));
    // A scan goes on from its replies; without them it is over.
    thisReadingIsPending = false;
    endBusyUnlessSomethingRuns();
}

void WindowMfxProgramming::failReadsUnderWay()
{
    m_readWatch.takeAll();
}

bool WindowMfxProgramming::writeAwaitsConfirmation() const
{
    for (const WriteOperation *operation : m_writeOperations) {
        if (operation->awaitsConfirmation())
            return true;
    }
    return false;
}

void WindowMfxProgramming::endBusyUnlessSomethingRuns()
{
    if (busy() && m_readWatch.idle() && m_pacedReadRuns == 0 && !writeAwaitsConfirmation())
        DisableChasingArrowAndCancelButton();
}

WindowMfxProgramming::PacedReadRun::PacedReadRun(WindowMfxProgramming &window)
    : m_window(&window)
{
    ++window.m_pacedReadRuns;
}

WindowMfxProgramming::PacedReadRun::~PacedReadRun()
{
    if (m_window)
        --m_window->m_pacedReadRuns;
}
