// Service frames to the devices on the bus, and the tests the TCP and serial
// receive paths use to sort what arrives: bootloader replies, mfx seek frames
// and the service frames of CAN-digital-Bahn modules.
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

namespace {

constexpr quint8 kBootloaderResetAll = 0x11;
constexpr quint8 kSubMfxSeek = 0x30;
constexpr int kSystemSubCommandByte = 9;  // data byte 4

// The first two bytes equal prefix; a frame shorter than two bytes never does.
bool startsWithPrefix(const QByteArray &frame, const QByteArray &prefix)
{
    return frame.size() >= 2 && prefix.size() == 2 && frame.startsWith(prefix);
}

} // namespace

QByteArray CANMaster13::DeviceStatus() const
{
    return CanFrame::build(CanCommand::System, false, pCS2HashString, 4);
}

QByteArray CANMaster13::BootloaderCANResetAllDevices() const
{
    QByteArray data(4, '\0');
    data += char(kBootloaderResetAll);
    return CanFrame::build(CanCommand::Bootloader, false, pCS2HashString, data);
}

bool CANMaster13::IsBootloaderReply(const QByteArray &frame) const
{
    return startsWithPrefix(frame, pCS2BootloaderReplyPrefix);
}

bool CANMaster13::IsMfxSeek(const QByteArray &frame) const
{
    if (!startsWithPrefix(frame, pCS2MfxSeekPrefix) && !startsWithPrefix(frame, pCS2MfxSeekReplyPrefix))
        return false;
    return frame.size() > kSystemSubCommandByte && quint8(frame[kSystemSubCommandByte]) == kSubMfxSeek;
}

bool CANMaster13::cdbIsCanDigitalBahnServiceCommand(const QByteArray &frame)
{
    if (frame.size() < 4)
        return false;
    return (quint8(frame[2]) & 0x03) == 0x02 && (quint8(frame[3]) & 0x80) == 0x80;
}

void CANMaster13::cdbParseReply(const QByteArray &frame)
{
    Q_UNUSED(frame);
}
