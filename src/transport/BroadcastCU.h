// The UDP link to the central unit: one object per local UDP port, carrying one
// CAN frame (or one Z21 LAN datagram) per datagram, with one method per command.
// The program keeps two: App.gBroadcastOutDevice, through which every command
// is sent, and App.gBroadcastInDevice, on which the central unit's broadcasts
// arrive.
#pragma once

#include "can/CANMaster13.h"
#include "transport/LinkHooks.h"
#include "transport/Z21LAN.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QString>
#include <QUdpSocket>

#include <memory>

class BroadcastCU : public QObject
{
public:
    // Frames received are dispatched to receiver (none when null).
    explicit BroadcastCU(CanReplyReceiver *receiver = nullptr, QObject *parent = nullptr);
    ~BroadcastCU() override;

    BroadcastCU(const BroadcastCU &) = delete;
    BroadcastCU &operator=(const BroadcastCU &) = delete;

    // --- state ---
    QString pAddress;                 // the central unit (or Z21): destination and "remote" sender
    bool pDisconnectedByUser = false; // a later disconnection is the user's, not an error
    bool SendVstopPriorToTurn = true; // direction change: stop first ...
    qint64 VstopPriorToTurn = 0;      // ... with this speed
    bool SendOldSpeedAfterTurn = true; // ... and restore the speed afterwards
    bool meIsPortIn = true;           // reads and dispatches received datagrams
    bool meIsPortOut = true;          // sends datagrams
    std::unique_ptr<CANMaster13> myCAN;
    qint64 pPort = 0;                 // the local port and the destination port
    std::unique_ptr<Z21LAN> myZ21;

    // --- connection ---
    // Bound and open: senders ask this before calling any command method.
    bool CheckPort() const;
    // Takes effect at the next DoConnection.
    void SetPort(qint64 port);
    void SetExclusivelyAsPortIn();
    void SetExclusivelyAsPortOut();
    void SetAsPortInAndAsPortOut();
    // Binds the socket to pPort (rebinding when already bound), resets codec and
    // Z21 builder, and reports the outcome to the link observer, with the
    // fault when the socket could not be bound.
    void DoConnection();
    // Why the last DoConnection left the socket unbound.
    const LinkFault &connectionFault() const { return m_connectionFault; }
    // Marks the coming disconnection as the user's; for the Z21 codes it first
    // logs off from the Z21.
    void TerminateConnection(qint64 syntax);
    // Reports a closed link to the link observer; closes nothing itself.
    void DoDisconnection(bool byUser);
    // Closes the socket (the set-up window's Disconnect does this last).
    void Close();

    // --- sending and waiting ---
    // One CAN frame, padded with zero bytes to 13. Nothing is sent by an
    // object without the out role or while the socket is not bound.
    void SendBytesCS2(const QByteArray &bytes);
    // One Z21 LAN datagram, unchanged; the same conditions.
    void SendBytesZ21(const QByteArray &bytes);
    // Makes the datagram leave at once. QUdpSocket hands each datagram to the
    // system when it is written, so nothing is left to push out.
    void Poll() {}
    static void WaitAfterSendingCommand();
    static void WaitMagnetSwitchingTime();
    static void WaitMilliseconds(qint64 milliseconds);

    // --- receiving ---
    void ParseReplyCS2(const QByteArray &bytes);
    // The source filter of the receive path, by the gBroadCastAcceptIn...
    // settings: whether a datagram from sender is taken, all addresses dotted text.
    static bool SourceFilterAccepts(const QString &sender, const QString &remote, const QString &broadcast,
                                    const QString &local);

    // --- the addresses of the socket's network ---
    // The own address as dotted text: the bind address when one is set, else the
    // IPv4 address of the network card App.gEthernetCard; empty when unknown.
    QString LocalAddress() const;
    // The broadcast address of the own address's network as dotted text; the
    // limited broadcast 255.255.255.255 when that network is not known.
    QString BroadcastAddress() const;
    // The broadcast address of the network among entries that holds address:
    // the entry's own broadcast address, or one computed from its netmask (the
    // loopback network has none, so 127.0.0.2 gives 127.255.255.255). Null when
    // no entry holds it.
    static QHostAddress BroadcastAddressOf(const QHostAddress &address, const QList<QNetworkAddressEntry> &entries);

