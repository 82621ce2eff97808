// The interface dispatch: which of the three links, all open at once, carries
// the status query and the program's own answers for each combination of the
// interface settings; and the answers end to end, from a request of the fake
// central unit to the frames that come back.
#include "support/ConnectFixture.h"

#include <functional>

namespace {

// A frame the fakes record like any other, sent past the dispatch: once it has
// arrived, everything the link sent before it has arrived too.
const QByteArray kMarker = QByteArray::fromHex("00fe7a7a084d41524b45522121");

class InterfaceDispatchTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(udpUnit);
        connectTcp(tcpUnit);
        connectSerial();
    }

    // What each link sent while call ran, as command numbers.
    struct Sent
    {
        QList<qint64> udp, tcp, serial;
    };
    Sent sentBy(const std::function<void()> &call)
    {
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        serialPort->writes.clear();
        call();
        app().gBroadcastOutDevice->SendBytesCS2(kMarker);
        app().gEthernetDevice->SendBytesCS2(kMarker);
        const auto arrived = [](const FakeCentralUnit &unit) { return unit.received().contains(kMarker); };
        EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return arrived(udpUnit) && arrived(tcpUnit); }));
        const auto commands = [](const QList<QByteArray> &frames) {
            QList<qint64> list;
            for (const QByteArray &frame : frames) {
                if (frame != kMarker)
                    list << CanFrame::decode(frame).command;
            }
            return list;
        };
        return {commands(udpUnit.received()), commands(tcpUnit.received()), commands(serialPort->writes)};
    }

    FakeCentralUnit udpUnit;
    FakeCentralUnit tcpUnit;
};

TEST_F(InterfaceDispatchTest, OneLinkCarriesStatusQueryAndOwnFramesBySettings)
{
    struct Row
    {
        const char *name;
        qint64 device;
        qint64 protocol;
        qint64 comPort;
        bool quitting;
        const char *link; // "" for none
    };
    const Row rows[] = {
        {"udp", 13, 1, 0, false, "udp"},
        {"tcp", 13, 0, 0, false, "tcp"},
        {"serial", 9, 1, 0, false, "serial"},
        {"no protocol", 13, -1, 0, false, ""},
        {"serial without port", 9, 1, -1, false, ""},
        {"device 14", 14, 1, 0, false, ""},
        {"device 0", 0, 1, 0, false, ""},
        {"quitting udp", 13, 1, 0, true, ""},
        {"quitting serial", 9, 0, 0, true, ""},
    };
    // The status query, the ping answer, the five description frames and
    // the identifier request.
    const QList<qint64> all = {0x00, 0x18, 0x1D, 0x1D, 0x1D, 0x1D, 0x1D, 0x00};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Sent sent = sentBy([&row] {
            App &a = app();
            a.gDevice = row.device;
            a.gEthernetProtocol = row.protocol;
            a.gComPort = row.comPort;
            a.gAppIsQuitting = row.quitting;
            App::CheckDeviceStatus();
            a.CheckCS2ReplyToPingOnActiveLink();
            a.CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink();
            App::CheckCS2RequestGeraetekenner(0x47435E21);
            a.gAppIsQuitting = false;
        });
        const QString link = QString::fromLatin1(row.link);
        EXPECT_EQ(sent.udp, link == QLatin1String("udp") ? all : QList<qint64>{});
        EXPECT_EQ(sent.tcp, link == QLatin1String("tcp") ? all : QList<qint64>{});
        EXPECT_EQ(sent.serial, link == QLatin1String("serial") ? all : QList<qint64>{});
    }
}

TEST_F(InterfaceDispatchTest, LinkThatIsNotReadyGetsNothing)
{
    app().gBroadcastOutDevice->Close();
    app().gDevice = 13;
    app().gEthernetProtocol = 1;
    const qsizetype rowsBefore = logTexts().size();
    bool chosen = false;
    App::dispatchToActiveLink([&chosen](BroadcastCU &, qint64) { chosen = true; },
                              [&chosen](EthernetCU &, qint64) { chosen = true; },
                              [&chosen](SerialCU &) { chosen = true; });
    App::CheckDeviceStatus();
    app().CheckCS2ReplyToPingOnActiveLink();
    EXPECT_FALSE(chosen);
    EXPECT_EQ(logTexts().size(), rowsBefore) << "a dropped request leaves no trace";
}

