// The serial link on a fake port: line set-up, the frames each command writes,
// the handshake, the waits between frames and the receive path.
#include "can/DispatchRecordingReceiver.h"
#include "support/AppFixture.h"
#include "support/ConsoleViews.h"
#include "support/FakeSerialPort.h"
#include "support/HexText.h"
#include "transport/SerialCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The mfx loco address that the mfx commands accept. Its bytes show as 40 07 in their frames,
// while 0x3FFF in the table below is refused as non-mfx.
constexpr qint64 kMfxLoco = 0x4007;

// The frames in hex, " | " between frames: a readable diff on failure.
std::string joinedHex(const QList<QByteArray> &frames)
{
    // Each frame becomes space-separated hex pairs, and the frames are joined with " | ". Two
    // frames give "00 16 ... | 00 16 ...". No frames give the empty string, which the command
    // table uses to mean nothing was written.
    QByteArrayList list;
    for (const QByteArray &frame : frames)
        list << frame.toHex(' ');
    return list.join(" | ").toStdString();
}

// A loco speed report of the central unit: MM loco 5 at 80 steps (wire 640).
const QByteArray kSerialSpeedReply = hexBytes("00 09 47 11 06 00000005 0280 0000");
// The same from another loco, so two frames tell apart in the dispatch.
const QByteArray kSpeedReply6 = hexBytes("00 09 47 11 06 00000006 0280 0000");

// Each test gets a SerialCU that talks to a FakeSerialPort and hands decoded frames to the
// recording receiver. The fixture keeps a raw pointer to the port so it can script its lines and
// read back what was written, selected and opened.
class SerialCUTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        auto port = std::make_unique<FakeSerialPort>();
        // The pointer is taken before the move, because afterwards only the SerialCU holds the
        // port. It stays valid exactly as long as link exists.
        fake = port.get();
        link = std::make_unique<SerialCU>(std::move(port), &receiver);
        // The status and log texts the tests expect name the port after this setting, ttyFAKE0.
        m_app->gComPortName = QStringLiteral("ttyFAKE0");
        // With the hook set, what the console would show lands in console.shown, and
        // console.waiting says whether the console expects a frame.
        m_app->setConsoleHook(&console);
    }

    void TearDown() override
    {
        // The link, and with it the port it owns, is destroyed before the application fixture is
        // torn down, so it never outlives the application objects it was built against.
        link.reset();
        AppFixture::TearDown();
    }

    // Selects and opens port 0 with the settings, as the set-up window's Connect does.
    void connectPort()
    {
        // Each call runs a full set-up. A second call closes and reopens the port and empties the
        // receive buffer, which several tests rely on between cases.
        link->SetPort(0);
        link->InitAnyPort(m_app->gComBaud, m_app->gComBits, m_app->gComParity, m_app->gComStop, m_app->gDevice);
    }

    // The traffic log's rows without their time stamps.
    static QStringList logLines()
    {
        const TrafficLogModel &rows = WindowEthernetProtocol::instance()->rows();
        QStringList lines;
        for (qsizetype i = 0; i < rows.count(); ++i) {
            const QString &row = rows.text(i);
            // Only the first " - " is cut, so messages that contain " - " themselves, such as
            // "ttyFAKE0 - device gone", keep theirs.
            lines << row.mid(row.indexOf(QStringLiteral(" - ")) + 3);
        }
        return lines;
    }

    // Expected log lines are built as a direction prefix plus this view of the frame, so the tests
    // do not depend on the view's format.
    QString viewOf(const QByteArray &frame) const { return App::gmConvertToCANviewString(frame); }

    // Records each dispatch as a text line, for example "SetSpeed(5, 63)", in calls, and can run
    // onCall for each one.
    DispatchRecordingReceiver receiver;
    ConsoleViews console;
    // Non-owning; valid only while link exists.
    FakeSerialPort *fake = nullptr; // owned by link
    std::unique_ptr<SerialCU> link;
};

// --- commands ---

struct CommandCase
{
    const char *name;
    // Sends one command through the link; the frames it writes are compared afterwards.
    std::function<void(SerialCU &)> send;
    std::string frames; // as joinedHex gives them; empty: the guard refuses
};