    // The local address the socket binds to; any IPv4 address unless a test
    // needs a particular loopback address. Takes effect at the next DoConnection.
    void setBindAddress(const QHostAddress &address) { m_bindAddress = address; }
    QHostAddress bindAddress() const { return m_bindAddress; }
    QUdpSocket &socket() { return m_socket; }

    // --- commands (syntax codes: see BroadcastCUCommands.cpp) ---
    void MagnetRot(qint64 address, qint64 code, qint64 duration);
    void MagnetGruen(qint64 address, qint64 code, qint64 duration);
    void MagnetGelb(qint64 address, qint64 code, qint64 duration);
    void MagnetBlau(qint64 address, qint64 code, qint64 duration);
    void Nothalt(qint64 code);
    void Freigabe(qint64 code);
    void LokBefehl(qint64 uid, qint64 speed, qint64 code);
    // direction 0 forward, 1 backward.
    void LokUmschalten(qint64 uid, qint64 speed, qint64 direction, qint64 code);
    void FunktionsBefehl(qint64 uid, qint64 function, bool on, qint64 code);
    // A duration of 0 or more is the on-time in milliseconds; a negative one
    // means App.gDelayTicksMagnetAus ticks.
    void MagnetBefehlMitAus(qint64 address, qint64 position, qint64 code, qint64 duration);
    void DeviceChannelRequest(qint64 uid, qint64 index, qint64 code);
    void DeviceMesswertRequest(qint64 uid, qint64 channel, qint64 code);
    void DevicePingAll(qint64 code);
    void GleisFormateFreigeben(bool mm, bool dcc, bool mfx, qint64 code);
    void GetCVmfxLokBlockbeschreibung(qint64 uid, qint64 cv, qint64 code);
    void GetCVmfxLokSpeedtable(qint64 uid, qint64 cv, qint64 code);
    void GetCVmfxMultiple(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 code);
    void GetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 code);
    void SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value, qint64 code);
    void MemoryFahrstrasseAktivieren(qint64 route, qint64 code);
    void S88KontaktSetzen(qint64 deviceID, qint64 contact, qint64 oldState, qint64 newState, qint64 code);
    void S88AbfrageGeraetekenner(qint64 uid, qint64 code);
    void ReplyToDevicePing(qint64 code);
    void ReplyToAbfrageStatusDatenKonfiguration(qint64 packet, qint64 code);
    void LokDecoderReset(qint64 uid, qint64 code);
    void DeviceStatus(qint64 code);
    void DeviceSetMfxAccessoryWakeUp(qint64 code);
    // One Z21 drive datagram (Z21 codes only); direction 0 forward.
    void XLokBefehl(qint64 uid, qint64 speed, qint64 direction, qint64 code);

    // --- configuration data streams ---
    // Uploads one backup-file entry under its section as a data stream; true
    // when every frame went out and the link was still open after the last.
    bool EntryUpload(const QString &section, const QString &entryText, qint64 syntax);
    void GetConfigFileFromDevice(qint64 kind, qint64 syntax);
    void GetConfigLokinfoFromDevice(const QString &locoName, qint64 syntax);

private:
    void Event_DataAvailable();
    void Event_Error();
    // Datagram destination: the network's broadcast address or pAddress.
    QHostAddress destination() const;
    // False when nothing could be written (the socket is not bound).
    bool writeDatagram(const QByteArray &data);
    // Send, poll and (unless told not to) the command wait of one CAN frame.
    void sendCommand(const QByteArray &frame, bool wait = true);
    void sendZ21Command(const QByteArray &datagram);

    QUdpSocket m_socket;
    QHostAddress m_bindAddress{QHostAddress::AnyIPv4};
    // The socket's network as found at the last connect.
    QString m_localAddress;
    QString m_broadcastText;
    QHostAddress m_broadcastAddress;
    LinkFault m_connectionFault;
};
