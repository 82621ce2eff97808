/*
 * Tests the request side of the mfx programming window against a fake central unit that hands its
 * frames to a simulated decoder. They cover which link a device code picks, how the address field
 * is read and checked, the exact bytes each request sends and what the dispatcher records. They
 * also cover requests that must not go out (no link, unsupported device, invalid address, an
 * earlier Cancel), the busy indicator and Cancel button, the directory rows that index-0 reads
 * add, and the paced index-0 run on the fake clock. A test that needs a link connects it before
 * opening the window, because the window picks its link when opened or when DetectDeviceConnected
 * runs again. The fake's received list is cleared only once, so later frame counts add up.
 */
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"

#include "can/CANMaster13.h"
#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxLink.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/WindowMfxProgramming.h"
#include "tools/ProgressWheel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>
#include <string>

namespace {

// The uid every window here uses unless told otherwise; it lies within 0x4000–0x7FFF, the range
// the address tests accept.
constexpr qint64 kRequestsUid = 0x4A1F;

// A frame written as hex with "hh hh" where the sending codec's hash goes.
QByteArray frameWithHash(QByteArray hexText, const CANMaster13 &codec)
{
    // The hash differs per codec, so each expected frame is built from the codec that actually
    // sends it.
    const qint64 hash = codec.GetMyHash();
    // Each hash byte becomes two lower-case hex digits. For example, a hash of 0x0A05 gives high
    // byte 0x0A, written as "a" and padded to "0a", and low byte 0x05, written as "05", so hh is
    // "0a 05".
    const QByteArray hh = QByteArray::number((hash >> 8) & 0xFF, 16).rightJustified(2, '0') + ' '
                          + QByteArray::number(hash & 0xFF, 16).rightJustified(2, '0');
    // All spaces are removed before fromHex, so the layout of hexText with spaces only guides the
    // reader; fromHex accepts the lower-case digits put in.
    return QByteArray::fromHex(hexText.replace("hh hh", hh).replace(' ', ""));
}

// The status line's error colour is checked through the WindowText role of its palette.
QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The mfx window on the program opened as at start-up, its links reaching the
// fake central unit (and its simulated decoder) over loopback.
class MfxRequests : public ConnectFixture
{
protected:
    // The order matters: the base fixture comes first, then the program is opened, then the
    // simulator is attached to the fake and driven by the app's own tick clock. That way decoder
    // timing follows the fake clock the tests advance.
    void SetUp() override
    {
        // Base fixture setup runs first, before anything that uses it.
        ConnectFixture::SetUp();
        // The program is opened as at start-up, before the simulator is attached.
        open();
        // The fake central unit passes the requests it receives to this simulator.
        fake.setMfxDecoders(&decoders);
        // The simulator uses the app's tick clock, so its timing moves with the fake clock.
        decoders.setTickClock(&m_app->tickClock());
        // The only decoder the fake knows sits at kRequestsUid, so a window opened with the
        // default uid reaches it.
        decoders.addDecoder(kRequestsUid, MfxDecoders::loco16Functions());
    }

    // The link is connected before the window exists, so the DetectDeviceConnected call in
    // openWindow finds UDP.
    void connectUdpAndOpenWindow()
    {
        // UDP is connected first, so the window sees it when opened.
        connectUdp(fake);
        // Frames from connecting are dropped here, so framesAfter(n) counts only what the window
        // sent.
        fake.clearReceived();
        // The window is opened only after the UDP link is up.
        window = openWindow();
    }

    // Static, so tests that need no link can open a window before connecting anything.
    static WindowMfxProgramming *openWindow(qint64 uid = kRequestsUid)
    {
        // A new window is created for each call.
        WindowMfxProgramming *w = WindowMfxProgramming::create();
        // Link detection runs before the uid is set.
        w->DetectDeviceConnected();
        // An invalid uid would empty the address field and report an error, as
        // SetLocalIdTakesOnlyMfxUids shows.
        w->SetLocalID(uid);
        // The caller keeps the returned pointer, usually in window.
        return w;
    }

    // The frames the fake received once count of them arrived.
    QList<QByteArray> framesAfter(int count)
    {
        // If count frames don't arrive before the wait ends, fewer come back, so callers assert
        // the size rather than trust it.
        fake.waitForReceived(count, 2000);
        // Every frame received so far is returned, not only the new ones, which is why tests pass
        // growing counts and look at last().
        return fake.received();
    }

    // Rows the traffic log gained while action ran: a frame sent leaves one.
    static qsizetype logRowsDuring(const std::function<void()> &action)
    {
        // Rows are counted before the action runs.
        const qsizetype before = logTexts().size();
        // The action runs between the two counts.
        action();
        // Zero means no frame went out on any link. This also holds for the serial and TCP links,
        // whose traffic is logged the same way.
        return logTexts().size() - before;
    }

    // The broadcast-out device's codec is the one that stamps UDP frames.
    const CANMaster13 &udpCodec() const { return *app().gBroadcastOutDevice->myCAN; }
    // The status line under test.
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    // The root-element list of the identify page.
    ListBoxExt *rootList() const { return window->pageIdentify->ListboxM4RootElements; }
    // Directory list k of the identify page.
    ListBoxExt *directory(qint64 k) const { return window->pageIdentify->ListboxM4Directory(k); }

