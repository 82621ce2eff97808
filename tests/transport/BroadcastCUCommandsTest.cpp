// The UDP link's command methods: which syntax codes and arguments send which
// frames (as the fake central unit receives them), the waits after each, and
// uploads and configuration-file requests.
#include "transport/BroadcastCUFixture.h"

#include "transport/ConfigTransfer.h"

namespace {

// The mfx locomotive uid shared by the locomotive, mfx-configuration and timing tests; a uid of 0
// is refused in every locomotive row below.
constexpr qint64 kMfxUid = 0x4005;
// One table entry: a label shown when the check fails, the call on the link, and the frames the
// fake central unit must receive in order; an empty list means the call must send nothing.
struct Row
{
    std::string name;
    std::function<void()> call;
    QList<QByteArray> expected;
};

} // namespace

// Each test feeds a table of calls to checkRows, and most expected frames come from the reference
// codec rather than from literal bytes, so the link and the codec must encode identically.
class BroadcastCUCommandsTest : public BroadcastCUFixture
{
protected:
    // The base SetUp runs first so the fake exists before answering is turned off; ref.Init() then
    // readies the reference codec before any row builds its expected frames.
    void SetUp() override
    {
        BroadcastCUFixture::SetUp();
        fake.setAnswering(false);
        ref.Init();
    }

    // Frames are compared as hex strings so a mismatch prints readable bytes, and the row name is
    // added to the message to tell which row failed, since the loop keeps going after a failure.
    void checkRows(const std::vector<Row> &rows)
    {
        for (const Row &row : rows)
            EXPECT_EQ(hexList(framesSentBy(row.call)), hexList(row.expected)) << row.name;
    }

    // The codec the link's frames are compared with: built and initialised like the link's.
    CANMaster13 ref;
};

