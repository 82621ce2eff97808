// The frames with which the user operates the layout (Go/Stop, locomotive
// speed, direction and functions, accessories) and those of the device monitor
// (track protocols, device and channel descriptions, measured values, ping).
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

#include "App.h"

namespace {

constexpr quint8 kSubStop = 0x00;
constexpr quint8 kSubGo = 0x01;
constexpr quint8 kSubGleisProtokoll = 0x08;
constexpr quint8 kSubMesswert = 0x0B;

constexpr qint64 kMMAccessoryBase = 0x3000;
constexpr qint64 kDCCAccessoryBase = 0x3800;

QByteArray byte(qint64 value)
{
    return QByteArray(1, char(value & 0xFF));
}

// Syntax codes of the DCC keyboard (TCP, UDP, serial) and the two other codes
// that address the DCC accessory range; every other code means MM2.
qint64 accessoryBase(qint64 code)
{
    switch (code) {
    case 53: case 63: case 66: case 69: case 203:
        return kDCCAccessoryBase;
    default:
        return kMMAccessoryBase;
    }
}

// The speed field counts in eighths of a step, topping out at 1008.
qint64 wireSpeed(qint64 speed)
{
    if (speed <= 0)
        return 0;
    if (speed >= 126)
        return 1008;
    return speed * 8;
}

} // namespace

QByteArray CANMaster13::MagnetBefehlAn(qint64 address, qint64 position, qint64 code) const
{
    if (address < 1)
        return p13ZeroBytes;
    const QByteArray data = CanFrame::be32(accessoryBase(code) + address - 1) + byte(position) + byte(1);
    return CanFrame::build(CanCommand::Accessory, false, pCS2HashString, data);
}

QByteArray CANMaster13::MagnetBefehlAus(qint64 address, qint64 position, qint64 code) const
{
    if (address < 1)
        return p13ZeroBytes;
    const QByteArray data = CanFrame::be32(accessoryBase(code) + address - 1) + byte(position) + byte(0);
    return CanFrame::build(CanCommand::Accessory, false, pCS2HashString, data);
}

QByteArray CANMaster13::Freigabe() const
{
    return CanFrame::build(CanCommand::System, false, pCS2HashString, CanFrame::be32(0) + byte(kSubGo));
}

QByteArray CANMaster13::Nothalt() const
{
    return CanFrame::build(CanCommand::System, false, pCS2HashString, CanFrame::be32(0) + byte(kSubStop));
}

QByteArray CANMaster13::LokBefehl(qint64 uid, qint64 speed) const
{
    if (uid < 1)
        return p13ZeroBytes;
    return CanFrame::build(CanCommand::LokSpeed, false, pCS2HashString,
                           CanFrame::be32(uid) + CanFrame::be16(wireSpeed(speed)));
}

QByteArray CANMaster13::LokUmschalten(qint64 uid, qint64 direction) const
{
    if (uid < 1)
        return p13ZeroBytes;
    // 0 forward -> 1, 1 backward -> 2, 2 keep -> 0; kept in 0..2 for any input.
    const qint64 wireDirection = ((direction + 1) % 3 + 3) % 3;
    return CanFrame::build(CanCommand::LokDirection, false, pCS2HashString, CanFrame::be32(uid) + byte(wireDirection));
}

QByteArray CANMaster13::FunktionsBefehl(qint64 uid, qint64 function, bool on) const
{
    if (uid < 1 || function < 0 || function > 31)
        return p13ZeroBytes;
    return CanFrame::build(CanCommand::LokFunction, false, pCS2HashString,
                           CanFrame::be32(uid) + byte(function) + byte(on ? 1 : 0));
}

QByteArray CANMaster13::GleisProtokollFreischalten(bool mm2, bool dcc, bool mfx)
{
    const qint64 device = qMax<qint64>(GetDeviceUID(), 0);
    const qint64 mask = (mm2 ? 0x01 : 0) | (mfx ? 0x02 : 0) | (dcc ? 0x04 : 0);
    app().gSyntaxCS2LastGleisProtokolleFreischalten = mask;
    return CanFrame::build(CanCommand::System, false, pCS2HashString,
                           CanFrame::be32(device) + byte(kSubGleisProtokoll) + byte(mask));
}

QByteArray CANMaster13::AbfrageStatusDatenKonfiguration(qint64 uid, qint64 index) const
{
    const qint64 device = uid < 1 ? 0 : uid;
    const qint64 wireIndex = index < 1 ? 0 : index;
    return CanFrame::build(CanCommand::StatusDaten, false, pCS2HashString, CanFrame::be32(device) + byte(wireIndex));
}

QByteArray CANMaster13::Ping() const
{
    return CanFrame::build(CanCommand::Ping, false, pCS2HashString, 0);
}

QByteArray CANMaster13::AbfrageStatusMesswert(qint64 uid, qint64 channel) const
{
    const qint64 device = uid < 1 ? 0 : uid;
    return CanFrame::build(CanCommand::System, false, pCS2HashString,
                           CanFrame::be32(device) + byte(kSubMesswert) + byte(channel));
}
