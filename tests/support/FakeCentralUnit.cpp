/*
 * Simulates a central unit on UDP and TCP: datagrams and the TCP byte stream are cut into frames
 * and passed to handleFrame, which tries in turn the attached CAN devices, the state commands, the
 * mfx simulator and its own ping, description and config-file answers. Config-data streams from
 * the program are collected as uploads with a CRC check and decompressed text. Every reply goes
 * through queueOut, which can drop, corrupt, delay or split it; an outbox drained by a single-shot
 * timer keeps the order, and write picks the TCP client or the UDP target. What arrives and what
 * leaves is recorded for the tests' waits.
 */
#include "support/FakeCentralUnit.h"

#include "support/FakeCanDevices.h"
#include "support/MfxDecoderSimulator.h"
#include "support/WaitFor.h"

#include "can/CANMaster13.h"
#include "can/CanCommands.h"
#include "can/CanFrame.h"
#include "core/ZlibModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>

#include <algorithm>

namespace {

constexpr int kPacketSize = 8;
constexpr quint32 kDefaultUid = 0x43533200; // "CS2" and a zero byte

QByteArray upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// multiple must not be 0. A size already on a multiple, 0 included, is left as it is.
QByteArray padded(QByteArray bytes, qsizetype multiple)
{
    const qsizetype rest = bytes.size() % multiple;
    if (rest != 0)
        bytes.append(multiple - rest, '\0');
    return bytes;
}

quint32 readBigEndian32(const QByteArray &bytes)
{
    // Needs at least four bytes; the one caller checks that first.
    return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8)
        | quint32(quint8(bytes[3]));
}

} // namespace

FakeCentralUnit::FakeCentralUnit(QObject *parent)
    : QObject(parent)
{
    // setUid derives the hash from the uid, so the two always agree.
    setUid(kDefaultUid);
    // Outbox due times are measured on this clock, from construction on.
    m_clock.start();
    m_outTimer.setSingleShot(true);
    connect(&m_outTimer, &QTimer::timeout, this, &FakeCentralUnit::flushOutbox);
    connect(&m_udp, &QUdpSocket::readyRead, this, &FakeCentralUnit::readUdp);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeCentralUnit::acceptTcp);
}

FakeCentralUnit::~FakeCentralUnit()
{
    // The timer stops first so no queued chunk is written while the sockets close; abort drops the
    // client without waiting for unsent bytes.
    m_outTimer.stop();
    if (m_client)
        m_client->abort();
    m_server.close();
    m_udp.close();
}

// --- UDP ---

bool FakeCentralUnit::startUdp(const QHostAddress &listen, quint16 port)
{
    // Closing first allows rebinding to another port; the result says whether the bind succeeded.
    m_udp.close();
    return m_udp.bind(listen, port);
}

quint16 FakeCentralUnit::udpPort() const
{
    return m_udp.localPort();
}

void FakeCentralUnit::setUdpReplyTarget(const QHostAddress &address, quint16 port)
{
    // Once a nonzero port is set, UDP replies go there instead of to the last sender; port 0
    // returns to last-sender replies.
    m_replyAddress = address;
    m_replyPort = port;
}

void FakeCentralUnit::readUdp()
{
    while (m_udp.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp.receiveDatagram();
        const QByteArray bytes = datagram.data();
        // Kept per datagram, so without a set target each reply goes to whoever sent most
        // recently.
        m_lastSenderAddress = datagram.senderAddress();
        m_lastSenderPort = quint16(datagram.senderPort());
        // UDP records whole datagrams, while TCP records single frames, so waitForReceived counts
        // differ between the two.
        m_received.append(bytes);
        // A datagram of several whole frames is answered frame by frame.
        if (!bytes.isEmpty() && bytes.size() % CanFrame::kSize == 0) {
            for (qsizetype at = 0; at < bytes.size(); at += CanFrame::kSize)
                handleFrame(Channel::Udp, bytes.mid(at, CanFrame::kSize));
        } else {
            // An empty datagram or one that is not a whole number of frames is passed on in one
            // piece.
            handleFrame(Channel::Udp, bytes);
        }
    }
}

// --- TCP ---

bool FakeCentralUnit::startTcp(const QHostAddress &listen, quint16 port)
{
    m_server.close();
    return m_server.listen(listen, port);
}

