// The computer's network interfaces and serial ports by index, and the set-up
// window's adapter pop-up over an injected interface list and a fake serial
// port list: its rows, the row it selects, and what a choice writes.
#include "support/AppFixture.h"
#include "support/FakeSerialPort.h"
#include "support/FixedNetworkCards.h"

#include "link/WindowUDPSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// Tests that need network interfaces emplace cards before they call setUp; the others leave it
// empty. port is a non-owning pointer to the fake that the serial link received.
class AdaptersTest : public AppFixture
{
protected:
    // The serial link on a fake port listing these names, and the window.
    WindowUDPSetup &setUp(const QStringList &ports)
    {
        // The maker captures the names by value and records the fake's raw pointer before handing
        // over ownership in the unique_ptr, so a test can add names later, as the rescan test
        // does.
        m_app->setSerialPortMaker([this, ports] {
            auto fake = std::make_unique<FakeSerialPort>();
            fake->names = ports;
            port = fake.get();
            return fake;
        });
        m_app->ReserveSerialDeviceInRAM();
        m_app->ReserveEthernetTCPSocketsInRAM();
        return *WindowUDPSetup::instance();
    }

    // Collects the text of every row, including the empty separator at row 1.
    static QStringList rows(const WindowUDPSetup &window)
    {
        QStringList texts;
        for (int row = 0; row < window.PopupMenuEthernetAdapter->count(); ++row)
            texts << window.PopupMenuEthernetAdapter->itemText(row);
        return texts;
    }

    static QStringList names(int count, const QString &prefix)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << prefix + QString::number(i);
        return list;
    }

    FakeSerialPort *port = nullptr;
    std::optional<FixedNetworkCards> cards;
};

