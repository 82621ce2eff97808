// The UDP link's core: construction, connecting and disconnecting, the two send
// primitives and the receive path, through real loopback sockets.
#include "transport/BroadcastCUFixture.h"

#include "can/CanFrame.h"
#include "support/FixedNetworkCards.h"

#include <QCoreApplication>
#include <QNetworkAddressEntry>
#include <QNetworkDatagram>

namespace {

// A speed report of the central unit for loco 0x4005; the dispatch turns it
// into a call, which makes "dispatched" visible.
const QByteArray kSpeedReply = fromHex("00 09 03 00 06 00 00 40 05 01 f4 00 00");
// The same for another loco, sent last to show that everything before it arrived.
const QByteArray kMarkerReply = fromHex("00 09 03 00 06 00 00 40 99 00 08 00 00");

// What the codec's dispatch makes of these datagrams, in order.
std::vector<std::string> dispatchOf(const QList<QByteArray> &datagrams)
{
    // Builds the expected dispatch calls with a separate codec and receiver, so a test can compare
    // the link's dispatch with what the codec alone makes of the same datagrams, in the same
    // order. The codec is initialised before parsing, like the link's own codec.
    DispatchRecordingReceiver receiver;
    CANMaster13 codec(&receiver);
    codec.Init();
    for (const QByteArray &datagram : datagrams)
        codec.ParseReplyZelm(datagram);
    return receiver.calls;
}

// The expected traffic-log row for a received datagram: "in: ", the CAN view of the bytes, and an
// optional length note such as "     (too short: 4)" that the receive path appends.
std::string inLine(const QByteArray &datagram, const char *suffix = "")
{
    return "in: " + App::gmConvertToCANviewString(datagram).toStdString() + suffix;
}

// The expected row for a sent CAN frame. Callers pass the frame as it went out, so a 5-byte input
// is compared by its padded 13 bytes.
std::string outLine(const QByteArray &frame)
{
    return "out: " + App::gmConvertToCANviewString(frame).toStdString();
}

} // namespace

// Only the app fixture, with no sockets. It covers the link's constructor, its role setters and
// the static address and filter helpers.
class BroadcastCUConstructionTest : public AppFixture
{
};

TEST_F(BroadcastCUConstructionTest, StartsUnboundWithBothRolesAndAReadyCodec)
{
    // The address and hash are set before the link is constructed, because the test expects the
    // constructor to copy the address into pAddress and to initialise the codec with the hash,
    // which 0x4711 turns into the bytes 47 11.
    m_app->gEthernetAddr = QStringLiteral("192.168.0.77");
    m_app->gBroadcastCS2Hash = 0x4711;
    BroadcastCU link;

    // Constructed but not connected: no bound port, port 0, both roles on, and the turn settings
    // at their defaults.
    EXPECT_FALSE(link.CheckPort());
    EXPECT_EQ(link.pAddress, QStringLiteral("192.168.0.77"));
    EXPECT_EQ(link.pPort, 0);
    EXPECT_TRUE(link.meIsPortIn);
    EXPECT_TRUE(link.meIsPortOut);
    EXPECT_FALSE(link.pDisconnectedByUser);
    EXPECT_TRUE(link.SendVstopPriorToTurn);
    EXPECT_EQ(link.VstopPriorToTurn, 0);
    EXPECT_TRUE(link.SendOldSpeedAfterTurn);
    ASSERT_TRUE(link.myCAN);
    ASSERT_TRUE(link.myZ21);
    EXPECT_EQ(link.myCAN->pCS2HashString, fromHex("47 11")) << "the codec is initialised at construction";
}

TEST_F(BroadcastCUConstructionTest, RolesFollowTheirSetters)
{
    BroadcastCU link;
    link.SetExclusivelyAsPortIn();
    EXPECT_TRUE(link.meIsPortIn);
    EXPECT_FALSE(link.meIsPortOut);
    link.SetExclusivelyAsPortOut();
    EXPECT_FALSE(link.meIsPortIn);
    EXPECT_TRUE(link.meIsPortOut);
    link.SetAsPortInAndAsPortOut();
    EXPECT_TRUE(link.meIsPortIn);
    EXPECT_TRUE(link.meIsPortOut);
}

