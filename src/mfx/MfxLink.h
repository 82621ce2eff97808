// The link an mfx window talks through, chosen by the window's own device
// code rather than the program's: 13 or 14 the network link of the chosen
// protocol (UDP or TCP) while the network is in use, 9 the serial link while
// its port is open. Every mfx request and write goes through here, so the
// choice is made in one place.
#pragma once

#include <QPointer>
#include <QtGlobal>

class BroadcastCU;
class EthernetCU;
class SerialCU;

class MfxLink
{
public:
    // The link for deviceCode now. A network link is not asked whether its
    // port is open; the serial link is.
    static MfxLink choose(qint64 deviceCode);

    // The device code is one the window can talk through (13, 14 or 9).
    bool deviceSupported() const { return m_supported; }
    // A link was found and can send.
    bool usable() const { return isUdp() || isTcp() || isSerial(); }
    // A link was found and its port is open, so a request reaches the central
    // unit and can be answered.
    bool canCarry() const;

    // Which link was chosen; at most one is.
    bool isUdp() const { return !m_udp.isNull(); }
    bool isTcp() const { return !m_tcp.isNull(); }
    bool isSerial() const { return !m_serial.isNull(); }

    // Each sends one frame when usable() and does nothing otherwise. A link
    // that refuses the arguments or its syntax code sends nothing either.
    void readByte(qint64 uid, qint64 cv, qint64 index) const;
    void readBytes(qint64 uid, qint64 cv, qint64 index, qint64 count) const;
    void readBlockDescription(qint64 uid, qint64 cv) const;
    void readSpeedTable(qint64 uid, qint64 cv) const;
    void wakeUpAccessories() const;
    void writeByte(qint64 uid, qint64 cv, qint64 index, qint64 value) const;
    void resetDecoder(qint64 uid) const;

private:
    QPointer<BroadcastCU> m_udp;
    QPointer<EthernetCU> m_tcp;
    QPointer<SerialCU> m_serial;
    bool m_supported = false;
};
