// The command methods of the serial link: each checks its guard, builds its
// frame with the link's codec, writes it and waits the command delay. Guards
// refuse silently; a frame the builder refuses is logged, not sent.
#include "transport/SerialCU.h"

#include "App.h"
#include "mfx/MfxAddress.h"
#include "transport/ConfigTransfer.h"

namespace {


// Shared by the CV write and the CV-and-index request: cv 0 to 1023 and index 0 to 63, inclusive;
// cv 1024 or index 64 makes the command send nothing.
bool mfxAddressValid(qint64 cv, qint64 index)
{
    return cv >= 0 && cv <= 1023 && index >= 0 && index <= 63;
}

} // namespace

// The path of every logged command: the frame is written with its traffic-log line, then the
// command wait, which processes events and so may run the receive path before this returns.
void SerialCU::command(const QByteArray &frame)
{
    WriteFastStringCCSchnitte2(frame);
    WaitAfterSendingCommand();
}

void SerialCU::FreigabeCCSchnitte2()
{
    // Each command starts with this check; with no codec nothing is built, written or waited for.
    if (!myCAN)
        return;
    command(myCAN->Freigabe());
}

void SerialCU::NotHaltCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->Nothalt());
}

void SerialCU::MagnetBefehlMitAusCCSchnitte2(qint64 address, qint64 position, qint64 code, qint64 switchingTime)
{
    if (!myCAN || address < 1)
        return;
    // The on frame gets no command wait; the hold follows it at once, and only the off frame, sent
    // through command, waits the command delay. An address below 1 sends neither frame.
    WriteFastStringCCSchnitte2(myCAN->MagnetBefehlAn(address, position, code));
    if (switchingTime >= 0)
        WaitMilliseconds(switchingTime);
    else
        WaitMagnetSwitchingTime();
    command(myCAN->MagnetBefehlAus(address, position, code));
}

void SerialCU::MagnetRotCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime)
{
    MagnetBefehlMitAusCCSchnitte2(address, 0, code, switchingTime);
}

void SerialCU::MagnetGruenCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime)
{
    MagnetBefehlMitAusCCSchnitte2(address, 1, code, switchingTime);
}

void SerialCU::MagnetGelbCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime)
{
    MagnetBefehlMitAusCCSchnitte2(address, 2, code, switchingTime);
}

void SerialCU::MagnetBlauCCSchnitte2(qint64 address, qint64 code, qint64 switchingTime)
{
    MagnetBefehlMitAusCCSchnitte2(address, 3, code, switchingTime);
}

void SerialCU::LokBefehlCCSchnitte2speed(qint64 uid, qint64 speed)
{
    if (!myCAN || uid < 1)
        return;
    command(myCAN->LokBefehl(uid, speed));
}

void SerialCU::LokUmschaltenCCSchnitte2(qint64 uid, qint64 speed, qint64 direction)
{
    if (!myCAN || uid < 1)
        return;
    // The loco stops before it turns, and at least one tick lies between the
    // frames even without a command delay.
    LokBefehlCCSchnitte2speed(uid, 0);
    // With gDelayTicksCommand 0 or less the stop's command wait is a single event pass, so a 17 ms
    // wait goes before and after the turn frame; otherwise the turn frame gets the command wait.
    const bool commandDelay = app().gDelayTicksCommand > 0;
    if (!commandDelay)
        Wait16milliseconds();
    WriteFastStringCCSchnitte2(myCAN->LokUmschalten(uid, direction));
    if (commandDelay)
        WaitAfterSendingCommand();
    else
        Wait16milliseconds();
    // A speed below 1 leaves the loco stopped; speed 5 gives three frames: stop, turn, speed 5.
    if (speed >= 1)
        LokBefehlCCSchnitte2speed(uid, speed);
}

void SerialCU::FunktionsBefehlCCSchnitte2(qint64 uid, qint64 function, bool on)
{
    // Function 32 or a negative number sends nothing.
    if (!myCAN || uid < 1 || function < 0 || function > 31)
        return;
    command(myCAN->FunktionsBefehl(uid, function, on));
}

void SerialCU::GleisFormateFreigebenCCSchnitte2(bool mm, bool dcc, bool mfx)
{
    if (!myCAN)
        return;
    command(myCAN->GleisProtokollFreischalten(mm, dcc, mfx));
}