TEST_F(BroadcastCUConstructionTest, BroadcastAddressOfTheNetworkHoldingAnAddress)
{
    auto entry = [](const char *ip, int prefix, const char *broadcast) {
        QNetworkAddressEntry e;
        e.setIp(QHostAddress(QString::fromLatin1(ip)));
        e.setPrefixLength(prefix);
        if (broadcast)
            e.setBroadcast(QHostAddress(QString::fromLatin1(broadcast)));
        return e;
    };
    const QList<QNetworkAddressEntry> entries{
        entry("127.0.0.1", 8, nullptr),
        entry("192.168.1.10", 24, "192.168.1.255"),
        entry("10.20.0.1", 16, nullptr),
        entry("172.16.5.4", 31, nullptr),
        entry("::1", 128, nullptr),
    };
    struct Case
    {
        const char *name;
        const char *address;
        const char *expected; // empty: none known
    };
    const Case cases[] = {
        {"loopback, computed from its netmask", "127.0.0.2", "127.255.255.255"},
        {"the interface's own broadcast entry", "192.168.1.10", "192.168.1.255"},
        {"another host of that network", "192.168.1.77", "192.168.1.255"},
        {"computed for a /16", "10.20.3.4", "10.20.255.255"},
        {"a /31 has no broadcast address", "172.16.5.4", ""},
        {"an address of no known network", "192.168.2.1", ""},
        {"no address", "", ""},
    };
    for (const Case &c : cases) {
        const QHostAddress got = BroadcastCU::BroadcastAddressOf(QHostAddress(QString::fromLatin1(c.address)), entries);
        // A null result becomes an empty string, so it matches the empty expected value of a case.
        EXPECT_EQ(got.isNull() ? std::string() : got.toString().toStdString(), std::string(c.expected)) << c.name;
    }
}

TEST_F(BroadcastCUConstructionTest, SourceFilterTable)
{
    // remote 10.0.0.2, broadcast 10.0.0.255, local 10.0.0.9
    struct Case
    {
        const char *name;
        bool all, remote, broadcast, local;
        const char *sender;
        bool accepted;
    };
    const Case cases[] = {
        {"from all takes a stranger", true, false, false, false, "10.0.0.50", true},
        {"remote only takes the central unit", false, true, false, false, "10.0.0.2", true},
        {"remote only refuses a stranger", false, true, false, false, "10.0.0.50", false},
        {"remote only refuses the own address", false, true, false, false, "10.0.0.9", false},
        {"broadcast only takes the broadcast address", false, false, true, false, "10.0.0.255", true},
        {"broadcast only refuses the central unit", false, false, true, false, "10.0.0.2", false},
        {"local only takes the own address", false, false, false, true, "10.0.0.9", true},
        {"local only refuses the central unit", false, false, false, true, "10.0.0.2", false},
        {"nothing on refuses everyone", false, false, false, false, "10.0.0.2", false},
        {"the defaults without all: remote", false, true, true, false, "10.0.0.2", true},
        {"text comparison: no leading zeros", false, true, false, false, "10.0.0.02", false},
    };
    // The flags are the app's globals and are overwritten for each case, so the cases do not
    // depend on their order.
    for (const Case &c : cases) {
        m_app->gBroadCastAcceptInFromAll = c.all;
        m_app->gBroadCastAcceptInFromRemote = c.remote;
        m_app->gBroadCastAcceptInFrom255 = c.broadcast;
        m_app->gBroadCastAcceptInFromLocal = c.local;
        EXPECT_EQ(BroadcastCU::SourceFilterAccepts(QString::fromLatin1(c.sender), QStringLiteral("10.0.0.2"),
                                                   QStringLiteral("10.0.0.255"), QStringLiteral("10.0.0.9")),
                  c.accepted)
            << c.name;
    }
}

// --- connecting and disconnecting ---

class BroadcastCULinkTest : public BroadcastCUFixture
{
};

