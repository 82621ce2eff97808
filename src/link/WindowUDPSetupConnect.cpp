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

#include <optional>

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

// A port field's port: a whole number from 1 to 65535, blanks around it
// allowed. Anything else would reach the link as a port it cannot use (a text
// read as 0 even binds a port of the system's choosing and looks connected).
std::optional<qint64> portOf(const QLineEdit *field)
{
    bool number = false;
    const uint port = field->text().trimmed().toUInt(&number, 10);
    if (!number || port < 1 || port > 65535)
        return std::nullopt;
    return qint64(port);
}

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

QList<WindowUDPSetup::MissingSetting> WindowUDPSetup::MissingConnectionSettings() const
{
    const App &a = app();
    if (a.gDevice == kSerialDevice) {
        if (a.gComPort < 0 || a.gComPort >= App::AnzahlComPorts())
            return {MissingSetting::SerialPort};
        return {};
    }
    QList<MissingSetting> missing;
    const bool udp = a.gEthernetProtocol == kProtocolUdp;
    if (!udp && a.gEthernetProtocol != kProtocolTcp)
        missing << MissingSetting::Protocol;
    if (EditFieldServerIP->text().trimmed().isEmpty())
        missing << MissingSetting::Address;
    // TCP connects to the outgoing port; UDP binds the ports of the objects
    // it uses. A field that holds no port is refused here, before a working
    // link is closed for a port it could not use.
    const bool outNeeded = !udp || a.gBroadcastUsePortOut;
    const bool inNeeded = udp && a.gBroadcastUsePortIn;
    if (outNeeded && !portOf(EditFieldBroadcastPortOut))
        missing << (udp ? MissingSetting::OutgoingPort : MissingSetting::Port);
    if (inNeeded && !portOf(EditFieldBroadcastPortIn))
        missing << MissingSetting::IncomingPort;
    return missing;
}

void WindowUDPSetup::ShowMissingSettings(const QList<MissingSetting> &missing)
{
    QStringList sentences;
    for (const MissingSetting setting : missing)
        sentences << MissingSettingText(setting);
    m_missingNote = sentences.join(QLatin1Char(' '));
    App::SetStatusLine(m_missingNote, missing.isEmpty() ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

bool WindowUDPSetup::MissingSettingsNoteShown() const
{
    // Any other report that took the line since has replaced the note.
    return !m_missingNote.isEmpty() && StaticTextEthernetStatus->text() == m_missingNote;
}

void WindowUDPSetup::FollowMissingSettingsNote()
{
    if (MissingSettingsNoteShown())
        ShowMissingSettings(MissingConnectionSettings());
}

void WindowUDPSetup::PushButtonEthernetConnect_Action()
{
    if (s_connectRunning)
        return;
    ConnectRun run;
    App &a = app();

    // Without a setting it needs, Connect would connect nothing and say
    // nothing; it names what is missing instead. The settings it writes in
    // any case are written as when it runs.
    const QList<MissingSetting> missing = MissingConnectionSettings();
    if (!missing.isEmpty()) {
        a.gUseEthernet = a.gDevice != kSerialDevice;
        if (a.gDevice == kSerialDevice) {
            a.gSyntax = kSyntaxSerial;
            PushButtonEthernetDisconnect->setEnabled(false);
        } else if (a.gEthernetProtocol == kProtocolUdp) {
            a.gSyntax = kSyntaxUdp;
        } else if (a.gEthernetProtocol == kProtocolTcp) {
            a.gSyntax = kSyntaxTcp;
        }
        ShowMissingSettings(missing);
        return;
    }
    // Nothing is missing any more: the links' reports take the line from here.
    if (MissingSettingsNoteShown())
        ShowMissingSettings({});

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
    const QString address = EditFieldServerIP->text();
    // A field that is not in use may hold anything: its object is not connected.
    const qint64 portOut = portOf(EditFieldBroadcastPortOut).value_or(0);
    const qint64 portIn = portOf(EditFieldBroadcastPortIn).value_or(0);

    if (a.gEthernetProtocol == kProtocolUdp) {
        a.gSyntax = kSyntaxUdp;
        if (!a.gBroadcastOutDevice)
            return;
        WindowEthernetProtocol::instance();
        a.gEthernetAddr = address;
        // Each object reports its own result and the last report would stand
        // for both; one socket that failed means the link is not usable, and
        // the line says why the first one failed.
        std::optional<LinkFault> firstFault;
        if (a.gBroadcastUsePortOut) {
            a.gBroadcastPortOut = portOut;
            BroadcastCU &out = *a.gBroadcastOutDevice;
            if (!connectUdp(out, address, portOut, a.gBroadCastAcceptInAtPortOut, true))
                firstFault = out.connectionFault();
        }
        if (a.gBroadcastUsePortIn && a.gBroadcastInDevice) {
            a.gBroadcastPortIn = portIn;
            // The incoming object either receives only or, without receiving,
            // is left as a sender that nothing uses.
            BroadcastCU &in = *a.gBroadcastInDevice;
            if (!connectUdp(in, address, portIn, a.gBroadCastAcceptInAtPortIn, false) && !firstFault)
                firstFault = in.connectionFault();
        }
        if (firstFault)
            a.ShowLinkFault(*firstFault);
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