// Every command runs on one open port with the writes cleared before it, so each row's string
// holds exactly that command's frames. The loco info row shows a name longer than one frame: the
// 9-character name fills one 8-byte frame after the leading frame and spills one byte into a
// third, padded with zeros. The cv write row is the largest pair accepted, cv 1023 and index 63;
// cv 1024, index 64 and cv -1 are refused.
TEST_F(SerialCUTest, EachCommandWritesItsFrames)
{
    // An accessory command writes an on frame and an off frame that differ only in one byte, 01
    // then 00. The address shows one lower (5 as 04), and protocol 62 or 203 changes the byte
    // before it (30 or 38). Speed 20 shows as a0, which is 160, eight times the steps, just as 80
    // steps are wire 640 in the reply above. A direction change writes speed 0, then the direction
    // (02 for argument 1, 01 for 0), then the old speed again if it was not 0.
    const CommandCase cases[] = {
        {"Go", [](SerialCU &l) { l.FreigabeCCSchnitte2(); }, "00 00 03 00 05 00 00 00 00 01 00 00 00"},
        {"Stop", [](SerialCU &l) { l.NotHaltCCSchnitte2(); }, "00 00 03 00 05 00 00 00 00 00 00 00 00"},
        {"MM accessory red", [](SerialCU &l) { l.MagnetRotCCSchnitte2(5, 62, 0); },
         "00 16 03 00 06 00 00 30 04 00 01 00 00 | "
         "00 16 03 00 06 00 00 30 04 00 00 00 00"},
        {"DCC accessory green", [](SerialCU &l) { l.MagnetGruenCCSchnitte2(5, 203, 0); },
         "00 16 03 00 06 00 00 38 04 01 01 00 00 | "
         "00 16 03 00 06 00 00 38 04 01 00 00 00"},
        {"accessory yellow", [](SerialCU &l) { l.MagnetGelbCCSchnitte2(2048, 62, 0); },
         "00 16 03 00 06 00 00 37 ff 02 01 00 00 | "
         "00 16 03 00 06 00 00 37 ff 02 00 00 00"},
        {"accessory blue", [](SerialCU &l) { l.MagnetBlauCCSchnitte2(1, 62, 0); },
         "00 16 03 00 06 00 00 30 00 03 01 00 00 | "
         "00 16 03 00 06 00 00 30 00 03 00 00 00"},
        {"accessory address 0 refused", [](SerialCU &l) { l.MagnetRotCCSchnitte2(0, 62, 0); }, ""},
        {"speed", [](SerialCU &l) { l.LokBefehlCCSchnitte2speed(5, 20); }, "00 08 03 00 06 00 00 00 05 00 a0 00 00"},
        {"speed uid 0 refused", [](SerialCU &l) { l.LokBefehlCCSchnitte2speed(0, 20); }, ""},
        {"direction at speed 0", [](SerialCU &l) { l.LokUmschaltenCCSchnitte2(5, 0, 1); },
         "00 08 03 00 06 00 00 00 05 00 00 00 00 | "
         "00 0a 03 00 05 00 00 00 05 02 00 00 00"},
        {"direction restores speed", [](SerialCU &l) { l.LokUmschaltenCCSchnitte2(5, 20, 0); },
         "00 08 03 00 06 00 00 00 05 00 00 00 00 | "
         "00 0a 03 00 05 00 00 00 05 01 00 00 00 | "
         "00 08 03 00 06 00 00 00 05 00 a0 00 00"},
        {"direction uid 0 refused", [](SerialCU &l) { l.LokUmschaltenCCSchnitte2(0, 20, 0); }, ""},
        {"function 31 on", [](SerialCU &l) { l.FunktionsBefehlCCSchnitte2(5, 31, true); },
         "00 0c 03 00 06 00 00 00 05 1f 01 00 00"},
        {"function 32 refused", [](SerialCU &l) { l.FunktionsBefehlCCSchnitte2(5, 32, true); }, ""},
        {"function -1 refused", [](SerialCU &l) { l.FunktionsBefehlCCSchnitte2(5, -1, true); }, ""},
        {"track protocols mm and mfx", [](SerialCU &l) { l.GleisFormateFreigebenCCSchnitte2(true, false, true); },
         "00 00 03 00 06 00 00 00 00 08 03 00 00"},
        {"device channel", [](SerialCU &l) { l.RequestDeviceChannelCCSchnitte2(0x47435E21, 1); },
         "00 3a 03 00 05 47 43 5e 21 01 00 00 00"},
        {"device channel -1 refused", [](SerialCU &l) { l.RequestDeviceChannelCCSchnitte2(0x47435E21, -1); }, ""},
        {"ping", [](SerialCU &l) { l.RequestDevicePingCCSchnitte2(); }, "00 30 03 00 00 00 00 00 00 00 00 00 00"},
        {"measured value", [](SerialCU &l) { l.RequestDeviceMesswertCCSchnitte2(0x47435E21, 3); },
         "00 00 03 00 06 47 43 5e 21 0b 03 00 00"},
        {"measured value -1 refused", [](SerialCU &l) { l.RequestDeviceMesswertCCSchnitte2(0x47435E21, -1); }, ""},
        {"speed table", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxLokSpeedtable(kMfxLoco, 5); },
         "00 0e 03 00 07 00 00 40 07 0c 05 1a 00"},
        {"speed table non-mfx refused", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxLokSpeedtable(0x3FFF, 5); }, ""},
        {"cv write at the top corner", [](SerialCU &l) { l.CVWriteCCSchnitte2mfx(kMfxLoco, 1023, 63, 7); },
         "00 10 03 00 08 00 00 40 07 ff ff 07 00"},
        {"cv write cv 1024 refused", [](SerialCU &l) { l.CVWriteCCSchnitte2mfx(kMfxLoco, 1024, 0, 7); }, ""},
        {"cv write index 64 refused", [](SerialCU &l) { l.CVWriteCCSchnitte2mfx(kMfxLoco, 1, 64, 7); }, ""},
        {"cv write cv -1 refused", [](SerialCU &l) { l.CVWriteCCSchnitte2mfx(kMfxLoco, -1, 0, 7); }, ""},
        {"cv write non-mfx refused", [](SerialCU &l) { l.CVWriteCCSchnitte2mfx(0x3FFF, 1, 1, 7); }, ""},
        {"cv read", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxCVandIndex(kMfxLoco, 1, 2, 3); },
         "00 0e 03 00 07 00 00 40 07 08 01 03 00"},
        {"cv read count 0 refused", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxCVandIndex(kMfxLoco, 1, 2, 0); }, ""},
        {"cv read index -1 refused", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxCVandIndex(kMfxLoco, 1, -1, 1); }, ""},
        {"block description", [](SerialCU &l) { l.CVRequestCCSchnitte2mfxBlockbeschreibung(kMfxLoco, 4); },
         "00 0e 03 00 07 00 00 40 07 00 04 06 00"},
        {"memory route", [](SerialCU &l) { l.MemoryFahrstrasseAktivierenCCSchnitte2(3, 201); },
         "00 60 03 00 06 00 00 00 03 01 00 00 00"},
        {"memory route 0 refused", [](SerialCU &l) { l.MemoryFahrstrasseAktivierenCCSchnitte2(0, 201); }, ""},
        {"boot all devices", [](SerialCU &l) { l.DeviceBootAllCCSchnitte2(); },
         "00 36 03 00 05 00 00 00 00 11 00 00 00"},
        {"device identifier", [](SerialCU &l) { l.S88AbfrageGeraetekennerCCSchnitte2(0x53380001); },
         "00 00 03 00 05 53 38 00 01 0c 00 00 00"},
        {"mfx accessory wake-up", [](SerialCU &l) { l.DeviceSetMfxAccessoryWakeUpCCSchnitte2(); },
         "00 02 03 00 01 28 00 00 00 00 00 00 00"},
        {"decoder reset", [](SerialCU &l) { l.LokDecoderReset(kMfxLoco); }, "00 10 03 00 08 00 00 40 07 10 00 c6 00"},
        {"decoder reset uid 0 refused", [](SerialCU &l) { l.LokDecoderReset(0); }, ""},
        {"system status", [](SerialCU &l) { l.DeviceStatusCCSchnitte2(); }, "00 00 03 00 04 00 00 00 00 00 00 00 00"},
        {"file loknamen", [](SerialCU &l) { l.GetConfigFileFromDeviceCCSchnitte2(1); },
         "00 40 03 00 08 6c 6f 6b 6e 61 6d 65 6e"},
        {"file kind -1 refused", [](SerialCU &l) { l.GetConfigFileFromDeviceCCSchnitte2(-1); }, ""},
        {"loco info", [](SerialCU &l) { l.GetConfigLokinfoFromDeviceCCSchnitte2(QStringLiteral("BR 218 DB")); },
         "00 40 03 00 08 6c 6f 6b 69 6e 66 6f 00 | "
         "00 40 03 00 08 42 52 20 32 31 38 20 44 | "
         "00 40 03 00 08 42 00 00 00 00 00 00 00"},
        {"loco info without name refused", [](SerialCU &l) { l.GetConfigLokinfoFromDeviceCCSchnitte2(QString()); }, ""},
    };
    connectPort();
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that a row sees only its own frames, not those of earlier rows.
        fake->writes.clear();
        c.send(*link);
        // Comparing joined strings rather than frame lists makes a failure print both sides as
        // readable hex.
        EXPECT_EQ(joinedHex(fake->writes), c.frames);
    }
}

