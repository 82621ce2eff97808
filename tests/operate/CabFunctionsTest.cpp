// The function buttons of the cab window: latching, momentary, timed and
// route-call buttons over the link, their icons and captions, and the cab
// window's pictures.
#include "CabFixture.h"

#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "support/AppFixture.h"

#include <QTimer>

namespace {

// The same mfx uid the fuel tests use; every expected frame carries it in big-endian.
constexpr quint32 kFunctionsLocoUid = 0x4005;

QImage iconOf(const BevelButtonExt *button)
{
    // Renders the icon at 36 × 18, the size of the function button pictures, so images from two
    // calls compare pixel for pixel.
    return button->icon().pixmap(QSize(36, 18)).toImage();
}

} // namespace

using CabFunctionsTest = CabFixture;

TEST_F(CabFunctionsTest, LatchingAndMomentaryButtons)
{
    WindowControlLoco *cab = openCab(kFunctionsLocoUid);
    BevelButtonExt *f1 = cab->ButtonFunc[1];
    BevelButtonExt *f2 = cab->ButtonFunc[2];

    // A fresh button latches: each click sends its new state.
    Sent sent = sentBy([&] { click(f1); });
    EXPECT_EQ(sent.udp, QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 1, true)});
    EXPECT_TRUE(f1->isChecked());
    // The fake's own record of the loco's function, set when it handled the frame.
    EXPECT_TRUE(udpUnit.locoFunction(kFunctionsLocoUid, 1));
    sent = sentBy([&] { click(f1); });
    EXPECT_EQ(sent.udp, QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 1, false)});
    EXPECT_FALSE(f1->isChecked());

    // A momentary one is on while held and never toggles through a click.
    cab->SetFuncIcon(2, 128 + 5, 0, 0);
    sent = sentBy([&] { press(f2); });
    EXPECT_EQ(sent.udp, QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 2, true)});
    EXPECT_TRUE(f2->isChecked());
    sent = sentBy([&] { release(f2); });
    EXPECT_EQ(sent.udp, QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 2, false)});
    EXPECT_FALSE(f2->isChecked());

    // While the window itself sets a button, a press is claimed and does nothing.
    cab->WeAreSettingFunc = true;
    // True means the press was claimed; nothing is sent while the flag is set.
    sent = sentBy([&] { EXPECT_TRUE(cab->ButtonFunc_MouseDown(2)); });
    cab->WeAreSettingFunc = false;
    EXPECT_TRUE(sent.all().isEmpty());

    // F40 switches in the window; the links carry functions up to 31 only.
    // Numbers outside 0 to 63 change nothing, a report of 70 neither.
    sent = sentBy([&] {
        click(cab->ButtonFunc[40]);
        // Numbers 64 and -1 are outside the 0 to 63 buttons.
        cab->SetFunc(64, true, true);
        cab->SetFunc(-1, true, true);
        // The report goes out with the response flag set, as the fake's echoes do.
        udpUnit.send(CanFrame::build(0x06, true, udpUnit.hash(), CanFrame::be32(kFunctionsLocoUid) + char(70) + char(1)));
    });
    EXPECT_TRUE(sent.all().isEmpty());
    // Only F40 is checked, so neither the out-of-range calls nor the report of 70 reached any
    // button.
    for (int n = 0; n < WindowControlLoco::kFunctionCount; ++n)
        EXPECT_EQ(cab->ButtonFunc[n]->isChecked(), n == 40) << n;
}

