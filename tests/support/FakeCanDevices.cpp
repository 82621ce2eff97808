/*
 * Builds the replies that the simulated bus devices give to ping, description and measured-value
 * requests, plus the stop, go and overload reports a test pushes. answer decodes a request,
 * records it in pings, descriptionRequests or valueRequests, finds the target with device and
 * hands finished frames to the caller's send callback. Description records go through packets,
 * which pads them with padded and splits them into numbered frames. Ping replies after the first
 * can be spread out by single-shot timers tied to the given context object, so they do not fire
 * once that object is gone.
 */
#include "support/FakeCanDevices.h"

#include "can/CanCommands.h"
#include "can/CanFrame.h"

#include <QPointer>
#include <QTimer>

namespace {

constexpr int kPacket = 8;

// Pads with NUL bytes up to the next multiple of 8; a size that already is one, 0 included, is
// left as it is. Example: 13 bytes gain 3, 16 bytes gain none.
QByteArray padded(QByteArray bytes)
{
    const qsizetype rest = bytes.size() % kPacket;
    if (rest != 0)
        bytes.append(kPacket - rest, '\0');
    return bytes;
}

// A record in numbered packets and the closing frame with the index.
QList<QByteArray> packets(const QByteArray &record, quint32 uid, int index, const QByteArray &hash)
{
    // Each packet carries its 1-based number in the hash field; only the closing frame carries the
    // real hash, with the uid, the index and the packet count. Example: a 20-byte record pads to
    // 24, giving packets 1, 2 and 3 and a closing frame ending in the index and 3.
    QList<QByteArray> frames;
    const QByteArray body = padded(record);
    const int count = int(body.size() / kPacket);
    for (int i = 0; i < count; ++i)
        frames.append(CanFrame::build(CanCommand::StatusDaten, true, CanFrame::be16(i + 1), kPacket,
                                      body.mid(i * kPacket, kPacket)));
    QByteArray closing = CanFrame::be32(uid);
    closing += char(index);
    closing += char(count);
    frames.append(CanFrame::build(CanCommand::StatusDaten, true, hash, closing));
    return frames;
}

} // namespace

// Lays out a 16-byte fixed part (channel, power, four colour bytes, big-endian zero point and four
// range ends), then four NUL-terminated strings, padded to 8. Example: "HGL", "0.000", "3.000",
// "A" add 18 bytes, 34 in all, padded to 40.
QByteArray FakeCanDevices::channelConfig(quint8 channel, qint8 power, std::array<quint8, 4> colours, quint16 zero,
                                         std::array<quint16, 4> ends, const QByteArray &designation,
                                         const QByteArray &start, const QByteArray &end, const QByteArray &unit)
{
    QByteArray bytes;
    bytes += char(channel);
    bytes += char(power);
    for (quint8 c : colours)
        bytes += char(c);
    bytes += CanFrame::be16(zero);
    for (quint16 e : ends)
        bytes += CanFrame::be16(e);
    bytes += designation + '\0' + start + '\0' + end + '\0' + unit + '\0';
    return padded(bytes);
}

// Only the central's uid comes from the caller; the booster and link uids are fixed. The link has
// no channels and no values, so only its index 0 description is answered and none of its value
// requests.
QList<FakeCanDevices::Device> FakeCanDevices::standardDevices(quint32 centralUid)
{
    Device central;
    central.uid = centralUid;
    central.type = 0xFFFF;
    central.versionMajor = 4;
    central.versionMinor = 2;
    central.article = "60214";
    central.name = "Central Station 2";
    central.serial = 4660;
    central.channels = {
        channelConfig(1, -3, {0x30, 0xF0, 0xE0, 0xC0}, 0, {1000, 2000, 2500, 3000}, "HGL", "0.000", "3.000", "A"),
        channelConfig(4, -1, {0x0C, 0x30, 0xF0, 0xC0}, 0, {100, 200, 300, 400}, "TEMP", "0.0", "80.0", "C"),
    };
    central.values = {{1, 1500}, {4, 150}};

    Device booster;
    booster.uid = 0x53380123;
    booster.type = 0x0000;
    booster.versionMajor = 1;
    booster.versionMinor = 5;
    booster.article = "60174";
    booster.name = "Booster";
    booster.serial = 87654;
    booster.channels = {
        channelConfig(1, -3, {0x30, 0xF0, 0xE0, 0xC0}, 0, {1000, 2000, 3000, 4000}, "TRACK", "0.000", "4.000", "A"),
        channelConfig(2, -3, {0x30, 0xF0, 0xE0, 0xC0}, 0, {1, 2, 3, 7}, "VOLT", "0.000", "25.000", "V"),
        channelConfig(3, -1, {0x0C, 0x30, 0xF0, 0xC0}, 0, {100, 200, 300, 400}, "TEMP", "0.0", "80.0", "C"),
    };
    booster.values = {{1, 2000}, {2, 300}, {3, 120}};

    Device link;
    link.uid = 0x47435E21;
    link.type = 0x0040;
    link.versionMajor = 3;
    link.versionMinor = 12;
    link.article = "60883";
    link.name = "Link S88";
    link.serial = 321;
    return {central, booster, link};
}