quint16 FakeCentralUnit::tcpPort() const
{
    return m_server.serverPort();
}

bool FakeCentralUnit::hasTcpClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

bool FakeCentralUnit::waitForTcpClient(int timeoutMs)
{
    return waitFor([this] { return hasTcpClient(); }, timeoutMs);
}

void FakeCentralUnit::disconnectTcpClient()
{
    // Unlike abort elsewhere, disconnectFromHost lets pending writes go out first; the pointer is
    // cleared at once so hasTcpClient turns false immediately.
    if (m_client) {
        m_client->disconnectFromHost();
        m_client->deleteLater();
    }
    m_client.clear();
}

void FakeCentralUnit::stopTcp()
{
    disconnectTcpClient();
    m_server.close();
}

void FakeCentralUnit::acceptTcp()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Only one client is kept: each new connection aborts and replaces the current one, and
        // the cutter is reset.
        if (m_client) {
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        m_cutter.clear();
        // A replaced connection's last bytes are not the new one's.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket == m_client)
                readTcp();
        });
    }
}

void FakeCentralUnit::readTcp()
{
    if (!m_client)
        return;
    // The cutter returns the frames completed so far, so a frame split across reads is handled
    // once its last byte arrives.
    const QList<QByteArray> frames = m_cutter.feed(m_client->readAll());
    for (const QByteArray &frame : frames) {
        m_received.append(frame);
        handleFrame(Channel::Tcp, frame);
    }
}

// --- answers ---

void FakeCentralUnit::handleFrame(Channel channel, const QByteArray &frame)
{
    const CanFrame::Fields f = CanFrame::decode(frame);
    // Uploads are taken before the answering and response checks, so they are recorded even while
    // answering is off.
    if (f.command == CanCommand::ConfigDataStream) {
        handleUploadFrame(frame);
        return;
    }
    if (!m_answering || f.response)
        return;
    // Order matters: the first handler that claims a frame ends the search, so an attached device
    // list answers pings instead of the fallback below.
    if (m_devices
        && m_devices->answer(frame, m_hash, this,
                             [this, channel](const QList<QByteArray> &frames) { answer(channel, frames); }))
        return;
    if (handleStateCommand(channel, f))
        return;
    if (m_mfx
        && m_mfx->receive(frame, m_hash, this,
                          [this, channel](const QByteArray &reply) { answer(channel, {reply}); }))
        return;

    // Fallback ping reply: own uid, version and device type.
    if (f.command == CanCommand::Ping && f.dlc == 0) {
        QByteArray data = CanFrame::be32(m_uid);
        data += char(m_versionMajor);
        data += char(m_versionMinor);
        data += CanFrame::be16(m_deviceType);
        answer(channel, {CanFrame::build(CanCommand::Ping, true, m_hash, data)});
    } else if (f.command == CanCommand::StatusDaten && f.dlc == 5 && f.uid == m_uid && f.data[4] == 0) {
        QByteArray record = QByteArray(4, '\0') + CanFrame::be32(m_serial);
        record += (m_article + QByteArray(kPacketSize, '\0')).left(kPacketSize);
        record += padded(m_deviceName + '\0', kPacketSize);
        QList<QByteArray> frames;
        const int packets = int(record.size() / kPacketSize);
        // Packets carry their number as hash: the receiver tells repeats by it.
        for (int i = 0; i < packets; ++i)
            frames.append(CanFrame::build(CanCommand::StatusDaten, true, CanFrame::be16(i + 1), kPacketSize,
                                          record.mid(i * kPacketSize, kPacketSize)));
        QByteArray closing = CanFrame::be32(m_uid);
        closing += char(0);
        closing += char(packets);
        frames.append(CanFrame::build(CanCommand::StatusDaten, true, m_hash, closing));
        answer(channel, frames);
    } else if (f.command == CanCommand::ConfigDataRequest && f.dlc == kPacketSize) {
        handleStreamRequest(channel, QByteArray(reinterpret_cast<const char *>(f.data.data()), kPacketSize));
    }
}

