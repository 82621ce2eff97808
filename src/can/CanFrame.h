// The 13-byte frame of the central unit's CAN protocol, the same bytes on every
// link: byte 0 priority (0 in every frame we build), byte 1 command * 2 plus the
// response bit, bytes 2-3 the hash (high byte first), byte 4 the DLC, bytes 5-12
// data bytes 0-7 (zero beyond the DLC). Multi-byte numbers are big-endian.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>

namespace CanFrame {

constexpr int kSize = 13;

// A frame with the given fields. Data past 8 bytes is dropped; missing data
// bytes are 0. The DLC is written as given.
QByteArray build(quint8 command, bool response, const QByteArray &hash, int dlc, const QByteArray &data = {});

// The same, with the DLC the number of data bytes (at most 8).
inline QByteArray build(quint8 command, bool response, const QByteArray &hash, const QByteArray &data)
{
    return build(command, response, hash, int(qMin<qsizetype>(data.size(), 8)), data);
}

// Big-endian pieces for the data field: the low 32 or 16 bits of a value.
QByteArray be32(qint64 value);
QByteArray be16(qint64 value);

// The 13 zero bytes a builder returns in place of a frame it refuses.
QByteArray zeroFrame();

// The fields of a received frame. A frame shorter than 13 bytes reads as if the
// missing bytes were 0, so no frame from outside can make the decoder read past
// its end.
struct Fields
{
    qint64 command = 0;  // (word div 2) mod 256, bit 7 coming from byte 0
    bool response = false;
    qint64 hash = 0;
    qint64 dlc = 0;
    std::array<quint8, 8> data{};
    qint64 uid = 0;      // data bytes 0-3, big-endian, unsigned
    qsizetype length = 0; // bytes actually received
};

Fields decode(const QByteArray &frame);

} // namespace CanFrame
