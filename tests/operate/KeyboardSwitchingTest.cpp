// Keyboard windows switching keys: the click rule (key and half from the
// position), the key rows of each mode, and the commands that leave through
// the UDP, TCP and serial links (frames byte for byte) with the state shown.
#include "OperateTestSupport.h"
#include "support/ConnectFixture.h"

#include "core/Canvas.h"
#include "core/ContextualClick.h"
#include "core/ListBoxExt.h"
#include "operate/WindowKeyboard.h"
#include "tools/WindowStopWatch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

#include <optional>

namespace {

// A frame that the fakes record like any other, sent past the window: once it
// has arrived, everything the link sent before it has arrived too.
const QByteArray kMarker = QByteArray::fromHex("00fe7a7a084d41524b45522121");

// A click on a key: its number's row, x inside its column, y in the row.
bool click(WindowKeyboard &window, qint64 number, int y, bool contextual = false)
{
    // Keys are numbered from 1 in rows of 16. Key 17 has index 16, so row 1 and column 0, and the
    // click lands 5 pixels past that key's left edge.
    const qint64 index = number - 1;
    // The flag given to this object is what makes the click contextual in the rows that ask for
    // it.
    const ContextualClick::Scope scope(contextual);
    // Passing 0 picks the list's first column, the only one that takes key clicks.
    return window.ListboxModule_CellClick(index / 16, 0, WindowKeyboard::keyLeft(int(index % 16)) + 5, y);
}

// y offsets inside a row: 35 is the last y of the upper half and 36 the first of the lower, so 10
// is upper and 40 is lower.
constexpr int kUpper = 10;
constexpr int kLower = 40;

// --- without a link ---

using KeyboardClickTest = AppFixture;

// keyColumnAt maps x to a key column. 0 to 35 is column 0, 36 starts column 1, 118 and 121 fall in
// column 4, 338 starts column 12, 449 is the last x of column 15, and 450 onwards gives -1.
TEST_F(KeyboardClickTest, PositionsGiveKeyAndHalf)
{
    const std::pair<int, int> columns[] = {{0, 0},   {5, 0},    {35, 0},   {36, 1},   {118, 4},  {121, 4},
                                           {337, 11}, {338, 12}, {346, 12}, {449, 15}, {450, -1}, {469, -1}};
    for (const auto &[x, column] : columns)
        EXPECT_EQ(WindowKeyboard::keyColumnAt(x), column) << "x " << x;
    // The left edge of each of the 16 keys maps back to that key.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(WindowKeyboard::keyColumnAt(WindowKeyboard::keyLeft(k)), k) << "left edge of key " << k;

    // No interface: the clicked kind is shown all the same.
    WindowKeyboard *mm2 = newKeyboard(*m_app, "MM2");
    // With no interface the click is still handled and the state shown: upper gives 1 and lower
    // gives 0.
    EXPECT_TRUE(mm2->ListboxModule_CellClick(1, 0, 5, 35));
    EXPECT_EQ(mm2->keyState(17), 1) << "y 35 is the upper half";
    EXPECT_TRUE(mm2->ListboxModule_CellClick(1, 0, 5, 36));
    EXPECT_EQ(mm2->keyState(17), 0) << "y 36 is the lower half";
    // x 118 lies in column 4 of row 1, which is key 16 + 4 + 1 = 21.
    EXPECT_TRUE(mm2->ListboxModule_CellClick(1, 0, 118, 10));
    EXPECT_EQ(mm2->keyState(21), 1) << "the gap before a group belongs to its first key";
}

TEST_F(KeyboardClickTest, RightOfTheLastKeySwitchesNothing)
{
    WindowKeyboard *mm2 = newKeyboard(*m_app, "MM2");
    for (int x : {450, 460, 469}) {
        // Both halves right of the last key return true, so the click counts as handled, yet no
        // key changes.
        EXPECT_TRUE(mm2->ListboxModule_CellClick(0, 0, x, kUpper)) << x;
        EXPECT_TRUE(mm2->ListboxModule_CellClick(0, 0, x, kLower)) << x;
    }
    EXPECT_EQ(mm2->keyState(16), -1);
    EXPECT_EQ(mm2->keyState(17), -1) << "not the first key of the next row";

    // With the caption magnifier on, hovering over a key sets thisMouseOverAddr to its number.
    // Right of the keys it is -1 and the canvas stays hidden.
    mm2->thisUseCaptionMagnifier = true;
    mm2->ListboxModule_MouseMove(20, 10);
    EXPECT_EQ(mm2->thisMouseOverAddr, 1);
    mm2->ListboxModule_MouseMove(455, 10);
    EXPECT_EQ(mm2->thisMouseOverAddr, -1);
    EXPECT_TRUE(mm2->CanvasWhereIAm->isHidden());
}

TEST_F(KeyboardClickTest, ClicksOutsideTheKeysOfTheModeAreHandledOrLeftToTheList)
{
    // The sensor list has 65535 keys in 4096 rows; row 4095 starts at 65521.
    WindowKeyboard *sensors = newKeyboard(*m_app, "Sensors");
    // The last row holds 65521 … 65535: its sixteenth place is no key.
    EXPECT_TRUE(sensors->ListboxModule_CellClick(4095, 0, WindowKeyboard::keyLeft(15) + 5, kLower));
    EXPECT_EQ(sensors->keyState(65536), -1);
    // Rows past the end, negative rows and columns other than 0 return false, which leaves the
    // click to the list.
    EXPECT_FALSE(sensors->ListboxModule_CellClick(4096, 0, 20, kLower)) << "below the last row";
    EXPECT_FALSE(sensors->ListboxModule_CellClick(-1, 0, 20, kLower));
    EXPECT_FALSE(sensors->ListboxModule_CellClick(0, 1, 20, kLower)) << "not column 0";
}

// For each mode: the command code each protocol setting picks, the key count, the row count, and
// the last row's first key and key count.
TEST_F(KeyboardClickTest, EachModeHasItsRowsAndCodes)
{
    struct Row
    {
        const char *mode;
        qint64 udpCode, tcpCode, keys, rows, lastFirst, lastCount;
    };
    const Row rows[] = {
        {"MM2", 62, 52, 320, 20, 305, 16},
        {"DCC", 63, 53, 2048, 128, 2033, 16},
        {"Memory-Routes", 65, 55, 416, 26, 401, 16},
        {"Sensors", 66, 56, 65535, 4096, 65521, 15},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mode);
        // gEthernetProtocol 0 gives the TCP code; 1 and the unset -1 both give the UDP code.
        for (qint64 protocol : {-1, 1, 0}) {
            m_app->gEthernetProtocol = protocol;
            WindowKeyboard *window = newKeyboard(*m_app, row.mode);
            EXPECT_EQ(window->thisActualSyntax, protocol == 0 ? row.tcpCode : row.udpCode) << protocol;
            delete window;
        }
        WindowKeyboard *window = newKeyboard(*m_app, row.mode);
        ListBoxExt &list = *window->ListboxModule;
        EXPECT_EQ(window->keyCount(), row.keys);
        ASSERT_EQ(list.ListCount(), row.rows);
        // Column 1's tag holds a row's first key number and column 2's tag its key count. For
        // Sensors the last row gives 65521 and 15, since 4095 × 16 + 1 = 65521.
        EXPECT_EQ(list.CellTag(0, 1).toLongLong(), 1);
        EXPECT_EQ(list.CellTag(1, 1).toLongLong(), 17);
        EXPECT_EQ(list.CellTag(row.rows - 1, 1).toLongLong(), row.lastFirst);
        EXPECT_EQ(list.CellTag(row.rows - 1, 2).toLongLong(), row.lastCount);
        EXPECT_EQ(list.Cell(row.rows - 1, 0), QString());

        // Setting the mode again rebuilds the rows and keeps the states.
        window->SetWeichenstellungOfButtonsRed(3);
        window->SetKeyboardWindowActualSyntax(-1, QString::fromLatin1(row.mode));
        EXPECT_EQ(list.ListCount(), row.rows);
        EXPECT_EQ(window->keyState(3), 1);
    }
    // A mode without keys leaves syntax 0 and builds no rows.
    WindowKeyboard *unset = newKeyboard(*m_app, "Turntables");
    EXPECT_EQ(unset->thisActualSyntax, 0);
    EXPECT_EQ(unset->ListboxModule->ListCount(), 0);
}