// The codec state set before connecting must not survive. The test expects DoConnection to clear
// the device UID and to take the hash from gBroadcastCS2Hash rather than the one set on the codec.
TEST_F(BroadcastCULinkTest, ConnectBindsReportsAndResetsTheCodec)
{
    link->myCAN->pDeviceUID = 0x1234;
    link->myCAN->SetMyHash(0x1111);
    m_app->gBroadcastCS2Hash = 0x2222;

    link->DoConnection();

    EXPECT_TRUE(link->CheckPort());
    EXPECT_EQ(link->socket().localAddress().toString(), kLinkAddress);
    // The link binds on the fake's port, because it sends to its own port number.
    EXPECT_EQ(link->socket().localPort(), fake.udpPort());
    EXPECT_EQ(observer.events, (std::vector<std::string>{"connection ok " + std::to_string(link->pPort)}));
    EXPECT_EQ(link->myCAN->pDeviceUID, 0);
    EXPECT_EQ(link->myCAN->pCS2HashString, fromHex("22 22"));
}

TEST_F(BroadcastCULinkTest, APortThatCannotBeBoundIsReportedNotConnected)
{
    // 70000 is beyond the 16-bit port range, so the bind fails, and the observer's last event
    // carries the port that was asked for.
    link->SetPort(70000);
    link->DoConnection();

    EXPECT_FALSE(link->CheckPort());
    ASSERT_FALSE(observer.events.empty());
    EXPECT_EQ(observer.events.back(), "connection failed 70000");
}

TEST_F(BroadcastCULinkTest, UserDisconnectIsReportedAsSuchAndClosesOnlyOnClose)
{
    // With a CAN code, TerminateConnection only marks the disconnect as the user's.
    // DoDisconnection reports it, and only Close releases the socket.
    link->TerminateConnection(51);
    EXPECT_TRUE(link->pDisconnectedByUser);
    link->DoDisconnection(true);
    EXPECT_TRUE(link->CheckPort()) << "reporting closes nothing";
    link->Close();
    EXPECT_FALSE(link->CheckPort());

    // A closed link sends nothing; in particular it does not bind itself anew.
    link->SendBytesCS2(kSpeedReply);
    // A send after Close must neither rebind the socket nor write a log row.
    EXPECT_FALSE(link->CheckPort());
    EXPECT_TRUE(logTexts().empty());

    // The status event comes before the disconnect report in the observer's record.
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"status connected", "disconnected by user " + std::to_string(link->pPort)}));
}

TEST_F(BroadcastCULinkTest, TerminateWithACanCodeSendsNothing)
{
    // framesSentBy ends with its marker, so an empty result means nothing reached the fake for
    // either code.
    EXPECT_TRUE(framesSentBy([&] { link->TerminateConnection(51); }).isEmpty());
    EXPECT_TRUE(framesSentBy([&] { link->TerminateConnection(61); }).isEmpty());
}

TEST_F(BroadcastCULinkTest, TerminateWithAZ21CodeLogsOffFirst)
{
    // The code 1290 makes the link send this logoff datagram. The link then waits at least
    // gDelayTicksCommand on the test clock, and the logoff appears in Z21 view as the first log
    // row.
    const QByteArray logoff = fromHex("04 00 30 00");
    // The fake clock is read before the call, so the wait after the logoff can be measured as a
    // difference.
    const qint64 before = clock->now;
    const QList<QByteArray> frames = framesSentBy([&] { link->TerminateConnection(1290); });

    EXPECT_EQ(hexList(frames), hexList({logoff}));
    EXPECT_TRUE(link->pDisconnectedByUser);
    EXPECT_GE(clock->now - before, m_app->gDelayTicksCommand) << "the command wait follows the logoff";
    const auto log = logTexts();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "out: " + App::gmConvertToZ21viewString(logoff).toStdString());
}

