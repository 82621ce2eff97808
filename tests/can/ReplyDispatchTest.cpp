// Routing of received frames: which frame tells the receiver what. Frames are
// written as on the bus: identifier word, hash, DLC, then the data bytes (UID
// first where there is one).
#include "can/CANMaster13.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include "DispatchRecordingReceiver.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Rec = DispatchRecordingReceiver;
using Calls = std::vector<std::string>;
using Colour = CanReplyReceiver::KeyColour;
using Keyboard = CanReplyReceiver::Keyboard;

// Decodes 13-byte frames written in hex through CANMaster13::ParseReplyZelm and compares the calls
// a DispatchRecordingReceiver records against expected lists. Most tests use expectRoutes, which
// runs each table row through dispatch on a fresh receiver and codec, so no collected state passes
// from one row to the next. Rows usually differ in one byte, the DLC or the response bit, to show
// exactly where a route starts and stops. The remaining tests read codec fields directly:
// list-file reception, per-codec status data buffers and frames cut short. kOwnUid becomes the
// codec's pCS2LocalID, so description requests naming it count as addressed to this program.
constexpr qint64 kOwnUid = 0x7A656C25;

// One table row: a readable name for SCOPED_TRACE, the frame as hex text, the receiver calls it
// must cause in that order, and whether the device monitor is shown.
struct Route
{
    const char *name;
    const char *frame;
    Calls expected;
    // Defaults to hidden, so rows that leave it out also check that monitor-only calls such as
    // AddPingReply stay away.
    bool monitorVisible = false;
};

class ReplyDispatchTest : public AppFixture
{
protected:
    // What one frame makes a fresh codec (own UID kOwnUid) tell its receiver.
    Calls dispatch(const QByteArray &frame, bool monitorVisible = false)
    {
        // A new receiver and codec per call, so a description half collected by one row cannot
        // leak into the next.
        Rec receiver;
        receiver.monitorVisible = monitorVisible;
        CANMaster13 codec(&receiver);
        // Without this the codec cannot tell a description request to us (0x003A with UID kOwnUid)
        // from one to another device.
        codec.pCS2LocalID = kOwnUid;
        codec.ParseReplyZelm(frame);
        return receiver.calls;
    }

    void expectRoutes(const std::vector<Route> &routes)
    {
        for (const Route &route : routes) {
            SCOPED_TRACE(route.name);
            const QByteArray frame = hexBytes(route.frame);
            // ASSERT stops the whole table at the first frame whose hex text is not 13 bytes long,
            // so a typo cannot show up as a wrong route.
            ASSERT_EQ(frame.size(), CanFrame::kSize) << "the table's frame is mistyped";
            EXPECT_EQ(dispatch(frame, route.monitorVisible), route.expected);
        }
    }
};

TEST_F(ReplyDispatchTest, FramesOfNoInterestAreDropped)
{
    // The identifier word holds the command shifted left by one, with bit 0 as the response flag:
    // 0x0009 is command 0x04 as a reply, 0x0008 the same command as a request, and 0x0160 gives
    // 0x01 << 7 | 0x60 >> 1 = 0xB0.
    expectRoutes({
        {"13 zero bytes: system frame with DLC 0", "0000 0000 00 00000000 00000000", {}},
        // Byte 0 bit 0 is bit 7 of the command: 0xB0, not the memory route 0x30.
        {"command 0xB0", "0160 0300 06 00000007 00 00 0000", {}},
        {"command 0x02 with response and full DLC", "0005 0300 08 00004005 01F4 0000", {}},
        {"command 0x03 with response and full DLC", "0007 0300 08 00004005 01F4 0000", {}},
        {"unknown command 0x31", "0062 0300 08 00004005 01F4 0000", {}},
        {"unknown command 0xFF", "01FF 0300 08 00004005 01F4 0000", {}},
    });
}

