// Start-up and shut-down through the real App: the order of the open event, the
// connection at start by the stored settings, the once-per-version news page,
// the quit prompt for modified documents, and App routing received frames.
#include "support/AppFixture.h"
#include "support/FakeCentralUnit.h"
#include "support/FakeSerialPort.h"
#include "support/LoopbackPorts.h"

#include "can/CanFrame.h"
#include "core/DocumentWindow.h"
#include "core/MenuBar1.h"
#include "help/WindowHelp.h"
#include "link/WindowUDPSetup.h"
#include "monitor/WindowCS2Specials.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {

class StartupTest : public AppFixture
{
protected:
    // The preferences file that Event_Close writes and the next start reads.
    QString prefsPath() const { return configDir() + QStringLiteral("/ZelmPrefs.plist"); }

    // Stores the settings that set() makes, as a previous run would have.
    void storeSettings(const std::function<void(App &)> &set)
    {
        // Values are set after the open event, so the settings read at start cannot overwrite
        // them. The close writes them and restartApp() makes the next Event_Open read them.
        m_app->Event_Open();
        set(app());
        m_app->Event_Close();
        restartApp();
    }

    // The next open event, recording its steps.
    QStringList openRecordingSteps()
    {
        QStringList steps;
        // The observer captures the local list by reference, so it is cleared before the list goes
        // out of scope.
        m_app->setStepObserver([&steps](const QString &name) { steps << name; });
        m_app->Event_Open();
        m_app->setStepObserver(nullptr);
        return steps;
    }
};

