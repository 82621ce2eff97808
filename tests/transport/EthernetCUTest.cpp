// The TCP link against the fake central unit over loopback: the exact frames
// every command puts on the wire, the receive path (frames cut across reads,
// CAN-digital-Bahn and mfx seek frames, the console), connection reports and
// the send contract.
#include "can/DispatchRecordingReceiver.h"
#include "support/AppFixture.h"
#include "support/ConsoleViews.h"
#include "support/HexText.h"
#include "support/TextPrinting.h"
#include "support/TrafficLog.h"
#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"
#include "support/FixedNetworkCards.h"
#include "transport/ConfigTransfer.h"
#include "transport/EthernetCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A stop and a go from the central unit (hash 0x4711), as the dispatch reports them.
const QByteArray kStopFrame = hexBytes("00004711050000000000000000");
const QByteArray kGoFrame = hexBytes("00004711050000000001000000");
// Each stop frame yields two dispatch calls, so tests that wait for one frame use waitForCalls(2)
// and then compare against this exact list.
const std::vector<std::string> kStopCalls{"SetStop()", "DeviceMonitorSetStop()"};
// A stop followed by a go in one send yields these four calls, in the order the frames were sent;
// the split and queued-read tests compare against it to prove order is kept.
const std::vector<std::string> kStopGoCalls{"SetStop()", "DeviceMonitorSetStop()", "SetGo()", "DeviceMonitorSetGo()"};

// A frame no builder makes and the fake does not answer: what the link sent
// before it has arrived once it has.
const QByteArray kMarker = hexBytes("00FE0300000000000000000000");

// Records the connection reports, one line each.
class RecordingObserver : public LinkObserver
{
public:
    // The bool goes through QString's integer arg overload, so lines read "1" or "0", as the
    // expected strings in the connection tests assume.
    void ShowConnectionResult(bool connected, qint64 port) override
    {
        events << QStringLiteral("connection %1 %2").arg(connected).arg(port);
    }
    // byUser tells the disconnect button apart from a lost, refused or failed connection; the
    // tests expect 1 only after DoDisconnection(true) and until InitEthernet.
    void ShowDisconnectionResult(bool byUser, qint64 port) override
    {
        events << QStringLiteral("disconnection %1 %2").arg(byUser).arg(port);
    }
    // A failed or closed connection records this line before the disconnection line, so the tests
    // compare both lines in that order.
    void ShowEthernetStatusInSetupWindow(bool connected) override
    {
        events << QStringLiteral("status %1").arg(connected);
    }
    // The tests compare the whole list, so both the order and the count of reports matter; tests
    // that only care about later reports clear it after connecting.
    QStringList events;
};

// The dispatch's calls, and the files it hands on.
class LinkReceiver : public DispatchRecordingReceiver
{
public:
    // Joins status, kind and name before the body text, so a fetched file reads as one line such
    // as "200 6 fs " followed by the file's contents.
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override
    {
        files << QStringLiteral("%1 %2 %3 ").arg(status).arg(kind).arg(name) + QString::fromUtf8(body);
    }
    // Collects every file the dispatch hands on, in arrival order.
    QStringList files;
};

// Lists of texts compared as standard strings, so a failure prints them readably.
std::vector<std::string> hexes(const QList<QByteArray> &frames)
{
    // gtest prints std::vector<std::string> readably on a mismatch, unlike a QList of byte arrays.
    std::vector<std::string> result;
    for (const QByteArray &frame : frames)
        result.push_back(frame.toHex(' ').toStdString());
    return result;
}

// The texts of the traffic log, without their time stamps.
QStringList logTexts()
{
    return trafficLogTexts();
}

// The exact line the traffic log gets for a frame the link puts on the wire; an expected frame
// list is mapped through this to check the log.
QString outLineText(const QByteArray &frame)
{
    return QStringLiteral("out: ") + App::gmConvertToCANviewString(frame);
}

// The matching log line for a received frame; the CAN-digital-Bahn test appends " cdb" to it.
QString inLineText(const QByteArray &frame)
{
    return QStringLiteral("in: ") + App::gmConvertToCANviewString(frame);
}

} // namespace

// Each test gets a fresh fake central unit listening on TCP and a fresh link whose dispatch calls,
// connection reports and console output are recorded.
class EthernetCUTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The observer and console hook are installed before the link exists, so no report or
        // console frame from the link's start is missed.
        m_app->setLinkObserver(&observer);
        m_app->setConsoleHook(&console);
        // The fake must listen before connectLink asks for tcpPort; ASSERT in SetUp ends the test
        // at once if it cannot.
        ASSERT_TRUE(fake.startTcp());
        // The link hands decoded frames to receiver; receiver is declared before link, so it
        // outlives the link.
        link = std::make_unique<EthernetCU>(&receiver);
    }

    void TearDown() override
    {
        // The link is destroyed first, while the application state that AppFixture set up still
        // exists.
        link.reset();
        AppFixture::TearDown();
    }

    bool connectLink()
    {
        // InitEthernet comes before every ConnectToHost; the disconnect test shows it also clears
        // the "closed by the user" state.
        link->InitEthernet();
        link->ConnectToHost(QStringLiteral("127.0.0.1"), fake.tcpPort());
        // Waits until both ends see the connection; false on timeout. Tests call it again after a
        // disconnection to reconnect the same link.
        return FakeCentralUnit::waitFor([this] { return link->CheckPort() && fake.hasTcpClient(); });
    }

    // What the fake received from the link so far, after everything the link
    // sent has arrived.
    QList<QByteArray> receivedSoFar()
    {
        // TCP keeps order, so once this marker reaches the fake, every frame sent before it has
        // arrived too. FlushBuffer pushes anything the link still holds.
        link->SendBytesCS2(kMarker);
        link->FlushBuffer();
        // EXPECT rather than ASSERT, since an ASSERT cannot return from a function with a value.
        EXPECT_TRUE(FakeCentralUnit::waitFor([this] { return fake.received().contains(kMarker); }));
        QList<QByteArray> received = fake.received();
        // The marker is dropped, so callers see only the frames their own calls produced.
        received.removeAll(kMarker);
        return received;
    }

    bool waitForCalls(size_t count)
    {
        // ">=" lets the wait end even if more calls come; tests then compare the exact list to
        // catch extras.
        return FakeCentralUnit::waitFor([&] { return receiver.calls.size() >= count; });
    }

    // Holds only the loopback address, the address the fake listens on;
    // BindsToTheChosenNetworkCard sets up its own list.
    FixedNetworkCards cards{{QStringLiteral("127.0.0.1")}};
    RecordingObserver observer;
    ConsoleViews console;
    LinkReceiver receiver;
    FakeCentralUnit fake;
    std::unique_ptr<EthernetCU> link;
};

