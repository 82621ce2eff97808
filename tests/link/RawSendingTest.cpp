// Raw command sending: which link takes the console's bytes, in which form,
// and what reaches the wire and the traffic log.
#include "support/UdpLinkedFixture.h"

#include "support/FakeSerialPort.h"
#include "support/WaitFor.h"

#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QByteArray kFive = QByteArray::fromHex("0031474300");

class RawSendingTest : public UdpLinkedFixture
{
protected:
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        // With the automatic boot off, opening the port adds no frames of its own, so every write
        // the tests check comes from the send under test.
        m_app->gSyntaxCS2AutomaticBootAfterInit = false;
        // The app owns the port through the returned unique_ptr. serialPort keeps a non-owning
        // pointer to it, and that pointer stays null if the app never calls the maker.
        m_app->setSerialPortMaker([this] {
            auto port = std::make_unique<FakeSerialPort>();
            serialPort = port.get();
            return port;
        });
        // The serial device has to be reserved before the settings are applied. Applying them with
        // gComPort 0 opens the first port through the maker, and the ASSERT stops here if no port
        // was made or it did not open.
        m_app->ReserveSerialDeviceInRAM();
        m_app->gComPort = 0;
        m_app->SetTheSerialPortAccordingToGlobalProperties();
        ASSERT_TRUE(serialPort && serialPort->isOpen());
        // Opening may already have written to the port, so both records are emptied and each test
        // starts from no writes.
        serialPort->writes.clear();
        serialPort->written.clear();
    }

    // Sends the bytes and gives what the fake central unit received over UDP
    // (after a marker datagram that shows everything before it has arrived)
    // and the log lines the send made.
    QList<QByteArray> sendOverUdp(const QByteArray &bytes)
    {
        // The marker is static, so every call sends the same bytes and removeAll can strip them
        // from the result.
        static const QByteArray marker = QByteArray::fromHex("00fe7a7a084d41524b4552212121");
        fake.clearReceived();
        // This row count is the starting point for newLogLines. Only rows added after it belong to
        // this send.
        logBefore = logTexts().size();
        m_app->ChangeDeviceSendRawString(bytes);
        // The marker goes straight to the broadcast link, outside the raw-send path. Its send adds
        // one log row, and callers leave it out with newLogLines(1).
        m_app->gBroadcastOutDevice->SendBytesZ21(marker);
        // EXPECT rather than ASSERT, so that on a timeout the test still goes on to compare
        // whatever did arrive.
        EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return fake.received().contains(marker); }));
        QList<QByteArray> datagrams = fake.received();
        // All copies of the marker are removed, so an empty list means the raw send reached the
        // UDP fake not at all.
        datagrams.removeAll(marker);
        return datagrams;
    }

    // The rows before logBefore are erased, then dropLast rows are cut from the end. The log must
    // hold at least logBefore + dropLast rows.
    std::vector<std::string> newLogLines(size_t dropLast = 0)
    {
        std::vector<std::string> lines = logTexts();
        lines.erase(lines.begin(), lines.begin() + qsizetype(logBefore));
        lines.resize(lines.size() - dropLast);
        return lines;
    }

    // Set by the maker lambda in SetUp. The app owns the port itself.
    FakeSerialPort *serialPort = nullptr;
    // Written by sendOverUdp and sendOverTcp before each send.
    size_t logBefore = 0;
};

