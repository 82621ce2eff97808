#include "transport/BroadcastCU.h"

#include "App.h"
#include "can/CanFrame.h"
#include "can/OwnIdentity.h"
#include "i18n/OwnTexts.h"
#include "transport/WindowEthernetProtocol.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>

namespace {

bool broadcastLogging()
{
    return app().gEtherProtFensterClearingLimit >= 1;
}

// The traffic-log note behind a received datagram that is not one whole frame.
QString lengthSuffix(qsizetype length)
{
    const QString n = QString::number(length);
    if (length == CanFrame::kSize)
        return {};
    if (length <= 4)
        return QStringLiteral("     (too short: ") + n + u')';
    if (length < CanFrame::kSize)
        return QStringLiteral("     (short: ") + n + u')';
    return QStringLiteral("     (too long: ") + n + u')';
}

} // namespace

BroadcastCU::BroadcastCU(CanReplyReceiver *receiver, QObject *parent)
    : QObject(parent)
    , pAddress(app().gEthernetAddr)
    , myCAN(std::make_unique<CANMaster13>(receiver))
    , myZ21(std::make_unique<Z21LAN>())
{
    myCAN->Init();
    myZ21->Init();
    connect(&m_socket, &QUdpSocket::readyRead, this, &BroadcastCU::Event_DataAvailable);
    connect(&m_socket, &QUdpSocket::errorOccurred, this, &BroadcastCU::Event_Error);
}

BroadcastCU::~BroadcastCU()
{
    // No reports from a link that is going away.
    m_socket.disconnect(this);
}

// --- connection ---

bool BroadcastCU::CheckPort() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

void BroadcastCU::SetPort(qint64 port)
{
    pPort = port;
}

void BroadcastCU::SetExclusivelyAsPortIn()
{
    meIsPortIn = true;
    meIsPortOut = false;
}

void BroadcastCU::SetExclusivelyAsPortOut()
{
    meIsPortIn = false;
    meIsPortOut = true;
}

void BroadcastCU::SetAsPortInAndAsPortOut()
{
    meIsPortIn = true;
    meIsPortOut = true;
}

void BroadcastCU::DoConnection()
{
    // Every connect starts afresh: an error after this one is an error, even
    // when the user disconnected an earlier connection.
    pDisconnectedByUser = false;

    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.close();
    // A port outside 0..65535 cannot be bound: the link stays unbound and
    // reports itself not connected.
    m_connectionFault = {LinkFault::Report::NotConnected, pAddress, pPort, LinkFault::Reason::InvalidPort, {}};
    if (pPort >= 0 && pPort <= 0xFFFF && !m_socket.bind(m_bindAddress, quint16(pPort))) {
        m_connectionFault.systemText = m_socket.errorString();
        m_connectionFault.reason = LinkFault::reasonOf(m_socket.error(), m_connectionFault.systemText);
    }

    // The network is looked up once per connection, not per datagram.
    m_localAddress = LocalAddress();
    m_broadcastText = BroadcastAddress();
    m_broadcastAddress = QHostAddress(m_broadcastText);

    if (myCAN)
        myCAN->Init();
    if (myZ21)
        myZ21->Init();
    LinkObserver &observer = app().linkObserver();
    observer.ShowConnectionResult(CheckPort(), pPort);
    if (!CheckPort())
        observer.ShowLinkFault(m_connectionFault);
}

void BroadcastCU::TerminateConnection(qint64 syntax)
{
    if ((syntax == 1290 || syntax == 1291) && myZ21) {
        SendBytesZ21(myZ21->Logoff());
        Poll();
        WaitAfterSendingCommand();
    }
    pDisconnectedByUser = true;
}

void BroadcastCU::DoDisconnection(bool byUser)
{
    LinkObserver &observer = app().linkObserver();
    observer.ShowEthernetStatusInSetupWindow(CheckPort());
    observer.ShowDisconnectionResult(pDisconnectedByUser || byUser, pPort);
}

void BroadcastCU::Close()
{
    m_socket.close();
}

void BroadcastCU::Event_Error()
{
    // A user's disconnection that the socket reports as an error is no error.
    const bool byUser = pDisconnectedByUser;
    const QString systemText = m_socket.errorString();
    DoDisconnection(false);
    if (!byUser)
        app().linkObserver().ShowLinkFault({LinkFault::Report::Error, pAddress, pPort,
                                            LinkFault::reasonOf(m_socket.error(), systemText), systemText});
}

// --- sending and waiting ---

QHostAddress BroadcastCU::destination() const
{
    if (app().gBroadCastOutTo255)
        return m_broadcastAddress.isNull() ? QHostAddress(BroadcastAddress()) : m_broadcastAddress;
    return QHostAddress(pAddress);
}

bool BroadcastCU::writeDatagram(const QByteArray &data)
{
    // An unbound QUdpSocket would bind itself to a random port on its first
    // write and then pass for connected; and a port out of range is no
    // destination.
    if (!CheckPort() || pPort < 0 || pPort > 0xFFFF)
        return false;
    // The outcome is not checked here: a failed write raises the error event.
    m_socket.writeDatagram(data, destination(), quint16(pPort));
    return true;
}

