// Driving a locomotive from its cab window: speed, direction, Go and Stop, over
// each link and without one, and the windows following the central unit.
#include "CabFixture.h"

#include "core/Pictures.h"
#include "support/AppFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

// UID of the locomotive driven by every cab in these tests.
constexpr quint32 kUid = 0x4005;

// Direction is read only from the two button backdrops: the blue picture marks the active side.
bool showsForward(const WindowControlLoco &cab)
{
    return cab.ButtonForW->Backdrop() == Pictures::named(QStringLiteral("aquabuttonRightBlue.png"))
        && cab.ButtonBackW->Backdrop() == Pictures::named(QStringLiteral("aquabuttonLeftWhite.png"));
}

bool showsBackward(const WindowControlLoco &cab)
{
    return cab.ButtonForW->Backdrop() == Pictures::named(QStringLiteral("aquabuttonRightWhite.png"))
        && cab.ButtonBackW->Backdrop() == Pictures::named(QStringLiteral("aquabuttonLeftBlue.png"));
}

// Drags the slider to value and lets go, as the user does.
void drag(QSlider *slider, int value)
{
    // Tracking is off (checked at opening), so the value changes only when the slider is released,
    // giving one change and one command per drag.
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
}

} // namespace

// --- without links ---

using CabWindowTest = AppFixture;

TEST_F(CabWindowTest, OpensWithItsControlsAtRestAndTheSyntaxOfTheChosenLink)
{
    struct Row
    {
        const char *name;
        qint64 device, protocol, syntax;
    };
    const Row rows[] = {
        {"udp", 13, 1, 61}, {"tcp", 13, 0, 51}, {"no protocol", 13, -1, 61}, {"serial", 9, 1, 201}, {"none", 0, 1, 0},
    };
    for (const Row &row : rows) {
        m_app->gDevice = row.device;
        m_app->gEthernetProtocol = row.protocol;
        WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
        ASSERT_NE(cab, nullptr) << row.name;
        EXPECT_EQ(cab->pSyntax, row.syntax) << row.name;
        // Closes each window so that the next row opens its own.
        cab->close();
    }

    WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
    EXPECT_EQ(cab->content()->size(), QSize(314, 256));
    EXPECT_EQ(cab->windowTitle(), QStringLiteral("Locomotive"));
    // 21 rows in 5 % steps from 0 to 100, so row 7 is 35 %.
    EXPECT_EQ(cab->PopupMenuSpeed->count(), 21);
    EXPECT_EQ(cab->PopupMenuSpeed->itemText(7), QStringLiteral("35 %"));
    EXPECT_EQ(cab->PopupMenuSpeed->currentIndex(), 0);
    EXPECT_EQ(cab->SliderSpeed->value(), 0);
    EXPECT_FALSE(cab->SliderSpeed->hasTracking());
    EXPECT_TRUE(showsForward(*cab));
    EXPECT_FALSE(cab->ButtonGo->isChecked());
    EXPECT_FALSE(cab->ButtonStop->isChecked());
    EXPECT_TRUE(cab->StaticTextUID->text().isEmpty());
    // The fuel-poll button exists but is hidden with no locomotive loaded.
    EXPECT_FALSE(cab->ButtonPollFuel->isVisibleTo(cab));
    EXPECT_EQ(cab->GetUID(), -1);
    EXPECT_EQ(cab->pSID, -1);
    EXPECT_EQ(cab->pSpeed, 0);
    // Three fuel slots; a capacity of -1 means none is known.
    EXPECT_EQ(cab->pFuelActual, (std::array<qint64, 3>{0, 0, 0}));
    EXPECT_EQ(cab->pFuelCapacity, (std::array<qint64, 3>{-1, -1, -1}));

    // Named as the layout names them, the arrays with their index.
    for (const char *name : {"ButtonGo", "ButtonStop", "StaticTextUID", "StaticTextSID", "CanvasLokIcon",
                             "PopupMenuSpeed", "ButtonPollFuel", "ButtonBackW", "ButtonForW", "SliderSpeed",
                             "ButtonFunc_0", "ButtonFunc_63", "StaticTextFuelDesc_2", "StaticTextFuelActual_0",
                             "StaticTextFuelCapacity_1", "ButtonFuncTanken", "TimerFuelPoll"})
        EXPECT_NE(cab->findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
    // Function buttons sit on a 37 × 19 pixel grid eight to a row, so F63 = 7 × 8 + 7 is at column
    // 7, row 7.
    EXPECT_EQ(cab->ButtonFunc[63]->geometry(), QRect(9 + 37 * 7, 101 + 19 * 7, 36, 18));
    EXPECT_EQ(cab->ButtonFunc[63]->text(), QStringLiteral("F63"));
}

TEST_F(CabWindowTest, FileCloseClosesAndFreesTheEntryForTheNextWindow)
{
    WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
    QPointer<QAction> entry = cab->pMenuItemEntry;
    ASSERT_TRUE(entry);
    EXPECT_TRUE(cab->handlesMenuItem(QStringLiteral("FileClose")));
    const qint64 count = m_app->gControlFensterCount;

    cab->menuAction(QStringLiteral("FileClose"));
    // Runs the deferred deletion that closing starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The menu entry is kept hidden and blank, and the next cab window takes it over.
    EXPECT_EQ(entry->text(), QStringLiteral("empty window"));
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(m_app->gControlFensterCount, count - 1);
    EXPECT_EQ(m_app->NeuesControlLocoFenster()->pMenuItemEntry, entry);
}

TEST_F(CabWindowTest, EachActivationReappliesTheTexts)
{
    WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
    cab->show();
    // Two rounds show that the texts come back on every activation, not only the first.
    for (int round = 0; round < 2; ++round) {
        // Overwrites a text that the activation must put back.
        cab->ButtonForW->setToolTip(QStringLiteral("stale"));
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        cab->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(cab));
        EXPECT_EQ(cab->ButtonForW->toolTip(), App::LanguageStringForward()) << round;
    }
}

