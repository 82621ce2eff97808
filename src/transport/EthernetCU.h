// The TCP link to the central unit: one connection that carries bare 13-byte
// CAN frames both ways, with one method per command the windows send through it.
#pragma once

#include "can/CANMaster13.h"
#include "transport/FrameCutter.h"
#include "transport/LinkHooks.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QtGlobal>

#include <memory>

class CanReplyReceiver;

class EthernetCU : public QObject
{
public:
    // The syntax codes this link serves: 51 the link's own, 52 to 56 the
    // accessory, memory-route and sensor keyboard modes.
    static constexpr qint64 kSyntaxTCP = 51;
    static constexpr qint64 kSyntaxKeyboardMM2 = 52;
    static constexpr qint64 kSyntaxKeyboardDCC = 53;
    static constexpr qint64 kSyntaxUnused = 54;
    static constexpr qint64 kSyntaxKeyboardMemoryRoutes = 55;
    static constexpr qint64 kSyntaxKeyboardSensors = 56;

    // Frames received are dispatched to receiver (none when null).
    explicit EthernetCU(CanReplyReceiver *receiver = nullptr, QObject *parent = nullptr);
    ~EthernetCU() override;

    EthernetCU(const EthernetCU &) = delete;
    EthernetCU &operator=(const EthernetCU &) = delete;

    bool SendVstopPriorToTurn = true;   // a direction change first stops the loco
    bool SendOldSpeedAfterTurn = true;  // ... and afterwards restores its speed
    qint64 VstopPriorToTurn = 0;        // the speed sent before a direction change
    bool FlushBuffersAfterCommand = true;
    bool pDisconnectedByUser = false;   // the next disconnection report reads as the user's
    // The link's own codec for its whole life; null only when it could not be made.
    std::unique_ptr<CANMaster13> myCAN;

    // --- connection ---
    // Chooses the local address of the next connection: the IPv4 address of the
    // network card App.gEthernetCard when that index is valid, otherwise the
    // earlier choice stays. An open connection is left as it is.
    void InitEthernet();
    // Opens a connection to the central unit; the outcome arrives as the
    // connected or the error event. Drops whatever is left of an earlier one.
    void ConnectToHost(const QString &address, qint64 port);
    bool CheckPort() const;
    void TerminateConnection();
    void DoDisconnection(bool byUser);

    // --- sending ---
    // Writes the bytes unchanged when connected and logs them "out: ", or logs
    // that they were not sent. Never writes the zero frame of a refused command.
    void SendBytesCS2(const QByteArray &bytes);
    // Text typed in the direct command console, sent as UTF-8.
    void WriteString(const QString &text);
    void FlushBuffer();

    // --- waits (they keep processing events) ---
    void WaitAfterSendingCommand();
    void WaitMilliseconds(qint64 milliseconds);
    void WaitMagnetSwitchingTime();

    // --- receiving ---
    void ParseReplyCS2(const QByteArray &frame);
    void ParseCANdigitalBahnReply(const QByteArray &frame);

    // --- socket events ---
    void Event_Connected();
    void Event_DataAvailable();
    void Event_Error(QAbstractSocket::SocketError error);

    // --- commands; each sends nothing for a syntax code or arguments it does not serve ---
    void LokBefehl(qint64 uid, qint64 speed, qint64 code);
    void FunktionsBefehl(qint64 uid, qint64 function, bool on, qint64 code);
    // Accessory on, wait duration ms (negative: App.gDelayTicksMagnetAus ticks), off.
    void MagnetBefehlMitAus(qint64 address, qint64 position, qint64 code, qint64 duration);
    void MagnetRot(qint64 address, qint64 code, qint64 duration);
    void MagnetGruen(qint64 address, qint64 code, qint64 duration);
    void MagnetGelb(qint64 address, qint64 code, qint64 duration);
    void MagnetBlau(qint64 address, qint64 code, qint64 duration);
    // Stop speed, direction, then the speed the caller wants restored.
    void LokUmschalten(qint64 uid, qint64 speed, qint64 direction, qint64 code);
    void Nothalt(qint64 code);
    void Freigabe(qint64 code);
    void DeviceStatus(qint64 code);
    void MemoryFahrstrasseAktivieren(qint64 route, qint64 code);
    void GetCVmfxMultiple(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 code);
    void SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value, qint64 code);
    void GetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 code);
    void GetCVmfxLokBlockbeschreibung(qint64 uid, qint64 cv, qint64 code);
    void GetCVmfxLokSpeedtable(qint64 uid, qint64 cv, qint64 code);
    void LokDecoderReset(qint64 uid, qint64 code);
    void DeviceSetMfxAccessoryWakeUp(qint64 code);
    void DevicePingAll(qint64 code);
    void DeviceChannelRequest(qint64 uid, qint64 index, qint64 code);
    void DeviceMesswertRequest(qint64 uid, qint64 channel, qint64 code);
    void GleisFormateFreigeben(bool mm, bool dcc, bool mfx, qint64 code);
    void S88AbfrageGeraetekenner(qint64 uid, qint64 code);
    // A feedback event as if a module had sent it; polls and waits instead of flushing.
    void S88KontaktSetzen(qint64 deviceID, qint64 contact, qint64 oldState, qint64 newState, qint64 code);
    void ReplyToDevicePing(qint64 code);
    void ReplyToAbfrageStatusDatenKonfiguration(qint64 packet, qint64 code);

    // --- configuration data streams ---
    // Uploads one backup-file entry under its section as a data stream; true
    // when every frame went out and the connection was still open after the last.
    bool EntryUpload(const QString &section, const QString &entryText, qint64 syntax);
    // Asks for the configuration file of a stream kind (a stream name index).
    void GetConfigFileFromDevice(qint64 kind, qint64 syntax);
    // Asks for the information of one locomotive by its name.
    void GetConfigLokinfoFromDevice(const QString &locoName, qint64 syntax);

    // Read-only view of the socket (state, addresses) for the set-up window and tests.
    const QTcpSocket &socket() const { return m_socket; }
    // Bytes of a frame not yet complete.
    qsizetype pendingBytes() const { return m_cutter.pendingBytes(); }

private:
    void EthernetCUConstructor(CanReplyReceiver *receiver);
    void handleFrame(const QByteArray &frame);
    void offerToConsole(const QString &view);
    void sendAndFlush(const QByteArray &frame);
    void pollSocket();
    // Reports an error end of the connection, and why.
    void reportError(LinkFault::Reason reason, const QString &systemText);

    QTcpSocket m_socket;
    FrameCutter m_cutter;
    QHostAddress m_localAddress;  // the chosen card's address; null: any
    QString m_remoteAddress;
    qint64 m_remotePort = 0;
    // Whole frames not yet handed on, oldest first; emptied with every new
    // connection, so no frame of an old one is handed on after it.
    QList<QByteArray> m_pending;
    bool m_passPosted = false;  // a pass for the queued frames is waiting in the event queue
};