    // The fake central unit the links reach.
    FakeCentralUnit fake;
    // The simulated decoder set the fake passes its requests to.
    MfxDecoderSimulator decoders;
    // Set by each test; it stays null until a test opens a window.
    WindowMfxProgramming *window = nullptr;
};

// ------------------------------------------------------------- link choice

TEST_F(MfxRequests, LinkChoiceFollowsTheWindowsDeviceCode)
{
    // The network links are made but not connected: they are not asked
    // whether their port is open. The serial port is open.
    connectSerial();
    // One case of the link choice.
    struct Row
    {
        // Name shown in the trace.
        const char *name;
        // Device code passed to MfxLink::choose.
        qint64 device;
        // Network setting in effect for this case.
        bool useEthernet;
        // Network protocol in effect for this case.
        qint64 protocol;
        // Serial port setting in effect for this case.
        qint64 comPort;
        // "none" means the device is supported but no link kind is set; "unsupported" is the only
        // case where deviceSupported is false.
        const char *link; // udp, tcp, serial, none, unsupported
    };
    // Codes 13 and 14 choose between UDP (protocol 1) and TCP (protocol 0) only while the network
    // is on. Code 9 looks only at the serial port, and 0 and 12 are unsupported whatever the
    // settings.
    const Row rows[] = {
        {"13 by UDP", 13, true, 1, 0, "udp"},
        {"14 like 13", 14, true, 1, 0, "udp"},
        {"13 by TCP", 13, true, 0, 0, "tcp"},
        {"14 by TCP", 14, true, 0, 0, "tcp"},
        {"13 without a protocol", 13, true, -1, 0, "none"},
        {"14 without a protocol", 14, true, -1, 0, "none"},
        {"13 with the network off", 13, false, 1, 0, "none"},
        {"13 by TCP with the network off", 13, false, 0, 0, "none"},
        {"9 with its port", 9, true, 1, 0, "serial"},
        {"9 ignores the network settings", 9, false, -1, 0, "serial"},
        {"9 without a port", 9, true, 1, -1, "none"},
        {"0", 0, true, 1, 0, "unsupported"},
        {"12", 12, true, 0, 0, "unsupported"},
    };
    // Each row changes only the three global settings, so every case starts from the serial
    // connection made above.
    for (const Row &row : rows) {
        // The row's name appears in any failure.
        SCOPED_TRACE(row.name);
        // Network on or off for this row.
        app().gUseEthernet = row.useEthernet;
        // Protocol for this row.
        app().gEthernetProtocol = row.protocol;
        // Serial port for this row.
        app().gComPort = row.comPort;
        // choose is static and reads the global settings just set.
        const MfxLink link = MfxLink::choose(row.device);
        // The expected link kind from the row.
        const QString expected = QString::fromLatin1(row.link);
        // Only the link kind is checked here, not usable(); that is covered by the next test.
        EXPECT_EQ(link.deviceSupported(), expected != QLatin1String("unsupported"));
        // Only "udp" rows choose the UDP link.
        EXPECT_EQ(link.isUdp(), expected == QLatin1String("udp"));
        // Only "tcp" rows choose the TCP link.
        EXPECT_EQ(link.isTcp(), expected == QLatin1String("tcp"));
        // Only "serial" rows choose the serial link.
        EXPECT_EQ(link.isSerial(), expected == QLatin1String("serial"));
    }
}

// usable() needs the chosen link to have its codec, and for serial an open port. A supported
// device can still give an unusable link.
TEST_F(MfxRequests, LinkWithoutItsCodecOrAClosedPortIsNotChosen)
{
    // The serial port is open to begin with.
    connectSerial();
    // The network is on.
    app().gUseEthernet = true;
    // Protocol 0 picks TCP, whose device loses its codec on the next line.
    app().gEthernetProtocol = 0;
    // TCP without its codec is not usable.
    app().gEthernetDevice->myCAN.reset();
    // Device 13 by TCP, without a codec, is not usable.
    EXPECT_FALSE(MfxLink::choose(13).usable());

    // Protocol 1 picks UDP instead.
    app().gEthernetProtocol = 1;
    // The broadcast-out device loses its codec as well.
    app().gBroadcastOutDevice->myCAN.reset();
    // UDP without its codec is not usable.
    EXPECT_FALSE(MfxLink::choose(13).usable());
    // deviceSupported is kept apart from usable: the device code alone decides it.
    EXPECT_TRUE(MfxLink::choose(13).deviceSupported());

    // Closing the port is enough to make the serial link unusable, even though code 9 is
    // supported.
    app().gSerialDevice->Disconnect();
    // Device 9 with its port closed is not usable.
    EXPECT_FALSE(MfxLink::choose(9).usable());
}

// ------------------------------------------------------------- addresses

TEST_F(MfxRequests, SetLocalIdTakesOnlyMfxUids)
{
    // Opened with the default uid, so the field starts valid.
    window = openWindow();
    // A status set beforehand shows whether SetLocalID touches it.
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
    // 16384 is 0x4000, the lowest uid accepted.
    window->SetLocalID(16384);
    // A valid uid is shown in decimal.
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("16384"));
    // 32767 is 0x7FFF, the highest uid accepted.
    window->SetLocalID(32767);
    // The highest uid is shown as given.
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("32767"));
    // Valid uids leave the status line alone.
    EXPECT_EQ(status(), QStringLiteral("earlier report"));

    // One below 0x4000 is rejected.
    window->SetLocalID(16383);
    // A rejected uid empties the field.
    EXPECT_TRUE(window->EditValueMainAddr->text().isEmpty());
    // The rejection is reported on the status line.
    EXPECT_EQ(status(), QStringLiteral("Error: invalid address"));
    // Errors are shown in red.
    EXPECT_EQ(textColor(window->HinweisTextSchreibErfolg), QColor(255, 1, 1));
    // In this language the error is also bold.
    EXPECT_TRUE(window->HinweisTextSchreibErfolg->font().bold());
}

// Return parses hex ("0x"), the "mfx n" form (0x4000 + n, so "mfx 5" is 16389) and decimal. A
// valid entry is rewritten in decimal and the status line is emptied. Invalid entries keep their
// text, except that "garbage" is shown as -1, and report the error.
TEST_F(MfxRequests, ReturnInTheAddressFieldTakesTheEntry)
{
    // One typed entry and its expected result.
    struct Row
    {
        // Name shown in the trace.
        const char *name;
        // Text typed into the address field.
        QString typed;
        // Text the field holds after Return.
        QString shown;
        // Status expected after Return; empty for valid entries.
        QString status;
    };
    // Cases covering hex, the mfx form, decimal and several invalid inputs.
    const Row rows[] = {
        {"hex", QStringLiteral("0x4000"), QStringLiteral("16384"), QString()},
        {"protocol word", QStringLiteral("mfx 5"), QStringLiteral("16389"), QString()},
        {"decimal", QStringLiteral("16389"), QStringLiteral("16389"), QString()},
        {"too small", QStringLiteral("123"), QStringLiteral("123"), QStringLiteral("No valid M4-address.")},
        {"empty", QString(), QString(), QStringLiteral("No valid M4-address.")},
        {"no digits", QStringLiteral("garbage"), QStringLiteral("-1"), QStringLiteral("No valid M4-address.")},
    };
    // One window serves all the rows.
    window = openWindow();
    // Each row starts from the same status text.
    for (const Row &row : rows) {
        // The row's name appears in any failure.
        SCOPED_TRACE(row.name);
        // The old status is set, so an emptied line shows the entry was taken.
        window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
        // The entry is typed into the field.
        window->EditValueMainAddr->setText(row.typed);
        // The entry is taken on Return.
        QTest::keyClick(window->EditValueMainAddr, Qt::Key_Return);
        // The field after Return.
        EXPECT_EQ(window->EditValueMainAddr->text(), row.shown);
        // The status after Return.
        EXPECT_EQ(status(), row.status);
    }
}

