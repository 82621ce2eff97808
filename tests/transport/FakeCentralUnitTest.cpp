// The fake central unit itself speaks correctly: link tests trust its answers.
#include "support/FakeCentralUnit.h"
#include "support/HexText.h"

#include "can/CANMaster13.h"
#include "core/ZlibModule.h"
#include "support/AppFixture.h"
#include "transport/ConfigTransfer.h"
#include "transport/FrameCutter.h"

#include <QNetworkDatagram>
#include <QStringList>
#include <QTcpSocket>
#include <QUdpSocket>

#include <string>

namespace {

// Every socket in these tests binds and connects on loopback only.
const QHostAddress kLoopback(QStringLiteral("127.0.0.1"));

// What the codec of a link would hand on: pings, descriptions and files.
class Receiver : public CanReplyReceiver
{
public:
    // Reports the device monitor as visible.
    bool DeviceMonitorVisible() const override { return true; }
    // Uid and type are written in hex, so the fake's default reads "43533200/10".
    void AddPingResult(qint64 uid, qint64 deviceType) override { pings << QStringLiteral("%1/%2").arg(uid, 0, 16).arg(deviceType, 0, 16); }
    void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial) override
    {
        descriptions << QStringLiteral("%1 %2 %3 %4").arg(uid, 0, 16).arg(channels).arg(text).arg(serial, 0, 16);
    }
    // Only the name and body are kept; status and kind are not checked here.
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override
    {
        Q_UNUSED(status); Q_UNUSED(kind);
        files << name;
        bodies << body;
    }
    // Collected so a failed file comparison can print the codec's own messages.
    void AddLine(const QString &text) override { lines << text; }

    QStringList pings;
    QStringList descriptions;
    QStringList files;
    QList<QByteArray> bodies;
    QStringList lines;
};

// A link's end of the wire, without the link: raw sockets that record what arrives.
class UdpPeer
{
public:
    UdpPeer()
    {
        // Port 0 lets the system pick a free port; localPort() gives it to the fake.
        socket.bind(kLoopback, 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            // Drains every waiting datagram on each signal, so none stays behind until the next
            // one.
            while (socket.hasPendingDatagrams())
                datagrams << socket.receiveDatagram().data();
        });
    }
    void sendTo(const FakeCentralUnit &fake, const QByteArray &frame)
    {
        socket.writeDatagram(frame, kLoopback, fake.udpPort());
    }
    bool waitFor(int count) const
    {
        return FakeCentralUnit::waitFor([this, count] { return datagrams.size() >= count; });
    }

    QUdpSocket socket;
    QList<QByteArray> datagrams;
};

class TcpPeer
{
public:
    // The connection is started here; tests wait for fake.waitForTcpClient before sending.
    explicit TcpPeer(const FakeCentralUnit &fake)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            // The size of each read is recorded, so the split test can prove the bytes came in
            // more than one read.
            reads << bytes.size();
            // The cutter keeps partial bytes between reads and returns only whole frames.
            frames += cutter.feed(bytes);
        });
        socket.connectToHost(kLoopback, fake.tcpPort());
    }
    bool waitFor(int count) const
    {
        return FakeCentralUnit::waitFor([this, count] { return frames.size() >= count; });
    }

    QTcpSocket socket;
    FrameCutter cutter;
    QList<QByteArray> frames;
    QList<qsizetype> reads;
};

class FakeCentralUnitTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The codec's hash is set before each test, so its frames carry 0x4711.
        codec.SetMyHash(0x4711);
    }

    Receiver receiver;
    // Holds the address of receiver, which is declared before it and so is built earlier and
    // destroyed later.
    CANMaster13 codec{&receiver};
    FakeCentralUnit fake;
};

TEST_F(FakeCentralUnitTest, PingIsAnsweredToItsSenderOrTheReplyTarget)
{
    ASSERT_TRUE(fake.startUdp());
    UdpPeer link;
    link.sendTo(fake, codec.Ping());
    ASSERT_TRUE(link.waitFor(1));
    EXPECT_EQ(fake.received(), QList<QByteArray>{codec.Ping()});
    EXPECT_EQ(fake.lastUdpSenderPort(), link.socket.localPort());
    // The reply carries the fake's hash and the uid, version and device type that the parse below
    // reads back.
    EXPECT_EQ(compactHex(link.datagrams[0]), "0031" + compactHex(fake.hash()) + "08" "43533200" "0402" "0010");

    codec.ParseReplyZelm(link.datagrams[0]);
    EXPECT_EQ(receiver.pings, QStringList{QStringLiteral("43533200/10")});
    EXPECT_EQ(codec.pDeviceSWversion, QStringLiteral("4.2"));

    UdpPeer target;
    fake.setUdpReplyTarget(kLoopback, target.socket.localPort());
    fake.setUid(0x12345678);
    fake.setDeviceType(0xFFFF);
    link.sendTo(fake, codec.Ping());
    ASSERT_TRUE(target.waitFor(1));
    // Skips the first four bytes (command and hash) and checks the new uid and device type.
    EXPECT_EQ(compactHex(target.datagrams[0].sliced(4)), "08" "12345678" "0402" "ffff");
    // The redirected reply does not also go to the sender.
    EXPECT_EQ(link.datagrams.size(), 1);
}