// CAN syntax codes 61, 64 and 67 send; 51, 62, 201 and 1290 send nothing for LokBefehl, while 1290
// and 1291 are the only codes XLokBefehl accepts.
TEST_F(BroadcastCUCommandsTest, LocomotiveCommands)
{
    BroadcastCU &l = *link;
    const qint64 uid = kMfxUid;
    // LokUmschalten sends three frames in order: stop, change direction, then the old speed again.
    // FunktionsBefehl accepts function numbers 0 to 31 only, so 32 and -1 send nothing on both CAN
    // and Z21 codes.
    checkRows({
        {"LokBefehl, exact bytes", [&] { l.LokBefehl(uid, 40, 61); }, {fromHex("00 08 03 00 06 00 00 40 05 01 40 00 00")}},
        {"LokBefehl 64", [&] { l.LokBefehl(uid, 126, 64); }, {ref.LokBefehl(uid, 126)}},
        {"LokBefehl 67", [&] { l.LokBefehl(uid, 0, 67); }, {ref.LokBefehl(uid, 0)}},
        {"LokBefehl: the TCP code", [&] { l.LokBefehl(uid, 40, 51); }, {}},
        {"LokBefehl: a keyboard code", [&] { l.LokBefehl(uid, 40, 62); }, {}},
        {"LokBefehl: no Z21 branch", [&] { l.LokBefehl(uid, 40, 1290); }, {}},
        {"LokBefehl: the serial code", [&] { l.LokBefehl(uid, 40, 201); }, {}},
        {"LokBefehl: uid 0", [&] { l.LokBefehl(0, 40, 61); }, {}},

        {"LokUmschalten: stop, direction, old speed",
         [&] { l.LokUmschalten(uid, 40, 1, 61); },
         {ref.LokBefehl(uid, 0), ref.LokUmschalten(uid, 1), ref.LokBefehl(uid, 40)}},
        {"LokUmschalten forward, 67",
         [&] { l.LokUmschalten(uid, 12, 0, 67); },
         {ref.LokBefehl(uid, 0), ref.LokUmschalten(uid, 0), ref.LokBefehl(uid, 12)}},
        {"LokUmschalten: uid 0", [&] { l.LokUmschalten(0, 40, 1, 61); }, {}},
        {"LokUmschalten: a keyboard code", [&] { l.LokUmschalten(uid, 40, 1, 62); }, {}},
        // Z21: stop in the old direction, stop in the new one, the old speed in the new one.
        {"LokUmschalten Z21 1290 to forward",
         [&] { l.LokUmschalten(3, 50, 0, 1290); },
         {fromHex("0a 00 40 00 e4 13 00 03 00 f4"), fromHex("0a 00 40 00 e4 13 00 03 80 74"),
          fromHex("0a 00 40 00 e4 13 00 03 b2 46")}},
        {"LokUmschalten Z21 1291 to backward",
         [&] { l.LokUmschalten(3, 50, 1, 1291); },
         {fromHex("0a 00 40 00 e4 12 00 03 80 75"), fromHex("0a 00 40 00 e4 12 00 03 00 f5"),
          fromHex("0a 00 40 00 e4 12 00 03 32 c7")}},
        {"LokUmschalten Z21: uid 0", [&] { l.LokUmschalten(0, 50, 1, 1291); }, {}},

        {"XLokBefehl 1291: 28 steps", [&] { l.XLokBefehl(3, 40, 0, 1291); }, {fromHex("0a 00 40 00 e4 12 00 03 a8 5d")}},
        {"XLokBefehl 1290: 128 steps", [&] { l.XLokBefehl(3, 50, 0, 1290); }, {fromHex("0a 00 40 00 e4 13 00 03 b2 46")}},
        {"XLokBefehl: a CAN code", [&] { l.XLokBefehl(3, 40, 0, 61); }, {}},
        {"XLokBefehl: uid 0", [&] { l.XLokBefehl(0, 40, 0, 1290); }, {}},

        {"FunktionsBefehl function 31", [&] { l.FunktionsBefehl(uid, 31, true, 61); }, {ref.FunktionsBefehl(uid, 31, true)}},
        {"FunktionsBefehl function 0 off", [&] { l.FunktionsBefehl(uid, 0, false, 64); }, {ref.FunktionsBefehl(uid, 0, false)}},
        {"FunktionsBefehl function 32", [&] { l.FunktionsBefehl(uid, 32, true, 61); }, {}},
        {"FunktionsBefehl function -1", [&] { l.FunktionsBefehl(uid, -1, true, 61); }, {}},
        {"FunktionsBefehl uid 0", [&] { l.FunktionsBefehl(0, 1, true, 61); }, {}},
        {"FunktionsBefehl a keyboard code", [&] { l.FunktionsBefehl(uid, 1, true, 66); }, {}},
        {"FunktionsBefehl Z21", [&] { l.FunktionsBefehl(3, 5, true, 1290); }, {fromHex("0a 00 40 00 e4 f8 00 03 45 5a")}},
        {"FunktionsBefehl Z21 function 32", [&] { l.FunktionsBefehl(3, 32, true, 1291); }, {}},

        {"LokDecoderReset", [&] { l.LokDecoderReset(uid, 61); }, {ref.LokDecoderReset(uid)}},
        {"LokDecoderReset uid 0", [&] { l.LokDecoderReset(0, 61); }, {}},
    });
}

