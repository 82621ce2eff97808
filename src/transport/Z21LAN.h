// Builds the datagrams of the Z21 LAN protocol that the UDP link can send
// instead of CAN frames (track power, status, loco drive and functions,
// turnouts, logoff). It only builds; the UDP link sends.
//
// A datagram is DataLen (u16 little-endian, the whole datagram's length), Header
// (u16 little-endian), then data. X-bus datagrams (header 0x0040) carry an
// X-header byte, data bytes and a check byte: the XOR of all of them before it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class Z21LAN
{
public:
    // The builder keeps no state that changes a datagram; the links call this at
    // creation and at every connect all the same.
    void Init();

    QByteArray Freigabe() const;
    QByteArray Nothalt() const;
    QByteArray DeviceStatus() const;
    QByteArray Logoff() const;

    // speedSteps picks the step mode (<= 14, 15..28, more); direction 0 is forward.
    // The speed byte is the speed itself, capped, in every mode.
    QByteArray XLokBefehl(qint64 address, qint64 speed, qint64 direction, qint64 speedSteps) const;
    // Empty for an address below 1 or a function outside 0..31.
    QByteArray XFunktionsBefehl(qint64 address, qint64 function, bool on) const;
    // Accessories count from 1; output is 0 or 1.
    QByteArray XSetTurnoutQ1(qint64 address, qint64 output, bool activate) const;
    QByteArray MagnetBefehlAn(qint64 address, qint64 output) const;
    QByteArray MagnetBefehlAus(qint64 address, qint64 output) const;
};
