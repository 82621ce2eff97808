// The values of the interface settings that the dispatch, Connect, the set-up
// window and the senders compare against.
#pragma once

#include <QtGlobal>

// App.gDevice: the interface kind.
constexpr qint64 kEthernetDevice = 13; // the central unit over Ethernet
constexpr qint64 kEthernetDeviceOld = 14; // only an older preferences file gives it
constexpr qint64 kSerialDevice = 9; // the serial PC interface

// App.gEthernetProtocol.
constexpr qint64 kProtocolTcp = 0;
constexpr qint64 kProtocolUdp = 1;

// App.gSyntax: the syntax code of the active link.
constexpr qint64 kSyntaxUdp = 61;
constexpr qint64 kSyntaxTcp = 51;
constexpr qint64 kSyntaxSerial = 201;
