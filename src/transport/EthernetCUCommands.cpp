// The command methods of the TCP link: each checks its syntax code and its
// arguments, has the link's codec build the frame, sends it and flushes.
#include "transport/EthernetCU.h"

#include "transport/ConfigTransfer.h"

#include <QPointer>

namespace {

// The limits the guards below share: mfx UIDs start at 0x4000, a CV runs 0..1023, an index 0..63,
// and a function number 0..31.
constexpr qint64 kMfxFirstUid = 0x4000;
constexpr qint64 kMfxLastCv = 1023;
constexpr qint64 kMfxLastIndex = 63;
constexpr qint64 kLastFunction = 31;

// True only when all three values are in range. For example, uid 0x3FFF fails whatever cv and
// index are, and cv 1024 fails even with a valid uid.
bool isEthernetMfxAddress(qint64 uid, qint64 cv, qint64 index)
{
    return uid >= kMfxFirstUid && cv >= 0 && cv <= kMfxLastCv && index >= 0 && index <= kMfxLastIndex;
}

// Accessory commands serve 51, 52 and 53, and the code goes on to the builder. Codes 54 to 56 send
// nothing here.
bool isEthernetAccessoryCode(qint64 code)
{
    return code == EthernetCU::kSyntaxTCP || code == EthernetCU::kSyntaxKeyboardMM2
        || code == EthernetCU::kSyntaxKeyboardDCC;
}

} // namespace

// Only code 51 is served. A uid below 1 sends nothing, while the speed goes to the codec
// unchecked.
void EthernetCU::LokBefehl(qint64 uid, qint64 speed, qint64 code)
{
    if (code != kSyntaxTCP || !myCAN || uid < 1)
        return;
    sendAndFlush(myCAN->LokBefehl(uid, speed));
}

// Function numbers outside 0..31 send nothing: 32 is refused, and 0 and 31 pass.
void EthernetCU::FunktionsBefehl(qint64 uid, qint64 function, bool on, qint64 code)
{
    if (code != kSyntaxTCP || uid < 1 || function < 0 || function > kLastFunction || !myCAN)
        return;
    sendAndFlush(myCAN->FunktionsBefehl(uid, function, on));
}

// Sends on, waits, then sends off with the same address, position and code, so the off frame
// matches the on frame. A negative duration uses the configured tick delay instead of
// milliseconds.
void EthernetCU::MagnetBefehlMitAus(qint64 address, qint64 position, qint64 code, qint64 duration)
{
    if (address < 1 || !isEthernetAccessoryCode(code) || !myCAN)
        return;
    sendAndFlush(myCAN->MagnetBefehlAn(address, position, code));

    // Anything may run during the wait, including the end of this link.
    const QPointer<EthernetCU> self(this);
    if (duration >= 0)
        WaitMilliseconds(duration);
    else
        WaitMagnetSwitchingTime();
    // The wait keeps processing events, so the link may be destroyed during it. The QPointer is
    // null then, and the off frame is skipped rather than touching freed memory.
    if (!self || !myCAN)
        return;
    sendAndFlush(myCAN->MagnetBefehlAus(address, position, code));
}

// The four colour methods differ only in the position they pass, 0 to 3 in the order red, green,
// yellow, blue.
void EthernetCU::MagnetRot(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 0, code, duration);
}

void EthernetCU::MagnetGruen(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 1, code, duration);
}

void EthernetCU::MagnetGelb(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 2, code, duration);
}

void EthernetCU::MagnetBlau(qint64 address, qint64 code, qint64 duration)
{
    MagnetBefehlMitAus(address, 3, code, duration);
}

// Sends up to three frames in order: stop, direction, old speed. The two LokBefehl calls check
// their guards again and flush on their own. With both flags false, only the direction frame goes
// out.
void EthernetCU::LokUmschalten(qint64 uid, qint64 speed, qint64 direction, qint64 code)
{
    if (code != kSyntaxTCP || !myCAN || uid < 1)
        return;
    if (SendVstopPriorToTurn)
        LokBefehl(uid, VstopPriorToTurn, code);
    sendAndFlush(myCAN->LokUmschalten(uid, direction));
    if (SendOldSpeedAfterTurn)
        LokBefehl(uid, speed, code);
}

// Emergency stop, release and status serve only code 51.
void EthernetCU::Nothalt(qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->Nothalt());
}

void EthernetCU::Freigabe(qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->Freigabe());
}

void EthernetCU::DeviceStatus(qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->DeviceStatus());
}

void EthernetCU::MemoryFahrstrasseAktivieren(qint64 route, qint64 code)
{
    // The only range guard in this file: every code from 51 to 56 passes, 54 included, and the
    // code goes on to the builder.
    if (code < kSyntaxTCP || code > kSyntaxKeyboardSensors || route < 1 || !myCAN)
        return;
    sendAndFlush(myCAN->MemoryFahrstrasseAktivieren(route, code));
}

void EthernetCU::GetCVmfxMultiple(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 code)
{
    // count must be at least 1. It has no upper bound here and goes to the codec as given.
    if (code != kSyntaxTCP || !isEthernetMfxAddress(uid, cv, index) || count < 1 || !myCAN)
        return;
    sendAndFlush(myCAN->GetCVmfxCVandIndex(uid, cv, index, count));
}

void EthernetCU::SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value, qint64 code)
{
    if (code != kSyntaxTCP || !isEthernetMfxAddress(uid, cv, index) || !myCAN)
        return;
    sendAndFlush(myCAN->SetCVmfxSingle(uid, cv, index, value));
}

