// The device monitor against the fake central unit and its CAN devices, over
// both Ethernet links.
#include "monitor/WindowCS2Specials.h"

#include "support/ConnectFixture.h"
#include "support/FakeCanDevices.h"
#include "support/WaitFor.h"

#include "can/CanCommands.h"
#include "core/ListBoxExt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum class Link { Udp, Tcp };

constexpr quint32 kBooster = 0x53380123;
constexpr quint32 kLinkBox = 0x47435E21;

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

class MonitorLinkTest : public ConnectFixture, public ::testing::WithParamInterface<Link>
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        devices.devices = FakeCanDevices::standardDevices(unit.uid());
        unit.setDevices(&devices);
        // The tests start every pass of requests themselves: the window's own
        // poll, every 6 s of real time, would add passes to a test that runs
        // that long on a busy machine.
        app().gSyntaxTimerLookingForCS2Abfragekanaele = 0;
        open();
        if (GetParam() == Link::Udp)
            connectUdp(unit);
        else
            connectTcp(unit);
        // Replies from loopback arrive within the pump that waits for them.
        clock->waitMsPerPump = 3;
        pump(5);
        // Connecting over TCP also asks a web server that is not there; that
        // message is not the monitor's.
        presenter->beeps = 0;
        presenter->messages.clear();
        presenter->events.clear();
        unit.clearReceived();
        devices.descriptionRequests.clear();
        devices.valueRequests.clear();
    }

    // A fixed number of ticks: only for "nothing more comes" after the
    // expected has been waited for.
    static void pump(qint64 ticks) { App::gmWaitTicks(ticks); }

    // A new window asks for the system status as it opens: waited for here,
    // that query and anything answered to it cannot land among a test's own
    // frames.
    WindowCS2Specials *shownMonitor()
    {
        const auto statusQueries = [this] {
            const QList<QByteArray> frames = unit.received();
            return std::count_if(frames.cbegin(), frames.cend(), [](const QByteArray &frame) {
                return quint8(frame[1]) >> 1 == CanCommand::System && frame[4] == 4;
            });
        };
        const auto before = statusQueries();
        // A reply routed to the monitor may have made it already, hidden.
        const bool made = !WindowCS2Specials::existing();
        WindowCS2Specials *w = WindowCS2Specials::instance();
        w->show();
        if (made) {
            EXPECT_TRUE(pumpUntil([&] { return statusQueries() > before; }));
        }
        EXPECT_TRUE(dispatched(unit));
        return w;
    }

    // Everything the program sent before has reached the fake once a marker
    // sent behind it on the same link has.
    bool arrivedAtUnit()
    {
        static quint32 markers = 0;
        const QByteArray marker = CanFrame::build(0x7F, false, unit.hash(), QByteArray("SENT") + CanFrame::be32(++markers));
        if (GetParam() == Link::Tcp)
            app().gEthernetDevice->SendBytesCS2(marker);
        else
            app().gBroadcastOutDevice->SendBytesCS2(marker);
        return FakeCentralUnit::waitFor([&] { return unit.received().contains(marker); });
    }

    // On a busy machine a description wait may run out and the request go
    // twice; the late answers carry the chain on for a while. It has run out
    // once a whole round trip over the link brings no new request.
    void waitUntilTheDescriptionsRest()
    {
        for (int round = 0; round < 100; ++round) {
            const qsizetype before = devices.descriptionRequests.size();
            EXPECT_TRUE(dispatched(unit));
            EXPECT_TRUE(arrivedAtUnit());
            if (devices.descriptionRequests.size() == before)
                return;
        }
        ADD_FAILURE() << "the description requests never rest";
    }

    // Every row of the table has its description and those of all its channels.
    static bool describedRows(WindowCS2Specials *w, qint64 rows)
    {
        if (w->rowCount() != rows)
            return false;
        for (qint64 r = 0; r < rows; ++r) {
            const std::shared_ptr<WindowCS2Specials::DeviceRecord> device = w->record(r);
            if (!device || device->channelCount < 0)
                return false;
            for (qint64 k = 0; k < qMin<qint64>(device->channelCount, WindowCS2Specials::kMaxChannels); ++k) {
                if (!device->channels[size_t(k)].described)
                    return false;
            }
        }
        return true;
    }

    // Every described channel of the row has had its measured value.
    static bool valuesArrived(WindowCS2Specials *w, qint64 row)
    {
        const std::shared_ptr<WindowCS2Specials::DeviceRecord> device = w->record(row);
        if (!device)
            return false;
        for (qint64 k = 0; k < qMin<qint64>(device->channelCount, WindowCS2Specials::kMaxChannels); ++k) {
            if (!device->channels[size_t(k)].valueArrived)
                return false;
        }
        return true;
    }

    // The frames of one command received since the last clear, as hex text
    // without the hash bytes.
    std::vector<std::string> receivedOf(quint8 command) const
    {
        std::vector<std::string> frames;
        for (const QByteArray &frame : unit.received()) {
            if (quint8(frame[1]) >> 1 == command)
                frames.push_back(hex(frame.left(2) + frame.mid(4)).toStdString());
        }
        return frames;
    }

    FakeCentralUnit unit;
    FakeCanDevices devices;
};