// --- the command table: method x syntax code x arguments -> frames on the wire ---

struct CommandCase
{
    // Also serves as the gtest parameter name, so it may hold only letters, digits and underscores
    // and must be unique.
    std::string name;
    std::function<void(EthernetCU &)> call;
    // The frames expected, from a codec in the link's state; empty: nothing sent.
    std::function<QList<QByteArray>(CANMaster13 &)> frames;
};

// Makes gtest print the case's name, not its raw bytes, when a parameterised test fails.
std::ostream &operator<<(std::ostream &out, const CommandCase &c)
{
    return out << c.name;
}

namespace {

using Frames = QList<QByteArray>;
// The case expects no frame on the wire and no "out:" line in the log.
const auto kNothing = [](CANMaster13 &) { return Frames{}; };

// Pinned cases fix the wire bytes independently. The others build their frames with a freshly
// initialised CANMaster13, so they check that the link calls the codec with the right arguments
// and syntax code. A "_Code", "_Uid", "_Minus1" or limit suffix marks an argument the link refuses
// without sending.
const std::vector<CommandCase> kCommandCases = {
    // Pinned bytes: own hash 03 00, UIDs and values big-endian.
    {"LokBefehl", [](EthernetCU &l) { l.LokBefehl(0x4005, 40, 51); },
     [](CANMaster13 &) { return Frames{hexBytes("00080300060000400501400000")}; }},
    {"LokBefehl_UdpCode", [](EthernetCU &l) { l.LokBefehl(0x4005, 40, 61); }, kNothing},
    {"LokBefehl_Uid0", [](EthernetCU &l) { l.LokBefehl(0, 40, 51); }, kNothing},
    {"Nothalt", [](EthernetCU &l) { l.Nothalt(51); },
     [](CANMaster13 &) { return Frames{hexBytes("00000300050000000000000000")}; }},
    {"Nothalt_Code52", [](EthernetCU &l) { l.Nothalt(52); }, kNothing},
    {"Freigabe", [](EthernetCU &l) { l.Freigabe(51); },
     [](CANMaster13 &) { return Frames{hexBytes("00000300050000000001000000")}; }},
    {"MagnetRot_Dcc", [](EthernetCU &l) { l.MagnetRot(7, 53, 0); },
     [](CANMaster13 &) { return Frames{hexBytes("00160300060000380600010000"), hexBytes("00160300060000380600000000")}; }},
    {"MagnetRot_Mm", [](EthernetCU &l) { l.MagnetRot(7, 52, 0); },
     [](CANMaster13 &) { return Frames{hexBytes("00160300060000300600010000"), hexBytes("00160300060000300600000000")}; }},
    {"MagnetGruen", [](EthernetCU &l) { l.MagnetGruen(1, 51, -1); },
     [](CANMaster13 &c) { return Frames{c.MagnetBefehlAn(1, 1, 51), c.MagnetBefehlAus(1, 1, 51)}; }},
    {"MagnetGelb", [](EthernetCU &l) { l.MagnetGelb(5, 52, -1); },
     [](CANMaster13 &c) { return Frames{c.MagnetBefehlAn(5, 2, 52), c.MagnetBefehlAus(5, 2, 52)}; }},
    {"MagnetBlau", [](EthernetCU &l) { l.MagnetBlau(5, 52, 20); },
     [](CANMaster13 &c) { return Frames{c.MagnetBefehlAn(5, 3, 52), c.MagnetBefehlAus(5, 3, 52)}; }},
    {"MagnetBefehlMitAus", [](EthernetCU &l) { l.MagnetBefehlMitAus(2048, 1, 53, 0); },
     [](CANMaster13 &c) { return Frames{c.MagnetBefehlAn(2048, 1, 53), c.MagnetBefehlAus(2048, 1, 53)}; }},
    {"Magnet_MemoryRouteCode", [](EthernetCU &l) { l.MagnetRot(7, 55, 0); }, kNothing},
    {"Magnet_SensorCode", [](EthernetCU &l) { l.MagnetGruen(7, 56, 0); }, kNothing},
    {"Magnet_Address0", [](EthernetCU &l) { l.MagnetRot(0, 51, 0); }, kNothing},
    {"LokUmschalten", [](EthernetCU &l) { l.LokUmschalten(0x4005, 40, 1, 51); },
     [](CANMaster13 &c) { return Frames{c.LokBefehl(0x4005, 0), c.LokUmschalten(0x4005, 1), c.LokBefehl(0x4005, 40)}; }},
    {"LokUmschalten_Code52", [](EthernetCU &l) { l.LokUmschalten(0x4005, 40, 1, 52); }, kNothing},
    {"FunktionsBefehl", [](EthernetCU &l) { l.FunktionsBefehl(0x4005, 31, true, 51); },
     [](CANMaster13 &c) { return Frames{c.FunktionsBefehl(0x4005, 31, true)}; }},
    {"FunktionsBefehl_32", [](EthernetCU &l) { l.FunktionsBefehl(0x4005, 32, true, 51); }, kNothing},
    {"FunktionsBefehl_Minus1", [](EthernetCU &l) { l.FunktionsBefehl(0x4005, -1, false, 51); }, kNothing},
    {"DeviceStatus", [](EthernetCU &l) { l.DeviceStatus(51); },
     [](CANMaster13 &c) { return Frames{c.DeviceStatus()}; }},
    {"MemoryFahrstrasse_Code51", [](EthernetCU &l) { l.MemoryFahrstrasseAktivieren(3, 51); },
     [](CANMaster13 &c) { return Frames{c.MemoryFahrstrasseAktivieren(3, 51)}; }},
    {"MemoryFahrstrasse_Code55", [](EthernetCU &l) { l.MemoryFahrstrasseAktivieren(3, 55); },
     [](CANMaster13 &c) { return Frames{c.MemoryFahrstrasseAktivieren(3, 55)}; }},
    {"MemoryFahrstrasse_Code56", [](EthernetCU &l) { l.MemoryFahrstrasseAktivieren(1, 56); },
     [](CANMaster13 &c) { return Frames{c.MemoryFahrstrasseAktivieren(1, 56)}; }},
    {"MemoryFahrstrasse_Code57", [](EthernetCU &l) { l.MemoryFahrstrasseAktivieren(3, 57); }, kNothing},
    {"MemoryFahrstrasse_Route0", [](EthernetCU &l) { l.MemoryFahrstrasseAktivieren(0, 51); }, kNothing},
    {"GetCVmfxMultiple_Limits", [](EthernetCU &l) { l.GetCVmfxMultiple(0x4000, 1023, 63, 4, 51); },
     [](CANMaster13 &c) { return Frames{c.GetCVmfxCVandIndex(0x4000, 1023, 63, 4)}; }},
    {"GetCVmfxMultiple_Cv1024", [](EthernetCU &l) { l.GetCVmfxMultiple(0x4000, 1024, 0, 1, 51); }, kNothing},
    {"GetCVmfxMultiple_Index64", [](EthernetCU &l) { l.GetCVmfxMultiple(0x4000, 0, 64, 1, 51); }, kNothing},
    {"GetCVmfxMultiple_Count0", [](EthernetCU &l) { l.GetCVmfxMultiple(0x4000, 0, 0, 0, 51); }, kNothing},
    {"GetCVmfxMultiple_Uid3FFF", [](EthernetCU &l) { l.GetCVmfxMultiple(0x3FFF, 0, 0, 1, 51); }, kNothing},
    {"GetCVmfxMultiple_CvMinus1", [](EthernetCU &l) { l.GetCVmfxMultiple(0x4000, -1, 0, 1, 51); }, kNothing},
    {"SetCVmfxSingle", [](EthernetCU &l) { l.SetCVmfxSingle(0x4010, 7, 2, 0xAB, 51); },
     [](CANMaster13 &c) { return Frames{c.SetCVmfxSingle(0x4010, 7, 2, 0xAB)}; }},
    {"SetCVmfxSingle_IndexMinus1", [](EthernetCU &l) { l.SetCVmfxSingle(0x4010, 7, -1, 1, 51); }, kNothing},
    {"GetCVmfxSingle", [](EthernetCU &l) { l.GetCVmfxSingle(0x4010, 7, 2, 51); },
     [](CANMaster13 &c) { return Frames{c.GetCVmfxCVandIndex(0x4010, 7, 2, 1)}; }},
    {"GetCVmfxSingle_Code61", [](EthernetCU &l) { l.GetCVmfxSingle(0x4010, 7, 2, 61); }, kNothing},
    {"GetCVmfxLokBlockbeschreibung", [](EthernetCU &l) { l.GetCVmfxLokBlockbeschreibung(0x4010, 4, 51); },
     [](CANMaster13 &c) { return Frames{c.GetCVmfxBlockbeschreibung(0x4010, 4)}; }},
    {"GetCVmfxLokBlockbeschreibung_Uid3FFF", [](EthernetCU &l) { l.GetCVmfxLokBlockbeschreibung(0x3FFF, 4, 51); },
     kNothing},
    {"GetCVmfxLokSpeedtable", [](EthernetCU &l) { l.GetCVmfxLokSpeedtable(0x4010, 9, 51); },
     [](CANMaster13 &c) { return Frames{c.GetCVmfxLokSpeedtable(0x4010, 9)}; }},
    {"LokDecoderReset", [](EthernetCU &l) { l.LokDecoderReset(0x4010, 51); },
     [](CANMaster13 &c) { return Frames{c.LokDecoderReset(0x4010)}; }},
    {"LokDecoderReset_Uid0", [](EthernetCU &l) { l.LokDecoderReset(0, 51); }, kNothing},
    {"DeviceSetMfxAccessoryWakeUp", [](EthernetCU &l) { l.DeviceSetMfxAccessoryWakeUp(51); },
     [](CANMaster13 &c) { return Frames{c.SetMfxAccessoryWakeUp()}; }},
    {"DevicePingAll", [](EthernetCU &l) { l.DevicePingAll(51); },
     [](CANMaster13 &c) { return Frames{c.Ping()}; }},
    {"DeviceChannelRequest", [](EthernetCU &l) { l.DeviceChannelRequest(0x43533200, 2, 51); },
     [](CANMaster13 &c) { return Frames{c.AbfrageStatusDatenKonfiguration(0x43533200, 2)}; }},
    {"DeviceChannelRequest_IndexMinus1", [](EthernetCU &l) { l.DeviceChannelRequest(0x43533200, -1, 51); },
     kNothing},
    {"DeviceMesswertRequest", [](EthernetCU &l) { l.DeviceMesswertRequest(0x43533200, 1, 51); },
     [](CANMaster13 &c) { return Frames{c.AbfrageStatusMesswert(0x43533200, 1)}; }},
    {"DeviceMesswertRequest_ChannelMinus1", [](EthernetCU &l) { l.DeviceMesswertRequest(0x43533200, -1, 51); },
     kNothing},
    {"GleisFormateFreigeben", [](EthernetCU &l) { l.GleisFormateFreigeben(true, false, true, 51); },
     [](CANMaster13 &c) { return Frames{c.GleisProtokollFreischalten(true, false, true)}; }},
    {"S88AbfrageGeraetekenner", [](EthernetCU &l) { l.S88AbfrageGeraetekenner(0x53380001, 51); },
     [](CANMaster13 &c) { return Frames{c.AbfrageAutomatikGeratekennung(0x53380001)}; }},
    {"S88AbfrageGeraetekenner_SensorCode", [](EthernetCU &l) { l.S88AbfrageGeraetekenner(0x53380001, 56); },
     kNothing},
    {"S88KontaktSetzen_SensorCode", [](EthernetCU &l) { l.S88KontaktSetzen(3, 1, 0, 1, 56); },
     [](CANMaster13 &c) { return Frames{c.S88KontaktSetzenZelm(3, 1, 0, 1)}; }},
    {"S88KontaktSetzen_Contact0", [](EthernetCU &l) { l.S88KontaktSetzen(3, 0, 0, 1, 51); }, kNothing},
    {"S88KontaktSetzen_Code53", [](EthernetCU &l) { l.S88KontaktSetzen(3, 1, 0, 1, 53); }, kNothing},
    {"ReplyToDevicePing", [](EthernetCU &l) { l.ReplyToDevicePing(56); },
     [](CANMaster13 &c) { return Frames{c.ReplyToPing()}; }},
    {"ReplyToDevicePing_Code53", [](EthernetCU &l) { l.ReplyToDevicePing(53); }, kNothing},
    {"ReplyToAbfrageStatusDatenKonfiguration_FivePackets",
     [](EthernetCU &l) {
         // The link is called with packet numbers 0 to 4; the expected side below passes each one
         // as the codec's second argument with 0 as the first.
         for (int packet = 0; packet < 5; ++packet)
             l.ReplyToAbfrageStatusDatenKonfiguration(packet, 51);
     },
     [](CANMaster13 &c) {
         Frames frames;
         for (int packet = 0; packet < 5; ++packet)
             frames << c.ReplyToAbfrageStatusDatenKonfiguration(0, packet);
         return frames;
     }},
    {"ReplyToAbfrageStatusDatenKonfiguration_Code61",
     [](EthernetCU &l) { l.ReplyToAbfrageStatusDatenKonfiguration(0, 61); }, kNothing},
    {"GetConfigFileFromDevice_GbsHash", [](EthernetCU &l) { l.GetConfigFileFromDevice(10, 51); },
     [](CANMaster13 &) { return Frames{hexBytes("00400300086762732D23000000")}; }},
    {"GetConfigFileFromDevice_MinusOne", [](EthernetCU &l) { l.GetConfigFileFromDevice(-1, 51); }, kNothing},
    {"GetConfigFileFromDevice_Code61", [](EthernetCU &l) { l.GetConfigFileFromDevice(1, 61); }, kNothing},
    {"GetConfigLokinfoFromDevice", [](EthernetCU &l) { l.GetConfigLokinfoFromDevice(QStringLiteral("BR 86"), 51); },
     [](CANMaster13 &) {
         // Three pinned frames for a non-empty name. The next case shows that an empty name sends
         // none.
         return Frames{hexBytes("00400300086C6F6B696E666F00"), hexBytes("00400300084252203836000000"),
                       hexBytes("00400300080000000000000000")};
     }},
    {"GetConfigLokinfoFromDevice_Empty", [](EthernetCU &l) { l.GetConfigLokinfoFromDevice(QString(), 51); },
     kNothing},
    {"EntryUpload", [](EthernetCU &l) { l.EntryUpload(QStringLiteral("lokomotive"), QStringLiteral("lok\n .name=BR 86\n"), 51); },
     [](CANMaster13 &c) {
         // The expected upload is built from the same codec state, so the header and all data
         // frames must match frame for frame.
         return ConfigTransfer::EntryUploadFrames(c, QStringLiteral("lokomotive"), QStringLiteral("lok\n .name=BR 86\n"));
     }},
    {"EntryUpload_Code61", [](EthernetCU &l) { l.EntryUpload(QStringLiteral("lokomotive"), QStringLiteral("lok\n"), 61); },
     kNothing},
    {"EntryUpload_EmptyEntry", [](EthernetCU &l) { l.EntryUpload(QStringLiteral("lokomotive"), QString(), 51); },
     kNothing},
};

} // namespace