TEST_F(SerialCUTest, OwnDeviceRepliesAreTheCodecsFrames)
{
    connectPort();
    // A separately initialised codec gives the reference frames. The link's own ping reply and its
    // status-data replies for packets 0 to 4 must equal them byte for byte and in the same order.
    CANMaster13 reference;
    reference.Init();

    link->ReplyToDevicePingCCSchnitte2();
    for (qint64 packet = 0; packet < 5; ++packet)
        link->ReplyToAbfrageStatusDatenKonfigurationCCSchnitte2(packet);

    QList<QByteArray> expected{reference.ReplyToPing()};
    for (qint64 packet = 0; packet < 5; ++packet)
        expected << reference.ReplyToAbfrageStatusDatenKonfiguration(0, packet);
    EXPECT_EQ(joinedHex(fake->writes), joinedHex(expected));
}

// All three commands reach the port, but only the first and the third leave an "out:" line; the
// decoder reset in between is written without one.
TEST_F(SerialCUTest, CommandsAreLoggedOutExceptTheDecoderReset)
{
    connectPort();
    link->FreigabeCCSchnitte2();
    link->LokDecoderReset(kMfxLoco);
    link->NotHaltCCSchnitte2();

    ASSERT_EQ(fake->writes.size(), 3);
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("out: ") + viewOf(fake->writes[0]),
                                       QStringLiteral("out: ") + viewOf(fake->writes[2])}));
}