TEST_F(RawSendingTest, UdpCanFormIsPaddedTo13BytesAndZ21FormIsNot)
{
    // Twenty bytes is longer than one 13-byte frame. Over UDP such a string still goes as one
    // datagram, neither split nor padded.
    const QByteArray twenty(20, '\x11');
    struct Case
    {
        const char *name;
        qint64 device;
        QByteArray bytes;
        QByteArray wire;
        std::string log;
    };
    const Case cases[] = {
        {"CS2, five bytes", 13, kFive, kFive + QByteArray(8, '\0'),
         "out: " + App::gmConvertToCANviewString(kFive + QByteArray(8, '\0')).toStdString()},
        {"device 14 is CAN form too", 14, kFive, kFive + QByteArray(8, '\0'),
         "out: " + App::gmConvertToCANviewString(kFive + QByteArray(8, '\0')).toStdString()},
        {"CS2, longer strings go whole", 13, twenty, twenty,
         "out: " + App::gmConvertToCANviewString(twenty).toStdString()},
        {"serial interface chosen but Ethernet in use: Z21 form", 9, kFive, kFive,
         "out: " + App::gmConvertToZ21viewString(kFive).toStdString()},
    };
    // The cases share one fixture. sendOverUdp clears the fake and moves logBefore, so no case
    // sees the datagrams or log rows of an earlier one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_app->gDevice = c.device;
        // A one-element list: the send must make exactly one datagram, in the case's wire form.
        // For example, five bytes plus eight zeros gives 13 bytes for devices 13 and 14.
        EXPECT_EQ(sendOverUdp(c.bytes), QList<QByteArray>{c.wire});
        // Dropping the marker's row leaves exactly one "out:" row, in CAN view or Z21 view as the
        // case expects.
        EXPECT_EQ(newLogLines(1), std::vector<std::string>{c.log});
    }
    // The serial port is open the whole time, yet no case's bytes reach it.
    EXPECT_TRUE(serialPort->written.isEmpty());
}

TEST_F(RawSendingTest, WithoutEthernetTheSerialLinkTakesTheBytes)
{
    // The unit was switched to the central unit without connecting: the
    // serial link still takes the bytes, one at a time and without a log line.
    m_app->gUseEthernet = false;
    // With Ethernet off, device 13 sends over serial one byte per write: five writes for the five
    // bytes, and no log row.
    m_app->gDevice = 13;
    EXPECT_TRUE(sendOverUdp(kFive).isEmpty());
    EXPECT_EQ(serialPort->written, kFive);
    EXPECT_EQ(serialPort->writes.size(), kFive.size());
    EXPECT_TRUE(newLogLines(1).empty());

    // The serial PC interface: one write of the whole string, logged.
    serialPort->writes.clear();
    // Device 9 is the serial PC interface. The whole 13-byte frame goes out in one write and is
    // logged in CAN view.
    m_app->gDevice = 9;
    const QByteArray frame = QByteArray::fromHex("00304711050000000000000000");
    EXPECT_TRUE(sendOverUdp(frame).isEmpty());
    EXPECT_EQ(serialPort->writes, QList<QByteArray>{frame});
    EXPECT_EQ(newLogLines(1), std::vector<std::string>{"out: " + App::gmConvertToCANviewString(frame).toStdString()});

    // No port chosen: nothing anywhere.
    serialPort->writes.clear();
    // gComPort -1 means no port is chosen. Only writes was cleared before this step, so only
    // writes is checked.
    m_app->gComPort = -1;
    EXPECT_TRUE(sendOverUdp(frame).isEmpty());
    EXPECT_TRUE(serialPort->writes.isEmpty());
}

TEST_F(RawSendingTest, ClosedOrMissingLinksDropTheBytes)
{
    // Three cases in a row, each of which must drop the bytes: the broadcast link closed, the TCP
    // sockets reserved but never connected, and protocol 2 with those sockets in place.
    m_app->gBroadcastOutDevice->Close();
    m_app->ChangeDeviceSendRawString(kFive);
    m_app->gEthernetProtocol = 0; // TCP, never connected
    m_app->ReserveEthernetTCPSocketsInRAM();
    m_app->ChangeDeviceSendRawString(kFive);
    m_app->gEthernetProtocol = 2;
    m_app->ChangeDeviceSendRawString(kFive);
    // An absence can only be shown by waiting. No datagram may reach the fake within 200 ms after
    // all three sends.
    EXPECT_FALSE(fake.waitForReceived(1, 200));
    EXPECT_TRUE(serialPort->written.isEmpty());
}

// Adds a loopback TCP server. The app's Ethernet device connects to it, and peer is the server
// side, which reads what the app sends.
class RawSendingTcpTest : public RawSendingTest
{
protected:
    void SetUp() override
    {
        RawSendingTest::SetUp();
        // Port 0 lets the system pick a free port, and serverPort() then reports it.
        ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        m_app->gEthernetProtocol = 0;
        // Protocol 0 is set before the sockets are reserved, so that gEthernetDevice exists as a
        // TCP device before ConnectToHost is called.
        m_app->ReserveEthernetTCPSocketsInRAM();
        m_app->gEthernetDevice->ConnectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        // Both ends are awaited: the server must have the connection, and the app's CheckPort must
        // report the link ready. A send before that would be dropped, as the test on
        // never-connected TCP shows.
        ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
        // Qt makes the accepted socket a child of the server, so it is freed together with server.
        peer = server.nextPendingConnection();
        ASSERT_TRUE(waitFor([&] { return m_app->gEthernetDevice->CheckPort(); }));
    }

