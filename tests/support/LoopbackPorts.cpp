#include "support/LoopbackPorts.h"

#include "support/FakeCentralUnit.h"

#include "transport/BroadcastCU.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>

namespace {

// How many numbers a HeldPort tries before it gives up.
constexpr int kNumbersTried = 64;

// The numbers a test picks from: 1024 to 65535 without the system's range for
// "any free port", so that no socket another program bound to any free port,
// and no connection's own end, can hold them. Where skipping that range would
// leave too few, it is not skipped.
class Candidates
{
public:
    Candidates()
    {
        QFile file(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> bounds = file.readAll().simplified().split(' ');
        bool fromRead = false;
        bool toRead = false;
        const int from = std::max(bounds.value(0).toInt(&fromRead), kLowest);
        const int to = std::min(bounds.value(1).toInt(&toRead), kHighest);
        if (!fromRead || !toRead || from > to || (kHighest - kLowest + 1) - (to - from + 1) < 1024)
            return;
        m_skipFrom = from;
        m_skipped = to - from + 1;
    }

    quint16 draw() const
    {
        int number = kLowest + int(QRandomGenerator::global()->bounded(kHighest - kLowest + 1 - m_skipped));
        if (number >= m_skipFrom)
            number += m_skipped;
        return quint16(number);
    }

private:
    static constexpr int kLowest = 1024;
    static constexpr int kHighest = 65535;
    int m_skipFrom = kHighest + 1;
    int m_skipped = 0;
};

// A socket that shares its port with nobody: its bind fails wherever another
// socket holds the number, on that address or on every address.
std::unique_ptr<QAbstractSocket> holderOn(QAbstractSocket::SocketType type, const QHostAddress &address,
                                          quint16 port)
{
    std::unique_ptr<QAbstractSocket> socket;
    if (type == QAbstractSocket::TcpSocket)
        socket = std::make_unique<QTcpSocket>();
    else
        socket = std::make_unique<QUdpSocket>();
    if (!socket->bind(address, port, QAbstractSocket::DontShareAddress))
        return nullptr;
    return socket;
}

} // namespace

HeldPort::HeldPort(QAbstractSocket::SocketType type, const QList<QHostAddress> &addresses)
{
    static const Candidates candidates;
    if (addresses.isEmpty())
        return;
    // Another program may hold a number on one of the addresses: then the
    // next one is tried.
    for (int attempt = 0; attempt < kNumbersTried; ++attempt) {
        const quint16 port = candidates.draw();
        m_holders.clear();
        for (const QHostAddress &address : addresses) {
            std::unique_ptr<QAbstractSocket> holder = holderOn(type, address, port);
            if (!holder)
                break;
            m_holders.push_back(std::move(holder));
        }
        if (qsizetype(m_holders.size()) == addresses.size()) {
            m_port = port;
            return;
        }
    }
    m_holders.clear();
}

HeldPort::HeldPort(HeldPort &&) noexcept = default;
HeldPort &HeldPort::operator=(HeldPort &&) noexcept = default;
HeldPort::~HeldPort() = default;

quint16 HeldPort::release()
{
    m_holders.clear();
    return m_port;
}

void HeldPort::releaseOn(const QHostAddress &address)
{
    m_holders.erase(std::remove_if(m_holders.begin(), m_holders.end(),
                                   [&address](const auto &holder) { return holder->localAddress() == address; }),
                    m_holders.end());
}

namespace LoopbackPorts {

bool untilBound(const std::function<bool()> &attempt)
{
    for (int i = 0; i < kAttempts; ++i) {
        if (attempt())
            return true;
    }
    return false;
}

namespace {

// Binds link on linkAddress and, through bindOther, another socket on
// otherAddress, at one number free on both.
bool bindBesideLink(BroadcastCU &link, const QHostAddress &linkAddress, const QHostAddress &otherAddress,
                    const std::function<bool(quint16)> &bindOther)
{
    link.setBindAddress(linkAddress);
    return untilBound([&] {
        const quint16 port = HeldPort(QAbstractSocket::UdpSocket, {otherAddress, linkAddress}).release();
        if (port == 0 || !bindOther(port))
            return false;
        link.SetPort(port);
        link.DoConnection();
        return link.CheckPort();
    });
}

} // namespace

bool bindUnitAndLink(FakeCentralUnit &unit, const QHostAddress &unitAddress, BroadcastCU &link,
                     const QHostAddress &linkAddress)
{
    link.pAddress = unitAddress.toString();
    return bindBesideLink(link, linkAddress, unitAddress,
                          [&](quint16 port) { return unit.startUdp(unitAddress, port); });
}

bool bindSocketAndLink(QUdpSocket &socket, const QHostAddress &socketAddress, BroadcastCU &link,
                       const QHostAddress &linkAddress)
{
    return bindBesideLink(link, linkAddress, socketAddress, [&](quint16 port) {
        socket.close();
        return socket.bind(socketAddress, port);
    });
}

bool bindLinkAtFreePort(BroadcastCU &link)
{
    return untilBound([&link] {
        const quint16 port = HeldPort(QAbstractSocket::UdpSocket, {link.bindAddress()}).release();
        if (port == 0)
            return false;
        link.SetPort(port);
        link.DoConnection();
        return link.CheckPort();
    });
}

} // namespace LoopbackPorts
