// The command methods of the UDP link. Each takes the caller's syntax code and
// acts only for the codes of its set; for any other code, for arguments outside
// its guards, and without its builder it sends nothing and says nothing.
//
// Syntax codes this link serves:
//   61 CAN over UDP (App.gSyntax after a UDP connect); 64 and 67 act like 61
//   62, 63, 65, 66 the accessory keyboard's MM2, DCC, memory-route and sensor
//   modes; 68 and 69 accessories only; 63, 66 and 69 take the DCC accessory range
//   1290, 1291 Z21 LAN with 128 and 28 speed steps
// The TCP codes 51..56 and the serial code 201 do nothing here.
#include "transport/BroadcastCU.h"

#include "transport/ConfigTransfer.h"

namespace {

bool isCanCode(qint64 code)
{
    return code == 61 || code == 64 || code == 67;
}

bool isCanOrSensorCode(qint64 code)
{
    return isCanCode(code) || code == 66;
}

bool isRouteCode(qint64 code)
{
    return code >= 61 && code <= 66;
}

bool isAccessoryCode(qint64 code)
{
    return code >= 61 && code <= 69;
}

bool isZ21Code(qint64 code)
{
    return code == 1290 || code == 1291;
}

// The mfx configuration address: CV 0..1023 and index 0..63, UIDs from the mfx range.
bool isMfxAddress(qint64 uid, qint64 cv, qint64 index)
{
    return uid >= 0x4000 && cv >= 0 && cv <= 1023 && index >= 0 && index <= 63;
}

} // namespace

// --- accessories ---

void BroadcastCU::MagnetRot(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 0, code, duration);
}

void BroadcastCU::MagnetGruen(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 1, code, duration);
}

void BroadcastCU::MagnetGelb(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 2, code, duration);
}

void BroadcastCU::MagnetBlau(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 3, code, duration);
}

void BroadcastCU::MagnetBefehlMitAus(qint64 address, qint64 position, qint64 code, qint64 duration)
{
    if (address < 1)
        return;
    const bool can = isAccessoryCode(code) && myCAN;
    const bool z21 = isZ21Code(code) && myZ21;
    if (!can && !z21)
        return;

    if (can)
        SendBytesCS2(myCAN->MagnetBefehlAn(address, position, code));
    else
        SendBytesZ21(myZ21->MagnetBefehlAn(address, position));
    Poll();

    // The output stays on for the on-time; no command wait before it.
    if (duration >= 0)
        WaitMilliseconds(duration);
    else
        WaitMagnetSwitchingTime();

    if (can)
        SendBytesCS2(myCAN->MagnetBefehlAus(address, position, code));
    else
        SendBytesZ21(myZ21->MagnetBefehlAus(address, position));
    Poll();
    WaitAfterSendingCommand();
}

// --- system ---

void BroadcastCU::Nothalt(qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->Nothalt());
    else if (isZ21Code(code) && myZ21)
        sendZ21Command(myZ21->Nothalt());
}

void BroadcastCU::Freigabe(qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->Freigabe());
    else if (isZ21Code(code) && myZ21)
        sendZ21Command(myZ21->Freigabe());
}

void BroadcastCU::DeviceStatus(qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->DeviceStatus());
    else if (isZ21Code(code) && myZ21)
        sendZ21Command(myZ21->DeviceStatus());
}

// --- locomotives ---

void BroadcastCU::LokBefehl(qint64 uid, qint64 speed, qint64 code)
{
    if (isCanCode(code) && myCAN && uid >= 1)
        sendCommand(myCAN->LokBefehl(uid, speed));
}

void BroadcastCU::LokUmschalten(qint64 uid, qint64 speed, qint64 direction, qint64 code)
{
    if (uid < 1)
        return;
    if (isCanCode(code) && myCAN) {
        if (SendVstopPriorToTurn)
            LokBefehl(uid, VstopPriorToTurn, code);
        sendCommand(myCAN->LokUmschalten(uid, direction));
        if (SendOldSpeedAfterTurn)
            LokBefehl(uid, speed, code);
    } else if (isZ21Code(code) && myZ21) {
        // The Z21 drive message carries speed and direction together: stop in
        // the old direction, then stop and the old speed in the new one. The
        // cab window passes 0 for forward and 1 for backward, and so does the
        // Z21 builder (0 forward, anything else backward).
        const qint64 newDirection = direction;
        const qint64 oldDirection = direction == 0 ? 1 : 0;
        if (SendVstopPriorToTurn)
            XLokBefehl(uid, VstopPriorToTurn, oldDirection, code);
        XLokBefehl(uid, VstopPriorToTurn, newDirection, code);
        if (SendOldSpeedAfterTurn)
            XLokBefehl(uid, speed, newDirection, code);
    }
}

void BroadcastCU::XLokBefehl(qint64 uid, qint64 speed, qint64 direction, qint64 code)
{
    if (uid < 1 || !myZ21 || !isZ21Code(code))
        return;
    sendZ21Command(myZ21->XLokBefehl(uid, speed, direction, code == 1290 ? 127 : 27));
}

void BroadcastCU::FunktionsBefehl(qint64 uid, qint64 function, bool on, qint64 code)
{
    if (uid < 1 || function < 0 || function > 31)
        return;
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->FunktionsBefehl(uid, function, on));
    else if (isZ21Code(code) && myZ21)
        sendZ21Command(myZ21->XFunktionsBefehl(uid, function, on));
}