TEST_F(CabFunctionsTest, ReportsSwitchEveryWindowOfTheLocoWithoutSending)
{
    WindowControlLoco *first = openCab(kFunctionsLocoUid);
    WindowControlLoco *second = openCab(kFunctionsLocoUid);
    // Function 3 with icon 5 and a duration of 3 s, on the second window only.
    second->SetFuncIcon(3, 5, 3, 0);
    const Sent sent = sentBy([&] {
        click(first->ButtonFunc[7]);
        udpUnit.send(CanFrame::build(0x06, true, udpUnit.hash(), CanFrame::be32(kFunctionsLocoUid) + char(3) + char(1)));
        // A failed ASSERT here leaves only the lambda; sentBy still collects what was sent.
        ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return second->ButtonFunc[3]->isChecked(); }));
    });
    // The click's own echo sets F7 again without a second command; the timed
    // F3 goes on by report and neither sends nor waits.
    EXPECT_EQ(sent.udp, QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 7, true)});
    EXPECT_TRUE(second->ButtonFunc[7]->isChecked());
    EXPECT_TRUE(first->ButtonFunc[3]->isChecked());
    // Waits 100 ms to show that nothing turns the reported F3 off later.
    settle(100);
    EXPECT_TRUE(second->ButtonFunc[3]->isChecked());
}

TEST_F(CabFunctionsTest, ATimedFunctionGoesOffAfterItsDurationWithEverythingUsable)
{
    WindowControlLoco *cab = openCab(kFunctionsLocoUid);
    cab->SetFuncIcon(3, 5, 3, 0);
    bool otherClickRan = false;
    const qint64 before = clock->now;
    const Sent sent = sentBy([&] {
        // Runs inside the wait: the window stays usable.
        QTimer::singleShot(0, cab, [&] {
            click(cab->ButtonFunc[1]);
            // Recorded inside the wait, when F3 must still be on.
            otherClickRan = cab->ButtonFunc[3]->isChecked();
        });
        click(cab->ButtonFunc[3]);
    });
    EXPECT_TRUE(otherClickRan);
    EXPECT_EQ(sent.udp, (QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 3, true),
                                           functionFrame(Link::Udp, kFunctionsLocoUid, 1, true),
                                           functionFrame(Link::Udp, kFunctionsLocoUid, 3, false)}));
    EXPECT_FALSE(cab->ButtonFunc[3]->isChecked());
    // 3 s are (3 × 10,000) div 166 = 180 ticks; the sends themselves take a few.
    const qint64 waited = clock->now - before;
    EXPECT_GE(waited, 180);
    EXPECT_LE(waited, 190);

    // Without a link the click only shows: on, and it stays on.
    m_app->gDevice = 0;
    const qint64 noLinkStart = clock->now;
    const Sent none = sentBy([&] { click(cab->ButtonFunc[3]); });
    EXPECT_TRUE(none.all().isEmpty());
    EXPECT_TRUE(cab->ButtonFunc[3]->isChecked());
    EXPECT_LT(clock->now - noLinkStart, 180);
}

TEST_F(CabFunctionsTest, AWindowClosedWhileATimedFunctionWaitsStillSwitchesTheLocoOff)
{
    QPointer<WindowControlLoco> cab = openCab(kFunctionsLocoUid);
    cab->SetFuncIcon(3, 5, 1, 0);
    const Sent sent = sentBy([&] {
        // Closes and deletes the window while the timed function waits inside SetFunc.
        QTimer::singleShot(0, [&] {
            cab->close();
            delete cab.data();
        });
        cab->SetFunc(3, true, true);
    });
    EXPECT_TRUE(cab.isNull());
    // The off frame still goes out after the window is gone.
    EXPECT_EQ(sent.udp, (QList<QByteArray>{functionFrame(Link::Udp, kFunctionsLocoUid, 3, true),
                                           functionFrame(Link::Udp, kFunctionsLocoUid, 3, false)}));
}