    // Sends the bytes and gives what reached the socket's other end once
    // expected bytes arrived (or a short wait passed), and the log rows the
    // send made.
    QByteArray sendOverTcp(const QByteArray &bytes, qsizetype expected, std::vector<std::string> &log)
    {
        logBefore = logTexts().size();
        m_app->ChangeDeviceSendRawString(bytes);
        QByteArray got;
        // The socket's bytes are collected until the expected count is reached. The wait is 5000
        // ms when bytes are due, and only 200 ms when none are, to catch bytes that should not
        // come.
        waitFor(
            [&] {
                got += peer->readAll();
                return got.size() >= expected;
            },
            expected > 0 ? 5000 : 200);
        // A last read after the wait catches bytes that came after the count was met. Extra bytes
        // then show up as a mismatch instead of being missed.
        got += peer->readAll();
        // No marker is sent over TCP, so no row is dropped here.
        log = newLogLines();
        return got;
    }

    QTcpServer server;
    QTcpSocket *peer = nullptr;
};

TEST_F(RawSendingTcpTest, OtherDevicesGetTheBytesUnchanged)
{
    // Device 9 over TCP sends each string exactly as given: no padding and no re-encoding.
    m_app->gDevice = 9;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString logged;
    };
    const Case cases[] = {
        {"text typed", "Gleis 1 ein\r\n", QStringLiteral("out: Gleis 1 ein")},
        {"accented text typed", "Weiche Nr. 5 grün", QStringLiteral("out: Weiche Nr. 5 grün")},
        {"a byte order mark stays", "\xef\xbb\xbf" "A", QStringLiteral("out: \ufeffA")},
        // Not UTF-8: the bytes go raw, never as two-byte sequences.
        {"hex bytes above 0x7F", QByteArray::fromHex("41ff80"),
         QStringLiteral("out: ") + App::gmConvertToCANviewString(QByteArray::fromHex("41ff80"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // The hex comparison with spaces shows byte by byte where the wire and the input differ.
        // The expected count is the input's own length.
        EXPECT_EQ(sendOverTcp(c.bytes, c.bytes.size(), log).toHex(' '), c.bytes.toHex(' '));
        // The log splits rows at line ends; its first row shows the text.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(QString::fromStdString(log.front()), c.logged);
    }
}

// Devices 13 and 14 over TCP cut the bytes into 13-byte frames and pad the last one with zeros.
// For example, 20 bytes become 13 + (7 + 6 zeros) = 26 bytes on the wire.
TEST_F(RawSendingTcpTest, ACentralUnitGetsWholeFrames)
{
    const QByteArray thirteen = QByteArray::fromHex("00304711050000000000000000");
    const QByteArray twenty(20, '\x91');
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QList<QByteArray> frames;
    };
    const Case cases[] = {
        {"a whole frame", thirteen, {thirteen}},
        {"five bytes padded", kFive, {kFive + QByteArray(8, '\0')}},
        {"twenty bytes make two frames", twenty, {QByteArray(13, '\x91'), QByteArray(7, '\x91') + QByteArray(6, '\0')}},
        {"nothing stays nothing", {}, {}},
    };
    for (const qint64 device : {13, 14}) {
        m_app->gDevice = device;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", device " << device);
            std::vector<std::string> log;
            // TCP delivers one stream with no frame boundaries, so the expected frames are joined
            // before the comparison.
            const QByteArray wire = c.frames.join();
            EXPECT_EQ(sendOverTcp(c.bytes, wire.size(), log).toHex(' '), wire.toHex(' '));
            std::vector<std::string> expectedLog;
            // One "out:" row per frame, each in CAN view.
            for (const QByteArray &frame : c.frames)
                expectedLog.push_back("out: " + App::gmConvertToCANviewString(frame).toStdString());
            EXPECT_EQ(log, expectedLog);
        }
    }
}

} // namespace