// GetLocalID, unlike addressFieldUid, writes back: it normalises a valid field to decimal and
// empties an invalid one with an error.
TEST_F(MfxRequests, GetLocalIdEmptiesAnInvalidFieldAndSaysSo)
{
    // Opened with the default uid.
    window = openWindow();
    // "mfx 5" is the mfx form of 0x4005.
    window->EditValueMainAddr->setText(QStringLiteral("mfx 5"));
    // 0x4000 + 5 gives 0x4005.
    EXPECT_EQ(window->GetLocalID(), 0x4005);
    // The field is rewritten in decimal.
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("16389"));

    // Empty, too small and non-numeric entries all give -1.
    for (const QString &typed : {QString(), QStringLiteral("123"), QStringLiteral("garbage")}) {
        // The entry appears in any failure.
        SCOPED_TRACE(typed.toStdString());
        // The invalid entry is typed.
        window->EditValueMainAddr->setText(typed);
        // An invalid entry reads as -1.
        EXPECT_EQ(window->GetLocalID(), -1);
        // The invalid field is emptied.
        EXPECT_TRUE(window->EditValueMainAddr->text().isEmpty());
        // The error is reported on the status line.
        EXPECT_EQ(status(), QStringLiteral("Error: invalid address"));
    }
    // Language index 11 changes only the weight of the error font, not its colour.
    app().gLanguage = 11;
    // Still -1, since the field was emptied by the previous case.
    EXPECT_EQ(window->GetLocalID(), -1);
    // In this language the error is not bold.
    EXPECT_FALSE(window->HinweisTextSchreibErfolg->font().bold()) << "Japanese is never bold";
    // The error is still red.
    EXPECT_EQ(textColor(window->HinweisTextSchreibErfolg), QColor(255, 1, 1));
}

// Replies find their windows by this read, so it must leave field and status
// line as they are, whatever the field holds.
TEST_F(MfxRequests, AddressFieldUidTouchesNothing)
{
    // Opened with the default uid.
    window = openWindow();
    // Typed text and the uid it should read as.
    const struct
    {
        // Text in the address field.
        QString typed;
        // Expected uid; -1 for invalid text.
        qint64 uid;
    } rows[] = {{QStringLiteral("0x4005"), 0x4005}, {QStringLiteral("16389"), 0x4005}, {QString(), -1},
                {QStringLiteral("123"), -1}, {QStringLiteral("garbage"), -1}};
    // Hex and decimal give the same uid; invalid text gives -1 and stays as typed.
    for (const auto &row : rows) {
        // The text appears in any failure.
        SCOPED_TRACE(row.typed.toStdString());
        // The field is set first.
        window->EditValueMainAddr->setText(row.typed);
        // The status is set after the field, so any later change to it comes from addressFieldUid.
        window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
        // The uid as read.
        EXPECT_EQ(window->addressFieldUid(), row.uid);
        // The field is unchanged by the read.
        EXPECT_EQ(window->EditValueMainAddr->text(), row.typed);
        // The status line is unchanged by the read.
        EXPECT_EQ(status(), QStringLiteral("earlier report"));
    }
}

// ------------------------------------------------------------- frames

TEST_F(MfxRequests, EachRequestSendsItsFrameThroughUdp)
{
    // Frames are compared one by one.
    connectUdpAndOpenWindow();
    // A fresh window has no speed-table or servo CV, and without them those two requests send
    // nothing, so both are given one here.
    window->pMotorSpeedTableCV = 76;
    // Servo 1's CV, used by the servo-list row.
    window->pSemaphoreServoServoCV[1] = 0x50;
    // One request and its expected frame.
    struct Row
    {
        // Name shown in the trace.
        const char *name;
        // The call that starts the request.
        std::function<void(WindowMfxProgramming &)> request;
        // Expected bytes as hex, with "hh hh" standing for the sender's hash.
        const char *frame;
    };
    // Requests from single byte to accessory wake-up.
    const Row rows[] = {
        {"single byte", [](WindowMfxProgramming &w) { w.MakeSingleCVMFXRequest(76, 1, false); },
         "00 0E hh hh 07 00 00 4A 1F 04 4C 01 00"},
        {"run of bytes", [](WindowMfxProgramming &w) { w.MakeMultipleCVMfxRequest(76, 2, 3); },
         "00 0E hh hh 07 00 00 4A 1F 08 4C 03 00"},
        {"block description", [](WindowMfxProgramming &w) { w.MakeBlockbeschreibungMfxRequest(40); },
         "00 0E hh hh 07 00 00 4A 1F 00 28 06 00"},
        {"speed table", [](WindowMfxProgramming &w) { w.MakeAllSpeedTableMFXRequest(); },
         "00 0E hh hh 07 00 00 4A 1F 0C 4C 1A 00"},
        {"servo list", [](WindowMfxProgramming &w) { w.MakeAllServoListMFXRequest(1); },
         "00 0E hh hh 07 00 00 4A 1F 04 50 10 00"},
        {"accessory wake-up", [](WindowMfxProgramming &w) { w.MakeEnableSemaphoreMFXRequest(); },
         "00 02 hh hh 01 28 00 00 00 00 00 00 00"},
    };
    // Counts up because the received list keeps earlier rows' frames.
    int count = 0;
    // Each row sends one more frame.
    for (const Row &row : rows) {
        // The row's name appears in any failure.
        SCOPED_TRACE(row.name);
        // Clearing the busy state first means busy() after the call reflects this request alone.
        window->DisableChasingArrowAndCancelButton();
        // The row's request runs.
        row.request(*window);
        // Each request turns the busy indicator on.
        EXPECT_TRUE(window->busy());
        // Waits for this row's frame along with all earlier ones.
        const QList<QByteArray> frames = framesAfter(++count);
        // Exactly one new frame per row.
        ASSERT_EQ(frames.size(), count);
        // Compared as spaced hex, so a failure prints readable bytes.
        EXPECT_EQ(frames.last().toHex(' '), frameWithHash(row.frame, udpCodec()).toHex(' '));
    }
}