// A datagram too large for UDP makes the socket report an error.
TEST_F(BroadcastCULinkTest, ASocketErrorIsAnErrorAfterAReconnect)
{
    // A full user disconnect followed by a reconnect, to check that DoConnection clears
    // pDisconnectedByUser so that a later socket error is reported as an error.
    link->TerminateConnection(51);
    link->DoDisconnection(true);
    link->Close();
    link->DoConnection();
    ASSERT_TRUE(link->CheckPort());
    EXPECT_FALSE(link->pDisconnectedByUser) << "every connect starts afresh";
    observer.events.clear();

    // The observer was cleared above, so only the reports caused by this failing write are
    // compared.
    link->SendBytesCS2(QByteArray(66000, '\x01'));

    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"status connected", "disconnected by error " + std::to_string(link->pPort)}));
}

TEST_F(BroadcastCULinkTest, ASocketErrorAfterTheUsersDisconnectIsNormal)
{
    link->TerminateConnection(51);
    // Without a reconnect, pDisconnectedByUser stays set, so the same oversized send ends with a
    // disconnect reported as the user's.
    link->SendBytesCS2(QByteArray(66000, '\x01'));

    ASSERT_FALSE(observer.events.empty());
    EXPECT_EQ(observer.events.back(), "disconnected by user " + std::to_string(link->pPort));
}

// --- sending ---

TEST_F(BroadcastCULinkTest, CanFramesArePaddedToThirteenBytesAndLogged)
{
    struct Case
    {
        const char *name;
        QByteArray given;
        QByteArray sent;
    };
    // Five bytes are padded with zeros to 13. Longer input is not truncated, so 14 bytes go out as
    // 14.
    const Case cases[] = {
        {"5 bytes get 8 zero bytes", fromHex("00 30 47 11 00"), fromHex("00 30 47 11 00 00 00 00 00 00 00 00 00")},
        {"13 bytes go unchanged", kSpeedReply, kSpeedReply},
        {"14 bytes are not cut", kSpeedReply + '\x07', kSpeedReply + '\x07'},
    };
    for (const Case &c : cases) {
        // Rows pile up across cases and the marker adds rows too, so the count before each send
        // marks where that case's first row lands.
        const qsizetype logged = qsizetype(logTexts().size());
        EXPECT_EQ(hexList(framesSentBy([&] { link->SendBytesCS2(c.given); })), hexList({c.sent})) << c.name;
        const auto log = logTexts();
        ASSERT_GT(qsizetype(log.size()), logged) << c.name;
        EXPECT_EQ(log[size_t(logged)], outLine(c.sent)) << c.name;
    }
}

TEST_F(BroadcastCULinkTest, DatagramsGoToTheCentralUnitOnTheLinksPort)
{
    // The fake records the sender of the last datagram it received. Because the link sends to its
    // own port number, the source port equals pPort.
    framesSentBy([&] { link->SendBytesCS2(kSpeedReply); });
    EXPECT_EQ(fake.lastUdpSenderAddress().toString(), kLinkAddress);
    EXPECT_EQ(fake.lastUdpSenderPort(), quint16(link->pPort));
}

TEST_F(BroadcastCULinkTest, AZeroFrameIsNeverSent)
{
    // Four inputs the link refuses: the zero frame, an empty array, five zero bytes and an empty
    // Z21 datagram. Each leaves a refused row instead of a datagram, and those four rows come
    // before the marker's.
    const QList<QByteArray> frames = framesSentBy([&] {
        link->SendBytesCS2(CanFrame::zeroFrame());
        link->SendBytesCS2(QByteArray());
        link->SendBytesCS2(QByteArray(5, '\0'));
        link->SendBytesZ21(QByteArray());
    });

    EXPECT_TRUE(frames.isEmpty()) << ::testing::PrintToString(hexList(frames));
    const auto log = logTexts();
    ASSERT_GE(log.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(log[i], kRefusedLine.toStdString()) << "row " << i;
}

TEST_F(BroadcastCULinkTest, Z21DatagramsGoUnpadded)
{
    const QByteArray stop = fromHex("07 00 40 00 21 80 a1");
    // Z21 datagrams keep their own length, 7 bytes here, unlike CAN frames, which are padded to
    // 13.
    EXPECT_EQ(hexList(framesSentBy([&] { link->SendBytesZ21(stop); })), hexList({stop}));
    const auto log = logTexts();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "out: " + App::gmConvertToZ21viewString(stop).toStdString());
}

