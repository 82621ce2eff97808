// What Connect says when it cannot connect: a setting that is missing on a
// first start, and, for a link that does not come up or goes away, the
// status line's own words followed by the address, the port and the reason,
// in the user's language, wrapped so that the whole of it shows.
#include "support/ConnectFixture.h"
#include "support/FixedNetworkCards.h"
#include "support/TextPrinting.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QUdpSocket>
#include <QSet>

namespace {

const QColor kNotConnectedRed(255, 0, 0);
const QColor kErrorRed(200, 2, 11);

class ConnectFaultTest : public ConnectFixture
{
protected:
    // Every line of the status text stands inside the line's rectangle.
    bool statusShownWhole() const
    {
        const QLabel *line = setup->StaticTextEthernetStatus;
        const QFontMetrics metrics(line->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, line->width(), 4096),
                                                  Qt::TextWordWrap | Qt::AlignHCenter, line->text());
        return line->wordWrap() && needed.width() <= line->width() && needed.height() <= line->height();
    }

    FixedNetworkCards cards{{QStringLiteral("127.0.0.1")}};
};

TEST_F(ConnectFaultTest, OnAFirstStartConnectSaysWhichSettingsAreMissing)
{
    open();
    // A first start: no protocol chosen, no address, the first card chosen.
    ASSERT_EQ(app().gEthernetProtocol, -1);
    ASSERT_TRUE(setup->EditFieldServerIP->text().isEmpty());
    ASSERT_EQ(setup->PopupMenuProtocol->currentIndex(), -1);
    ASSERT_TRUE(setup->PushButtonEthernetConnect->isEnabled());

    setup->PushButtonEthernetConnect->click();

    EXPECT_EQ(statusText(), QStringLiteral("Choose the protocol (TCP/IP or UDP). "
                                           "Enter the IP address of the central unit."));
    EXPECT_EQ(statusColor(), kNotConnectedRed);
    EXPECT_TRUE(statusShownWhole());
    EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_FALSE(app().gEthernetDevice->CheckPort());
    EXPECT_TRUE(app().gUseEthernet);

    // Each in the user's language, one by one as they are supplied.
    app().gLanguage = 2;
    setup->PopupMenuProtocol->setCurrentIndex(0);
    setup->PushButtonEthernetConnect_Action();
    EXPECT_EQ(statusText(), QStringLiteral("Geben Sie die IP-Adresse der Zentrale ein."));
    setup->EditFieldServerIP->setText(kUnitAddress);
    setup->EditFieldBroadcastPortOut->clear();
    setup->PushButtonEthernetConnect_Action();
    EXPECT_EQ(statusText(), QStringLiteral("Geben Sie den Port zum Verbinden als ganze Zahl von 1 bis 65535 ein."));
    EXPECT_FALSE(app().gEthernetDevice->CheckPort());
    EXPECT_EQ(app().gSyntax, 51);
}

TEST_F(ConnectFaultTest, SerialWithoutAPortSaysSo)
{
    open();
    app().gDevice = 9;
    app().gComPort = -1;
    setup->PushButtonEthernetConnect_Action();
    EXPECT_EQ(statusText(), QStringLiteral("Choose the serial port."));
    EXPECT_FALSE(setup->PushButtonEthernetDisconnect->isEnabled());
    EXPECT_EQ(app().gSyntax, 201);
}

TEST_F(ConnectFaultTest, ARefusedTcpConnectionNamesAddressPortAndReason)
{
    open();
    // Nothing listens there, and nobody can start to while it is held.
    const HeldPort closed(QAbstractSocket::TcpSocket, {QHostAddress(kUnitAddress)});
    const quint16 closedPort = closed.port();
    ASSERT_NE(closedPort, 0);
    app().gDevice = 13;
    app().gEthernetProtocol = 0;
    fillFields(kUnitAddress, closedPort, 15730);

    setup->PushButtonEthernetConnect_Action();

    const QString expected = QStringLiteral("an error occured - 127.0.0.1, port %1: connection refused").arg(closedPort);
    EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return statusText() == expected; })) << statusText().toStdString();
    EXPECT_EQ(statusColor(), kErrorRed);
    EXPECT_TRUE(statusShownWhole());
    EXPECT_LT(setup->StaticTextEthernetStatus->y(), 200) << "the line grew upward";
    EXPECT_EQ(setup->StaticTextEthernetStatus->geometry().bottom(), 225);
}