// Stop, release and status requests go out on CAN code 61, 64 or 67 as the codec's frames, or on
// Z21 codes as fixed short frames; the serial, keyboard, TCP and sensor codes send nothing.
TEST_F(BroadcastCUCommandsTest, SystemCommands)
{
    BroadcastCU &l = *link;
    checkRows({
        {"Nothalt 61", [&] { l.Nothalt(61); }, {ref.Nothalt()}},
        {"Nothalt Z21 1291: track power off", [&] { l.Nothalt(1291); }, {fromHex("07 00 40 00 21 80 a1")}},
        {"Nothalt: the serial code", [&] { l.Nothalt(201); }, {}},
        {"Nothalt: a keyboard code", [&] { l.Nothalt(62); }, {}},
        {"Freigabe 64", [&] { l.Freigabe(64); }, {ref.Freigabe()}},
        {"Freigabe Z21 1290: track power on", [&] { l.Freigabe(1290); }, {fromHex("07 00 40 00 21 81 a0")}},
        {"Freigabe: the TCP code", [&] { l.Freigabe(51); }, {}},
        {"DeviceStatus 67", [&] { l.DeviceStatus(67); }, {ref.DeviceStatus()}},
        {"DeviceStatus Z21 1290: get status", [&] { l.DeviceStatus(1290); }, {fromHex("07 00 40 00 21 24 05")}},
        {"DeviceStatus: the sensor code", [&] { l.DeviceStatus(66); }, {}},
    });
}

// Each accessory command sends an on frame followed by an off frame. The colour methods map to the
// codec's second argument as red 0, green 1, yellow 2, blue 3.
TEST_F(BroadcastCUCommandsTest, AccessoryCommandsSendOnThenOff)
{
    BroadcastCU &l = *link;
    std::vector<Row> rows = {
        {"MagnetRot MM 62", [&] { l.MagnetRot(5, 62, -1); }, {ref.MagnetBefehlAn(5, 0, 62), ref.MagnetBefehlAus(5, 0, 62)}},
        {"MagnetBlau DCC 63", [&] { l.MagnetBlau(5, 63, -1); }, {ref.MagnetBefehlAn(5, 3, 63), ref.MagnetBefehlAus(5, 3, 63)}},
        {"MagnetGelb 62, no on-time", [&] { l.MagnetGelb(7, 62, 0); }, {ref.MagnetBefehlAn(7, 2, 62), ref.MagnetBefehlAus(7, 2, 62)}},
        {"MagnetGruen 68", [&] { l.MagnetGruen(9, 68, 20); }, {ref.MagnetBefehlAn(9, 1, 68), ref.MagnetBefehlAus(9, 1, 68)}},
        {"MagnetBefehlMitAus 69", [&] { l.MagnetBefehlMitAus(2048, 1, 69, -1); },
         {ref.MagnetBefehlAn(2048, 1, 69), ref.MagnetBefehlAus(2048, 1, 69)}},
        {"MagnetGruen Z21 1290", [&] { l.MagnetGruen(1, 1290, 0); },
         {fromHex("09 00 40 00 53 00 00 a9 fa"), fromHex("09 00 40 00 53 00 00 a1 f2")}},
        {"MagnetRot address 0", [&] { l.MagnetRot(0, 62, -1); }, {}},
        {"MagnetRot Z21 address 0", [&] { l.MagnetRot(0, 1290, -1); }, {}},
    };
    // Codes refused for accessories; code is captured by value because checkRows runs the lambdas
    // after this loop's variable is gone.
    for (const qint64 code : {51, 52, 53, 54, 55, 56, 60, 70, 201, 203})
        rows.push_back({"MagnetRot code " + std::to_string(code), [&, code] { l.MagnetRot(5, code, -1); }, {}});
    // Codes that do send accessory frames, beside 62, 63, 68 and 69 covered above; the code is
    // passed to the codec too, since it goes into the frame.
    for (const qint64 code : {61, 64, 65, 66, 67})
        rows.push_back({"MagnetRot code " + std::to_string(code), [&, code] { l.MagnetRot(5, code, 0); },
                        {ref.MagnetBefehlAn(5, 0, code), ref.MagnetBefehlAus(5, 0, code)}});
    checkRows(rows);
}

