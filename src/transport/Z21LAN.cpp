#include "transport/Z21LAN.h"

#include <initializer_list>

namespace {

constexpr quint16 kHeaderLogoff = 0x0030;
constexpr quint16 kHeaderXBus = 0x0040;

QByteArray datagram(quint16 header, const QByteArray &data)
{
    const qsizetype length = 4 + data.size();
    QByteArray bytes;
    bytes.reserve(length);
    bytes.append(char(length & 0xFF));
    bytes.append(char((length >> 8) & 0xFF));
    bytes.append(char(header & 0xFF));
    bytes.append(char((header >> 8) & 0xFF));
    bytes.append(data);
    return bytes;
}

// X-header and data bytes (each taken as its low 8 bits), with the check byte
// appended.
QByteArray xBus(std::initializer_list<qint64> elements)
{
    QByteArray data;
    data.reserve(qsizetype(elements.size()) + 1);
    quint8 check = 0;
    for (const qint64 element : elements) {
        const auto byte = quint8(element & 0xFF);
        data.append(char(byte));
        check ^= byte;
    }
    data.append(char(check));
    return datagram(kHeaderXBus, data);
}

// Short addresses below 128 go in the low byte alone; long ones carry the two
// top bits set in the high byte. A negative address lands in the low byte as
// its low 8 bits.
struct LocoAddress
{
    qint64 high;
    qint64 low;
};

LocoAddress locoAddress(qint64 address)
{
    if (address < 128)
        return {0x00, address & 0xFF};
    return {0xC0 | ((address >> 8) & 0x3F), address & 0xFF};
}

} // namespace

void Z21LAN::Init() {}

QByteArray Z21LAN::Freigabe() const
{
    return xBus({0x21, 0x81});
}

QByteArray Z21LAN::Nothalt() const
{
    return xBus({0x21, 0x80});
}

QByteArray Z21LAN::DeviceStatus() const
{
    return xBus({0x21, 0x24});
}

QByteArray Z21LAN::Logoff() const
{
    return datagram(kHeaderLogoff, {});
}

QByteArray Z21LAN::XLokBefehl(qint64 address, qint64 speed, qint64 direction, qint64 speedSteps) const
{
    qint64 stepCode = 0x13;
    if (speedSteps <= 14)
        stepCode = 0x10;
    else if (speedSteps <= 28)
        stepCode = 0x12;

    // The speed goes on the wire unscaled; only the top is capped, at the
    // 14-step maximum for both short modes.
    qint64 speedByte = speed;
    if (speed <= 0)
        speedByte = 0;
    else if (speed >= 127)
        speedByte = stepCode == 0x13 ? 0x7F : 0x0E;
    if (direction == 0)
        speedByte |= 0x80;

    const LocoAddress loco = locoAddress(address);
    return xBus({0xE4, stepCode, loco.high, loco.low, speedByte});
}

QByteArray Z21LAN::XFunktionsBefehl(qint64 address, qint64 function, bool on) const
{
    if (address < 1 || function < 0 || function > 31)
        return {};
    const qint64 switchType = on ? 0x40 : 0x00;
    const LocoAddress loco = locoAddress(address);
    return xBus({0xE4, 0xF8, loco.high, loco.low, function + switchType});
}

QByteArray Z21LAN::XSetTurnoutQ1(qint64 address, qint64 output, bool activate) const
{
    const qint64 wireAddress = address - 1;
    const qint64 outputByte = 0xA0 + (activate ? 0x08 : 0x00) + output;
    return xBus({0x53, (wireAddress >> 8) & 0xFF, wireAddress & 0xFF, outputByte});
}

QByteArray Z21LAN::MagnetBefehlAn(qint64 address, qint64 output) const
{
    return XSetTurnoutQ1(address, output, true);
}

QByteArray Z21LAN::MagnetBefehlAus(qint64 address, qint64 output) const
{
    return XSetTurnoutQ1(address, output, false);
}