bool FakeCentralUnit::handleStateCommand(Channel channel, const CanFrame::Fields &f)
{
    // The request's data, at most 8 bytes, is what gets echoed; state changes even when m_echoing
    // is off, only the confirmation is skipped. Returning false hands the frame to later handlers.
    const QByteArray data(reinterpret_cast<const char *>(f.data.data()), qsizetype(std::clamp<qint64>(f.dlc, 0, 8)));
    const auto confirm = [&](const QByteArray &bytes) {
        if (m_echoing)
            answer(channel, {CanFrame::build(quint8(f.command), true, m_hash, bytes)});
    };
    const quint32 uid = quint32(f.uid);

    switch (f.command) {
    case CanCommand::System: {
        if (f.dlc < 5)
            return false;
        const quint8 sub = f.data[4];
        if (sub > 3)
            return false; // status, clock, ...: not a state command
        // Sub-commands 0 and 2 switch track power off, 1 switches it on, 3 sets the addressed
        // loco's speed to 0.
        if (sub == 0 || sub == 2)
            m_trackPower = false;
        else if (sub == 1)
            m_trackPower = true;
        else
            m_locos[uid].speed = 0;
        confirm(data);
        return true;
    }
    case CanCommand::LokSpeed:
        if (f.dlc == 4) {
            // DLC 4 is a query: the stored speed is appended, 0 for an unknown loco since value()
            // inserts nothing. DLC 6 or more sets it, high byte first: 0x01, 0xF4 gives 500. DLC 5
            // is not handled.
            confirm(data + CanFrame::be16(quint16(m_locos.value(uid).speed)));
        } else if (f.dlc >= 6) {
            m_locos[uid].speed = f.data[4] * 256 + f.data[5];
            confirm(data);
        } else {
            return false;
        }
        return true;
    case CanCommand::LokDirection:
        if (f.dlc == 4) {
            confirm(data + char(m_locos.value(uid).direction));
        } else if (f.dlc >= 5) {
            Loco &loco = m_locos[uid];
            // Value 3 toggles: 3 - 1 = 2 and 3 - 2 = 1. Only 1 or 2 differing from the current
            // direction is applied, and that also zeroes the speed; anything else is just
            // confirmed.
            const qint64 wanted = f.data[4] == 3 ? 3 - loco.direction : f.data[4];
            if ((wanted == 1 || wanted == 2) && wanted != loco.direction) {
                loco.direction = wanted;
                loco.speed = 0;
            }
            confirm(data);
        } else {
            return false;
        }
        return true;
    case CanCommand::LokFunction:
        if (f.dlc == 5) {
            // DLC 5 queries the function numbered by the fifth byte, 0 if never set; DLC 6 or more
            // stores the sixth byte as its value.
            confirm(data + char(m_locos.value(uid).functions.value(f.data[4])));
        } else if (f.dlc >= 6) {
            m_locos[uid].functions.insert(f.data[4], f.data[5]);
            confirm(data);
        } else {
            return false;
        }
        return true;
    case CanCommand::Accessory:
    case CanCommand::MemoryRoute:
        // Only echoed; no accessory or route state is kept.
        confirm(data);
        return true;
    default:
        return false;
    }
}

void FakeCentralUnit::handleStreamRequest(Channel channel, const QByteArray &name8)
{
    // "lokinfo" is followed by the loco name in two more request frames.
    if (m_lokinfoNameFramesWanted > 0) {
        // While name frames are expected, every request frame counts as part of the name. The two
        // frames give up to 16 bytes, cut at the first NUL; the reply is the stored "lokinfo" file
        // whatever the name.
        m_lokinfoBlock += name8;
        if (--m_lokinfoNameFramesWanted > 0)
            return;
        m_lokinfoName = upToNul(m_lokinfoBlock);
        const auto file = m_files.constFind(QByteArrayLiteral("lokinfo"));
        if (file != m_files.constEnd())
            answer(channel, streamFrames(QByteArrayLiteral("lokinfo"), *file));
        return;
    }
    const QByteArray name = upToNul(name8);
    if (name == "lokinfo") {
        m_lokinfoNameFramesWanted = 2;
        m_lokinfoBlock.clear();
        return;
    }
    const auto file = m_files.constFind(name);
    // Unknown names get no reply. The reply uses the request's own 8 bytes as its name.
    if (file != m_files.constEnd())
        answer(channel, streamFrames(name8, *file));
}