class EthernetCUCommandTest : public EthernetCUTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(EthernetCUCommandTest, PutsExactlyItsFramesOnTheWire)
{
    const CommandCase &c = GetParam();
    // If the fake answered, its replies would add "in:" lines to the log and break the comparison
    // of "out:" lines below.
    fake.setAnswering(false);
    ASSERT_TRUE(connectLink());
    // Built and initialised before the command runs, so the expected frames come from a codec in
    // the link's starting state.
    CANMaster13 reference;
    reference.Init();
    const QList<QByteArray> expected = c.frames(reference);
    // Lines from the connection are already in the log; only lines added by the command are
    // compared.
    const QStringList logBefore = logTexts();

    c.call(*link);

    // Taken before receivedSoFar, since the marker it sends would add its own "out:" line.
    const QStringList outLines = logTexts().mid(logBefore.size());
    EXPECT_EQ(hexes(receivedSoFar()), hexes(expected));
    QStringList expectedLines;
    for (const QByteArray &frame : expected)
        expectedLines << outLineText(frame);
    // Every frame on the wire must also have exactly one "out:" line, in the same order.
    EXPECT_EQ(stdLines(outLines), stdLines(expectedLines));
}

// The lambda uses each case's name as the test name, so a failure names the command and its
// variant.
INSTANTIATE_TEST_SUITE_P(Commands, EthernetCUCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// --- send contract ---

TEST_F(EthernetCUTest, WaitsOnlyWhereTheCommandAsks)
{
    // The no-duration case and the 150 ms case both expect 9 passes, the value of
    // gDelayTicksMagnetAus. The sensor event expects 3, the value of gDelayTicksCommand.
    m_app->gDelayTicksMagnetAus = 9;
    m_app->gDelayTicksCommand = 3;
    ASSERT_TRUE(connectLink());
    // The fake clock advances one tick per pass of event processing.
    const struct
    {
        const char *name;
        std::function<void()> call;
        int passes;
    } cases[] = {
        {"accessory, no duration", [this] { link->MagnetRot(7, 53, -1); }, 9},
        {"accessory, 0 ms", [this] { link->MagnetRot(7, 53, 0); }, 1},
        {"accessory, 16 ms", [this] { link->MagnetRot(7, 53, 16); }, 1},
        {"accessory, 150 ms", [this] { link->MagnetRot(7, 53, 150); }, 9},
        {"sensor event", [this] { link->S88KontaktSetzen(3, 1, 0, 1, 51); }, 3},
        {"direction change", [this] { link->LokUmschalten(0x4005, 40, 0, 51); }, 0},
    };
    for (const auto &c : cases) {
        // Passes of the fake clock are counted around each single call, so the waits of earlier
        // cases are not included.
        const int before = clock->pumps;
        c.call();
        EXPECT_EQ(clock->pumps - before, c.passes) << c.name;
    }
    // Four accessory switchings send two frames each (8), the sensor event one, and the direction
    // change three: 8 + 1 + 3 = 12.
    EXPECT_EQ(receivedSoFar().size(), 12);
}

TEST_F(EthernetCUTest, NotConnectedLogsEachFrameAsNotSent)
{
    // Two frames, switching on and then off, so two refusal lines; nothing is queued for later.
    link->MagnetGruen(1, 52, -1);
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList({QStringLiteral("sending failed - not connected"),
                                       QStringLiteral("sending failed - not connected")})));

    // With debugging on, the refusal line also shows the frame's text after a colon.
    m_app->gDebugging = true;
    const QByteArray frame = hexBytes("00000300050000000000000000");
    link->SendBytesCS2(frame);
    EXPECT_EQ(logTexts().last().toStdString(),
              (QStringLiteral("sending failed - not connected:") + App::gmConvertToCANviewString(frame)).toStdString());

    const qsizetype lines = logTexts().size();
    // An empty frame is skipped quietly: not even a refusal line.
    link->SendBytesCS2(QByteArray());
    EXPECT_EQ(logTexts().size(), lines);
}

