// Reading and writing the configuration of mfx decoders: the read request
// (command 0x07), the write (0x08) and the wake-up of mfx accessory decoders
// (0x01).
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

namespace {

constexpr quint8 kMfxAccessoryWakeUp = 0x28;

bool validMfxAddress(qint64 uid, qint64 cv, qint64 index)
{
    return uid >= 1 && cv >= 0 && cv <= 1023 && index >= 0 && index <= 63;
}

// UID, the 16-bit address (index in the upper 6 bits, CV in the lower 10),
// then the count or value byte and a zero.
QByteArray mfxData(qint64 uid, qint64 cv, qint64 index, qint64 lastByte)
{
    QByteArray data = CanFrame::be32(uid);
    data += CanFrame::be16(index * 1024 + cv % 1024);
    data += char(lastByte & 0xFF);
    data += '\0';
    return data;
}

} // namespace

QByteArray CANMaster13::GetCVmfxCVandIndex(qint64 uid, qint64 cv, qint64 index, qint64 count) const
{
    if (!validMfxAddress(uid, cv, index))
        return p13ZeroBytes;
    return CanFrame::build(CanCommand::MfxRead, false, pCS2HashString, 7, mfxData(uid, cv, index, count));
}

QByteArray CANMaster13::GetCVmfxBlockbeschreibung(qint64 uid, qint64 cv) const
{
    return GetCVmfxCVandIndex(uid, cv, 0, 6);
}

QByteArray CANMaster13::GetCVmfxLokSpeedtable(qint64 uid, qint64 cv) const
{
    return GetCVmfxCVandIndex(uid, cv, 3, 26);
}

QByteArray CANMaster13::SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value) const
{
    if (!validMfxAddress(uid, cv, index))
        return p13ZeroBytes;
    return CanFrame::build(CanCommand::MfxWrite, false, pCS2HashString, 8, mfxData(uid, cv, index, value));
}

QByteArray CANMaster13::LokDecoderReset(qint64 uid) const
{
    return SetCVmfxSingle(uid, 0, 4, 0xC6);
}

QByteArray CANMaster13::SetMfxAccessoryWakeUp() const
{
    return CanFrame::build(CanCommand::MfxDiscovery, false, pCS2HashString, QByteArray(1, char(kMfxAccessoryWakeUp)));
}

qint64 CANMaster13::GetMFXNeuanmeldezaehler() const
{
    return pMFXNeuanmeldezaehler;
}

void CANMaster13::SetMFXNeuanmeldezaehler(qint64 uid, qint64 counter)
{
    Q_UNUSED(uid);
    pMFXNeuanmeldezaehler = counter;
}