TEST_F(CabWindowTest, SpeedConversionsOfSetterAndReports)
{
    WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
    struct Row
    {
        qint64 percent, slider, row, steps;
    };
    // Percent set (by a control or as a reported 1, 62 or 126 steps gives it).
    const Row rows[] = {
        {150, 100, 20, 126}, {-5, 0, 0, 0}, {37, 37, 7, 46}, {4, 4, 0, 5}, {99, 99, 20, 124},
        {1 * 100 / 126, 0, 0, 0}, {62 * 100 / 126, 49, 10, 61}, {126 * 100 / 126, 100, 20, 126},
    };
    for (const Row &row : rows) {
        cab->SetSpeed(row.percent, false);
        EXPECT_EQ(cab->SliderSpeed->value(), row.slider) << row.percent;
        EXPECT_EQ(cab->PopupMenuSpeed->currentIndex(), row.row) << row.percent;
        EXPECT_EQ(cab->pSpeed, row.steps) << row.percent;
    }
}

// --- over the links ---

using CabDrivingTest = CabFixture;

TEST_F(CabDrivingTest, SliderAndPopUpSendOneSpeedCommandEach)
{
    WindowControlLoco *cab = openCab(kUid);

    Sent sent = sentBy([&] {
        // 37 % is row 7 and 46 steps.
        drag(cab->SliderSpeed, 37);
        EXPECT_EQ(cab->PopupMenuSpeed->currentIndex(), 7);
        EXPECT_EQ(cab->pSpeed, 46);
    });
    EXPECT_EQ(sent.udp, QList<QByteArray>{speedFrame(Link::Udp, kUid, 46)});
    // The central unit's echo of 46 steps reads as 36 %; the steps stay 46.
    EXPECT_EQ(cab->SliderSpeed->value(), 36);
    EXPECT_EQ(cab->pSpeed, 46);

    sent = sentBy([&] {
        // Row 6 is 30 %, and 30 × 126 / 100 = 37.8 truncates to 37 steps.
        cab->PopupMenuSpeed->setCurrentIndex(6);
        EXPECT_EQ(cab->SliderSpeed->value(), 30);
        EXPECT_EQ(cab->pSpeed, 37);
    });
    EXPECT_EQ(sent.udp, QList<QByteArray>{speedFrame(Link::Udp, kUid, 37)});
    EXPECT_TRUE(sent.tcp.isEmpty() && sent.serial.isEmpty());
    // The fake keeps what it was told.
    EXPECT_EQ(udpUnit.locoSpeed(kUid), 37 * 8);
}