TEST_F(EthernetCUTest, RefusedArgumentsAreNeverSentAsZeroFrame)
{
    ASSERT_TRUE(connectLink());
    const QString refused = QStringLiteral("out: not sent, the command's arguments were refused");

    // Passes the link's guard, but no CV 4000 exists: the builder refuses it.
    link->GetCVmfxLokBlockbeschreibung(0x4010, 4000, 51);
    // A kind past the list of stream names has no name to ask for.
    link->GetConfigFileFromDevice(19, 51);
    // Sent directly, a frame of thirteen zero bytes gets the same refusal line as the two refused
    // builder results above.
    link->SendBytesCS2(QByteArray(13, '\0'));

    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList({refused, refused, refused})));
    // None of the three refusals reaches the wire.
    EXPECT_TRUE(receivedSoFar().isEmpty());
}

TEST_F(EthernetCUTest, WriteStringSendsConsoleTextAsUtf8)
{
    ASSERT_TRUE(connectLink());
    const QString text = QStringLiteral("Weiß→Süd!"); // 13 bytes in UTF-8
    // Unlike frames, the log line shows the text itself, and the bytes go out as UTF-8.
    link->WriteString(text);
    link->FlushBuffer();

    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList{QStringLiteral("out: ") + text}));
    // The fake sees the text as one 13-byte frame only because its UTF-8 length matches the frame
    // size.
    EXPECT_EQ(hexes(receivedSoFar()), hexes({text.toUtf8()}));
}