// Sites that take the value 14 of an old preferences file as Ethernet.
TEST_F(InterfaceDispatchTest, SitesMayTakeDeviceFourteenAsEthernet)
{
    app().gDevice = 14;
    app().gEthernetProtocol = 0;
    const auto send = [](bool fourteen) {
        return App::dispatchToActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.DeviceStatus(syntax); },
                                         [](EthernetCU &tcp, qint64 syntax) { tcp.DeviceStatus(syntax); },
                                         [](SerialCU &serial) { serial.DeviceStatusCCSchnitte2(); }, fourteen);
    };
    EXPECT_EQ(sentBy([&] { EXPECT_FALSE(send(false)); }).tcp, QList<qint64>{});
    EXPECT_EQ(sentBy([&] { EXPECT_TRUE(send(true)); }).tcp, QList<qint64>{0x00});
}

// A request of the central unit reaches the program over one link; the answer
// leaves over the link the settings choose, here the same kind.
struct AnswerChannel
{
    const char *name;
    qint64 device;
    qint64 protocol;
};

class OwnAnswersTest : public InterfaceDispatchTest
{
protected:
    void request(const AnswerChannel &channel, const QByteArray &frame)
    {
        if (channel.device == 9)
            serialPort->receive(frame);
        else if (channel.protocol == 0)
            tcpUnit.sendTcp(frame);
        else
            udpUnit.sendUdp(frame);
    }

    QList<QByteArray> answers(const AnswerChannel &channel) const
    {
        QList<QByteArray> frames = channel.device == 9 ? serialPort->writes
            : channel.protocol == 0                    ? tcpUnit.received()
                                                       : udpUnit.received();
        frames.removeAll(kMarker);
        return frames;
    }

    qint64 ownUid(const AnswerChannel &channel) const
    {
        if (channel.device == 9)
            return app().gSerialDevice->myCAN->pCS2LocalID;
        if (channel.protocol == 0)
            return app().gEthernetDevice->myCAN->pCS2LocalID;
        return app().gBroadcastInDevice->myCAN->pCS2LocalID;
    }
};

TEST_F(OwnAnswersTest, PingGetsOneFrameAndOwnDescriptionRequestFiveOverEveryLink)
{
    // UDP drops frames without data unless pings are to be answered.
    app().gBroadcastAcceptPing = true;
    const QByteArray hash = CanFrame::be16(0x4711);
    const AnswerChannel channels[] = {{"udp", 13, 1}, {"tcp", 13, 0}, {"serial", 9, 1}};
    for (const AnswerChannel &channel : channels) {
        SCOPED_TRACE(channel.name);
        app().gDevice = channel.device;
        app().gEthernetProtocol = channel.protocol;
        app().gComPort = 0;
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        serialPort->writes.clear();
        const qint64 uid = ownUid(channel);
        ASSERT_NE(uid, 0);

        // Unanswered: a ping without hash, index 1, another device's description.
        request(channel, CanFrame::build(0x18, false, CanFrame::be16(0), 0));
        request(channel, CanFrame::build(0x1D, false, hash, 5, CanFrame::be32(uid) + QByteArray(1, '\x01')));
        request(channel, CanFrame::build(0x1D, false, hash, 5, CanFrame::be32(uid + 1) + QByteArray(1, '\0')));
        // Answered.
        request(channel, CanFrame::build(0x18, false, hash, 0));
        request(channel, CanFrame::build(0x1D, false, hash, 5, CanFrame::be32(uid) + QByteArray(1, '\0')));

        // The links keep the order: an answer to one of the first three
        // requests would come before these.
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return answers(channel).size() >= 6; }))
            << answers(channel).size() << " frames";
        const QList<QByteArray> frames = answers(channel);
        ASSERT_EQ(frames.size(), 6);

        const CanFrame::Fields ping = CanFrame::decode(frames[0]);
        EXPECT_EQ(ping.command, 0x18);
        EXPECT_TRUE(ping.response);
        EXPECT_EQ(ping.dlc, 8);
        EXPECT_EQ(ping.uid, uid);
        EXPECT_EQ(ping.data[6], 0xEE);
        EXPECT_EQ(ping.data[7], 0xEE);
        for (int packet = 0; packet < 5; ++packet) {
            SCOPED_TRACE("packet " + std::to_string(packet));
            const CanFrame::Fields part = CanFrame::decode(frames[1 + packet]);
            EXPECT_EQ(part.command, 0x1D);
            EXPECT_TRUE(part.response);
            if (packet < 4) {
                EXPECT_EQ(part.dlc, 8);
                EXPECT_EQ(part.hash, 0x0300 + packet + 1);
            } else {
                EXPECT_EQ(part.dlc, 5);
                EXPECT_EQ(part.uid, uid);
                EXPECT_EQ(part.data[4], 0);
            }
        }
    }
}

} // namespace