TEST_P(MonitorLinkTest, PingAllListsDevicesAndReadsTheirDescriptions)
{
    WindowCS2Specials *w = shownMonitor();
    ListBoxExt *list = w->ListboxConnectedDevices;
    w->PushButtonPingAll_Action();
    ASSERT_TRUE(pumpUntil([w] { return describedRows(w, 3); }));
    waitUntilTheDescriptionsRest();

    EXPECT_EQ(receivedOf(CanCommand::Ping), std::vector<std::string>{"00 30 00 00 00 00 00 00 00 00 00"});
    ASSERT_EQ(w->rowCount(), 3);
    EXPECT_EQ(list->CellTag(0, 0).toLongLong(), unit.uid());
    EXPECT_EQ(list->CellTag(1, 0).toLongLong(), kBooster);
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("53380123"));
    EXPECT_EQ(list->Cell(2, 4), QStringLiteral("v3.12"));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("LinkS88"));
    // The follow-on step asks row 0 for its description first, once the
    // replies of all three are in.
    ASSERT_FALSE(devices.descriptionRequests.isEmpty());
    EXPECT_EQ(devices.descriptionRequests.first(), (QPair<quint32, int>(unit.uid(), 0)));
    ASSERT_FALSE(receivedOf(CanCommand::StatusDaten).empty());
    EXPECT_EQ(receivedOf(CanCommand::StatusDaten).front(),
              QStringLiteral("00 3A 05 %1 00 00 00 00").arg(hex(CanFrame::be32(unit.uid()))).toStdString());

    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("Central Station 2 [60214]"));
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("Booster [60174]"));
    EXPECT_EQ(list->Cell(1, 3), QStringLiteral("87654"));
    EXPECT_EQ(list->Cell(2, 3), QStringLiteral("321"));
    EXPECT_EQ(w->record(0)->channelCount, 2);
    EXPECT_EQ(w->record(1)->channelCount, 3);
    EXPECT_EQ(w->record(2)->channelCount, 0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w->record(1)->channels[k - 1].config, devices.devices[1].channels[k - 1]) << k;
    EXPECT_FALSE(w->record(2)->channels[0].described);
    EXPECT_EQ(w->DefaultRowHeight(), 60);

    // A device answering again adds no row and asks nothing.
    unit.clearReceived();
    unit.send(CanFrame::build(CanCommand::Ping, true, unit.hash(),
                              CanFrame::be32(kBooster) + QByteArray::fromHex("01060000")));
    EXPECT_TRUE(pumpUntil([list] { return list->Cell(1, 4) == QStringLiteral("v1.6"); }));
    pump(40);
    EXPECT_EQ(w->rowCount(), 3);
    EXPECT_EQ(list->Cell(1, 4), QStringLiteral("v1.6"));
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("Booster [60174]"));
    EXPECT_TRUE(unit.received().isEmpty());
}

TEST_P(MonitorLinkTest, PollsMeasuredValuesIntoTheRows)
{
    WindowCS2Specials *w = shownMonitor();
    w->PushButtonPingAll_Action();
    ASSERT_TRUE(pumpUntil([w] { return describedRows(w, 3); }));
    pump(20);
    ASSERT_EQ(w->record(1)->channelCount, 3);
    unit.clearReceived();
    devices.valueRequests.clear();

    w->ListboxConnectedDevices->SetListIndex(2);
    w->PushButtonRequestAllMesswerte_Action();
    const QList<QPair<quint32, int>> expected{
        {unit.uid(), 1}, {unit.uid(), 4}, {kBooster, 1}, {kBooster, 2}, {kBooster, 3}};
    EXPECT_TRUE(pumpUntil([w] { return valuesArrived(w, 0) && valuesArrived(w, 1); }));
    pump(20);
    EXPECT_EQ(devices.valueRequests, expected);
    const std::vector<std::string> system = receivedOf(CanCommand::System);
    EXPECT_NE(std::find(system.begin(), system.end(), "00 00 06 53 38 01 23 0B 02 00 00"), system.end());
    EXPECT_EQ(w->ListboxConnectedDevices->Cell(1, 8), QStringLiteral("300"));
    EXPECT_EQ(w->ListboxConnectedDevices->Cell(0, 8), QStringLiteral("150"));
    EXPECT_EQ(w->ListboxConnectedDevices->ListIndex(), 2) << "the selection stays";
    EXPECT_EQ(w->ChannelGraphics(1).size(), QSize(274, 60));

    // A tick while hidden sends nothing; a shown one passes.
    devices.valueRequests.clear();
    w->hide();
    w->TimerRequestMesswerte_Action();
    pump(10);
    EXPECT_TRUE(devices.valueRequests.isEmpty());
    w->show();
    w->TimerRequestMesswerte_Action();
    EXPECT_TRUE(pumpUntil([&] { return devices.valueRequests.size() >= 5; }));
    pump(10);
    EXPECT_EQ(devices.valueRequests.size(), 5);
}