TEST_F(ConnectFaultTest, AUnitThatGoesAwayIsNamedAsTheReasonInTheUsersLanguage)
{
    open();
    FakeCentralUnit unit;
    connectTcp(unit);
    app().gLanguage = 2;

    unit.disconnectTcpClient();

    const QString expected =
        QStringLiteral("ein Fehler trat auf - 127.0.0.1, Port %1: Verbindung von der Zentrale beendet")
            .arg(unit.tcpPort());
    EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return statusText() == expected; })) << statusText().toStdString();
    EXPECT_EQ(statusColor(), kErrorRed);
    EXPECT_TRUE(statusShownWhole());
}

TEST_F(ConnectFaultTest, AUdpPortInUseIsNamed)
{
    open();
    // A socket that shares its port with nobody holds the outgoing port.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress(kLinkAddress), 0, QAbstractSocket::DontShareAddress));
    const quint16 held = holder.localPort();
    app().gDevice = 13;
    app().gEthernetProtocol = 1;

    // The incoming port is free, unless another program takes it before
    // Connect binds it: then Connect runs again with a new one.
    ASSERT_TRUE(LoopbackPorts::untilBound([&] {
        const quint16 free = HeldPort(QAbstractSocket::UdpSocket, {QHostAddress(kLinkAddress)}).release();
        if (free == 0)
            return false;
        fillFields(kUnitAddress, held, free);
        setup->PushButtonEthernetConnect_Action();
        return app().gBroadcastInDevice->CheckPort();
    }));

    EXPECT_EQ(statusText(),
              QStringLiteral("Ethernet not connected - 127.0.0.1, port %1: port already in use").arg(held));
    EXPECT_EQ(statusColor(), kNotConnectedRed);
    EXPECT_TRUE(statusShownWhole());
}

// A port field that holds no port (1 to 65535) is refused before anything is
// closed: the field is named, and the link that works goes on working both ways.
class PortRefusalTest : public ConnectFaultTest
{
protected:
    struct Row
    {
        const char *text; // nullptr: the port the link has now
        bool refused;
    };
    static constexpr Row kRows[] = {{"abc", true}, {"0", true}, {"70000", true}, {"", true}, {nullptr, false}};

    // A frame sent through the active link reaches the unit, and one the unit
    // sends is dispatched by the program.
    static bool framesGoBothWays(FakeCentralUnit &unit)
    {
        const qsizetype before = unit.received().size();
        App::CheckDeviceStatus();
        return unit.waitForReceived(int(before) + 1) && dispatched(unit);
    }

    void SetUp() override
    {
        ConnectFaultTest::SetUp();
        open();
    }
};

