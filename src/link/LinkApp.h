// Subsystem "link"'s share of App: the link objects and the interface dispatch
// that chooses, for every request, the one link that carries it; connecting at
// start; the connection status line; the program's answers as a CAN device of
// its own; the ping list and the feedback-sensor-lists submenu; raw command
// sending; HTTP access to the central unit's web server; and the computer's
// network interfaces and serial ports by index.
#pragma once

#include "transport/LinkHooks.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class BroadcastCU;
class EthernetCU;
class SerialCU;
class SerialPortIO;

class LinkApp : public LinkObserver
{
public:
    // --- the link objects, made once in the open event ---
    void ReserveBroadcastSocketsInRAM();
    void ReserveEthernetTCPSocketsInRAM();
    void ReserveSerialDeviceInRAM();

    // Makes the serial link's port (tests: a fake); the platform's port by default.
    void setSerialPortMaker(std::function<std::unique_ptr<SerialPortIO>()> maker)
    {
        m_serialPortMaker = std::move(maker);
    }

    // --- the interface dispatch ---
    // Hands the link that the interface settings choose, when it exists and its
    // CheckPort is true, to the callable for its kind (with the UDP or TCP
    // syntax code); false when nothing qualified. Only App.gDevice 13 counts
    // as Ethernet here; quitting stops nothing (callers test it where they must).
    static bool dispatchToActiveLink(const std::function<void(BroadcastCU &, qint64 syntax)> &udp,
                                     const std::function<void(EthernetCU &, qint64 syntax)> &tcp,
                                     const std::function<void(SerialCU &)> &serial);
    // Asks the central unit for its system status through the chosen link.
    static void CheckDeviceStatus();

    // --- connecting ---
    // Selects App.gComPort on the serial link and opens it from the serial
    // settings; with the serial interface and automatic boot, boots it.
    static void SetTheSerialPortAccordingToGlobalProperties();
    // The connection at start: the serial port for the serial interface, else
    // the set-up window's Connect for UDP or TCP when the settings allow it.
    static void ConnectAtStart();

    // --- the status line (the links report here) ---
    void ShowConnectionResult(bool connected, qint64 port) override;
    void ShowDisconnectionResult(bool byUser, qint64 port) override;
    void ShowEthernetStatusInSetupWindow(bool connected) override;

    // --- answers as the program's own CAN device ---
    // (App.CheckCS2ReplyToPing and ...AbfrageStatusDatenKonfiguration are the
    // reply receiver's calls in AppReceiver; they send through these.)
    static void CheckCS2ReplyToPingOnActiveLink();
    static void CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink();
    static void CheckCS2RequestGeraetekenner(qint64 uid);

    // --- the ping list and the feedback-sensor-lists submenu ---
    // (App.AddPingResult is the reply receiver's call in AppReceiver; it adds
    // through PingListAdd.)
    static void PingListAdd(qint64 uid, qint64 deviceType);
    static QString GetLinkS88FromPingList();

    // --- raw command sending ---
    static void ChangeDeviceSendRawString(const QByteArray &bytes);

    // --- HTTP access to the central unit ---
    static QString GetEthernetRemoteAddr();
    static QByteArray GetFileFromURLCS2(const QString &path);
    static QByteArray GetFileFromURLCS3(const QString &path);

    // --- network interfaces and serial ports by index ---
    static qint64 AnzahlNetworkCards();
    static QString GetEthernetCardName(qint64 index);
    static QString GetEthernetCardIPAddr(qint64 index);
    static qint64 AnzahlComPorts();
    static QString NameComPort(qint64 index);

private:
    std::function<std::unique_ptr<SerialPortIO>()> m_serialPortMaker;
};
