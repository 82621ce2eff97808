#include "link/LinkApp.h"

#include "App.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QPushButton>
#include <QSerialPortInfo>

namespace {
constexpr qint64 kEthernetDevice = 13;
constexpr qint64 kSerialDevice = 9;
constexpr qint64 kProtocolTcp = 0;
constexpr qint64 kProtocolUdp = 1;
constexpr qint64 kSyntaxUdp = 61;
constexpr qint64 kSyntaxTcp = 51;
}

// --- the interface dispatch ---

bool LinkApp::dispatchToActiveLink(const std::function<void(BroadcastCU &, qint64)> &udp,
                                   const std::function<void(EthernetCU &, qint64)> &tcp,
                                   const std::function<void(SerialCU &)> &serial)
{
    App &a = app();
    if (a.gDevice == kEthernetDevice) {
        if (a.gEthernetProtocol == kProtocolUdp) {
            if (!a.gBroadcastOutDevice || !a.gBroadcastOutDevice->CheckPort())
                return false;
            udp(*a.gBroadcastOutDevice, kSyntaxUdp);
            return true;
        }
        if (a.gEthernetProtocol == kProtocolTcp) {
            if (!a.gEthernetDevice || !a.gEthernetDevice->CheckPort())
                return false;
            tcp(*a.gEthernetDevice, kSyntaxTcp);
            return true;
        }
        return false;
    }
    if (a.gDevice == kSerialDevice) {
        if (a.gComPort < 0 || !a.gSerialDevice || !a.gSerialDevice->CheckPort())
            return false;
        serial(*a.gSerialDevice);
        return true;
    }
    return false;
}

void LinkApp::CheckDeviceStatus()
{
}

// --- the link objects ---

void LinkApp::ReserveBroadcastSocketsInRAM()
{
    App &a = app();
    // Creating a QObject cannot fail short of running out of memory, which
    // ends the program anyway; the debugging messages have nothing to report.
    a.gBroadcastOutDevice = new BroadcastCU(&a, &a);
    a.gBroadcastOutDevice->SetExclusivelyAsPortOut();
    a.gBroadcastInDevice = new BroadcastCU(&a, &a);
    a.gBroadcastInDevice->SetExclusivelyAsPortIn();
}

void LinkApp::ReserveEthernetTCPSocketsInRAM()
{
    App &a = app();
    a.gEthernetDevice = new EthernetCU(&a, &a);
}

void LinkApp::ReserveSerialDeviceInRAM()
{
    App &a = app();
    if (m_serialPortMaker)
        a.gSerialDevice = new SerialCU(m_serialPortMaker(), &a, &a);
    else
        a.gSerialDevice = new SerialCU(&a, &a);
    a.gComPortCount = a.gSerialDevice->AnzahlComPorts();
}

qint64 LinkApp::AnzahlComPorts()
{
    if (App::exists() && app().gSerialDevice)
        return app().gSerialDevice->AnzahlComPorts();
    return QSerialPortInfo::availablePorts().size();
}

void LinkApp::SetTheSerialPortAccordingToGlobalProperties()
{
    App &a = app();
    SerialCU *serial = a.gSerialDevice;
    if (!serial)
        return;
    if (a.gComPort < 0 || a.gComPort >= serial->AnzahlComPorts())
        return;
    serial->SetPort(a.gComPort);
    serial->InitAnyPort(a.gComBaud, a.gComBits, a.gComParity, a.gComStop, a.gDevice);
    if (a.gDevice == kSerialDevice && a.gSyntaxCS2AutomaticBootAfterInit)
        serial->DeviceBootAllCCSchnitte2();
}

void LinkApp::ConnectAtStart()
{
    App &a = app();
    if (a.gDevice == kSerialDevice) {
        // The serial port opens at every start, whatever the automatic
        // connection says.
        SetTheSerialPortAccordingToGlobalProperties();
        return;
    }

    QString linkName;
    bool linkExists = false;
    qint64 port = 0;
    if (a.gEthernetProtocol == kProtocolUdp) {
        linkName = QStringLiteral("UDP-Port 'out'");
        linkExists = !a.gBroadcastOutDevice.isNull();
        port = a.gBroadcastPortOut;
    } else if (a.gEthernetProtocol == kProtocolTcp) {
        linkName = QStringLiteral("TCP/IP-Port");
        linkExists = !a.gEthernetDevice.isNull();
        port = a.gEthernetPort;
    } else {
        return;
    }

    const auto fail = [&](const QString &reason) {
        if (a.gDebugging)
            App::ErrorMsgBox(QStringLiteral("Unable to auto-connect to ") + linkName + QStringLiteral(": ") + reason);
    };
    if (!linkExists)
        return fail(QStringLiteral("socket = NIL."));
    if (a.gEthernetTryToStartup < 1 || port < 1 || a.gEthernetAddr.isEmpty())
        return fail(QStringLiteral("no valid connection parameters found."));
    WindowUDPSetup *setup = WindowUDPSetup::instance();
    if (!setup)
        return fail(QStringLiteral("missing window."));
    // The same action as the user's click, so it runs on a hidden window too.
    setup->PushButtonEthernetConnect->click();
}

// --- the program's own answers ---

void LinkApp::CheckCS2ReplyToPingOnActiveLink()
{
    if (app().gAppIsQuitting)
        return;
    dispatchToActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.ReplyToDevicePing(syntax); },
                         [](EthernetCU &tcp, qint64 syntax) { tcp.ReplyToDevicePing(syntax); },
                         [](SerialCU &serial) { serial.ReplyToDevicePingCCSchnitte2(); });
}

void LinkApp::CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink()
{
    App &a = app();
    // Each frame is checked again: a wait inside a send may end the run or
    // close the link.
    for (qint64 packet = 0; packet <= 4 && !a.gAppIsQuitting; ++packet) {
        const bool sent = dispatchToActiveLink(
            [packet](BroadcastCU &udp, qint64 syntax) { udp.ReplyToAbfrageStatusDatenKonfiguration(packet, syntax); },
            [packet](EthernetCU &tcp, qint64 syntax) { tcp.ReplyToAbfrageStatusDatenKonfiguration(packet, syntax); },
            [packet](SerialCU &serial) { serial.ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(packet); });
        if (!sent)
            return;
    }
}

void LinkApp::CheckCS2RequestGeraetekenner(qint64 uid)
{
    if (app().gAppIsQuitting)
        return;
    dispatchToActiveLink([uid](BroadcastCU &udp, qint64 syntax) { udp.S88AbfrageGeraetekenner(uid, syntax); },
                         [uid](EthernetCU &tcp, qint64 syntax) { tcp.S88AbfrageGeraetekenner(uid, syntax); },
                         [uid](SerialCU &serial) { serial.S88AbfrageGeraetekennerCCSchnitte2(uid); });
}