TEST_F(EthernetCUTest, LogSwitchedOffStillSendsAndDispatches)
{
    // A clearing limit of 0 switches the traffic log off. The test checks that sending, dispatch
    // and the console still work without it.
    m_app->gEtherProtFensterClearingLimit = 0;
    ASSERT_TRUE(connectLink());
    // The console takes the next received frame; it must be the test's stop.
    console.waiting = true;
    // The stop report is the test's own; the fake's confirmation would be a second.
    fake.setEchoing(false);

    link->Nothalt(51);
    fake.sendTcp(kStopFrame);
    ASSERT_TRUE(waitForCalls(2));

    // Only the Nothalt frame; receivedSoFar has already removed its marker.
    EXPECT_EQ(receivedSoFar().size(), 1);
    EXPECT_EQ(receiver.calls, kStopCalls);
    EXPECT_EQ(stdLines(console.shown), stdLines(QStringList{App::gmConvertToCANviewString(kStopFrame)}));
    EXPECT_TRUE(logTexts().isEmpty());
}

// After the codec is removed, a received frame reaches the log and the console but not the
// dispatch.
TEST_F(EthernetCUTest, WithoutCodecCommandsSendNothingAndFramesAreOnlyLogged)
{
    ASSERT_TRUE(connectLink());
    link->myCAN.reset();
    console.waiting = true;

    link->Nothalt(51);
    link->EntryUpload(QStringLiteral("lokomotive"), QStringLiteral("lok\n"), 51);
    fake.sendTcp(kStopFrame);
    // No dispatch call will come, so the wait is on the console instead.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !console.shown.isEmpty(); }));

    EXPECT_TRUE(receivedSoFar().isEmpty());
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(logTexts().contains(inLineText(kStopFrame)));
}

