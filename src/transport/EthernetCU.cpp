#include "transport/EthernetCU.h"

#include "App.h"
#include "i18n/OwnTexts.h"
#include "can/CanFrame.h"
#include "can/OwnIdentity.h"
#include "transport/WindowEthernetProtocol.h"

#include <QPointer>

#include <new>

namespace {

bool loggingOn()
{
    return app().gEtherProtFensterClearingLimit >= 1;
}

void log(const QString &text)
{
    WindowEthernetProtocol::AddLine(text);
}

QString notConnected()
{
    return QStringLiteral("sending failed - not connected");
}

} // namespace

EthernetCU::EthernetCU(CanReplyReceiver *receiver, QObject *parent)
    : QObject(parent)
{
    EthernetCUConstructor(receiver);

    connect(&m_socket, &QTcpSocket::connected, this, &EthernetCU::Event_Connected);
    // readyRead is not emitted again while its slot runs, so a frame handler
    // waiting for a reply would wait in vain; channelReadyRead is, and the
    // nested pass hands that reply on.
    connect(&m_socket, &QTcpSocket::channelReadyRead, this, &EthernetCU::Event_DataAvailable);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &EthernetCU::Event_Error);
}

EthernetCU::~EthernetCU()
{
    // No reports from a link that is going away.
    m_socket.disconnect(this);
    m_socket.abort();
}

void EthernetCU::EthernetCUConstructor(CanReplyReceiver *receiver)
{
    SendVstopPriorToTurn = true;
    SendOldSpeedAfterTurn = true;
    VstopPriorToTurn = 0;
    FlushBuffersAfterCommand = true;
    pDisconnectedByUser = false;
    try {
        myCAN = std::make_unique<CANMaster13>(receiver);
    } catch (const std::bad_alloc &) {
        App::ErrorMsgBox(QStringLiteral(
            "EthernetCU.TCP/IP-Constructor: Failed to create CAN-Interface access object in RAM."));
        return;
    }
    myCAN->Init();
}

// --- connection ---

void EthernetCU::InitEthernet()
{
    const qint64 card = app().gEthernetCard;
    const QStringList cards = NetworkCards::ipv4Addresses();
    if (card >= 0 && card < cards.size())
        m_localAddress = QHostAddress(cards.at(card)); // null for a card without IPv4: any
    pDisconnectedByUser = false;
}