TEST_F(SerialCUTest, NothingIsLoggedWithTheLogSwitchedOff)
{
    // A clearing limit of 0 switches the traffic log off. A sent command, a command its builder
    // refuses and a received frame would each leave a line with the log on; here none does, while
    // sending and dispatch go on as usual.
    m_app->gEtherProtFensterClearingLimit = 0;
    connectPort();
    link->FreigabeCCSchnitte2();
    // CV 2000 passes the guard but the builder refuses it, so only the Go frame is written.
    link->CVRequestCCSchnitte2mfxLokSpeedtable(kMfxLoco, 2000);
    fake->receive(kSerialSpeedReply);

    EXPECT_EQ(fake->writes.size(), 1);
    EXPECT_EQ(receiver.calls, Calls({"SetSpeed(5, 63)"}));
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(SerialCUTest, AFrameTheBuilderRefusesIsLoggedNotSent)
{
    connectPort();
    // The guards pass; the builders refuse (CV past 1023, no stream name past kind 18).
    link->CVRequestCCSchnitte2mfxLokSpeedtable(kMfxLoco, 2000);
    link->GetConfigFileFromDeviceCCSchnitte2(19);
    // A zero frame handed straight to the link is refused the same way. Each of the three refusals
    // leaves the same fixed line instead of a write.
    link->WriteFastStringCCSchnitte2(CanFrame::zeroFrame());

    EXPECT_TRUE(fake->writes.isEmpty());
    const QString refused = QStringLiteral("out: not sent, the command's arguments were refused");
    EXPECT_EQ(logLines(), QStringList({refused, refused, refused}));
}

// --- waits between frames ---

class SerialCUTimingTest : public SerialCUTest
{
protected:
    // Each test in this fixture starts on a connected port whose every write records the clock
    // tick it happened at, so gaps() can measure the waits the link leaves between frames.
    void SetUp() override
    {
        SerialCUTest::SetUp();
        fake->onWrite = [this](const QByteArray &) { writeTicks << clock->now; };
        connectPort();
    }

    // Ticks between consecutive writes.
    QList<qint64> gaps() const
    {
        QList<qint64> result;
        // n writes give n - 1 gaps; for example, writes at ticks 3 and 12 give {9}. One write or
        // none gives an empty list.
        for (qsizetype i = 1; i < writeTicks.size(); ++i)
            result << writeTicks[i] - writeTicks[i - 1];
        return result;
    }

    QList<qint64> writeTicks;
};

TEST_F(SerialCUTimingTest, AccessoryStaysOnForItsSwitchingTime)
{
    struct Case
    {
        const char *name;
        qint64 switchingTime;
        qint64 ticksOn;
    };
    // A negative switching time falls back to this magnet-off delay, so the first case waits 9
    // ticks between the on frame and the off frame. 150 ms also comes to 9 ticks here. 0 ms still
    // leaves 1 tick, because events are processed once.
    m_app->gDelayTicksMagnetAus = 9;
    const Case cases[] = {
        {"negative: the magnet delay setting", -1, 9},
        {"150 ms", 150, 9},
        {"0 ms still processes events once", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, since the accessory's two writes must produce exactly one gap.
        writeTicks.clear();
        link->MagnetRotCCSchnitte2(5, 62, c.switchingTime);
        EXPECT_EQ(gaps(), QList<qint64>({c.ticksOn}));
    }
}

TEST_F(SerialCUTimingTest, DirectionChangeLeavesATickBetweenFramesWithoutCommandDelay)
{
    // Even with no command delay, the speed, direction and speed frames of this change are written
    // at least one tick apart.
    m_app->gDelayTicksCommand = 0;
    link->LokUmschaltenCCSchnitte2(5, 20, 1);
    ASSERT_EQ(fake->writes.size(), 3);
    for (qint64 gap : gaps())
        EXPECT_GE(gap, 1);
}

TEST_F(SerialCUTimingTest, EveryCommandWaitsTheCommandDelay)
{
    m_app->gDelayTicksCommand = 4;
    // Two commands at 4 ticks each: 4 ticks lie between their writes and 8 pass in all, so each
    // command's delay is spent within its own call.
    const qint64 start = clock->now;
    link->FreigabeCCSchnitte2();
    link->NotHaltCCSchnitte2();
    EXPECT_EQ(gaps(), QList<qint64>({4}));
    EXPECT_EQ(clock->now - start, 8);
}

// --- set-up, handshake and port state ---

TEST_F(SerialCUTest, SetUpGivesTheLineSettingsOfTheIndices)
{
    // The CTS setting turns the hardware handshake on, the DTR setting makes set-up raise DTR
    // exactly once, and the third setting keeps DTR raised on close.
    m_app->gComCTS = true;
    m_app->gComDTR = true;
    m_app->gComLeaveDTROnClose = true;
    link->SetPort(1);
    // Port index 1 selects ttyFAKE1. The indices translate as baud 17 to 500000, data bits 2 to 7,
    // parity 1 to odd and stop bits 0 to one. With clear-to-send up, the status shows "CTS" in
    // green.
    link->InitAnyPort(17, 2, 1, 0, 9);

    EXPECT_EQ(fake->selected, QStringLiteral("ttyFAKE1"));
    EXPECT_TRUE(fake->opened);
    EXPECT_EQ(fake->baud, 500000);
    EXPECT_EQ(fake->dataBits, 7);
    EXPECT_EQ(fake->parity, SerialPortIO::Parity::Odd);
    EXPECT_EQ(fake->stopBits, SerialPortIO::StopBits::One);
    EXPECT_EQ(fake->ctsHandshake, true);
    EXPECT_EQ(fake->dtrCalls, std::vector<bool>({true}));
    EXPECT_TRUE(fake->leaveDtrOnClose);
    EXPECT_EQ(fake->clears, 1); // the reset after opening
    EXPECT_TRUE(fake->breakCalls.empty()); // clear-to-send was up
    EXPECT_EQ(link->statusText(), QStringLiteral("CTS"));
    EXPECT_EQ(link->statusColor(), QColor(0, 255, 0));
}

TEST_F(SerialCUTest, BaudIndexChoosesTheRate)
{
    // The high rates are offered on this platform (ErrorReport::highBaudRatesOffered).
    struct Case
    {
        const char *name;
        qint64 index;
        qint64 translated;
        qint32 baud; // 9600: the rate before set-up is kept
    };
    // Indices 0 to 20 pick a row of the rate table. Indices 21 to 149 and negative values
    // translate to -1 and leave the port at its earlier rate. 250000 is taken as a rate in baud.
    const Case cases[] = {
        {"first row", 0, 300, 300},
        {"last row below the high rates", 15, 230400, 230400},
        {"default", 17, 500000, 500000},
        {"last row", 20, 1843200, 1843200},
        {"past the table", 21, -1, 9600},
        {"last index before rates in baud", 149, -1, 9600},
        {"a rate in baud", 250000, 250000, 250000},
        {"negative", -1, -1, 9600},
    };
    link->SetPort(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SerialCU::gmTranslateBaudrate(c.index), c.translated);
        // The rate is reset before each set-up, so a rate the link leaves alone shows as 9600.
        fake->baud = 9600;
        // The same line arguments are used apart from the baud index; only the rate is checked.
        link->InitAnyPort(c.index, 3, 0, 2, 9);
        EXPECT_EQ(fake->baud, c.baud);
    }
}

TEST_F(SerialCUTest, MissingClearToSendAtSetUpSendsABreak)
{
    struct Case
    {
        const char *name;
        bool initByBreak;
        bool ctsAfterBreak;
        std::vector<bool> breaks;
        QColor color;
    };
    // When set-up finds clear-to-send down and a break is wanted, it raises and then drops a
    // break. The colour then tells whether clear-to-send came up. Without a break the status stays
    // red. The text shows only the port name in every case.
    const Case cases[] = {
        {"the break wakes the interface", true, true, {true, false}, QColor(0, 255, 0)},
        {"the interface stays silent", true, false, {true, false}, QColor(255, 0, 0)},
        {"no break wanted", false, true, {}, QColor(255, 0, 0)},
    };
    m_app->gComCTS = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_app->gComInitByBreak = c.initByBreak;
        // The port's lines are reset per case, because the previous case may have left
        // clear-to-send up.
        fake->cts = false;
        fake->ctsAfterBreak = c.ctsAfterBreak;
        fake->breakCalls.clear();
        connectPort();
        EXPECT_EQ(fake->breakCalls, c.breaks);
        EXPECT_EQ(link->statusText(), QStringLiteral("ttyFAKE0"));
        EXPECT_EQ(link->statusColor(), c.color);
    }
}