// --- receive path ---

TEST_F(EthernetCUTest, FramesSplitAtEveryOffsetArriveWholeAndInOrder)
{
    ASSERT_TRUE(connectLink());
    const QByteArray twoFrames = kStopFrame + kGoFrame;
    // Tries every cut inside the two 26-byte frames, offsets 1 to 25, including cuts that fall
    // exactly on the frame boundary.
    for (int offset = 1; offset < twoFrames.size(); ++offset) {
        SCOPED_TRACE("split at byte " + std::to_string(offset));
        // Reset for each offset, so each pass checks only its own four calls and two log lines.
        receiver.calls.clear();
        const qsizetype logBefore = logTexts().size();
        // The fake writes the bytes in pieces that end at these offsets. For example, offset 7
        // gives a 7-byte write and then a 19-byte write.
        fake.setTcpSplit({offset, int(twoFrames.size())});

        fake.sendTcp(twoFrames);
        ASSERT_TRUE(waitForCalls(4));

        EXPECT_EQ(receiver.calls, kStopGoCalls);
        EXPECT_EQ(stdLines(logTexts().mid(logBefore)), stdLines(QStringList({inLineText(kStopFrame), inLineText(kGoFrame)})));
        // No bytes are left over to shift the frames of the next pass.
        EXPECT_EQ(link->pendingBytes(), 0);
    }
}

TEST_F(EthernetCUTest, ManyFramesInOneReadEachGetTheirLineAndDispatch)
{
    ASSERT_TRUE(connectLink());
    fake.sendTcp(kStopFrame + kGoFrame + kStopFrame);
    // Three frames in one read give 3 × 2 = 6 calls.
    ASSERT_TRUE(waitForCalls(6));
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList({inLineText(kStopFrame), inLineText(kGoFrame), inLineText(kStopFrame)})));
}

// A frame's handler may wait for the frame after it, processing events; that
// frame reaches the dispatch during the wait, whether it came in the same read
// or arrives meanwhile, and every frame once, in order.
TEST_F(EthernetCUTest, AHandlerWaitingInsideTheDispatchGetsTheNextFramesDuringItsWait)
{
    ASSERT_TRUE(connectLink());
    // Sets how long each pass of the fake clock waits, so the waits inside the handler below also
    // take real time.
    clock->waitMsPerPump = 2;
    bool waiting = false;
    bool queuedGoInWait = false;
    bool laterStopInWait = false;
    // Returns a predicate for gmWaitUntil that is true once at least count dispatch calls have
    // been recorded.
    const auto seen = [this](size_t count) { return [this, count] { return receiver.calls.size() >= count; }; };
    receiver.onCall = [&](const std::string &line) {
        // The waiting flag stops the second stop, which is dispatched inside the wait, from
        // starting a nested wait.
        if (line != "DeviceMonitorSetStop()" || waiting)
            return;
        waiting = true;
        // Generous: the waits end as soon as the frames are in, and a busy
        // machine may take a while to carry the later one over loopback.
        queuedGoInWait = App::gmWaitUntil(seen(4), 3000);
        // Sent from inside the handler, so this frame arrives during the wait, not in the first
        // read.
        fake.sendTcp(kStopFrame);
        laterStopInWait = App::gmWaitUntil(seen(6), 3000);
    };

    fake.sendTcp(kStopFrame + kGoFrame);
    ASSERT_TRUE(waitForCalls(6));
    // A few extra ticks, so a frame dispatched twice would show up before the exact comparison.
    App::gmWaitTicks(5);
    EXPECT_TRUE(queuedGoInWait);
    EXPECT_TRUE(laterStopInWait);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"SetStop()", "DeviceMonitorSetStop()", "SetGo()",
                                                        "DeviceMonitorSetGo()", "SetStop()", "DeviceMonitorSetStop()"}));
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList({inLineText(kStopFrame), inLineText(kGoFrame), inLineText(kStopFrame)})));
}

TEST_F(EthernetCUTest, ShortRestWaitsForItsCompletion)
{
    ASSERT_TRUE(connectLink());
    // Seven bytes are less than a frame, so the link holds them and neither logs nor dispatches
    // anything.
    fake.sendTcp(kStopFrame.first(7));
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return link->pendingBytes() == 7; }));
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(logTexts().isEmpty());

    // The remaining six bytes complete the frame, so it is logged and dispatched once.
    fake.sendTcp(kStopFrame.sliced(7));
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(receiver.calls, kStopCalls);
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList{inLineText(kStopFrame)}));
}