TEST_F(CabFunctionsTest, RouteCallsActivateTheRouteAndGoOffOnItsReport)
{
    WindowControlLoco *cab = openCab(kFunctionsLocoUid);
    // F4 and F5 both call route 12, F4 with a 3 s duration; F6 calls route 13.
    cab->SetFuncIcon(4, 5, 3, 12);
    cab->SetFuncIcon(5, 6, 0, 12);
    cab->SetFuncIcon(6, 7, 0, 13);
    // A route frame, command 0x30: the route number in big-endian, then state 1.
    const QByteArray route12 = frame(Link::Udp, 0x30, CanFrame::be32(12) + char(1) + char(0));
    const qint64 before = clock->now;
    Sent sent = sentBy([&] {
        click(cab->ButtonFunc[4]);
        click(cab->ButtonFunc[5]);
        click(cab->ButtonFunc[6]);
    });
    // A route call never waits, whatever its duration.
    EXPECT_LT(clock->now - before, 180);
    // One frame per click; only the first two are compared, both route 12.
    ASSERT_EQ(sent.udp.size(), 3);
    EXPECT_EQ(sent.udp.at(0), route12);
    EXPECT_EQ(sent.udp.at(1), route12);

    // Sends a route report as the fake would and waits until the program has dispatched it.
    const auto report = [&](qint64 route, int state) {
        udpUnit.send(CanFrame::build(0x30, true, udpUnit.hash(), CanFrame::be32(quint32(route)) + char(state) + char(0)));
        EXPECT_TRUE(dispatched(udpUnit));
    };
    // The echoes said state 1 (set); states 2, 5, 254 and other routes keep them on too.
    report(12, 2);
    report(12, 254);
    report(14, 0);
    EXPECT_TRUE(cab->ButtonFunc[4]->isChecked() && cab->ButtonFunc[5]->isChecked());
    // State 0 for route 12 turns off both of its buttons; F6 belongs to route 13 and stays on.
    sent = sentBy([&] { report(12, 0); });
    EXPECT_TRUE(sent.all().isEmpty());
    EXPECT_FALSE(cab->ButtonFunc[4]->isChecked());
    EXPECT_FALSE(cab->ButtonFunc[5]->isChecked());
    EXPECT_TRUE(cab->ButtonFunc[6]->isChecked());

    // Switching a route call off sends nothing.
    sent = sentBy([&] { click(cab->ButtonFunc[6]); });
    EXPECT_TRUE(sent.all().isEmpty());
}

// --- icons, captions and pictures ---

using CabIconsTest = AppFixture;

TEST_F(CabIconsTest, SetFuncIconConfiguresTheButtonFromItsIconType)
{
    // An icon number without a picture.
    m_app->gFuncIconInactive[9] = QImage();
    struct Row
    {
        const char *name;
        qint64 function, iconType, duration, route;
        qint64 type, icon, dauer, routeCall; // the button afterwards
        const char *tag;
        bool routeFlag;
    };
    // Icon type 300 shows up as latching icon 44; types 0, 128 and -5 and function 64 leave a
    // fresh button's defaults, latching with -1 everywhere and no caption.
    const Row rows[] = {
        {"momentary with route", 3, 133, 2, 7, 0, 5, 2, 7, "F3 = 5 / Memory-Route 7", true},
        {"latching", 3, 5, 0, 0, 1, 5, 0, 0, "F3 = 5", false},
        {"route -1", 3, 5, 0, -1, 1, 5, 0, -1, "F3 = 5", false},
        {"icon 300", 4, 300, 0, 0, 1, 44, 0, 0, "F4 = 44", false},
        {"icon type 0", 4, 0, 9, 9, 1, -1, -1, -1, "", false},
        {"icon type 128", 4, 128, 9, 9, 1, -1, -1, -1, "", false},
        {"icon type -5", 4, -5, 9, 9, 1, -1, -1, -1, "", false},
        {"function 64", 64, 5, 9, 9, 1, -1, -1, -1, "", false},
        // Without picture the caption stays, but the kind still follows the entry.
        {"no picture", 5, 128 + 9, 4, 21, 0, 9, 4, 21, "F5 = 9 / Memory-Route 21", true},
    };
    for (const Row &row : rows) {
        WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
        cab->SetFuncIcon(row.function, row.iconType, row.duration, row.route);
        // For function 64 the fresh window's F4 is checked instead, which must keep its defaults.
        const BevelButtonExt *button = cab->ButtonFunc[std::clamp<qint64>(row.function, 0, 63) == row.function
                                                           ? row.function
                                                           : 4];
        EXPECT_EQ(button->ButtonType(), row.type) << row.name;
        EXPECT_EQ(button->FuncIconID, row.icon) << row.name;
        EXPECT_EQ(button->Dauer, row.dauer) << row.name;
        EXPECT_EQ(button->MemoryRouteCall, row.routeCall) << row.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(row.tag)) << row.name;
        EXPECT_EQ(cab->pFuncContainsMemoryRouteCall, row.routeFlag) << row.name;
        // Only an icon above 0 with a real picture replaces the caption text with an icon; icon 9
        // has an empty one.
        const bool pictured = row.icon > 0 && row.icon != 9;
        EXPECT_EQ(button->text().isEmpty(), pictured) << row.name;
        EXPECT_EQ(!button->icon().isNull(), pictured) << row.name;
        // A new window is made per row, so no row sees an earlier row's settings.
        cab->close();
    }
}