TEST_F(AdaptersTest, CardNamesAddressesAndPortNamesByIndex)
{
    // The second interface has no address, which the lookups below expect back as an empty string.
    cards.emplace(QStringList{QStringLiteral("192.168.1.5"), QString(), QStringLiteral("10.0.0.7")});
    setUp({QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1")});

    EXPECT_EQ(App::AnzahlNetworkCards(), 3);
    EXPECT_EQ(App::AnzahlComPorts(), 2);

    struct Case {
        const char *name;
        qint64 language;
        qint64 index;
        QString cardName;
    };
    // An index past the interface list (5, 12) still gets a numbered name, French falls back to
    // English, and Japanese puts a blank between the full-width sign and the number.
    const Case cases[] = {
        {"negative index, English", 0, -1, QStringLiteral("no port selected")},
        {"negative index, German", 2, -1, QStringLiteral("kein Port ausgewählt")},
        {"card 0, English", 0, 0, QStringLiteral("Ethernet (built-in)")},
        {"card 0, Portuguese shares the Spanish text", 8, 0, QStringLiteral("Ethernet (incorporado)")},
        {"card 5 beyond the list, English", 0, 5, QStringLiteral("Ethernet card #5")},
        {"card 5, French has no text of its own", 1, 5, QStringLiteral("Ethernet card #5")},
        {"card 5, Japanese puts a blank before the number", 11, 5, QStringLiteral("イーサネットカード＃ 5")},
        {"card 12, two digits", 0, 12, QStringLiteral("Ethernet card #12")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        EXPECT_EQ(App::GetEthernetCardName(c.index), c.cardName);
    }

    const struct {
        qint64 index;
        QString address;
        QString port;
    } lookups[] = {
        {-1, QString(), QString()},
        {0, QStringLiteral("192.168.1.5"), QStringLiteral("ttyUSB0")},
        {1, QString(), QStringLiteral("ttyS1")},
        {2, QStringLiteral("10.0.0.7"), QString()},
        {3, QString(), QString()},
    };
    for (const auto &lookup : lookups) {
        SCOPED_TRACE(lookup.index);
        EXPECT_EQ(App::GetEthernetCardIPAddr(lookup.index), lookup.address);
        EXPECT_EQ(App::NameComPort(lookup.index), lookup.port);
    }
}

TEST_F(AdaptersTest, SerialRebuildWithoutPortsGivesTheThreeFixedRows)
{
    // With no ports, a rebuild yields only the rescan row, the empty separator and the no-port
    // row, and selects the no-port row at 2. It also disables Connect, clears the status text that
    // was set beforehand, and leaves WeAreInitialisingPopupMenus false.
    WindowUDPSetup &window = setUp({});
    app().gDevice = 9;
    app().gComPort = -1;
    window.StaticTextEthernetStatus->setText(QStringLiteral("connected"));
    window.PushButtonEthernetConnect->setEnabled(true);

    window.InitPopupMenuEthernetAdapaterToPortType();

    EXPECT_EQ(rows(window), (QStringList{QStringLiteral("rescan for ports"), QString(), QStringLiteral("no port selected")}));
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 2);
    EXPECT_FALSE(window.PushButtonEthernetConnect->isEnabled());
    EXPECT_TRUE(window.StaticTextEthernetStatus->text().isEmpty());
    EXPECT_FALSE(window.WeAreInitialisingPopupMenus);
    // The separator is a row of its own that the user cannot pick.
    const auto *model = window.PopupMenuEthernetAdapter->model();
    EXPECT_FALSE(model->flags(model->index(1, 0)).testFlag(Qt::ItemIsEnabled));
    // -1 in MenuPortsPortNumbers means the row stands for no port, which holds for every entry
    // here.
    for (qint64 number : window.MenuPortsPortNumbers)
        EXPECT_EQ(number, -1);
}

TEST_F(AdaptersTest, RebuildSelectsTheStoredRowOrNone)
{
    cards.emplace(QStringList{QStringLiteral("192.168.1.5"), QString()});
    WindowUDPSetup &window = setUp({QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1")});

    // The network kind: the interface rows carry name and address.
    app().gDevice = 13;
    app().gEthernetCard = 0;
    window.InitPopupMenuEthernetAdapaterToPortType();
    // Real entries start at row 3, after the three fixed rows. An interface row shows its name,
    // three blanks and the address in brackets, with empty brackets when there is no address.
    EXPECT_EQ(rows(window).mid(3), (QStringList{QStringLiteral("Ethernet (built-in)   [192.168.1.5]"),
                                                 QStringLiteral("Ethernet card #1   []")}));
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 3);
    EXPECT_TRUE(window.PushButtonEthernetConnect->isEnabled());
    // MenuPortsPortNumbers maps a row to its interface index: row 3 to 0, row 4 to 1, and -1 past
    // the last interface.
    EXPECT_EQ(window.MenuPortsPortNumbers[3], 0);
    EXPECT_EQ(window.MenuPortsPortNumbers[4], 1);
    EXPECT_EQ(window.MenuPortsPortNumbers[5], -1);

    // Any kind but 9 lists the interfaces.
    app().gDevice = 14;
    app().gEthernetCard = 1;
    window.InitPopupMenuEthernetAdapaterToPortType();
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 4);
    EXPECT_EQ(window.PopupMenuEthernetAdapter->itemText(4), QStringLiteral("Ethernet card #1   []"));

    // The serial kind: the port names as they stand; a stored index beyond the
    // list selects nothing and is kept.
    app().gDevice = 9;
    app().gComPort = 3;
    app().gComPortName = QStringLiteral("ttyGone");
    window.InitPopupMenuEthernetAdapaterToPortType();
    EXPECT_EQ(rows(window).mid(3), (QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1")}));
    // -1 means no row is selected, and Connect stays disabled to match.
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), -1);
    EXPECT_FALSE(window.PushButtonEthernetConnect->isEnabled());
    EXPECT_EQ(app().gComPort, 3);
    EXPECT_EQ(app().gComPortName, QStringLiteral("ttyGone"));
}

TEST_F(AdaptersTest, ChoosingASerialPortOrNoPort)
{
    WindowUDPSetup &window = setUp({QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1")});
    app().gDevice = 9;
    app().gComPort = -1;
    window.InitPopupMenuEthernetAdapaterToPortType();
    QComboBox *popup = window.PopupMenuEthernetAdapter;

    window.PushButtonEthernetDisconnect->setEnabled(true);
    // Row 4 is ttyS1, so the choice stores port 1 and its name, enables Connect and disables
    // Disconnect.
    popup->setCurrentIndex(4);
    EXPECT_EQ(app().gComPort, 1);
    EXPECT_EQ(app().gComPortName, QStringLiteral("ttyS1"));
    EXPECT_TRUE(window.PushButtonEthernetConnect->isEnabled());
    EXPECT_FALSE(window.PushButtonEthernetDisconnect->isEnabled());

    // The separator row does what the no-port row does; the stored name of no
    // port is the same in every language.
    struct Case {
        const char *name;
        qint64 language;
        int row;
    };
    const Case cases[] = {{"separator, English", 0, 1}, {"no port, German", 2, 2}, {"separator, Japanese", 11, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        // Each case first moves to row 3 (port 0), so the move to the target row is a real change
        // of index that the window reacts to, even when the previous case ended on row 2.
        popup->setCurrentIndex(3);
        ASSERT_EQ(app().gComPort, 0);
        popup->setCurrentIndex(c.row);
        EXPECT_EQ(popup->currentIndex(), 2);
        EXPECT_EQ(app().gComPort, -1);
        EXPECT_EQ(app().gComPortName, QStringLiteral("no port selected"));
        EXPECT_FALSE(window.PushButtonEthernetConnect->isEnabled());
        EXPECT_FALSE(window.PushButtonEthernetDisconnect->isEnabled());
    }
}

TEST_F(AdaptersTest, RescanRebuildsAndEndsWithNoPortChosen)
{
    WindowUDPSetup &window = setUp({QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1")});
    app().gDevice = 9;
    app().gComPort = 1;
    window.InitPopupMenuEthernetAdapaterToPortType();
    ASSERT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 4);
    window.PushButtonEthernetDisconnect->setEnabled(true);

    // A port that appeared since shows up at the rescan.
    port->names << QStringLiteral("ttyACM0");
    // Row 0 triggers a rescan. The rebuilt rows end with the newly added ttyACM0, and the
    // selection falls to the no-port row even though port 1 was chosen before.
    window.PopupMenuEthernetAdapter->setCurrentIndex(0);

    EXPECT_EQ(rows(window).mid(3),
              (QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyS1"), QStringLiteral("ttyACM0")}));
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 2);
    EXPECT_EQ(app().gComPort, -1);
    EXPECT_EQ(app().gComPortName, QStringLiteral("no port selected"));
    EXPECT_FALSE(window.PushButtonEthernetConnect->isEnabled());
    EXPECT_FALSE(window.PushButtonEthernetDisconnect->isEnabled());
    EXPECT_FALSE(window.WeAreInitialisingPopupMenus);
}

TEST_F(AdaptersTest, ChoosingAnInterfaceBindsForTheNextConnectionAndDisablesDisconnect)
{
    cards.emplace(QStringList{QStringLiteral("192.168.1.5"), QStringLiteral("10.0.0.7")});
    WindowUDPSetup &window = setUp({});
    app().gDevice = 13;
    app().gEthernetCard = 0;
    window.InitPopupMenuEthernetAdapaterToPortType();

    window.PushButtonEthernetDisconnect->setEnabled(true);
    // Row 4 is the second interface, so gEthernetCard becomes 1.
    window.PopupMenuEthernetAdapter->setCurrentIndex(4);
    EXPECT_EQ(app().gEthernetCard, 1);
    EXPECT_TRUE(window.PushButtonEthernetConnect->isEnabled());
    EXPECT_FALSE(window.PushButtonEthernetDisconnect->isEnabled());

    // Choosing the separator moves the selection to the no-port row and clears the stored
    // interface to -1.
    window.PopupMenuEthernetAdapter->setCurrentIndex(1);
    EXPECT_EQ(window.PopupMenuEthernetAdapter->currentIndex(), 2);
    EXPECT_EQ(app().gEthernetCard, -1);
    EXPECT_FALSE(window.PushButtonEthernetConnect->isEnabled());
}

TEST_F(AdaptersTest, RowsBeyondFortyAreNoPortForSerialAndTheirPositionForNetwork)
{
    // Forty interfaces and forty ports fill rows 3 to 42, so the popup has 43 rows.
    cards.emplace(names(40, QStringLiteral("10.0.0.")));
    WindowUDPSetup &window = setUp(names(40, QStringLiteral("ttyS")));
    QComboBox *popup = window.PopupMenuEthernetAdapter;

    app().gDevice = 9;
    app().gComPort = 39; // on row 42, beyond the recorded rows, yet selected
    window.InitPopupMenuEthernetAdapaterToPortType();
    EXPECT_EQ(popup->count(), 43);
    EXPECT_EQ(popup->currentIndex(), 42);
    // Row 40 still maps to port 37, its row minus the three fixed rows, while row 41 is handled as
    // no port and snaps to row 2.
    popup->setCurrentIndex(40);
    EXPECT_EQ(app().gComPort, 37);
    EXPECT_EQ(app().gComPortName, QStringLiteral("ttyS37"));
    popup->setCurrentIndex(41);
    EXPECT_EQ(popup->currentIndex(), 2);
    EXPECT_EQ(app().gComPort, -1);

    app().gDevice = 13;
    app().gEthernetCard = -1;
    window.InitPopupMenuEthernetAdapaterToPortType();
    // For the network kind, row 42 selects interface 39 (row minus three), keeps the selection and
    // enables Connect.
    popup->setCurrentIndex(42);
    EXPECT_EQ(app().gEthernetCard, 39);
    EXPECT_EQ(popup->currentIndex(), 42);
    EXPECT_TRUE(window.PushButtonEthernetConnect->isEnabled());
}

TEST_F(AdaptersTest, FixedRowsInTheLanguageOfTheLastRebuild)
{
    WindowUDPSetup &window = setUp({});
    app().gDevice = 9;
    struct Case {
        const char *name;
        qint64 language;
        QString rescan;
        QString noPort;
    };
    // Fixed rows are captioned in the language in force at the rebuild: German and Dutch have
    // their own no-port text, French uses a shared one, and Polish falls back to English.
    const Case cases[] = {
        {"English", 0, QStringLiteral("rescan for ports"), QStringLiteral("no port selected")},
        {"German has its own no-port row", 2, QStringLiteral("erneute Schnittstellensuche"),
         QStringLiteral("keine Schnittstelle gewählt")},
        {"Dutch has its own no-port row", 4, QStringLiteral("opnieuw naar poorten zoeken"),
         QStringLiteral("geen interface geselecteerd")},
        {"French takes the shared no-port text", 1, QStringLiteral("rechercher à nouveau les ports"),
         QStringLiteral("port ne choisié pas")},
        {"Polish is English", 25, QStringLiteral("rescan for ports"), QStringLiteral("no port selected")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        window.InitPopupMenuEthernetAdapaterToPortType();
        EXPECT_EQ(rows(window), (QStringList{c.rescan, QString(), c.noPort}));
    }

    // A switch re-captions the window but leaves the rows as they were built.
    App::SetLanguage(2);
    window.AdjustControlsToLanguage();
    EXPECT_EQ(window.PopupMenuEthernetAdapter->itemText(0), QStringLiteral("rescan for ports"));
    EXPECT_EQ(window.StaticTextUnit->text(), QStringLiteral("Zentrale:"));
}

TEST_F(AdaptersTest, PortLabelFollowsTheKindInEveryLanguage)
{
    WindowUDPSetup &window = setUp({});
    for (qint64 language : {0, 2, 11, 25}) {
        for (qint64 device : {9, 13, 14, 0}) {
            SCOPED_TRACE("language " + std::to_string(language) + ", device " + std::to_string(device));
            app().gLanguage = language;
            app().gDevice = device;
            // The port label reads "COM-Port:" only for kind 9 and "Ethernet:" for 13, 14 and 0,
            // with the same text in languages 0, 2, 11 and 25.
            window.AdjustPortLabelToLanguage();
            EXPECT_EQ(window.StaticTextEthernetAdapter->text(),
                      device == 9 ? QStringLiteral("COM-Port:") : QStringLiteral("Ethernet:"));
        }
    }
}

} // namespace