void BroadcastCU::LokDecoderReset(qint64 uid, qint64 code)
{
    if (isCanCode(code) && myCAN && uid >= 1)
        sendCommand(myCAN->LokDecoderReset(uid));
}

// --- device monitor ---

void BroadcastCU::DeviceChannelRequest(qint64 uid, qint64 index, qint64 code)
{
    if (isCanCode(code) && myCAN && index >= 0)
        sendCommand(myCAN->AbfrageStatusDatenKonfiguration(uid, index));
}

void BroadcastCU::DeviceMesswertRequest(qint64 uid, qint64 channel, qint64 code)
{
    if (isCanCode(code) && myCAN && channel >= 0)
        sendCommand(myCAN->AbfrageStatusMesswert(uid, channel));
}

void BroadcastCU::DevicePingAll(qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->Ping());
}

void BroadcastCU::GleisFormateFreigeben(bool mm, bool dcc, bool mfx, qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->GleisProtokollFreischalten(mm, dcc, mfx));
}

// --- mfx configuration: paced by their caller, so no command wait ---

void BroadcastCU::GetCVmfxLokBlockbeschreibung(qint64 uid, qint64 cv, qint64 code)
{
    if (isCanCode(code) && myCAN && uid >= 0x4000)
        sendCommand(myCAN->GetCVmfxBlockbeschreibung(uid, cv), false);
}

void BroadcastCU::GetCVmfxLokSpeedtable(qint64 uid, qint64 cv, qint64 code)
{
    if (isCanCode(code) && myCAN && uid >= 0x4000)
        sendCommand(myCAN->GetCVmfxLokSpeedtable(uid, cv), false);
}

void BroadcastCU::GetCVmfxMultiple(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 code)
{
    if (isCanCode(code) && myCAN && isMfxAddress(uid, cv, index) && count >= 1)
        sendCommand(myCAN->GetCVmfxCVandIndex(uid, cv, index, count), false);
}

void BroadcastCU::GetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 code)
{
    if (isCanCode(code) && myCAN && isMfxAddress(uid, cv, index))
        sendCommand(myCAN->GetCVmfxCVandIndex(uid, cv, index, 1), false);
}

void BroadcastCU::SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value, qint64 code)
{
    if (isCanCode(code) && myCAN && isMfxAddress(uid, cv, index))
        sendCommand(myCAN->SetCVmfxSingle(uid, cv, index, value), false);
}

void BroadcastCU::DeviceSetMfxAccessoryWakeUp(qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->SetMfxAccessoryWakeUp());
}

// --- routes, feedback and device identifiers ---

void BroadcastCU::MemoryFahrstrasseAktivieren(qint64 route, qint64 code)
{
    if (isRouteCode(code) && myCAN && route >= 1)
        sendCommand(myCAN->MemoryFahrstrasseAktivieren(route, code));
}

void BroadcastCU::S88KontaktSetzen(qint64 deviceID, qint64 contact, qint64 oldState, qint64 newState, qint64 code)
{
    if (isCanOrSensorCode(code) && myCAN && contact >= 1)
        sendCommand(myCAN->S88KontaktSetzenZelm(deviceID, contact, oldState, newState));
}

void BroadcastCU::S88AbfrageGeraetekenner(qint64 uid, qint64 code)
{
    if (isCanCode(code) && myCAN)
        sendCommand(myCAN->AbfrageAutomatikGeratekennung(uid));
}

// --- the program's own answers as a CAN device ---

void BroadcastCU::ReplyToDevicePing(qint64 code)
{
    if (isCanOrSensorCode(code) && myCAN)
        sendCommand(myCAN->ReplyToPing());
}

void BroadcastCU::ReplyToAbfrageStatusDatenKonfiguration(qint64 packet, qint64 code)
{
    if (isCanOrSensorCode(code) && myCAN)
        sendCommand(myCAN->ReplyToAbfrageStatusDatenKonfiguration(0, packet));
}

// --- configuration data streams ---

bool BroadcastCU::EntryUpload(const QString &section, const QString &entryText, qint64 syntax)
{
    if (!isCanCode(syntax) || !myCAN || entryText.isEmpty())
        return false;
    const QList<QByteArray> frames = ConfigTransfer::EntryUploadFrames(*myCAN, section, entryText);
    if (frames.isEmpty())
        return false;
    for (const QByteArray &frame : frames)
        sendCommand(frame);
    // The waits between frames run the event loop: a link closed meanwhile
    // cut the stream short.
    return CheckPort();
}

void BroadcastCU::GetConfigFileFromDevice(qint64 kind, qint64 syntax)
{
    if (!isCanCode(syntax) || !myCAN || kind < 0)
        return;
    const QList<QByteArray> frames = ConfigTransfer::ConfigFileRequestFrames(*myCAN, kind);
    for (const QByteArray &frame : frames)
        sendCommand(frame);
}

void BroadcastCU::GetConfigLokinfoFromDevice(const QString &locoName, qint64 syntax)
{
    if (!isCanCode(syntax) || !myCAN || locoName.isEmpty())
        return;
    const QList<QByteArray> frames = ConfigTransfer::LokinfoRequestFrames(*myCAN, locoName);
    for (const QByteArray &frame : frames)
        sendCommand(frame);
}
