// The set-up window's Connect and Disconnect over UDP, TCP and the serial PC
// interface, against the fake central unit and the fake serial port, and the
// serial port opened at start.
#include "StatusLineColours.h"
#include "support/ConnectFixture.h"

#include <QTimer>
#include <QUdpSocket>

namespace {

class ConnectTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
    }

    // The bootloader reset to all devices among the serial port's writes.
    int bootFramesWritten() const
    {
        int count = 0;
        for (const QByteArray &frame : serialPort->writes) {
            const CanFrame::Fields fields = CanFrame::decode(frame);
            count += fields.command == 0x1B && fields.dlc == 5 && fields.data[4] == 0x11;
        }
        return count;
    }
};

// Connects over UDP through the fixture's helper, then checks that the settings, both objects'
// roles, the status line and the log match the unit's port and the incoming field, and that
// Disconnect closes both objects.
TEST_F(ConnectTest, UdpConnectBindsBothObjectsInTheirRolesAndDisconnectClosesBoth)
{
    FakeCentralUnit unit;
    connectUdp(unit);
    BroadcastCU &out = *app().gBroadcastOutDevice;
    BroadcastCU &in = *app().gBroadcastInDevice;
    // The incoming port is read back from the field, which connectUdp has filled, so the checks
    // follow whatever value it chose.
    const qint64 portOut = unit.udpPort();
    const qint64 portIn = setup->EditFieldBroadcastPortIn->text().toLongLong();

    EXPECT_EQ(app().gSyntax, 61);
    EXPECT_TRUE(app().gUseEthernet);
    EXPECT_EQ(app().gEthernetAddr, kUnitAddress);
    EXPECT_EQ(app().gBroadcastPortOut, portOut);
    EXPECT_EQ(app().gBroadcastPortIn, portIn);
    EXPECT_EQ(out.pAddress, kUnitAddress);
    EXPECT_EQ(out.pPort, portOut);
    EXPECT_FALSE(out.meIsPortIn) << "with the defaults the outgoing object only sends";
    EXPECT_TRUE(out.meIsPortOut);
    EXPECT_TRUE(in.meIsPortIn) << "and the incoming one only receives";
    EXPECT_FALSE(in.meIsPortOut);
    EXPECT_EQ(statusText(), QStringLiteral("Ethernet connected"));
    EXPECT_EQ(statusColor(), kConnectedGreen);
    EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());
    // Exactly two "connected - " entries are expected, outgoing first and then incoming; only the
    // incoming entry is checked for ending with the unit's address.
    const QStringList connected = logTextsStartingWith(QStringLiteral("connected - "));
    ASSERT_EQ(connected.size(), 2);
    EXPECT_TRUE(connected[0].startsWith(QStringLiteral("connected - UDP, Port %1 - ").arg(portOut)));
    EXPECT_TRUE(connected[1].startsWith(QStringLiteral("connected - UDP, Port %1 - ").arg(portIn)));
    EXPECT_TRUE(connected[1].endsWith(QStringLiteral(" - 127.0.0.1")));

    // Language 2 is set only after connecting, so "getrennt" shows that Disconnect words the line
    // in the language current when it runs.
    app().gLanguage = 2;
    setup->PushButtonEthernetDisconnect_Action();
    EXPECT_FALSE(out.CheckPort());
    EXPECT_FALSE(in.CheckPort());
    EXPECT_TRUE(out.pDisconnectedByUser);
    EXPECT_EQ(statusText(), QStringLiteral("getrennt"));
    EXPECT_EQ(statusColor(), kBlack);
    EXPECT_FALSE(setup->PushButtonEthernetDisconnect->isEnabled());
    const QStringList disconnected = logTextsStartingWith(QStringLiteral("disconnected "));
    ASSERT_EQ(disconnected.size(), 2);
    EXPECT_TRUE(disconnected[0].startsWith(QStringLiteral("disconnected UDP, %1 - ").arg(portOut)));
    EXPECT_TRUE(disconnected[1].startsWith(QStringLiteral("disconnected UDP, %1 - ").arg(portIn)));
    // gSyntax and the stored outgoing port keep their Connect values after Disconnect.
    EXPECT_EQ(app().gSyntax, 61) << "Disconnect changes no setting";
    EXPECT_EQ(app().gBroadcastPortOut, portOut);
}