// States live in a table of 65537 entries indexed by number. Numbers 1 to 65536 are stored even
// past the mode's keys, while 0, negatives and anything above 65536 are ignored and read -1.
TEST_F(KeyboardClickTest, StatesAreStoredForEveryReportableNumber)
{
    WindowKeyboard *dcc = newKeyboard(*m_app, "DCC");
    dcc->SetWeichenstellungOfButtonsBlue(3000);
    EXPECT_EQ(dcc->keyState(3000), 3) << "beyond the keys: stored, shown nowhere";
    dcc->SetWeichenstellungOfButtonsBlue(65536);
    EXPECT_EQ(dcc->keyState(65536), 3);
    for (qint64 number : {0, -4, 65537, 70000}) {
        dcc->SetWeichenstellungOfButtonsRed(number);
        EXPECT_EQ(dcc->keyState(number), -1) << number;
    }
    EXPECT_EQ(dcc->Weichenstellung.size(), 65537u);
    // Every duration starts at -1.
    EXPECT_EQ(dcc->WeichenDuration, std::vector<int>(65537, -1));
}

// --- through the links ---

class KeyboardLinkTest : public ConnectFixture
{
protected:
    enum class Link { Udp, Tcp, Serial, None };

    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(udpUnit);
        connectTcp(tcpUnit);
        connectSerial();
    }

    // gDevice is 9 for serial, 0 for none and 13 for both network links, and gEthernetProtocol 0
    // picks TCP over UDP. All three links stay connected from SetUp, so these two values alone
    // decide where a frame goes.
    void choose(Link link)
    {
        App &a = app();
        a.gDevice = link == Link::Serial ? 9 : link == Link::None ? 0 : 13;
        a.gEthernetProtocol = link == Link::Tcp ? 0 : 1;
    }

    // Each link's own hash, carried by every frame that link sends.
    QByteArray hashOf(Link link) const
    {
        switch (link) {
        case Link::Udp: return app().gBroadcastOutDevice->myCAN->pCS2HashString;
        case Link::Tcp: return app().gEthernetDevice->myCAN->pCS2HashString;
        default: return app().gSerialDevice->myCAN->pCS2HashString;
        }
    }

    // What call sent, on whichever link; every link is asked, so a frame on
    // the wrong one shows too.
    QList<QByteArray> sentBy(const std::function<void()> &call)
    {
        // All three records are cleared so only the call's frames are collected.
        udpUnit.clearReceived();
        tcpUnit.clearReceived();
        serialPort->writes.clear();
        call();
        // The marker goes out after the call on both network links. Once both fakes hold it, every
        // earlier frame on those links has arrived; serial writes are read as they are.
        app().gBroadcastOutDevice->SendBytesCS2(kMarker);
        app().gEthernetDevice->SendBytesCS2(kMarker);
        const auto arrived = [](const FakeCentralUnit &unit) { return unit.received().contains(kMarker); };
        EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return arrived(udpUnit) && arrived(tcpUnit); }));
        // Frames are gathered in UDP, TCP, serial order, with the markers dropped.
        QList<QByteArray> frames = udpUnit.received() + tcpUnit.received() + serialPort->writes;
        frames.removeAll(kMarker);
        return frames;
    }

    FakeCentralUnit udpUnit;
    FakeCentralUnit tcpUnit;
};

