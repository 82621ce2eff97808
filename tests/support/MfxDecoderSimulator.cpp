/*
 * Answers mfx read and write request frames for the simulated decoders and delivers the replies
 * through one of three carriers. handle decodes and records a request, applies the silence knobs,
 * then hands it to read or write. Those build Reply records, pass them through the faults that
 * takeFaults hands out for that request, and encode each into a response frame. answer returns the
 * frames at once. receive queues them as Pending entries with a due tick and a due time in
 * nanoseconds, and the single-shot timer runs flush, which delivers them in order once both
 * deadlines have passed.
 */
#include "support/MfxDecoderSimulator.h"

#include "support/FakeSerialPort.h"

#include "can/CANMaster13.h"
#include "can/CanCommands.h"
#include "can/CanFrame.h"
#include "core/TickClock.h"
#include "transport/FrameCutter.h"

#include <algorithm>
#include <memory>

namespace {

using MfxDecoderLimits::kMaxCv;
using MfxDecoderLimits::kMaxIndex;
// A read reply is UID (4 bytes), address (2) and value (1); the short reply drops the value; a
// write confirmation adds the confirmation byte as an eighth.
constexpr int kReadReplyDlc = 7;
constexpr int kShortReplyDlc = 6;
constexpr int kConfirmationDlc = 8;
constexpr quint32 kCentralUnitUid = 0x43533200; // FakeCentralUnit's own UID

// Packs the UID into the top 32 bits, the index into bits 16 to 31 and the CV into the low 16, so
// each (uid, cv, index) gets its own key while CV and index stay below 65536; uid 5, cv 3, index 2
// gives 0x0000000500020003.
quint64 addressKey(quint32 uid, int cv, int index)
{
    return (quint64(uid) << 32) | (quint64(index) << 16) | quint64(cv);
}

// One byte on its way back, before the faults and the frame.
struct Reply
{
    // uid, cv, index and value are what encode writes; hasValue false gives the DLC 6 frame;
    // isWrite picks the command and whether the confirmation byte follows.
    quint32 uid;
    int cv;
    int index;
    quint8 value;
    bool hasValue;
    bool isWrite;
    quint8 confirmation;
};

using Fault = MfxDecoderSimulator::Fault;

// The faults that change a reply's fields; order and count are the caller's.
void distort(Reply &reply, const QList<Fault> &faults)
{
    // Each listed fault is applied in turn, so WrongValue listed twice adds 2; the value wraps
    // through quint8, so 255 becomes 0. WrongAddress steps down at kMaxCv to keep the CV in range.
    // The other three act on the list of replies or on storing, in read and write.
    for (Fault fault : faults) {
        switch (fault) {
        case Fault::WrongValue: reply.value = quint8(reply.value + 1); break;
        case Fault::WrongUid: reply.uid += 1; break;
        case Fault::WrongAddress: reply.cv = reply.cv == kMaxCv ? kMaxCv - 1 : reply.cv + 1; break;
        case Fault::NoValueByte: reply.hasValue = false; break;
        case Fault::Duplicate:
        case Fault::Reversed:
        case Fault::NegativeConfirmation: break;
        }
    }
}

QByteArray encode(const Reply &r, const QByteArray &hash)
{
    // The address packs index * 1024 + CV; cv 5 at index 2 gives 2053 (0x0805), which handle
    // decodes back as cv 5, index 2.
    QByteArray data = CanFrame::be32(r.uid) + CanFrame::be16(qint64(r.index) * 1024 + r.cv);
    // The short form has no confirmation byte either, which is why NoValueByte also strips a write
    // confirmation.
    if (!r.hasValue)
        return CanFrame::build(r.isWrite ? CanCommand::MfxWrite : CanCommand::MfxRead, true, hash, kShortReplyDlc,
                               data);
    data += char(r.value);
    if (!r.isWrite)
        return CanFrame::build(CanCommand::MfxRead, true, hash, kReadReplyDlc, data);
    data += char(r.confirmation);
    return CanFrame::build(CanCommand::MfxWrite, true, hash, kConfirmationDlc, data);
}

} // namespace

// The default hash is derived from the fake central unit's UID, so answer() stamps replies as if
// that unit passed them on until setHash replaces it.
MfxDecoderSimulator::MfxDecoderSimulator(QObject *parent)
    : QObject(parent)
    , m_hash(CanFrame::be16(CANMaster13::SetHashFromUID(CanFrame::be32(kCentralUnitUid))))
{
    // Request times and millisecond delays are measured from here.
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MfxDecoderSimulator::flush);
}

MfxDecoderSimulator::~MfxDecoderSimulator()
{
    m_timer.stop();
}

// --- decoders ---

void MfxDecoderSimulator::addDecoder(quint32 uid, const MfxDecoderTable &table)
{
    // Both copies start as the given table: writes change bytes only, and a reset copies original
    // back. Adding a UID again replaces its decoder, writes included.
    m_decoders.insert(uid, Decoder{table, table});
}