// A run of three bytes from index 0 reaches the decoder as one request, and the fake sends back
// one reply per byte.
TEST_F(MfxRequests, TheDecoderAnswersEveryByteOfARun)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // A run of three bytes from index 0.
    window->MakeMultipleCVMfxRequest(1, 0, 3);
    // One frame goes out for the whole run.
    ASSERT_EQ(framesAfter(1).size(), 1);
    // The simulator records one request for it.
    ASSERT_EQ(decoders.requests().size(), 1);
    // The request as the decoder saw it.
    const MfxDecoderSimulator::Request request = decoders.requests().first();
    // It reaches the decoder at the window's uid.
    EXPECT_EQ(request.uid, quint32(kRequestsUid));
    // The CV asked for.
    EXPECT_EQ(request.cv, 1);
    // The start index asked for.
    EXPECT_EQ(request.index, 0);
    // The byte count asked for.
    EXPECT_EQ(request.count, 3);
    EXPECT_TRUE(fake.waitForSent(3)) << "one reply per byte";
}

// The read's bytes differ between links only in the hash, taken from each link's own codec.
TEST_F(MfxRequests, TcpAndSerialCarryTheSameRead)
{
    // TCP is connected first.
    connectTcp(fake);
    // Frames from connecting are dropped.
    fake.clearReceived();
    // Opened after connecting, so the window picks TCP.
    window = openWindow();
    // A single-byte read.
    window->MakeSingleCVMFXRequest(76, 1, false);
    // Waits for the TCP frame.
    ASSERT_TRUE(fake.waitForReceived(1));
    // The same single-byte frame as over UDP, stamped by the TCP codec.
    EXPECT_EQ(fake.received().last(),
              frameWithHash("00 0E hh hh 07 00 00 4A 1F 04 4C 01 00", *app().gEthernetDevice->myCAN));

    // Then serial is connected.
    connectSerial();
    // The window is told to look again, so it moves to the serial link.
    window->DetectDeviceConnected();
    // Serial writes are counted from here.
    const qsizetype before = serialPort->writes.size();
    // The same read over serial.
    window->MakeSingleCVMFXRequest(76, 1, false);
    // No wait is needed: the serial write shows up by the time the call returns.
    ASSERT_EQ(serialPort->writes.size(), before + 1);
    // The same frame, stamped by the serial codec.
    EXPECT_EQ(serialPort->writes.last(),
              frameWithHash("00 0E hh hh 07 00 00 4A 1F 04 4C 01 00", *app().gSerialDevice->myCAN));
}

// ------------------------------------------------------------- dispatcher

TEST_F(MfxRequests, DispatcherRecordsEveryRequestAndSendsOnlyForMfxUids)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // One call to the dispatcher and its expected effect.
    struct Row
    {
        // Name shown in the trace.
        const char *name;
        // Arguments passed to GetMfxCV.
        qint64 callType, uid, cv, index, count;
        // Whether a frame should go out.
        bool sent;
        // Expected last-request record: call type, uid, CV, index and length.
        std::array<qint64, 5> record;
    };
    // Uids outside 0x4000–0x7FFF send nothing and leave the record at -1, -1, -1, 0, 1. Call type
    // 0 sends one byte whatever count is asked, so 5 becomes 1. Call type 3 is recorded as given
    // but sends nothing.
    const Row rows[] = {
        {"below the range", 0, 0x3FFF, 5, 0, 1, false, {-1, -1, -1, 0, 1}},
        {"above the range", 1, 0x8000, 5, 0, 2, false, {-1, -1, -1, 0, 1}},
        {"first uid", 0, 0x4000, 5, 0, 1, true, {0, 0x4000, 5, 0, 1}},
        {"last uid", 1, 0x7FFF, 5, 1, 2, true, {1, 0x7FFF, 5, 1, 2}},
        {"single forces one byte", 0, kRequestsUid, 5, 2, 5, true, {0, kRequestsUid, 5, 2, 1}},
        {"unknown call type", 3, kRequestsUid, 5, 2, 5, false, {3, kRequestsUid, 5, 2, 5}},
    };
    // Each row starts idle with a known status.
    for (const Row &row : rows) {
        // The row's name appears in any failure.
        SCOPED_TRACE(row.name);
        // Idle before each row.
        window->DisableChasingArrowAndCancelButton();
        // Shows whether the dispatcher changes the status.
        window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
        // A sent frame leaves a log row.
        const qsizetype logRows =
            logRowsDuring([&] { window->GetMfxCV(row.callType, row.uid, row.cv, row.index, row.count); });
        // A frame goes out only when expected.
        EXPECT_EQ(logRows > 0, row.sent);
        // The busy indicator follows whether a frame went out.
        EXPECT_EQ(window->busy(), row.sent);
        // The status line stays as it was.
        EXPECT_EQ(status(), QStringLiteral("earlier report")) << "the dispatcher reports nothing";
        // The record the repeat button replays.
        const std::array<qint64, 5> record{window->pLastGetCVCalltype, window->pLastGetCVVehicleID,
                                           window->pLastGetCVnumber, window->pLastGetCVindex,
                                           window->pLastGetCVlength};
        // Record fields are compared as a whole.
        EXPECT_EQ(record, row.record);
    }
}

