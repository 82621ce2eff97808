// The reads in flight: every read awaited byte by byte until its last byte or
// its time-out, the busy indicator ended with them, what a failed read emptied
// put back, and the bytes the decoder is known to hold.
#include "mfx/MfxWriteOperation.h"

#include "App.h"
#include "core/TickClock.h"
#include "mfx/MfxAddress.h"
#include "mfx/MfxReplyRouting.h"
#include "mfx/MfxReportTexts.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

namespace {

// How often the awaited reads are looked at. A read is given up at the second
// look that finds it overdue, so this also bounds how late that is.
constexpr int kReadWatchCheckMs = 50;

qint64 byteKey(qint64 uid, qint64 cv, qint64 index)
{
    return (uid << 16) | ((cv & 0x3FF) << 6) | (index & 0x3F);
}

bool isDecoderByte(qint64 uid, qint64 cv, qint64 index)
{
    return MfxAddress::isMfxUid(uid) && MfxAddress::isConfigurationByte(cv, index);
}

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

MfxReadWatch::Taken WindowMfxProgramming::takeReadByte(qint64 cv, qint64 index, qint64 value)
{
    const qint64 uid = addressFieldUid();
    noteDecoderByte(uid, cv, index, value);
    return m_readWatch.take(uid, cv, index, app().tickClock().ticks());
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

// ------------------------------------------------------------ known bytes

void WindowMfxProgramming::noteDecoderByte(qint64 uid, qint64 cv, qint64 index, qint64 value)
{
    if (isDecoderByte(uid, cv, index))
        m_decoderBytes.insert(byteKey(uid, cv, index), quint8(value & 0xFF));
}

void WindowMfxProgramming::forgetDecoderBytes(qint64 uid)
{
    m_decoderBytes.removeIf([uid](const QHash<qint64, quint8>::iterator &it) { return (it.key() >> 16) == uid; });
}

std::optional<qint64> WindowMfxProgramming::knownDecoderByte(qint64 uid, qint64 cv, qint64 index) const
{
    if (!isDecoderByte(uid, cv, index))
        return std::nullopt;
    const auto it = m_decoderBytes.constFind(byteKey(uid, cv, index));
    return it == m_decoderBytes.constEnd() ? std::nullopt : std::optional<qint64>(*it);
}

bool WindowMfxProgramming::showKnownDecoderBytes(qint64 uid, qint64 cv, qint64 index, qint64 count)
{
    if (uid < 0 || uid != addressFieldUid())
        return false;
    QList<std::pair<MfxReplyRoute, qint64>> bytes;
    for (qint64 k = 0; k < count; ++k) {
        const std::optional<qint64> value = knownDecoderByte(uid, cv, index + k);
        const MfxReplyRoute route = chooseMfxReplyRoute(*this, cv, index + k);
        // Only page values are shown again: a byte of the decoder's structure
        // would take the scan's steps anew.
        if (!value || !isPageValue(route.step))
            return false;
        bytes.append({route, *value});
    }
    const QPointer<WindowMfxProgramming> self(this);
    for (qint64 k = 0; k < count && self; ++k)
        routeDecoderByte(bytes.at(k).first, cv, index + k, bytes.at(k).second);
    return true;
}