// Each UDP object reports its own result, the later one over the earlier: one
// socket that failed still has to leave the line at "not connected".
TEST_F(ConnectTest, UdpStatusSaysNotConnectedWhenEitherSocketFailed)
{
    // A socket that shares its port with nobody makes a bind fail.
    QUdpSocket holder;
    // Port 0 lets the system pick any free port, and DontShareAddress keeps every later bind to it
    // failing while holder lives.
    ASSERT_TRUE(holder.bind(QHostAddress(kLinkAddress), 0, QAbstractSocket::DontShareAddress));
    const qint64 held = holder.localPort();
    const QByteArray inUse = QStringLiteral("Ethernet not connected - 127.0.0.1, port %1: port already in use")
                                 .arg(held)
                                 .toLatin1();
    // Held names holder's port; Free and OtherFree are two distinct free ports, so the "both bind"
    // row never puts both objects on one port.
    enum class Port { Held, Free, OtherFree };
    struct Row
    {
        const char *name;
        Port portOut;
        Port portIn;
        const char *text;
        QColor color;
        int logLines;
    };
    // logLines counts new "connected - " entries: one per object that bound, so 1, 1, 0 and 2;
    // each failing row expects the red "port already in use" line, since one failure must leave
    // the line there.
    const Row rows[] = {
        {"outgoing fails", Port::Held, Port::Free, inUse.constData(), kNotConnectedRed, 1},
        {"incoming fails", Port::Free, Port::Held, inUse.constData(), kNotConnectedRed, 1},
        {"both fail", Port::Held, Port::Held, inUse.constData(), kNotConnectedRed, 0},
        {"both bind", Port::Free, Port::OtherFree, "Ethernet connected", kConnectedGreen, 2},
    };
    app().gDevice = 13;
    app().gEthernetProtocol = 1;
    BroadcastCU &out = *app().gBroadcastOutDevice;
    BroadcastCU &in = *app().gBroadcastInDevice;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Declared outside the lambda, so the count compared afterwards is the one taken in the
        // last attempt.
        qsizetype before = 0;
        // A free number may be taken by another program before Connect binds
        // it: then the row runs again with new ones.
        const bool ran = LoopbackPorts::untilBound([&] {
            // Both ports are held at once, so they differ; release() gives the number back and
            // frees it just before Connect binds it.
            HeldPort free(QAbstractSocket::UdpSocket, {QHostAddress(kLinkAddress)});
            HeldPort otherFree(QAbstractSocket::UdpSocket, {QHostAddress(kLinkAddress)});
            if (free.port() == 0 || otherFree.port() == 0)
                return false;
            const auto number = [&](Port port) -> qint64 {
                return port == Port::Held ? held : port == Port::Free ? free.release() : otherFree.release();
            };
            const qint64 portOut = number(row.portOut);
            const qint64 portIn = number(row.portIn);
            // Closing both objects first keeps a binding from the previous row or attempt from
            // standing in for this one.
            out.Close();
            in.Close();
            before = logTextsStartingWith(QStringLiteral("connected - ")).size();
            fillFields(kUnitAddress, portOut, portIn);
            setup->PushButtonEthernetConnect_Action();
            // An attempt counts only when each object is open exactly when its port was not Held;
            // otherwise another program took a free port and untilBound tries again.
            return out.CheckPort() == (row.portOut != Port::Held) && in.CheckPort() == (row.portIn != Port::Held);
        });
        ASSERT_TRUE(ran) << "no free port the links could bind";
        EXPECT_EQ(statusText(), QString::fromLatin1(row.text));
        EXPECT_EQ(statusColor(), row.color);
        EXPECT_EQ(logTextsStartingWith(QStringLiteral("connected - ")).size() - before, row.logLines);
        // The Disconnect button is enabled in every row, even when both binds failed.
        EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled()) << "Connect enables it whatever happened";
    }
}

