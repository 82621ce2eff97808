/*
 * Tests the CS2 specials monitor window, which is reached through its instance() singleton and fed
 * by the application's device replies and reports. The tests cover its layout and opening state,
 * how the poll-rate popup drives the measurement timer, and how ping, configuration and status
 * replies build and update one list row per UID. They also cover the gauge images, the contextual
 * menu's zoom and copy, the texts per language, and the Go/Stop/booster reports. A device row is
 * always built in reply order: ping first, then name and serial with the channel count, then one
 * configuration per channel. App settings such as the poll rate and the automatic-ping flag are
 * shared with the window, and the presenter records messages, menus and beeps.
 */
#include "monitor/WindowCS2Specials.h"

#include "support/AppFixture.h"
#include "support/FakeCanDevices.h"

#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Builds one channel's configuration reply payload. All arguments except the channel number are
// fixed, so every channel of every test device is described the same way.
QByteArray channel(quint8 number)
{
    return FakeCanDevices::channelConfig(number, 0, {0xC0, 0x30, 0x0C, 2}, 0, {100, 200, 300, 400}, "VOLT", "0",
                                         "4", "V");
}

} // namespace

class WindowCS2SpecialsTest : public AppFixture
{
protected:
    // Returns the singleton, creating it if needed, and shows it, because several checks need a
    // visible window.
    WindowCS2Specials *monitor()
    {
        WindowCS2Specials *w = WindowCS2Specials::instance();
        w->show();
        return w;
    }

    // A device row as the replies leave it.
    static void addDevice(WindowCS2Specials *w, qint64 uid, int channels)
    {
        // The ping reply creates the row. The name reply then sets the channel count, and it
        // embeds that count in the name and serial, e.g. 2 channels gives "Device [60172]" and
        // serial 102.
        w->AddPingReply(uid, QStringLiteral("1.5"), 0);
        w->AddConfigReplyNameSerialNr(uid, channels, QStringLiteral("Device [6017%1]").arg(channels), 100 + channels);
        // Channel numbers start at 1, as the replies number them.
        for (int i = 1; i <= channels; ++i)
            w->AddConfigReplyChannelConfig(uid, i, channel(quint8(i)));
    }

    // Null when the last copy put no image on the system clipboard.
    static QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }
};

TEST_F(WindowCS2SpecialsTest, ControlsSitAtTheirDesignRectanglesAndOpenAsDesigned)
{
    // Not shown here, so the window is still hidden as created.
    WindowCS2Specials *w = WindowCS2Specials::instance();
    EXPECT_FALSE(w->isVisible()) << "made hidden";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CS2 / CC-Schnitte-2"));
    // Object names and geometries the layout must reproduce; array controls carry their index in
    // the name, as in CheckBoxGFP_0.
    const std::pair<const char *, QRect> rows[] = {
        {"StaticTextGFPactive", {9, 7, 204, 20}},     {"CheckBoxGFP_0", {229, 7, 70, 20}},
        {"CheckBoxGFP_1", {299, 7, 70, 20}},          {"CheckBoxGFP_2", {370, 7, 70, 20}},
        {"ButtonGo", {448, 7, 30, 22}},               {"ButtonStop", {483, 7, 30, 22}},
        {"StaticTextBoosterMessage", {448, 33, 100, 18}}, {"StaticTextCANdevices", {9, 38, 204, 20}},
        {"PushButtonPingAll", {229, 37, 90, 20}},     {"PushButtonRequestAllMesswerte", {337, 37, 90, 20}},
        {"CheckBoxSendAutoPing", {9, 62, 325, 32}},   {"PopupMenuPollRate", {337, 66, 90, 20}},
        {"ListboxConnectedDevices", {6, 98, 544, 186}},
    };
    for (const auto &[name, rect] : rows) {
        const QWidget *control = w->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), rect) << name;
    }
    // Of the 15 columns only 2 to 5 are visible at first, and column 5 is the wide one.
    EXPECT_EQ(w->ListboxConnectedDevices->ColumnCount(), 15);
    for (int column = 0; column < 15; ++column)
        EXPECT_EQ(w->ListboxConnectedDevices->isColumnHidden(column), !(column >= 2 && column <= 5)) << column;
    EXPECT_EQ(w->ListboxConnectedDevices->columnWidth(5), 280);
    for (QCheckBox *box : w->CheckBoxGFP)
        EXPECT_TRUE(box->isChecked());
    // Nothing has reported the track state yet, so neither Go nor Stop may look active.
    EXPECT_FALSE(w->ButtonGo->isChecked() || w->ButtonStop->isChecked()) << "undefined state";
    EXPECT_EQ(w->thisTextMenuCopyGraphic, QStringLiteral("Copy graphic"));
    // The timer may be idle, but if it runs it must use the 6000 ms period.
    EXPECT_FALSE(w->TimerRequestMesswerte->isActive() && w->TimerRequestMesswerte->interval() != 6000);

    // The automatic-ping box shows and stores the setting.
    EXPECT_FALSE(w->CheckBoxSendAutoPing->isChecked());
    // A click both checks the box and stores the application setting.
    w->CheckBoxSendAutoPing->click();
    EXPECT_TRUE(app().gSyntaxSendAutomaticCS2Ping);

    // Resizing fits the table to the window.
    w->show();
    QCoreApplication::processEvents();
    // Adds the difference between the wanted and current central size to the window size, so the
    // central widget comes out at exactly 400 by 200 whatever the frame adds.
    w->resize(w->width() + 400 - w->centralWidget()->width(), w->height() + 200 - w->centralWidget()->height());
    w->layout()->activate();
    ASSERT_EQ(w->centralWidget()->size(), QSize(400, 200));
    // The table keeps its 6-pixel margins: 6 + 388 + 6 = 400 wide, and its top at 98 plus 96 plus
    // 6 = 200 high.
    EXPECT_EQ(w->ListboxConnectedDevices->size(), QSize(388, 96));

    // Closing ends the window and its polling; the next access makes a new one.
    const QPointer<WindowCS2Specials> closed(w);
    w->close();
    EXPECT_TRUE(w->WeAreClosing);
    EXPECT_FALSE(w->TimerRequestMesswerte->isActive());
    // Runs the pending deleteLater so that the close can finish the deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // A fresh window starts with an empty table.
    EXPECT_EQ(WindowCS2Specials::instance()->rowCount(), 0);
}