TEST_F(BroadcastCULinkTest, AnObjectWithoutTheOutRoleSendsNothing)
{
    // Both sends happen while only the in role is on. After both roles are restored, the empty
    // call returns only the marker, so nothing was queued, and a single log row means the refused
    // sends were not logged either.
    link->SetExclusivelyAsPortIn();
    link->SendBytesCS2(kSpeedReply);
    link->SendBytesZ21(fromHex("07 00 40 00 21 80 a1"));
    link->SetAsPortInAndAsPortOut();

    EXPECT_TRUE(framesSentBy([] {}).isEmpty());
    EXPECT_EQ(logTexts().size(), 1u) << "only the marker is logged";
}

TEST_F(BroadcastCULinkTest, WithTheLogOffNothingIsLoggedAndAllElseWorks)
{
    // A clearing limit of 0 turns the traffic log off. The test checks that sending, refusing, the
    // console answer and the dispatch all still work with it off.
    m_app->gEtherProtFensterClearingLimit = 0;
    console.waiting = true;

    EXPECT_EQ(framesSentBy([&] { link->SendBytesCS2(kSpeedReply); }).size(), 1);
    link->SendBytesCS2(CanFrame::zeroFrame());
    fake.sendUdp(kMarkerReply);
    ASSERT_TRUE(waitForDispatchCalls(1));

    EXPECT_TRUE(logTexts().empty());
    EXPECT_EQ(console.answers, (std::vector<std::string>{App::gmConvertToCANviewString(kMarkerReply).toStdString()}));
    EXPECT_EQ(dispatch.calls, dispatchOf({kMarkerReply}));
}

// Over loopback the network of 127.0.0.2 is 127.0.0.0/8, whose broadcast
// address 127.255.255.255 reaches a socket bound to it on the port.
TEST_F(BroadcastCULinkTest, BroadcastingSendsToTheNetworksBroadcastAddress)
{
    QUdpSocket listener;
    // The listener is bound to the broadcast address on the link's port, so anything the link
    // sends there reaches it.
    ASSERT_TRUE(LoopbackPorts::bindSocketAndLink(listener, QHostAddress(QStringLiteral("127.255.255.255")), *link,
                                                 QHostAddress(kLinkAddress)));
    EXPECT_EQ(link->BroadcastAddress(), QStringLiteral("127.255.255.255"));

    // With gBroadCastOutTo255 set, the CAN send goes to BroadcastAddress() instead of the central
    // unit, as the datagram's destination fields confirm.
    m_app->gBroadCastOutTo255 = true;
    link->SendBytesCS2(kSpeedReply);

    ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return listener.hasPendingDatagrams(); }));
    const QNetworkDatagram datagram = listener.receiveDatagram();
    EXPECT_EQ(datagram.data(), kSpeedReply);
    EXPECT_EQ(datagram.destinationAddress().toString(), QStringLiteral("127.255.255.255"));
    EXPECT_EQ(datagram.senderAddress().toString(), kLinkAddress);
    EXPECT_EQ(datagram.destinationPort(), int(link->pPort));
}

TEST_F(BroadcastCULinkTest, TheLocalAddressIsTheBindAddressOrTheChosenCard)
{
    // When the link is bound, LocalAddress is its bind address. When it is unbound, LocalAddress
    // is the card at index gEthernetCard in the fixed list: index 1 is the second address, and
    // index 2, past the end, gives empty text, whose broadcast falls back to 255.255.255.255.
    EXPECT_EQ(link->LocalAddress(), kLinkAddress);

    FixedNetworkCards cards({QStringLiteral("10.1.2.3"), QStringLiteral("192.168.9.8")});
    BroadcastCU unbound;
    m_app->gEthernetCard = 1;
    EXPECT_EQ(unbound.LocalAddress(), QStringLiteral("192.168.9.8"));
    m_app->gEthernetCard = 2;
    EXPECT_EQ(unbound.LocalAddress(), QString());
    EXPECT_EQ(unbound.BroadcastAddress(), QStringLiteral("255.255.255.255")) << "no known network: limited broadcast";
}

