// The writes of the mfx window: every byte is a confirmed write inside the
// frame of a write operation (MfxWriteOperation.h).
#include "mfx/MfxWriteOperation.h"

#include "App.h"
#include "core/Waits.h"
#include "mfx/MfxAddress.h"
#include "mfx/MfxReportTexts.h"

#include <QCloseEvent>
#include <QLabel>

#include <limits>

namespace {

constexpr qint64 kResetCV = 0;
constexpr qint64 kResetIndex = 4;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Two hex digits per byte and nothing else; nullopt for any other text, so a
// slip never writes a byte nobody meant.
std::optional<QByteArray> bytesOfHexText(const QString &text, qint64 count)
{
    if (text.size() % 2 != 0 || text.size() / 2 != count)
        return std::nullopt;
    QByteArray bytes;
    for (qsizetype k = 0; k < text.size(); k += 2) {
        if (!isHexDigit(text.at(k)) || !isHexDigit(text.at(k + 1)))
            return std::nullopt;
        bytes.append(char(text.mid(k, 2).toUInt(nullptr, 16)));
    }
    return bytes;
}

} // namespace

// --------------------------------------------------------------- the frame

WindowMfxProgramming::WriteOperation::WriteOperation(WindowMfxProgramming &window)
    : m_window(&window)
{
    window.m_writeOperations.append(this);
    // A byte sent inside a list write's wait would end the wait of the list
    // write's byte: the operation is refused and writes nothing.
    if (window.refuseDuringListWrite()) {
        m_stopped = true;
        return;
    }
    window.HinweisTextSchreibErfolg->clear();
    const qint64 uid = window.GetLocalID();
    m_timeoutTicks =
        MfxWriteWait::timeoutTicks(app().gDelayTicksBetweenMfxCVRead, app().gDelayTicksTimeoutMfxCVWrite);
    // GetLocalID has reported an invalid address already.
    if (!MfxAddress::isMfxUid(uid))
        return;
    m_uid = uid;
    m_link = MfxLink::choose(window.thisDeviceConnected);
    if (!m_link.deviceSupported())
        window.ShowErrorDeviceNotSupported();
}

WindowMfxProgramming::WriteOperation::~WriteOperation()
{
    WindowMfxProgramming *window = m_window;
    if (!window)
        return;
    window->m_writeOperations.removeOne(this);
    // An operation that began inside another's wait leaves the indicator on
    // for the byte the outer one still waits for.
    bool outerWaits = false;
    for (const WriteOperation *operation : std::as_const(window->m_writeOperations))
        outerWaits = outerWaits || operation->awaitsConfirmation();
    if (!outerWaits)
        window->DisableChasingArrowAndCancelButton();
    if (!window->m_writeOperations.isEmpty())
        return;
    if (window->m_deleteWhenWritesEnd)
        window->deleteLater();
    else
        window->m_closing = false; // closed without deleting: a later opening writes again
}

bool WindowMfxProgramming::WriteOperation::canWrite() const
{
    return m_window && !m_window->m_closing && !app().gAppIsQuitting && !m_stopped && MfxAddress::isMfxUid(m_uid) &&
           m_link.usable();
}

MfxWriteWait::Outcome WindowMfxProgramming::WriteOperation::writeByte(qint64 cv, qint64 index, qint64 value)
{
    const MfxWriteWait::Outcome outcome =
        confirmedWrite(cv, index, [this, cv, index, value] { m_link.writeByte(m_uid, cv, index, value); });
    if (outcome == MfxWriteWait::Outcome::Confirmed && m_window)
        m_window->noteDecoderByte(m_uid, cv, index, value);
    return outcome;
}

MfxWriteWait::Outcome WindowMfxProgramming::WriteOperation::resetDecoder()
{
    return confirmedWrite(kResetCV, kResetIndex, [this] { m_link.resetDecoder(m_uid); });
}

bool WindowMfxProgramming::WriteOperation::takeConfirmation(qint64 uid, qint64 cv, qint64 index, bool ok)
{
    if (!m_wait || !m_wait->awaits(uid, cv, index))
        return false;
    m_wait->confirm(ok);
    return true;
}

void WindowMfxProgramming::WriteOperation::cancel()
{
    m_stopped = true;
    if (m_wait)
        m_wait->cancel();
}

void WindowMfxProgramming::WriteOperation::abandon()
{
    m_stopped = true;
    if (m_wait)
        m_wait->abandon();
}

// ------------------------------------------------------ the confirmed write

