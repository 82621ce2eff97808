/*
 * Routes each request to the active link: dispatchToActiveLink reads App's interface settings
 * (gDevice, gEthernetProtocol, gComPort) and hands the one qualifying link object to the callable
 * for its kind, and the status request and the program's own CAN answers all go through it. The
 * Reserve methods create the link objects kept in App, which the dispatch and ConnectAtStart later
 * read, so they must run before either can find a link. ConnectAtStart opens the serial port
 * directly or, for Ethernet, runs the set-up window's Connect action once the settings pass. The
 * serial port count is cached in m_comPortCount and dropped whenever a new serial link is made.
 */
#include "link/LinkApp.h"

#include "App.h"
#include "link/InterfaceCodes.h"
#include "link/WindowUDPSetup.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QColor>
#include <QLabel>
#include <QSerialPortInfo>

namespace {
// The device description: four data frames and the closing frame.
constexpr qint64 kPackets = 5;
}

// --- the interface dispatch ---

bool LinkApp::dispatchToActiveLink(const std::function<void(BroadcastCU &, qint64)> &udp,
                                   const std::function<void(EthernetCU &, qint64)> &tcp,
                                   const std::function<void(SerialCU &)> &serial, bool fourteenIsEthernet)
{
    App &a = app();
    // gDevice 14 counts as Ethernet only when the caller passes fourteenIsEthernet; otherwise 14
    // is not 9 either, so it reaches the final false.
    if (a.gDevice == kEthernetDevice || (fourteenIsEthernet && a.gDevice == kEthernetDeviceOld)) {
        if (a.gEthernetProtocol == kProtocolUdp) {
            // A missing link and a link whose CheckPort is false are treated alike: the callable
            // does not run, and false tells the caller nothing was sent.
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
        // An Ethernet device whose protocol is neither 0 nor 1 has no link to carry it.
        return false;
    }
    if (a.gDevice == kSerialDevice) {
        // A negative gComPort means no port was chosen, so the serial callable never runs, even
        // when the link exists and its port checks out.
        if (a.gComPort < 0 || !a.gSerialDevice || !a.gSerialDevice->CheckPort())
            return false;
        serial(*a.gSerialDevice);
        return true;
    }
    return false;
}

void LinkApp::CheckDeviceStatus()
{
    if (app().gAppIsQuitting)
        return;
    // The UDP and TCP lambdas forward the syntax code the dispatch gives (61 or 51); the serial
    // call takes none.
    dispatchToActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.DeviceStatus(syntax); },
                         [](EthernetCU &tcp, qint64 syntax) { tcp.DeviceStatus(syntax); },
                         [](SerialCU &serial) { serial.DeviceStatusCCSchnitte2(); });
}

// --- the link objects ---

void LinkApp::ReserveBroadcastSocketsInRAM()
{
    App &a = app();
    // Both broadcast objects get App for both arguments; one only sends and one only receives, and
    // the dispatch's UDP path uses only the sending one.
    a.gBroadcastOutDevice = new BroadcastCU(&a, &a);
    a.gBroadcastOutDevice->SetExclusivelyAsPortOut();
    a.gBroadcastInDevice = new BroadcastCU(&a, &a);
    a.gBroadcastInDevice->SetExclusivelyAsPortIn();
    // new throws rather than giving null, so these speak only if creating a
    // link ever becomes able to fail quietly.
    if (!a.gBroadcastOutDevice && a.gDebugging)
        App::ErrorMsgBox(QStringLiteral("Unable to create UDP-Port 'out' in RAM."));
    if (!a.gBroadcastInDevice && a.gDebugging)
        App::ErrorMsgBox(QStringLiteral("Unable to create UDP-Port 'in' in RAM."));
}

void LinkApp::ReserveEthernetTCPSocketsInRAM()
{
    App &a = app();
    a.gEthernetDevice = new EthernetCU(&a, &a);
    if (!a.gEthernetDevice && a.gDebugging)
        App::ErrorMsgBox(QStringLiteral("Unable to create TCP/IP-Port in RAM."));
}

void LinkApp::ReserveSerialDeviceInRAM()
{
    App &a = app();
    if (m_serialPortMaker)
        a.gSerialDevice = new SerialCU(m_serialPortMaker(), &a, &a);
    else
        a.gSerialDevice = new SerialCU(&a, &a);
    // A new serial link may see other ports, so the cached count is dropped and gComPortCount
    // counts again on its next call.
    m_comPortCount.reset();
    // The serial link writes its own state into the set-up window's status line.
    QObject::connect(a.gSerialDevice.data(), &SerialCU::statusChanged, &a, [](const QString &text, const QColor &color) {
        SetStatusLine(text, color);
        // The status label is shown only when a set-up window already exists; none is created
        // here.
        if (WindowUDPSetup *setup = WindowUDPSetup::existing())
            setup->StaticTextEthernetStatus->setVisible(true);
    });
}