TEST_F(CabDrivingTest, EachLinkCarriesTheCommandsAndNoLinkCarriesNone)
{
    struct Row
    {
        const char *name;
        Link link;
    };
    for (const Row &row : {Row{"udp", Link::Udp}, Row{"tcp", Link::Tcp}, Row{"serial", Link::Serial}}) {
        use(row.link);
        WindowControlLoco *cab = openCab(kUid);
        const Sent sent = sentBy([&] {
            cab->SetSpeed(50, true);
            click(cab->ButtonStop);
            click(cab->ButtonGo);
            click(cab->ButtonBackW);
        });
        // 50 % is 63 steps. Stop and Go are system frames with 0 and 1. The turn sends speed 0,
        // then direction 2, then the earlier speed again.
        const QList<QByteArray> expected{
            speedFrame(row.link, kUid, 63),
            frame(row.link, 0x00, QByteArray(4, '\0') + char(0)),
            frame(row.link, 0x00, QByteArray(4, '\0') + char(1)),
            speedFrame(row.link, kUid, 0),
            frame(row.link, 0x05, CanFrame::be32(kUid) + char(2)),
            // The speed to restore after the turn.
            speedFrame(row.link, kUid, 63),
        };
        // Picks the frames of the link in use, and the next check proves that no other link
        // carried any.
        const QList<QByteArray> &got = row.link == Link::Udp ? sent.udp : row.link == Link::Tcp ? sent.tcp : sent.serial;
        EXPECT_EQ(got, expected) << row.name;
        EXPECT_EQ(sent.all().size(), expected.size()) << row.name;
        EXPECT_TRUE(cab->ButtonGo->isChecked()) << row.name;
        EXPECT_TRUE(showsBackward(*cab)) << row.name;
        cab->close();
    }

    // No interface chosen: the window changes, nothing goes out.
    m_app->gDevice = 0;
    WindowControlLoco *cab = openCab(kUid);
    const Sent sent = sentBy([&] {
        cab->SetSpeed(40, true);
        click(cab->ButtonStop);
        click(cab->ButtonBackW);
    });
    EXPECT_TRUE(sent.all().isEmpty());
    // 40 % × 126 / 100 = 50.4, so 50 steps, still stored without a link.
    EXPECT_EQ(cab->pSpeed, 50);
    EXPECT_TRUE(cab->ButtonStop->isChecked());
    EXPECT_TRUE(showsBackward(*cab));
}

TEST_F(CabDrivingTest, AWindowOpenedBeforeTheLinkChangedDrivesOnTheNewLink)
{
    use(Link::Tcp);
    WindowControlLoco *cab = openCab(kUid);
    use(Link::Udp);
    // The window sends through the link that is current when the command is given, not the one
    // from its opening.
    const Sent sent = sentBy([&] { cab->SetSpeed(100, true); });
    // 100 % is the full 126 steps.
    EXPECT_EQ(sent.udp, QList<QByteArray>{speedFrame(Link::Udp, kUid, 126)});
}

TEST_F(CabDrivingTest, TheCentralUnitsReportsReachEveryWindowOfTheLoco)
{
    WindowControlLoco *first = openCab(kUid);
    WindowControlLoco *second = openCab(kUid);
    WindowControlLoco *other = openCab(kUid + 1);

    // The echo of the first window's command moves the second one; it sends nothing back.
    Sent sent = sentBy([&] { drag(first->SliderSpeed, 50); });
    EXPECT_EQ(sent.udp.size(), 1);
    EXPECT_EQ(second->SliderSpeed->value(), 50);
    EXPECT_EQ(second->pSpeed, 63);
    EXPECT_EQ(other->SliderSpeed->value(), 0);

    // Reports sent by the central unit on its own: direction 2, 3 (turn) and 0.
    const QByteArray hash = udpUnit.hash();
    const auto report = [&](quint8 command, const QByteArray &data) {
        udpUnit.send(CanFrame::build(command, true, hash, data));
    };
    sent = sentBy([&] {
        report(0x05, CanFrame::be32(kUid) + char(2));
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return showsBackward(*second); }));
        // Direction 3 toggles, here from backward back to forward.
        report(0x05, CanFrame::be32(kUid) + char(3));
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return showsForward(*second); }));
        report(0x05, CanFrame::be32(kUid) + char(0));
        // 62 steps × 8; the popup then shows row 10 (49 %).
        report(0x04, CanFrame::be32(kUid) + CanFrame::be16(62 * 8));
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return second->pSpeed == 62; }));
    });
    EXPECT_TRUE(sent.all().isEmpty());
    EXPECT_TRUE(showsForward(*first));
    EXPECT_EQ(first->PopupMenuSpeed->currentIndex(), 10);
    EXPECT_EQ(other->pSpeed, 0);
    EXPECT_EQ(other->pDirection, 0);

    // Stop and Go concern every window.
    sent = sentBy([&] {
        // A system stop carries no UID, so it reaches windows of any locomotive.
        report(0x00, QByteArray(4, '\0') + char(0));
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return other->ButtonStop->isChecked(); }));
    });
    EXPECT_TRUE(sent.all().isEmpty());
    for (WindowControlLoco *cab : {first, second, other}) {
        EXPECT_TRUE(cab->ButtonStop->isChecked());
        EXPECT_FALSE(cab->ButtonGo->isChecked());
    }
    click(second->ButtonGo);
    EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return other->ButtonGo->isChecked(); }));
    // The Go from one window reaches the fake unit, and its echo reaches every window.
    EXPECT_TRUE(udpUnit.trackPower());
    EXPECT_FALSE(first->ButtonStop->isChecked());
}