// With device 0 the read is refused before any frame: a red status, one beep, and no busy state.
TEST_F(MfxRequests, UnsupportedDeviceIsReportedWithABeep)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // Device code 0, which is unsupported.
    app().gDevice = 0;
    // The window is told to look again.
    window->DetectDeviceConnected();
    // No frame goes out.
    EXPECT_EQ(logRowsDuring([&] { window->MakeSingleCVMFXRequest(76, 1, false); }), 0);
    // The refusal is reported.
    EXPECT_EQ(status(), QStringLiteral("Device offline or not supported"));
    // The report is red.
    EXPECT_EQ(textColor(window->HinweisTextSchreibErfolg), QColor(255, 1, 1));
    // One beep.
    EXPECT_EQ(presenter->beeps, 1);
    EXPECT_FALSE(window->busy()) << "the busy indicator is not switched on";
}

// A read that no link can carry would never be answered: it ends at once with
// the busy indicator off (a scan stops with it) and says that there is no
// connection; so does the accessory wake-up. A read the user starts once
// connected goes out.
TEST_F(MfxRequests, AReadWithoutAConnectionEndsAtOnceAndSaysSo)
{
    // One way of having no usable link.
    struct Link
    {
        // Name shown in the trace.
        const char *name;
        // Device code for this case.
        qint64 device;
        // Network setting for this case.
        bool useEthernet;
        // Protocol for this case.
        qint64 protocol;
        // Serial port setting for this case.
        qint64 comPort;
    };
    // Network rows reuse the same uncconnected fake; the serial rows either have no port or a port
    // not yet opened.
    const Link links[] = {
        {"network without a protocol", 13, true, -1, -1},
        {"network off", 14, false, 1, -1},
        {"UDP chosen, not connected", 13, true, 1, -1},
        {"TCP chosen, not connected", 14, true, 0, -1},
        {"serial without a port", 9, true, 1, -1},
        {"serial port chosen, not open", 9, true, 1, 0},
    };
    // One way a read starts.
    struct Read
    {
        // Name shown in the trace.
        const char *name;
        // The call that starts the read.
        std::function<void(WindowMfxProgramming &)> start;
    };
    // Reads a user starts, one chained inside a sequence, and the accessory wake-up.
    const Read reads[] = {
        {"structure scan", [](WindowMfxProgramming &w) { w.pageIdentify->PushButtonM4RootBlockbeschreibung->click(); }},
        {"read button", [](WindowMfxProgramming &w) { w.PushButtonRootInfoReadCV_Clicked(0); }},
        {"read within a sequence",
         [](WindowMfxProgramming &w) {
             // Sets busy as a sequence would, so the failed read must turn it off itself.
             w.EnableChasingArrowAndCancelButton();
             // The chained read inside the sequence.
             w.MakeMultipleCVMfxRequest(76, 1, 2);
         }},
        {"speed table", [](WindowMfxProgramming &w) { w.MakeAllSpeedTableMFXRequest(); }},
        {"repeat button", [](WindowMfxProgramming &w) { w.BevelButtonRepeatGetCV->click(); }},
        {"accessory wake-up", [](WindowMfxProgramming &w) { w.MakeEnableSemaphoreMFXRequest(); }},
    };
    // Language index 2 gives the German note checked below.
    app().gLanguage = 2;
    // Opened before anything is connected.
    window = openWindow();
    // Six links times six reads, 36 cases in all.
    for (const Link &link : links) {
        // Network setting for this link.
        app().gUseEthernet = link.useEthernet;
        // Protocol for this link.
        app().gEthernetProtocol = link.protocol;
        // Serial port for this link.
        app().gComPort = link.comPort;
        // Device code for this link.
        app().gDevice = link.device;
        // The window is told to look again for each link.
        window->DetectDeviceConnected();
        // Every read is tried on every link.
        for (const Read &read : reads) {
            // Names both the link and the read.
            SCOPED_TRACE(std::string(link.name) + ", " + read.name);
            // A scan starts from a new model.
            window->pRootNameCV = 3;
            // The structure scan resets the model, so each case gives back the CVs the speed-table
            // read and the info read need.
            window->pMotorSpeedTableCV = 76;
            // Shows whether the note replaces the earlier status.
            window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
            // Filling the last-request record gives the repeat button something to replay.
            window->pLastGetCVCalltype = 1;
            // The uid in the record.
            window->pLastGetCVVehicleID = kRequestsUid;
            // The CV in the record.
            window->pLastGetCVnumber = 76;
            // The read is started.
            read.start(*window);
            // The no-connection note in German.
            EXPECT_EQ(status(), QStringLiteral("Zentrale nicht verbunden."));
            // The note is red.
            EXPECT_EQ(textColor(window->HinweisTextSchreibErfolg), QColor(255, 1, 1));
            // Busy is off at once.
            EXPECT_FALSE(window->busy());
            // Cancel stays disabled.
            EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
            // No read is left pending.
            EXPECT_FALSE(window->thisReadingIsPending);
        }
    }
    // Across all 36 cases nothing reached the fake.
    EXPECT_TRUE(fake.received().isEmpty());

    // Now connects UDP.
    connectUdp(fake);
    // The window is told to look again.
    window->DetectDeviceConnected();
    // The info read needs its CV.
    window->pRootNameCV = 3;
    // The same read button again.
    window->PushButtonRootInfoReadCV_Clicked(0);
    // This time one frame goes out.
    EXPECT_EQ(framesAfter(1).size(), 1);
    // Busy is on while the read is awaited.
    EXPECT_TRUE(window->busy());
    // A read that goes out empties the status line.
    EXPECT_TRUE(status().isEmpty());
}