TEST_F(EthernetCUTest, ReconnectForgetsHalfAFrame)
{
    ASSERT_TRUE(connectLink());
    fake.sendTcp(kGoFrame.first(5));
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return link->pendingBytes() == 5; }));
    // The half frame is still pending when the connection drops.
    fake.disconnectTcpClient();
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !link->CheckPort(); }));

    ASSERT_TRUE(connectLink());
    // The pending bytes are discarded. Otherwise the new stop frame would be read out of step with
    // them.
    EXPECT_EQ(link->pendingBytes(), 0);
    fake.sendTcp(kStopFrame);
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(receiver.calls, kStopCalls);
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList{inLineText(kStopFrame)}));
}

TEST_F(EthernetCUTest, RepliesToCommandsReachTheDispatch)
{
    ASSERT_TRUE(connectLink());
    link->DevicePingAll(51);
    ASSERT_TRUE(waitForCalls(1));
    // The fake answers the ping. The dispatch gets its uid and device type 0x0010.
    EXPECT_EQ(receiver.calls.front(), DispatchRecordingReceiver::call("AddPingResult", qint64(fake.uid()), 0x0010));
}

TEST_F(EthernetCUTest, RequestedConfigFileArrivesAtTheReceivedFileDispatch)
{
    // Set before connecting, so the fake has the file when the request comes.
    fake.setConfigFile(QStringLiteral("fs"), "[fahrstrassen]\nversion\n .minor=1\n");
    ASSERT_TRUE(connectLink());
    link->GetConfigFileFromDevice(11, 51);
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !receiver.files.isEmpty(); }));
    // Kind 11 from the link arrives as file "fs", reported with status 200 and kind 6, as the
    // expected line shows.
    EXPECT_EQ(stdLines(receiver.files), stdLines(QStringList{QStringLiteral("200 6 fs [fahrstrassen]\nversion\n .minor=1\n")}));
}

TEST_F(EthernetCUTest, UploadArrivesWithItsFrameCountAndCrc)
{
    // Turned off so the fake's replies do not mix with the frames being counted.
    fake.setAnswering(false);
    ASSERT_TRUE(connectLink());
    const QString entry = QStringLiteral("lok\n .name=Köf II\n .adresse=0x4005\n");
    link->EntryUpload(QStringLiteral("lokomotive"), entry, 51);

    const QList<QByteArray> received = receivedSoFar();
    ASSERT_EQ(fake.uploads().size(), 1);
    const FakeCentralUnit::Upload upload = fake.uploads().first();
    EXPECT_TRUE(upload.crcMatches);
    // Eight bytes per data frame, rounded up. For example, a length of 20 gives (20 + 7) / 8 = 3
    // frames.
    EXPECT_EQ(upload.dataFrames, (upload.length + 7) / 8);
    // One header frame plus the data frames.
    EXPECT_EQ(received.size(), 1 + upload.dataFrames);
    // The upload carries the section name in brackets on its own line before the entry text.
    EXPECT_EQ(QString::fromUtf8(upload.text), QStringLiteral("[lokomotive]\n") + entry);
}

TEST_F(EthernetCUTest, CanDigitalBahnFramesGoToTheirOwnParser)
{
    ASSERT_TRUE(connectLink());
    console.waiting = true;
    // A stop, but with a hash only CAN-digital-Bahn modules use (02 80).
    const QByteArray cdbStop = hexBytes("00000280050000000000000000");
    // A bootloader reply of a module with that hash: both kinds.
    const QByteArray cdbBoot = hexBytes("00370280080000123401020033");

    fake.sendTcp(cdbStop);
    // The stop with the CAN-digital-Bahn hash makes no dispatch call, so the wait is on the log.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !logTexts().isEmpty(); }));
    fake.sendTcp(cdbBoot);
    ASSERT_TRUE(waitForCalls(1));

    const QString cdbMark = QStringLiteral(" cdb");
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList({inLineText(cdbStop) + cdbMark, inLineText(cdbBoot) + cdbMark})));
    // The console takes only the first of the two frames, and the " cdb" mark goes with it.
    EXPECT_EQ(stdLines(console.shown), stdLines(QStringList{App::gmConvertToCANviewString(cdbStop) + cdbMark}));
    // Only the bootloader reply reaches the dispatch, as a ping result.
    EXPECT_EQ(receiver.calls, std::vector<std::string>{DispatchRecordingReceiver::call("AddPingResult", 0x1234, 0x0033)});
}

TEST_F(EthernetCUTest, MfxSeekFramesLeaveNoTraceOnlyWhileIgnored)
{
    ASSERT_TRUE(connectLink());
    const QByteArray seek = hexBytes("00000300060000000030000000");

    m_app->gSyntaxCS2IgnoreCmdMfxSeek = true;
    console.waiting = true;
    fake.sendTcp(seek + kStopFrame);
    ASSERT_TRUE(waitForCalls(2));
    // While ignored, the seek frame leaves no log line and does not use up the waiting console,
    // which then takes the stop.
    EXPECT_EQ(stdLines(logTexts()), stdLines(QStringList{inLineText(kStopFrame)}));
    EXPECT_EQ(stdLines(console.shown), stdLines(QStringList{App::gmConvertToCANviewString(kStopFrame)}));

    m_app->gSyntaxCS2IgnoreCmdMfxSeek = false;
    console.waiting = true;
    fake.sendTcp(seek);
    // Two lines: the earlier stop and now the seek frame.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return logTexts().size() == 2; }));
    EXPECT_EQ(logTexts().last().toStdString(), inLineText(seek).toStdString());
    EXPECT_EQ(console.shown.last().toStdString(), App::gmConvertToCANviewString(seek).toStdString());
}

