// The program on the CAN bus: answering pings and description requests as a
// device, and collecting the ping, bootloader and description answers of the
// other devices for the ping list and the device monitor.
#include "App.h"
#include "can/CANMaster13.h"
#include "i18n/OwnTexts.h"

#include <utility>

namespace {

QString versionText(quint8 major, quint8 minor)
{
    return QString::number(major) + u'.' + QString::number(minor);
}

} // namespace

void CANMaster13::handlePing(const CanFrame::Fields &f)
{
    if (!f.response) {
        // A ping to all devices carries the sender's hash; hash 0 is no sender.
        if (f.dlc == 0 && f.hash != 0 && app().gSyntaxCS2ReplyToPing)
            receiver().CheckCS2ReplyToPing();
        return;
    }
    if (f.dlc == 8 && f.uid != 0)
        handleDeviceAnswer(f);
}

// A ping or bootloader answer. The first responder is stored before any
// receiver runs: a receiver may process events, and a frame dispatched then
// must find it.
void CANMaster13::handleDeviceAnswer(const CanFrame::Fields &f)
{
    const auto &d = f.data;
    const qint64 deviceType = d[6] * 256 + d[7];
    if (pDeviceUID <= 0) {
        pDeviceUID = f.uid;
        pDeviceSWversion = versionText(d[4], d[5]);
        pDeviceType = deviceType;
    }
    if (receiver().DeviceMonitorVisible())
        receiver().AddPingReply(f.uid, versionText(d[4], d[5]), deviceType);
    receiver().AddPingResult(f.uid, deviceType);
}

void CANMaster13::handleStatusData(const CanFrame::Fields &f)
{
    if (!f.response) {
        if (f.dlc == 5 && f.data[4] == 0 && f.uid == pCS2LocalID && app().gSyntaxCS2ReplyToPing)
            receiver().CheckCS2ReplyToAbfrageStatusDatenKonfiguration();
        return;
    }
    if (f.dlc >= 8) {
        // Each packet carries its own hash; the same hash again is a repeat.
        if (f.hash == pStatusDatenHashNumber)
            return;
        pStatusDatenHashNumber = f.hash;
        // A reply's first packet (packet number 1 in the hash's low byte)
        // starts a new description: what is left of one whose closing frame was
        // lost is not mixed into it, and a request sent while another reply is
        // still arriving cuts nothing short.
        if ((f.hash & 0xFF) == kFirstStatusDatenPacket) {
            pStatusDatenBuffer.clear();
            pStatusDatenDropped = false;
        }
        if (pStatusDatenDropped)
            return;
        if (pStatusDatenBuffer.size() + qsizetype(f.data.size()) > kMaxStatusDatenSize) {
            // Packets come from the bus until a closing frame; without one the
            // collection would grow without end. The rest of this description
            // is passed over, so no tail of it is reported as a record.
            pStatusDatenBuffer = QByteArray();
            pStatusDatenDropped = true;
            receiver().AddLine(OwnTexts::DescriptionTooLong().arg(kMaxStatusDatenSize));
            return;
        }
        pStatusDatenBuffer.append(reinterpret_cast<const char *>(f.data.data()), qsizetype(f.data.size()));
        return;
    }
    if (f.dlc != 5 && f.dlc != 6)
        return;

    // The closing frame. The collection is taken and emptied before the monitor
    // hears of it, so frames dispatched meanwhile start a new one.
    const qint64 index = f.data[4];
    if (std::exchange(pStatusDatenDropped, false)) {
        pStatusDatenHashNumber = 0;
        return;
    }
    if (index == 0 && pStatusDatenBuffer.isEmpty())
        return;
    const QByteArray record = std::exchange(pStatusDatenBuffer, QByteArray());
    pStatusDatenHashNumber = 0;
    if (index == 0)
        reportDeviceDescription(f.uid, record);
    else if (receiver().DeviceMonitorVisible())
        receiver().AddConfigReplyChannelConfig(f.uid, index, record);
}

// The description record: byte 1 channel count, bytes 5-8 serial number, bytes
// 9-16 article number, from byte 17 the name, texts ended by NUL (positions
// counted from 1).
void CANMaster13::reportDeviceDescription(qint64 uid, const QByteArray &record)
{
    const auto byteAt = [&record](qsizetype i) -> quint8 { return i < record.size() ? quint8(record[i]) : 0; };

    QByteArray name;
    for (qsizetype i = 16; i < record.size() && record[i] != '\0'; ++i)
        name.append(record[i]);

    // A short record has no article bytes; the positions beyond its end still
    // count as read, so such a record is reported with an empty article.
    QByteArray article;
    bool articleRead = false;
    for (qsizetype i = 8; i < 16; ++i) {
        if (i >= record.size()) {
            articleRead = true;
            continue;
        }
        if (record[i] == '\0')
            break;
        article.append(record[i]);
        articleRead = true;
    }

    if (name.isEmpty() && !articleRead)
        return;
    if (!receiver().DeviceMonitorVisible())
        return;
    const qint64 serial = (qint64(byteAt(4)) << 24) | (qint64(byteAt(5)) << 16) | (qint64(byteAt(6)) << 8) | byteAt(7);
    const QString text = QString::fromUtf8(name) + QStringLiteral(" [") + QString::fromUtf8(article) + u']';
    receiver().AddConfigReplyNameSerialNr(uid, byteAt(0), text, serial);
}