TEST_P(MonitorLinkTest, TenDescribedChannelsGiveEightRequests)
{
    FakeCanDevices::Device big = devices.devices[1];
    big.channels.clear();
    for (quint8 k = 1; k <= 10; ++k)
        big.channels.append(FakeCanDevices::channelConfig(k, 0, {1, 2, 3, 0xC0}, 0, {1, 2, 3, 4}, "VOLT", "0", "4", "V"));
    devices.devices = {big};
    WindowCS2Specials *w = shownMonitor();
    w->PushButtonPingAll_Action();
    ASSERT_TRUE(pumpUntil([w] { return describedRows(w, 1); }));
    pump(20);
    ASSERT_EQ(w->record(0)->channelCount, 10);
    devices.valueRequests.clear();
    w->ActionRequestAllMesswerte();
    ASSERT_TRUE(pumpUntil([&] { return devices.valueRequests.size() >= 8; }));
    // A ninth would be under way by now.
    pump(10);
    ASSERT_EQ(devices.valueRequests.size(), 8);
    EXPECT_EQ(devices.valueRequests.last().second, 8);
    EXPECT_EQ(w->ChannelGraphics(0).size(), QSize(274, 200));
}

TEST_P(MonitorLinkTest, StopGoAndProtocolsSendTheirFramesAndReportsShow)
{
    WindowCS2Specials *w = shownMonitor();
    unit.clearReceived();
    const qsizetype echoes = unit.sent().size() + 2;
    w->ButtonStop->click();
    w->ButtonGo->click();
    // Both confirmations come back; the later one leaves Go on.
    EXPECT_TRUE(pumpUntil([&] { return unit.sent().size() >= echoes; }));
    EXPECT_TRUE(dispatched(unit));
    EXPECT_TRUE(w->ButtonGo->isChecked());
    w->CheckBoxGFP[0]->click(); // MM2 off
    w->CheckBoxGFP[1]->click(); // MFX off: DCC alone
    w->CheckBoxGFP[2]->click(); // all off
    w->CheckBoxGFP[0]->click();
    w->CheckBoxGFP[1]->click(); // MM2 and MFX
    unit.waitForReceived(7);
    EXPECT_EQ(receivedOf(CanCommand::System),
              (std::vector<std::string>{"00 00 05 00 00 00 00 00 00 00 00", "00 00 05 00 00 00 00 01 00 00 00",
                                        "00 00 06 00 00 00 00 08 06 00 00", "00 00 06 00 00 00 00 08 04 00 00",
                                        "00 00 06 00 00 00 00 08 00 00 00", "00 00 06 00 00 00 00 08 01 00 00",
                                        "00 00 06 00 00 00 00 08 03 00 00"}));
    EXPECT_EQ(presenter->beeps, 0);

    // The central unit's reports, also while the window is hidden.
    w->hide();
    unit.send(FakeCanDevices::overloadReport(unit.hash(), 0));
    FakeCentralUnit::waitFor([w] { return !w->StaticTextBoosterMessage->text().isEmpty(); }, 2000);
    EXPECT_EQ(w->StaticTextBoosterMessage->text(), QStringLiteral("System"));
    EXPECT_TRUE(w->ButtonStop->isChecked());
    unit.send(FakeCanDevices::overloadReport(unit.hash(), kBooster));
    FakeCentralUnit::waitFor([w] { return w->StaticTextBoosterMessage->text().startsWith(u'B'); }, 2000);
    EXPECT_EQ(w->StaticTextBoosterMessage->text(), QStringLiteral("Booster: [S8 0123h]"));
    unit.send(FakeCanDevices::goReport(unit.hash()));
    FakeCentralUnit::waitFor([w] { return w->ButtonGo->isChecked(); }, 2000);
    EXPECT_TRUE(w->ButtonGo->isChecked());
    EXPECT_TRUE(w->StaticTextBoosterMessage->text().isEmpty());
    unit.send(FakeCanDevices::stopReport(unit.hash()));
    FakeCentralUnit::waitFor([w] { return w->ButtonStop->isChecked(); }, 2000);
    EXPECT_TRUE(w->ButtonStop->isChecked());
    EXPECT_FALSE(w->ButtonGo->isChecked());
}