// The note is shown whole in every language: the status line beside the
// address field is small and wraps, so the wrapped text must lie within it.
TEST_F(MfxRequests, TheNoConnectionNoteFitsTheStatusLineInEveryLanguage)
{
    // One language and its note.
    struct Language
    {
        // Language index.
        qint64 index;
        // The note in that language.
        const char16_t *note;
    };
    // Language indexes with their notes.
    const Language languages[] = {
        {0, u"Central unit not connected."},  {1, u"Centrale non connectée."},
        {2, u"Zentrale nicht verbunden."},    {3, u"Centrale non collegata."},
        {4, u"Centrale niet verbonden."},     {5, u"Centralen är inte ansluten."},
        {6, u"Central no conectada."},        {7, u"Centralen er ikke forbundet."},
        {8, u"Central não ligada."},          {9, u"Sentralen er ikke tilkoblet."},
        {11, u"セントラル未接続です。"},
    };
    // Network on, device 13 and no protocol, a case the previous test shows ends with the note, so
    // every click below shows it.
    app().gUseEthernet = true;
    // No protocol.
    app().gEthernetProtocol = -1;
    // Device 13.
    app().gDevice = 13;
    // Opened with these settings.
    window = openWindow();
    // Shown, so the label is measured as styled on screen; the model is set
    // after, as showing starts it afresh.
    window->show();
    // The info read needs its CV.
    window->pRootNameCV = 3;
    // The status line beside the address field.
    QLabel *line = window->HinweisTextSchreibErfolg;
    // Each language in turn.
    for (const Language &language : languages) {
        // The expected note.
        const QString note = QString::fromUtf16(language.note);
        // The note appears in any failure.
        SCOPED_TRACE(note.toStdString());
        // The language to test.
        app().gLanguage = language.index;
        // A click that cannot go out shows the note.
        window->PushButtonRootInfoReadCV_Clicked(0);
        // The note shown matches the expected one.
        ASSERT_EQ(line->text(), note) << line->text().toStdString();
        // The space the label gives its text.
        const QRect room = line->contentsRect();
        // The layout rectangle is ten times the label's height, so the wrapped text is measured in
        // full rather than clipped, and then checked against the real height.
        const QRect needed = QFontMetrics(line->font()).boundingRect(QRect(room.topLeft(), QSize(room.width(), 10 * room.height())),
                                                                     Qt::TextWordWrap | int(line->alignment()), note);
        // The wrapped text fits the label's width.
        EXPECT_LE(needed.width(), room.width());
        // The wrapped text fits the label's height.
        EXPECT_LE(needed.height(), room.height());
    }
}

// Starts over UDP.
TEST_F(MfxRequests, RepeatButtonReplaysTheLastRequest)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // Clears the last-request record.
    window->InitPrivateLastGetCV();
    // With an empty record the repeat button sends nothing.
    EXPECT_EQ(logRowsDuring([&] { window->BevelButtonRepeatGetCV->click(); }), 0)
        << "nothing to repeat right after opening";

    // A request fills the record.
    window->MakeMultipleCVMfxRequest(76, 1, 2);
    // Its frame goes out.
    ASSERT_EQ(framesAfter(1).size(), 1);
    // The repeat is the user's: it goes out even after a Cancel.
    window->ResponseToUserCancellation();
    // The repeat button is clicked after the Cancel.
    window->BevelButtonRepeatGetCV->click();
    // Waits for both frames.
    const QList<QByteArray> frames = framesAfter(2);
    // Two frames in all.
    ASSERT_EQ(frames.size(), 2);
    // Byte for byte the same as the original.
    EXPECT_EQ(frames[1], frames[0]);
}

// ------------------------------------------------------------- busy and cancel

TEST_F(MfxRequests, BusyStateHoldsOffScreenAndCancelFollowsIt)
{
    // Never shown.
    window = openWindow();
    // The window is off screen.
    ASSERT_FALSE(window->isVisible());
    // Busy state is set.
    window->EnableChasingArrowAndCancelButton();
    // The busy flag is on.
    EXPECT_TRUE(window->busy());
    // isVisibleTo is relative to the window, so the arrows' state can be checked while the window
    // is never shown.
    EXPECT_TRUE(window->ChasingArrows1->isVisibleTo(window));
    // Cancel is enabled while busy.
    EXPECT_TRUE(window->PushButtonM4Cancel->isEnabled());

    // Cancel is clicked.
    window->PushButtonM4Cancel->click();
    // The click sets the user-cancel flag.
    EXPECT_TRUE(window->thisUsercancelOccured);
    // Busy ends.
    EXPECT_FALSE(window->busy());
    // The arrows are hidden.
    EXPECT_FALSE(window->ChasingArrows1->isVisibleTo(window));
    EXPECT_TRUE(window->PushButtonM4Cancel->isEnabled()) << "Cancel stays enabled";

    // Only this call clears the cancel flag and disables Cancel.
    window->DisableChasingArrowAndCancelButton();
    // The cancel flag is cleared.
    EXPECT_FALSE(window->thisUsercancelOccured);
    // Cancel is disabled.
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
}

// After ResponseToUserCancellation, chained single and multiple reads send nothing, yet they empty
// the status line and keep the flag. BeginUserRead lets the next read out, and the block
// description goes out whatever the flag.
TEST_F(MfxRequests, AfterCancelOnlyUserStartedReadsGoOut)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // Cancel is answered.
    window->ResponseToUserCancellation();
    // Shows whether the status is emptied.
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));

    // What a reply handler chains stops on the flag.
    EXPECT_EQ(logRowsDuring([&] {
                  // A chained single read.
                  window->MakeSingleCVMFXRequest(76, 1, false);
                  // A chained run of bytes.
                  window->MakeMultipleCVMfxRequest(76, 1, 2);
              }),
              0);
    // The status line is emptied even so.
    EXPECT_TRUE(status().isEmpty()) << "the status line is emptied all the same";
    // The cancel flag is still set.
    EXPECT_TRUE(window->thisUsercancelOccured);

    // A read button's click is not swallowed by an old Cancel.
    window->BeginUserRead();
    // The user's read.
    window->MakeSingleCVMFXRequest(76, 1, false);
    // It goes out.
    ASSERT_EQ(framesAfter(1).size(), 1);

    // The block description is not held back by the flag.
    window->ResponseToUserCancellation();
    // The block description.
    window->MakeBlockbeschreibungMfxRequest(40);
    // Counted with the earlier frame, so two in all.
    EXPECT_EQ(framesAfter(2).size(), 2);
}

// ------------------------------------------------------------- directory rows

