// The link to the serial PC interface (CC-Schnitte): sets up the serial line,
// writes CAN frames to it as a bare stream of 13-byte frames and cuts the
// received stream into frames for the reply dispatch. One method per command
// (SerialCUCommands.cpp), each named ...CCSchnitte2.
#pragma once

#include "can/CANMaster13.h"
#include "transport/FrameCutter.h"
#include "transport/SerialPortIO.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class CanReplyReceiver;

class SerialCU : public QObject
{
    Q_OBJECT

public:
    // On the platform's serial port.
    explicit SerialCU(CanReplyReceiver *receiver = nullptr, QObject *parent = nullptr);
    // On the given port (tests: a fake).
    explicit SerialCU(std::unique_ptr<SerialPortIO> port, CanReplyReceiver *receiver = nullptr,
                      QObject *parent = nullptr);
    ~SerialCU() override;

    SerialCU(const SerialCU &) = delete;
    SerialCU &operator=(const SerialCU &) = delete;

    // Builds every frame the link sends and dispatches every frame it receives;
    // other subsystems read it too (device type texts, protocol of a UID). Null
    // only when it could not be made: the link then sends and dispatches nothing.
    std::unique_ptr<CANMaster13> myCAN;
    static constexpr qsizetype CCS2MsgLen = CanFrame::kSize;

    // --- port selection and set-up ---
    // The computer's serial ports; valid indices are 0 to the count minus 1.
    qint64 AnzahlComPorts() const;
    QStringList ComPortNames() const;
    // Selects port index (none for a negative index; a box for one too large).
    void SetPort(qint64 index);
    bool PortSelected() const { return m_portSelected; }
    bool PortOpen() const;
    // Configures and opens the selected port from list indices; reopens an open one.
    void InitAnyPort(qint64 baudIndex, qint64 bitsIndex, qint64 parityIndex, qint64 stopIndex, qint64 device);
    // True when the port is selected and open; refreshes the status line.
    bool CheckPort();
    // Closes the port (DTR stays up when gComLeaveDTROnClose was set at set-up).
    void Disconnect();
    // The port's error event: a device that went away, withdrawn access or a
    // failed write closes the port, and the status line and the traffic log
    // say so; the link is then not connected until the next set-up.
    void Event_Error(SerialPortIO::Error error);
    // Baud rate of a list index: the rates table for 0..20, -1 for other
    // indices below 150, the index itself from 150 on (a rate in baud).
    static qint64 gmTranslateBaudrate(qint64 index);

    // The set-up window's status line as the link last set it.
    QString statusText() const { return m_statusText; }
    QColor statusColor() const { return m_statusColor; }

    // --- writers ---
    // Writes a frame and logs it: the frame writer of every command.
    void WriteFastStringCCSchnitte2(const QByteArray &frame);
    // Writes the bytes in one piece, honouring the CTS handshake; no log line.
    // False when nothing was written.
    bool WriteFastString(const QByteArray &bytes);
    // Writes byte by byte, honouring the CTS handshake before each; stops at
    // the first byte the handshake holds back. No log line.
    void WriteString(const QByteArray &bytes);

    // --- waits (all process events) ---
    void WaitAfterSendingCommand();
    void WaitMagnetSwitchingTime();
    void WaitMilliseconds(qint64 ms);
    void Wait150milliseconds();
    void Wait16milliseconds();

    // --- receive path: the port's data event ---
    void Event_DataAvailable();

    // --- commands ---
    void FreigabeCCSchnitte2();
    void NotHaltCCSchnitte2();
    // Switch on, wait switchingTime ms (negative: gDelayTicksMagnetAus ticks),
    // switch off. position 0 red, 1 green, 2 yellow, 3 blue.
    void MagnetBefehlMitAusCCSchnitte2(qint64 address, qint64 position, qint64 code, qint64 switchingTime);
    void MagnetRotCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime);
    void MagnetGruenCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime);
    void MagnetGelbCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime);
    void MagnetBlauCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime);
    void LokBefehlCCSchnitte2speed(qint64 uid, qint64 speed);
    // Stops the loco, changes direction, restores speed when it is 1 or more.
    void LokUmschaltenCCSchnitte2(qint64 uid, qint64 speed, qint64 direction);
    void FunktionsBefehlCCSchnitte2(qint64 uid, qint64 function, bool on);
    void GleisFormateFreigebenCCSchnitte2(bool mm, bool dcc, bool mfx);
    void RequestDeviceChannelCCSchnitte2(qint64 uid, qint64 index);
    void RequestDevicePingCCSchnitte2();
    void RequestDeviceMesswertCCSchnitte2(qint64 uid, qint64 channel);
    void CVRequestCCSchnitte2mfxLokSpeedtable(qint64 uid, qint64 cv);
    void CVWriteCCSchnitte2mfx(qint64 uid, qint64 cv, qint64 index, qint64 value);
    void CVRequestCCSchnitte2mfxCVandIndex(qint64 uid, qint64 cv, qint64 index, qint64 count);
    void CVRequestCCSchnitte2mfxBlockbeschreibung(qint64 uid, qint64 cv);
    void MemoryFahrstrasseAktivierenCCSchnitte2(qint64 route, qint64 second);
    void ReplyToDevicePingCCSchnitte2();
    void ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(qint64 packet);
    void DeviceBootAllCCSchnitte2();
    void S88AbfrageGeraetekennerCCSchnitte2(qint64 uid);
    void DeviceSetMfxAccessoryWakeUpCCSchnitte2();
    // The one command written without a traffic-log line.
    void LokDecoderReset(qint64 uid);
    void DeviceStatusCCSchnitte2();
    // Configuration-file requests: the file of a stream kind, and the
    // information of one locomotive by name.
    void GetConfigFileFromDeviceCCSchnitte2(qint64 kind);
    void GetConfigLokinfoFromDeviceCCSchnitte2(const QString &locoName);

Q_SIGNALS:
    // The set-up window's status line: show it with this text and colour.
    void statusChanged(const QString &text, const QColor &color);

private:
    enum class WriteResult { Written, PortClosed, NoClearToSend, WriteFailed };

    WriteResult writeBytes(const QByteArray &bytes);
    bool waitForClearToSend();
    void transmitWait();
    void waitTicksAfterTransmit(qint64 ticks);
    // The frame writer behind every command; logged or not.
    void sendFrame(const QByteArray &frame, bool logIt);
    // Builds, writes and logs a frame, then the command wait.
    void command(const QByteArray &frame);
    void applyBaudRate(qint64 baudIndex);
    void closePort();
    void clearReceiveBuffer();
    void handleFrame(const QByteArray &frame);
    void setStatus(const QString &text, const QColor &color);

    std::unique_ptr<SerialPortIO> m_port;
    // myOwnBuffer: bytes not yet a whole frame, and whole frames not yet
    // dispatched (a frame's dispatch may run a nested data event).
    FrameCutter m_cutter;
    QList<QByteArray> m_framesToDispatch;
    bool m_portSelected = false;
    bool m_ctsHandshake = false;
    // Port name and reason while the port is closed after an error; the
    // status line keeps showing them until the next set-up or Disconnect.
    QString m_lostStatus;
    bool m_closingPort = false;
    QString m_statusText;
    QColor m_statusColor;
};