TEST_F(SerialCUTest, WithoutClearToSendNothingIsWrittenAndTheLogSaysSo)
{
    // With the handshake required, clear-to-send down and no break, set-up leaves the port open,
    // but nothing can be written.
    m_app->gComCTS = true;
    m_app->gComInitByBreak = false;
    fake->cts = false;
    connectPort();

    // The expected log line uses the codec's own Go frame, so it names the exact frame the command
    // would have sent.
    const QByteArray go = link->myCAN->Freigabe();
    link->FreigabeCCSchnitte2();
    link->WriteString(QByteArrayLiteral("abc"));

    EXPECT_TRUE(fake->writes.isEmpty());
    // The writes give up only after polling clear-to-send many times, at least 10000 in all.
    EXPECT_GE(fake->clearToSendPolls, 10000);
    // Only the command is logged; the bytes passed to WriteString are dropped without a line.
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("out: not sent, no clear-to-send: ") + viewOf(go)}));
    EXPECT_TRUE(link->CheckPort()); // the port is open; the status line shows the handshake
    EXPECT_EQ(link->statusText(), QStringLiteral("ttyFAKE0 - CTS"));
    EXPECT_EQ(link->statusColor(), QColor(255, 0, 0));
}

TEST_F(SerialCUTest, AFailedWriteIsLoggedNotSent)
{
    connectPort();
    // The failed write's line carries the port's error text before the frame view.
    fake->writeFails = true;
    const QByteArray go = link->myCAN->Freigabe();
    link->FreigabeCCSchnitte2();
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("out: not sent, fake port error: ") + viewOf(go)}));
}