void SerialCU::RequestDeviceChannelCCSchnitte2(qint64 uid, qint64 index)
{
    // Any uid passes here; only a negative index is refused.
    if (!myCAN || index < 0)
        return;
    command(myCAN->AbfrageStatusDatenKonfiguration(uid, index));
}

void SerialCU::RequestDevicePingCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->Ping());
}

void SerialCU::RequestDeviceMesswertCCSchnitte2(qint64 uid, qint64 channel)
{
    if (!myCAN || channel < 0)
        return;
    command(myCAN->AbfrageStatusMesswert(uid, channel));
}

void SerialCU::CVRequestCCSchnitte2mfxLokSpeedtable(qint64 uid, qint64 cv)
{
    // The mfx commands need a uid of at least MfxAddress::kFirstUid; cv is not range-checked for
    // the speed table.
    if (!myCAN || uid < MfxAddress::kFirstUid)
        return;
    command(myCAN->GetCVmfxLokSpeedtable(uid, cv));
}

void SerialCU::CVWriteCCSchnitte2mfx(qint64 uid, qint64 cv, qint64 index, qint64 value)
{
    if (!myCAN || uid < MfxAddress::kFirstUid || !mfxAddressValid(cv, index))
        return;
    command(myCAN->SetCVmfxSingle(uid, cv, index, value));
}

void SerialCU::CVRequestCCSchnitte2mfxCVandIndex(qint64 uid, qint64 cv, qint64 index, qint64 count)
{
    // Besides the address check, count must be 1 or more.
    if (!myCAN || uid < MfxAddress::kFirstUid || !mfxAddressValid(cv, index) || count < 1)
        return;
    command(myCAN->GetCVmfxCVandIndex(uid, cv, index, count));
}

void SerialCU::CVRequestCCSchnitte2mfxBlockbeschreibung(qint64 uid, qint64 cv)
{
    if (!myCAN || uid < MfxAddress::kFirstUid)
        return;
    command(myCAN->GetCVmfxBlockbeschreibung(uid, cv));
}

void SerialCU::MemoryFahrstrasseAktivierenCCSchnitte2(qint64 route, qint64 second)
{
    if (!myCAN || route < 1)
        return;
    command(myCAN->MemoryFahrstrasseAktivieren(route, second));
}

void SerialCU::ReplyToDevicePingCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->ReplyToPing());
}

void SerialCU::ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(qint64 packet)
{
    if (!myCAN)
        return;
    // The builder's first argument is fixed at 0; only packet comes from the caller.
    command(myCAN->ReplyToAbfrageStatusDatenKonfiguration(0, packet));
}

void SerialCU::DeviceBootAllCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->BootloaderCANResetAllDevices());
}

void SerialCU::S88AbfrageGeraetekennerCCSchnitte2(qint64 uid)
{
    if (!myCAN)
        return;
    // No uid check: every value reaches the builder.
    command(myCAN->AbfrageAutomatikGeratekennung(uid));
}

void SerialCU::DeviceSetMfxAccessoryWakeUpCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->SetMfxAccessoryWakeUp());
}

void SerialCU::LokDecoderReset(qint64 uid)
{
    if (!myCAN || uid < 1)
        return;
    // Logging is off, yet sendFrame still logs a refused zero frame, and the command wait still
    // follows.
    sendFrame(myCAN->LokDecoderReset(uid), false);
    WaitAfterSendingCommand();
}

void SerialCU::DeviceStatusCCSchnitte2()
{
    if (!myCAN)
        return;
    command(myCAN->DeviceStatus());
}

void SerialCU::GetConfigFileFromDeviceCCSchnitte2(qint64 kind)
{
    if (!myCAN || kind < 0)
        return;
    // Each frame the list holds is written in order with its own command wait; an empty list sends
    // nothing.
    for (const QByteArray &frame : ConfigTransfer::ConfigFileRequestFrames(*myCAN, kind))
        command(frame);
}

void SerialCU::GetConfigLokinfoFromDeviceCCSchnitte2(const QString &locoName)
{
    if (!myCAN || locoName.isEmpty())
        return;
    // Same per-frame write and wait as the file request; an empty name builds no frames.
    for (const QByteArray &frame : ConfigTransfer::LokinfoRequestFrames(*myCAN, locoName))
        command(frame);
}