TEST_F(ReplyDispatchTest, LocoMessagesReachTheCabWindowsOfTheirUid)
{
    const qint64 loco = 0x4005;
    // Loco routes skip UIDs from 0x3000 to 0x3FFF, whose key rows are below. Speed needs DLC 6,
    // direction DLC 5 or more, and function DLC 6. Direction 1 sets forward, 3 toggles, 0 does
    // nothing, and 2 or 7 set backward. Function byte 0x0A is function 10, and any non-zero value
    // byte switches it on.
    expectRoutes({
        {"speed reply", "0009 0300 06 00004005 01F4 0000", {Rec::call("SetSpeed", loco, 49)}},
        {"speed seen as request", "0008 0300 06 00004005 01F4 0000", {Rec::call("SetSpeed", loco, 49)}},
        {"speed for an accessory-range UID", "0008 0300 06 00003005 01F4 0000", {}},
        {"speed for the last accessory UID", "0008 0300 06 00003FFF 01F4 0000", {}},
        {"speed for the first UID above the accessories", "0008 0300 06 00004000 01F4 0000",
         {Rec::call("SetSpeed", 0x4000, 49)}},
        {"speed for the last UID below the accessories", "0008 0300 06 00002FFF 01F4 0000",
         {Rec::call("SetSpeed", 0x2FFF, 49)}},
        {"speed with DLC 5", "0008 0300 05 00004005 01F4 0000", {}},
        {"direction 1 is forward", "000A 0300 05 00004005 01 000000", {Rec::call("SetDirection", loco, true)}},
        {"direction 2 is backward", "000B 0300 05 00004005 02 000000", {Rec::call("SetDirection", loco, false)}},
        {"direction 7 is backward", "000A 0300 05 00004005 07 000000", {Rec::call("SetDirection", loco, false)}},
        {"direction 3 toggles", "000A 0300 05 00004005 03 000000", {Rec::call("ToggleDirection", loco)}},
        {"direction 0 keeps", "000A 0300 05 00004005 00 000000", {}},
        {"direction with DLC 6", "000A 0300 06 00004005 01 000000", {Rec::call("SetDirection", loco, true)}},
        {"direction with DLC 4", "000A 0300 04 00004005 01 000000", {}},
        {"direction for an accessory UID", "000A 0300 05 00003800 01 000000", {}},
        {"function on", "000C 0300 06 00004005 0A 01 0000", {Rec::call("SetFunc", loco, 10, true)}},
        {"function on by any non-zero value", "000D 0300 06 00004005 1F FF 0000", {Rec::call("SetFunc", loco, 31, true)}},
        {"function off", "000C 0300 06 00004005 0A 00 0000", {Rec::call("SetFunc", loco, 10, false)}},
        {"function with DLC 5", "000C 0300 05 00004005 0A 01 0000", {}},
        {"function for an accessory UID", "000C 0300 06 00003000 0A 01 0000", {}},
    });
}