TEST_F(SerialCUTest, WriteStringWritesByteByByteWhileClearToSend)
{
    m_app->gComCTS = true;
    connectPort();
    // Each byte goes out as its own write, and WriteString adds nothing to the traffic log.
    link->WriteString(QByteArrayLiteral("ab"));
    EXPECT_EQ(fake->writes, QList<QByteArray>({"a", "b"}));
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(SerialCUTest, APortThatFailedToOpenIsNotReady)
{
    // The open fails; with debugging on, set-up shows exactly one message through the presenter.
    fake->openFails = true;
    m_app->gDebugging = true;
    connectPort();

    EXPECT_EQ(link->statusText(), QStringLiteral("Port error"));
    EXPECT_EQ(link->statusColor(), QColor(255, 0, 0));
    EXPECT_EQ(presenter->messages, QStringList({QStringLiteral("InitAnyPort: Port not selected !")}));
    // The port stays selected after the failed open, but CheckPort reports it as not ready. A
    // command then logs "sending failed - not connected:", with the frame view right after the
    // colon, instead of writing.
    EXPECT_TRUE(link->PortSelected());
    EXPECT_FALSE(link->CheckPort());

    const QByteArray go = link->myCAN->Freigabe();
    link->FreigabeCCSchnitte2();
    EXPECT_TRUE(fake->writes.isEmpty());
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("sending failed - not connected:") + viewOf(go)}));
}

// --- a port that fails while open ---

using PortError = SerialPortIO::Error;

TEST_F(SerialCUTest, AnErrorThatLeavesThePortUnusableClosesIt)
{
    struct Case
    {
        const char *name;
        PortError error;
        qint64 language;
        const char *status;
        const char *logged;
    };
    // Resource, permission and write errors each close the port. The language setting picks the
    // texts, with 0 giving English, 2 German and 11 Japanese. The port name stays in front of the
    // reason in both the status and the log line.
    const Case cases[] = {
        {"device gone", PortError::Resource, 0, "ttyFAKE0 - device gone", "serial port closed: ttyFAKE0 - device gone"},
        {"access withdrawn", PortError::Permission, 0, "ttyFAKE0 - access denied",
         "serial port closed: ttyFAKE0 - access denied"},
        {"write failed", PortError::Write, 0, "ttyFAKE0 - write error", "serial port closed: ttyFAKE0 - write error"},
        {"German", PortError::Resource, 2, "ttyFAKE0 - Gerät fehlt",
         "serieller Port geschlossen: ttyFAKE0 - Gerät fehlt"},
        {"Japanese", PortError::Write, 11, "ttyFAKE0 - 書き込みエラー",
         "シリアルポートを閉じました: ttyFAKE0 - 書き込みエラー"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_app->gLanguage = c.language;
        // The log keeps rows across cases, so counting them before this case lets newLines()
        // return only the lines this case adds.
        const qsizetype before = logLines().size();
        const auto newLines = [before] { return logLines().mid(before); };
        connectPort();
        // Raising one of these errors closes the port, turns the status red and adds exactly one
        // close line.
        fake->raise(c.error);
        EXPECT_FALSE(fake->opened);
        EXPECT_EQ(link->statusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(link->statusColor(), QColor(255, 0, 0));
        EXPECT_EQ(newLines(), QStringList({QString::fromUtf8(c.logged)}));

        // Not ready, and the line keeps naming the port and the reason.
        EXPECT_FALSE(link->CheckPort());
        EXPECT_EQ(link->statusText(), QString::fromUtf8(c.status));
        // A second error on the already closed port adds no line, so newLines() stays at one.
        fake->raise(c.error);
        EXPECT_EQ(newLines().size(), 1) << "a closed port reports nothing more";

        // The next set-up opens the port again.
        connectPort();
        // The link is ready again, and a received frame is dispatched as before.
        EXPECT_TRUE(link->CheckPort());
        EXPECT_EQ(link->statusText(), QStringLiteral("ttyFAKE0 - CTS"));
        // Earlier cases' dispatches are dropped, so the reply after reconnecting must yield
        // exactly one call.
        receiver.calls.clear();
        fake->receive(kSerialSpeedReply);
        EXPECT_EQ(receiver.calls, Calls({"SetSpeed(5, 63)"}));
    }
}

TEST_F(SerialCUTest, AnErrorThePortSurvivesChangesNothing)
{
    connectPort();
    // An error of kind Other leaves the port open and ready and logs nothing. The next command is
    // written and logged as usual.
    fake->raise(PortError::Other);
    EXPECT_TRUE(fake->opened);
    EXPECT_TRUE(link->CheckPort());
    EXPECT_TRUE(logLines().isEmpty());
    link->FreigabeCCSchnitte2();
    ASSERT_EQ(fake->writes.size(), 1);
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("out: ") + viewOf(fake->writes[0])}));
}