TEST_F(FakeCentralUnitTest, DescriptionRequestGetsPacketsAndTheClosingFrame)
{
    ASSERT_TRUE(fake.startUdp());
    fake.setDescription("60226", "Central Station 3plus", 0x00ABCDEF);
    UdpPeer link;
    // Only the third request names the fake's uid with index 0; the wait for three received frames
    // shows the others arrived unanswered.
    link.sendTo(fake, codec.AbfrageStatusDatenKonfiguration(fake.uid(), 1)); // another index: no answer
    link.sendTo(fake, codec.AbfrageStatusDatenKonfiguration(0x11111111, 0)); // another device: no answer
    link.sendTo(fake, codec.AbfrageStatusDatenKonfiguration(fake.uid(), 0));
    ASSERT_TRUE(fake.waitForReceived(3));
    ASSERT_TRUE(link.waitFor(1));
    // Waits for the frame with length 6, which per the test name closes the description.
    ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return CanFrame::decode(link.datagrams.last()).dlc == 6; }));

    for (const QByteArray &frame : link.datagrams)
        codec.ParseReplyZelm(frame);
    EXPECT_EQ(receiver.descriptions, QStringList{QStringLiteral("43533200 0 Central Station 3plus [60226] abcdef")});
}

TEST_F(FakeCentralUnitTest, FileRequestGetsAcknowledgementHeaderAndPacketsUnderTheirCrc)
{
    struct Case
    {
        const char *name;
        bool compressed;
        QByteArray text;
    };
    const QList<Case> cases = {
        {"lokliste", false, "[lokliste]\nlok\n .name=BR 01\n"},
        {"loks", true, QByteArray("[lokomotive]\nlokomotive\n .name=Größe\n").repeated(20)},
        {"gbs-3", true, "[gleisbild]\nseite\n .id=3\n"},
        {"lokdb", false, "12345678"}, // whole packets, no padding
    };
    ASSERT_TRUE(fake.startTcp());
    TcpPeer link(fake);
    ASSERT_TRUE(fake.waitForTcpClient());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake.setConfigFile(QString::fromLatin1(c.name), c.text);
        link.frames.clear();
        receiver.bodies.clear();
        const QByteArray request = codec.GetConfigDataList(QByteArray(c.name));
        link.socket.write(request);

        ASSERT_TRUE(link.waitFor(2));
        // The acknowledgement repeats the request's data after its own command, the fake's hash
        // and length 8.
        EXPECT_EQ(compactHex(link.frames[0]), "0041" + compactHex(fake.hash()) + "08" + compactHex(request.sliced(5)));
        const CanFrame::Fields header = CanFrame::decode(link.frames[1]);
        ASSERT_EQ(header.command, 0x21);
        ASSERT_EQ(header.dlc, 6);
        // The header's uid field holds the body length. For example, 20 bytes need (20 + 7) / 8 =
        // 3 packets.
        const qint64 packetCount = (header.uid + 7) / 8;
        ASSERT_TRUE(link.waitFor(int(2 + packetCount)));
        EXPECT_EQ(link.frames.size(), 2 + packetCount);

        QByteArray packets;
        for (qsizetype i = 2; i < link.frames.size(); ++i)
            packets += link.frames[i].sliced(5);
        // The CRC is big-endian in data bytes 4 and 5 and covers every packet byte, padding
        // included.
        EXPECT_EQ(header.data[4] * 256 + header.data[5], CANMaster13::CtDataSender_GenerateCRC(packets));
        const QByteArray body = packets.first(header.uid);
        if (c.compressed) {
            // A compressed body starts with the uncompressed size as four big-endian bytes,
            // followed by the zlib data.
            EXPECT_EQ(body.first(4), CanFrame::be32(c.text.size()));
            EXPECT_EQ(zlibModule::zlibUncompress(body.sliced(4), c.text.size()), c.text);
        } else {
            EXPECT_EQ(body, c.text);
        }

        for (const QByteArray &frame : link.frames)
            codec.ParseReplyZelm(frame);
        EXPECT_EQ(receiver.bodies, QList<QByteArray>{c.text}) << receiver.lines.join(u'\n').toStdString();
    }
    // Exactly one request was received per case.
    EXPECT_EQ(fake.received().size(), cases.size());
}