void BroadcastCU::SendBytesCS2(const QByteArray &bytes)
{
    if (!meIsPortOut)
        return;
    QByteArray data = bytes;
    if (data.size() < CanFrame::kSize)
        data.append(CanFrame::kSize - data.size(), '\0');
    // 13 zero bytes are what a builder returns for arguments it refused; on
    // the bus they would be a Stop addressed to nobody.
    if (data == CanFrame::zeroFrame()) {
        if (broadcastLogging())
            WindowEthernetProtocol::AddLine(OwnTexts::OutArgumentsRefused());
        return;
    }
    if (writeDatagram(data) && broadcastLogging() && !bytes.isEmpty())
        WindowEthernetProtocol::AddLine(QStringLiteral("out: ") + App::gmConvertToCANviewString(data));
}

void BroadcastCU::SendBytesZ21(const QByteArray &bytes)
{
    if (!meIsPortOut)
        return;
    // The Z21 builder returns nothing for arguments it refuses.
    if (bytes.isEmpty()) {
        if (broadcastLogging())
            WindowEthernetProtocol::AddLine(OwnTexts::OutArgumentsRefused());
        return;
    }
    if (writeDatagram(bytes) && broadcastLogging())
        WindowEthernetProtocol::AddLine(QStringLiteral("out: ") + App::gmConvertToZ21viewString(bytes));
}

void BroadcastCU::WaitAfterSendingCommand()
{
    App::gmWaitTicks(app().gDelayTicksCommand);
}

void BroadcastCU::WaitMagnetSwitchingTime()
{
    App::gmWaitTicks(app().gDelayTicksMagnetAus);
}

void BroadcastCU::WaitMilliseconds(qint64 milliseconds)
{
    App::gmWaitMilliseconds(milliseconds);
}

void BroadcastCU::sendCommand(const QByteArray &frame, bool wait)
{
    SendBytesCS2(frame);
    Poll();
    if (wait)
        WaitAfterSendingCommand();
}

void BroadcastCU::sendZ21Command(const QByteArray &datagram)
{
    SendBytesZ21(datagram);
    Poll();
    WaitAfterSendingCommand();
}

// --- receiving ---

void BroadcastCU::Event_DataAvailable()
{
    if (!meIsPortIn)
        return;
    // The dispatch may run waits and whole windows; the link may be gone after it.
    const QPointer<BroadcastCU> self(this);
    while (self && m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        // After a failed read the queue may still look non-empty; reading on would spin.
        if (!datagram.isValid())
            break;
        const QByteArray data = datagram.data();
        const App &a = app();

        if (!a.gBroadCastAcceptInFromAll
            && !SourceFilterAccepts(datagram.senderAddress().toString(), pAddress, m_broadcastText, m_localAddress))
            continue;

        // Frames without data are dropped, except ping requests when the user
        // wants the program to answer them.
        if (data.size() >= 5 && data[4] == '\0'
            && !(a.gBroadcastAcceptPing && quint8(data[1]) == 0x30))
            continue;

        if (broadcastLogging())
            WindowEthernetProtocol::AddLine(QStringLiteral("in: ") + App::gmConvertToCANviewString(data)
                                            + lengthSuffix(data.size()));

        ConsoleHook &console = app().consoleHook();
        if (console.GetWaitingForReply()) {
            console.SetWaitingForReply(false);
            console.ResponseToDataAvailable(App::gmConvertToCANviewString(data));
        }

        ParseReplyCS2(data);
    }
}

void BroadcastCU::ParseReplyCS2(const QByteArray &bytes)
{
    if (myCAN && !bytes.isEmpty())
        myCAN->ParseReplyZelm(bytes);
}

bool BroadcastCU::SourceFilterAccepts(const QString &sender, const QString &remote, const QString &broadcast,
                                      const QString &local)
{
    const App &a = app();
    if (a.gBroadCastAcceptInFromAll)
        return true;
    return (a.gBroadCastAcceptInFromRemote && sender == remote)
        || (a.gBroadCastAcceptInFrom255 && sender == broadcast)
        || (a.gBroadCastAcceptInFromLocal && sender == local);
}

// --- the addresses of the socket's network ---

QString BroadcastCU::LocalAddress() const
{
    if (m_bindAddress != QHostAddress(QHostAddress::AnyIPv4) && m_bindAddress != QHostAddress(QHostAddress::Any))
        return m_bindAddress.toString();
    const QStringList cards = NetworkCards::ipv4Addresses();
    const qint64 card = app().gEthernetCard;
    if (card < 0 || card >= cards.size())
        return {};
    return cards.at(card);
}

QString BroadcastCU::BroadcastAddress() const
{
    QList<QNetworkAddressEntry> entries;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &card : interfaces)
        entries += card.addressEntries();
    const QHostAddress broadcast = BroadcastAddressOf(QHostAddress(LocalAddress()), entries);
    return broadcast.isNull() ? QHostAddress(QHostAddress::Broadcast).toString() : broadcast.toString();
}

QHostAddress BroadcastCU::BroadcastAddressOf(const QHostAddress &address, const QList<QNetworkAddressEntry> &entries)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return {};
    for (const QNetworkAddressEntry &entry : entries) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const int prefix = entry.prefixLength();
        if (prefix < 0 || prefix > 32 || !address.isInSubnet(entry.ip(), prefix))
            continue;
        if (!entry.broadcast().isNull())
            return entry.broadcast();
        // A /31 or /32 network has no broadcast address of its own.
        if (prefix >= 31)
            return {};
        const quint32 hostBits = prefix == 0 ? 0xFFFFFFFFu : (quint32(1) << (32 - prefix)) - 1;
        return QHostAddress(entry.ip().toIPv4Address() | hostBits);
    }
    return {};
}