TEST_P(MonitorLinkTest, ClosingOrPingingInsideWaitsLeavesNothingBehind)
{
    // A close during the follow-on wait: no description request goes out.
    WindowCS2Specials *w = shownMonitor();
    QPointer<WindowCS2Specials> watched(w);
    QTimer::singleShot(30, w, [w] { w->close(); });
    w->PushButtonPingAll_Action();
    EXPECT_TRUE(pumpUntil([&] { return watched.isNull(); }));
    pump(100);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(devices.descriptionRequests.isEmpty());

    // A Ping during a sweep: the sweep ends and the new ping fills the table.
    w = shownMonitor();
    EXPECT_EQ(w->rowCount(), 0) << "a new window starts empty";
    w->PushButtonPingAll_Action();
    EXPECT_TRUE(pumpUntil([w] { return describedRows(w, 3); }));
    pump(20);
    ASSERT_EQ(w->rowCount(), 3);
    int pings = devices.pings;
    QTimer::singleShot(0, w, [w] { w->PushButtonPingAll->click(); });
    w->ActionRequestAllAbfrageKanalStatusConfig(true);
    EXPECT_TRUE(pumpUntil([&] { return devices.pings > pings && describedRows(w, 3); }));
    pump(20);
    EXPECT_EQ(devices.pings, pings + 1);
    EXPECT_EQ(w->rowCount(), 3);
    EXPECT_EQ(w->record(1)->channelCount, 3);

    // Closing while a pass is under way and quitting afterwards.
    QTimer::singleShot(0, w, [w] { w->close(); });
    w->ActionRequestAllMesswerte();
    pump(10);
    m_app->Event_Close();
    pump(5);
}

TEST_P(MonitorLinkTest, AWindowMadeByAReplyPingsAfterTheReply)
{
    app().gSyntaxSendAutomaticCS2Ping = true;
    ASSERT_EQ(WindowCS2Specials::existing(), nullptr);
    const int pings = devices.pings;
    // The first frame routed to the monitor makes it, hidden.
    m_app->gEthernetDevice && GetParam() == Link::Tcp
        ? app().gEthernetDevice->myCAN->ParseReplyZelm(FakeCanDevices::stopReport(unit.hash()))
        : app().gBroadcastInDevice->myCAN->ParseReplyZelm(FakeCanDevices::stopReport(unit.hash()));
    WindowCS2Specials *w = WindowCS2Specials::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->ButtonStop->isChecked());
    EXPECT_EQ(devices.pings, pings) << "no ping inside the dispatch";
    EXPECT_TRUE(pumpUntil([&] { return devices.pings > pings; }));
    // The replies come back meanwhile.
    pump(60);
    EXPECT_EQ(devices.pings, pings + 1);
    EXPECT_EQ(w->rowCount(), 0) << "a hidden window hears no replies";
}

INSTANTIATE_TEST_SUITE_P(Links, MonitorLinkTest, ::testing::Values(Link::Udp, Link::Tcp),
                         [](const ::testing::TestParamInfo<Link> &info) {
                             return info.param == Link::Udp ? std::string("Udp") : std::string("Tcp");
                         });

// Passes started inside the waits of other passes (over UDP every request
// waits) stop at their depth limit with a message.
class MonitorNestingTest : public MonitorLinkTest
{
};

TEST_P(MonitorNestingTest, NestedPassesStopAtTheirLimit)
{
    WindowCS2Specials *w = shownMonitor();
    w->PushButtonPingAll_Action();
    EXPECT_TRUE(pumpUntil([w] { return describedRows(w, 3); }));
    pump(20);
    ASSERT_EQ(w->rowCount(), 3);
    int started = 0;
    std::function<void()> again = [&] {
        if (++started < 20) {
            QTimer::singleShot(0, w, again);
            w->ActionRequestAllMesswerte();
        }
    };
    QTimer::singleShot(0, w, again);
    EXPECT_TRUE(pumpUntil([&] { return started >= 20 && w->passDepth() <= 0; }));
    pump(20);
    EXPECT_LE(w->passDepth(), 0);
    ASSERT_FALSE(presenter->messages.isEmpty());
    EXPECT_EQ(presenter->messages.first(),
              QStringLiteral("Action request status CS2 (alle Messwerte): stack overflow error, please reduce poll rate!"));
}

INSTANTIATE_TEST_SUITE_P(Udp, MonitorNestingTest, ::testing::Values(Link::Udp),
                         [](const ::testing::TestParamInfo<Link> &) { return std::string("Udp"); });
