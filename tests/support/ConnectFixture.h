// The real App opened, with its links reaching the fake central unit over
// loopback: the UDP links bind 127.0.0.2 (the fake listens on 127.0.0.1 on the
// outgoing port, as a central unit does; LoopbackPorts.h says how the numbers
// are taken), the TCP link connects to the fake's port, the serial link runs
// on a fake port.
// Reads back: the set-up window's status line (text and colour), the traffic
// log's rows without their time stamps, the serial port's writes.
#pragma once

#include "support/AppFixture.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"
#include "support/FakeSerialPort.h"
#include "support/LoopbackPorts.h"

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

    // Everything the fake sent before has been dispatched by the program once
    // a marker sent behind it shows in the traffic log, which logs each frame
    // as it dispatches it. Each marker is new, so an earlier one does not
    // count; its command (0x7F) is one the program ignores.
    static bool dispatched(FakeCentralUnit &unit, int timeoutMs = kWaitLimitMs)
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

    // Connects both UDP objects to the fake, as a central unit of kind device:
    // commands to its port, its sends to the incoming object (when that is in
    // use). The outgoing object binds the fake's number on its own address,
    // so the fake takes a number free on both; a Connect that another program
    // beat to a number is taken out of the traffic log and made again with
    // new numbers.
    void connectUdp(FakeCentralUnit &unit, qint64 device = 13)
    {
        app().gDevice = device;
        app().gEthernetProtocol = 1;
        const QHostAddress unitAddress(kUnitAddress);
        const QHostAddress linkAddress(kLinkAddress);
        const bool inUsed = app().gBroadcastUsePortIn;
        quint16 portIn = 0;
        const bool connected = LoopbackPorts::untilBound([&] {
            HeldPort outNumber(QAbstractSocket::UdpSocket, {unitAddress, linkAddress});
            HeldPort inNumber(QAbstractSocket::UdpSocket, {linkAddress});
            if (outNumber.port() == 0 || inNumber.port() == 0)
                return false;
            const quint16 portOut = outNumber.release();
            portIn = inNumber.release();
            if (!unit.startUdp(unitAddress, portOut))
                return false;
            const qsizetype logRows = logTexts().size();
            fillFields(kUnitAddress, portOut, portIn);
            setup->PushButtonEthernetConnect_Action();
            if (app().gBroadcastOutDevice->CheckPort() && (!inUsed || app().gBroadcastInDevice->CheckPort()))
                return true;
            forgetTrafficLogRowsFrom(logRows);
            return false;
        });
        ASSERT_TRUE(connected) << "no UDP port numbers the links could bind";
        unit.setUdpReplyTarget(linkAddress, portIn);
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
