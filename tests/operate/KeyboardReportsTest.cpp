// The central unit's reports reaching the keyboard windows through the reply
// dispatch: accessory positions, memory-route states and S88 contacts, also
// while a window is hidden, and the stopwatch fed by its own sensors only.
#include "support/AppFixture.h"

#include "can/CANMaster13.h"
#include "can/CanFrame.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "operate/WindowKeyboard.h"
#include "tools/WindowStopWatch.h"

#include <QAction>
#include <QLineEdit>

namespace {

QByteArray reply(quint8 command, const QByteArray &data)
{
    return CanFrame::build(command, true, QByteArray::fromHex("0300"), data);
}

QByteArray accessory(qint64 uid, int position, int power = 1)
{
    return reply(0x0B, CanFrame::be32(uid) + char(position) + char(power));
}

QByteArray routeState(qint64 route, int state)
{
    return reply(0x30, CanFrame::be32(route) + char(state) + char(0));
}

QByteArray sensorEvent(qint64 identifier, qint64 contact, int newState)
{
    return reply(0x11, CanFrame::be16(identifier) + CanFrame::be16(contact) + char(newState ? 0 : 1) + char(newState)
                           + CanFrame::be16(100));
}

class KeyboardReportsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        codec = std::make_unique<CANMaster13>(m_app.get());
        codec->Init();
    }

    WindowKeyboard *open(const char *item)
    {
        m_app->menuBar1().item(QString::fromLatin1(item))->trigger();
        if (QLatin1String(item) == QLatin1String("CommunicateKeyboardMM2"))
            return m_app->gWindowKeyboardMM2;
        if (QLatin1String(item) == QLatin1String("CommunicateKeyboardDCC"))
            return m_app->gWindowKeyboardDCC;
        return m_app->gWindowKeybMemoryRoutes;
    }

    std::unique_ptr<CANMaster13> codec;
};

TEST_F(KeyboardReportsTest, AccessoryReportsSetTheirKeysEvenWhileHidden)
{
    WindowKeyboard *mm2 = open("CommunicateKeyboardMM2");
    WindowKeyboard *dcc = open("CommunicateKeyboardDCC");
    ASSERT_TRUE(mm2 && dcc);
    dcc->close();
    ASSERT_FALSE(dcc->isVisible());

    struct Row
    {
        qint64 uid;
        int position;
        WindowKeyboard *window;
        qint64 number;
        qint64 state;
    };
    const Row rows[] = {
        {0x3000, 0, mm2, 1, 1},       {0x3010, 1, mm2, 17, 0},     {0x313F, 2, mm2, 320, 2},
        {0x37FF, 3, mm2, 2048, 3},    {0x3800, 1, dcc, 1, 0},      {0x3FFF, 0, dcc, 2048, 1},
        {0x3800 + 2999, 3, dcc, 3000, 3}, // beyond the keys: stored all the same
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.uid);
        codec->ParseReplyZelm(accessory(row.uid, row.position));
        EXPECT_EQ(row.window->keyState(row.number), row.state);
    }
    // The switching-off frame keeps the colour.
    codec->ParseReplyZelm(accessory(0x3010, 0, 0));
    EXPECT_EQ(mm2->keyState(17), 0);

    // Reopened from the menu: the same window with what it heard while hidden.
    m_app->menuBar1().item(QStringLiteral("CommunicateKeyboardDCC"))->trigger();
    EXPECT_EQ(m_app->gWindowKeyboardDCC, dcc);
    EXPECT_TRUE(dcc->isVisible());
    EXPECT_EQ(dcc->keyState(2048), 1);

    // A number past the arrays (only a hand-made report gives one).
    m_app->SetWeichenstellungOfButtons(CanReplyReceiver::Keyboard::DCC, 70000, CanReplyReceiver::KeyColour::Red);
    EXPECT_EQ(dcc->keyState(70000), -1);
}