void EthernetCU::GetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 code)
{
    if (code != kSyntaxTCP || !isEthernetMfxAddress(uid, cv, index) || !myCAN)
        return;
    // A single read is the multiple read with count 1.
    sendAndFlush(myCAN->GetCVmfxCVandIndex(uid, cv, index, 1));
}

void EthernetCU::GetCVmfxLokBlockbeschreibung(qint64 uid, qint64 cv, qint64 code)
{
    // Only the uid is checked here, and cv goes to the codec unchecked.
    if (code != kSyntaxTCP || uid < kMfxFirstUid || !myCAN)
        return;
    sendAndFlush(myCAN->GetCVmfxBlockbeschreibung(uid, cv));
}

void EthernetCU::GetCVmfxLokSpeedtable(qint64 uid, qint64 cv, qint64 code)
{
    if (code != kSyntaxTCP || uid < kMfxFirstUid || !myCAN)
        return;
    sendAndFlush(myCAN->GetCVmfxLokSpeedtable(uid, cv));
}

void EthernetCU::LokDecoderReset(qint64 uid, qint64 code)
{
    if (code != kSyntaxTCP || uid < 1 || !myCAN)
        return;
    sendAndFlush(myCAN->LokDecoderReset(uid));
}

void EthernetCU::DeviceSetMfxAccessoryWakeUp(qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->SetMfxAccessoryWakeUp());
}

void EthernetCU::DevicePingAll(qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->Ping());
}

void EthernetCU::DeviceChannelRequest(qint64 uid, qint64 index, qint64 code)
{
    // Only the index is checked. The uid is not, so uid 0 passes.
    if (code != kSyntaxTCP || index < 0 || !myCAN)
        return;
    sendAndFlush(myCAN->AbfrageStatusDatenKonfiguration(uid, index));
}

void EthernetCU::DeviceMesswertRequest(qint64 uid, qint64 channel, qint64 code)
{
    if (code != kSyntaxTCP || channel < 0 || !myCAN)
        return;
    sendAndFlush(myCAN->AbfrageStatusMesswert(uid, channel));
}

void EthernetCU::GleisFormateFreigeben(bool mm, bool dcc, bool mfx, qint64 code)
{
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->GleisProtokollFreischalten(mm, dcc, mfx));
}

void EthernetCU::S88AbfrageGeraetekenner(qint64 uid, qint64 code)
{
    // The sensor keyboard's own code (56) is not served: its identifier request
    // is left to the central-unit service, which passes 51.
    if (code != kSyntaxTCP || !myCAN)
        return;
    sendAndFlush(myCAN->AbfrageAutomatikGeratekennung(uid));
}

void EthernetCU::S88KontaktSetzen(qint64 deviceID, qint64 contact, qint64 oldState, qint64 newState, qint64 code)
{
    // Serves 51 and the sensor keyboard's 56. It sends without FlushBuffer; pollSocket then
    // flushes whatever FlushBuffersAfterCommand says, and the command wait follows.
    if (contact < 1 || (code != kSyntaxTCP && code != kSyntaxKeyboardSensors) || !myCAN)
        return;
    SendBytesCS2(myCAN->S88KontaktSetzenZelm(deviceID, contact, oldState, newState));
    pollSocket();
    WaitAfterSendingCommand();
}

void EthernetCU::ReplyToDevicePing(qint64 code)
{
    // Answers sent as a CAN device, for codes 51 and 56.
    if ((code != kSyntaxTCP && code != kSyntaxKeyboardSensors) || !myCAN)
        return;
    sendAndFlush(myCAN->ReplyToPing());
}

void EthernetCU::ReplyToAbfrageStatusDatenKonfiguration(qint64 packet, qint64 code)
{
    if ((code != kSyntaxTCP && code != kSyntaxKeyboardSensors) || !myCAN)
        return;
    // The first argument to the builder is always 0; only the packet number varies.
    sendAndFlush(myCAN->ReplyToAbfrageStatusDatenKonfiguration(0, packet));
}

// --- configuration data streams ---

bool EthernetCU::EntryUpload(const QString &section, const QString &entryText, qint64 syntax)
{
    if (syntax != kSyntaxTCP || !myCAN || entryText.isEmpty())
        return false;
    // A header frame, then one frame per 8 bytes of padded body. A 20-byte body is padded to 24,
    // which gives 1 + 3 = 4 frames.
    const QList<QByteArray> frames = ConfigTransfer::EntryUploadFrames(*myCAN, section, entryText);
    if (frames.isEmpty())
        return false;
    for (const QByteArray &frame : frames)
        sendAndFlush(frame);
    // A frame written while not connected is only logged, so the stream is
    // whole only when the link is still connected after the last one.
    return CheckPort();
}

void EthernetCU::GetConfigFileFromDevice(qint64 kind, qint64 syntax)
{
    if (syntax != kSyntaxTCP || !myCAN || kind < 0)
        return;
    const QList<QByteArray> frames = ConfigTransfer::ConfigFileRequestFrames(*myCAN, kind);
    // Each frame is flushed on its own, and nothing reports whether a send succeeded.
    for (const QByteArray &frame : frames)
        sendAndFlush(frame);
}

void EthernetCU::GetConfigLokinfoFromDevice(const QString &locoName, qint64 syntax)
{
    if (syntax != kSyntaxTCP || !myCAN || locoName.isEmpty())
        return;
    const QList<QByteArray> frames = ConfigTransfer::LokinfoRequestFrames(*myCAN, locoName);
    // The frames are the file-name request, then the name's first and second 8 bytes. For a 6-byte
    // name, the first frame carries the name plus 2 zero bytes and the second carries only zeros.
    for (const QByteArray &frame : frames)
        sendAndFlush(frame);
}