// With both use flags off, Connect opens nothing and leaves the line and the log as they were, yet
// still sets gSyntax to 61 and gUseEthernet and enables Disconnect; the opposite starting values
// make each change visible.
TEST_F(ConnectTest, UdpWithNeitherObjectInUseOpensAndReportsNothing)
{
    app().gDevice = 13;
    app().gEthernetProtocol = 1;
    app().gBroadcastUsePortOut = false;
    app().gBroadcastUsePortIn = false;
    app().gSyntax = 201;
    app().gUseEthernet = false;
    const QString lineBefore = statusText();
    const qsizetype rowsBefore = logTexts().size();
    fillFields(kUnitAddress, 15731, 15730);
    setup->PushButtonEthernetConnect_Action();
    EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_FALSE(app().gBroadcastInDevice->CheckPort());
    EXPECT_EQ(statusText(), lineBefore);
    EXPECT_EQ(logTexts().size(), rowsBefore);
    EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());
    EXPECT_EQ(app().gSyntax, 61);
    EXPECT_TRUE(app().gUseEthernet);
}

// With no protocol chosen, Connect only sets gUseEthernet: gSyntax keeps 201, no address is
// stored, nothing opens and the button stays disabled.
TEST_F(ConnectTest, NoProtocolOnlyMarksEthernetInUse)
{
    app().gDevice = 13;
    app().gEthernetProtocol = -1;
    app().gSyntax = 201;
    app().gUseEthernet = false;
    fillFields(kUnitAddress, 15731, 15730);
    // after the fields, whose validation sets the button
    setup->PushButtonEthernetDisconnect->setEnabled(false);
    setup->PushButtonEthernetConnect_Action();
    EXPECT_TRUE(app().gUseEthernet);
    EXPECT_EQ(app().gSyntax, 201);
    EXPECT_TRUE(app().gEthernetAddr.isEmpty());
    EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_FALSE(app().gEthernetDevice->CheckPort());
    EXPECT_FALSE(setup->PushButtonEthernetDisconnect->isEnabled());
}

// Device 14 with the incoming object off still binds the outgoing object, and Disconnect leaves
// that object open.
TEST_F(ConnectTest, DeviceFourteenConnectsAsEthernetButDisconnectLeavesItOpen)
{
    FakeCentralUnit unit;
    app().gBroadcastUsePortIn = false;
    connectUdp(unit, 14);
    ASSERT_TRUE(app().gBroadcastOutDevice->CheckPort());
    setup->PushButtonEthernetDisconnect_Action();
    EXPECT_TRUE(app().gBroadcastOutDevice->CheckPort());
}

TEST_F(ConnectTest, TcpConnectsToTheOutgoingPortFieldAndDisconnectKeepsTheButton)
{
    FakeCentralUnit unit;
    connectTcp(unit);
    EXPECT_EQ(app().gSyntax, 51);
    EXPECT_TRUE(app().gUseEthernet);
    EXPECT_EQ(app().gEthernetPort, unit.tcpPort());
    // The TCP link comes up asynchronously, so the line is polled until the link reports, rather
    // than read right after Connect.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return statusText() == QStringLiteral("Ethernet connected"); }));
    EXPECT_EQ(statusColor(), kConnectedGreen);
    const QStringList connected = logTextsStartingWith(QStringLiteral("connected - "));
    ASSERT_EQ(connected.size(), 1);
    EXPECT_TRUE(connected[0].startsWith(QStringLiteral("connected - TCP/IP, Port %1 - ").arg(unit.tcpPort())));
    EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());

    // Language 1 gives "interrompre"; unlike UDP and serial, the Disconnect button stays enabled
    // after a TCP disconnect.
    app().gLanguage = 1;
    setup->PushButtonEthernetDisconnect_Action();
    EXPECT_EQ(statusText(), QStringLiteral("interrompre"));
    EXPECT_EQ(statusColor(), kBlack);
    EXPECT_TRUE(app().gEthernetDevice->pDisconnectedByUser);
    EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());
    // The fake unit must see its client go, proving the socket really closed and not just the
    // status line.
    EXPECT_TRUE(FakeCentralUnit::waitFor([&unit] { return !unit.hasTcpClient(); }));
    const QStringList disconnected = logTextsStartingWith(QStringLiteral("disconnected "));
    ASSERT_FALSE(disconnected.isEmpty());
    EXPECT_TRUE(disconnected[0].startsWith(QStringLiteral("disconnected TCP/IP, %1 - ").arg(unit.tcpPort())));
}