qint64 LinkApp::gComPortCount()
{
    SerialCU *serial = app().gSerialDevice;
    if (!serial)
        return 0;
    // Example: the first call lists the ports and stores 3, and later calls return 3 without
    // listing again until ReserveSerialDeviceInRAM resets the cache.
    if (!m_comPortCount)
        m_comPortCount = serial->AnzahlComPorts();
    return *m_comPortCount;
}

qint64 LinkApp::AnzahlComPorts()
{
    // Without an App or a serial link, the platform's ports are counted directly on each call,
    // with nothing cached.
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
    // gComPort is a zero-based index: with 3 ports only 0 to 2 pass; any other value leaves the
    // port as it was and reports nothing.
    if (a.gComPort < 0 || a.gComPort >= serial->AnzahlComPorts())
        return;
    serial->SetPort(a.gComPort);
    serial->InitAnyPort(a.gComBaud, a.gComBits, a.gComParity, a.gComStop, a.gDevice);
    // Automatic boot applies only to the serial interface, not to other kinds that set up the
    // port.
    if (a.gDevice == kSerialDevice && a.gSyntaxCS2AutomaticBootAfterInit)
        serial->DeviceBootAllCCSchnitte2();
}

void LinkApp::ConnectAtStart()
{
    App &a = app();
    // The serial interface returns before any Ethernet check, so the Ethernet settings never block
    // it.
    if (a.gDevice == kSerialDevice) {
        // The serial port opens at every start, whatever the automatic
        // connection says.
        SetTheSerialPortAccordingToGlobalProperties();
        return;
    }

    QString linkName;
    bool linkExists = false;
    qint64 port = 0;
    // The protocol picks the link's name for messages, whether its object exists, and which port
    // setting must be valid.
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
    // fail returns void, so each return fail(...) ends the method; the message box appears only
    // while debugging.
    if (!linkExists)
        return fail(QStringLiteral("socket = NIL."));
    // gEthernetTryToStartup below 1 turns the automatic connection off; a port below 1 or an empty
    // address counts as missing parameters.
    if (a.gEthernetTryToStartup < 1 || port < 1 || a.gEthernetAddr.isEmpty())
        return fail(QStringLiteral("no valid connection parameters found."));
    WindowUDPSetup *setup = WindowUDPSetup::existing();
    if (!setup)
        return fail(QStringLiteral("missing window."));
    // The action itself rather than a click: a click does nothing while the
    // button is disabled, and the conditions above already stand for the
    // field checks that enable it.
    guarded(QStringLiteral("WindowUDPSetup.PushButtonEthernetConnect.Action"),
            [setup] { setup->PushButtonEthernetConnect_Action(); });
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
    if (app().gAppIsQuitting)
        return;
    // The five packets of the description go out on the link chosen for the
    // first; the links themselves drop a frame once their socket or port is gone.
    dispatchToActiveLink(
        [](BroadcastCU &udp, qint64 syntax) {
            // Packets 0 to 4 go out in order: the four data frames, then the closing frame.
            for (qint64 packet = 0; packet < kPackets; ++packet)
                udp.ReplyToAbfrageStatusDatenKonfiguration(packet, syntax);
        },
        [](EthernetCU &tcp, qint64 syntax) {
            for (qint64 packet = 0; packet < kPackets; ++packet)
                tcp.ReplyToAbfrageStatusDatenKonfiguration(packet, syntax);
        },
        [](SerialCU &serial) {
            for (qint64 packet = 0; packet < kPackets; ++packet)
                serial.ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(packet);
        });
}

void LinkApp::CheckCS2RequestGeraetekenner(qint64 uid)
{
    if (app().gAppIsQuitting)
        return;
    // The uid is copied into each lambda, so whichever link the dispatch chooses asks for the same
    // device.
    dispatchToActiveLink([uid](BroadcastCU &udp, qint64 syntax) { udp.S88AbfrageGeraetekenner(uid, syntax); },
                         [uid](EthernetCU &tcp, qint64 syntax) { tcp.S88AbfrageGeraetekenner(uid, syntax); },
                         [uid](SerialCU &serial) { serial.S88AbfrageGeraetekennerCCSchnitte2(uid); });
}