// Per row: mode, link, key, half, contextual flag, prior state, the expected frames built with the
// chosen link's hash, and the state shown afterwards.
TEST_F(KeyboardLinkTest, ClicksSendTheModesCommandAndShowTheResult)
{
    struct Sent
    {
        quint8 command;
        bool response;
        int dlc;
        const char *data;
    };
    struct Row
    {
        const char *name;
        const char *mode;
        Link link;
        qint64 number;
        int y;
        bool contextual;
        qint64 before; // the key's state before the click
        std::vector<Sent> sent;
        qint64 shown;
    };
    // Switching keys send two 0x0B frames that differ only in the last byte, 01 then 00. The
    // address is a base plus the key number minus 1: MM2 key 17 gives 0x3010, and DCC 2048 gives
    // 0x3fff. Routes send one 0x30 frame, and only for a plain lower click over a network link.
    // Sensors answer with a 0x11 response frame; only a plain lower click over a network link
    // changes them, between -1 and 2.
    const Row rows[] = {
        {"MM2 17 upper over UDP", "MM2", Link::Udp, 17, kUpper, false, -1,
         {{0x0B, false, 6, "000030100001"}, {0x0B, false, 6, "000030100000"}}, 1},
        {"MM2 17 lower over UDP", "MM2", Link::Udp, 17, kLower, false, -1,
         {{0x0B, false, 6, "000030100101"}, {0x0B, false, 6, "000030100100"}}, 0},
        {"MM2 17 contextual upper over UDP", "MM2", Link::Udp, 17, kUpper, true, -1,
         {{0x0B, false, 6, "000030100301"}, {0x0B, false, 6, "000030100300"}}, 3},
        {"MM2 17 contextual lower over UDP", "MM2", Link::Udp, 17, kLower, true, -1,
         {{0x0B, false, 6, "000030100201"}, {0x0B, false, 6, "000030100200"}}, 2},
        {"DCC 2048 lower over TCP", "DCC", Link::Tcp, 2048, kLower, false, -1,
         {{0x0B, false, 6, "00003fff0101"}, {0x0B, false, 6, "00003fff0100"}}, 0},
        {"DCC 5 upper over serial", "DCC", Link::Serial, 5, kUpper, false, -1,
         {{0x0B, false, 6, "000038040001"}, {0x0B, false, 6, "000038040000"}}, 1},
        {"MM2 1 contextual lower over serial", "MM2", Link::Serial, 1, kLower, true, -1,
         {{0x0B, false, 6, "000030000201"}, {0x0B, false, 6, "000030000200"}}, 2},
        {"MM2 17 upper without link", "MM2", Link::None, 17, kUpper, false, -1, {}, 1},
        {"route 5 lower over TCP", "Memory-Routes", Link::Tcp, 5, kLower, false, -1,
         {{0x30, false, 6, "000000050100"}}, 0},
        {"route 5 lower over UDP", "Memory-Routes", Link::Udp, 5, kLower, false, -1,
         {{0x30, false, 6, "000000050100"}}, 0},
        {"route 5 upper over TCP", "Memory-Routes", Link::Tcp, 5, kUpper, false, -1, {}, -1},
        {"route 5 contextual lower over TCP", "Memory-Routes", Link::Tcp, 5, kLower, true, -1, {}, -1},
        {"route 5 contextual upper over TCP", "Memory-Routes", Link::Tcp, 5, kUpper, true, -1, {}, -1},
        {"route 5 lower over serial", "Memory-Routes", Link::Serial, 5, kLower, false, -1, {}, 0},
        {"route 5 lower without link", "Memory-Routes", Link::None, 5, kLower, false, -1, {}, 0},
        {"sensor 12 free to occupied over UDP", "Sensors", Link::Udp, 12, kLower, false, -1,
         {{0x11, true, 8, "0003000c00010064"}}, 2},
        {"sensor 12 occupied to free over UDP", "Sensors", Link::Udp, 12, kLower, false, 2,
         {{0x11, true, 8, "0003000c01000064"}}, -1},
        {"sensor 12 free to occupied over TCP", "Sensors", Link::Tcp, 12, kLower, false, -1,
         {{0x11, true, 8, "0003000c00010064"}}, 2},
        {"sensor 12 upper over UDP", "Sensors", Link::Udp, 12, kUpper, false, -1, {}, -1},
        {"sensor 12 contextual over UDP", "Sensors", Link::Udp, 12, kLower, true, -1, {}, -1},
        // Nothing went out, so the contact keeps its state.
        {"sensor 12 over serial", "Sensors", Link::Serial, 12, kLower, false, -1, {}, -1},
        {"sensor 12 without link", "Sensors", Link::None, 12, kLower, false, 2, {}, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        choose(row.link);
        WindowKeyboard *window = newKeyboard(*m_app, row.mode);
        // Identifier 3 is the 0003 that opens each sensor frame's data, and 000c is contact 12.
        window->SetGeraeteKenner(3);
        // Sets the key's prior state directly; -1 means a free contact.
        window->SetWeichenstellungOfButtons(row.number, row.before);
        QList<QByteArray> expected;
        for (const Sent &sent : row.sent)
            expected << canFrame(sent.command, sent.response, hashOf(row.link), sent.dlc, sent.data);
        bool handled = false;
        // handled is written inside the lambda because sentBy takes only the call.
        EXPECT_EQ(sentBy([&] { handled = click(*window, row.number, row.y, row.contextual); }), expected);
        EXPECT_TRUE(handled);
        EXPECT_EQ(window->keyState(row.number), row.shown);
        delete window;
    }
}

// On the fake clock, the serial link's second write, the off frame, follows the first by exactly
// gDelayTicksMagnetAus ticks.
TEST_F(KeyboardLinkTest, AccessoryOffFrameFollowsTheStandardSwitchingTime)
{
    choose(Link::Serial);
    QList<qint64> writtenAt;
    // Stamps each serial write with the fake clock's current tick.
    serialPort->onWrite = [&](const QByteArray &) { writtenAt << clock->now; };
    WindowKeyboard *mm2 = newKeyboard(*m_app, "MM2");
    click(*mm2, 17, kUpper);
    ASSERT_EQ(writtenAt.size(), 2);
    EXPECT_EQ(writtenAt[1] - writtenAt[0], m_app->gDelayTicksMagnetAus);
}

// The link used is the one chosen when the click happens, not the one set when the window was
// made. Windows made with protocol -1 still hold the UDP code 62, yet send over TCP; a DCC window
// made under TCP (code 53) later sends over UDP.
TEST_F(KeyboardLinkTest, WindowsSendOverTheProtocolChosenAtSendTime)
{
    // Made before any protocol was chosen, then TCP, then UDP again: the
    // windows live for the whole run and keep working.
    app().gEthernetProtocol = -1;
    WindowKeyboard *mm2 = newKeyboard(*m_app, "MM2");
    WindowKeyboard *routes = newKeyboard(*m_app, "Memory-Routes");
    WindowKeyboard *sensors = newKeyboard(*m_app, "Sensors");
    ASSERT_EQ(mm2->thisActualSyntax, 62);
    const QByteArray tcp = hashOf(Link::Tcp);
    const QByteArray udp = hashOf(Link::Udp);

    choose(Link::Tcp);
    EXPECT_EQ(sentBy([&] { click(*mm2, 1, kUpper); }),
              (QList<QByteArray>{canFrame(0x0B, false, tcp, 6, "000030000001"), canFrame(0x0B, false, tcp, 6, "000030000000")}));
    EXPECT_EQ(sentBy([&] { click(*routes, 2, kLower); }), QList<QByteArray>{canFrame(0x30, false, tcp, 6, "000000020100")});
    EXPECT_EQ(sentBy([&] { click(*sensors, 1, kLower); }),
              QList<QByteArray>{canFrame(0x11, true, tcp, 8, "0000000100010064")});
    EXPECT_EQ(sensors->keyState(1), 2);

    app().gEthernetProtocol = 0;
    WindowKeyboard *dcc = newKeyboard(*m_app, "DCC");
    ASSERT_EQ(dcc->thisActualSyntax, 53);
    choose(Link::Udp);
    EXPECT_EQ(sentBy([&] { click(*dcc, 1, kLower, true); }),
              (QList<QByteArray>{canFrame(0x0B, false, udp, 6, "000038000201"), canFrame(0x0B, false, udp, 6, "000038000200")}));
    EXPECT_EQ(dcc->keyState(1), 2);
}

TEST_F(KeyboardLinkTest, StopwatchHearsOnlyContactChangesThatHappened)
{
    // Start on contact 7 of device 3 becoming occupied, stop on it becoming free.
    WindowStopWatch *stopWatch = WindowStopWatch::instance();
    // Roles 0 and 1 are start and stop. Each gets contact 7 and device 3, and key code 13,
    // carriage return, commits each field.
    for (qint64 role : {0, 1}) {
        stopWatch->EditFieldSensorStartStop[size_t(role)]->setText(QStringLiteral("7"));
        stopWatch->EditFieldSensorStartStop_KeyDown(role, 13);
        stopWatch->EditFieldGeraetekennerStartStop[size_t(role)]->setText(QStringLiteral("3"));
        stopWatch->EditFieldGeraetekennerStartStop_KeyDown(role, 13);
    }
    stopWatch->PopupMenuSensorStartStop[1]->setCurrentIndex(1);
    // The stopwatch settings leave a sensor list of device 3 for FindSensorListWindow to return.
    WindowKeyboard *list = m_app->FindSensorListWindow(3);
    ASSERT_NE(list, nullptr);

    choose(Link::None);
    // Without a link or over serial the click sends nothing, so the contact stays free and the
    // stopwatch hears nothing.
    click(*list, 7, kLower);
    choose(Link::Serial);
    click(*list, 7, kLower);
    EXPECT_EQ(stopWatch->ListboxElapsedTimes->ListCount(), 0);
    EXPECT_EQ(list->keyState(7), -1);

    choose(Link::Udp);
    // Over UDP the contact becomes occupied and starts the watch; the next click frees it, stops
    // the watch and records one time.
    click(*list, 7, kLower);
    EXPECT_TRUE(stopWatch->isRunning());
    click(*list, 7, kLower);
    EXPECT_FALSE(stopWatch->isRunning());
    ASSERT_EQ(stopWatch->ListboxElapsedTimes->ListCount(), 1);
    EXPECT_FALSE(stopWatch->ListboxElapsedTimes->Cell(0, 1).isEmpty());
}

} // namespace