// Against the held, unlistened port, the refusal must arrive in error red, and the TCP device must
// be closed afterwards.
TEST_F(ConnectTest, TcpRefusedShowsTheErrorInErrorRed)
{
    // Nothing listens there, and nobody can start to while it is held.
    const HeldPort closed(QAbstractSocket::TcpSocket, {QHostAddress(kUnitAddress)});
    const quint16 closedPort = closed.port();
    ASSERT_NE(closedPort, 0);
    app().gDevice = 13;
    app().gEthernetProtocol = 0;
    fillFields(kUnitAddress, closedPort, 15730);
    setup->PushButtonEthernetConnect_Action();
    const QString expected = QStringLiteral("an error occured - 127.0.0.1, port %1: connection refused").arg(closedPort);
    EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return statusText() == expected; }));
    EXPECT_EQ(statusColor(), kErrorRed);
    EXPECT_FALSE(app().gEthernetDevice->CheckPort());
}

// A second Connect while the first waits for the TCP link is ignored: it would
// restart the connection under the first.
TEST_F(ConnectTest, ConnectDuringItsOwnWaitIsIgnored)
{
    // Two listening units on distinct ports let the test tell which one the second Connect would
    // have reached.
    FakeCentralUnit first;
    FakeCentralUnit second;
    ASSERT_TRUE(first.startTcp(QHostAddress(kUnitAddress)));
    ASSERT_TRUE(second.startTcp(QHostAddress(kUnitAddress)));
    app().gDevice = 13;
    app().gEthernetProtocol = 0;
    fillFields(kUnitAddress, first.tcpPort(), 15730);
    bool clicked = false;
    // A zero-delay timer runs only when events are processed; the first Connect processes events
    // while it waits for the link, so the timer's Connect runs inside it, which the assert after
    // it checks.
    QTimer::singleShot(0, setup, [&] {
        setup->EditFieldBroadcastPortOut->setText(QString::number(second.tcpPort()));
        setup->PushButtonEthernetConnect_Action();
        clicked = true;
    });
    setup->PushButtonEthernetConnect_Action();
    ASSERT_TRUE(clicked) << "the second Connect ran inside the first one's wait";
    ASSERT_TRUE(first.waitForTcpClient());
    EXPECT_TRUE(FakeCentralUnit::waitFor([] { return app().gEthernetDevice->CheckPort(); }));
    // Only the first unit gets a client, so the nested Connect did not restart the link on the
    // second port.
    EXPECT_FALSE(second.hasTcpClient());

    // Once the first has ended, Connect runs again.
    setup->PushButtonEthernetConnect_Action();
    // The field still holds the second unit's port, so this Connect reaches the second unit.
    EXPECT_TRUE(second.waitForTcpClient());
}

TEST_F(ConnectTest, SerialConnectOpensThePortBootsOnceAndEnablesDisconnect)
{
    // Writes are cleared each round, so the frame count covers only that round's Connect.
    for (bool boot : {true, false}) {
        SCOPED_TRACE(boot ? "boot after init" : "no boot");
        app().gSyntaxCS2AutomaticBootAfterInit = boot;
        app().gComPortName = QStringLiteral("ttyFAKE0");
        serialPort->writes.clear();
        connectSerial();
        EXPECT_EQ(app().gSyntax, 201);
        EXPECT_FALSE(app().gUseEthernet);
        EXPECT_EQ(serialPort->portName(), QStringLiteral("ttyFAKE0"));
        EXPECT_EQ(bootFramesWritten(), boot ? 1 : 0);
        EXPECT_TRUE(setup->PushButtonEthernetDisconnect->isEnabled());
        // The serial line shows the port name followed by "CTS".
        EXPECT_EQ(statusText(), QStringLiteral("ttyFAKE0 - CTS"));
    }
}

