// The command codes of the central unit's CAN protocol that the program builds
// or reads (byte 1 of a frame carries the code times 2 plus the response bit).
#pragma once

#include <QtGlobal>

namespace CanCommand {

constexpr quint8 System = 0x00;          // stop, go, emergency halt, overload, status, ...
constexpr quint8 MfxDiscovery = 0x01;
constexpr quint8 LokSpeed = 0x04;
constexpr quint8 LokDirection = 0x05;
constexpr quint8 LokFunction = 0x06;
constexpr quint8 MfxRead = 0x07;
constexpr quint8 MfxWrite = 0x08;
constexpr quint8 Accessory = 0x0B;
constexpr quint8 S88Poll = 0x10;
constexpr quint8 S88Event = 0x11;
constexpr quint8 Ping = 0x18;
constexpr quint8 Bootloader = 0x1B;
constexpr quint8 StatusDaten = 0x1D;     // device and channel descriptions
constexpr quint8 ConfigDataRequest = 0x20;
constexpr quint8 ConfigDataStream = 0x21;
constexpr quint8 MemoryRoute = 0x30;

} // namespace CanCommand