// Device requests refuse the sensor code 66, but a reply to a device ping is sent only on 66 and
// refused on keyboard code 62.
TEST_F(BroadcastCUCommandsTest, DeviceMonitorAndOwnDeviceCommands)
{
    BroadcastCU &l = *link;
    const qint64 device = 0x43533200;
    // The expected description is the codec's five reply packets, numbered 0 to 4 in order, and
    // the link's five calls must produce exactly these.
    QList<QByteArray> description;
    for (qint64 packet = 0; packet < 5; ++packet)
        description.append(ref.ReplyToAbfrageStatusDatenKonfiguration(0, packet));
    checkRows({
        {"DeviceChannelRequest", [&] { l.DeviceChannelRequest(device, 1, 61); }, {ref.AbfrageStatusDatenKonfiguration(device, 1)}},
        {"DeviceChannelRequest index -1", [&] { l.DeviceChannelRequest(device, -1, 61); }, {}},
        {"DeviceChannelRequest sensor code", [&] { l.DeviceChannelRequest(device, 1, 66); }, {}},
        {"DeviceMesswertRequest", [&] { l.DeviceMesswertRequest(device, 2, 61); }, {ref.AbfrageStatusMesswert(device, 2)}},
        {"DeviceMesswertRequest channel -1", [&] { l.DeviceMesswertRequest(device, -1, 61); }, {}},
        {"DevicePingAll", [&] { l.DevicePingAll(61); }, {ref.Ping()}},
        {"DevicePingAll sensor code", [&] { l.DevicePingAll(66); }, {}},
        {"GleisFormateFreigeben", [&] { l.GleisFormateFreigeben(true, false, true, 61); },
         {ref.GleisProtokollFreischalten(true, false, true)}},
        {"S88AbfrageGeraetekenner 61", [&] { l.S88AbfrageGeraetekenner(0x53000001, 61); },
         {ref.AbfrageAutomatikGeratekennung(0x53000001)}},
        {"S88AbfrageGeraetekenner sensor code", [&] { l.S88AbfrageGeraetekenner(0x53000001, 66); }, {}},
        {"ReplyToDevicePing sensor code", [&] { l.ReplyToDevicePing(66); }, {ref.ReplyToPing()}},
        {"ReplyToDevicePing keyboard code", [&] { l.ReplyToDevicePing(62); }, {}},
        {"ReplyToAbfrageStatusDatenKonfiguration packets 0-4",
         [&] {
             for (qint64 packet = 0; packet < 5; ++packet)
                 l.ReplyToAbfrageStatusDatenKonfiguration(packet, 61);
         },
         description},
        {"ReplyToAbfrageStatusDatenKonfiguration TCP code", [&] { l.ReplyToAbfrageStatusDatenKonfiguration(0, 51); }, {}},
        {"DeviceSetMfxAccessoryWakeUp", [&] { l.DeviceSetMfxAccessoryWakeUp(61); }, {ref.SetMfxAccessoryWakeUp()}},
        {"DeviceSetMfxAccessoryWakeUp Z21 code", [&] { l.DeviceSetMfxAccessoryWakeUp(1290); }, {}},
    });
}