TEST_F(ConnectTest, SerialWithoutPortOpensNothingAndDisablesDisconnect)
{
    // Enabled beforehand, so the disabling done by Connect is visible.
    setup->PushButtonEthernetDisconnect->setEnabled(true);
    app().gDevice = 9;
    app().gComPort = -1;
    setup->PushButtonEthernetConnect_Action();
    EXPECT_EQ(app().gSyntax, 201);
    EXPECT_FALSE(app().gUseEthernet);
    // The fake port's counters show it was never opened and never written to.
    EXPECT_EQ(serialPort->opens, 0);
    EXPECT_TRUE(serialPort->writes.isEmpty());
    EXPECT_FALSE(setup->PushButtonEthernetDisconnect->isEnabled());
}

// The serial Disconnect closes the port, and line and button say so.
TEST_F(ConnectTest, SerialDisconnectClosesThePort)
{
    connectSerial();
    app().gLanguage = 2;
    setup->PushButtonEthernetDisconnect_Action();
    EXPECT_FALSE(serialPort->isOpen());
    EXPECT_EQ(serialPort->closes, 1);
    EXPECT_EQ(statusText(), QStringLiteral("getrennt"));
    EXPECT_EQ(statusColor(), kBlack);
    EXPECT_FALSE(setup->PushButtonEthernetDisconnect->isEnabled());
    // gSerialDevice must report the port closed too, not only the fake port itself.
    EXPECT_FALSE(app().gSerialDevice->CheckPort()) << "serial senders see the port closed";

    // A later Connect opens it again.
    setup->PushButtonEthernetConnect_Action();
    EXPECT_TRUE(serialPort->isOpen());
}

// Unlike ConnectTest, this fixture does not open the window in SetUp, so each test sets the
// settings that open() reads first.
class ConnectAtStartTest : public ConnectFixture
{
};

// With the serial interface the port opens at start without Connect: the
// settings that Connect writes keep their defaults.
TEST_F(ConnectAtStartTest, SerialStartOpensAndBootsOnceWithoutConnect)
{
    app().gDevice = 9;
    app().gComPort = 1;
    // Automatic start is off, so the serial port opening here comes from start-up itself, not from
    // a Connect.
    app().gEthernetTryToStartup = 0;
    open();
    ASSERT_TRUE(serialPort->isOpen());
    EXPECT_EQ(serialPort->portName(), QStringLiteral("ttyFAKE1"));
    int boots = 0;
    // Counts by command alone, looser than bootFramesWritten, so any second frame with that
    // command would also fail the test.
    for (const QByteArray &frame : serialPort->writes)
        boots += CanFrame::decode(frame).command == 0x1B;
    EXPECT_EQ(boots, 1);
    // 61 and true are the defaults the overview comment says Connect would otherwise overwrite.
    EXPECT_EQ(app().gSyntax, 61);
    EXPECT_TRUE(app().gUseEthernet);
}

// The automatic connection runs the Connect action also while the button is
// disabled, as it is before the user has touched the window.
TEST_F(ConnectAtStartTest, AutomaticConnectionDoesNotDependOnTheButtonState)
{
    FakeCentralUnit unit;
    ASSERT_TRUE(unit.startTcp(QHostAddress(kUnitAddress)));
    app().gEthernetProtocol = 0;
    // Automatic start stays off during open(), so no client connects then, as the next assert
    // checks.
    app().gEthernetTryToStartup = 0;
    app().gEthernetAddr = kUnitAddress;
    app().gEthernetPort = unit.tcpPort();
    app().gBroadcastPortOut = unit.tcpPort();
    open();
    ASSERT_FALSE(unit.hasTcpClient());
    // Automatic start is turned on and the button is disabled just before ConnectAtStart, so a
    // connection can only come from the action running regardless of the button.
    app().gEthernetTryToStartup = 1;
    setup->PushButtonEthernetConnect->setEnabled(false);
    app().ConnectAtStart();
    EXPECT_TRUE(unit.waitForTcpClient());
}

} // namespace
