// Port numbers for tests whose sockets share one number on several loopback
// addresses. A UDP link binds the number it sends to, so a test's link binds
// the fake central unit's number on an address of its own; the network search
// asks one number on every host of 127.0.0.x. The system only promises a
// number that is free on the one address it is asked for, and other test
// programs run alongside: one may hold that number on another address (or on
// every address), or take it between the moment a test let go of it and the
// moment the test's own socket binds it.
//
// So a test takes a number that is free on every address its sides bind
// (HeldPort), lets go of it right before binding those sides, and when a bind
// fails all the same, starts again with new numbers for every side
// (untilBound). The numbers are drawn from outside the system's range for
// "any free port", where other programs' sockets rarely are. A number held on
// an address where nothing listens is also a TCP port that refuses every
// connection, which no other program can start listening on.
#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class BroadcastCU;
class FakeCentralUnit;
class QUdpSocket;

// One port number held on a set of addresses by sockets that bind it and do
// nothing else: while held, nobody else can bind it there or on every address.
class HeldPort
{
public:
    HeldPort() = default;
    // Holds a number that is free on every one of addresses; port() is 0 when
    // no such number was found.
    HeldPort(QAbstractSocket::SocketType type, const QList<QHostAddress> &addresses);
    HeldPort(HeldPort &&) noexcept;
    HeldPort &operator=(HeldPort &&) noexcept;
    ~HeldPort();

    quint16 port() const { return m_port; }

    // Lets go of the number everywhere, for the test's own sockets to bind it
    // at once, and returns it.
    quint16 release();
    // Lets go of it on address only.
    void releaseOn(const QHostAddress &address);

private:
    std::vector<std::unique_ptr<QAbstractSocket>> m_holders;
    quint16 m_port = 0;
};

namespace LoopbackPorts {

// How often a test takes new numbers before it gives up.
inline constexpr int kAttempts = 20;

// Calls attempt until it returns true, at most kAttempts times; true when it
// did. Each call takes new numbers for every side it binds.
bool untilBound(const std::function<bool()> &attempt);

// Binds unit on unitAddress and link on linkAddress at one number, which the
// link also sends to, as a central unit's UDP link does. The link keeps its
// roles; it is given the unit's address. True when both are bound.
bool bindUnitAndLink(FakeCentralUnit &unit, const QHostAddress &unitAddress, BroadcastCU &link,
                     const QHostAddress &linkAddress);
// The same for a plain socket in the unit's place; the link keeps the address
// it sends to.
bool bindSocketAndLink(QUdpSocket &socket, const QHostAddress &socketAddress, BroadcastCU &link,
                       const QHostAddress &linkAddress);

// Binds link on its bind address at a number that is free there. True when
// it is bound.
bool bindLinkAtFreePort(BroadcastCU &link);

} // namespace LoopbackPorts