void MfxDecoderSimulator::removeDecoder(quint32 uid)
{
    // Later requests for this UID are still recorded, with known false, and get no answer.
    m_decoders.remove(uid);
}

// A byte the table lacks is nullopt here, whereas a read reports it as 0 unless
// setUnknownBytesRead(false).
std::optional<quint8> MfxDecoderSimulator::byte(quint32 uid, int cv, int index) const
{
    const auto decoder = m_decoders.constFind(uid);
    if (decoder == m_decoders.constEnd())
        return std::nullopt;
    const auto it = decoder->bytes.constFind({cv, index});
    if (it == decoder->bytes.constEnd())
        return std::nullopt;
    return *it;
}

void MfxDecoderSimulator::setByte(quint32 uid, int cv, int index, quint8 value)
{
    // An unknown UID is ignored. Original stays as it was, so a decoder reset undoes the change.
    const auto decoder = m_decoders.find(uid);
    if (decoder != m_decoders.end())
        decoder->bytes.insert({cv, index}, value);
}

// --- knobs ---

void MfxDecoderSimulator::silenceAddress(quint32 uid, int cv, int index)
{
    m_silencedAddresses.insert(addressKey(uid, cv, index));
}

void MfxDecoderSimulator::addFault(Fault fault, int requests)
{
    // A count of 0 is dropped here; takeFaults would otherwise apply it once before removing it.
    if (requests != 0)
        m_faults.append({fault, requests});
}

QList<MfxDecoderSimulator::Fault> MfxDecoderSimulator::takeFaults()
{
    QList<Fault> active;
    // Every listed fault applies to this request. Positive counts drop by one and the fault leaves
    // at zero; negative counts never reach zero and stay until clearFaults. addFault(WrongUid, 2)
    // hits the next two requests that reach this call.
    for (ActiveFault &a : m_faults) {
        active.append(a.fault);
        if (a.remaining > 0)
            --a.remaining;
    }
    m_faults.removeIf([](const ActiveFault &a) { return a.remaining == 0; });
    return active;
}

bool MfxDecoderSimulator::isSilenced(quint32 uid, int cv, int index) const
{
    return m_silencedAddresses.contains(addressKey(uid, cv, index));
}

qint64 MfxDecoderSimulator::ticksNow() const
{
    // With no tick clock set, every tick reads 0.
    return m_tickClock ? m_tickClock->ticks() : 0;
}

// --- answers ---

std::optional<QList<QByteArray>> MfxDecoderSimulator::handle(const QByteArray &frame, const QByteArray &hash)
{
    const CanFrame::Fields f = CanFrame::decode(frame);
    const bool isRead = f.command == CanCommand::MfxRead;
    // Responses, other commands and frames shorter than DLC 7 give nullopt, because bytes 4 to 6
    // are read below; receive then returns false.
    if (f.response || (!isRead && f.command != CanCommand::MfxWrite) || f.dlc < kReadReplyDlc)
        return std::nullopt;

    Request r;
    r.kind = isRead ? Request::Kind::Read : Request::Kind::Write;
    r.uid = quint32(f.uid);
    // The low two bits of byte 4 are the CV's high bits and the rest is the index: byte 4 0x09 and
    // byte 5 0x10 give CV 272, index 2.
    r.cv = (f.data[4] & 3) * 256 + f.data[5];
    r.index = f.data[4] >> 2;
    // A count byte of 0 reads as 1.
    r.count = isRead ? qMax(1, int(f.data[6])) : 1;
    r.value = isRead ? -1 : f.data[6];
    r.known = m_decoders.contains(r.uid);
    r.tick = ticksNow();
    r.ms = m_clock.elapsed();
    // Recorded before any silencing, so lost and unknown-UID requests still appear in requests().
    m_requests.append(r);

    // An empty list, not nullopt: the frame was taken but gets no answer. silenceNext only counts
    // requests to known UIDs while not silent.
    if (!r.known || m_silent)
        return QList<QByteArray>{};
    if (m_silenceNext > 0) {
        --m_silenceNext;
        return QList<QByteArray>{};
    }
    Decoder &decoder = m_decoders[r.uid];
    return isRead ? read(decoder, r, hash) : write(decoder, r, hash);
}

QList<QByteArray> MfxDecoderSimulator::read(Decoder &decoder, const Request &r, const QByteArray &hash)
{
    QList<Reply> replies;
    // Clamped at kMaxIndex: index 60 with count 10 reads 60 to 63, four replies.
    const int last = qMin(kMaxIndex, r.index + r.count - 1);
    for (int index = r.index; index <= last; ++index) {
        if (isSilenced(r.uid, r.cv, index))
            continue;
        const auto it = decoder.bytes.constFind({r.cv, index});
        const bool known = it != decoder.bytes.constEnd();
        // A missing byte carries value 0 and has its value byte only when unknown bytes read as
        // zero.
        replies.append({r.uid, r.cv, index, known ? *it : quint8(0), known || m_unknownAsZero, false, 0});
    }
    // Faults are taken once per request and applied to every reply of it, even when every byte was
    // silenced.
    const QList<Fault> active = takeFaults();
    QList<Reply> faulty;
    for (Reply reply : replies) {
        distort(reply, active);
        faulty.append(reply);
        // A copy follows its original; reversing comes after, so A A B B becomes B B A A.
        if (active.contains(Fault::Duplicate))
            faulty.append(reply);
    }
    if (active.contains(Fault::Reversed))
        std::reverse(faulty.begin(), faulty.end());
    QList<QByteArray> frames;
    for (const Reply &reply : faulty)
        frames.append(encode(reply, hash));
    return frames;
}

