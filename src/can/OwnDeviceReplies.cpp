// The program as a device on the CAN bus (device type 0xEEEE): its answer to a
// ping and its device description, five frames for index 0.
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

#include "App.h"
#include "can/OwnIdentity.h"

#include <QVersionNumber>

namespace {

constexpr qint64 kOwnDeviceType = 0xEEEE;
// Our description packets carry 03 nn as hash field, nn = packet + 1, whatever
// the codec's own hash is: peers sort the packets by it.
constexpr char kDescriptionHashHigh = 0x03;
// Only its first two and its last character reach the device name.
constexpr char kProcessorText[] = "x64 ";

struct VersionBytes
{
    char major = 0;
    char minorPatch = 0;
};

VersionBytes versionBytes()
{
    static const VersionBytes bytes = [] {
        const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(ZELM_VERSION));
        return VersionBytes{char(v.majorVersion() & 0xFF),
                            char((v.minorVersion() * 10 + v.microVersion()) & 0xFF)};
    }();
    return bytes;
}

} // namespace

QByteArray CANMaster13::ReplyToPing() const
{
    QByteArray data = CanFrame::be32(pCS2LocalID);
    data += versionBytes().major;
    data += versionBytes().minorPatch;
    data += CanFrame::be16(kOwnDeviceType);
    return CanFrame::build(CanCommand::Ping, true, pCS2HashString, data);
}

QByteArray CANMaster13::ReplyToAbfrageStatusDatenKonfiguration(qint64 index, qint64 packet) const
{
    return DescriptionFrame(pCS2LocalID, index, packet, NetworkCards::ownUidLowByte(app().gEthernetCard),
                            GetComputerName());
}

QByteArray CANMaster13::DescriptionFrame(qint64 uid, qint64 index, qint64 packet, qint64 serialByte,
                                         const QString &computerName)
{
    QByteArray hash(1, kDescriptionHashHigh);
    hash += char((packet + 1) & 0xFF);
    const auto frame = [&hash](const QByteArray &data) {
        return CanFrame::build(CanCommand::StatusDaten, true, hash, data);
    };
    const auto closingFrame = [&] {
        QByteArray data = CanFrame::be32(uid);
        data += char(index & 0xFF);
        return CanFrame::build(CanCommand::StatusDaten, true, hash, 5, data);
    };

    if (index != 0)
        return closingFrame();
    switch (packet) {
    case 0: {
        // No measurement channels; data bytes 4-7 are the serial number.
        QByteArray data(7, '\0');
        data += char(serialByte & 0xFF);
        return frame(data);
    }
    case 1:  // the article number: the computer's name, eight bytes exactly
        return frame((computerName.toUtf8() + QByteArray(8, '\0')).left(8));
    case 2:
        return frame(QByteArray("Zelm (") + kProcessorText[0] + kProcessorText[1]);
    case 3: {
        // The device name ends here; "Zelm" follows as a second text.
        QByteArray data;
        data += kProcessorText[3];
        data += ')';
        data += '\0';
        data += "Zelm";
        data += '\0';
        return frame(data);
    }
    default:
        return closingFrame();
    }
}