TEST_F(WindowCS2SpecialsTest, PollRatePopupSelectsAndStartsTheTimer)
{
    struct Case
    {
        // Poll period in seconds placed in the app setting before the window is created.
        qint64 stored;
        int row;        // -1: none
        qint64 setting; // afterwards
        int periodMs;   // 0: timer off
    };
    // 6 s selects row 5 and runs the timer every 6000 ms, so row = seconds - 1 and the period =
    // seconds × 1000. Zero and -1 select the last row, "no polling", and leave the setting at 0.
    // 241 matches no row, so the setting is kept and nothing polls.
    const Case cases[] = {
        {0, 241, 0, 0}, {6, 5, 6, 6000}, {240, 239, 240, 240000}, {241, -1, 241, 0}, {-1, 241, 0, 0},
    };
    for (const Case &c : cases) {
        // Deletes any window from the previous case so that instance() reads the stored setting
        // again.
        if (WindowCS2Specials *old = WindowCS2Specials::existing())
            delete old;
        app().gSyntaxTimerLookingForCS2Abfragekanaele = c.stored;
        WindowCS2Specials *w = WindowCS2Specials::instance();
        EXPECT_EQ(w->PopupMenuPollRate->count(), 242);
        EXPECT_EQ(w->PopupMenuPollRate->itemText(0), QStringLiteral("1 s"));
        EXPECT_EQ(w->PopupMenuPollRate->itemText(241), QStringLiteral("no polling"));
        EXPECT_EQ(w->PopupMenuPollRate->currentIndex(), c.row) << c.stored;
        EXPECT_EQ(app().gSyntaxTimerLookingForCS2Abfragekanaele, c.setting) << c.stored;
        EXPECT_EQ(w->TimerRequestMesswerte->isActive(), c.periodMs > 0) << c.stored;
        if (c.periodMs > 0) {
            EXPECT_EQ(w->TimerRequestMesswerte->interval(), c.periodMs);
            EXPECT_FALSE(w->TimerRequestMesswerte->isSingleShot());
        }
    }
    // Picking a row applies it; the last row stops polling.
    WindowCS2Specials *w = WindowCS2Specials::instance();
    // Setting the index alone is not relied on to apply it; the change handler is called
    // explicitly.
    w->PopupMenuPollRate->setCurrentIndex(0);
    w->PopupMenuPollRate_Change();
    // Row 0 is one second, hence the 1000 ms period.
    EXPECT_EQ(app().gSyntaxTimerLookingForCS2Abfragekanaele, 1);
    EXPECT_EQ(w->TimerRequestMesswerte->interval(), 1000);
    w->PopupMenuPollRate->setCurrentIndex(241);
    w->PopupMenuPollRate_Change();
    EXPECT_EQ(app().gSyntaxTimerLookingForCS2Abfragekanaele, 0);
    EXPECT_FALSE(w->TimerRequestMesswerte->isActive());
}