// Only the table's pairs are checked. Wire values up to 8 give 0, 1001 and above give 100, and
// 0x01F4 (500) gives 49 in the loco table.
TEST_F(ReplyDispatchTest, SpeedStepsAreTheInverseOfTheWireSpeed)
{
    struct Case
    {
        const char *name;
        qint64 raw;
        qint64 percent;
    };
    const Case cases[] = {
        {"0", 0, 0},       {"7 is below one step", 7, 0}, {"8 is one step", 8, 0},
        {"16", 16, 1},     {"1000", 1000, 99},           {"1001 is full", 1001, 100},
        {"1008", 1008, 100}, {"0xFFFF", 0xFFFF, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Command 0x04 with the response flag, UID 0x4005, and the raw speed as two big-endian
        // bytes.
        const QByteArray frame = CanFrame::build(0x04, true, hexBytes("0300"), CanFrame::be32(0x4005) + CanFrame::be16(c.raw));
        EXPECT_EQ(dispatch(frame), Calls{Rec::call("SetSpeed", 0x4005, c.percent)});
    }
}

TEST_F(ReplyDispatchTest, SystemMessagesReachCabWindowsDeviceMonitorAndPingList)
{
    // The booster text is built from the four UID bytes of the overload row below, 43 53 12 34. An
    // overload with UID 0 names "System" instead.
    const QString boosterText = QStringLiteral("Booster: ") + CANMaster13::TranslateUIDtoString(0x43, 0x53, 0x12, 0x34);
    // The sub-command is data byte 4: 00 stop, 01 go, 03 emergency stop, 0A overload, 0B system
    // status, 0C device identifier. Stop and go need DLC 5 and UID 0. Overload needs DLC 6, status
    // DLC 8, a UID and a shown monitor, and the identifier exactly DLC 7. Sub-command 08 has no
    // route.
    expectRoutes({
        {"stop", "0000 0300 05 00000000 00 000000", {Rec::call("SetStop"), Rec::call("DeviceMonitorSetStop")}},
        {"stop with DLC 4", "0000 0300 04 00000000 00 000000", {}},
        {"stop for one device", "0000 0300 05 00004005 00 000000", {}},
        {"go", "0001 0300 05 00000000 01 000000", {Rec::call("SetGo"), Rec::call("DeviceMonitorSetGo")}},
        {"go with DLC 6", "0000 0300 06 00000000 01 000000", {}},
        {"emergency stop of one loco", "0000 0300 05 00004007 03 000000", {Rec::call("SetSpeed", 0x4007, 0)}},
        {"emergency stop without UID", "0000 0300 05 00000000 03 000000", {}},
        {"overload of the system", "0001 0300 06 00000000 0A 01 0000",
         {Rec::call("SetUeberlast", "Booster"), Rec::call("DeviceMonitorSetUeberlast", "System")}},
        {"overload of a booster", "0001 0300 06 43531234 0A 01 0000",
         {Rec::call("SetUeberlast", "Booster"), Rec::call("DeviceMonitorSetUeberlast", boosterText)}},
        {"overload with DLC 5", "0001 0300 05 00000000 0A 01 0000", {}},
        {"system status, monitor shown", "0001 0300 08 43531234 0B 02 0123",
         {Rec::call("AddSystemStatusReply", 0x43531234, 2, 0x123)}, true},
        {"system status, monitor hidden", "0001 0300 08 43531234 0B 02 0123", {}},
        {"system status with DLC 7", "0001 0300 07 43531234 0B 02 0123", {}, true},
        {"system status without UID", "0001 0300 08 00000000 0B 02 0123", {}, true},
        {"device identifier", "0001 0300 07 53383801 0C 0005 00",
         {Rec::call("SetGeraeteKenner", 0x53383801, 5), Rec::call("SetPingListGeraeteKenner", 0x53383801, 5)}},
        {"device identifier with DLC 8", "0001 0300 08 53383801 0C 0005 00", {}},
        {"device identifier without UID", "0001 0300 07 00000000 0C 0005 00", {}},
        {"track-protocol enable seen on the bus", "0000 0300 06 53383801 08 07 0000", {}},
    });
}

TEST_F(ReplyDispatchTest, AccessoryAndMemoryRouteStatesColourTheirKeyboards)
{
    // Builds the single call a key change makes: keyboard, key number counted from 1, and colour.
    const auto key = [](Keyboard keyboard, qint64 number, Colour colour) {
        return Rec::call("SetWeichenstellungOfButtons", keyboard, number, colour);
    };
    const auto callOff = [](qint64 route) { return Rec::call("CheckForFuncMemoryRouteCallOff", route); };
    // Route numbers are the UID modulo 0xFFFFF, so 0xFFFFF wraps to 0 and 0xFFFFFFFF gives 4095.
    const qint64 wrappedRoute = qint64(0xFFFFFFFF) % 0xFFFFF;
    // UID 0x3000 is MM key 1 and 0x37FF key 2048. From 0x3800 the keys are DCC, and 0x4000 still
    // gives DCC key 2049. Position 0 to 3 give red, green, yellow and blue, and any non-zero power
    // byte counts. Route states 0, 3 and 255 also report the route as called off, and states from
    // 5 up give blue.
    expectRoutes({
        {"MM first key", "0016 0300 06 00003000 01 01 0000", {key(Keyboard::MM2, 1, Colour::Green)}},
        {"MM last key", "0016 0300 06 000037FF 00 01 0000", {key(Keyboard::MM2, 2048, Colour::Red)}},
        {"DCC first key, reply", "0017 0300 06 00003800 02 01 0000", {key(Keyboard::DCC, 1, Colour::Yellow)}},
        {"DCC last key", "0016 0300 06 00003FFF 03 01 0000", {key(Keyboard::DCC, 2048, Colour::Blue)}},
        {"beyond the DCC range", "0016 0300 06 00004000 00 FF 0000", {key(Keyboard::DCC, 2049, Colour::Red)}},
        {"below the accessory range", "0016 0300 06 00002FFF 00 01 0000", {}},
        {"position 4", "0016 0300 06 00003000 04 01 0000", {}},
        {"power off", "0016 0300 06 00003000 01 00 0000", {}},
        {"DLC 5", "0016 0300 05 00003000 01 01 0000", {}},
        {"route state 0", "0060 0300 06 00000007 00 00 0000",
         {key(Keyboard::MemoryRoutes, 7, Colour::Red), callOff(7)}},
        {"route state 1", "0061 0300 06 00000007 01 00 0000", {key(Keyboard::MemoryRoutes, 7, Colour::Green)}},
        {"route state 2", "0060 0300 06 00000007 02 00 0000", {key(Keyboard::MemoryRoutes, 7, Colour::Yellow)}},
        {"route state 3", "0060 0300 06 00000007 03 00 0000",
         {key(Keyboard::MemoryRoutes, 7, Colour::Invalid), callOff(7)}},
        {"route state 5", "0060 0300 06 00000007 05 00 0000", {key(Keyboard::MemoryRoutes, 7, Colour::Blue)}},
        {"route state 254", "0060 0300 06 00000007 FE 00 0000", {key(Keyboard::MemoryRoutes, 7, Colour::Blue)}},
        {"route state 255", "0060 0300 06 00000007 FF 00 0000",
         {key(Keyboard::MemoryRoutes, 7, Colour::Invalid), callOff(7)}},
        {"route 0xFFFFF wraps to 0", "0060 0300 06 000FFFFF 00 00 0000",
         {key(Keyboard::MemoryRoutes, 0, Colour::Red), callOff(0)}},
        {"route of the largest UID", "0060 0300 06 FFFFFFFF 00 00 0000",
         {key(Keyboard::MemoryRoutes, wrappedRoute, Colour::Red), callOff(wrappedRoute)}},
        {"route with DLC 5", "0060 0300 05 00000007 00 00 0000", {}},
        {"route without UID", "0060 0300 06 00000000 00 00 0000", {}},
    });
}

TEST_F(ReplyDispatchTest, MfxRepliesReachMfxWindowsAndFuelDisplays)
{
    const qint64 loco = 0x4005;
    // The value is optional because a read reply of DLC 6 carries no value byte.
    const auto read = [loco](qint64 cv, qint64 index, std::optional<qint64> value) {
        return Rec::call("ResponseToCVDataAvailable", loco, cv, index, value);
    };
    const auto written = [loco](qint64 cv, qint64 index, bool success) {
        return Rec::call("ResponseToWriteMfxCV", loco, cv, index, success);
    };
    // The two bytes after the UID hold the index in the top 6 bits and the CV in the low 10 bits:
    // 0x1523 gives index 5 and CV 0x123, and 0x0891 gives index 2 and CV 145. Loco UIDs count only
    // from 0x4000 to 0x7FFF. The fuel level is reported for index minus one (2 gives 1, 0 gives
    // -1). A write counts as confirmed only when result bits 0xC0 are both set, yet a failed write
    // still updates the fuel display.
    expectRoutes({
        {"read reply", "000F 0300 07 00004005 1523 42 00", {read(0x123, 5, 0x42)}},
        {"read request seen on the bus", "000E 0300 07 00004005 1523 42 00", {}},
        {"read reply above the mfx range", "000F 0300 07 00008001 1523 42 00", {}},
        {"read reply below the mfx range", "000F 0300 07 00003FFF 1523 42 00", {}},
        {"read reply at the top of the mfx range", "000F 0300 07 00007FFF 1523 42 00",
         {Rec::call("ResponseToCVDataAvailable", 0x7FFF, 0x123, 5, std::optional<qint64>(0x42))}},
        // A reply that carries no value byte hands over no value, not a 0.
        {"read reply without value byte", "000F 0300 06 00004005 1523 00 00", {read(0x123, 5, std::nullopt)}},
        {"fuel level", "000F 0300 07 00004005 0891 80 00", {read(145, 2, 0x80), Rec::call("SetFuelActual", loco, 1, 0x80)}},
        {"fuel level at index 0", "000F 0300 07 00004005 0091 80 00",
         {read(145, 0, 0x80), Rec::call("SetFuelActual", loco, -1, 0x80)}},
        {"fuel level with DLC 6", "000F 0300 06 00004005 0891 80 00", {read(145, 2, std::nullopt)}},
        {"fuel level with DLC 8", "000F 0300 08 00004005 0891 80 00", {read(145, 2, 0x80)}},
        {"fuel capacity at index 3", "000F 0300 07 00004005 0C92 64 00",
         {read(146, 3, 100), Rec::call("SetFuelCapacity", loco, 1, 100, 3)}},
        {"fuel capacity at index 1", "000F 0300 07 00004005 0492 64 00",
         {read(146, 1, 100), Rec::call("SetFuelCapacity", loco, 0, 100, 1)}},
        {"fuel capacity at index 2", "000F 0300 07 00004005 0892 64 00",
         {read(146, 2, 100), Rec::call("SetFuelCapacity", loco, 0, 100, 2)}},
        {"fuel capacity at index 0", "000F 0300 07 00004005 0092 64 00",
         {read(146, 0, 100), Rec::call("SetFuelCapacity", loco, 0, 100, 0)}},
        // Only CVs 145 and 146 are fuel values, not CVs sharing their low byte.
        {"CV 401 is no fuel", "000F 0300 07 00004005 0991 80 00", {read(401, 2, 0x80)}},
        {"CV 657 is no fuel", "000F 0300 07 00004005 0A91 80 00", {read(657, 2, 0x80)}},
        {"CV 913 is no fuel", "000F 0300 07 00004005 0B91 80 00", {read(913, 2, 0x80)}},
        {"CV 402 is no capacity", "000F 0300 07 00004005 0D92 64 00", {read(402, 3, 100)}},
        {"write confirmed by C0", "0011 0300 08 00004005 1523 42 C0", {written(0x123, 5, true)}},
        {"write confirmed by FF", "0011 0300 08 00004005 1523 42 FF", {written(0x123, 5, true)}},
        {"write failed with 80", "0011 0300 08 00004005 1523 42 80", {written(0x123, 5, false)}},
        {"write failed with 40", "0011 0300 08 00004005 1523 42 40", {written(0x123, 5, false)}},
        {"write request seen on the bus", "0010 0300 08 00004005 1523 42 C0", {}},
        {"write reply with DLC 7", "0011 0300 07 00004005 1523 42 C0", {}},
        {"write reply outside the mfx range", "0011 0300 08 00008001 1523 42 C0", {}},
        {"fuel level written", "0011 0300 08 00004005 0491 80 C0",
         {written(145, 1, true), Rec::call("SetFuelActual", loco, 0, 0x80)}},
        {"fuel capacity written", "0011 0300 08 00004005 0C92 64 00",
         {written(146, 3, false), Rec::call("SetFuelCapacity", loco, 1, 100, 3)}},
        {"CV 913 written is no fuel", "0011 0300 08 00004005 0B91 80 C0", {written(913, 2, true)}},
    });
}

TEST_F(ReplyDispatchTest, SensorEventsMarkOneContactOfTheirDevice)
{
    // Sensor frames carry a 16-bit identifier and a 16-bit contact instead of a UID: 0005 0102 is
    // device 5, contact 258.
    const auto sensor = [](qint64 identifier, qint64 contact, Colour colour) {
        return Rec::call("SetWeichenstellungOfSensor", identifier, contact, colour);
    };
    // A non-zero new state (byte 7) means occupied and zero means free. The old state is not read,
    // nor is the response bit. Events need DLC 8, and a poll reply of DLC 8 is dropped.
    expectRoutes({
        {"contact occupied", "0023 0300 08 0005 0102 00 01 0000", {sensor(5, 258, Colour::Yellow)}},
        {"contact free", "0023 0300 08 0005 0102 01 00 0000", {sensor(5, 258, Colour::Invalid)}},
        {"new state 2 is occupied", "0023 0300 08 0005 0102 00 02 0000", {sensor(5, 258, Colour::Yellow)}},
        {"event seen as request", "0022 0300 08 FFFF FFFF 00 01 0000", {sensor(0xFFFF, 0xFFFF, Colour::Yellow)}},
        {"event with DLC 7", "0023 0300 07 0005 0102 00 01 0000", {}},
        {"poll reply with DLC 8", "0021 0300 08 00000000 01 80 01 00", {}},
    });
}

TEST_F(ReplyDispatchTest, PollReplyMarksTheSixteenContactsOfItsModule)
{
    // Module byte 01 covers contacts 17 to 32, and the 16-bit mask 80 01 marks both end contacts
    // occupied. The poll reply uses sensor identifier 0.
    Calls expected;
    for (qint64 contact = 17; contact <= 32; ++contact) {
        const bool occupied = contact == 17 || contact == 32;
        expected.push_back(Rec::call("SetWeichenstellungOfSensor", 0, contact, occupied ? Colour::Yellow : Colour::Invalid));
    }
    EXPECT_EQ(dispatch(hexBytes("0021 0300 07 00000000 01 80 01 00")), expected);
    EXPECT_EQ(dispatch(hexBytes("0020 0300 07 00000000 01 80 01 00")), expected) << "the response bit is not looked at";
}

TEST_F(ReplyDispatchTest, IgnoringSensorEventsSilencesBothS88Frames)
{
    // An application-wide setting: it is read from app() while the frame is decoded, not from the
    // codec.
    app().gSyntaxCS2IgnoreSensorEvents = true;
    EXPECT_EQ(dispatch(hexBytes("0021 0300 07 00000000 01 80 01 00")), Calls{});
    EXPECT_EQ(dispatch(hexBytes("0023 0300 08 0005 0102 00 01 0000")), Calls{});
}

TEST_F(ReplyDispatchTest, PingAndStatusDataFramesAreAnsweredOrCollected)
{
    const qint64 device = 0x53383801;
    // Ping 0x0030 gets an answer only as a request with a non-zero hash and DLC 0. Ping and
    // bootloader answers need DLC 8 and a UID, and version bytes 01 02 become "1.2" and 03 0A
    // "3.10". A description closing frame with nothing collected reports nothing for index 0 but
    // an empty channel record for other indexes, and only with the monitor shown.
    expectRoutes({
        {"ping to all devices", "0030 4711 00 00000000 00000000", {Rec::call("CheckCS2ReplyToPing")}},
        {"ping with hash 0", "0030 0000 00 00000000 00000000", {}},
        {"ping with data", "0030 4711 04 7A656C25 00000000", {}},
        {"ping answer, monitor hidden", "0031 0300 08 53383801 0102 0040", {Rec::call("AddPingResult", device, 0x40)}},
        {"ping answer, monitor shown", "0031 0300 08 53383801 0102 0040",
         {Rec::call("AddPingReply", device, "1.2", 0x40), Rec::call("AddPingResult", device, 0x40)}, true},
        {"ping answer with DLC 7", "0031 0300 07 53383801 0102 0040", {}},
        {"ping answer without UID", "0031 0300 08 00000000 0102 0040", {}},
        {"bootloader answer", "0037 0300 08 53383801 030A 0040",
         {Rec::call("AddPingReply", device, "3.10", 0x40), Rec::call("AddPingResult", device, 0x40)}, true},
        {"bootloader request", "0036 0300 08 53383801 030A 0040", {}},
        {"bootloader answer with DLC 7", "0037 0300 07 53383801 030A 0040", {}},
        {"bootloader answer without UID", "0037 0300 08 00000000 030A 0040", {}},
        {"description request to us", "003A 0300 05 7A656C25 00 000000",
         {Rec::call("CheckCS2ReplyToAbfrageStatusDatenKonfiguration")}},
        {"channel request to us", "003A 0300 05 7A656C25 01 000000", {}},
        {"description request to another device", "003A 0300 05 53383801 00 000000", {}},
        {"description request with DLC 6", "003A 0300 06 7A656C25 00 000000", {}},
        {"description closed with nothing collected", "003B 0300 05 53383801 00 000000", {}, true},
        {"channel closed with nothing collected", "003B 0300 05 53383801 02 000000",
         {Rec::call("AddConfigReplyChannelConfig", device, 2, QByteArray())}, true},
        {"channel closed, monitor hidden", "003B 0300 05 53383801 02 000000", {}},
        {"status data with DLC 7", "003B 0300 07 53383801 02 000000", {}, true},
        {"status data with DLC 4", "003B 0300 04 53383801 02 000000", {}, true},
    });
}

TEST_F(ReplyDispatchTest, OwnAnswersOnlyWhileReplyToPingIsOn)
{
    // The same setting guards both of our own answers: the reply to a ping and the reply to a
    // description request.
    app().gSyntaxCS2ReplyToPing = false;
    EXPECT_EQ(dispatch(hexBytes("0030 4711 00 00000000 00000000")), Calls{});
    EXPECT_EQ(dispatch(hexBytes("003A 0300 05 7A656C25 00 000000")), Calls{});
}

TEST_F(ReplyDispatchTest, ConfigurationDataFramesReachTheStreamReception)
{
    // A codec without a receiver: this route only fills codec fields.
    CANMaster13 codec;
    codec.InitListBuffer("lokinfo");

    // Command 0x20 without the response flag. The reply 0x0041 then takes the data bytes as the
    // new list file name.
    codec.ParseReplyZelm(hexBytes("0040 0300 08 6C6F6B73 00000000"));
    EXPECT_EQ(codec.pListFileName, u"lokinfo") << "a request seen on the bus starts nothing";
    codec.ParseReplyZelm(hexBytes("0041 0300 08 6C6F6B73 00000000"));
    EXPECT_EQ(codec.pListFileName, u"loks");

    // The 0x0042/0x0043 header needs DLC 6 or 7: a 32-bit length, then a 16-bit checksum.
    codec.ParseReplyZelm(hexBytes("0042 0300 05 00000100 1234 0000"));
    EXPECT_EQ(codec.pListLength, 0) << "DLC 5 is no header";
    codec.ParseReplyZelm(hexBytes("0042 0300 06 00000100 1234 0000"));
    EXPECT_EQ(codec.pListLength, 0x100);
    EXPECT_EQ(codec.pListCheckSum, 0x1234);
    codec.ParseReplyZelm(hexBytes("0043 0300 07 00000200 4321 0000"));
    EXPECT_EQ(codec.pListLength, 0x200);
    // A DLC 8 frame appends its bytes. The two headers before it added nothing to pListBuffer.
    codec.ParseReplyZelm(hexBytes("0043 0300 08 01020304 05060708"));
    EXPECT_EQ(codec.pListBuffer, hexBytes("0102030405060708"));
}

// Every prefix of a frame of every row reaches the dispatch as a buffer of
// exactly that size, so reading past the end is caught by the sanitizer.
TEST_F(ReplyDispatchTest, ShortFramesAreReadAsZeroPaddedAndNeverPastTheirEnd)
{
    // One frame of each route above, including a closing frame and list reception frames, all run
    // on one codec.
    const char *const frames[] = {
        "0009 0300 06 00004005 01F4 0000", "000A 0300 05 00004005 01 000000", "000C 0300 06 00004005 0A 01 0000",
        "0000 0300 05 00000000 00 000000", "0001 0300 06 43531234 0A 01 0000", "0001 0300 08 43531234 0B 02 0123",
        "0001 0300 07 53383801 0C 0005 00", "0016 0300 06 00003000 01 01 0000", "000F 0300 07 00004005 0891 80 00",
        "0011 0300 08 00004005 0C92 64 C0", "0021 0300 07 00000000 01 80 01 00", "0023 0300 08 0005 0102 00 01 0000",
        "0030 4711 00 00000000 00000000", "0031 0300 08 53383801 0102 0040", "0037 0300 08 53383801 030A 0040",
        "003A 0300 05 7A656C25 00 000000", "003B 0300 08 01020304 05060708", "003B 0300 05 53383801 00 000000",
        "0041 0300 08 6C6F6B73 00000000", "0043 0300 06 00000010 1234 0000", "0043 0300 08 01020304 05060708",
        "0060 0300 06 00000007 00 00 0000",
    };
    Rec receiver;
    receiver.monitorVisible = true;
    CANMaster13 codec(&receiver);
    codec.pCS2LocalID = kOwnUid;
    for (const char *text : frames) {
        const QByteArray full = hexBytes(text);
        for (qsizetype length = 0; length <= full.size(); ++length) {
            SCOPED_TRACE(std::string(text) + " cut to " + std::to_string(length));
            // At least one byte is allocated, so even a zero-length cut has its own pointer.
            const auto exact = std::make_unique<char[]>(size_t(qMax<qsizetype>(length, 1)));
            std::copy(full.cbegin(), full.cbegin() + length, exact.get());
            // fromRawData does not copy, so the codec reads straight from the exact allocation,
            // which lives until the call returns.
            codec.ParseReplyZelm(QByteArray::fromRawData(exact.get(), length));
        }
    }

    // A mfx read reply cut after its DLC: the UID reads as 0, outside the mfx
    // range, so nothing is handed on; cut inside the value, the value reads 0.
    EXPECT_EQ(dispatch(hexBytes("000F 0300 07")), Calls{});
    // The DLC still claims a value byte, so the missing byte reads as 0 rather than as no value,
    // unlike the DLC 6 row of the mfx table.
    EXPECT_EQ(dispatch(hexBytes("000F 0300 07 00004005 1523")),
              Calls{Rec::call("ResponseToCVDataAvailable", 0x4005, 0x123, 5, std::optional<qint64>(0))});
}

TEST_F(ReplyDispatchTest, EachCodecCollectsItsOwnDescription)
{
    Rec first;
    Rec second;
    first.monitorVisible = second.monitorVisible = true;
    CANMaster13 a(&first);
    CANMaster13 b(&second);
    // Packet hashes 0x0301 and 0x0302 are consecutive, so b keeps both of its packets as one
    // description.
    a.ParseReplyZelm(hexBytes("003B 0301 08 00 000000 00000001"));
    b.ParseReplyZelm(hexBytes("003B 0301 08 00 000000 00000002"));
    b.ParseReplyZelm(hexBytes("003B 0302 08 41 000000 00000000"));
    EXPECT_EQ(a.pStatusDatenBuffer, hexBytes("00 000000 00000001"));
    EXPECT_EQ(b.pStatusDatenBuffer, hexBytes("00 000000 00000002 41 000000 00000000"));

    // Closing frame, DLC 5, index 1: a hands its 8 collected bytes on undecoded as a channel
    // record and empties only its own buffer.
    a.ParseReplyZelm(hexBytes("003B 0303 05 53383801 01 000000"));
    EXPECT_EQ(first.calls, Calls{Rec::call("AddConfigReplyChannelConfig", 0x53383801, 1, hexBytes("00 000000 00000001"))});
    EXPECT_EQ(b.pStatusDatenBuffer.size(), 16) << "closing on one link leaves the other's collection";
}

} // namespace