// mfx reads and writes refuse uid 0x3FFF. GetCVmfxMultiple accepts cv 0 to 1023, index 0 to 63 and
// a count of at least 1, and GetCVmfxSingle sends the same frame as a multiple read with count 1.
TEST_F(BroadcastCUCommandsTest, MfxConfigurationCommands)
{
    BroadcastCU &l = *link;
    const qint64 uid = kMfxUid;
    checkRows({
        {"GetCVmfxLokBlockbeschreibung", [&] { l.GetCVmfxLokBlockbeschreibung(uid, 10, 61); }, {ref.GetCVmfxBlockbeschreibung(uid, 10)}},
        {"GetCVmfxLokBlockbeschreibung uid 0x3FFF", [&] { l.GetCVmfxLokBlockbeschreibung(0x3FFF, 10, 61); }, {}},
        {"GetCVmfxLokSpeedtable", [&] { l.GetCVmfxLokSpeedtable(uid, 10, 67); }, {ref.GetCVmfxLokSpeedtable(uid, 10)}},
        {"GetCVmfxLokSpeedtable keyboard code", [&] { l.GetCVmfxLokSpeedtable(uid, 10, 62); }, {}},
        {"GetCVmfxMultiple at the top of the range", [&] { l.GetCVmfxMultiple(uid, 1023, 63, 2, 61); },
         {ref.GetCVmfxCVandIndex(uid, 1023, 63, 2)}},
        {"GetCVmfxMultiple cv 1024", [&] { l.GetCVmfxMultiple(uid, 1024, 0, 1, 61); }, {}},
        {"GetCVmfxMultiple cv -1", [&] { l.GetCVmfxMultiple(uid, -1, 0, 1, 61); }, {}},
        {"GetCVmfxMultiple index 64", [&] { l.GetCVmfxMultiple(uid, 1, 64, 1, 61); }, {}},
        {"GetCVmfxMultiple count 0", [&] { l.GetCVmfxMultiple(uid, 1, 0, 0, 61); }, {}},
        {"GetCVmfxMultiple uid 0x3FFF", [&] { l.GetCVmfxMultiple(0x3FFF, 1, 0, 1, 61); }, {}},
        {"GetCVmfxSingle", [&] { l.GetCVmfxSingle(uid, 5, 0, 61); }, {ref.GetCVmfxCVandIndex(uid, 5, 0, 1)}},
        {"GetCVmfxSingle index -1", [&] { l.GetCVmfxSingle(uid, 5, -1, 61); }, {}},
        {"SetCVmfxSingle", [&] { l.SetCVmfxSingle(uid, 5, 3, 7, 64); }, {ref.SetCVmfxSingle(uid, 5, 3, 7)}},
        {"SetCVmfxSingle uid 0x3FFF", [&] { l.SetCVmfxSingle(0x3FFF, 5, 3, 7, 61); }, {}},
        {"SetCVmfxSingle TCP code", [&] { l.SetCVmfxSingle(uid, 5, 3, 7, 51); }, {}},
    });
}

// Route activation is sent on codes 61, 65 and 66 but not 67, and refuses route 0; setting a
// feedback contact is sent on 61 and 66, refused on 65, and refuses contact 0.
TEST_F(BroadcastCUCommandsTest, RouteAndFeedbackCommands)
{
    BroadcastCU &l = *link;
    checkRows({
        {"MemoryFahrstrasseAktivieren sensor code", [&] { l.MemoryFahrstrasseAktivieren(3, 66); }, {ref.MemoryFahrstrasseAktivieren(3, 66)}},
        {"MemoryFahrstrasseAktivieren route code", [&] { l.MemoryFahrstrasseAktivieren(3, 65); }, {ref.MemoryFahrstrasseAktivieren(3, 65)}},
        {"MemoryFahrstrasseAktivieren 61", [&] { l.MemoryFahrstrasseAktivieren(1, 61); }, {ref.MemoryFahrstrasseAktivieren(1, 61)}},
        {"MemoryFahrstrasseAktivieren 67", [&] { l.MemoryFahrstrasseAktivieren(3, 67); }, {}},
        {"MemoryFahrstrasseAktivieren route 0", [&] { l.MemoryFahrstrasseAktivieren(0, 65); }, {}},
        {"S88KontaktSetzen sensor code", [&] { l.S88KontaktSetzen(5, 1, 0, 1, 66); }, {ref.S88KontaktSetzenZelm(5, 1, 0, 1)}},
        {"S88KontaktSetzen 61", [&] { l.S88KontaktSetzen(5, 12, 1, 0, 61); }, {ref.S88KontaktSetzenZelm(5, 12, 1, 0)}},
        {"S88KontaktSetzen contact 0", [&] { l.S88KontaktSetzen(5, 0, 0, 1, 66); }, {}},
        {"S88KontaktSetzen route code", [&] { l.S88KontaktSetzen(5, 1, 0, 1, 65); }, {}},
    });
}