QList<QByteArray> FakeCentralUnit::streamFrames(const QByteArray &requestName, const QByteArray &text) const
{
    const QByteArray name8 = (requestName + QByteArray(kPacketSize, '\0')).left(kPacketSize);
    QByteArray body = text;
    // A compressed file's body is its uncompressed length as 4 big-endian bytes followed by the
    // zlib data; if compression yields nothing, no frames are sent.
    if (CANMaster13::IsZLIBcompressedFileName(QString::fromLatin1(name8))) {
        const QByteArray compressed = zlibModule::zlibCompress(text);
        if (compressed.isEmpty())
            return {};
        body = CanFrame::be32(text.size()) + compressed;
    }
    const QByteArray packets = padded(body, kPacketSize);
    // The CRC covers the padded packets, but the header gives the unpadded body length. Example: a
    // 13-byte uncompressed text gives length 13, 16 bytes of packets and four frames: name echo,
    // header, two data frames.
    const quint16 crc = CANMaster13::CtDataSender_GenerateCRC(packets);

    QList<QByteArray> frames;
    frames.append(CanFrame::build(CanCommand::ConfigDataRequest, true, m_hash, kPacketSize, name8));
    frames.append(CanFrame::build(CanCommand::ConfigDataStream, true, m_hash, 6,
                                  CanFrame::be32(body.size()) + CanFrame::be16(crc)));
    for (qsizetype at = 0; at < packets.size(); at += kPacketSize)
        frames.append(CanFrame::build(CanCommand::ConfigDataStream, true, m_hash, kPacketSize,
                                      packets.mid(at, kPacketSize)));
    return frames;
}

void FakeCentralUnit::handleUploadFrame(const QByteArray &frame)
{
    const CanFrame::Fields f = CanFrame::decode(frame);
    // A 6- or 7-byte frame opens a new upload and discards any unfinished one; its uid field
    // carries the length and the fifth and sixth bytes the CRC.
    if (f.dlc == 6 || f.dlc == 7) {
        m_upload = Upload{};
        m_upload.length = f.uid;
        m_upload.crc = quint16(f.data[4] * 256 + f.data[5]);
        m_uploadOpen = true;
        return;
    }
    // 8-byte data frames outside an open upload are ignored.
    if (f.dlc != kPacketSize || !m_uploadOpen)
        return;
    m_upload.body.append(reinterpret_cast<const char *>(f.data.data()), kPacketSize);
    ++m_upload.dataFrames;
    if (m_upload.body.size() < m_upload.length)
        return;
    m_uploadOpen = false;
    // As in streamFrames, the CRC covers the padded body, which is cut to the stated length only
    // afterwards. Example: length 20 takes three data frames, 24 bytes checked, then 20 kept.
    m_upload.crcMatches = CANMaster13::CtDataSender_GenerateCRC(m_upload.body) == m_upload.crc;
    m_upload.body.truncate(m_upload.length);
    // Every upload is treated as compressed: the first four bytes give the uncompressed size, the
    // rest is zlib data.
    if (m_upload.body.size() >= 4)
        m_upload.text = zlibModule::zlibUncompress(m_upload.body.sliced(4), readBigEndian32(m_upload.body));
    m_uploads.append(m_upload);
}

void FakeCentralUnit::answer(Channel channel, const QList<QByteArray> &frames)
{
    // Queued one frame at a time, so the drop and corrupt counters count frames, not replies.
    for (const QByteArray &frame : frames)
        queueOut(channel, frame);
}

// --- sending ---

void FakeCentralUnit::send(const QByteArray &bytes)
{
    // TCP while a client is connected, otherwise UDP.
    queueOut(hasTcpClient() ? Channel::Tcp : Channel::Udp, bytes);
}

void FakeCentralUnit::sendUdp(const QByteArray &bytes)
{
    queueOut(Channel::Udp, bytes);
}

void FakeCentralUnit::sendTcp(const QByteArray &bytes)
{
    queueOut(Channel::Tcp, bytes);
}

void FakeCentralUnit::setTcpSplit(const QList<int> &chunkSizes, int gapMs)
{
    m_split = chunkSizes;
    // The gap is at least 1 ms.
    m_splitGapMs = qMax(1, gapMs);
}