// Returns a pointer into devices, valid until that list changes; with duplicate uids the first
// match wins, and an unknown uid gives nullptr.
FakeCanDevices::Device *FakeCanDevices::device(quint32 uid)
{
    for (Device &d : devices) {
        if (d.uid == uid)
            return &d;
    }
    return nullptr;
}

bool FakeCanDevices::answer(const QByteArray &frame, const QByteArray &hash, QObject *context,
                            const std::function<void(const QList<QByteArray> &)> &send)
{
    const CanFrame::Fields f = CanFrame::decode(frame);
    // Frames marked as responses are never answered and are reported as not handled.
    if (f.response)
        return false;
    if (f.command == CanCommand::Ping && f.dlc == 0) {
        ++pings;
        int at = 0;
        for (const Device &d : devices) {
            QByteArray data = CanFrame::be32(d.uid);
            data += char(d.versionMajor);
            data += char(d.versionMinor);
            data += CanFrame::be16(d.type);
            const QList<QByteArray> reply{CanFrame::build(CanCommand::Ping, true, hash, data)};
            // Reply n (counted from 0) waits pingGapMs times n, so a 50 ms gap and three devices
            // give replies at 0, 50 and 100 ms. The lambda copies send and reply because it runs
            // after this call has returned.
            if (pingGapMs <= 0 || at == 0)
                send(reply);
            else
                QTimer::singleShot(pingGapMs * at, context, [send, reply] { send(reply); });
            ++at;
        }
        return true;
    }
    if (f.command == CanCommand::StatusDaten && f.dlc == 5) {
        const quint32 uid = quint32(f.uid);
        const int index = f.data[4];
        // Recorded before the lookup, so requests for unknown uids still appear. Returning true
        // without a reply keeps the frame from reaching FakeCentralUnit's own description answer.
        descriptionRequests.append({uid, index});
        const Device *d = device(uid);
        if (!d)
            return true;
        if (index == 0) {
            // Record: channel count, three zero bytes, big-endian serial, article cut or
            // NUL-padded to exactly 8 bytes, NUL-terminated name. For the booster that is 1 + 3 +
            // 4 + 8 + 8 = 24 bytes, three packets.
            QByteArray record;
            record += char(d->channels.size());
            record += QByteArray(3, '\0');
            record += CanFrame::be32(d->serial);
            record += (d->article + QByteArray(kPacket, '\0')).left(kPacket);
            record += d->name + '\0';
            send(packets(record, uid, 0, hash));
        } else if (index <= d->channels.size()) {
            send(packets(d->channels[index - 1], uid, index, hash));
        }
        return true;
    }
    if (f.command == CanCommand::System && f.dlc == 6 && f.data[4] == 0x0B) {
        const quint32 uid = quint32(f.uid);
        const int channel = f.data[5];
        // The sixth data byte is the channel; the reply repeats uid, sub-command and channel and
        // adds the value big-endian. A missing device or channel stays silent but still counts as
        // handled.
        valueRequests.append({uid, channel});
        const Device *d = device(uid);
        if (!d || !d->values.contains(channel))
            return true;
        QByteArray data = CanFrame::be32(uid);
        data += char(0x0B);
        data += char(channel);
        data += CanFrame::be16(d->values.value(channel));
        send({CanFrame::build(CanCommand::System, true, hash, data)});
        return true;
    }
    return false;
}

QByteArray FakeCanDevices::stopReport(const QByteArray &hash)
{
    // Sent as commands, not responses, with a zero uid; stop and go differ only in the one byte
    // after it (0 or 1).
    return CanFrame::build(CanCommand::System, false, hash, CanFrame::be32(0) + QByteArray(1, '\0'));
}

QByteArray FakeCanDevices::goReport(const QByteArray &hash)
{
    return CanFrame::build(CanCommand::System, false, hash, CanFrame::be32(0) + QByteArray(1, '\x01'));
}

QByteArray FakeCanDevices::overloadReport(const QByteArray &hash, quint32 uid)
{
    // Carries the reporting device's uid followed by two fixed bytes.
    return CanFrame::build(CanCommand::System, false, hash, CanFrame::be32(uid) + QByteArray("\x0A\x01", 2));
}
