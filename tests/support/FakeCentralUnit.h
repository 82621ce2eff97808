// A central unit on loopback for link tests and benchmarks: speaks real 13-byte
// CAN frames over UDP (one frame per datagram) and TCP (a byte stream), answers
// what a central unit answers and records what it received. Event-driven only:
// nothing here blocks; the waits pump the event loop until a condition holds or
// a time limit passes.
//
// Answers: ping requests (0x18, DLC 0) with its UID, version and device type;
// description requests (0x1D, DLC 5, its UID, index 0) with description packets
// and the closing frame; stream requests (0x20) naming a file registered with
// setConfigFile with acknowledgement, header (DLC 6: length + CRC) and 8-byte
// packets (a 4-byte size and zlib data for the compressed names). "lokinfo"
// takes the two loco-name frames that follow it before it is answered.
//
// Loco state and echo: like the real unit it keeps each loco's speed (0x04),
// direction (0x05; 3 turns it; a change stops the loco) and functions (0x06)
// and the track power (system stop and go), answers the queries of those
// (the command without its value), and confirms every loco, system stop, go
// and halt, accessory (0x0B) and memory-route (0x30) command by sending it
// back with the response bit and its own hash. setEchoing(false) stops the
// echo and the query answers; the state is kept all the same.
//
// Records: every frame received, in order (TCP cut into 13-byte frames, UDP
// datagrams whole), the sender of the last UDP datagram, every write it made
// (after the knobs), the loco name of the last lokinfo request, and uploads
// (0x21 header + packets) reassembled with their CRC checked.
//
// Knobs, acting on every write, answers and send() alike, one frame at a time:
// dropNext(n) drops the next n; corruptNextReply(skip) flips the last byte of
// the frame after skipping that many; setReplyDelayMs delays each write (on a
// timer, order kept); setTcpSplit cuts each TCP write into chunks of the given
// sizes, written on successive timer passes so the link reads them apart;
// setAnswering(false) makes it record without answering.
//
// mfx decoders: setMfxDecoders hands every mfx read and write to the
// simulated decoders, whose replies come back through the knobs above.
//
// Compressed files and uploads use the program's zlib binding, so they need an
// App (AppFixture) alive.
#pragma once

#include "can/CanFrame.h"
#include "support/WaitFor.h"
#include "transport/FrameCutter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <functional>

class FakeCanDevices;
class MfxDecoderSimulator;

// Deliberately without Q_OBJECT: it has no signals of its own, and the
// benchmarks compile it from their own source, where moc does not reach.
class FakeCentralUnit : public QObject
{
public:
    struct Upload
    {
        qint64 length = 0;      // body length announced by the header
        quint16 crc = 0;        // CRC announced by the header
        bool crcMatches = false; // announced CRC equals the CRC of the padded packets
        int dataFrames = 0;
        QByteArray body;        // the packets, cut to the announced length
        QByteArray text;        // the body expanded (4-byte size + zlib), empty if it does not expand
    };

    explicit FakeCentralUnit(QObject *parent = nullptr);
    ~FakeCentralUnit() override;

    // --- UDP: commands arrive on the bound port; answers go to the reply target,
    // or, while none is set, back to the sender of the request. Port 0 picks a free one.
    bool startUdp(const QHostAddress &listen = QHostAddress(QStringLiteral("127.0.0.1")), quint16 port = 0);
    quint16 udpPort() const;
    void setUdpReplyTarget(const QHostAddress &address, quint16 port);
    QHostAddress lastUdpSenderAddress() const { return m_lastSenderAddress; }
    quint16 lastUdpSenderPort() const { return m_lastSenderPort; }

    // --- TCP: one client at a time; a new connection replaces the old one.
    bool startTcp(const QHostAddress &listen = QHostAddress(QStringLiteral("127.0.0.1")), quint16 port = 0);
    quint16 tcpPort() const;
    bool hasTcpClient() const;
    bool waitForTcpClient(int timeoutMs = kWaitLimitMs);
    void disconnectTcpClient();
    // Stops accepting connections (a central unit that is switched off).
    void stopTcp();

    // --- sending: to the TCP client while one is connected, else a UDP datagram
    // to the reply target. Through the knobs like every answer.
    void send(const QByteArray &bytes);
    void sendUdp(const QByteArray &bytes);
    void sendTcp(const QByteArray &bytes);

    // --- what it received
    QList<QByteArray> received() const { return m_received; }
    bool waitForReceived(int count, int timeoutMs = kWaitLimitMs);
    void clearReceived();
    // What it wrote, after drop and corruption, in order (one entry per send or
    // answer frame, whole even when split).
    QList<QByteArray> sent() const { return m_sent; }
    bool waitForSent(int count, int timeoutMs = kWaitLimitMs);
    // Writes still waiting for their delay or split chunks.
    qsizetype pendingWrites() const { return m_outbox.size(); }
    QList<Upload> uploads() const { return m_uploads; }
    QByteArray lastLokinfoName() const { return m_lokinfoName; }