TEST_F(StartupTest, FirstStartRunsEveryStepInOrderShowsSetupAndNewsAndConnectsNothing)
{
    // With no preferences file, start-up shows the set-up window and the news page and connects
    // nothing.
    const QStringList steps = openRecordingSteps();
    const QStringList expected = {
        "RecentFileMenuClearAll", "ReadPreferencesFileAsPList", "CaptionLanguageMenu", "SetLanguage",
        "HideControlLocoTemplate", "WindowUDPSetup", "RecentFileLoad", "ReserveBroadcastSocketsInRAM",
        "ReserveEthernetTCPSocketsInRAM", "ReserveSerialDeviceInRAM", "ConnectAtStart", "ShowNews",
    };
    EXPECT_EQ(steps, expected);

    EXPECT_TRUE(app().gWindowMainIsVisible);
    ASSERT_NE(WindowUDPSetup::existing(), nullptr);
    EXPECT_TRUE(WindowUDPSetup::existing()->isVisible());
    EXPECT_TRUE(WindowHelp::instance()->isVisible());
    EXPECT_EQ(WindowHelp::instance()->TabPanelHelp->currentIndex(), 5);
    EXPECT_TRUE(app().gNewsRead);

    // Four links, none connected.
    ASSERT_TRUE(app().gBroadcastOutDevice && app().gBroadcastInDevice && app().gEthernetDevice && app().gSerialDevice);
    EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_FALSE(app().gEthernetDevice->CheckPort());
    // No message, sheet or save prompt was raised.
    EXPECT_TRUE(presenter->events.isEmpty());

    m_app->Event_Close();
    QFile file(prefsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const qsizetype key = text.indexOf("<key>NewsRead</key>");
    ASSERT_GE(key, 0);
    // Only the 60 characters after the key are searched, so a <true/> belonging to another key
    // does not count.
    EXPECT_TRUE(text.mid(key, 60).contains("<true/>")) << text.mid(key, 60).constData();
}

TEST_F(StartupTest, NewsPageShowsOncePerVersion)
{
    EXPECT_TRUE(openRecordingSteps().contains("ShowNews"));
    m_app->Event_Close();

    restartApp();
    EXPECT_FALSE(openRecordingSteps().contains("ShowNews")) << "second start of the same version";
    EXPECT_FALSE(WindowHelp::instance()->isVisible());
    m_app->Event_Close();

    restartApp();
    // A changed gMyVersion makes the news due again.
    app().gMyVersion = QStringLiteral("99.0");
    EXPECT_TRUE(openRecordingSteps().contains("ShowNews")) << "first start of a new version";
    EXPECT_TRUE(app().gNewsRead);
}

// A hidden set-up window is made at start only when the connection at start
// reports to it; otherwise its first use makes it, filled from the settings.
TEST_F(StartupTest, HiddenSetupWindowIsMadeAtStartOnlyWhenTheConnectionNeedsIt)
{
    struct Row
    {
        const char *name;
        qint64 device;
        qint64 tryAtStart;
        bool madeAtStart;
    };
    const Row rows[] = {
        {"network, no automatic connection", 13, 0, false},
        {"network, automatic connection", 13, 1, true},
        {"serial interface", 9, 0, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        storeSettings([&row](App &a) {
            a.gWindowUDPSetupOnStart = false;
            a.gDevice = row.device;
            a.gEthernetTryToStartup = row.tryAtStart;
            a.gEthernetAddr = QStringLiteral("127.0.0.1");
        });
        // A fake port, so the serial row opens no real device.
        m_app->setSerialPortMaker([] { return std::make_unique<FakeSerialPort>(); });
        m_app->Event_Open();
        // The serial row and the network row with auto-connect report to the set-up window, so it
        // exists hidden at start; otherwise only the menu makes it.
        ASSERT_EQ(WindowUDPSetup::existing() != nullptr, row.madeAtStart);
        if (!row.madeAtStart)
            app().menuBar1().dispatch(QStringLiteral("CommunicateSetupMenuitem"));
        WindowUDPSetup *setup = WindowUDPSetup::existing();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->isVisible(), !row.madeAtStart) << "shown by the menu only";
        // Filled from the stored settings either way: unit index 1 for device 9 and 0 for 13.
        EXPECT_EQ(setup->EditFieldServerIP->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(setup->PopupMenuUnit->currentIndex(), row.device == 9 ? 1 : 0);
        m_app->Event_Close();
        restartApp();
    }
}

TEST_F(StartupTest, SerialInterfaceOpensItsPortAtEveryStartEvenWithAutoConnectOff)
{
    storeSettings([](App &a) {
        a.gDevice = 9;
        // Port 0 picks the first listed name, ttyFake0.
        a.gComPort = 0;
        a.gEthernetTryToStartup = 0;
    });
    FakeSerialPort *port = nullptr;
    m_app->setSerialPortMaker([&port] {
        auto fake = std::make_unique<FakeSerialPort>();
        fake->names = {QStringLiteral("ttyFake0")};
        // A raw pointer into the port the App owns through the maker, for inspection after the
        // open event.
        port = fake.get();
        return fake;
    });
    m_app->Event_Open();
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portName(), QStringLiteral("ttyFake0"));
    EXPECT_EQ(app().gComPortCount(), 1);
}

// Counting the serial ports is slow, and nothing needs the count at start: a
// start on the network lists no port, and the count lists them once.
TEST_F(StartupTest, ANetworkStartListsNoSerialPortAndTheCountListsThemOnce)
{
    FakeSerialPort *port = nullptr;
    m_app->setSerialPortMaker([&port] {
        auto fake = std::make_unique<FakeSerialPort>();
        fake->names = {QStringLiteral("ttyFake0"), QStringLiteral("ttyFake1")};
        port = fake.get();
        return fake;
    });
    m_app->Event_Open();
    ASSERT_NE(port, nullptr);
    // A network start lists no ports; the first count lists them once and the second reuses that
    // result.
    EXPECT_EQ(port->portListings, 0);
    EXPECT_EQ(app().gComPortCount(), 2);
    EXPECT_EQ(app().gComPortCount(), 2);
    EXPECT_EQ(port->portListings, 1);
}

// The rows that do not connect, with and without debugging: the message each gives.
TEST_F(StartupTest, RowsThatDoNotConnectSayWhyOnlyWhenDebugging)
{
    struct Row
    {
        const char *name;
        qint64 protocol;
        qint64 tryAtStart;
        const char *address;
        const char *message; // with debugging; empty for none
    };
    const Row rows[] = {
        {"udp without address", 1, 1, "", "Unable to auto-connect to UDP-Port 'out': no valid connection parameters found."},
        {"tcp auto-connect off", 0, 0, "127.0.0.1", "Unable to auto-connect to TCP/IP-Port: no valid connection parameters found."},
        {"no protocol", -1, 1, "127.0.0.1", ""},
    };
    for (const Row &row : rows) {
        for (bool debugging : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (debugging ? " debugging" : ""));
            storeSettings([&row](App &a) {
                a.gEthernetProtocol = row.protocol;
                a.gEthernetTryToStartup = row.tryAtStart;
                a.gEthernetAddr = QString::fromLatin1(row.address);
            });
            app().gDebugging = debugging;
            m_app->Event_Open();
            EXPECT_FALSE(app().gBroadcastOutDevice->CheckPort());
            EXPECT_FALSE(app().gEthernetDevice->CheckPort());
            // A message is expected only when debugging and when the row has one; the row without
            // a protocol expects none even then.
            const QStringList expected = debugging && *row.message ? QStringList{QString::fromLatin1(row.message)}
                                                                   : QStringList{};
            EXPECT_EQ(presenter->messages, expected);
            m_app->Event_Close();
            restartApp();
        }
    }
}