MfxWriteWait::Outcome WindowMfxProgramming::WriteOperation::confirmedWrite(qint64 cv, qint64 index,
                                                                          const std::function<void()> &send)
{
    if (!canWrite())
        return MfxWriteWait::Outcome::Abandoned;
    m_window->EnableChasingArrowAndCancelButton();
    // A link may process events while it sends (the UDP link's delay after
    // the reset, the serial link's after every command), and a prompt decoder
    // confirms within that time: the byte is awaited before it goes out.
    m_wait.emplace(m_uid, cv, index);
    send();
    // Anything may happen to the window while the link sends.
    if (!m_window) {
        m_wait.reset();
        return MfxWriteWait::Outcome::Abandoned;
    }
    TickClock &clock = app().tickClock();
    const qint64 sentAt = clock.ticks();
    const qint64 minimum = app().gDelayTicksBetweenMfxCVRead;
    m_wait->startClock(sentAt, minimum, clock.ticks(), m_timeoutTicks);
    if (m_stopped)
        m_wait->cancel();
    Waits::gmWaitUntil([this] { return passEnds(); }, std::numeric_limits<qint64>::max());
    const MfxWriteWait::Outcome outcome = m_wait->outcome();
    m_wait.reset();
    if (outcome == MfxWriteWait::Outcome::Cancelled || outcome == MfxWriteWait::Outcome::Abandoned)
        m_stopped = true;
    return outcome;
}

bool WindowMfxProgramming::WriteOperation::passEnds()
{
    WindowMfxProgramming *window = m_window;
    if (!window || window->m_closing || app().gAppIsQuitting) {
        m_wait->abandon();
        return true;
    }
    if (window->thisUsercancelOccured)
        m_wait->cancel();
    const MfxWriteWait::Pass pass = m_wait->pass(app().tickClock().ticks());
    if (pass.reportTimeout)
        window->ResponseToTimeout(m_uid, m_wait->cv(), m_wait->index(), true);
    return pass.ended;
}

// ------------------------------------------------------------- the writes

WindowMfxProgramming::WriteEnd WindowMfxProgramming::SendSingleCVMFXValue(qint64 cv, qint64 index, qint64 value)
{
    return writeRow(cv, index, 1, [value](qint64) { return value; });
}

WindowMfxProgramming::WriteEnd WindowMfxProgramming::SendMultipleCVMFXValues(qint64 cv, qint64 index, qint64 count,
                                                                             const QString &hexText)
{
    if (refuseDuringListWrite())
        return WriteEnd::NotSent;
    if (cv < 0 || index < 0 || count < 1) {
        HinweisTextSchreibErfolg->clear();
        DisableChasingArrowAndCancelButton();
        return WriteEnd::NotSent;
    }
    const std::optional<QByteArray> bytes = bytesOfHexText(hexText, count);
    if (!bytes) {
        ShowStatusError(MfxReportTexts::invalidHexBytes());
        DisableChasingArrowAndCancelButton();
        return WriteEnd::NotSent;
    }
    return writeRow(cv, index, count, [&bytes](qint64 k) { return qint64(quint8(bytes->at(k))); });
}

WindowMfxProgramming::WriteEnd WindowMfxProgramming::writeRow(qint64 cv, qint64 index, qint64 count,
                                                              const std::function<qint64(qint64)> &valueAt)
{
    const QPointer<WindowMfxProgramming> self(this);
    qint64 uid = -1;
    bool sent = false;
    bool confirmed = true;
    {
        WriteOperation operation(*this);
        uid = operation.uid();
        for (qint64 k = 0; k < count; ++k) {
            if (!operation.canWrite()) {
                confirmed = false;
                break;
            }
            sent = true;
            confirmed = operation.writeByte(cv, index + k, valueAt(k)) == MfxWriteWait::Outcome::Confirmed && confirmed;
        }
    }
    if (!sent)
        return WriteEnd::NotSent;
    if (confirmed)
        return WriteEnd::Confirmed;
    // The decoder may hold the old bytes or some of the new ones: the row
    // shows what it is known to hold, not what was offered. A window that is
    // going shows nothing more.
    if (self && !m_closing && !m_deleteWhenWritesEnd && !app().gAppIsQuitting)
        showKnownDecoderBytes(uid, cv, index, count);
    return WriteEnd::Unconfirmed;
}

void WindowMfxProgramming::SendMFXDecoderReset()
{
    WriteOperation operation(*this);
    if (!operation.canWrite())
        return;
    // Whether or not the decoder confirms, what it held before is no longer
    // known.
    forgetDecoderBytes(operation.uid());
    operation.resetDecoder();
}

// ------------------------------------------------------------------ closing

void WindowMfxProgramming::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted() || m_writeOperations.isEmpty())
        return;
    // The operations still run on the stack below this event: they end their
    // waits at the next pass and send nothing more, and the window is deleted
    // only once the last of them has returned.
    m_closing = true;
    for (WriteOperation *operation : std::as_const(m_writeOperations))
        operation->abandon();
    if (testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_deleteWhenWritesEnd = true;
    }
}
