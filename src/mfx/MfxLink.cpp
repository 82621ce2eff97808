/*
 * Picks the transport an mfx window sends through and forwards each request to it. choose reads
 * the program's device globals once and fills at most one of the three QPointers. Each request
 * method tries UDP, then TCP, then serial, and calls the matching device routine; the network
 * routines also get the program's syntax code. Because the members are QPointers, a device deleted
 * after choose reads as null, and requests then send nothing.
 */
#include "mfx/MfxLink.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

MfxLink MfxLink::choose(qint64 deviceCode)
{
    App &a = app();
    MfxLink link;
    // Devices 13 and 14 count as supported even when the network is off. The link then stays
    // empty, so deviceSupported() is true while usable() is false.
    if (deviceCode == 13 || deviceCode == 14) {
        link.m_supported = true;
        if (!a.gUseEthernet)
            return link;
        // Protocol 1 takes the broadcast device and protocol 0 the Ethernet device, each only when
        // its myCAN is set; any other protocol value leaves the link empty.
        if (a.gEthernetProtocol == 1 && a.gBroadcastOutDevice && a.gBroadcastOutDevice->myCAN)
            link.m_udp = a.gBroadcastOutDevice;
        else if (a.gEthernetProtocol == 0 && a.gEthernetDevice && a.gEthernetDevice->myCAN)
            link.m_tcp = a.gEthernetDevice;
        return link;
    }
    if (deviceCode == 9) {
        link.m_supported = true;
        // CheckPort also shows the port in the set-up window's status line, so
        // it is asked only once the cheaper conditions hold.
        SerialCU *serial = a.gSerialDevice;
        // A negative gComPort means no port is chosen, so CheckPort is never reached.
        if (serial && a.gComPort >= 0 && serial->CheckPort() && serial->myCAN)
            link.m_serial = serial;
    }
    return link;
}

bool MfxLink::canCarry() const
{
    // The network links are asked about their port on every call, unlike serial, which was checked
    // once in choose.
    if (m_udp)
        return m_udp->CheckPort();
    if (m_tcp)
        return m_tcp->CheckPort();
    // The serial port was found open when the link was chosen.
    return isSerial();
}

void MfxLink::readByte(qint64 uid, qint64 cv, qint64 index) const
{
    // choose sets at most one link, so this order only decides which pointer is tested first.
    if (m_udp)
        m_udp->GetCVmfxSingle(uid, cv, index, app().gSyntax);
    else if (m_tcp)
        m_tcp->GetCVmfxSingle(uid, cv, index, app().gSyntax);
    else if (m_serial)
        m_serial->CVRequestCCSchnitte2mfxCVandIndex(uid, cv, index, 1);
}

void MfxLink::readBytes(qint64 uid, qint64 cv, qint64 index, qint64 count) const
{
    if (m_udp)
        m_udp->GetCVmfxMultiple(uid, cv, index, count, app().gSyntax);
    else if (m_tcp)
        m_tcp->GetCVmfxMultiple(uid, cv, index, count, app().gSyntax);
    else if (m_serial)
        m_serial->CVRequestCCSchnitte2mfxCVandIndex(uid, cv, index, count);
}

void MfxLink::readBlockDescription(qint64 uid, qint64 cv) const
{
    if (m_udp)
        m_udp->GetCVmfxLokBlockbeschreibung(uid, cv, app().gSyntax);
    else if (m_tcp)
        m_tcp->GetCVmfxLokBlockbeschreibung(uid, cv, app().gSyntax);
    else if (m_serial)
        m_serial->CVRequestCCSchnitte2mfxBlockbeschreibung(uid, cv);
}

void MfxLink::readSpeedTable(qint64 uid, qint64 cv) const
{
    if (m_udp)
        m_udp->GetCVmfxLokSpeedtable(uid, cv, app().gSyntax);
    else if (m_tcp)
        m_tcp->GetCVmfxLokSpeedtable(uid, cv, app().gSyntax);
    else if (m_serial)
        m_serial->CVRequestCCSchnitte2mfxLokSpeedtable(uid, cv);
}

void MfxLink::wakeUpAccessories() const
{
    if (m_udp)
        m_udp->DeviceSetMfxAccessoryWakeUp(app().gSyntax);
    else if (m_tcp)
        m_tcp->DeviceSetMfxAccessoryWakeUp(app().gSyntax);
    else if (m_serial)
        m_serial->DeviceSetMfxAccessoryWakeUpCCSchnitte2();
}

void MfxLink::writeByte(qint64 uid, qint64 cv, qint64 index, qint64 value) const
{
    if (m_udp)
        m_udp->SetCVmfxSingle(uid, cv, index, value, app().gSyntax);
    else if (m_tcp)
        m_tcp->SetCVmfxSingle(uid, cv, index, value, app().gSyntax);
    else if (m_serial)
        m_serial->CVWriteCCSchnitte2mfx(uid, cv, index, value);
}

void MfxLink::resetDecoder(qint64 uid) const
{
    if (m_udp)
        m_udp->LokDecoderReset(uid, app().gSyntax);
    else if (m_tcp)
        m_tcp->LokDecoderReset(uid, app().gSyntax);
    else if (m_serial)
        m_serial->LokDecoderReset(uid);
}