TEST_F(WindowCS2SpecialsTest, RepliesFillRowsAndMatchTheFullUidFirst)
{
    WindowCS2Specials *w = monitor();
    ListBoxExt *list = w->ListboxConnectedDevices;
    // UID 0xABCD is shown as hex without leading zeros, and the cell tag keeps the number. The
    // version gets a "v" prefix.
    w->AddPingReply(0x0000ABCD, QStringLiteral("3.12"), 0xFF12);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("ABCD"));
    EXPECT_EQ(list->CellTag(0, 0).toLongLong(), 0xABCD);
    EXPECT_EQ(list->Cell(0, 4), QStringLiteral("v3.12"));
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("not connected")) << "no link, no type text";
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("not connected"));
    // -1 marks a row whose channel count no name reply has given yet.
    EXPECT_EQ(w->record(0)->channelCount, -1);

    // Two devices sharing the low 16 bits keep their own rows and descriptions.
    addDevice(w, 0x00011234, 2);
    addDevice(w, 0x00021234, 3);
    ASSERT_EQ(w->rowCount(), 3);
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("Device [60172]"));
    EXPECT_EQ(list->Cell(2, 2), QStringLiteral("Device [60173]"));
    // Serial 100 + 3 channels.
    EXPECT_EQ(list->Cell(2, 3), QStringLiteral("103"));
    EXPECT_EQ(w->record(1)->channelCount, 2);
    EXPECT_EQ(w->record(2)->channelCount, 3);
    EXPECT_EQ(list->Cell(2, 9), QStringLiteral("3"));
    // The device with the most channels, three, sets the height for every row: 3 × 20 = 60.
    EXPECT_EQ(w->DefaultRowHeight(), 60) << "20 pixels per described channel";
    for (qint64 row = 0; row < 3; ++row)
        EXPECT_EQ(list->visualItemRect(list->rowItem(row)).height(), 60) << "every row is shown that high, row " << row;
    // A measured value changes no row's height.
    w->AddSystemStatusReply(0x00021234, 1, 3999);
    EXPECT_EQ(list->visualItemRect(list->rowItem(0)).height(), 60);
    // A UID no row has falls back to the low 16 bits: the upper row.
    w->AddSystemStatusReply(0x00051234, 2, 7);
    EXPECT_EQ(list->Cell(1, 8), QStringLiteral("7"));

    // A measured value lands in its channel's cell; the selection stays.
    list->SetListIndex(1);
    // 0x012C is shown as decimal 300.
    w->AddSystemStatusReply(0x00021234, 2, 0x012C);
    EXPECT_EQ(list->Cell(2, 8), QStringLiteral("300"));
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetListIndex(-1);
    w->AddSystemStatusReply(0x00021234, 3, 5);
    EXPECT_EQ(list->ListIndex(), -1);

    // A channel beyond the eight columns is not stored and shows nothing.
    w->AddConfigReplyChannelConfig(0x00021234, 9, channel(9));
    EXPECT_EQ(presenter->messages.size(), 0);

    // A repeated ping reply updates the row and adds none.
    w->AddPingReply(0x00021234, QString(), 0x40);
    EXPECT_EQ(w->rowCount(), 3);
    EXPECT_EQ(list->Cell(2, 2), QStringLiteral("Device [60173]")) << "the name stays";
    EXPECT_EQ(list->Cell(2, 4), QStringLiteral("v1.5"));
}

TEST_F(WindowCS2SpecialsTest, GaugesShowNoValueUntilOneArrives)
{
    WindowCS2Specials *w = monitor();
    addDevice(w, 0x53380123, 3);
    // Three channels give one 20-pixel band per channel, 60 high in all.
    QImage gauges = w->ChannelGraphics(0);
    ASSERT_EQ(gauges.size(), QSize(274, 60));
    const QColor red(240, 0, 0);
    // Point (62, 10) lies in the first channel's band and (62, 30) in the second's.
    EXPECT_NE(QColor(gauges.pixel(62, 10)), red) << "no reading: the bar is veiled";
    w->AddSystemStatusReply(0x53380123, 1, 400);
    gauges = w->ChannelGraphics(0);
    EXPECT_EQ(QColor(gauges.pixel(62, 10)), red);
    EXPECT_NE(QColor(gauges.pixel(62, 30)), red) << "the second channel still has none";
    // There is no row 5, so there is no image.
    EXPECT_TRUE(w->ChannelGraphics(5).isNull());
    ASSERT_NE(w->record(0)->channels[0].kanal, nullptr) << "the channel object lives with its row";
}