TEST_F(StartupTest, UdpAutoConnectBindsBothLinksOnHiddenSetupWindow)
{
    // The links bind every address, at numbers free there. When another
    // program takes one before the start binds it, the program is started
    // again with new ones.
    const QHostAddress everywhere(QHostAddress::AnyIPv4);
    // Port numbers are found by binding and then released for the App. Another program can take
    // one in between, so a failed bind closes, restarts and tries again.
    const bool bound = LoopbackPorts::untilBound([&] {
        HeldPort out(QAbstractSocket::UdpSocket, {everywhere});
        HeldPort in(QAbstractSocket::UdpSocket, {everywhere});
        if (out.port() == 0 || in.port() == 0)
            return false;
        // Released before they are stored, so the App's links can bind these numbers themselves.
        const qint64 portOut = out.release();
        const qint64 portIn = in.release();
        storeSettings([=](App &a) {
            a.gEthernetProtocol = 1;
            a.gEthernetTryToStartup = 1;
            a.gEthernetAddr = QStringLiteral("127.0.0.1");
            a.gBroadcastPortOut = portOut;
            a.gBroadcastPortIn = portIn;
            a.gWindowUDPSetupOnStart = false;
        });
        m_app->Event_Open();
        if (app().gBroadcastOutDevice->CheckPort() && app().gBroadcastInDevice->CheckPort())
            return true;
        m_app->Event_Close();
        restartApp();
        return false;
    });
    ASSERT_TRUE(bound) << "no UDP port numbers the links could bind";
    EXPECT_TRUE(app().gBroadcastOutDevice->CheckPort());
    EXPECT_EQ(app().gBroadcastOutDevice->pAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(app().gSyntax, 61);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(StartupTest, TcpAutoConnectReachesTheCentralUnitAndAppAnswersItsPing)
{
    FakeCentralUnit unit;
    ASSERT_TRUE(unit.startTcp());
    const qint64 port = unit.tcpPort();
    storeSettings([port](App &a) {
        a.gEthernetProtocol = 0;
        a.gEthernetTryToStartup = 1;
        a.gEthernetAddr = QStringLiteral("127.0.0.1");
        a.gEthernetPort = port;
        // TCP connects to the port in the outgoing-port field.
        a.gBroadcastPortOut = port;
    });
    m_app->Event_Open();
    ASSERT_TRUE(unit.waitForTcpClient());
    // Polled, since the TCP connection completes asynchronously.
    ASSERT_TRUE(FakeCentralUnit::waitFor([] { return app().gEthernetDevice->CheckPort(); }));
    EXPECT_EQ(app().gSyntax, 51);

    // A ping to all devices: App answers as a device through the active link.
    const auto pingAnswers = [&unit] {
        int n = 0;
        for (const QByteArray &frame : unit.received())
            n += CanFrame::decode(frame).command == 0x18 && CanFrame::decode(frame).response;
        return n;
    };
    unit.sendTcp(CanFrame::build(0x18, false, CanFrame::be16(0x4711), 0));
    EXPECT_TRUE(FakeCentralUnit::waitFor([&] { return pingAnswers() == 1; }));

    // Quitting: no more answers.
    m_app->Event_Close();
    unit.sendTcp(CanFrame::build(0x18, false, CanFrame::be16(0x4711), 0));
    // The predicate is never true, so this only waits 200 ms, giving a late answer time to arrive
    // before the count.
    FakeCentralUnit::waitFor([] { return false; }, 200);
    EXPECT_EQ(pingAnswers(), 1);
}

TEST_F(StartupTest, ReceivedFramesReachTheirWindows)
{
    m_app->Event_Open();
    WindowCS2Specials::instance()->show();

    // A device's ping answer: version 1.2, type 0x0010.
    const QByteArray answer = CanFrame::build(0x18, true, CanFrame::be16(0x1234), 8,
                                              CanFrame::be32(0x47435E21) + QByteArray::fromHex("01020010"));
    app().gBroadcastInDevice->myCAN->ParseReplyZelm(answer);
    // The same answer is parsed twice, so the single row below shows that duplicates are merged.
    app().gBroadcastInDevice->myCAN->ParseReplyZelm(answer);

    QTreeWidget *pings = WindowUDPSetup::instance()->ListBoxPingResults;
    ASSERT_EQ(pings->topLevelItemCount(), 1) << "a device is listed once";
    EXPECT_EQ(pings->topLevelItem(0)->text(0), QStringLiteral("47435E21"));
    // Type 0x0010 is listed in decimal as 16.
    EXPECT_EQ(pings->topLevelItem(0)->text(1), QStringLiteral("16"));
    EXPECT_EQ(WindowCS2Specials::instance()->rowCount(), 1) << "the shown monitor lists the device once";

    // The device identifier lands in column 2 of that row.
    app().SetPingListGeraeteKenner(0x47435E21, 7);
    EXPECT_EQ(pings->topLevelItem(0)->text(2), QStringLiteral("7"));
}

// A document window for the quit prompt.
class FakeDocument : public QWidget, public DocumentWindow
{
public:
    // Starts modified. save() counts each call and clears the flag only when it succeeds.
    bool isModified() const override { return modified; }
    QString documentName() const override { return QStringLiteral("Layout.cs2"); }
    bool save() override
    {
        ++saves;
        if (saveSucceeds)
            modified = false;
        return saveSucceeds;
    }
    bool modified = true;
    bool saveSucceeds = true;
    int saves = 0;
};

TEST_F(StartupTest, QuitAsksForEachModifiedDocument)
{
    using Choice = Presenter::SaveChoice;
    struct Row
    {
        const char *name;
        Choice answer;
        bool saveSucceeds;
        bool quits;
        int saves;
    };
    const Row rows[] = {
        {"save", Choice::Save, true, true, 1},
        {"discard", Choice::Discard, true, true, 0},
        {"cancel", Choice::Cancel, true, false, 0},
        {"save fails", Choice::Save, false, false, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The file is removed first, so its existence afterwards tells whether this quit wrote it.
        QFile::remove(prefsPath());
        restartApp();
        m_app->Event_Open();
        FakeDocument document;
        document.saveSucceeds = row.saveSucceeds;
        FakeDocument unchanged;
        unchanged.modified = false;
        presenter->saveAnswers = {row.answer};

        EXPECT_EQ(m_app->requestQuit(), row.quits);
        // Only the modified document is asked about; the unchanged one raises no prompt.
        EXPECT_EQ(presenter->events, QStringList{QStringLiteral("ask save: Layout.cs2")});
        EXPECT_EQ(document.saves, row.saves);
        EXPECT_EQ(unchanged.saves, 0);
        EXPECT_EQ(app().gAppIsQuitting, row.quits);
        // A cancelled prompt or a failed save stops the quit: gAppIsQuitting stays false and no
        // preferences are written.
        EXPECT_EQ(QFile::exists(prefsPath()), row.quits) << "preferences are written only when quitting";
    }
}

TEST_F(StartupTest, QuitWithoutModifiedDocumentsAsksNothing)
{
    m_app->Event_Open();
    FakeDocument unchanged;
    unchanged.modified = false;
    // With nothing modified, the quit goes ahead at once and still writes the preferences.
    EXPECT_TRUE(m_app->requestQuit());
    EXPECT_TRUE(presenter->events.isEmpty());
    EXPECT_TRUE(app().gAppIsQuitting);
    EXPECT_TRUE(QFile::exists(prefsPath()));
}

} // namespace
