// Cab windows against the fake central unit: the program opened as at start,
// its UDP, TCP and serial links all connected (the UDP and TCP ones to one fake
// each), and helpers that tell which frames each link sent while a call ran.
#pragma once

#include "support/ConnectFixture.h"

#include "can/CanFrame.h"
#include "monitor/WindowCS2Specials.h"
#include "operate/BevelButtonExt.h"
#include "operate/WindowControlLoco.h"

#include <QTest>

#include <functional>

class CabFixture : public ConnectFixture
{
protected:
    enum class Link { Udp, Tcp, Serial };

    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        app().gDelayTicksCommand = 0;
        connectUdp(udpUnit);
        connectTcp(tcpUnit);
        connectSerial();
        use(Link::Udp);
        // The first go or stop report makes the device monitor, which asks
        // for the system status as it opens: made here, it keeps out of the
        // frames the tests look at.
        WindowCS2Specials::instance();
    }

    // Chooses the link the interface settings point at.
    static void use(Link link)
    {
        app().gDevice = link == Link::Serial ? 9 : 13;
        app().gEthernetProtocol = link == Link::Tcp ? 0 : 1;
    }

    WindowControlLoco *openCab(qint64 uid)
    {
        WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
        EXPECT_NE(cab, nullptr);
        if (cab)
            cab->SetUID(uid);
        return cab;
    }

    // The hash a link's codec puts in its frames.
    static QByteArray hashOf(Link link)
    {
        switch (link) {
        case Link::Udp: return app().gBroadcastOutDevice->myCAN->pCS2HashString;
        case Link::Tcp: return app().gEthernetDevice->myCAN->pCS2HashString;
        case Link::Serial: return app().gSerialDevice->myCAN->pCS2HashString;
        }
        return {};
    }

    static QByteArray frame(Link link, quint8 command, const QByteArray &data)
    {
        return CanFrame::build(command, false, hashOf(link), data);
    }
    static QByteArray speedFrame(Link link, quint32 uid, int steps)
    {
        return frame(link, 0x04, CanFrame::be32(uid) + CanFrame::be16(quint16(steps * 8)));
    }
    static QByteArray functionFrame(Link link, quint32 uid, int function, bool on)
    {
        return frame(link, 0x06, CanFrame::be32(uid) + char(function) + char(on ? 1 : 0));
    }

    struct Sent
    {
        QList<QByteArray> udp, tcp, serial;
        QList<QByteArray> all() const { return udp + tcp + serial; }
    };

    // What each link sent while call ran, and what it sent once the fakes'
    // echoes of it have been handled (those must cause nothing more).
    Sent sentBy(const std::function<void()> &call)
    {
        // What was sent before (the status query of a window's opening) has
        // arrived once a marker behind it has.
        flushLinks();
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        serialPort->writes.clear();
        call();
        // The fakes echo each frame as it arrives: once the call's frames are
        // in, every echo is written, and once the program has dispatched
        // them, whatever they made it send follows; that arrives too.
        QList<QByteArray> udp, tcp;
        const auto collect = [&] {
            udp += udpUnit.received();
            tcp += tcpUnit.received();
            flushLinks();
            udp += udpUnit.received();
            tcp += tcpUnit.received();
            udpUnit.clearReceived();
            tcpUnit.clearReceived();
        };
        collect();
        EXPECT_TRUE(dispatched(udpUnit) && dispatched(tcpUnit));
        collect();
        udp.removeAll(kMarker);
        tcp.removeAll(kMarker);
        return {udp, tcp, serialPort->writes};
    }

    void flushLinks()
    {
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        app().gBroadcastOutDevice->SendBytesCS2(kMarker);
        app().gEthernetDevice->SendBytesCS2(kMarker);
        const auto arrived = [](const FakeCentralUnit &unit) { return unit.received().contains(kMarker); };
        EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return arrived(udpUnit) && arrived(tcpUnit); }));
    }

    // Lets a fixed time pass, events running: only for "nothing changes
    // meanwhile" checks; what is expected to arrive is waited for.
    static void settle(int ms = 60) { QTest::qWait(ms); }

    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static void press(QWidget *widget) { QTest::mousePress(widget, Qt::LeftButton); }
    static void release(QWidget *widget) { QTest::mouseRelease(widget, Qt::LeftButton); }

    inline static const QByteArray kMarker = QByteArray::fromHex("00fe7a7a084d41524b45522121");

    FakeCentralUnit udpUnit;
    FakeCentralUnit tcpUnit;
};
