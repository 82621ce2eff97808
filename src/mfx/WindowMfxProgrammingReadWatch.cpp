// The reads in flight: every read awaited byte by byte until its last byte or
// its time-out, the busy indicator ended with them, and what a failed read
// emptied put back.
#include "mfx/MfxWriteOperation.h"

#include "App.h"
#include "core/TickClock.h"
#include "mfx/MfxReportTexts.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

namespace {

// How often the awaited reads are looked at. A read is given up at the second
// look that finds it overdue, so this also bounds how late that is.
constexpr int kReadWatchCheckMs = 50;

} // namespace

// ------------------------------------------------------------ read actions

void WindowMfxProgramming::ReadAfterEmptying(const std::function<void()> &emptying, const std::function<void()> &send)
{
    const QPointer<WindowMfxProgramming> self(this);
    const qint64 context = ++m_lastReadContext;
    QList<MfxShownValues::Change> changes = MfxShownValues::changesOf(PagePanelCV, emptying);
    if (!self)
        return;
    m_emptiedReads[context].changes = std::move(changes);
    const qint64 outer = std::exchange(m_readContext, context);
    if (send)
        send();
    if (!self)
        return;
    m_readContext = outer;
    const auto entry = m_emptiedReads.find(context);
    if (entry == m_emptiedReads.end())
        return;
    entry->second.open = false;
    settleEmptiedRead(context);
}

void WindowMfxProgramming::settleEmptiedRead(qint64 context)
{
    const auto entry = m_emptiedReads.find(context);
    if (entry == m_emptiedReads.end() || entry->second.open || m_readWatch.awaits(context))
        return;
    // A request was made but nothing went out (no link, no address, a Cancel
    // still standing): the emptying stood for nothing. Without a request
    // (the decoder lacks the group) the emptied controls have nothing of
    // this decoder's to show.
    if (entry->second.requested && !entry->second.sent) {
        const QList<MfxShownValues::Change> changes = entry->second.changes;
        m_emptiedReads.erase(entry);
        putBackEmptied(changes);
        return;
    }
    m_emptiedReads.erase(entry);
}

void WindowMfxProgramming::putBackEmptied(const QList<MfxShownValues::Change> &changes)
{
    MfxShownValues::putBack(changes);
    // The curves are drawn from their lists.
    update();
}

void WindowMfxProgramming::failEmptiedRead(qint64 context)
{
    const auto entry = m_emptiedReads.find(context);
    if (entry == m_emptiedReads.end())
        return;
    // A copy: putting values back runs change handlers.
    const QList<MfxShownValues::Change> changes = entry->second.changes;
    const QPointer<WindowMfxProgramming> self(this);
    putBackEmptied(changes);
    if (self)
        settleEmptiedRead(context);
}

void WindowMfxProgramming::readOfContextCompleted(qint64 context)
{
    const auto entry = m_emptiedReads.find(context);
    if (entry == m_emptiedReads.end())
        return;
    // What the read's bytes filled in is the decoder's now; a later failure
    // of the same action puts back only what is still empty.
    entry->second.changes.removeIf([](const MfxShownValues::Change &c) { return !MfxShownValues::stillEmptied(c); });
    settleEmptiedRead(context);
}

// ------------------------------------------------------------ awaiting

void WindowMfxProgramming::noteReadRequested()
{
    if (const auto entry = m_emptiedReads.find(m_readContext); entry != m_emptiedReads.end())
        entry->second.requested = true;
}

void WindowMfxProgramming::awaitRead(qint64 uid, qint64 cv, qint64 index, qint64 count)
{
    const qint64 timeout =
        MfxWriteWait::timeoutTicks(app().gDelayTicksBetweenMfxCVRead, app().gDelayTicksTimeoutMfxCVWrite);
    m_readWatch.expect(uid, cv, index, count, m_readContext, app().tickClock().ticks(), timeout);
    if (const auto entry = m_emptiedReads.find(m_readContext); entry != m_emptiedReads.end())
        entry->second.sent = true;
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
    if (!taken.completed)
        return;
    readOfContextCompleted(taken.context);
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
    const QPointer<WindowMfxProgramming> self(this);
    for (const MfxReadWatch::Read &read : reads) {
        failEmptiedRead(read.context);
        if (!self)
            return;
    }
    endBusyUnlessSomethingRuns();
}

void WindowMfxProgramming::failReadsUnderWay()
{
    m_readWatch.takeAll();
    // Every read action fails, also one between two of its reads: what it
    // has not read yet comes back.
    QList<qint64> contexts;
    for (const auto &[context, emptied] : m_emptiedReads)
        contexts << context;
    const QPointer<WindowMfxProgramming> self(this);
    for (const qint64 context : std::as_const(contexts)) {
        failEmptiedRead(context);
        if (!self)
            return;
    }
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