TEST_F(WindowCS2SpecialsTest, ContextualMenuZoomsCopiesAndAsksAgain)
{
    WindowCS2Specials *w = monitor();
    w->AdjustToLanguage();
    ListBoxExt *list = w->ListboxConnectedDevices;
    // A keyboard-reason event at (5, 5) opens the menu the same way a user would.
    const auto openMenu = [list] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &event);
    };
    // The zoom texts come from the main menu bar, so the expected menu follows the current
    // language.
    const QString zoomIn = app().menuBar1().item(QStringLiteral("ViewZoomIn"))->text();
    const QString zoomOut = app().menuBar1().item(QStringLiteral("ViewZoomOut"))->text();
    const QString zoomDefault = app().menuBar1().item(QStringLiteral("ViewZoomDefault"))->text();
    openMenu();
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(presenter->shownMenus[0],
              (QStringList{zoomIn, zoomOut, zoomDefault, QStringLiteral("-"), QStringLiteral("Copy graphic")}));

    // Zoom through the menu and through the window's menu commands.
    presenter->menuChoices = {zoomIn, zoomIn};
    openMenu();
    openMenu();
    w->menuAction(QStringLiteral("ViewZoomIn"));
    EXPECT_EQ(w->TableTextSize(), 14);
    EXPECT_EQ(list->font().pixelSize(), 14);
    // True means the text was a command of this menu.
    EXPECT_TRUE(w->UnifiedCMMAction(zoomDefault));
    EXPECT_EQ(w->TableTextSize(), 11);
    // Fifteen zoom-outs from 11 would go below 1, but the size stops at 1.
    for (int i = 0; i < 15; ++i)
        w->UnifiedCMMAction(zoomOut);
    EXPECT_EQ(w->TableTextSize(), 1) << "zoom out stops at one point";
    EXPECT_FALSE(w->UnifiedCMMAction(QStringLiteral("Something else")));

    // Copy graphic: which row, and nothing for rows without channels.
    QGuiApplication::clipboard()->clear();
    // The command counts as handled even when there is nothing to copy.
    EXPECT_TRUE(w->UnifiedCMMAction(QStringLiteral("Copy graphic")));
    EXPECT_TRUE(clipboardImage().isNull()) << "empty table";
    addDevice(w, 0x100, 0);
    w->UnifiedCMMAction(QStringLiteral("Copy graphic"));
    EXPECT_TRUE(clipboardImage().isNull()) << "one row without channels";
    addDevice(w, 0x200, 3);
    addDevice(w, 0x300, 2);
    addDevice(w, 0x400, 0);
    // The selected row 0 has no channels, so the copy falls to row 1, the 0x200 device with three
    // channels.
    list->SetListIndex(0);
    w->UnifiedCMMAction(QStringLiteral("Copy graphic"));
    EXPECT_EQ(clipboardImage().size(), QSize(274, 60)) << "row 0 without channels gives row 1";
    list->SetListIndex(2);
    w->UnifiedCMMAction(QStringLiteral("Copy graphic"));
    // Row 2 has two channels: 2 × 20 = 40 high.
    EXPECT_EQ(clipboardImage().size(), QSize(274, 40));
    // Clearing first makes a null image prove that nothing was copied.
    QGuiApplication::clipboard()->clear();
    list->SetListIndex(3);
    w->UnifiedCMMAction(QStringLiteral("Copy graphic"));
    EXPECT_TRUE(clipboardImage().isNull()) << "row 3 without channels";

    // With rows, the two request items follow.
    openMenu();
    // Skips the five fixed items: three zooms, the separator and copy.
    EXPECT_EQ(presenter->shownMenus.last().mid(5),
              (QStringList{QStringLiteral("Requesting device description"),
                           QStringLiteral("Requesting all status channels")}));
}

