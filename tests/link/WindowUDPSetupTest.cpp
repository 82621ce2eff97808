// The connection set-up window on the offscreen platform: its laid-out state,
// the opening from the settings, the three faces of interface kind and
// protocol, the validation of the address and port fields, the serial
// handlers, closing, resizing, menus and the network search hand-over.
#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include "core/MenuBar1.h"
#include "core/WindowMain.h"
#include "core/WindowPreferences.h"
#include "link/WindowUDPSetup.h"
#include "tools/WindowCS2SuchFenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>

namespace {

// Every test uses the one WindowUDPSetup instance on the offscreen platform.
class WindowUDPSetupTest : public AppFixture
{
protected:
    // The window as start-up leaves it, opened with the settings as they are now.
    WindowUDPSetup *openWindow()
    {
        WindowUDPSetup *window = WindowUDPSetup::instance();
        // Event_Open applies the current settings and runs the control handlers, but it does not
        // show the window.
        window->Event_Open();
        return window;
    }

    // isVisibleTo judges a control against the window, so it answers correctly while the window
    // itself is hidden.
    static bool shown(const WindowUDPSetup *window, const QWidget *control) { return control->isVisibleTo(window); }
};

TEST_F(WindowUDPSetupTest, LaidOutWindowBeforeOpening)
{
    WindowUDPSetup *window = WindowUDPSetup::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    struct Place
    {
        const char *name;
        QRect rect;
    };
    // geometry() is relative to each control's parent. These are the laid-out positions before any
    // opening.
    const Place places[] = {
        {"StaticTextUnit", {20, 14, 80, 20}},
        {"PopupMenuUnit", {100, 14, 184, 20}},
        {"PopupMenuProtocol", {100, 40, 184, 20}},
        {"PopupMenuEthernetAdapter", {100, 67, 184, 20}},
        {"BevelButtonScanNetwork", {300, 12, 34, 24}},
        {"CheckBoxCCSchnitteBootloaderOnInit", {296, 62, 200, 30}},
        {"EditFieldBroadcastPortOut", {230, 94, 50, 22}},
        {"EditFieldBroadcastPortIn", {380, 94, 50, 22}},
        {"EditFieldServerIP", {180, 121, 100, 22}},
        {"StaticTextEthernetIPHint", {292, 122, 188, 40}},
        {"StaticTextEthernetStatus", {0, 200, 195, 26}},
        {"PushButtonEthernetConnect", {20, 225, 155, 20}},
        {"PushButtonEthernetDisconnect", {20, 255, 155, 20}},
        {"CheckBoxEthernetAutomaticStartup", {20, 280, 218, 26}},
        {"GroupBoxIconPaths", {250, 190, 230, 121}},
        {"ListBoxPingResults", {513, 4, 220, 144}},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.name);
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.rect);
    }
    // The icon list sits inside GroupBoxIconPaths, so it is mapped to the central widget. The
    // group box at (250, 190) plus the list's offset in it gives (255, 206).
    EXPECT_EQ(window->ListBoxIconPaths->mapTo(window->centralWidget(), QPoint(0, 0)), QPoint(255, 206));
    EXPECT_EQ(window->ListBoxIconPaths->size(), QSize(220, 100));

    // The ping list lies beyond the window's width, with its fixed headings.
    EXPECT_GT(window->ListBoxPingResults->x(), window->centralWidget()->width());
    EXPECT_EQ(window->ListBoxPingResults->Heading(0), QStringLiteral("Ping-UID"));
    EXPECT_EQ(window->ListBoxPingResults->Heading(1), QStringLiteral("Ping-Typ"));
    EXPECT_EQ(window->ListBoxPingResults->Heading(2), QStringLiteral("Gerätekenner"));
    EXPECT_EQ(window->ListBoxPingResults->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(window->ListBoxPingResults->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(window->ListBoxPingResults->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(window->ListBoxPingResults->contextMenuPolicy(), Qt::NoContextMenu);
    window->ListBoxPingResults->AddRow(QStringList{QStringLiteral("0x12345678"), QStringLiteral("16")});
    // The row is added first so that the drop flag can be checked on a real row.
    EXPECT_FALSE(window->ListBoxPingResults->rowItem(0)->flags().testFlag(Qt::ItemIsDropEnabled))
        << "a row dropped onto another would become its child";

    // Row 0 stands for device 13 and row 1 for device 9, as the face and opening tests show.
    EXPECT_EQ(window->PopupMenuUnit->count(), 2);
    EXPECT_EQ(window->PopupMenuUnit->itemText(1), QStringLiteral("Serial 500000baud"));
    EXPECT_EQ(window->PopupMenuProtocol->itemText(0), QStringLiteral("TCP/IP"));
    // Sixteen baud rows before opening. Opening rebuilds the pop-up with 21 rows.
    EXPECT_EQ(window->PopupMenuBaud->count(), 16);
    EXPECT_EQ(window->PopupMenuStop->itemText(1), QStringLiteral("1.5"));
    EXPECT_EQ(window->PopupMenuBaud->toolTip(), QStringLiteral("Baudrate"));
    EXPECT_EQ(window->EditFieldBroadcastPortOut->text(), QStringLiteral("15731"));
    EXPECT_EQ(window->EditFieldBroadcastPortIn->text(), QStringLiteral("15730"));
    EXPECT_EQ(window->StaticTextEthernetStatus->text(), QStringLiteral("no port selected"));
    EXPECT_TRUE(window->StaticTextEthernetStatus->font().bold());
    // Neither button is enabled until validation runs.
    EXPECT_FALSE(window->PushButtonEthernetConnect->isEnabled());
    EXPECT_FALSE(window->PushButtonEthernetDisconnect->isEnabled());
    EXPECT_EQ(window->PopupMenuUnit->font().pixelSize(), 12);
    EXPECT_EQ(window->StaticTextEthernetIP->font().pixelSize(), 10);
    EXPECT_EQ(window->ListBoxIconPaths->font().pixelSize(), 9);

    // A window that never opened shows no serial control, and the labels,
    // pop-ups and check boxes of the serial line wait below the content.
    for (QWidget *serial : std::initializer_list<QWidget *>{window->StaticTextBaudrate, window->StaticTextStoppbits,
                                                            window->PopupMenuBaud, window->CheckBoxCTSon,
                                                            window->CheckBoxLeaveDTRon}) {
        SCOPED_TRACE(serial->objectName().toStdString());
        EXPECT_FALSE(shown(window, serial));
        // The content is 320 high (see below), so a control at y 320 or more lies outside it.
        EXPECT_GE(serial->y(), 320);
    }
    EXPECT_FALSE(shown(window, window->CheckBoxCCSchnitteBootloaderOnInit));

    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // The content size is checked only once the window is shown.
    EXPECT_EQ(window->centralWidget()->size(), QSize(500, 320));
    EXPECT_EQ(window->centralWidget()->minimumSize(), QSize(64, 64));
}

TEST_F(WindowUDPSetupTest, OpeningPlacesTheSerialControlsAndSelectsTheStoredLineSettings)
{
    App &a = app();
    // Every stored line setting is set before opening, so the test can see opening select each
    // one.
    a.gComBaud = 17;
    a.gComBits = 2;
    a.gComParity = 1;
    a.gComStop = 0;
    a.gComCTS = true;
    a.gComDTR = true;
    a.gComInitByBreak = false;
    a.gComLeaveDTROnClose = true;
    a.gSyntaxCS2AutomaticBootAfterInit = false;
    WindowUDPSetup *window = openWindow();

    const std::pair<QWidget *, QPoint> places[] = {
        {window->StaticTextBaudrate, {20, 94}},  {window->StaticTextDatabits, {20, 119}},
        {window->StaticTextParity, {20, 144}},   {window->StaticTextStoppbits, {20, 169}},
        {window->PopupMenuBaud, {104, 93}},      {window->PopupMenuData, {104, 118}},
        {window->PopupMenuParity, {104, 143}},   {window->PopupMenuStop, {104, 168}},
        {window->CheckBoxCTSon, {214, 94}},      {window->CheckBoxInitByBreak, {214, 115}},
        {window->CheckBoxDTRon, {214, 146}},     {window->CheckBoxLeaveDTRon, {214, 167}},
    };
    for (const auto &[control, place] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        // After opening, the serial controls move up from below the content to these rows.
        EXPECT_EQ(control->pos(), place);
    }

    // Linux offers the high rates: 21 rows, so the default 17 is "500000".
    ASSERT_EQ(window->PopupMenuBaud->count(), 21);
    EXPECT_EQ(window->PopupMenuBaud->currentText(), QStringLiteral("500000"));
    EXPECT_EQ(window->PopupMenuData->currentIndex(), 2);
    EXPECT_EQ(window->PopupMenuParity->currentIndex(), 1);
    EXPECT_EQ(window->PopupMenuStop->currentIndex(), 0);
    EXPECT_TRUE(window->CheckBoxCTSon->isChecked());
    EXPECT_TRUE(window->CheckBoxDTRon->isChecked());
    EXPECT_FALSE(window->CheckBoxInitByBreak->isChecked());
    EXPECT_TRUE(window->CheckBoxLeaveDTRon->isChecked());
    EXPECT_FALSE(window->CheckBoxCCSchnitteBootloaderOnInit->isChecked());
    // The handlers the ticks raised wrote the same values back.
    EXPECT_EQ(a.gComBaud, 17);
    EXPECT_TRUE(a.gComCTS);
    EXPECT_FALSE(a.gSyntaxCS2AutomaticBootAfterInit);
}

TEST_F(WindowUDPSetupTest, OpeningEdgeCasesOfTheStoredSettings)
{
    App &a = app();
    // Port settings of 0 are replaced by 15730 and 15731, in both the fields and the settings.
    a.gBroadcastPortIn = 0;
    a.gBroadcastPortOut = 0;
    a.gEthernetProtocol = 2;
    a.gDevice = 14;
    a.gComBaud = 40;
    a.gEthernetAddr = QStringLiteral("192.168.0.5");
    a.gEthernetTryToStartup = 1;
    WindowUDPSetup *window = openWindow();

    EXPECT_EQ(window->EditFieldBroadcastPortIn->text(), QStringLiteral("15730"));
    EXPECT_EQ(window->EditFieldBroadcastPortOut->text(), QStringLiteral("15731"));
    EXPECT_EQ(a.gBroadcastPortIn, 15730);
    EXPECT_EQ(a.gBroadcastPortOut, 15731);
    EXPECT_EQ(window->EditFieldServerIP->text(), QStringLiteral("192.168.0.5"));
    EXPECT_TRUE(window->CheckBoxEthernetAutomaticStartup->isChecked());

    // Protocol 2 has no row, so the pop-up has none selected. The protocol handler still runs and
    // stores -1.
    EXPECT_EQ(window->PopupMenuProtocol->currentIndex(), -1);
    EXPECT_EQ(a.gEthernetProtocol, -1) << "the protocol handler runs at opening";
    // Device 14 and baud 40 have no row either. Unlike the protocol handler, these handlers write
    // nothing, and the stored values stay as they were.
    EXPECT_EQ(window->PopupMenuUnit->currentIndex(), -1);
    EXPECT_EQ(a.gDevice, 14) << "no row, no write";
    EXPECT_EQ(window->PopupMenuBaud->currentIndex(), -1);
    EXPECT_EQ(a.gComBaud, 40) << "a stored row the pop-up lacks stays stored";

    // The Ethernet view with the TCP face.
    EXPECT_TRUE(shown(window, window->EditFieldServerIP));
    EXPECT_TRUE(shown(window, window->EditFieldBroadcastPortOut));
    EXPECT_FALSE(shown(window, window->EditFieldBroadcastPortIn));
    EXPECT_FALSE(shown(window, window->PopupMenuBaud));
}

TEST_F(WindowUDPSetupTest, OpeningRunsTheHandlersAlsoForTheAlreadySelectedRows)
{
    struct Case
    {
        const char *name;
        qint64 device, protocol, portIn;
        bool incomingShown, serialShown;
    };
    // Device 13 with protocol 0 matches the rows already selected at layout. The handlers must
    // still run at opening to set the face, even though no row changes. A port of -5 is kept,
    // because only 0 is replaced.
    const Case cases[] = {
        {"TCP on the laid-out rows", 13, 0, 15730, false, false},
        {"UDP", 13, 1, 15730, true, false},
        {"serial", 9, 1, 15730, false, true},
        {"a negative port stays", 13, 1, -5, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a restarted app before it stores its settings and opens the
        // window.
        restartApp();
        app().gDevice = c.device;
        app().gEthernetProtocol = c.protocol;
        app().gBroadcastPortIn = c.portIn;
        WindowUDPSetup *window = openWindow();
        EXPECT_EQ(shown(window, window->EditFieldBroadcastPortIn), c.incomingShown);
        EXPECT_EQ(shown(window, window->StaticTextEthernetIncoming), c.incomingShown);
        EXPECT_EQ(shown(window, window->PopupMenuBaud), c.serialShown);
        // Row 0 for device 13 and row 1 for device 9. The stored device stays as it was.
        EXPECT_EQ(window->PopupMenuUnit->currentIndex(), c.device == 13 ? 0 : 1);
        EXPECT_EQ(app().gDevice, c.device);
        EXPECT_EQ(window->EditFieldBroadcastPortIn->text(), QString::number(c.portIn));
        EXPECT_EQ(app().gBroadcastPortIn, c.portIn);
    }
}

TEST_F(WindowUDPSetupTest, ThreeFacesByKindAndProtocol)
{
    WindowUDPSetup *window = openWindow();
    // network controls show for both Ethernet protocols. incoming controls show only with UDP.
    // serial controls show only for the serial unit. always controls show in every face.
    const QList<QWidget *> network = {window->StaticTextProtocol,    window->PopupMenuProtocol,
                                      window->StaticTextEthernetPort, window->EditFieldBroadcastPortOut,
                                      window->StaticTextEthernetIP,   window->EditFieldServerIP,
                                      window->StaticTextEthernetIPHint, window->BevelButtonScanNetwork,
                                      window->GroupBoxIconPaths,      window->ListBoxIconPaths};
    const QList<QWidget *> incoming = {window->StaticTextEthernetOutgoing, window->StaticTextEthernetIncoming,
                                       window->EditFieldBroadcastPortIn};
    const QList<QWidget *> serial = {window->StaticTextBaudrate, window->StaticTextDatabits, window->StaticTextParity,
                                     window->StaticTextStoppbits, window->PopupMenuBaud, window->PopupMenuData,
                                     window->PopupMenuParity, window->PopupMenuStop, window->CheckBoxCTSon,
                                     window->CheckBoxDTRon, window->CheckBoxInitByBreak, window->CheckBoxLeaveDTRon,
                                     window->CheckBoxCCSchnitteBootloaderOnInit};
    const QList<QWidget *> always = {window->PopupMenuUnit, window->PopupMenuEthernetAdapter,
                                     window->StaticTextEthernetStatus, window->PushButtonEthernetConnect,
                                     window->PushButtonEthernetDisconnect, window->CheckBoxEthernetAutomaticStartup,
                                     window->ListBoxPingResults};

    struct Case
    {
        const char *name;
        int unitRow, protocolRow;
        qint64 device, protocol;
        bool networkShown, incomingShown, serialShown;
    };
    const Case cases[] = {
        {"Ethernet, UDP", 0, 1, 13, 1, true, true, false},
        {"Ethernet, TCP", 0, 0, 13, 0, true, false, false},
        {"Ethernet, no protocol", 0, -1, 13, -1, true, false, false},
        {"serial", 1, 1, 9, 1, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Choices as the user makes them; each writes its setting at once.
        window->PopupMenuProtocol->setCurrentIndex(c.protocolRow);
        // The unit row is set last. Row 0 gives device 13 and row 1 gives device 9.
        window->PopupMenuUnit->setCurrentIndex(c.unitRow);
        EXPECT_EQ(app().gDevice, c.device);
        EXPECT_EQ(app().gEthernetProtocol, c.protocol);
        for (QWidget *control : network)
            EXPECT_EQ(shown(window, control), c.networkShown) << control->objectName().toStdString();
        for (QWidget *control : incoming)
            EXPECT_EQ(shown(window, control), c.incomingShown) << control->objectName().toStdString();
        for (QWidget *control : serial)
            EXPECT_EQ(shown(window, control), c.serialShown) << control->objectName().toStdString();
        for (QWidget *control : always)
            EXPECT_TRUE(shown(window, control)) << control->objectName().toStdString();
    }

    // Only a preferences file gives another kind: the Ethernet view.
    app().gDevice = 14;
    app().gEthernetProtocol = 1;
    window->AdjustControlsToSelectedProtocol();
    EXPECT_TRUE(shown(window, window->EditFieldBroadcastPortIn));
    EXPECT_FALSE(shown(window, window->PopupMenuBaud));
}

TEST_F(WindowUDPSetupTest, ValidationEnablesConnectAndDisconnectByTheFields)
{
    WindowUDPSetup *window = openWindow();
    struct Case
    {
        const char *name;
        qint64 device, protocol;
        const char *address, *out, *in;
        bool before, expected;
    };
    // The address must have exactly three dots, and nothing else about it is checked. "192.168.1."
    // passes and "a.b.c.d" passes, while two dots or four dots fail. The ports only need to be
    // non-empty. TCP ignores the incoming port. Serial is always enabled and kind 14 always
    // disabled. With no protocol, both buttons keep the state they had.
    const Case cases[] = {
        {"UDP, all filled", 13, 1, "192.168.1.10", "15731", "15730", false, true},
        {"UDP, incoming empty", 13, 1, "192.168.1.10", "15731", "", true, false},
        {"UDP, outgoing empty", 13, 1, "192.168.1.10", "", "15730", true, false},
        {"UDP, address empty", 13, 1, "", "15731", "15730", true, false},
        {"UDP, two dots", 13, 1, "192.168.1", "15731", "15730", true, false},
        {"UDP, four dots", 13, 1, "192.168.1.10.", "15731", "15730", true, false},
        {"UDP, trailing dot is a fourth piece", 13, 1, "192.168.1.", "15731", "15730", false, true},
        {"UDP, broadcast address", 13, 1, "192.168.1.255", "15731", "15730", false, true},
        {"UDP, letters pass", 13, 1, "a.b.c.d", "x", "y", false, true},
        {"TCP, incoming does not count", 13, 0, "10.0.0.2", "15731", "", false, true},
        {"TCP, outgoing empty", 13, 0, "10.0.0.2", "", "15730", true, false},
        {"TCP, two dots", 13, 0, "10.0.2", "15731", "15730", true, false},
        {"no protocol keeps Connect enabled", 13, -1, "", "", "", true, true},
        {"no protocol keeps Connect disabled", 13, -1, "10.0.0.2", "15731", "15730", false, false},
        {"serial, whatever the fields", 9, 1, "", "", "", false, true},
        {"kind 14 disables", 14, 1, "10.0.0.2", "15731", "15730", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gDevice = c.device;
        app().gEthernetProtocol = c.protocol;
        {
            // The blockers stop the textChanged signals from running the validation during
            // setText. The call below is then the only run, and the blockers are released at the
            // closing brace.
            const QSignalBlocker a(window->EditFieldServerIP), b(window->EditFieldBroadcastPortOut),
                d(window->EditFieldBroadcastPortIn);
            window->EditFieldServerIP->setText(QString::fromLatin1(c.address));
            window->EditFieldBroadcastPortOut->setText(QString::fromLatin1(c.out));
            window->EditFieldBroadcastPortIn->setText(QString::fromLatin1(c.in));
        }
        // The starting states are set opposite to each other, so the check proves that validation
        // writes both buttons with the same result.
        window->PushButtonEthernetConnect->setEnabled(c.before);
        window->PushButtonEthernetDisconnect->setEnabled(!c.before);
        window->CheckForValidInputData();
        EXPECT_EQ(window->PushButtonEthernetConnect->isEnabled(), c.expected);
        EXPECT_EQ(window->PushButtonEthernetDisconnect->isEnabled(), c.expected);
    }
}

TEST_F(WindowUDPSetupTest, TypingInAFieldRunsTheValidationAndWritesNoSetting)
{
    app().gDevice = 13;
    app().gEthernetProtocol = 1;
    app().gEthernetAddr = QStringLiteral("192.168.1.10");
    WindowUDPSetup *window = openWindow();
    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));

    // Emptying the incoming port disables both buttons. Typing "15999" enables them again.
    window->EditFieldBroadcastPortIn->selectAll();
    QTest::keyClick(window->EditFieldBroadcastPortIn, Qt::Key_Delete);
    EXPECT_FALSE(window->PushButtonEthernetConnect->isEnabled());
    EXPECT_FALSE(window->PushButtonEthernetDisconnect->isEnabled());
    QTest::keyClicks(window->EditFieldBroadcastPortIn, QStringLiteral("15999"));
    EXPECT_TRUE(window->PushButtonEthernetConnect->isEnabled());
    EXPECT_TRUE(window->PushButtonEthernetDisconnect->isEnabled());
    // The address becomes "192.168.1.10.7", whose four dots disable Connect.
    QTest::keyClicks(window->EditFieldServerIP, QStringLiteral(".7"));
    EXPECT_FALSE(window->PushButtonEthernetConnect->isEnabled());

    // The settings take the texts only when Connect runs.
    EXPECT_EQ(app().gBroadcastPortIn, 15730);
    EXPECT_EQ(app().gEthernetAddr, QStringLiteral("192.168.1.10"));
}

TEST_F(WindowUDPSetupTest, SerialHandlersWriteTheirSettingsButNotWhileTheAdapterPopupIsRebuilt)
{
    App &a = app();
    WindowUDPSetup *window = openWindow();

    // The baud setting stores the row index, not the rate: row 15 is 230400 and row 17 is 500000.
    window->PopupMenuBaud->setCurrentIndex(15);
    EXPECT_EQ(a.gComBaud, 15) << "230400";
    window->PopupMenuBaud->setCurrentIndex(17);
    EXPECT_EQ(a.gComBaud, 17) << "500000";
    window->PopupMenuData->setCurrentIndex(0);
    window->PopupMenuParity->setCurrentIndex(2);
    window->PopupMenuStop->setCurrentIndex(1);
    // A cleared selection stores -1.
    window->PopupMenuStop->setCurrentIndex(-1);
    EXPECT_EQ(a.gComBits, 0);
    EXPECT_EQ(a.gComParity, 2);
    EXPECT_EQ(a.gComStop, -1) << "no row selected";

    const std::pair<QCheckBox *, bool *> boxes[] = {
        {window->CheckBoxCTSon, &a.gComCTS},
        {window->CheckBoxDTRon, &a.gComDTR},
        {window->CheckBoxLeaveDTRon, &a.gComLeaveDTROnClose},
        {window->CheckBoxInitByBreak, &a.gComInitByBreak},
        {window->CheckBoxCCSchnitteBootloaderOnInit, &a.gSyntaxCS2AutomaticBootAfterInit},
    };
    for (const auto &[box, setting] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Toggling a box raises its handler, which stores the new tick in its setting.
        box->setChecked(!box->isChecked());
        EXPECT_EQ(*setting, box->isChecked());
    }

    // While the adapter pop-up is rebuilt, this flag makes the baud, data and tick handlers skip
    // their writes. The earlier values must stay.
    window->WeAreInitialisingPopupMenus = true;
    window->PopupMenuBaud->setCurrentIndex(3);
    window->PopupMenuData->setCurrentIndex(3);
    EXPECT_EQ(a.gComBaud, 17);
    EXPECT_EQ(a.gComBits, 0);
    for (const auto &[box, setting] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const bool before = *setting;
        box->setChecked(!box->isChecked());
        EXPECT_EQ(*setting, before);
    }
    // The automatic-connection box has no guard.
    window->CheckBoxEthernetAutomaticStartup->setChecked(true);
    EXPECT_EQ(a.gEthernetTryToStartup, 1);
    window->CheckBoxEthernetAutomaticStartup->setChecked(false);
    EXPECT_EQ(a.gEthernetTryToStartup, 0);
    // The flag is cleared again, so the handlers store their settings once more.
    window->WeAreInitialisingPopupMenus = false;
}

TEST_F(WindowUDPSetupTest, CloseBoxHidesAndCopiesTheIconPathsFileCloseOnlyHides)
{
    App &a = app();
    WindowUDPSetup *window = openWindow();
    ListBoxExt *list = window->ListBoxIconPaths;
    // Rows as the search-path list holds them: tick, name, shown path with the key as tag.
    list->DeleteAllRows();
    list->SetColumnCount(3);
    list->SetColumnType(0, ListBox::ColumnType::CheckBox);
    // Twelve rows, but only ten slots are checked. Row 3 has an empty key, and the shown path
    // differs from the key held in the tag.
    for (int row = 0; row < 12; ++row) {
        list->AddRow(QString());
        list->SetCell(row, 1, QStringLiteral("name %1").arg(row));
        const QString key = row == 3 ? QString() : QStringLiteral("/path/%1").arg(row);
        list->SetCell(row, 2, key + QStringLiteral("/cs3/lokicons"));
        list->SetCellTag(row, 2, key);
        list->SetCellCheck(row, 0, row % 2 == 0);
    }
    // Slot 3 is filled first, so the test can see that copying empties it.
    a.gCS3IconPathsPaths[3] = QStringLiteral("/old");
    a.gCS3IconPathsNames[3] = QStringLiteral("old");
    a.gCS3IconPathsUseIt[3] = true;

    // File > Close only hides.
    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // File > Close hides the window without copying, so slot 0 stays empty.
    window->menuAction(QStringLiteral("FileClose"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(a.gCS3IconPathsPaths[0], QString());

    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // The close box ignores the close and only hides the window. The same instance stays in place,
    // and its rows are copied to the slots.
    EXPECT_FALSE(window->close()) << "the close box keeps the window";
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(WindowUDPSetup::existing(), window);
    for (std::size_t slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == 3) {
            // Even with "name 3" in the row, the empty key clears the name and the tick too.
            EXPECT_EQ(a.gCS3IconPathsPaths[slot], QString()) << "an empty key empties the slot";
            EXPECT_EQ(a.gCS3IconPathsNames[slot], QString());
            EXPECT_FALSE(a.gCS3IconPathsUseIt[slot]);
            continue;
        }
        EXPECT_EQ(a.gCS3IconPathsPaths[slot], QStringLiteral("/path/%1").arg(slot)) << "the key, not the shown path";
        EXPECT_EQ(a.gCS3IconPathsNames[slot], QStringLiteral("name %1").arg(slot));
        EXPECT_EQ(a.gCS3IconPathsUseIt[slot], slot % 2 == 0);
    }

    // Fewer rows than slots empty the rest.
    while (list->ListCount() > 2)
        list->RemoveRow(list->ListCount() - 1);
    // Event_CancelClose(false) cancels the close and copies the rows. With two rows left, slot 1
    // comes from row 1 and slots 2 to 9 are emptied.
    EXPECT_TRUE(window->Event_CancelClose(false));
    EXPECT_EQ(a.gCS3IconPathsPaths[1], QStringLiteral("/path/1"));
    EXPECT_EQ(a.gCS3IconPathsPaths[2], QString());
    EXPECT_EQ(a.gCS3IconPathsPaths[9], QString());
}

TEST_F(WindowUDPSetupTest, QuittingCopiesTheIconPathsOfTheHiddenWindowAndLetsItClose)
{
    App &a = app();
    WindowUDPSetup *window = openWindow();
    ListBoxExt *list = window->ListBoxIconPaths;
    list->DeleteAllRows();
    list->SetColumnCount(3);
    list->AddRow(QStringList{QString(), QStringLiteral("Mine"), QStringLiteral("/mine")});
    list->SetCellTag(0, 2, QStringLiteral("/mine"));

    // Quitting copies the hidden window's rows into the slots.
    m_app->Event_Close();
    EXPECT_EQ(a.gCS3IconPathsPaths[0], QStringLiteral("/mine"));
    EXPECT_EQ(a.gCS3IconPathsNames[0], QStringLiteral("Mine"));

    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // After quitting, the window closes, and Event_CancelClose(true) no longer cancels.
    EXPECT_TRUE(window->close()) << "while quitting the window closes";
    EXPECT_FALSE(window->Event_CancelClose(true));
}

TEST_F(WindowUDPSetupTest, ResizingSetsThePingListHeightAndKeepsItsWidth)
{
    WindowUDPSetup *window = openWindow();
    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // The frame's extra size is added, so each resize gives exactly the wanted content size.
    const QSize frameExtra = window->size() - window->centralWidget()->size();
    for (const QSize content : {QSize(760, 400), QSize(600, 200), QSize(500, 320)}) {
        SCOPED_TRACE(content.height());
        window->resize(content + frameExtra);
        ASSERT_TRUE(waitFor([&] { return window->centralWidget()->size() == content; }));
        // The ping list is the content height minus 8 (for example, 400 gives 392), while its
        // width and place stay fixed.
        EXPECT_EQ(window->ListBoxPingResults->height(), content.height() - 8);
        EXPECT_EQ(window->ListBoxPingResults->width(), 220);
        EXPECT_EQ(window->ListBoxPingResults->pos(), QPoint(513, 4));
        // Nothing else moves.
        EXPECT_EQ(window->PushButtonEthernetConnect->geometry(), QRect(20, 225, 155, 20));
    }
}

TEST_F(WindowUDPSetupTest, MenusCloseAndShowPreferencesAndAbout)
{
    WindowUDPSetup *window = openWindow();
    for (const char *name : {"FileClose", "PreferencesMenuItem", "AboutMenuItem"})
        EXPECT_TRUE(window->handlesMenuItem(QString::fromLatin1(name))) << name;

    MenuBar1 &menus = app().menuBar1();
    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    // The menu bar takes this window as the front one, so enableMenuItems and dispatch act on it.
    menus.setFrontWindowSource([window] { return window; });
    for (const char *name : {"FileClose", "PreferencesMenuItem", "AboutMenuItem"})
        menus.item(QString::fromLatin1(name))->setEnabled(false);
    menus.enableMenuItems(window);
    for (const char *name : {"FileClose", "PreferencesMenuItem", "AboutMenuItem"})
        EXPECT_TRUE(menus.item(QString::fromLatin1(name))->isEnabled()) << name;

    menus.dispatch(QStringLiteral("PreferencesMenuItem"));
    EXPECT_TRUE(waitFor([] { return WindowPreferences::instance()->isVisible(); }));
    menus.dispatch(QStringLiteral("AboutMenuItem"));
    EXPECT_TRUE(waitFor([] { return WindowMain::instance()->isVisible(); }));
    menus.dispatch(QStringLiteral("FileClose"));
    EXPECT_FALSE(window->isVisible());
    // The front-window source is reset so that no later menu call reaches this window.
    menus.setFrontWindowSource(nullptr);
}

TEST_F(WindowUDPSetupTest, ScanButtonShowsTheSearchWindowWhoseRowClickFillsTheAddress)
{
    app().gDevice = 13;
    app().gEthernetProtocol = 0;
    WindowUDPSetup *window = openWindow();
    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));

    QTest::mouseClick(window->BevelButtonScanNetwork, Qt::LeftButton);
    // A QPointer turns null if the search window is deleted, which lets the final wait accept
    // either a hidden window or a deleted one.
    QPointer<WindowCS2SuchFenster> search = WindowCS2SuchFenster::existing();
    ASSERT_TRUE(search);
    ASSERT_TRUE(waitFor([&search] { return search->isVisible(); }));
    search->Listbox1->AddRow(QStringList{QStringLiteral("192.168.178.31"), QStringLiteral("CS3")});

    // While the set-up window is hidden a click changes nothing.
    window->hide();
    // With the set-up window hidden, the click neither fills the address nor hides the search
    // window. Row 5 lies outside the one-row list.
    search->Listbox1_CellClick(0, 0);
    EXPECT_EQ(window->EditFieldServerIP->text(), QString());
    EXPECT_TRUE(search->isVisible());
    search->Listbox1_CellClick(5, 0);
    EXPECT_TRUE(search->isVisible()) << "a row outside the list";

    window->show();
    ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
    QTreeWidget *results = search->Listbox1;
    const QRect cell = results->visualItemRect(results->topLevelItem(0));
    // A real click on the first row's cell runs the same handler through the list's own signal.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->EditFieldServerIP->text(), QStringLiteral("192.168.178.31"));
    // TCP needs only the three-dot address and the default outgoing port, so the filled address
    // enables Connect.
    EXPECT_TRUE(window->PushButtonEthernetConnect->isEnabled()) << "the new text ran the validation";
    EXPECT_TRUE(waitFor([&search] { return !search || !search->isVisible(); }));
    // Filling the field does not store the address. Only Connect does.
    EXPECT_EQ(app().gEthernetAddr, QString()) << "only Connect stores the address";
}

} // namespace