void FakeCentralUnit::queueOut(Channel channel, QByteArray bytes)
{
    // Dropping comes first, so dropped messages do not count toward m_corruptAfter.
    if (m_dropNext > 0) {
        --m_dropNext;
        return;
    }
    // m_corruptAfter counts messages down: at 0 the last byte is inverted, then it goes to -1, and
    // negative means off. Set to 2, the third message is corrupted.
    if (m_corruptAfter == 0 && !bytes.isEmpty())
        bytes.back() = char(bytes.back() ^ 0xFF);
    if (m_corruptAfter >= 0)
        --m_corruptAfter;

    const bool split = channel == Channel::Tcp && !m_split.isEmpty();
    // A message is written at once only when nothing is still queued, so it can never overtake a
    // delayed one.
    if (!split && m_delayMs == 0 && m_outbox.isEmpty()) {
        write(channel, bytes);
        m_sent.append(bytes);
        return;
    }

    QList<QByteArray> chunks;
    if (split) {
        qsizetype at = 0;
        for (int i = 0; at < bytes.size(); ++i) {
            // Chunk sizes repeat cyclically and sizes below 1 count as 1; sizes {3, 5} cut 13
            // bytes into 3, 5, 3 and 2.
            const int size = qMax(1, m_split.at(i % m_split.size()));
            chunks.append(bytes.mid(at, size));
            at += size;
        }
    } else {
        chunks.append(bytes);
    }
    qint64 due = m_clock.elapsed() + m_delayMs;
    // Never due before the last queued item (plus a gap for a split), so the outbox stays in
    // sending order; chunks of one message follow each other m_splitGapMs apart.
    if (!m_outbox.isEmpty())
        due = qMax(due, m_outbox.last().dueMs + (split ? m_splitGapMs : 0));
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        m_outbox.append(Outgoing{channel, chunks.at(i), due, i == chunks.size() - 1, bytes});
        due += m_splitGapMs;
    }
    // Anything already due, such as an undelayed message queued behind others, goes out right
    // away.
    flushOutbox();
}

void FakeCentralUnit::flushOutbox()
{
    const qint64 now = m_clock.elapsed();
    while (!m_outbox.isEmpty() && m_outbox.first().dueMs <= now) {
        const Outgoing out = m_outbox.takeFirst();
        write(out.channel, out.bytes);
        if (out.lastChunk)
            m_sent.append(out.whole);
    }
    if (!m_outbox.isEmpty())
        m_outTimer.start(int(qMax<qint64>(0, m_outbox.first().dueMs - now)));
}

void FakeCentralUnit::write(Channel channel, const QByteArray &bytes)
{
    if (channel == Channel::Tcp) {
        // TCP bytes without a client are dropped with a warning rather than queued.
        if (!hasTcpClient()) {
            qWarning("FakeCentralUnit: no TCP client to write to");
            return;
        }
        m_client->write(bytes);
        m_client->flush();
        return;
    }
    const bool targetSet = m_replyPort != 0;
    // UDP goes to the set target, otherwise to the last sender; with neither known the bytes are
    // dropped.
    const QHostAddress address = targetSet ? m_replyAddress : m_lastSenderAddress;
    const quint16 port = targetSet ? m_replyPort : m_lastSenderPort;
    if (port == 0) {
        qWarning("FakeCentralUnit: no UDP reply target");
        return;
    }
    m_udp.writeDatagram(bytes, address, port);
}

// --- identity, content, waits ---

void FakeCentralUnit::setUid(quint32 uid)
{
    m_uid = uid;
    m_hash = CanFrame::be16(CANMaster13::SetHashFromUID(CanFrame::be32(uid)));
}

void FakeCentralUnit::setDescription(const QByteArray &article, const QByteArray &name, quint32 serial)
{
    m_article = article;
    m_deviceName = name;
    m_serial = serial;
}

void FakeCentralUnit::setConfigFile(const QString &name, const QByteArray &text)
{
    // Stored as UTF-8 to match the byte names taken from request frames.
    m_files.insert(name.toUtf8(), text);
}

bool FakeCentralUnit::waitForReceived(int count, int timeoutMs)
{
    return waitFor([this, count] { return m_received.size() >= count; }, timeoutMs);
}

void FakeCentralUnit::clearReceived()
{
    m_received.clear();
}

bool FakeCentralUnit::waitForSent(int count, int timeoutMs)
{
    // Counts whole messages, each only after its last chunk was written.
    return waitFor([this, count] { return m_sent.size() >= count; }, timeoutMs);
}

bool FakeCentralUnit::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return ::waitFor(condition, timeoutMs);
}