TEST_F(CabDrivingTest, TurnsRestoreExactlyTheSpeedStepSetBeforeThem)
{
    for (const Link link : {Link::Udp, Link::Tcp}) {
        SCOPED_TRACE(link == Link::Udp ? "udp" : "tcp");
        use(link);
        FakeCentralUnit &unit = link == Link::Udp ? udpUnit : tcpUnit;
        WindowControlLoco *cab = openCab(kUid);
        // Flushing first and then clearing leaves only this test's frames in the fake's record.
        flushLinks();
        unit.clearReceived();
        // Every echo of a speed moves the slider: the set speed's once, a
        // turn's twice (the stop before it and the speed restored after it).
        QList<int> shown;
        QObject::connect(cab->SliderSpeed, &QSlider::valueChanged, cab, [&shown](int value) { shown << value; });

        // 52 % is 65 steps, which read back as 51 %.
        cab->SetSpeed(52, true);
        // The two slider changes are the set 52 and the echo's 51.
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return shown.size() == 2; }));
        constexpr int kTurns = 10;
        for (int turn = 1; turn <= kTurns; ++turn) {
            click(turn % 2 == 1 ? cab->ButtonBackW : cab->ButtonForW);
            ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return shown.size() == 2 + 2 * turn; })) << turn;
        }

        QList<QByteArray> speeds;
        for (const QByteArray &sent : unit.received()) {
            // Keeps only 13-byte frames whose command byte is the speed command 0x04 doubled.
            if (sent.size() == 13 && quint8(sent[1]) == 0x04 * 2)
                speeds << sent;
        }
        // One set speed plus a stop and a restore of 65 for each of the ten turns.
        QList<QByteArray> expected{speedFrame(link, kUid, 65)};
        for (int turn = 1; turn <= kTurns; ++turn)
            expected << speedFrame(link, kUid, 0) << speedFrame(link, kUid, 65);
        EXPECT_EQ(speeds, expected);
        EXPECT_EQ(cab->pSpeed, 65);
        // The last echo of 65 steps moved the slider to 51 %.
        EXPECT_EQ(cab->SliderSpeed->value(), 51);
        EXPECT_EQ(unit.locoSpeed(kUid), 65 * 8);
        cab->close();
    }
}

TEST_F(CabDrivingTest, RepeatedClicksSendAgainAndKeepTheState)
{
    WindowControlLoco *cab = openCab(kUid);
    const Sent sent = sentBy([&] {
        click(cab->ButtonGo);
        click(cab->ButtonGo);
        click(cab->ButtonForW);
    });
    const QByteArray go = frame(Link::Udp, 0x00, QByteArray(4, '\0') + char(1));
    // Each Go click sends again. Forward while already forward still sends the full turn: speed 0,
    // direction 1 and the speed restored, which is 0 here.
    EXPECT_EQ(sent.udp, (QList<QByteArray>{go, go, speedFrame(Link::Udp, kUid, 0),
                                           frame(Link::Udp, 0x05, CanFrame::be32(kUid) + char(1)),
                                           speedFrame(Link::Udp, kUid, 0)}));
    EXPECT_TRUE(cab->ButtonGo->isChecked());
    EXPECT_TRUE(showsForward(*cab));
}

TEST_F(CabDrivingTest, OverAnUnconnectedTcpLinkOnlyTheDirectionReachesTheLink)
{
    use(Link::Tcp);
    WindowControlLoco *cab = openCab(kUid);
    app().gEthernetDevice->DoDisconnection(true);
    ASSERT_FALSE(app().gEthernetDevice->CheckPort());
    // The log size taken here shows which commands produced a log entry on the disconnected link.
    const qsizetype before = logTexts().size();
    cab->SetSpeed(20, true);
    click(cab->ButtonGo);
    EXPECT_EQ(logTexts().size(), before);
    click(cab->ButtonBackW);
    // Only the direction click adds a log entry, and the window still shows the new direction.
    EXPECT_GT(logTexts().size(), before);
    EXPECT_TRUE(showsBackward(*cab));
}