TEST_F(KeyboardReportsTest, RouteStatesGiveColours)
{
    WindowKeyboard *routes = open("CommunicateMemoryRoutes");
    ASSERT_NE(routes, nullptr);
    const std::pair<int, qint64> states[] = {{0, 1}, {1, 0}, {2, 2}, {5, 3}, {254, 3}, {255, -1}, {3, -1}, {7, -1}};
    for (const auto &[state, shown] : states) {
        routes->SetWeichenstellungOfButtonsGreen(9);
        codec->ParseReplyZelm(routeState(9, state));
        EXPECT_EQ(routes->keyState(9), shown) << "state " << state;
    }
}

TEST_F(KeyboardReportsTest, SensorReportsReachTheListOfTheirDevice)
{
    codec->ParseReplyZelm(sensorEvent(4, 65535, 1));
    WindowKeyboard *four = m_app->FindSensorListWindow(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->keyState(65535), 2);
    four->close();
    codec->ParseReplyZelm(sensorEvent(4, 65535, 0));
    EXPECT_EQ(four->keyState(65535), -1);
    codec->ParseReplyZelm(sensorEvent(4, 12, 1));
    EXPECT_EQ(four->keyState(12), 2);
    EXPECT_EQ(m_app->FindSensorListWindow(4), four);

    // A poll reply of the central unit's own bus: the second module, contacts 17 … 32.
    codec->ParseReplyZelm(reply(0x10, QByteArray::fromHex("0000000001") + CanFrame::be16(0x8001)));
    WindowKeyboard *own = m_app->FindSensorListWindow(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->keyState(17), 2);
    EXPECT_EQ(own->keyState(18), -1);
    EXPECT_EQ(own->keyState(32), 2);
    EXPECT_EQ(four->keyState(17), -1);
}

TEST_F(KeyboardReportsTest, StopwatchIsFedByItsSensorsOnTheirDevices)
{
    WindowStopWatch *stopWatch = WindowStopWatch::instance();
    const auto watch = [stopWatch](qint64 role, const char *contact, const char *identifier) {
        stopWatch->EditFieldSensorStartStop[size_t(role)]->setText(QLatin1String(contact));
        stopWatch->EditFieldSensorStartStop_KeyDown(role, 13);
        stopWatch->EditFieldGeraetekennerStartStop[size_t(role)]->setText(QLatin1String(identifier));
        stopWatch->EditFieldGeraetekennerStartStop_KeyDown(role, 13);
    };
    watch(0, "7", "3"); // start: contact 7 of device 3
    watch(1, "9", "");  // stop: contact 9 of the central unit
    // Each report that reached the stopwatch past its device's gate would
    // change whether it runs or how many runs it lists.
    const struct
    {
        QByteArray report;
        bool running;
    } steps[] = {
        {sensorEvent(3, 7, 1), true},  {sensorEvent(5, 7, 1), true}, {sensorEvent(3, 8, 1), true},
        {sensorEvent(3, 9, 1), true},  {sensorEvent(0, 9, 1), false}, {sensorEvent(0, 7, 1), false},
        {sensorEvent(3, 7, 0), false},
    };
    for (const auto &step : steps) {
        codec->ParseReplyZelm(step.report);
        EXPECT_EQ(stopWatch->isRunning(), step.running) << step.report.toHex().constData();
        EXPECT_EQ(stopWatch->ListboxElapsedTimes->ListCount(), 1) << step.report.toHex().constData();
    }
    EXPECT_FALSE(stopWatch->ListboxElapsedTimes->Cell(0, 1).isEmpty());

    // Keyboards never feed it, whatever their numbers.
    WindowKeyboard *mm2 = open("CommunicateKeyboardMM2");
    watch(0, "7", "0");
    mm2->SetWeichenstellungOfButtonsGreen(7);
    EXPECT_FALSE(stopWatch->isRunning());
    EXPECT_EQ(stopWatch->ListboxElapsedTimes->ListCount(), 1);
}

} // namespace