TEST_F(EthernetCUTest, ConsoleTakesOnlyTheFirstFrameAfterItsSend)
{
    ASSERT_TRUE(connectLink());
    console.waiting = true;
    fake.sendTcp(kStopFrame + kGoFrame);
    ASSERT_TRUE(waitForCalls(4));
    EXPECT_EQ(stdLines(console.shown), stdLines(QStringList{App::gmConvertToCANviewString(kStopFrame)}));
    // Taking a frame ends the console's wait, so the go is not shown.
    EXPECT_FALSE(console.waiting);
}

// --- connection ---

TEST_F(EthernetCUTest, ConnectReportsAndRemembersTheCentralUnit)
{
    ASSERT_TRUE(connectLink());
    const quint16 port = fake.tcpPort();
    EXPECT_EQ(stdLines(observer.events), stdLines(QStringList{QStringLiteral("connection 1 %1").arg(port)}));
    // A successful connection stores the address and port in the application.
    EXPECT_EQ(m_app->gEthernetAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_app->gEthernetPort, port);
}

TEST_F(EthernetCUTest, BindsToTheChosenNetworkCard)
{
    // Index 1 of this list selects 127.0.0.5.
    FixedNetworkCards chosen({QString(), QStringLiteral("127.0.0.5")});
    m_app->gEthernetCard = 1;
    ASSERT_TRUE(connectLink());
    EXPECT_EQ(link->socket().localAddress(), QHostAddress(QStringLiteral("127.0.0.5")));
    // The codec's identity follows the same card.
    EXPECT_EQ(link->myCAN->pCS2LocalID, 0x7A656C05);

    // An index past the cards leaves the binding as it was.
    m_app->gEthernetCard = 2;
    // With index 2 the list has no such card, yet the link reconnects from the same address as
    // before.
    ASSERT_TRUE(connectLink());
    EXPECT_EQ(link->socket().localAddress(), QHostAddress(QStringLiteral("127.0.0.5")));
}

TEST_F(EthernetCUTest, CardWithoutThatAddressAnyMoreFailsTheConnection)
{
    // Documentation range: no interface here has it, and nothing is sent to it.
    FixedNetworkCards gone({QStringLiteral("192.0.2.1")});
    const quint16 port = fake.tcpPort();
    link->InitEthernet();
    link->ConnectToHost(QStringLiteral("127.0.0.1"), port);

    // Checked right after ConnectToHost with no wait: the failure is reported during the call.
    EXPECT_EQ(stdLines(observer.events), stdLines({QStringLiteral("status 0"), QStringLiteral("disconnection 0 %1").arg(port)}));
    EXPECT_FALSE(link->CheckPort());
}

TEST_F(EthernetCUTest, DisconnectButtonReportsAClosingByTheUser)
{
    ASSERT_TRUE(connectLink());
    observer.events.clear();
    const quint16 port = fake.tcpPort();

    link->TerminateConnection();
    // Both calls together make the observer report a disconnection by the user.
    link->DoDisconnection(true);

    EXPECT_FALSE(link->CheckPort());
    EXPECT_EQ(stdLines(observer.events), stdLines(QStringList({QStringLiteral("status 0"), QStringLiteral("disconnection 1 %1").arg(port)})));
    // An error the closed socket raises later still reads as the user's doing.
    link->Event_Error(QAbstractSocket::RemoteHostClosedError);
    EXPECT_EQ(observer.events.last(), QStringLiteral("disconnection 1 %1").arg(port));
    // Until the next connection is prepared.
    link->InitEthernet();
    link->Event_Error(QAbstractSocket::RemoteHostClosedError);
    // After InitEthernet the same error counts as not by the user again.
    EXPECT_EQ(observer.events.last(), QStringLiteral("disconnection 0 %1").arg(port));
}

TEST_F(EthernetCUTest, LostConnectionReportsAnError)
{
    ASSERT_TRUE(connectLink());
    observer.events.clear();
    const quint16 port = fake.tcpPort();

    fake.disconnectTcpClient();
    // The disconnection comes from the fake's side, so the test waits until the link reports it.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !observer.events.isEmpty(); }));
    EXPECT_FALSE(link->CheckPort());
    EXPECT_EQ(stdLines(observer.events), stdLines(QStringList({QStringLiteral("status 0"), QStringLiteral("disconnection 0 %1").arg(port)})));
}

TEST_F(EthernetCUTest, RefusedOrImpossibleConnectionReportsAnError)
{
    // Nothing listens there, and nobody can start to while it is held.
    const HeldPort closed(QAbstractSocket::TcpSocket, {QHostAddress(QStringLiteral("127.0.0.1"))});
    const quint16 port = closed.port();
    ASSERT_NE(port, 0);
    link->InitEthernet();
    link->ConnectToHost(QStringLiteral("127.0.0.1"), port);
    // Unlike an address that cannot be bound, a refused connection is reported later, so the test
    // waits for it.
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return !observer.events.isEmpty(); }));
    EXPECT_EQ(stdLines(observer.events), stdLines(QStringList({QStringLiteral("status 0"), QStringLiteral("disconnection 0 %1").arg(port)})));

    // 0, -1 and 65536 (one past the largest port) are reported at once, with the port as it was
    // given.
    for (const qint64 badPort : {qint64(0), qint64(-1), qint64(65536)}) {
        observer.events.clear();
        link->ConnectToHost(QStringLiteral("127.0.0.1"), badPort);
        EXPECT_EQ(stdLines(observer.events), stdLines(QStringList({QStringLiteral("status 0"), QStringLiteral("disconnection 0 %1").arg(badPort)})))
            << "port " << badPort;
    }
}
