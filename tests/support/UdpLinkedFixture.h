// An App whose outgoing UDP link is connected to the fake central unit over
// loopback (the fake on 127.0.0.1, the link bound to 127.0.0.2 on the same
// port), with the central unit over Ethernet by UDP as the chosen interface,
// and the set-up window made as start-up makes it.
#pragma once

#include "support/AppFixture.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"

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
        ASSERT_TRUE(fake.startUdp(QHostAddress(QStringLiteral("127.0.0.1"))));
        m_app->ReserveBroadcastSocketsInRAM();
        BroadcastCU *out = m_app->gBroadcastOutDevice;
        out->setBindAddress(QHostAddress(QStringLiteral("127.0.0.2")));
        out->pAddress = QStringLiteral("127.0.0.1");
        out->SetPort(fake.udpPort());
        out->DoConnection();
        ASSERT_TRUE(out->CheckPort());
        fake.setUdpReplyTarget(QHostAddress(QStringLiteral("127.0.0.2")), fake.udpPort());
        m_app->gUseEthernet = true;
        m_app->gDevice = 13;
        m_app->gEthernetProtocol = 1;
    }

    // Binds the incoming link beside the outgoing one (127.0.0.2, the fake's
    // port + 1) and has the fake answer there, so replies come back through
    // the App's reply dispatch as they do from a real central unit.
    void bindIncomingLink()
    {
        BroadcastCU *in = m_app->gBroadcastInDevice;
        in->setBindAddress(QHostAddress(QStringLiteral("127.0.0.2")));
        in->pAddress = QStringLiteral("127.0.0.1");
        const qint64 inPort = fake.udpPort() == 65535 ? 65534 : fake.udpPort() + 1;
        in->SetPort(inPort);
        in->DoConnection();
        ASSERT_TRUE(in->CheckPort());
        fake.setUdpReplyTarget(QHostAddress(QStringLiteral("127.0.0.2")), quint16(inPort));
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
