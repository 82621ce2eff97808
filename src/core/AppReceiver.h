// App as the receiver of every link's reply dispatch: routes what the bus
// reported to the windows that show it (cab windows, keyboards and sensor
// lists, the traffic log, the set-up window's ping list, the device monitor)
// and sends the program's own answers as a CAN device through the active link.
#pragma once

#include "can/CanReplyReceiver.h"

class QWidget;

class AppReceiver : public CanReplyReceiver
{
public:
    void AddLine(const QString &text) override;

    // The received-file dispatch (link/ReceivedFileDispatch.cpp): every file
    // from the central unit goes to the window that shows it. window is the
    // window that asked for the file, or null.
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override;
    void ResponseToDataAvailable(qint64 status, const QByteArray &data, qint64 kind, const QString &name,
                                 QWidget *window);

    void SetSpeed(qint64 uid, qint64 percent) override;
    void SetSpeedSteps(qint64 uid, qint64 steps) override;
    void SetDirection(qint64 uid, bool forward) override;
    void ToggleDirection(qint64 uid) override;
    void SetFunc(qint64 uid, qint64 function, bool on) override;
    void SetStop() override;
    void SetGo() override;
    void SetUeberlast(const QString &text) override;
    void CheckForFuncMemoryRouteCallOff(qint64 route) override;
    void SetFuelActual(qint64 uid, qint64 fuel, qint64 level) override;
    void SetFuelCapacity(qint64 uid, qint64 pair, qint64 capacity, qint64 index) override;

    // Every open mfx window on the decoder gets the byte or the write outcome,
    // later from the event loop, in the order the replies came: a handler may
    // wait for the next reply, which its link could not report while still
    // inside the call that brought this one. A reply without value byte is
    // not filed.
    void ResponseToCVDataAvailable(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value) override;
    void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool success) override;

    void SetWeichenstellungOfButtons(Keyboard keyboard, qint64 key, KeyColour colour) override;
    void SetWeichenstellungOfSensor(qint64 identifier, qint64 contact, KeyColour colour) override;
    void SetGeraeteKenner(qint64 uid, qint64 identifier) override;

    void CheckCS2ReplyToPing() override;
    void CheckCS2ReplyToAbfrageStatusDatenKonfiguration() override;

    bool DeviceMonitorVisible() const override;
    void DeviceMonitorSetStop() override;
    void DeviceMonitorSetGo() override;
    void DeviceMonitorSetUeberlast(const QString &text) override;
    void AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value) override;
    void AddPingReply(qint64 uid, const QString &version, qint64 deviceType) override;
    void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial) override;
    void AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config) override;

    void AddPingResult(qint64 uid, qint64 deviceType) override;
    void SetPingListGeraeteKenner(qint64 uid, qint64 identifier) override;
};
