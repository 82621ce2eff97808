// mfx decoders on the track, for the tests and benchmarks of the mfx window:
// decoders by UID, each over a table of configuration bytes by (CV, index)
// (MfxDecoderTables.h builds them, ready 16- and 64-function locos included).
//
// Answers, as a central unit passes them on from the track:
// - a read request (0x07, count n, 0 read as 1) for a known UID with one reply
//   per byte, indexes index .. index + n - 1 (never past 63), each DLC 7: UID,
//   address (index * 1024 + CV), value. A byte the table lacks reads as 0, or
//   gets a reply without value byte (DLC 6) after setUnknownBytesRead(false);
// - a write (0x08) by storing the byte and confirming it, DLC 8: UID, address,
//   value, 0xC0;
// - writes to CV 0 are commands and store nothing: 198 at index 4 (decoder
//   reset) restores the table the decoder was added with. They are confirmed;
// - requests for other UIDs get no answer.
// Replies carry the hash of the central unit that passes them on.
//
// Records: every mfx read and write request received (any UID), decoded, with
// the tick of the App's clock (setTickClock) and the ms of its own clock.
// The tables are readable and writable: byte(), setByte(), table().
//
// Knobs (a request is one read or write frame; silenced requests are recorded
// but not carried out, as if lost on the track):
// - no answer: setSilent(true) for all, silenceNext(n) for the next n requests
//   to known UIDs, silenceAddress(uid, cv, index) for one byte of one decoder
//   (its replies are left out of a longer read; writes to it are lost);
// - wrong answer, for the next n answered requests (n < 0: until clearFaults):
//   WrongValue (value + 1), WrongUid (UID + 1), WrongAddress (CV + 1, or CV - 1
//   at CV 1023), Duplicate (every reply twice), Reversed (the replies of a read
//   in reverse order), NoValueByte (DLC 6; a write confirmation then lacks its
//   confirmation byte too), NegativeConfirmation (a write is not stored and its
//   confirmation byte is 0x00);
// - slow answer: setDelayTicks(n) (due when the App's clock has moved n ticks
//   past the request) and setDelayMs(ms); both may hold at once.
//
// Carriers:
// - answer(frame): in process, the reply frames at once (delays ignored), for
//   benchmarks;
// - receive(frame, hash, context, deliver): used by FakeCentralUnit
//   (setMfxDecoders); replies are handed to deliver from the event loop, never
//   from inside the call, in order, and dropped when context is gone;
// - attachSerial(port): a FakeSerialPort's writes are cut into frames and the
//   replies arrive through port->receive() from the event loop.
#pragma once

#include "support/MfxDecoderTables.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <optional>

class FakeSerialPort;
class TickClock;

// Deliberately without Q_OBJECT, like FakeCentralUnit: the benchmarks compile
// it from their own source.
class MfxDecoderSimulator : public QObject
{
public:
    struct Request
    {
        enum class Kind { Read, Write };
        Kind kind = Kind::Read;
        quint32 uid = 0;
        int cv = 0;
        int index = 0;
        int count = 0;   // bytes asked for (a write: 1)
        int value = -1;  // the byte written (a read: -1)
        bool known = false; // a simulated decoder has the UID
        qint64 tick = 0;
        qint64 ms = 0;
    };

    enum class Fault {
        WrongValue,
        WrongUid,
        WrongAddress,
        Duplicate,
        Reversed,
        NoValueByte,
        NegativeConfirmation,
    };

    static constexpr quint8 kResetCommand = 198;
    static constexpr int kResetIndex = 4;
    static constexpr quint8 kConfirmed = 0xC0;

    explicit MfxDecoderSimulator(QObject *parent = nullptr);
    ~MfxDecoderSimulator() override;

    // --- decoders
    void addDecoder(quint32 uid, const MfxDecoderTable &table);
    void removeDecoder(quint32 uid);
    bool hasDecoder(quint32 uid) const { return m_decoders.contains(uid); }
    std::optional<quint8> byte(quint32 uid, int cv, int index) const;
    void setByte(quint32 uid, int cv, int index, quint8 value);
    MfxDecoderTable table(quint32 uid) const { return m_decoders.value(uid).bytes; }
    void setUnknownBytesRead(bool asZero) { m_unknownAsZero = asZero; }

    // --- records
    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Replies still waiting for their delay.
    qsizetype pendingReplies() const { return m_pending.size(); }

    // --- knobs
    void setSilent(bool on) { m_silent = on; }
    void silenceNext(int n) { m_silenceNext = n; }
    void silenceAddress(quint32 uid, int cv, int index);
    void clearSilencedAddresses() { m_silencedAddresses.clear(); }
    void addFault(Fault fault, int requests = 1);
    void clearFaults() { m_faults.clear(); }
    void setDelayTicks(qint64 ticks) { m_delayTicks = ticks; }
    void setDelayMs(qint64 ms) { m_delayMs = ms; }
    // The App's clock (not owned; it must outlive the pending replies).
    void setTickClock(const TickClock *clock) { m_tickClock = clock; }
    // The hash answer() stamps on replies; the carriers give their own.
    void setHash(const QByteArray &hash) { m_hash = hash; }

    // --- carriers
    QList<QByteArray> answer(const QByteArray &frame);
    // True when frame was an mfx read or write request (taken, answered or not).
    bool receive(const QByteArray &frame, const QByteArray &hash, QObject *context,
                 const std::function<void(const QByteArray &)> &deliver);
    void attachSerial(FakeSerialPort *port);

private:
    struct Decoder
    {
        MfxDecoderTable bytes;
        MfxDecoderTable original;
    };
    struct Pending
    {
        QPointer<QObject> context;
        std::function<void(const QByteArray &)> deliver;
        QByteArray frame;
        qint64 dueTick;
        qint64 dueNs;
    };

    // The replies to one request frame; nullopt when it is no mfx request.
    std::optional<QList<QByteArray>> handle(const QByteArray &frame, const QByteArray &hash);
    QList<QByteArray> read(Decoder &decoder, const Request &r, const QByteArray &hash);
    QList<QByteArray> write(Decoder &decoder, const Request &r, const QByteArray &hash);
    // The faults for one answered request; each counts it off.
    QList<Fault> takeFaults();
    bool isSilenced(quint32 uid, int cv, int index) const;
    qint64 ticksNow() const;
    void flush();

    QHash<quint32, Decoder> m_decoders;
    QList<Request> m_requests;
    bool m_unknownAsZero = true;

    bool m_silent = false;
    int m_silenceNext = 0;
    QSet<quint64> m_silencedAddresses;
    struct ActiveFault
    {
        Fault fault;
        int remaining;
    };
    QList<ActiveFault> m_faults;
    qint64 m_delayTicks = 0;
    qint64 m_delayMs = 0;
    const TickClock *m_tickClock = nullptr;
    QByteArray m_hash;

    QList<Pending> m_pending;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