TEST_F(SerialCUTest, AnErrorWhileThePortIsClosedIsTheSetUpsToReport)
{
    // With the port selected but never opened, a raised error leaves no log line. The failed open
    // that follows is what sets "Port error".
    link->SetPort(0);
    fake->raise(PortError::Permission);
    EXPECT_TRUE(logLines().isEmpty());
    fake->openFails = true;
    link->InitAnyPort(17, 3, 0, 2, 9);
    EXPECT_EQ(link->statusText(), QStringLiteral("Port error"));
}

// The port fails while the frame is handed to it: the frame did not go out.
TEST_F(SerialCUTest, AFrameWhoseWriteLosesTheDeviceIsNotLoggedAsSent)
{
    connectPort();
    // Every write now raises a device-gone error from inside the write, so the first frame closes
    // the port while it is being handed over.
    fake->onWrite = [this](const QByteArray &) { fake->raise(PortError::Resource); };
    link->LokBefehlCCSchnitte2speed(0x4005, 80);
    link->FreigabeCCSchnitte2();
    link->LokDecoderReset(kMfxLoco); // written without a log line, so none for its loss either

    EXPECT_EQ(fake->writes.size(), 1) << "nothing is handed to a closed port";
    // The close line comes first; the two failure lines after it carry no frame view.
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("serial port closed: ttyFAKE0 - device gone"),
                                       QStringLiteral("sending failed - not connected"),
                                       QStringLiteral("sending failed - not connected")}));
    // The port is now closed, so CheckPort stays false until a new set-up.
    EXPECT_FALSE(link->CheckPort());
}

TEST_F(SerialCUTest, PortSelection)
{
    link->SetPort(2); // two ports: 0 and 1
    EXPECT_FALSE(link->PortSelected());
    EXPECT_EQ(presenter->messages, QStringList({QStringLiteral("SetPort: port number out of range.")}));

    // Port 1 is in range. -1 then clears the selection without a message, so the set-up below has
    // no port to open.
    link->SetPort(1);
    EXPECT_TRUE(link->PortSelected());
    link->SetPort(-1);
    EXPECT_FALSE(link->PortSelected());
    EXPECT_EQ(presenter->messages.size(), 1); // a negative index is "none", not an error

    // Set-up with no port selected opens nothing and leaves the link not ready, while the number
    // of ports is still 2.
    link->InitAnyPort(17, 3, 0, 2, 9);
    EXPECT_EQ(fake->opens, 0);
    EXPECT_FALSE(link->CheckPort());
    EXPECT_EQ(link->AnzahlComPorts(), 2);
}

TEST_F(SerialCUTest, SetUpAgainReopensThePortAndDisconnectClosesIt)
{
    connectPort();
    EXPECT_EQ(link->statusText(), QStringLiteral("ttyFAKE0"));
    EXPECT_EQ(link->statusColor(), QColor(65, 65, 65)); // no handshake
    // A second set-up on the open port closes it first, giving two opens and one close, and the
    // link is ready again.
    connectPort();
    EXPECT_EQ(fake->opens, 2);
    EXPECT_EQ(fake->closes, 1);
    EXPECT_TRUE(link->CheckPort());

    // Five bytes of a 13-byte frame are left in the receive buffer before disconnecting.
    fake->receive(kSerialSpeedReply.left(5));
    link->Disconnect();
    EXPECT_FALSE(fake->opened);
    EXPECT_FALSE(link->CheckPort());

    // The half frame from before is gone: a new connection starts at a frame boundary.
    connectPort();
    fake->receive(kSerialSpeedReply);
    // Exactly one call shows that only the new frame's 13 bytes were cut as a frame.
    EXPECT_EQ(receiver.calls, Calls({"SetSpeed(5, 63)"}));
}

// --- receive path ---

TEST_F(SerialCUTest, FramesAreCutAcrossDataEvents)
{
    // Each reply frame is 13 bytes, and the link keeps bytes across data events until a whole
    // frame is there. 12 + 1 bytes give one frame; 12 bytes alone give none. 27 bytes give two,
    // with one byte left waiting. 26 single bytes give two, and 1 + 20 + 5 = 26 bytes also give
    // two.
    struct Case
    {
        const char *name;
        QList<QByteArray> pieces; // one data event each
        Calls calls;
    };
    // 26 bytes: loco 5's frame, then loco 6's.
    const QByteArray two = kSerialSpeedReply + kSpeedReply6;
    const Case cases[] = {
        {"12 bytes, then the 13th", {kSerialSpeedReply.left(12), kSerialSpeedReply.mid(12)}, {"SetSpeed(5, 63)"}},
        {"12 bytes only", {kSerialSpeedReply.left(12)}, {}},
        {"27 bytes at once", {two + kSerialSpeedReply.left(1)}, {"SetSpeed(5, 63)", "SetSpeed(6, 63)"}},
        {"byte by byte", [&] {
             // One data event per byte, 26 events in all.
             QList<QByteArray> bytes;
             for (char b : two)
                 bytes << QByteArray(1, b);
             return bytes;
         }(), {"SetSpeed(5, 63)", "SetSpeed(6, 63)"}},
        {"split 1 + 20 + 5", {two.left(1), two.mid(1, 20), two.mid(21)}, {"SetSpeed(5, 63)", "SetSpeed(6, 63)"}},
    };
    // A fresh set-up per case matters, because the byte the 27-byte case leaves behind would
    // otherwise lead the next case's bytes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        connectPort(); // empties the buffer
        receiver.calls.clear();
        for (const QByteArray &piece : c.pieces)
            fake->receive(piece);
        EXPECT_EQ(receiver.calls, c.calls);
    }
}

