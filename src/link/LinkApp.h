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
#include <optional>

class BroadcastCU;
class QColor;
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
    // The number of serial ports, counted once after the serial link is made:
    // on the first call, since nothing needs it at start and listing the ports
    // is slow. 0 before the link exists.
    qint64 gComPortCount();

    // Makes the serial link's port (tests: a fake); the platform's port by default.
    void setSerialPortMaker(std::function<std::unique_ptr<SerialPortIO>()> maker)
    {
        m_serialPortMaker = std::move(maker);
    }

    // --- the interface dispatch ---
    // Hands the link that the interface settings choose, when it exists and its
    // CheckPort is true, to the callable for its kind (with the UDP or TCP
    // syntax code); false when nothing qualified. CheckPort is asked once, so a
    // multi-frame operation sends all its frames from inside one callable.
    // Only App.gDevice 13 counts as Ethernet unless the site also takes 14 (a
    // value only an old preferences file gives); quitting stops nothing
    // (callers test it where they must).
    static bool dispatchToActiveLink(const std::function<void(BroadcastCU &, qint64 syntax)> &udp,
                                     const std::function<void(EthernetCU &, qint64 syntax)> &tcp,
                                     const std::function<void(SerialCU &)> &serial,
                                     bool fourteenIsEthernet = false);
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
    // The report's own words, then where the link tried to reach and why it
    // failed, in the user's language.
    void ShowLinkFault(const LinkFault &fault) override;
    static QString LinkFaultText(const LinkFault &fault);
    // Writes the set-up window's status line: text and text colour. The colour
    // is also kept as the label's property "textColor" (a QColor), since a
    // palette does not say which colour was asked for.
    static void SetStatusLine(const QString &text, const QColor &color);
    // The line's word for a closed link in the current language: a normal end
    // when byUser, else an error.
    static QString DisconnectionText(bool byUser);

    // --- answers as the program's own CAN device ---
    // (App.CheckCS2ReplyToPing and ...AbfrageStatusDatenKonfiguration are the
    // reply receiver's calls in AppReceiver; they send through these.)
    static void CheckCS2ReplyToPingOnActiveLink();
    static void CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink();
    static void CheckCS2RequestGeraetekenner(qint64 uid);

    // --- the ping list and the feedback-sensor-lists submenu ---
    // (App.AddPingResult is the reply receiver's call in AppReceiver; it adds
    // through PingListAdd.) A device is listed once, by UID, and asked for its
    // identifier when it is new; nothing happens without the set-up window.
    static void PingListAdd(qint64 uid, qint64 deviceType);
    // The LinkS88 rows (type "64") as "uid|identifier" pairs joined by "|".
    static QString GetLinkS88FromPingList();
    // Removes the submenu's entries after the first that hold no sensor-list
    // window, then appends an entry for each LinkS88 whose text is not there.
    static void CreateLinkS88ListMenuItem();

    // --- raw command sending ---
    // The console's bytes, unchanged, through the link that gUseEthernet and
    // gEthernetProtocol choose (not the interface dispatch's rule).
    static void ChangeDeviceSendRawString(const QByteArray &bytes);

    // --- HTTP access to the central unit ---
    // The central unit's address behind the ready Ethernet link; empty otherwise.
    static QString GetEthernetRemoteAddr();
    // The body of a GET of path on the central unit's web server; empty when
    // there is no address, on "not found", on an error status (both logged)
    // and on a failure (reported). Blocks, keeping events running, for at
    // most the time-out.
    static QByteArray GetFileFromURLCS2(const QString &path);
    // A locomotive picture "/icons/<name>.png": the CS2's folder when the first
    // search path is ticked (or there are none), then each ticked CS3 folder.
    static QByteArray GetFileFromURLCS3(const QString &path);
    // Test seams, not settings: the web server's port and the time-out of one
    // request in milliseconds.
    static void setHttpPort(quint16 port) { s_httpPort = port; }
    static quint16 httpPort() { return s_httpPort; }
    static void setHttpTimeoutMs(int ms) { s_httpTimeoutMs = ms; }
    static int httpTimeoutMs() { return s_httpTimeoutMs; }

    // --- network interfaces and serial ports by index ---
    static qint64 AnzahlNetworkCards();
    static QString GetEthernetCardName(qint64 index);
    static QString GetEthernetCardIPAddr(qint64 index);
    static qint64 AnzahlComPorts();
    static QString NameComPort(qint64 index);

private:
    std::function<std::unique_ptr<SerialPortIO>()> m_serialPortMaker;
    std::optional<qint64> m_comPortCount;
    static inline quint16 s_httpPort = 80;
    static inline int s_httpTimeoutMs = 30000;
};
