// Memory routes, feedback events the program reports itself, and the request
// for a device's identifier.
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

namespace {

constexpr quint8 kSubDeviceIdentifier = 0x0C;
// Every event we send claims 100 in its time field, as a module reporting a
// fresh change would.
constexpr qint64 kSensorEventTime = 0x0064;

} // namespace

QByteArray CANMaster13::MemoryFahrstrasseAktivieren(qint64 route, qint64 syntaxCode) const
{
    Q_UNUSED(syntaxCode);
    if (route < 1)
        return p13ZeroBytes;
    QByteArray data(2, '\0');
    data += CanFrame::be16(route);
    data += '\x01';
    data += '\0';
    return CanFrame::build(CanCommand::MemoryRoute, false, pCS2HashString, data);
}

QByteArray CANMaster13::S88KontaktSetzenZelm(qint64 identifier, qint64 contact, qint64 oldState,
                                             qint64 newState) const
{
    const auto state = [](qint64 s) { return char(s <= 0 ? 0 : s % 256); };
    QByteArray data = CanFrame::be16(identifier < 1 ? 0 : identifier);
    data += CanFrame::be16(contact < 1 ? 1 : contact);
    data += state(oldState);
    data += state(newState);
    data += CanFrame::be16(kSensorEventTime);
    return CanFrame::build(CanCommand::S88Event, true, pCS2HashString, data);
}

QByteArray CANMaster13::AbfrageAutomatikGeratekennung(qint64 uid) const
{
    QByteArray data = CanFrame::be32(uid < 1 ? 0 : uid);
    data += char(kSubDeviceIdentifier);
    return CanFrame::build(CanCommand::System, false, pCS2HashString, data);
}