TEST_F(CabIconsTest, ButtonGraphicsFollowTheStateAndTheScreen)
{
    WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
    BevelButtonExt *plain = cab->ButtonFunc[7];
    // A plain button gets its coloured face as an icon while on and keeps its F7 caption.
    cab->SetFunc(7, true, false);
    EXPECT_EQ(plain->text(), QStringLiteral("F7"));
    EXPECT_FALSE(plain->icon().isNull());
    cab->SetFunc(7, false, false);
    EXPECT_EQ(plain->text(), QStringLiteral("F7"));
    EXPECT_TRUE(plain->icon().isNull());

    // Both HiDPI settings are tried on the same window, the icon set again each time.
    for (const bool withHiDPI : {false, true}) {
        App::SetHiDPISupportForTests(withHiDPI);
        cab->SetFuncIcon(3, 5, 0, 0);
        BevelButtonExt *button = cab->ButtonFunc[3];
        const QImage off = iconOf(button);
        cab->SetFunc(3, true, false);
        const QImage on = iconOf(button);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_NE(on, off);
        // The orange face lies under the active icon.
        EXPECT_EQ(on.pixel(18, 0), Pictures::named(QStringLiteral("funcbuttonactiveorange")).pixel(18, 0));
        // White is drawn transparent only without HiDPI support.
        EXPECT_EQ(off.hasAlphaChannel(), !withHiDPI) << withHiDPI;
        cab->SetFunc(3, false, false);
        // Switching off gives back the very image the button had before.
        EXPECT_EQ(iconOf(button), off);
    }
    // nullopt resets the HiDPI setting after the loop.
    App::SetHiDPISupportForTests(std::nullopt);
}

TEST(CabPicturesTest, DrawnUnderTheirNamesWithOrWithoutExtension)
{
    struct Row
    {
        const char *name;
        QSize size;
    };
    const Row rows[] = {
        {"aquabuttonLeftWhite.png", {36, 26}}, {"aquabuttonLeftBlue", {36, 26}},
        {"aquabuttonRightWhite", {36, 26}},    {"AquaButtonRightBlue.png", {36, 26}},
        {"funcbuttonactiveorange.png", {36, 18}}, {"funcbuttonactivegreen.png", {36, 18}},
        {"funcbuttonactivered", {36, 18}},     {"funcbuttonactiveboosterred.png", {36, 18}},
        {"tankanzeige30x22inactive.png", {30, 22}}, {"tankanzeige30x22active.png", {30, 22}},
    };
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QImage picture = Pictures::named(name);
        EXPECT_EQ(picture.size(), row.size) << row.name;
        // The same name with ".png" dropped or added must give the identical image.
        const QString other = name.endsWith(QLatin1String(".png")) ? name.chopped(4) : name + QStringLiteral(".png");
        EXPECT_EQ(Pictures::named(other), picture) << row.name;
    }
    // Distinct names give distinct pictures, so the lookup does not return one image for every
    // name.
    EXPECT_NE(Pictures::named(QStringLiteral("aquabuttonLeftWhite")), Pictures::named(QStringLiteral("aquabuttonLeftBlue")));
    EXPECT_NE(Pictures::named(QStringLiteral("tankanzeige30x22inactive")),
              Pictures::named(QStringLiteral("tankanzeige30x22active")));
}
