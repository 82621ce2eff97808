// Answers of mfx decoders to reads and writes, and S88 feedback, handed to the
// mfx windows, the cab windows (fuel values) and the sensor lists.
#include "App.h"
#include "can/CANMaster13.h"
#include "can/MfxFuelCVs.h"
#include "mfx/MfxAddress.h"

namespace {

// The configuration address in data bytes 4-5: index * 1024 + CV.
qint64 cvOf(const CanFrame::Fields &f)
{
    return (f.data[4] & 3) * 256 + f.data[5];
}

qint64 indexOf(const CanFrame::Fields &f)
{
    return f.data[4] >> 2;
}

} // namespace

void CANMaster13::handleMfxReadReply(const CanFrame::Fields &f)
{
    if (!MfxAddress::isMfxUid(f.uid))
        return;
    // The value byte is there only when the DLC covers it; a shorter reply
    // tells the window that the read failed, not that the byte is 0.
    const std::optional<qint64> value = f.dlc >= 7 ? std::optional<qint64>(f.data[6]) : std::nullopt;
    receiver().ResponseToCVDataAvailable(f.uid, cvOf(f), indexOf(f), value);
    if (f.dlc == 7)
        handleFuelValue(f);
}

void CANMaster13::handleMfxWriteReply(const CanFrame::Fields &f)
{
    if (!MfxAddress::isMfxUid(f.uid))
        return;
    receiver().ResponseToWriteMfxCV(f.uid, cvOf(f), indexOf(f), (f.data[7] & 0xC0) == 0xC0);
    handleFuelValue(f);
}

// The game-world fuel values of a locomotive: level at CV 145, capacity at CV
// 146, the index naming the fuel. The whole CV number is compared: CVs 401, 657
// and 913 share the low byte of 145 but are other values.
void CANMaster13::handleFuelValue(const CanFrame::Fields &f)
{
    const qint64 cv = cvOf(f);
    const qint64 n = indexOf(f);
    const qint64 value = f.data[6];
    if (cv == kFuelLevelCV)
        receiver().SetFuelActual(f.uid, n - 1, value);
    else if (cv == kFuelCapacityCV)
        receiver().SetFuelCapacity(f.uid, (n - 1) / 2, value, n);
}

void CANMaster13::handleS88Poll(const CanFrame::Fields &f)
{
    if (app().gSyntaxCS2IgnoreSensorEvents)
        return;
    // Polled modules are those of the central unit itself: device identifier 0.
    const qint64 firstContact = qint64(f.data[4]) * 16 + 1;
    qint64 states = f.data[5] * 256 + f.data[6];
    for (qint64 contact = firstContact; contact < firstContact + 16; ++contact) {
        receiver().SetWeichenstellungOfSensor(
            0, contact, states % 2 == 1 ? CanReplyReceiver::KeyColour::Yellow : CanReplyReceiver::KeyColour::Invalid);
        states /= 2;
    }
}

void CANMaster13::handleS88Event(const CanFrame::Fields &f)
{
    if (app().gSyntaxCS2IgnoreSensorEvents)
        return;
    const auto &d = f.data;
    const qint64 identifier = d[0] * 256 + d[1];
    const qint64 contact = d[2] * 256 + d[3];
    receiver().SetWeichenstellungOfSensor(
        identifier, contact, d[5] >= 1 ? CanReplyReceiver::KeyColour::Yellow : CanReplyReceiver::KeyColour::Invalid);
}