// A configuration file request sends the frames ConfigTransfer builds with the reference codec;
// kind -1, an empty loco name, an empty upload entry and the TCP or keyboard codes send nothing.
TEST_F(BroadcastCUCommandsTest, ConfigurationFileRequests)
{
    BroadcastCU &l = *link;
    checkRows({
        {"GetConfigFileFromDevice loknamen", [&] { l.GetConfigFileFromDevice(1, 61); }, ConfigTransfer::ConfigFileRequestFrames(ref, 1)},
        {"GetConfigFileFromDevice kind 18", [&] { l.GetConfigFileFromDevice(18, 67); }, ConfigTransfer::ConfigFileRequestFrames(ref, 18)},
        {"GetConfigFileFromDevice TCP code", [&] { l.GetConfigFileFromDevice(1, 51); }, {}},
        {"GetConfigFileFromDevice kind -1", [&] { l.GetConfigFileFromDevice(-1, 61); }, {}},
        {"GetConfigLokinfoFromDevice", [&] { l.GetConfigLokinfoFromDevice(QStringLiteral("BR 01"), 61); },
         ConfigTransfer::LokinfoRequestFrames(ref, QStringLiteral("BR 01"))},
        {"GetConfigLokinfoFromDevice empty name", [&] { l.GetConfigLokinfoFromDevice(QString(), 61); }, {}},
        {"GetConfigLokinfoFromDevice keyboard code", [&] { l.GetConfigLokinfoFromDevice(QStringLiteral("BR 01"), 62); }, {}},
        {"EntryUpload TCP code", [&] { l.EntryUpload(QStringLiteral("lokomotive"), QStringLiteral("lok\n"), 51); }, {}},
        {"EntryUpload empty entry", [&] { l.EntryUpload(QStringLiteral("lokomotive"), QString(), 61); }, {}},
    });
    // Asserted apart from the table because the loco info row would still pass if both sides sent
    // nothing; three frames for this name is also the wait the timing test counts.
    EXPECT_EQ(ConfigTransfer::LokinfoRequestFrames(ref, QStringLiteral("BR 01")).size(), 3);
}

// Kind 19 is in a range the link passes on, but the codec will not build it, so nothing goes out
// and the refusal must be the first log line.
TEST_F(BroadcastCUCommandsTest, ARequestTheCodecRefusesIsLoggedNotSent)
{
    EXPECT_TRUE(framesSentBy([&] { link->GetConfigFileFromDevice(19, 61); }).isEmpty());
    const auto log = logTexts();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), kRefusedLine.toStdString());
}

TEST_F(BroadcastCUCommandsTest, UploadSendsHeaderAndPacketsTheCentralUnitCanCheck)
{
    // The accented character makes the payload multi-byte UTF-8, so the length and the text seen
    // by the fake are checked on encoded bytes, not characters.
    const QString entry = QStringLiteral("lokomotive\n .name=BR 01 \u00e9\n .uid=0x4005\n");
    const QList<QByteArray> expected = ConfigTransfer::EntryUploadFrames(ref, QStringLiteral("lokomotive"), entry);
    // Fewer than two frames means no data packets were built, which happens when packing is
    // unavailable; the rest of the test would then be meaningless.
    ASSERT_GE(expected.size(), 2) << "zlib is needed to pack an upload";

    const QList<QByteArray> frames = framesSentBy([&] { link->EntryUpload(QStringLiteral("lokomotive"), entry, 61); });

    EXPECT_EQ(hexList(frames), hexList(expected));
    // The fake reassembles the upload on its side, so these checks confirm the central unit could
    // verify what it got, beyond the bytes matching the codec.
    const QList<FakeCentralUnit::Upload> uploads = fake.uploads();
    ASSERT_EQ(uploads.size(), 1);
    const FakeCentralUnit::Upload &upload = uploads.front();
    EXPECT_TRUE(upload.crcMatches);
    // One header frame plus the data frames, each carrying up to 8 bytes: for a length of 17, (17
    // + 7) / 8 gives 3 data frames and 4 frames in all.
    EXPECT_EQ(upload.dataFrames + 1, frames.size());
    EXPECT_EQ(upload.dataFrames, (upload.length + 7) / 8);
    // The received text is the entry with a bracketed header line naming the section put in front
    // of it.
    EXPECT_EQ(QString::fromUtf8(upload.text), QStringLiteral("[lokomotive]\n") + entry);
}