TEST_F(WindowCS2SpecialsTest, TextsFollowTheLanguage)
{
    struct Case
    {
        // Language number as App::SetLanguage takes it. 10 gives the same texts as 0, and the
        // German type heading differs from the others only in case.
        qint64 language;
        QString title, ping, typeHeading, countHeading, copy;
    };
    const Case cases[] = {
        {0, QStringLiteral("CS2-Specials"), QStringLiteral("Ping all"), QStringLiteral("Device type"),
         QStringLiteral("Count"), QStringLiteral("Copy graphic")},
        {2, QStringLiteral("CS2-Spezial: Status"), QStringLiteral("Ping alle"), QStringLiteral("Device Type"),
         QStringLiteral("Anzahl"), QStringLiteral("Kopieren der Grafik")},
        {8, QStringLiteral("Especialmente para CS2"), QStringLiteral("Ping a tudo"), QStringLiteral("Device type"),
         QStringLiteral("Número"), QStringLiteral("Copiar esta imagem")},
        {10, QStringLiteral("CS2-Specials"), QStringLiteral("Ping all"), QStringLiteral("Device type"),
         QStringLiteral("Count"), QStringLiteral("Copy graphic")},
        {11, QStringLiteral("CS2 スペシャル"), QStringLiteral("ポーン"), QStringLiteral("Device type"),
         QStringLiteral("計算"), QStringLiteral("グラフィックをコピーしなさい")},
    };
    WindowCS2Specials *w = monitor();
    for (const Case &c : cases) {
        // Changing the language updates the already open window without any call on it.
        App::SetLanguage(c.language);
        EXPECT_EQ(w->windowTitle(), c.title) << c.language;
        EXPECT_EQ(w->PushButtonPingAll->text(), c.ping) << c.language;
        // The UID and status headings are the same in every language.
        EXPECT_EQ(w->ListboxConnectedDevices->Heading(0), QStringLiteral("Device UID"));
        EXPECT_EQ(w->ListboxConnectedDevices->Heading(1), c.typeHeading) << c.language;
        EXPECT_EQ(w->ListboxConnectedDevices->Heading(6), c.countHeading) << c.language;
        EXPECT_EQ(w->ListboxConnectedDevices->Heading(7), QStringLiteral("Status 1"));
        EXPECT_EQ(w->ListboxConnectedDevices->Heading(14), QStringLiteral("Status 8"));
        EXPECT_EQ(w->thisTextMenuCopyGraphic, c.copy) << c.language;
        EXPECT_EQ(w->ButtonGo->toolTip(), App::LanguageStringHelpTagGo());
        EXPECT_EQ(w->thisTextRueckmelderPollStatusChannels, App::LanguageStringMesswerteAbfragen());
        EXPECT_EQ(w->ButtonStop->text(), QStringLiteral("Stop")) << "the same in every language";
    }
}

TEST_F(WindowCS2SpecialsTest, ReportsShowWhileHiddenAndUnsentCommandsDoNotLookDone)
{
    // The reports reach the window even before it is shown.
    app().DeviceMonitorSetUeberlast(QStringLiteral("System"));
    WindowCS2Specials *w = WindowCS2Specials::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->ButtonStop->isChecked());
    // An overload paints Stop with the booster picture and shows the report text.
    EXPECT_EQ(w->ButtonStop->property("picture").toString(), QStringLiteral("funcbuttonactiveboosterred.png"));
    EXPECT_EQ(w->StaticTextBoosterMessage->text(), QStringLiteral("System"));
    // A plain stop clears the message and switches to the plain red picture.
    app().DeviceMonitorSetStop();
    EXPECT_TRUE(w->StaticTextBoosterMessage->text().isEmpty());
    EXPECT_EQ(w->ButtonStop->property("picture").toString(), QStringLiteral("funcbuttonactivered.png"));
    app().DeviceMonitorSetGo();
    EXPECT_TRUE(w->ButtonGo->isChecked());
    EXPECT_FALSE(w->ButtonStop->isChecked());
    EXPECT_EQ(w->ButtonGo->property("picture").toString(), QStringLiteral("funcbuttonactivegreen.png"));
    // Go clears Stop's picture entirely.
    EXPECT_TRUE(w->ButtonStop->property("picture").toString().isEmpty());
    EXPECT_EQ(presenter->beeps, 0);

    // Without a link a click changes nothing and beeps.
    app().DeviceMonitorSetUeberlast(QStringLiteral("Booster: [S8 0123h]"));
    w->ButtonGo->click();
    // The failed Go click is undone, and the buttons stay as the last report left them.
    EXPECT_FALSE(w->ButtonGo->isChecked());
    EXPECT_TRUE(w->ButtonStop->isChecked());
    EXPECT_EQ(w->ButtonStop->property("picture").toString(), QStringLiteral("funcbuttonactiveboosterred.png"));
    EXPECT_EQ(w->StaticTextBoosterMessage->text(), QStringLiteral("Booster: [S8 0123h]"));
    EXPECT_EQ(presenter->beeps, 1);
    w->ButtonStop->click();
    EXPECT_EQ(w->ButtonStop->property("picture").toString(), QStringLiteral("funcbuttonactiveboosterred.png"));
    EXPECT_EQ(presenter->beeps, 2);
    // This box was checked at opening.
    w->CheckBoxGFP[1]->click();
    EXPECT_TRUE(w->CheckBoxGFP[1]->isChecked()) << "a box whose click sent nothing keeps its state";
}
