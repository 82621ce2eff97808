// The CAN devices behind a fake central unit: each with UID, type, version,
// article number, name, serial number, measurement channels (their
// description bytes) and current values. Hooked into FakeCentralUnit with
// setDevices, they answer in its place:
// - a ping with one reply per device, in list order, pingGapMs apart (0: at once);
// - a description request (0x1D, DLC 5) for a listed UID: index 0 with the
//   device record, index n with channel n's description, each in numbered
//   8-byte packets and the closing frame; nothing for an unknown UID or index;
// - a measured-value request (system 0x0B, DLC 6) for a listed UID and channel
//   with its value; nothing otherwise.
// Records: pings, descriptionRequests ((uid, index) in order), valueRequests.
// Reports to push (send them with FakeCentralUnit::send): stop, go, overload.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <functional>

namespace CanFrame {
struct Fields;
}

class FakeCanDevices
{
public:
    struct Device
    {
        quint32 uid = 0;
        quint16 type = 0;
        quint8 versionMajor = 1;
        quint8 versionMinor = 0;
        QByteArray article;
        QByteArray name;
        quint32 serial = 0;
        QList<QByteArray> channels;    // description of channel 1, 2, ...
        QHash<int, quint16> values;    // by channel number
    };

    // A channel description in the bus format.
    static QByteArray channelConfig(quint8 channel, qint8 power, std::array<quint8, 4> colours, quint16 zero,
                                    std::array<quint16, 4> ends, const QByteArray &designation,
                                    const QByteArray &start, const QByteArray &end, const QByteArray &unit);

    // The central unit itself (two channels), a booster with three channels
    // and a link box without any.
    static QList<Device> standardDevices(quint32 centralUid);

    Device *device(quint32 uid);

    // Answers a received frame through send (the fake's answer path, frames
    // of one reply together); true when the frame was one the devices answer.
    bool answer(const QByteArray &frame, const QByteArray &hash, QObject *context,
                const std::function<void(const QList<QByteArray> &)> &send);

    static QByteArray stopReport(const QByteArray &hash);
    static QByteArray goReport(const QByteArray &hash);
    static QByteArray overloadReport(const QByteArray &hash, quint32 uid);

    QList<Device> devices;
    int pingGapMs = 0;
    int pings = 0;
    QList<QPair<quint32, int>> descriptionRequests;
    QList<QPair<quint32, int>> valueRequests;
};
