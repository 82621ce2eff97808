#include "core/StartupApp.h"

#include "App.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QPushButton>
#include <QSerialPortInfo>

namespace {
constexpr qint64 kSerialDevice = 9;
constexpr qint64 kProtocolTcp = 0;
constexpr qint64 kProtocolUdp = 1;
constexpr qint64 kSyntaxUdp = 61;

// The link the program talks through, by the interface dispatch: the serial
// interface, else the UDP or TCP link the protocol setting names.
enum class ActiveLink { None, Udp, Tcp, Serial };

ActiveLink activeLink()
{
    const App &a = app();
    if (a.gDevice == kSerialDevice)
        return ActiveLink::Serial;
    if (a.gEthernetProtocol == kProtocolUdp)
        return ActiveLink::Udp;
    if (a.gEthernetProtocol == kProtocolTcp)
        return ActiveLink::Tcp;
    return ActiveLink::None;
}

// Hands the active link, when it exists and is ready, to the callable for its
// kind; false when nothing could be sent.
template <typename Udp, typename Tcp, typename Serial>
bool onActiveLink(Udp udp, Tcp tcp, Serial serial)
{
    App &a = app();
    switch (activeLink()) {
    case ActiveLink::Udp:
        if (!a.gBroadcastOutDevice || !a.gBroadcastOutDevice->CheckPort())
            return false;
        udp(*a.gBroadcastOutDevice);
        return true;
    case ActiveLink::Tcp:
        if (!a.gEthernetDevice || !a.gEthernetDevice->CheckPort())
            return false;
        tcp(*a.gEthernetDevice);
        return true;
    case ActiveLink::Serial:
        if (!a.gSerialDevice || !a.gSerialDevice->CheckPort())
            return false;
        serial(*a.gSerialDevice);
        return true;
    case ActiveLink::None:
        break;
    }
    return false;
}
}

// --- the link objects ---

void StartupApp::ReserveBroadcastSocketsInRAM()
{
    App &a = app();
    // Creating a QObject cannot fail short of running out of memory, which
    // ends the program anyway; the debugging messages have nothing to report.
    a.gBroadcastOutDevice = new BroadcastCU(&a, &a);
    a.gBroadcastOutDevice->SetExclusivelyAsPortOut();
    a.gBroadcastInDevice = new BroadcastCU(&a, &a);
    a.gBroadcastInDevice->SetExclusivelyAsPortIn();
}

void StartupApp::ReserveEthernetTCPSocketsInRAM()
{
    App &a = app();
    a.gEthernetDevice = new EthernetCU(&a, &a);
}

void StartupApp::ReserveSerialDeviceInRAM()
{
    App &a = app();
    if (m_serialPortMaker)
        a.gSerialDevice = new SerialCU(m_serialPortMaker(), &a, &a);
    else
        a.gSerialDevice = new SerialCU(&a, &a);
    a.gComPortCount = a.gSerialDevice->AnzahlComPorts();
}

qint64 StartupApp::AnzahlComPorts()
{
    if (App::exists() && app().gSerialDevice)
        return app().gSerialDevice->AnzahlComPorts();
    return QSerialPortInfo::availablePorts().size();
}

void StartupApp::SetTheSerialPortAccordingToGlobalProperties()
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

void StartupApp::ConnectAtStart()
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

void StartupApp::CheckCS2ReplyToPingOnActiveLink()
{
    if (app().gAppIsQuitting)
        return;
    onActiveLink([](BroadcastCU &udp) { udp.ReplyToDevicePing(kSyntaxUdp); },
                 [](EthernetCU &tcp) { tcp.ReplyToDevicePing(EthernetCU::kSyntaxTCP); },
                 [](SerialCU &serial) { serial.ReplyToDevicePingCCSchnitte2(); });
}

void StartupApp::CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink()
{
    App &a = app();
    // Each frame is checked again: a wait inside a send may end the run or
    // close the link.
    for (qint64 packet = 0; packet <= 4 && !a.gAppIsQuitting; ++packet) {
        const bool sent = onActiveLink(
            [packet](BroadcastCU &udp) { udp.ReplyToAbfrageStatusDatenKonfiguration(packet, kSyntaxUdp); },
            [packet](EthernetCU &tcp) { tcp.ReplyToAbfrageStatusDatenKonfiguration(packet, EthernetCU::kSyntaxTCP); },
            [packet](SerialCU &serial) { serial.ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(packet); });
        if (!sent)
            return;
    }
}

void StartupApp::CheckCS2RequestGeraetekenner(qint64 uid)
{
    if (app().gAppIsQuitting)
        return;
    onActiveLink([uid](BroadcastCU &udp) { udp.S88AbfrageGeraetekenner(uid, kSyntaxUdp); },
                 [uid](EthernetCU &tcp) { tcp.S88AbfrageGeraetekenner(uid, EthernetCU::kSyntaxTCP); },
                 [uid](SerialCU &serial) { serial.S88AbfrageGeraetekennerCCSchnitte2(uid); });
}

// --- tables ---

void StartupApp::InitMyCS3IconPaths()
{
    App &a = app();
    a.gCS3IconPathsNames.fill(QString());
    a.gCS3IconPathsPaths.fill(QString());
    a.gCS3IconPathsUseIt.fill(false);
}