QList<QByteArray> MfxDecoderSimulator::write(Decoder &decoder, const Request &r, const QByteArray &hash)
{
    // A silenced write is neither stored nor confirmed, and uses up no fault count.
    if (isSilenced(r.uid, r.cv, r.index))
        return {};
    const QList<Fault> active = takeFaults();
    const bool refused = active.contains(Fault::NegativeConfirmation);
    if (!refused) {
        // CV 0 is never stored; only kResetCommand at kResetIndex restores the table, and other CV
        // 0 writes are just confirmed.
        if (r.cv != 0)
            decoder.bytes.insert({r.cv, r.index}, quint8(r.value));
        else if (r.index == kResetIndex && r.value == kResetCommand)
            decoder.bytes = decoder.original;
    }
    // The confirmation echoes the written value; distort runs after storing, so WrongValue changes
    // only the echo.
    Reply reply{r.uid, r.cv, r.index, quint8(r.value), true, true, refused ? quint8(0) : kConfirmed};
    distort(reply, active);
    QList<QByteArray> frames{encode(reply, hash)};
    if (active.contains(Fault::Duplicate))
        frames.append(frames.first());
    return frames;
}

QList<QByteArray> MfxDecoderSimulator::answer(const QByteArray &frame)
{
    // Frames that are no request and unanswered requests both give an empty list.
    return handle(frame, m_hash).value_or(QList<QByteArray>{});
}

bool MfxDecoderSimulator::receive(const QByteArray &frame, const QByteArray &hash, QObject *context,
                                  const std::function<void(const QByteArray &)> &deliver)
{
    const std::optional<QList<QByteArray>> replies = handle(frame, hash);
    if (!replies)
        return false;
    const qint64 dueTick = ticksNow() + m_delayTicks;
    // Kept in nanoseconds: whole milliseconds would let an answer come up to
    // a millisecond early as measured from a clock started in between.
    const qint64 dueNs = m_clock.nsecsElapsed() + m_delayMs * 1000000;
    // Every reply of the request gets the same deadlines. flush stops at the first one not yet
    // due, so replies never overtake earlier ones.
    for (const QByteArray &reply : *replies)
        m_pending.append(Pending{context, deliver, reply, dueTick, dueNs});
    // Even an immediate answer waits for the event loop: the sender is still
    // inside its send call.
    if (!m_pending.isEmpty() && !m_timer.isActive())
        m_timer.start(0);
    return true;
}

void MfxDecoderSimulator::flush()
{
    while (!m_pending.isEmpty()) {
        // Both deadlines must have passed: the ticks of the App's clock and the nanoseconds of
        // this one.
        const Pending &first = m_pending.first();
        if (ticksNow() < first.dueTick || m_clock.nsecsElapsed() < first.dueNs)
            break;
        // Taken off the queue before deliver runs, so a deliver that queues further replies leaves
        // the entry being delivered untouched.
        const Pending due = m_pending.takeFirst();
        // A reply whose context is gone is dropped, not kept.
        if (due.context)
            due.deliver(due.frame);
    }
    if (m_pending.isEmpty())
        return;
    // A reply waiting for ticks is looked at on every pass of the event loop,
    // since the App's clock may be one that only moves when events are pumped.
    const Pending &first = m_pending.first();
    // Rounded up to whole milliseconds so the timer never fires before dueNs: 1.2 ms left gives 2.
    const qint64 msLeft = (first.dueNs - m_clock.nsecsElapsed() + 999999) / 1000000;
    m_timer.start(ticksNow() < first.dueTick ? 0 : int(qMax<qint64>(0, msLeft)));
}

void MfxDecoderSimulator::attachSerial(FakeSerialPort *port)
{
    // The port may be deleted while replies are queued; the guard then drops them.
    QPointer<FakeSerialPort> guard(port);
    // Shared by every call to the hook so a frame split across writes is still cut whole.
    auto cutter = std::make_shared<FrameCutter>();
    // Any hook already set on the port is kept and called first.
    port->onWrite = [this, guard, cutter, previous = port->onWrite](const QByteArray &bytes) {
        if (previous)
            previous(bytes);
        for (const QByteArray &frame : cutter->feed(bytes))
            receive(frame, m_hash, guard.data(), [guard](const QByteArray &reply) {
                if (guard)
                    guard->receive(reply);
            });
    };
}
