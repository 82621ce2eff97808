// Everything the reply dispatch hands a received frame to: cab windows, keyboards
// and sensor lists, mfx windows, the device monitor, the ping list, the traffic
// log, the received-file dispatch and the program's own answers as a CAN device.
// The application implements it; tests record what reaches it. Every method has
// an empty default, so a receiver implements what it serves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class CanReplyReceiver
{
public:
    virtual ~CanReplyReceiver() = default;

    // --- traffic log and received files ---
    // One line for the traffic log (the log's own rules split and trim it).
    virtual void AddLine(const QString &text) { Q_UNUSED(text); }
    // A file that arrived from the central unit: status 200, the file's bytes,
    // the kind code (6 for a configuration data stream) and its name.
    virtual void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name)
    {
        Q_UNUSED(status); Q_UNUSED(body); Q_UNUSED(kind); Q_UNUSED(name);
    }

    // --- the program's own answers as a CAN device ---
    virtual void CheckCS2ReplyToPing() {}
    virtual void CheckCS2ReplyToAbfrageStatusDatenKonfiguration() {}

    // --- receivers of the reply dispatch ---
    // Every call shows what the bus reported and sends no command in return.
    // "Cab windows" are the loco windows of the registry, "open cab windows"
    // every open loco window.
    enum class KeyColour { Red, Green, Yellow, Blue, Invalid };
    // The keyboards the program holds once each.
    enum class Keyboard { MM2, DCC, MemoryRoutes };

    // Cab windows of loco uid: speed in percent 0..100.
    virtual void SetSpeed(qint64 uid, qint64 percent) { Q_UNUSED(uid); Q_UNUSED(percent); }
    // Cab windows of loco uid: the speed the bus reported, in steps 0..126. A
    // receiver that keeps no steps takes the percent they read as.
    virtual void SetSpeedSteps(qint64 uid, qint64 steps) { SetSpeed(uid, steps * 100 / 126); }
    // Cab windows of loco uid: direction forward (true) or backward.
    virtual void SetDirection(qint64 uid, bool forward) { Q_UNUSED(uid); Q_UNUSED(forward); }
    // Cab windows of loco uid: the other direction.
    virtual void ToggleDirection(qint64 uid) { Q_UNUSED(uid); }
    // Cab windows of loco uid: function 0..255 on or off.
    virtual void SetFunc(qint64 uid, qint64 function, bool on) { Q_UNUSED(uid); Q_UNUSED(function); Q_UNUSED(on); }
    // Every cab window: the system stopped.
    virtual void SetStop() {}
    // Every cab window: the system runs.
    virtual void SetGo() {}
    // Every cab window: an overload, with the text to show.
    virtual void SetUeberlast(const QString &text) { Q_UNUSED(text); }
    // Every open cab window: release the function buttons that call this memory route.
    virtual void CheckForFuncMemoryRouteCallOff(qint64 route) { Q_UNUSED(route); }
    // Open cab windows of loco uid: the level (0..255) of fuel number fuel (may lie outside 0..2).
    virtual void SetFuelActual(qint64 uid, qint64 fuel, qint64 level) { Q_UNUSED(uid); Q_UNUSED(fuel); Q_UNUSED(level); }
    // Open cab windows of loco uid: the capacity of a fuel pair, read at index.
    virtual void SetFuelCapacity(qint64 uid, qint64 pair, qint64 capacity, qint64 index)
    {
        Q_UNUSED(uid); Q_UNUSED(pair); Q_UNUSED(capacity); Q_UNUSED(index);
    }

    // The MM2, DCC or memory-route keyboard, when open: the colour of key number key.
    virtual void SetWeichenstellungOfButtons(Keyboard keyboard, qint64 key, KeyColour colour)
    {
        Q_UNUSED(keyboard); Q_UNUSED(key); Q_UNUSED(colour);
    }
    // The sensor list of device identifier (opened when missing): contact occupied (Yellow) or free (Invalid).
    virtual void SetWeichenstellungOfSensor(qint64 identifier, qint64 contact, KeyColour colour)
    {
        Q_UNUSED(identifier); Q_UNUSED(contact); Q_UNUSED(colour);
    }
    // Open keyboard windows that show the LinkS88 uid: its device identifier.
    virtual void SetGeraeteKenner(qint64 uid, qint64 identifier) { Q_UNUSED(uid); Q_UNUSED(identifier); }

    // mfx windows working on decoder uid: a byte read at cv and index; no value
    // when the reply carried none (the decoder could not be read).
    virtual void ResponseToCVDataAvailable(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value)
    {
        Q_UNUSED(uid); Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
    }
    // mfx windows working on decoder uid: the outcome of a write to cv and index.
    virtual void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool success)
    {
        Q_UNUSED(uid); Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(success);
    }

    // Whether the device monitor is shown; the calls marked "shown monitor" come only then.
    virtual bool DeviceMonitorVisible() const { return false; }
    // Device monitor (opened when missing): the system stopped.
    virtual void DeviceMonitorSetStop() {}
    // Device monitor (opened when missing): the system runs.
    virtual void DeviceMonitorSetGo() {}
    // Device monitor (opened when missing): an overload, with the text to show.
    virtual void DeviceMonitorSetUeberlast(const QString &text) { Q_UNUSED(text); }
    // Shown monitor: a measured value of channel of device uid.
    virtual void AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value)
    {
        Q_UNUSED(uid); Q_UNUSED(channel); Q_UNUSED(value);
    }
    // Shown monitor: device uid answered a ping or bootloader request.
    virtual void AddPingReply(qint64 uid, const QString &version, qint64 deviceType)
    {
        Q_UNUSED(uid); Q_UNUSED(version); Q_UNUSED(deviceType);
    }
    // Shown monitor: the description of device uid ("name [article]").
    virtual void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial)
    {
        Q_UNUSED(uid); Q_UNUSED(channels); Q_UNUSED(text); Q_UNUSED(serial);
    }
    // Shown monitor: the undecoded description of measurement channel index of device uid.
    virtual void AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config)
    {
        Q_UNUSED(uid); Q_UNUSED(index); Q_UNUSED(config);
    }

    // Ping list: device uid of deviceType answered (added when not listed yet).
    virtual void AddPingResult(qint64 uid, qint64 deviceType) { Q_UNUSED(uid); Q_UNUSED(deviceType); }
    // Ping list, rows of device uid: its device identifier.
    virtual void SetPingListGeraeteKenner(qint64 uid, qint64 identifier) { Q_UNUSED(uid); Q_UNUSED(identifier); }
};