TEST_F(MfxRequests, IndexZeroReadsAddTheirCvToADirectory)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // The root block starts at CV 0.
    window->pRootBlockStartCV = 0;
    // Gives the root block a size.
    window->pRootBlockCount = 12;
    // Block type 0 starts at CV 16.
    window->SetBlockStartCV(0, 16);
    // Block type 0 has a count of 8.
    window->SetBlockCount(0, 8);
    // Block type 2 starts at CV 1024.
    window->SetBlockStartCV(2, 1024);
    // Block type 2 has a count of 8.
    window->SetBlockCount(2, 8);
    // One read and where its row should go.
    struct Row
    {
        // Name shown in the trace.
        const char *name;
        // CV and index of the read.
        qint64 cv, index;
        // Whether the read is asked to add a row.
        bool add;
        // Which list should gain the row.
        qint64 list; // -1 root elements, k the directory of block type k, -2 none
        // Expected first cell of the added row.
        QString text;
    };
    // Directory rows show the CV in decimal with hex after it, so 17 gives "(11h)" and 1027 gives
    // "(403h)". Root rows show decimal only. The block's start CV, a CV in no block, index 1 and
    // add=false add nothing.
    const Row rows[] = {
        {"root element", 5, 0, true, -1, QStringLiteral("CV 5")},
        {"motor block", 17, 0, true, 0, QStringLiteral("CV 17 (11h)")},
        {"past the 10-bit address", 1027, 0, true, 2, QStringLiteral("CV 1027 (403h)")},
        {"block start holds the description", 1024, 0, true, -2, QString()},
        {"in no block", 200, 0, true, -2, QString()},
        {"index 1", 6, 1, true, -2, QString()},
        {"not asked to", 7, 0, false, -2, QString()},
    };
    // Row counts are taken fresh for each case.
    for (const Row &row : rows) {
        // The row's name appears in any failure.
        SCOPED_TRACE(row.name);
        // Root rows before the read.
        const qint64 rootRows = rootList()->ListCount();
        // Block 0 directory rows before the read.
        const qint64 motorRows = directory(0)->ListCount();
        // Block 2 directory rows before the read.
        const qint64 miscRows = directory(2)->ListCount();
        // The read; whether its frame goes out is not checked here.
        window->MakeSingleCVMFXRequest(row.cv, row.index, row.add);
        // Root gains a row only for root reads.
        EXPECT_EQ(rootList()->ListCount() - rootRows, row.list == -1 ? 1 : 0);
        // Directory 0 gains a row only for its reads.
        EXPECT_EQ(directory(0)->ListCount() - motorRows, row.list == 0 ? 1 : 0);
        // Directory 2 gains a row only for its reads.
        EXPECT_EQ(directory(2)->ListCount() - miscRows, row.list == 2 ? 1 : 0);
        // The list expected to have grown, if any.
        ListBoxExt *list = row.list == -1 ? rootList() : row.list >= 0 ? directory(row.list) : nullptr;
        // Checked only when a row was added.
        if (list) {
            // The new row is the last one.
            const qint64 last = list->ListCount() - 1;
            // Its first cell shows the CV.
            EXPECT_EQ(list->Cell(last, 0), row.text);
            // Its first cell's tag holds the CV as a number.
            EXPECT_EQ(list->CellTag(last, 0).toLongLong(), row.cv);
        }
    }
}

// The directory row is added before the address is checked, so an empty address field still leaves
// "CV 3" behind, though no frame goes out.
TEST_F(MfxRequests, RowStaysWhenTheAddressTurnsOutInvalid)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // Gives the root block a size.
    window->pRootBlockCount = 12;
    // An empty address field.
    window->EditValueMainAddr->clear();
    // No frame goes out.
    EXPECT_EQ(logRowsDuring([&] { window->MakeSingleCVMFXRequest(3, 0, true); }), 0);
    // The row was added anyway.
    ASSERT_EQ(rootList()->ListCount(), 1);
    // It shows the CV.
    EXPECT_EQ(rootList()->Cell(0, 0), QStringLiteral("CV 3"));
    // The empty address is reported.
    EXPECT_EQ(status(), QStringLiteral("Error: invalid address"));
}

// ------------------------------------------------------------- other requests

TEST_F(MfxRequests, RootDescriptionStartsAScanFromANewModel)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // A model with blocks already in it.
    window->pRootBlockCount = 12;
    // Block type 0 has a start CV.
    window->SetBlockStartCV(0, 16);
    // The scan-version button starts disabled.
    window->pageInfo->PushButtonM4ScanVersion->setEnabled(false);
    // The analog-info button starts disabled.
    window->pageInfo->PushButtonM4CmdAnalogInfoScan->setEnabled(false);
    // Unchecked, yet the model is still reset below.
    window->pageIdentify->CheckBoxClearValuesOnNewSearch->setChecked(false);

    // A block description at CV 0 starts a scan.
    window->MakeBlockbeschreibungMfxRequest(0);
    // The block count is reset.
    EXPECT_EQ(window->pRootBlockCount, 0);
    // A cleared block start reads as -1.
    EXPECT_EQ(window->GetBlockStartCV(0), -1);
    // Their group boxes are enabled by the scan, later.
    QPushButton *scanVersion = window->pageInfo->PushButtonM4ScanVersion;
    // The analog-info button.
    QPushButton *analogInfo = window->pageInfo->PushButtonM4CmdAnalogInfoScan;
    // isEnabledTo checks the button itself, setting aside its group box's state.
    EXPECT_TRUE(scanVersion->isEnabledTo(scanVersion->parentWidget()));
    // The analog-info button itself is enabled.
    EXPECT_TRUE(analogInfo->isEnabledTo(analogInfo->parentWidget()));
    // Waits for the scan's frame.
    const QList<QByteArray> frames = framesAfter(1);
    // One frame.
    ASSERT_EQ(frames.size(), 1);
    // The same block-description frame, for CV 0.
    EXPECT_EQ(frames[0], frameWithHash("00 0E hh hh 07 00 00 4A 1F 00 00 06 00", udpCodec()));

    // Any other block description leaves the model alone.
    window->pRootBlockCount = 12;
    // A block description at CV 40.
    window->MakeBlockbeschreibungMfxRequest(40);
    // The model is left alone.
    EXPECT_EQ(window->pRootBlockCount, 12);
}

