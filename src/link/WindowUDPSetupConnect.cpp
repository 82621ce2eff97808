#include "link/WindowUDPSetup.h"

#include "App.h"
#include "link/InterfaceCodes.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"
#include "transport/WindowEthernetProtocol.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// The TCP link reports its connection while Connect waits this long, before
// the device list is asked for.
constexpr qint64 kTcpSettleMs = 500;

// Connect waits with events processed; a second Connect meanwhile (a double
// click, or the automatic one) would restart the connection under the first.
bool s_connectRunning = false;

struct ConnectRun
{
    ConnectRun() { s_connectRunning = true; }
    ~ConnectRun() { s_connectRunning = false; }
    ConnectRun(const ConnectRun &) = delete;
    ConnectRun &operator=(const ConnectRun &) = delete;
};

// Configures and binds one UDP object; true when its socket is bound.
bool connectUdp(BroadcastCU &link, const QString &address, qint64 port, bool receive, bool sendToo)
{
    link.pAddress = address;
    link.SetPort(port);
    if (receive && sendToo)
        link.SetAsPortInAndAsPortOut();
    else if (receive)
        link.SetExclusivelyAsPortIn();
    else
        link.SetExclusivelyAsPortOut();
    link.DoConnection();
    return link.CheckPort();
}

} // namespace

void WindowUDPSetup::PushButtonEthernetConnect_Action()
{
    if (s_connectRunning)
        return;
    ConnectRun run;
    App &a = app();

    if (a.gDevice == kSerialDevice) {
        a.gSyntax = kSyntaxSerial;
        a.gUseEthernet = false;
        App::SetTheSerialPortAccordingToGlobalProperties();
        const bool open = a.gComPort >= 0 && a.gComPort < App::AnzahlComPorts() && a.gSerialDevice
            && a.gSerialDevice->CheckPort();
        PushButtonEthernetDisconnect->setEnabled(open);
        return;
    }

    a.gUseEthernet = true;
    // A field that does not read as a number gives port 0, which no socket binds.
    const QString address = EditFieldServerIP->text();
    const qint64 portOut = EditFieldBroadcastPortOut->text().trimmed().toLongLong();
    const qint64 portIn = EditFieldBroadcastPortIn->text().trimmed().toLongLong();

    if (a.gEthernetProtocol == kProtocolUdp) {
        a.gSyntax = kSyntaxUdp;
        if (!a.gBroadcastOutDevice)
            return;
        WindowEthernetProtocol::instance();
        a.gEthernetAddr = address;
        // Each object reports its own result and the last report would stand
        // for both; one socket that failed means the link is not usable.
        bool anyFailed = false;
        if (a.gBroadcastUsePortOut) {
            a.gBroadcastPortOut = portOut;
            anyFailed |= !connectUdp(*a.gBroadcastOutDevice, address, portOut, a.gBroadCastAcceptInAtPortOut, true);
        }
        if (a.gBroadcastUsePortIn && a.gBroadcastInDevice) {
            a.gBroadcastPortIn = portIn;
            // The incoming object either receives only or, without receiving,
            // is left as a sender that nothing uses.
            anyFailed |= !connectUdp(*a.gBroadcastInDevice, address, portIn, a.gBroadCastAcceptInAtPortIn, false);
        }
        if (anyFailed)
            a.ShowEthernetStatusInSetupWindow(false);
        PushButtonEthernetDisconnect->setEnabled(true);
        return;
    }

    if (a.gEthernetProtocol == kProtocolTcp) {
        a.gSyntax = kSyntaxTcp;
        if (!a.gEthernetDevice)
            return;
        WindowEthernetProtocol::instance();
        a.gEthernetAddr = address;
        a.gEthernetDevice->InitEthernet();
        // There is no TCP port field: the outgoing port is the central unit's.
        a.gEthernetDevice->ConnectToHost(address, portOut);
        PushButtonEthernetDisconnect->setEnabled(true);
        const QPointer<WindowUDPSetup> self(this);
        App::gmWaitMilliseconds(kTcpSettleMs);
        if (self)
            self->GetIconPathsFromCS3();
    }
}

void WindowUDPSetup::PushButtonEthernetDisconnect_Action()
{
    App &a = app();
    if (a.gDevice == kEthernetDevice) {
        if (a.gEthernetProtocol == kProtocolUdp && a.gBroadcastOutDevice) {
            // 51 is no Z21 code: no log-off datagram, only the mark of a user's end.
            a.gBroadcastOutDevice->TerminateConnection(kSyntaxTcp);
            a.gBroadcastOutDevice->DoDisconnection(true);
            a.gBroadcastOutDevice->Close();
            if (a.gBroadcastInDevice) {
                a.gBroadcastInDevice->DoDisconnection(true);
                a.gBroadcastInDevice->Close();
            }
            PushButtonEthernetDisconnect->setEnabled(false);
        } else if (a.gEthernetProtocol == kProtocolTcp && a.gEthernetDevice) {
            a.gEthernetDevice->TerminateConnection();
            a.gEthernetDevice->DoDisconnection(true);
        }
        return;
    }
    if (a.gDevice == kSerialDevice) {
        // The port is closed for real, so the line and the button tell the
        // state the link is in.
        if (a.gSerialDevice)
            a.gSerialDevice->Disconnect();
        App::SetStatusLine(App::DisconnectionText(true), QColor(0, 0, 0));
        PushButtonEthernetDisconnect->setEnabled(false);
    }
}