TEST_F(PortRefusalTest, AUdpPortFieldWithoutAPortIsRefusedAndTheLinkKeepsWorking)
{
    FakeCentralUnit unit;
    connectUdp(unit);
    BroadcastCU &out = *app().gBroadcastOutDevice;
    BroadcastCU &in = *app().gBroadcastInDevice;
    const qint64 portOut = out.pPort;
    const qint64 portIn = in.pPort;
    ASSERT_TRUE(framesGoBothWays(unit));

    struct Field
    {
        QLineEdit *edit;
        qint64 port;
        const char *refusal;
    };
    const Field fields[] = {
        {setup->EditFieldBroadcastPortOut, portOut, "Enter the outgoing port: a whole number from 1 to 65535."},
        {setup->EditFieldBroadcastPortIn, portIn, "Enter the incoming port: a whole number from 1 to 65535."},
    };
    for (const Field &field : fields) {
        for (const Row &row : kRows) {
            const QString text = row.text ? QString::fromLatin1(row.text) : QString::number(field.port);
            SCOPED_TRACE((field.edit->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString());
            field.edit->setText(text);
            setup->PushButtonEthernetConnect_Action();
            if (row.refused) {
                EXPECT_EQ(statusText(), QString::fromLatin1(field.refusal));
                EXPECT_EQ(statusColor(), kNotConnectedRed);
                EXPECT_TRUE(statusShownWhole());
            } else {
                EXPECT_EQ(statusText(), QStringLiteral("Ethernet connected"));
            }
            EXPECT_TRUE(out.CheckPort());
            EXPECT_TRUE(in.CheckPort());
            EXPECT_EQ(out.pPort, portOut);
            EXPECT_EQ(in.pPort, portIn);
            EXPECT_EQ(app().gBroadcastPortOut, portOut);
            EXPECT_EQ(app().gBroadcastPortIn, portIn);
            EXPECT_TRUE(framesGoBothWays(unit));
            field.edit->setText(QString::number(field.port));
        }
    }
}

TEST_F(PortRefusalTest, ATcpPortFieldWithoutAPortIsRefusedAndTheLinkKeepsWorking)
{
    FakeCentralUnit unit;
    connectTcp(unit);
    ASSERT_TRUE(framesGoBothWays(unit));
    for (const Row &row : kRows) {
        const QString text = row.text ? QString::fromLatin1(row.text) : QString::number(unit.tcpPort());
        SCOPED_TRACE(text.toStdString());
        setup->EditFieldBroadcastPortOut->setText(text);
        setup->PushButtonEthernetConnect_Action();
        if (row.refused) {
            EXPECT_EQ(statusText(), QStringLiteral("Enter the port to connect to: a whole number from 1 to 65535."));
            EXPECT_EQ(statusColor(), kNotConnectedRed);
        } else {
            ASSERT_TRUE(unit.waitForTcpClient());
            EXPECT_TRUE(FakeCentralUnit::waitFor([this] { return statusText() == QStringLiteral("Ethernet connected"); }));
        }
        EXPECT_TRUE(FakeCentralUnit::waitFor([] { return app().gEthernetDevice->CheckPort(); }));
        EXPECT_EQ(app().gEthernetPort, unit.tcpPort());
        EXPECT_TRUE(framesGoBothWays(unit));
    }
}

// The refusal names the field in the user's language, beside the other notes.
TEST_F(PortRefusalTest, TheRefusalNamesTheFieldInEveryLanguage)
{
    app().gDevice = 13;
    fillFields(kUnitAddress, 15731, 15730);
    setup->EditFieldBroadcastPortOut->setText(QStringLiteral("abc"));
    setup->EditFieldBroadcastPortIn->setText(QStringLiteral("70000"));
    app().gLanguage = 2;
    app().gEthernetProtocol = 1;
    setup->PushButtonEthernetConnect_Action();
    EXPECT_EQ(statusText(), QStringLiteral("Geben Sie den Port zum Senden als ganze Zahl von 1 bis 65535 ein. "
                                           "Geben Sie den Port zum Empfangen als ganze Zahl von 1 bis 65535 ein."));
    EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_FALSE(app().gBroadcastInDevice->CheckPort());

    using M = WindowUDPSetup::MissingSetting;
    for (const M setting : {M::Port, M::OutgoingPort, M::IncomingPort}) {
        app().gLanguage = 0;
        const QString english = WindowUDPSetup::MissingSettingText(setting);
        QSet<QString> texts{english};
        for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
            SCOPED_TRACE(language);
            app().gLanguage = language;
            const QString text = WindowUDPSetup::MissingSettingText(setting);
            EXPECT_NE(text, english);
            EXPECT_TRUE(text.contains(QStringLiteral("65535")));
            texts << text;
        }
        EXPECT_EQ(texts.size(), 11);
    }
}