TEST_F(MfxRequests, SpeedTableAndServoListNeedTheirCv)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // Shows whether the status is emptied.
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
    // A freshly opened window has neither a speed-table CV nor servo CVs, so none of these calls
    // sends a frame.
    EXPECT_EQ(logRowsDuring([&] {
                  // No speed-table CV.
                  window->MakeAllSpeedTableMFXRequest();
                  // No servo CV.
                  window->MakeAllServoListMFXRequest(1);
                  window->MakeAllServoListMFXRequest(2); // no such servo
                  // Index -1.
                  window->MakeAllServoListMFXRequest(-1);
              }),
              0);
    // The status line is emptied all the same.
    EXPECT_TRUE(status().isEmpty());
    // Busy stays off.
    EXPECT_FALSE(window->busy());

    // An invalid address stops the speed table without a frame.
    window->pMotorSpeedTableCV = 76;
    // 123 is below 0x4000, so the address is invalid.
    window->EditValueMainAddr->setText(QStringLiteral("123"));
    // No frame goes out.
    EXPECT_EQ(logRowsDuring([&] { window->MakeAllSpeedTableMFXRequest(); }), 0);
    // The invalid address is reported.
    EXPECT_EQ(status(), QStringLiteral("Error: invalid address"));
}

TEST_F(MfxRequests, FunctionCountCountsTheInfoGroups)
{
    // Opened without a link.
    window = openWindow();
    // A new window's directory 4 gives 0.
    EXPECT_EQ(window->GetMFXFunctionCount(), 0);
    // Directory 4 of the identify page.
    ListBoxExt *list = directory(4);
    // Four columns.
    list->SetColumnCount(4);
    // Of these five names in the third column, exactly two must count as info groups.
    for (const QString &name : {QStringLiteral("Info"), QStringLiteral("Regler-Info"), QStringLiteral("INFO"),
                                QStringLiteral("Mapping"), QString()}) {
        // Each name goes into the third cell of its row.
        list->AddRow(QStringList{QStringLiteral("CV"), QStringLiteral("16"), name});
    }
    // Two are counted.
    EXPECT_EQ(window->GetMFXFunctionCount(), 2);
}

// ------------------------------------------------------------- paced run

TEST_F(MfxRequests, IndexZeroRunIsPacedByTheReadDelay)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // A pause of 30 ticks between reads.
    app().gDelayTicksBetweenMfxCVRead = 30;
    // Gives the root block a size.
    window->pRootBlockCount = 12;
    // Clock before the run.
    const qint64 start = clock->now;
    // Reads CVs 1 to 3 at index 0.
    window->MakeCVZeroMfxRequest(1, 3);
    // The run blocks until done: three reads with a 30-tick pause each move the fake clock by 90.
    EXPECT_EQ(clock->now - start, 3 * 30);
    // Busy is off once the run returns.
    EXPECT_FALSE(window->busy());
    // Cancel is disabled once the run returns.
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
    // Three frames went out.
    ASSERT_EQ(framesAfter(3).size(), 3);
    // The requests as the decoder saw them.
    const QList<MfxDecoderSimulator::Request> requests = decoders.requests();
    // Three requests.
    ASSERT_EQ(requests.size(), 3);
    // One per CV, in order.
    for (int i = 0; i < 3; ++i) {
        // CVs 1, 2 and 3.
        EXPECT_EQ(requests[i].cv, i + 1);
        // All at index 0.
        EXPECT_EQ(requests[i].index, 0);
        // Each read added its root row, in order.
        EXPECT_EQ(rootList()->Cell(i, 0), QStringLiteral("CV %1").arg(i + 1));
    }
}

// A run of none, or one cancelled during its first pause, ends without spending the read delay.
TEST_F(MfxRequests, IndexZeroRunOfNoneOrCancelledEndsAtOnce)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // A pause of 30 ticks between reads.
    app().gDelayTicksBetweenMfxCVRead = 30;
    // Shows whether the status is emptied.
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
    // Clock before the empty run.
    qint64 start = clock->now;
    // A count of 0 sends nothing.
    EXPECT_EQ(logRowsDuring([&] { window->MakeCVZeroMfxRequest(1, 0); }), 0);
    // The clock does not move.
    EXPECT_EQ(clock->now, start);
    // The status line is emptied.
    EXPECT_TRUE(status().isEmpty());
    // Cancel stays disabled.
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());

    // Cancel while the first read's pause runs: the rest is passed over.
    QMetaObject::invokeMethod(window, [this] { window->PushButtonM4Cancel->click(); }, Qt::QueuedConnection);
    // Clock before the cancelled run.
    start = clock->now;
    // Reads CVs 1 to 3, cancelled during the first pause.
    window->MakeCVZeroMfxRequest(1, 3);
    // The run ended before one full pause had passed.
    EXPECT_LT(clock->now - start, 30);
    // The first frame went out.
    ASSERT_EQ(framesAfter(1).size(), 1);
    // No second frame follows.
    EXPECT_FALSE(fake.waitForReceived(2, 100));
}

TEST_F(MfxRequests, ClosingTheWindowDuringTheRunEndsIt)
{
    // Starts over UDP.
    connectUdpAndOpenWindow();
    // A pause of 30 ticks between reads.
    app().gDelayTicksBetweenMfxCVRead = 30;
    // The window is shown so that close has something to close.
    window->show();
    // Queued, so the close lands inside the first pause.
    QMetaObject::invokeMethod(window, [this] { window->close(); }, Qt::QueuedConnection);
    // Clock before the run.
    const qint64 start = clock->now;
    // Reads CVs 1 to 3.
    window->MakeCVZeroMfxRequest(1, 3);
    // The run ended before one full pause had passed.
    EXPECT_LT(clock->now - start, 30);
    // The first frame went out.
    ASSERT_EQ(framesAfter(1).size(), 1);
    EXPECT_FALSE(fake.waitForReceived(2, 100)) << "nothing is sent for a closed window";
}

} // namespace
