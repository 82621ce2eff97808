// The computer's network interfaces as the own CAN identity sees them: one
// IPv4 address as dotted text per interface, in index order (empty text for an
// interface without one). The list comes from a replaceable provider so that
// the identity can be computed against a fixed set of cards.
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace NetworkCards {

using Provider = std::function<QStringList()>;

// The IPv4 address of every interface, in index order.
QStringList ipv4Addresses();

// The number of interfaces (App.AnzahlNetworkCards).
qint64 AnzahlNetworkCards();

// The last field of the IPv4 address of interface cardIndex when it lies in
// 1..254 (the low byte of the own CAN UID and the serial number of the own
// device description), else 1.
qint64 ownUidLowByte(qint64 cardIndex);

// Replaces the list of interfaces; an empty provider restores the system's.
void setProvider(Provider provider);

// The system's list: the first IPv4 entry of each interface, in Qt's order.
QStringList systemIpv4Addresses();

} // namespace NetworkCards