// The waits after each command, counted on the fake clock (one tick per pump).
TEST_F(BroadcastCUCommandsTest, WaitsAfterEachCommand)
{
    BroadcastCU &l = *link;
    const qint64 uid = kMfxUid;
    struct Case
    {
        const char *name;
        std::function<void()> call;
        qint64 ticks;
    };
    // Ticks per case with the default delays: one tick of command delay per frame, and an
    // accessory's on-time before its off frame. Without a duration it stays on 9 ticks, so 9 + 1 =
    // 10; at 0 ms one pass, so 1 + 1 = 2; at 500 ms 30 ticks, so 30 + 1 = 31.
    const Case cases[] = {
        {"a command waits the command delay", [&] { l.LokBefehl(uid, 10, 61); }, 1},
        {"a direction change waits after each of its three frames", [&] { l.LokUmschalten(uid, 10, 0, 61); }, 3},
        {"an accessory without duration: 9 ticks on, then the command delay", [&] { l.MagnetRot(5, 62, -1); }, 10},
        {"an accessory of 0 ms: one pass on, then the command delay", [&] { l.MagnetGelb(7, 62, 0); }, 2},
        {"an accessory of 500 ms: 30 ticks on", [&] { l.MagnetBlau(5, 63, 500); }, 31},
        {"a Z21 accessory like a CAN one", [&] { l.MagnetGruen(1, 1290, -1); }, 10},
        {"mfx reads do not wait", [&] { l.GetCVmfxMultiple(uid, 1, 0, 4, 61); }, 0},
        {"mfx writes do not wait", [&] { l.SetCVmfxSingle(uid, 1, 0, 4, 61); }, 0},
        {"a refused code does not wait", [&] { l.LokBefehl(uid, 10, 51); }, 0},
        {"a request waits after its frame", [&] { l.GetConfigFileFromDevice(1, 61); }, 1},
        {"a loco info request waits after each frame", [&] { l.GetConfigLokinfoFromDevice(QStringLiteral("BR 01"), 61); }, 3},
    };
    // All cases run on the same clock, so each measures only the ticks its own call added.
    for (const Case &c : cases) {
        const qint64 before = clock->now;
        c.call();
        EXPECT_EQ(clock->now - before, c.ticks) << c.name;
    }

    // Raising both delays shows the totals come from these settings: a stop waits the command
    // delay of 4, and an accessory without duration waits the off delay of 20 plus 4, so 24.
    m_app->gDelayTicksCommand = 4;
    m_app->gDelayTicksMagnetAus = 20;
    qint64 before = clock->now;
    l.Nothalt(61);
    EXPECT_EQ(clock->now - before, 4);
    before = clock->now;
    l.MagnetRot(5, 62, -1);
    EXPECT_EQ(clock->now - before, 24);
}

TEST_F(BroadcastCUCommandsTest, ACommandOnAnObjectWithoutTheOutRoleStillWaits)
{
    // With only the in role, the command still waits its one tick of command delay, so timing does
    // not depend on whether frames can go out.
    link->SetExclusivelyAsPortIn();
    const qint64 before = clock->now;
    link->LokBefehl(kMfxUid, 10, 61);
    EXPECT_EQ(clock->now - before, 1);
    // After the out role comes back, an empty call must send nothing, so the command made while
    // in-only left no frame waiting to be sent later.
    link->SetAsPortInAndAsPortOut();
    EXPECT_TRUE(framesSentBy([] {}).isEmpty());
}
