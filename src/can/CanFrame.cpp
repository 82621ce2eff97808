/*
 * Builds outgoing frames and big-endian data pieces, and decodes received frames into Fields using
 * the same byte layout, so a built frame decodes back to its fields.
 */
#include "can/CanFrame.h"

namespace CanFrame {

QByteArray build(quint8 command, bool response, const QByteArray &hash, int dlc, const QByteArray &data)
{
    QByteArray frame(kSize, '\0');
    // Command bits 0-6 sit above the response bit in byte 1, and bit 7 goes to byte 0: command
    // 0x21 with response gives byte 1 0x43.
    frame[1] = char(((command << 1) | (response ? 1 : 0)) & 0xFF);
    frame[0] = char((command >> 7) & 0x01);
    frame[2] = hash.size() > 0 ? hash[0] : '\0';
    frame[3] = hash.size() > 1 ? hash[1] : '\0';
    frame[4] = char(dlc);
    const qsizetype n = qMin<qsizetype>(data.size(), 8);
    for (qsizetype i = 0; i < n; ++i)
        frame[5 + i] = data[i];
    return frame;
}

QByteArray be32(qint64 value)
{
    const auto v = quint32(value & 0xFFFFFFFF);
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray be16(qint64 value)
{
    const auto v = quint16(value & 0xFFFF);
    const char bytes[2] = {char(v >> 8), char(v)};
    return QByteArray(bytes, 2);
}

QByteArray zeroFrame()
{
    return QByteArray(kSize, '\0');
}

Fields decode(const QByteArray &frame)
{
    const auto byte = [&frame](int i) -> quint8 { return i < frame.size() ? quint8(frame[i]) : 0; };
    Fields f;
    // Bytes 0x00 0x43 give word 67, which is odd, so the frame is a response with command 33.
    const qint64 word = byte(0) * 256 + byte(1);
    f.response = word % 2 == 1;
    f.command = (word / 2) % 256;
    f.hash = byte(2) * 256 + byte(3);
    f.dlc = byte(4);
    for (int i = 0; i < 8; ++i)
        f.data[i] = byte(5 + i);
    f.uid = (qint64(f.data[0]) << 24) | (qint64(f.data[1]) << 16) | (qint64(f.data[2]) << 8) | f.data[3];
    f.length = frame.size();
    return f;
}

} // namespace CanFrame
