// Builds the datagrams of the Z21 LAN protocol that the UDP link can send
// instead of CAN frames (track power, status, loco drive and functions,
// turnouts, logoff). It only builds; the UDP link sends.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class Z21LAN
{
public:
    void Init();

    QByteArray Freigabe() const;
    QByteArray Nothalt() const;
    QByteArray DeviceStatus() const;
    QByteArray Logoff() const;
    QByteArray XLokBefehl(qint64 address, qint64 speed, qint64 direction, qint64 speedSteps) const;
    QByteArray XFunktionsBefehl(qint64 address, qint64 function, bool on) const;
    QByteArray XSetTurnoutQ1(qint64 address, qint64 output, bool activate) const;
    QByteArray MagnetBefehlAn(qint64 address, qint64 output) const;
    QByteArray MagnetBefehlAus(qint64 address, qint64 output) const;
};