void EthernetCU::ConnectToHost(const QString &address, qint64 port)
{
    // A half frame of the last connection would shift every frame of the next.
    m_cutter.clear();
    m_pending.clear();
    m_socket.abort();
    m_remoteAddress = address;
    m_remotePort = port;
    if (port < 1 || port > 65535) {
        // No socket can reach it: the same outcome as a refused connection.
        reportError(LinkFault::Reason::InvalidPort, {});
        return;
    }
    // A card that lost its address fails the connection; the socket reports
    // that through the error event.
    if (!m_localAddress.isNull() && !m_socket.bind(m_localAddress, 0))
        return;
    m_socket.connectToHost(address, quint16(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

bool EthernetCU::CheckPort() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void EthernetCU::TerminateConnection()
{
    pDisconnectedByUser = true;
}

void EthernetCU::DoDisconnection(bool byUser)
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.disconnectFromHost();
    LinkObserver &observer = app().linkObserver();
    observer.ShowEthernetStatusInSetupWindow(CheckPort());
    observer.ShowDisconnectionResult(pDisconnectedByUser || byUser, m_remotePort);
}

void EthernetCU::Event_Connected()
{
    app().gEthernetAddr = m_socket.peerAddress().toString();
    app().gEthernetPort = m_socket.peerPort();
    m_cutter.clear();
    m_pending.clear();
    if (myCAN)
        myCAN->Init();
    app().linkObserver().ShowConnectionResult(CheckPort(), m_remotePort);
}

void EthernetCU::Event_Error(QAbstractSocket::SocketError error)
{
    const QString systemText = m_socket.errorString();
    reportError(LinkFault::reasonOf(error, systemText), systemText);
}

void EthernetCU::reportError(LinkFault::Reason reason, const QString &systemText)
{
    // A user's disconnection that the socket reports as an error is no error.
    const bool byUser = pDisconnectedByUser;
    DoDisconnection(false);
    if (!byUser)
        app().linkObserver().ShowLinkFault(
            {LinkFault::Report::Error, m_remoteAddress, m_remotePort, reason, systemText});
}

// --- sending ---

void EthernetCU::SendBytesCS2(const QByteArray &bytes)
{
    if (bytes == CanFrame::zeroFrame()) {
        if (loggingOn())
            log(OwnTexts::OutArgumentsRefused());
        return;
    }
    if (!CheckPort()) {
        if (!bytes.isEmpty())
            log(app().gDebugging ? notConnected() + QLatin1Char(':') + App::gmConvertToCANviewString(bytes)
                                 : notConnected());
        return;
    }
    if (m_socket.write(bytes) < 0) {
        log(QStringLiteral("sending failed - ") + m_socket.errorString());
        return;
    }
    if (loggingOn() && !bytes.isEmpty())
        log(QStringLiteral("out: ") + App::gmConvertToCANviewString(bytes));
}

void EthernetCU::WriteString(const QString &text)
{
    if (!CheckPort()) {
        if (!text.isEmpty())
            log(app().gDebugging ? notConnected() + QLatin1Char(':') + text : notConnected());
        return;
    }
    if (m_socket.write(text.toUtf8()) < 0) {
        log(QStringLiteral("sending failed - ") + m_socket.errorString());
        return;
    }
    if (loggingOn() && !text.isEmpty())
        log(QStringLiteral("out: ") + text);
}

void EthernetCU::FlushBuffer()
{
    if (FlushBuffersAfterCommand)
        m_socket.flush();
}

void EthernetCU::pollSocket()
{
    m_socket.flush();
}

void EthernetCU::sendAndFlush(const QByteArray &frame)
{
    SendBytesCS2(frame);
    FlushBuffer();
}

// --- waits ---

void EthernetCU::WaitAfterSendingCommand()
{
    App::gmWaitTicks(app().gDelayTicksCommand);
}

void EthernetCU::WaitMilliseconds(qint64 milliseconds)
{
    App::gmWaitMilliseconds(milliseconds);
}

void EthernetCU::WaitMagnetSwitchingTime()
{
    App::gmWaitTicks(app().gDelayTicksMagnetAus);
}

// --- receiving ---

void EthernetCU::ParseReplyCS2(const QByteArray &frame)
{
    if (myCAN && !frame.isEmpty())
        myCAN->ParseReplyZelm(frame);
}

void EthernetCU::ParseCANdigitalBahnReply(const QByteArray &frame)
{
    if (myCAN && !frame.isEmpty())
        CANMaster13::cdbParseReply(frame);
}

void EthernetCU::Event_DataAvailable()
{
    // A frame's handler may wait for the next frame, processing events. The
    // next frame is then handed on by a pass nested in that wait: the signal's
    // own for bytes that arrive meanwhile, a posted one for frames already
    // queued. Each frame leaves the queue before it is handed on, so frames
    // start in the order received and none twice.
    const QPointer<EthernetCU> self(this);
    for (;;) {
        if (m_socket.bytesAvailable() > 0)
            m_pending += m_cutter.feed(m_socket.readAll());
        if (m_pending.isEmpty())
            return;
        const QByteArray frame = m_pending.takeFirst();
        if (!m_pending.isEmpty() && !m_passPosted) {
            m_passPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_passPosted = false;
                    Event_DataAvailable();
                },
                Qt::QueuedConnection);
        }
        handleFrame(frame);
        if (!self)
            return;
    }
}

void EthernetCU::handleFrame(const QByteArray &frame)
{
    const bool cdb = myCAN && CANMaster13::cdbIsCanDigitalBahnServiceCommand(frame);
    const bool boot = myCAN && myCAN->IsBootloaderReply(frame);
    const bool seek = myCAN && app().gSyntaxCS2IgnoreCmdMfxSeek && myCAN->IsMfxSeek(frame);
    const QString view = App::gmConvertToCANviewString(frame);

    if (cdb) {
        const QString cdbView = view + QStringLiteral(" cdb");
        if (loggingOn())
            log(QStringLiteral("in: ") + cdbView);
        offerToConsole(cdbView);
        ParseCANdigitalBahnReply(frame);
    }
    if ((boot || !cdb) && !seek) {
        if (loggingOn() && !cdb)
            log(QStringLiteral("in: ") + view);
        offerToConsole(view);
        ParseReplyCS2(frame);
    }
}

void EthernetCU::offerToConsole(const QString &view)
{
    ConsoleHook &console = app().consoleHook();
    if (console.GetWaitingForReply()) {
        console.SetWaitingForReply(false);
        console.ResponseToDataAvailable(view);
    }
}
