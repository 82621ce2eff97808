// The real App opened, with its links reaching the fake central unit over
// loopback: the UDP links bind 127.0.0.2 (the fake listens on 127.0.0.1 on the
// outgoing port, as a central unit does), the TCP link connects to the fake's
// port, the serial link runs on a fake port.
// Reads back: the set-up window's status line (text and colour), the traffic
// log's rows without their time stamps, the serial port's writes.
#pragma once

#include "support/AppFixture.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"
#include "support/FakeSerialPort.h"

#include "can/CanFrame.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QColor>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUdpSocket>

#include <memory>

inline const QString kUnitAddress = QStringLiteral("127.0.0.1");
inline const QString kLinkAddress = QStringLiteral("127.0.0.2");

class ConnectFixture : public AppFixture
{
protected:
    // Opens the program as at start-up, with the settings made so far.
    void open()
    {
        m_app->setSerialPortMaker([this] {
            auto port = std::make_unique<FakeSerialPort>();
            serialPort = port.get();
            return port;
        });
        m_app->Event_Open();
        app().gBroadcastOutDevice->setBindAddress(QHostAddress(kLinkAddress));
        app().gBroadcastInDevice->setBindAddress(QHostAddress(kLinkAddress));
        setup = WindowUDPSetup::openedInstance();
    }

    QString statusText() const { return setup->StaticTextEthernetStatus->text(); }
    QColor statusColor() const { return setup->StaticTextEthernetStatus->property("textColor").value<QColor>(); }

    // The rows of the traffic log, without the log's own time of day.
    static QStringList logTexts() { return trafficLogTexts(); }

    // The log rows that begin with prefix.
    static QStringList logTextsStartingWith(const QString &prefix)
    {
        QStringList texts;
        for (const QString &text : logTexts()) {
            if (text.startsWith(prefix))
                texts << text;
        }
        return texts;
    }

    // A UDP port that nothing holds on the link's address.
    static quint16 freeLinkPort()
    {
        QUdpSocket probe;
        if (!probe.bind(QHostAddress(kLinkAddress), 0))
            return 0;
        return probe.localPort();
    }

    // Everything the fake sent before has been dispatched by the program once
    // a marker sent behind it shows in the traffic log, which logs each frame
    // as it dispatches it. Each marker is new, so an earlier one does not
    // count; its command (0x7F) is one the program ignores.
    static bool dispatched(FakeCentralUnit &unit, int timeoutMs = 5000)
    {
        static quint32 markers = 0;
        const QByteArray marker = CanFrame::build(0x7F, true, unit.hash(), QByteArray("BACK") + CanFrame::be32(++markers));
        const QString line = QStringLiteral("in: ") + App::gmConvertToCANviewString(marker);
        unit.send(marker);
        return FakeCentralUnit::waitFor([&line] { return logTexts().contains(line); }, timeoutMs);
    }

    void fillFields(const QString &address, qint64 portOut, qint64 portIn)
    {
        setup->EditFieldServerIP->setText(address);
        setup->EditFieldBroadcastPortOut->setText(QString::number(portOut));
        setup->EditFieldBroadcastPortIn->setText(QString::number(portIn));
    }

    // Connects both UDP objects to the fake: commands to its port, its sends to
    // the incoming object.
    void connectUdp(FakeCentralUnit &unit)
    {
        ASSERT_TRUE(unit.startUdp(QHostAddress(kUnitAddress)));
        app().gDevice = 13;
        app().gEthernetProtocol = 1;
        // The probed port is free only until the link binds it: a test program
        // running alongside may take it in between, so a failed bind tries anew.
        quint16 portIn = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            portIn = freeLinkPort();
            ASSERT_NE(portIn, 0);
            fillFields(kUnitAddress, unit.udpPort(), portIn);
            setup->PushButtonEthernetConnect_Action();
            if (app().gBroadcastInDevice->CheckPort())
                break;
        }
        ASSERT_TRUE(app().gBroadcastOutDevice->CheckPort());
        ASSERT_TRUE(app().gBroadcastInDevice->CheckPort());
        unit.setUdpReplyTarget(QHostAddress(kLinkAddress), portIn);
    }

    void connectTcp(FakeCentralUnit &unit)
    {
        ASSERT_TRUE(unit.startTcp(QHostAddress(kUnitAddress)));
        app().gDevice = 13;
        app().gEthernetProtocol = 0;
        fillFields(kUnitAddress, unit.tcpPort(), 15730);
        setup->PushButtonEthernetConnect_Action();
        ASSERT_TRUE(unit.waitForTcpClient());
        ASSERT_TRUE(FakeCentralUnit::waitFor([] { return app().gEthernetDevice->CheckPort(); }));
    }

    void connectSerial()
    {
        app().gDevice = 9;
        app().gComPort = 0;
        setup->PushButtonEthernetConnect_Action();
        ASSERT_TRUE(serialPort && serialPort->isOpen());
    }

    WindowUDPSetup *setup = nullptr;
    FakeSerialPort *serialPort = nullptr; // owned by the serial link
};
