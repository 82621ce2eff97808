// An App whose outgoing UDP link is connected to the fake central unit over
// loopback (the fake on 127.0.0.1, the link bound to 127.0.0.2 on the same
// port, a number free on both), with the central unit over Ethernet by UDP as
// the chosen interface, and the set-up window made as start-up makes it.
#pragma once

#include "support/AppFixture.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"

#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QHostAddress>

#include <string>
#include <vector>

class UdpLinkedFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        setup = WindowUDPSetup::instance();
        m_app->ReserveBroadcastSocketsInRAM();
        ASSERT_TRUE(LoopbackPorts::bindUnitAndLink(fake, QHostAddress(QStringLiteral("127.0.0.1")),
                                                   *m_app->gBroadcastOutDevice,
                                                   QHostAddress(QStringLiteral("127.0.0.2"))));
        fake.setUdpReplyTarget(QHostAddress(QStringLiteral("127.0.0.2")), fake.udpPort());
        m_app->gUseEthernet = true;
        m_app->gDevice = 13;
        m_app->gEthernetProtocol = 1;
    }

    // Binds the incoming link beside the outgoing one (127.0.0.2, at a number
    // free there) and has the fake answer there, so replies come back through
    // the App's reply dispatch as they do from a real central unit.
    void bindIncomingLink()
    {
        BroadcastCU *in = m_app->gBroadcastInDevice;
        in->setBindAddress(QHostAddress(QStringLiteral("127.0.0.2")));
        in->pAddress = QStringLiteral("127.0.0.1");
        ASSERT_TRUE(LoopbackPorts::bindLinkAtFreePort(*in));
        fake.setUdpReplyTarget(QHostAddress(QStringLiteral("127.0.0.2")), quint16(in->pPort));
    }

    // The traffic-log rows since the start of the test, without time stamps.
    static std::vector<std::string> logTexts() { return trafficLogStdTexts(); }

    // The datagrams the fake has received once count of them have arrived (or
    // after a short wait when fewer come).
    QList<QByteArray> receivedAfter(int count, int timeoutMs = 2000)
    {
        fake.waitForReceived(count, timeoutMs);
        return fake.received();
    }

    WindowUDPSetup *setup = nullptr;
    FakeCentralUnit fake;
};