TEST_F(SerialCUTest, ReceivedFramesAreLoggedIn)
{
    connectPort();
    // Two frames arriving in one event give two "in:" lines in arrival order.
    fake->receive(kSerialSpeedReply + kSpeedReply6);
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("in: ") + viewOf(kSerialSpeedReply),
                                       QStringLiteral("in: ") + viewOf(kSpeedReply6)}));
}

TEST_F(SerialCUTest, ANestedDataEventKeepsTheFrameOrder)
{
    connectPort();
    // The first frame's receiver processes events (as a window that answers by
    // sending does), and more bytes arrive meanwhile.
    receiver.onCall = [this](const std::string &line) {
        // This runs for every dispatched call, so each of the two loco 5 frames brings one loco 6
        // frame in while it is being handled.
        if (line == "SetSpeed(5, 63)")
            fake->receive(kSpeedReply6);
    };
    fake->receive(kSerialSpeedReply + kSerialSpeedReply);
    // The two loco 5 frames already buffered are dispatched before the two nested arrivals, so
    // frames keep their byte order.
    EXPECT_EQ(receiver.calls, Calls({"SetSpeed(5, 63)", "SetSpeed(5, 63)", "SetSpeed(6, 63)", "SetSpeed(6, 63)"}));
}

TEST_F(SerialCUTest, ServiceFramesOfCanDigitalBahnAreOnlyLogged)
{
    // Hash 02 80 marks a CAN-digital-Bahn service frame; the first carries a
    // speed command, the second a bootloader answer (prefix 00 37).
    const QByteArray cdb = hexBytes("00 09 02 80 06 00000005 0280 0000");
    const QByteArray cdbBoot = hexBytes("00 37 02 80 08 47435E21 0105 0010");
    connectPort();
    console.waiting = true;
    fake->receive(cdb + cdbBoot);

    // Only the bootloader answer is dispatched, as a ping result. Its four bytes 47 43 5e 21 are
    // read as one number, 1195597345, and its last two bytes 00 10 as 16. The speed frame reaches
    // no receiver method.
    EXPECT_EQ(receiver.calls, Calls({"AddPingResult(1195597345, 16)"}));
    // The waiting console takes the first frame, the speed one, and both frames are logged with "
    // cdb" appended.
    EXPECT_EQ(console.shown, QStringList({viewOf(cdb) + QStringLiteral(" cdb")}));
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("in: ") + viewOf(cdb) + QStringLiteral(" cdb"),
                                       QStringLiteral("in: ") + viewOf(cdbBoot) + QStringLiteral(" cdb")}));
}

TEST_F(SerialCUTest, TheConsoleGetsTheFirstFrameAfterItsSend)
{
    connectPort();
    console.waiting = true;
    fake->receive(kSerialSpeedReply + kSpeedReply6);
    // The console, waiting after its own send, gets only the first frame and then stops waiting;
    // both frames are still dispatched to the receiver.
    EXPECT_EQ(console.shown, QStringList({viewOf(kSerialSpeedReply)}));
    EXPECT_FALSE(console.waiting);
    EXPECT_EQ(receiver.calls.size(), 2u);
}

TEST_F(SerialCUTest, MfxSeekFramesAreDroppedOnlyWhenTheSettingSaysSo)
{
    // With the setting off, this seek frame is logged but leads to no dispatch. With it on, the
    // frame leaves no line at all, while the speed reply behind it in the same event is logged and
    // dispatched as usual.
    const QByteArray seek = hexBytes("00 00 03 00 05 00000000 30 000000");
    connectPort();
    fake->receive(seek);
    EXPECT_EQ(logLines().size(), 1);

    m_app->gSyntaxCS2IgnoreCmdMfxSeek = true;
    fake->receive(seek + kSerialSpeedReply);
    EXPECT_EQ(logLines().size(), 2); // the seek frame left no line
    EXPECT_EQ(receiver.calls, Calls({"SetSpeed(5, 63)"}));
}

TEST_F(SerialCUTest, NothingIsReadDuringShutDown)
{
    connectPort();
    // While the application is quitting, the link reads nothing: the bytes stay in the port's
    // incoming buffer and no dispatch happens.
    m_app->gAppIsQuitting = true;
    fake->receive(kSerialSpeedReply);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_EQ(fake->incoming, kSerialSpeedReply);
}

} // namespace
