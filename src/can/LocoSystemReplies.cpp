// What the bus reports about locomotives, the system state, accessories and
// memory routes, handed to the windows that show it.
#include "can/CANMaster13.h"

using KeyColour = CanReplyReceiver::KeyColour;
using Keyboard = CanReplyReceiver::Keyboard;

void CANMaster13::handleLocoMessage(const CanFrame::Fields &f)
{
    const auto &d = f.data;
    switch (f.command) {
    case 0x04: {
        if (f.dlc < 6)
            return;
        // The inverse of the wire speed we send (steps * 8, 1008 for full speed).
        const qint64 raw = d[4] * 256 + d[5];
        const qint64 steps = raw <= 7 ? 0 : raw <= 1000 ? raw / 8 : 126;
        receiver().SetSpeedSteps(f.uid, steps);
        break;
    }
    case 0x05:
        if (f.dlc < 5 || d[4] == 0)
            return;
        if (d[4] == 3)
            receiver().ToggleDirection(f.uid);
        else
            receiver().SetDirection(f.uid, d[4] == 1);
        break;
    case 0x06:
        if (f.dlc < 6)
            return;
        receiver().SetFunc(f.uid, d[4], d[5] > 0);
        break;
    default:
        break;
    }
}

void CANMaster13::handleSystemMessage(const CanFrame::Fields &f)
{
    const auto &d = f.data;
    CanReplyReceiver &r = receiver();
    switch (d[4]) {
    case 0x00:
        if (f.uid == 0 && f.dlc == 5) {
            r.SetStop();
            r.DeviceMonitorSetStop();
        }
        break;
    case 0x01:
        if (f.uid == 0 && f.dlc == 5) {
            r.SetGo();
            r.DeviceMonitorSetGo();
        }
        break;
    case 0x03:
        // Emergency stop of one locomotive.
        if (f.uid != 0 && f.dlc == 5)
            r.SetSpeed(f.uid, 0);
        break;
    case 0x0A:
        if (f.dlc == 6) {
            r.SetUeberlast(QStringLiteral("Booster"));
            r.DeviceMonitorSetUeberlast(f.uid != 0
                ? QStringLiteral("Booster: ") + TranslateUIDtoString(d[0], d[1], d[2], d[3])
                : QStringLiteral("System"));
        }
        break;
    case 0x0B:
        if (f.uid != 0 && f.dlc == 8 && r.DeviceMonitorVisible())
            r.AddSystemStatusReply(f.uid, d[5], d[6] * 256 + d[7]);
        break;
    case 0x0C:
        if (f.uid != 0 && f.dlc == 7) {
            const qint64 identifier = d[5] * 256 + d[6];
            r.SetGeraeteKenner(f.uid, identifier);
            r.SetPingListGeraeteKenner(f.uid, identifier);
        }
        break;
    default:
        break;
    }
}

void CANMaster13::handleAccessoryMessage(const CanFrame::Fields &f)
{
    const qint64 position = f.data[4];
    const qint64 power = f.data[5];
    // Power 0 is the switching-off frame that follows every switching: the key
    // keeps the colour of the position.
    if (f.dlc < 6 || f.uid < 0x3000 || power < 1 || position > 3)
        return;
    static constexpr KeyColour colours[] = {KeyColour::Red, KeyColour::Green, KeyColour::Yellow, KeyColour::Blue};
    if (f.uid <= 0x37FF)
        receiver().SetWeichenstellungOfButtons(Keyboard::MM2, f.uid - 0x2FFF, colours[position]);
    else
        receiver().SetWeichenstellungOfButtons(Keyboard::DCC, f.uid - 0x37FF, colours[position]);
}

void CANMaster13::handleMemoryRouteMessage(const CanFrame::Fields &f)
{
    const qint64 route = f.uid % 0xFFFFF;
    const qint64 state = f.data[4];
    KeyColour colour = KeyColour::Invalid;
    switch (state) {
    case 0: colour = KeyColour::Red; break;
    case 1: colour = KeyColour::Green; break;
    case 2: colour = KeyColour::Yellow; break;
    case 5:
    case 254: colour = KeyColour::Blue; break;
    default: break;
    }
    receiver().SetWeichenstellungOfButtons(Keyboard::MemoryRoutes, route, colour);
    // A route that is set or being set keeps the function buttons that call it.
    if (state != 1 && state != 2 && state != 5 && state != 254)
        receiver().CheckForFuncMemoryRouteCallOff(route);
}