// --- receiving ---

TEST_F(BroadcastCULinkTest, RepliesOfTheCentralUnitReachTheDispatch)
{
    // The fake answers the ping with one datagram. That datagram must reach the dispatch as an
    // AddPingResult beginning with the fake's uid, and must be logged as an in row.
    link->DevicePingAll(61);
    ASSERT_TRUE(waitForDispatchCalls(1));

    const QList<QByteArray> answers = fake.sent();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(dispatch.calls, dispatchOf(answers));
    // rfind(prefix, 0) == 0 checks that the call text starts with the prefix.
    EXPECT_EQ(dispatch.calls.front().rfind("AddPingResult(" + std::to_string(fake.uid()), 0), 0u)
        << dispatch.calls.front();
    EXPECT_EQ(logTexts().back(), inLine(answers.front()));
}

TEST_F(BroadcastCULinkTest, ZeroLengthFilterAndLengthNotes)
{
    struct Case
    {
        const char *name;
        QByteArray datagram;
        bool acceptPing;
        // With suffix null, the datagram must leave neither a log row nor a dispatch call.
        // Otherwise it is logged with that note and dispatched whole.
        const char *suffix; // nullptr: dropped without a trace
    };
    const QByteArray ping = fromHex("00 30 47 11 00 00 00 00 00 00 00 00 00");
    // Length notes: under 5 bytes is "too short", 5 to 12 bytes is "short", and over 13 bytes is
    // "too long", each with the byte count. A 5-byte datagram ending in 0 is taken as DLC 0 and
    // dropped instead.
    const Case cases[] = {
        {"a whole frame", kSpeedReply, false, ""},
        {"a ping request is dropped by default", ping, false, nullptr},
        {"a ping request passes when asked for", ping, true, ""},
        {"another frame with DLC 0 is always dropped", fromHex("00 08 47 11 00 00 00 40 05 00 00 00 00"), true, nullptr},
        {"a ping answer with DLC 0 is dropped", fromHex("00 31 47 11 00 00 00 00 00 00 00 00 00"), true, nullptr},
        {"5 bytes ending in DLC 0 are dropped", fromHex("00 09 03 00 00"), false, nullptr},
        {"4 bytes are too short", fromHex("00 09 03 00"), false, "     (too short: 4)"},
        {"1 byte is too short", fromHex("09"), false, "     (too short: 1)"},
        {"5 bytes with a DLC are short", fromHex("00 09 03 00 06"), false, "     (short: 5)"},
        {"12 bytes are short", kSpeedReply.left(12), false, "     (short: 12)"},
        {"14 bytes are too long", kSpeedReply + '\x07', false, "     (too long: 14)"},
        {"20 bytes are too long and dispatched whole", kSpeedReply + QByteArray(7, '\x05'), false, "     (too long: 20)"},
    };
    for (const Case &c : cases) {
        // The ping flag is set for each case, since it decides whether the ping request passes.
        m_app->gBroadcastAcceptPing = c.acceptPing;
        dispatch.calls.clear();
        const size_t logged = logTexts().size();

        // The marker follows each datagram. Once the dispatch's last call is the marker's, the
        // case's datagram has been handled, whether it was kept or dropped, as loopback keeps the
        // two datagrams in order.
        fake.sendUdp(c.datagram);
        fake.sendUdp(kMarkerReply);
        const std::vector<std::string> markerCalls = dispatchOf({kMarkerReply});
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] {
            return !dispatch.calls.empty() && dispatch.calls.back() == markerCalls.back();
        })) << c.name;

        std::vector<std::string> expectedLog;
        QList<QByteArray> dispatched;
        if (c.suffix) {
            expectedLog.push_back(inLine(c.datagram, c.suffix));
            dispatched.append(c.datagram);
        }
        expectedLog.push_back(inLine(kMarkerReply));
        dispatched.append(kMarkerReply);

        const auto log = logTexts();
        EXPECT_EQ(std::vector<std::string>(log.begin() + qsizetype(logged), log.end()), expectedLog) << c.name;
        // The dispatch gets what the codec makes of the datagram, whole.
        EXPECT_EQ(dispatch.calls, dispatchOf(dispatched)) << c.name;
    }
}