TEST_F(FakeCentralUnitTest, UnknownFileIsNotAnsweredAndLokinfoWaitsForTheName)
{
    ASSERT_TRUE(fake.startUdp());
    fake.setConfigFile(QStringLiteral("lokinfo"), "[lokomotive]\nlokomotive\n .name=Köln-Bonn\n");
    UdpPeer link;
    link.sendTo(fake, codec.GetConfigDataList(QByteArray("mags")));
    const QList<QByteArray> lokinfo = ConfigTransfer::LokinfoRequestFrames(codec, QStringLiteral("Köln-Bonn"));
    link.sendTo(fake, lokinfo[0]);
    link.sendTo(fake, lokinfo[1]);
    ASSERT_TRUE(fake.waitForReceived(3));
    // Neither the unknown file nor the first two lokinfo frames get any answer.
    EXPECT_TRUE(fake.sent().isEmpty());

    link.sendTo(fake, lokinfo[2]);
    ASSERT_TRUE(fake.waitForReceived(4));
    EXPECT_EQ(fake.lastLokinfoName(), QStringLiteral("Köln-Bonn").toUtf8());
    ASSERT_FALSE(fake.sent().isEmpty());
    // The acknowledgement's data is the file name padded with zero bytes to eight.
    EXPECT_EQ(fake.sent()[0].sliced(5), QByteArray("lokinfo\0", 8));
}

TEST_F(FakeCentralUnitTest, KnobsDropCorruptAndDelayWhatItSends)
{
    ASSERT_TRUE(fake.startUdp());
    UdpPeer link;
    fake.setUdpReplyTarget(kLoopback, link.socket.localPort());
    const QByteArray a = codec.LokBefehl(0x4005, 10);
    const QByteArray b = codec.LokBefehl(0x4005, 20);
    const QByteArray c = codec.LokBefehl(0x4005, 30);

    fake.dropNext(1);
    fake.corruptNextReply(1);
    // Per the comments below, a is dropped and the corruption then falls on c, not b.
    fake.send(a); // dropped
    fake.send(b); // sent as it is
    fake.send(c); // its last byte flipped
    ASSERT_TRUE(link.waitFor(2));
    QByteArray corrupted = c;
    // Byte 12 is the frame's last byte.
    corrupted[12] = char(corrupted[12] ^ 0xFF);
    EXPECT_EQ(link.datagrams, (QList<QByteArray>{b, corrupted}));

    link.datagrams.clear();
    fake.setReplyDelayMs(30);
    fake.send(a);
    fake.send(b);
    // With the delay set, both writes are still queued right after sending.
    EXPECT_EQ(fake.pendingWrites(), 2);
    EXPECT_TRUE(link.datagrams.isEmpty());
    ASSERT_TRUE(link.waitFor(2));
    EXPECT_EQ(link.datagrams, (QList<QByteArray>{a, b}));
}

TEST_F(FakeCentralUnitTest, TcpSplitDeliversTheSameBytesInSeveralReads)
{
    ASSERT_TRUE(fake.startTcp());
    TcpPeer link(fake);
    ASSERT_TRUE(fake.waitForTcpClient());
    const QByteArray frames = codec.LokBefehl(0x4005, 10) + codec.Freigabe() + codec.Nothalt();
    fake.setTcpSplit({5, 13}, 20);
    fake.send(frames);
    ASSERT_TRUE(link.waitFor(3));
    // Joined, the frames give back the bytes as sent.
    EXPECT_EQ(link.frames.join(), frames);
    EXPECT_GE(link.reads.size(), 2);
    EXPECT_EQ(fake.sent(), QList<QByteArray>{frames});
}

TEST_F(FakeCentralUnitTest, UploadIsReassembledAndItsCrcChecked)
{
    ASSERT_TRUE(fake.startTcp());
    TcpPeer link(fake);
    ASSERT_TRUE(fake.waitForTcpClient());
    const QString entry = QStringLiteral("lokomotive\n .name=Ωmega\n");
    const QList<QByteArray> frames = ConfigTransfer::EntryUploadFrames(codec, QStringLiteral("lokomotive"), entry);
    for (const QByteArray &frame : frames)
        link.socket.write(frame);
    // The same upload with one data byte changed on the way.
    QList<QByteArray> damaged = frames;
    // Flips one bit in a data byte of the second copy, so only that upload's CRC fails.
    damaged[1][6] = char(damaged[1][6] ^ 0x01);
    for (const QByteArray &frame : damaged)
        link.socket.write(frame);
    // Waits for every frame of both uploads.
    ASSERT_TRUE(fake.waitForReceived(int(frames.size() * 2)));

    const QList<FakeCentralUnit::Upload> uploads = fake.uploads();
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_TRUE(uploads[0].crcMatches);
    // Every frame but the first, the header, carries data.
    EXPECT_EQ(uploads[0].dataFrames, frames.size() - 1);
    EXPECT_EQ(uploads[0].text, (QStringLiteral("[lokomotive]\n") + entry).toUtf8());
    EXPECT_FALSE(uploads[1].crcMatches);
}

} // namespace
