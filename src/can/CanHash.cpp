// The CS2 form of a CAN hash, the hash of a UID and the short text of a UID.
#include "can/CANMaster13.h"

qint64 CANMaster13::SetHashToCS2Format(qint64 h)
{
    const qint64 hi = ((h >> 8) & 0xFF) | 0x03;
    const qint64 lo = h & 0x7F;
    return hi * 256 + lo;
}

qint64 CANMaster13::SetHashFromUID(const QByteArray &uid)
{
    const auto byteAt = [&uid](int i) -> qint64 { return i < uid.size() ? quint8(uid[i]) : 0; };
    const qint64 high = byteAt(0) * 256 + byteAt(1);
    const qint64 low = byteAt(2) * 256 + byteAt(3);
    const qint64 e = high ^ low;
    // Bits 0-6 of e stay in place and bits 7-12 move up to 10-15, leaving
    // bits 7-9 to the CS2 form, which sets them to 1 1 0 as on every device.
    return SetHashToCS2Format(((e << 3) & 0xFF00) | (e & 0x7F));
}

QString CANMaster13::TranslateUIDtoString(qint64 b0, qint64 b1, qint64 b2, qint64 b3)
{
    const auto hex2 = [](qint64 b) { return QString::number(b & 0xFF, 16).toUpper().rightJustified(2, u'0'); };
    return QStringLiteral("[") + QChar(char16_t(b0 & 0xFF)) + QChar(char16_t(b1 & 0xFF)) + u' '
           + hex2(b2) + hex2(b3) + QStringLiteral("h]");
}