TEST_F(BroadcastCULinkTest, AnAcceptedPingRequestReachesThePingAnswer)
{
    m_app->gBroadcastAcceptPing = true;
    fake.sendUdp(fromHex("00 30 47 11 00 00 00 00 00 00 00 00 00"));
    ASSERT_TRUE(waitForDispatchCalls(1));
    // An accepted ping request is dispatched as a single CheckCS2ReplyToPing call and nothing
    // else.
    EXPECT_EQ(dispatch.calls, (std::vector<std::string>{"CheckCS2ReplyToPing()"}));
}

TEST_F(BroadcastCULinkTest, TheSourceFilterDropsStrangersWithoutATrace)
{
    m_app->gBroadCastAcceptInFromAll = false;
    m_app->gBroadCastAcceptInFromRemote = true;
    m_app->gBroadCastAcceptInFrom255 = true;
    m_app->gBroadCastAcceptInFromLocal = false;
    auto stranger = strangerSocket();
    // A second socket bound to the link's own address, on a port chosen by the system, plays a
    // local sender.
    auto ownAddress = strangerSocket(kLinkAddress);

    sendToLink(*stranger, kSpeedReply);
    sendToLink(*ownAddress, kSpeedReply);
    fake.sendUdp(kMarkerReply);
    ASSERT_TRUE(waitForDispatchCalls(1));
    EXPECT_EQ(dispatch.calls, dispatchOf({kMarkerReply}));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{inLine(kMarkerReply)}));

    // With the local filter on, datagrams from the own address pass.
    m_app->gBroadCastAcceptInFromLocal = true;
    dispatch.calls.clear();
    sendToLink(*ownAddress, kSpeedReply);
    ASSERT_TRUE(waitForDispatchCalls(1));
    EXPECT_EQ(dispatch.calls, dispatchOf({kSpeedReply}));
}

TEST_F(BroadcastCULinkTest, FromAllTakesAnySender)
{
    // The flags are not changed here, so under the fixture's settings a stranger's datagram is
    // dispatched.
    auto stranger = strangerSocket();
    sendToLink(*stranger, kSpeedReply);
    ASSERT_TRUE(waitForDispatchCalls(1));
    EXPECT_EQ(dispatch.calls, dispatchOf({kSpeedReply}));
}

TEST_F(BroadcastCULinkTest, TheConsoleGetsOnlyTheFirstFrameAfterItsSend)
{
    // With waiting set, the first received frame goes to the console and clears the flag, so the
    // marker that follows reaches only the dispatch.
    console.waiting = true;
    fake.sendUdp(kSpeedReply);
    fake.sendUdp(kMarkerReply);
    ASSERT_TRUE(waitForDispatchCalls(2));

    EXPECT_FALSE(console.waiting);
    EXPECT_EQ(console.answers, (std::vector<std::string>{App::gmConvertToCANviewString(kSpeedReply).toStdString()}));
    EXPECT_EQ(dispatch.calls, dispatchOf({kSpeedReply, kMarkerReply}));
}

TEST_F(BroadcastCULinkTest, AnObjectWithoutTheInRoleLeavesDatagramsUnread)
{
    // Without the in role, the link leaves datagrams on its socket. Once the datagram is pending,
    // ten event-loop passes still leave it unread, with nothing dispatched or logged.
    link->SetExclusivelyAsPortOut();
    fake.sendUdp(kSpeedReply);
    ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return link->socket().hasPendingDatagrams(); }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    EXPECT_TRUE(link->socket().hasPendingDatagrams());
    EXPECT_TRUE(dispatch.calls.empty());
    EXPECT_TRUE(logTexts().empty());
}