// The note about missing settings tells what Connect lacks now: a choice in
// the window takes back what it no longer lacks.
TEST_F(ConnectFaultTest, TheMissingSettingsNoteFollowsTheChoices)
{
    open();
    setup->PushButtonEthernetConnect->click();
    ASSERT_EQ(statusText(), QStringLiteral("Choose the protocol (TCP/IP or UDP). "
                                           "Enter the IP address of the central unit."));

    setup->PopupMenuProtocol->setCurrentIndex(1);
    EXPECT_EQ(statusText(), QStringLiteral("Enter the IP address of the central unit."));
    EXPECT_EQ(statusColor(), kNotConnectedRed);
    EXPECT_TRUE(statusShownWhole());

    // Connect, a choice and typing all speak of the fields as they stand.
    setup->EditFieldServerIP->setText(kUnitAddress);
    EXPECT_EQ(statusText(), QString()) << "the address typed";
    const QString port = setup->EditFieldBroadcastPortIn->text();
    setup->EditFieldBroadcastPortIn->setText(QStringLiteral("abc"));
    setup->PushButtonEthernetConnect->click();
    ASSERT_EQ(statusText(), QStringLiteral("Enter the incoming port: a whole number from 1 to 65535."));
    setup->EditFieldBroadcastPortIn->setText(port);
    EXPECT_EQ(statusText(), QString()) << "the port typed";
    setup->EditFieldBroadcastPortIn->setText(QStringLiteral("abc"));
    setup->PushButtonEthernetConnect->click();
    ASSERT_EQ(statusText(), QStringLiteral("Enter the incoming port: a whole number from 1 to 65535."));
    setup->PopupMenuProtocol->setCurrentIndex(0);
    EXPECT_EQ(statusText(), QString()) << "TCP has no incoming port";

    // A Connect that lacks nothing takes the note back even when no link
    // reports: here UDP with neither object in use.
    setup->PopupMenuProtocol->setCurrentIndex(1);
    setup->PushButtonEthernetConnect->click();
    ASSERT_EQ(statusText(), QStringLiteral("Enter the incoming port: a whole number from 1 to 65535."));
    app().gBroadcastUsePortOut = false;
    app().gBroadcastUsePortIn = false;
    setup->PushButtonEthernetConnect->click();
    EXPECT_EQ(statusText(), QString());

    // A line that is no such note stays as the link wrote it.
    App::SetStatusLine(QStringLiteral("Ethernet connected"), QColor(60, 200, 60));
    setup->PopupMenuProtocol->setCurrentIndex(1);
    EXPECT_EQ(statusText(), QStringLiteral("Ethernet connected"));

    // The serial port chosen takes back the note that asked for it.
    setup->PopupMenuUnit->setCurrentIndex(1);
    ASSERT_EQ(app().gDevice, 9);
    app().gComPort = -1;
    setup->PushButtonEthernetConnect_Action();
    ASSERT_EQ(statusText(), QStringLiteral("Choose the serial port."));
    setup->PopupMenuEthernetAdapter->setCurrentIndex(3);
    ASSERT_EQ(app().gComPort, 0);
    EXPECT_EQ(statusText(), QString());
}

TEST(LinkFaultTest, SocketErrorsAreToldApartByTheirReason)
{
    using R = LinkFault::Reason;
    struct Row
    {
        QAbstractSocket::SocketError error;
        const char *systemText;
        R reason;
    };
    const Row rows[] = {
        {QAbstractSocket::ConnectionRefusedError, "Connection refused", R::Refused},
        {QAbstractSocket::RemoteHostClosedError, "The remote host closed the connection", R::ClosedByUnit},
        {QAbstractSocket::HostNotFoundError, "Host not found", R::Unreachable},
        {QAbstractSocket::SocketTimeoutError, "Socket operation timed out", R::TimedOut},
        {QAbstractSocket::AddressInUseError, "Address in use", R::PortInUse},
        {QAbstractSocket::NetworkError, "Connection timed out", R::TimedOut},
        {QAbstractSocket::NetworkError, "Host unreachable", R::Unreachable},
        {QAbstractSocket::NetworkError, "Network unreachable", R::Unreachable},
        {QAbstractSocket::NetworkError, "Some other trouble", R::Other},
        {QAbstractSocket::SocketAccessError, "Permission denied", R::Other},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.systemText);
        EXPECT_EQ(LinkFault::reasonOf(row.error, QString::fromLatin1(row.systemText)), row.reason);
    }
}

using LinkFaultTextTest = AppFixture;

TEST_F(LinkFaultTextTest, EveryReasonHasWordsOfItsOwnInEveryLanguage)
{
    using R = LinkFault::Reason;
    const R reasons[] = {R::Refused, R::Unreachable, R::TimedOut, R::ClosedByUnit, R::PortInUse, R::InvalidPort};
    for (const R reason : reasons) {
        const LinkFault fault{LinkFault::Report::NotConnected, QStringLiteral("10.0.0.7"), 15731, reason, {}};
        app().gLanguage = 0;
        const QString english = App::LinkFaultText(fault);
        EXPECT_TRUE(english.startsWith(QStringLiteral("Ethernet not connected - 10.0.0.7, port 15731: ")));
        for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
            SCOPED_TRACE(language);
            app().gLanguage = language;
            const QString text = App::LinkFaultText(fault);
            EXPECT_NE(text, english);
            EXPECT_TRUE(text.contains(QStringLiteral("10.0.0.7")));
            EXPECT_TRUE(text.contains(QStringLiteral("15731")));
        }
    }
    // A reason of no kind of ours is the system's own text.
    app().gLanguage = 0;
    EXPECT_EQ(App::LinkFaultText({LinkFault::Report::Error, QStringLiteral("10.0.0.7"), 15731, R::Other,
                                  QStringLiteral("Permission denied")}),
              QStringLiteral("an error occured - 10.0.0.7, port 15731: Permission denied"));
}

} // namespace