    // --- identity and content
    void setUid(quint32 uid);
    quint32 uid() const { return m_uid; }
    QByteArray hash() const { return m_hash; } // its CAN hash, high byte first
    void setDeviceType(quint16 type) { m_deviceType = type; }
    void setVersion(quint8 major, quint8 minor) { m_versionMajor = major; m_versionMinor = minor; }
    void setDescription(const QByteArray &article, const QByteArray &name, quint32 serial);
    // The text of a stream name; the body is compressed when the codec says the name is.
    void setConfigFile(const QString &name, const QByteArray &text);
    void setAnswering(bool on) { m_answering = on; }
    // The CAN devices behind the unit (not owned): while set, they answer pings,
    // description and measured-value requests in place of the unit's own answers.
    void setDevices(FakeCanDevices *devices) { m_devices = devices; }
    // The mfx decoders on its track (not owned): while set, they answer mfx
    // reads and writes, from the event loop.
    void setMfxDecoders(MfxDecoderSimulator *decoders) { m_mfx = decoders; }

    // --- loco state, as the commands received left it
    void setEchoing(bool on) { m_echoing = on; }
    qint64 locoSpeed(quint32 uid) const { return m_locos.value(uid).speed; }
    // 1 forward, 2 backward (forward until told otherwise).
    qint64 locoDirection(quint32 uid) const { return m_locos.value(uid).direction; }
    bool locoFunction(quint32 uid, int function) const { return m_locos.value(uid).functions.value(function) > 0; }
    // True after go, false at start and after stop or halt.
    bool trackPower() const { return m_trackPower; }

    // --- knobs
    void dropNext(int n) { m_dropNext = n; }
    void setReplyDelayMs(int ms) { m_delayMs = ms; }
    void setTcpSplit(const QList<int> &chunkSizes, int gapMs = 2);
    void corruptNextReply(int skipFrames = 0) { m_corruptAfter = skipFrames; }

    // The frames of the answer to a stream request, as this fake sends them
    // (empty when the body cannot be made).
    QList<QByteArray> streamFrames(const QByteArray &requestName, const QByteArray &text) const;

    // Pumps events until condition() holds or timeoutMs pass; true when it held.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = kWaitLimitMs);

private:
    enum class Channel { Udp, Tcp };
    struct Outgoing
    {
        Channel channel;
        QByteArray bytes;
        qint64 dueMs;
        bool lastChunk; // the end of one recorded write
        QByteArray whole;
    };

    void readUdp();
    void acceptTcp();
    void readTcp();
    void handleFrame(Channel channel, const QByteArray &frame);
    // Keeps the state a command sets and confirms it; true when it was one.
    bool handleStateCommand(Channel channel, const CanFrame::Fields &f);
    void handleStreamRequest(Channel channel, const QByteArray &name8);
    void handleUploadFrame(const QByteArray &frame);
    void answer(Channel channel, const QList<QByteArray> &frames);
    void queueOut(Channel channel, QByteArray bytes);
    void flushOutbox();
    void write(Channel channel, const QByteArray &bytes);

    QUdpSocket m_udp;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    FrameCutter m_cutter;
    QHostAddress m_replyAddress;
    quint16 m_replyPort = 0;
    QHostAddress m_lastSenderAddress;
    quint16 m_lastSenderPort = 0;

    QList<QByteArray> m_received;
    QList<QByteArray> m_sent;
    QList<Upload> m_uploads;
    Upload m_upload;
    bool m_uploadOpen = false;

    quint32 m_uid = 0;
    QByteArray m_hash;
    quint16 m_deviceType = 0x0010;
    quint8 m_versionMajor = 4;
    quint8 m_versionMinor = 2;
    QByteArray m_article = "60214";
    QByteArray m_deviceName = "Central Station 2";
    quint32 m_serial = 0x1234;
    QHash<QByteArray, QByteArray> m_files; // name as requested (up to its NUL) -> text
    int m_lokinfoNameFramesWanted = 0;
    QByteArray m_lokinfoBlock;
    QByteArray m_lokinfoName;
    bool m_answering = true;
    FakeCanDevices *m_devices = nullptr;
    MfxDecoderSimulator *m_mfx = nullptr;
    struct Loco
    {
        qint64 speed = 0;
        qint64 direction = 1;
        QHash<int, int> functions;
    };
    QHash<quint32, Loco> m_locos;
    bool m_trackPower = false;
    bool m_echoing = true;

    int m_dropNext = 0;
    int m_corruptAfter = -1;
    int m_delayMs = 0;
    QList<int> m_split;
    int m_splitGapMs = 2;
    QList<Outgoing> m_outbox;
    QTimer m_outTimer;
    QElapsedTimer m_clock;
};
