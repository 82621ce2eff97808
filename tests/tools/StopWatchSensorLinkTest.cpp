// S88 reports from the fake central unit reach the stopwatch through the
// sensor lists: the first one makes it, hidden and with its stored set-up,
// and its sensor starts and stops runs there.
#include "support/ConnectFixture.h"
#include "support/FakeCentralUnit.h"

#include "can/CanFrame.h"
#include "core/ListBoxExt.h"
#include "tools/WindowStopWatch.h"

#include <QLineEdit>

namespace {

QByteArray sensorEvent(qint64 identifier, qint64 contact, bool occupied)
{
    return CanFrame::build(0x11, true, QByteArray::fromHex("0300"),
                           CanFrame::be16(identifier) + CanFrame::be16(contact) + char(occupied ? 0 : 1)
                               + char(occupied ? 1 : 0) + CanFrame::be16(100));
}

class StopWatchSensorLinkTest : public ConnectFixture
{
protected:
    void expectRunByReports()
    {
        m_app->gStoppuhrFensterStartSensor = 5;
        m_app->gStoppuhrFensterStartGeraetekenner = 0;
        m_app->gStoppuhrFensterDistance = 1000;
        ASSERT_EQ(WindowStopWatch::existing(), nullptr);

        fake.send(sensorEvent(0, 5, true));
        ASSERT_TRUE(FakeCentralUnit::waitFor([] {
            const WindowStopWatch *w = WindowStopWatch::existing();
            return w && w->isRunning();
        }));
        QPointer<WindowStopWatch> w = WindowStopWatch::existing();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->EditFieldSensorStartStop[0]->text(), QStringLiteral("5"));

        // Free reports and other contacts pass by; the next occupied report stops it.
        fake.send(sensorEvent(0, 5, false));
        fake.send(sensorEvent(0, 6, true));
        fake.send(sensorEvent(3, 5, true));
        fake.send(sensorEvent(0, 5, true));
        ASSERT_TRUE(FakeCentralUnit::waitFor([w] { return w && !w->isRunning(); }));
        ASSERT_EQ(w->ListboxElapsedTimes->ListCount(), 1);
        EXPECT_FALSE(w->ListboxElapsedTimes->Cell(0, 1).isEmpty());
        EXPECT_TRUE(w->ListboxElapsedTimes->Cell(0, 2).endsWith(QStringLiteral(" km/h")));
        EXPECT_FALSE(w->isVisible());
    }

    FakeCentralUnit fake;
};

TEST_F(StopWatchSensorLinkTest, ReportsOverUdpStartAndStopAHiddenStopwatch)
{
    open();
    connectUdp(fake);
    expectRunByReports();
}

TEST_F(StopWatchSensorLinkTest, ReportsOverTcpStartAndStopAHiddenStopwatch)
{
    open();
    connectTcp(fake);
    expectRunByReports();
}

} // namespace
