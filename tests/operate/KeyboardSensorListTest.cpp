// A sensor list's device identifier (shown, typed, asked of the LinkS88 over
// each link and set by its answer) and the keyboard windows' titles and menu
// captions in each language.
#include "OperateTestSupport.h"
#include "support/ConnectFixture.h"

#include "can/CANMaster13.h"
#include "core/MenuBar1.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowKeyboard.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// The value the hex text "53383801" must parse to; the request and answer frames below carry it as
// four big-endian bytes.
constexpr qint64 kLinkS88Uid = 0x53383801;

// --- the identifier ---

using KeyboardIdentifierTest = AppFixture;

// The identifier label starts hidden and reads 0. A negative identifier is stored as 0, and any
// set shows the label. The LinkS88 label stays hidden until a UID is set, and clearing the UID
// empties its text without hiding it.
TEST_F(KeyboardIdentifierTest, IdentifierIsNeverNegativeAndShowsInTheLabel)
{
    WindowKeyboard *list = newKeyboard(*m_app, "Sensors");
    EXPECT_TRUE(list->StaticTextGeraetekenner->isHidden());
    EXPECT_EQ(list->StaticTextGeraetekenner->text(), QStringLiteral("ID = 0 (Gerätekenner)"));
    // -5 is stored as 0, so the text is the same as before, yet the label is now shown: setting
    // the identifier reveals it even when the value does not change.
    list->SetGeraeteKenner(-5);
    EXPECT_EQ(list->GetGeraeteKenner(), 0);
    EXPECT_EQ(list->StaticTextGeraetekenner->text(), QStringLiteral("ID = 0 (Gerätekenner)"));
    EXPECT_FALSE(list->StaticTextGeraetekenner->isHidden());
    list->SetGeraeteKenner(12);
    EXPECT_EQ(list->StaticTextGeraetekenner->text(), QStringLiteral("ID = 12 (Gerätekenner)"));

    EXPECT_TRUE(list->StaticTextLinkS88UID->isHidden());
    // An empty UID leaves the hidden label hidden and gives 0 as the integer.
    list->SetLinkS88UID(QString());
    EXPECT_TRUE(list->StaticTextLinkS88UID->isHidden());
    EXPECT_EQ(list->GetLinkS88UIDInteger(), 0);
    // The text is read as hex, so "53383801" gives kLinkS88Uid, and the label shows it with a "0x"
    // prefix.
    list->SetLinkS88UID(QStringLiteral("53383801"));
    EXPECT_EQ(list->linkS88Label(), QStringLiteral("LinkS88: 0x53383801"));
    EXPECT_FALSE(list->StaticTextLinkS88UID->isHidden());
    EXPECT_EQ(list->GetLinkS88UIDInteger(), kLinkS88Uid);
    list->SetLinkS88UID(QString());
    EXPECT_EQ(list->linkS88Label(), QString());
    EXPECT_FALSE(list->StaticTextLinkS88UID->isHidden()) << "cleared, visibility unchanged";
}

// Each typed text goes through the edit, typing and Return sequence, and the identifier becomes
// its leading decimal digits. "12abc" gives 12, "7.9" gives 7, " 42" gives 42 with the blank
// skipped, and "abc", "" and "-3" give 0.
TEST_F(KeyboardIdentifierTest, TypedTextsGiveTheirLeadingNumber)
{
    const std::pair<const char *, qint64> cases[] = {
        {"12abc", 12}, {"abc", 0}, {"7.9", 7}, {"", 0}, {" 42", 42}, {"-3", 0},
    };
    for (const auto &[typed, identifier] : cases) {
        SCOPED_TRACE(typed);
        WindowKeyboard *list = newKeyboard(*m_app, "Sensors");
        // Starting each case from 4 shows that the edit field opens pre-filled with the current
        // identifier.
        list->SetGeraeteKenner(4);
        list->show();
        // The label's resting place, to check that it moves 55 pixels left while editing and comes
        // back after Return.
        const QPoint home = list->StaticTextGeraetekenner->pos();

        // Opening the editor shows the field, cuts the label to "ID = " and shifts it left by 55.
        list->BevelButtonEditGeraetekenner_Action();
        EXPECT_TRUE(list->EditFieldGeraetekenner->isVisible());
        EXPECT_EQ(list->EditFieldGeraetekenner->text(), QStringLiteral("4"));
        EXPECT_EQ(list->StaticTextGeraetekenner->text(), QStringLiteral("ID = "));
        EXPECT_EQ(list->StaticTextGeraetekenner->pos(), home - QPoint(55, 0));

        list->EditFieldGeraetekenner->setText(QString::fromUtf8(typed));
        // The keypad's Enter key leaves the editor open, and only Return commits the text.
        QTest::keyClick(list->EditFieldGeraetekenner, Qt::Key_Enter);
        EXPECT_TRUE(list->EditFieldGeraetekenner->isVisible()) << "Enter is not Return";
        QTest::keyClick(list->EditFieldGeraetekenner, Qt::Key_Return);
        EXPECT_FALSE(list->EditFieldGeraetekenner->isVisible());
        EXPECT_EQ(list->GetGeraeteKenner(), identifier);
        EXPECT_EQ(list->StaticTextGeraetekenner->pos(), home);
        // Each case has a fresh window, deleted here rather than left until the App goes.
        delete list;
    }
    // Opened and closed unchanged, the identifier stays.
    WindowKeyboard *list = newKeyboard(*m_app, "Sensors");
    list->SetGeraeteKenner(9);
    // A second call closes the editor and commits the field, whose text is still "9", so the
    // identifier is unchanged and the full label comes back.
    list->BevelButtonEditGeraetekenner_Action();
    list->BevelButtonEditGeraetekenner_Action();
    EXPECT_EQ(list->GetGeraeteKenner(), 9);
    EXPECT_EQ(list->StaticTextGeraetekenner->text(), QStringLiteral("ID = 9 (Gerätekenner)"));
}

// --- the request and its answer ---

class KeyboardRequestTest : public ConnectFixture
{
protected:
    // The base setup runs first, and open() follows it; each test then attaches the central unit
    // it needs.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
    }
    // The fake central unit that the UDP link is connected to; the TCP check makes its own.
    FakeCentralUnit unit;
};

TEST_F(KeyboardRequestTest, RequestGoesOutOnTheChosenLinkWithItsCode)
{
    // The expected request: command 0x00, no response bit, the hash of the link that carries it,
    // then the UID as four big-endian bytes and a final 0x0C.
    const auto request = [](const QByteArray &hash) {
        return CanFrame::build(0x00, false, hash, CanFrame::be32(kLinkS88Uid) + char(0x0C));
    };
    WindowKeyboard *list = newKeyboard(*m_app, "Sensors");
    list->SetLinkS88UID(QStringLiteral("53383801"));

    // After each link is connected, the request shows up exactly once on that link, with that
    // link's hash.
    connectUdp(unit);
    unit.clearReceived();
    list->RequestRealGeraetekenner();
    ASSERT_TRUE(unit.waitForReceived(1));
    EXPECT_EQ(unit.received(), QList<QByteArray>{request(m_app->gBroadcastOutDevice->myCAN->pCS2HashString)});

    FakeCentralUnit tcpUnit;
    connectTcp(tcpUnit);
    tcpUnit.clearReceived();
    list->RequestRealGeraetekenner();
    ASSERT_TRUE(tcpUnit.waitForReceived(1));
    EXPECT_EQ(tcpUnit.received(), QList<QByteArray>{request(m_app->gEthernetDevice->myCAN->pCS2HashString)});

    // The serial fake's list of writes is checked straight after the call, with no wait.
    connectSerial();
    serialPort->writes.clear();
    list->RequestRealGeraetekenner();
    EXPECT_EQ(serialPort->writes, QList<QByteArray>{request(m_app->gSerialDevice->myCAN->pCS2HashString)});

    // No UID, or one of 0: nothing.
    serialPort->writes.clear();
    // An empty UID, "0" and text that is not hex each leave nothing to ask, so none of them writes
    // a frame.
    for (const char *uid : {"", "0", "xyz"}) {
        list->SetLinkS88UID(QString::fromLatin1(uid));
        list->RequestRealGeraetekenner();
    }
    EXPECT_TRUE(serialPort->writes.isEmpty());
}

// Triggering a sensor-list menu entry opens its window. A LinkS88 entry also sends the request,
// and the answer updates every list of that UID.
TEST_F(KeyboardRequestTest, ChoosingALinkS88EntryAsksItAndTheAnswerSetsEveryListOfTheUid)
{
    connectUdp(unit);
    // The appended entry's text carries the UID and "(5)"; the window it opens gets identifier 5.
    MenuItemArray &entries = *m_app->registryArray(QStringLiteral("ComSensorListMenuItem"));
    entries.append(QStringLiteral("LinkS88 0x53383801 #1 (5)"));
    unit.clearReceived();
    // Entry 1 is the appended one. Its window is found by the entry's tag, and a command 0x00
    // frame goes out.
    entries.item(1)->trigger();
    auto *first = qobject_cast<WindowKeyboard *>(App::tagWindow(entries.tag(1)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGeraeteKenner(), 5);
    ASSERT_TRUE(unit.waitForReceived(1));
    EXPECT_EQ(CanFrame::decode(unit.received().constFirst()).command, 0x00);

    // The central unit's own entry sends nothing.
    unit.clearReceived();
    // Entry 0 opens a window too, but nothing arrives within 150 ms.
    entries.item(0)->trigger();
    ASSERT_NE(App::tagWindow(entries.tag(0)), nullptr);
    EXPECT_FALSE(unit.waitForReceived(1, 150));

    // A second list with the same UID is brought to the front. A third, from
    // FindSensorListWindow(8), has identifier 8 and a different UID.
    WindowKeyboard *second = newKeyboard(*m_app, "Sensors");
    second->SetLinkS88UID(QStringLiteral("53383801"));
    m_app->windowOrder().bringToFront(second);
    WindowKeyboard *other = m_app->FindSensorListWindow(8);
    other->SetLinkS88UID(QStringLiteral("53383802"));

    // The LinkS88 answers with identifier 0x0102.
    CANMaster13 codec(m_app.get());
    codec.Init();
    codec.ParseReplyZelm(
        CanFrame::build(0x00, true, QByteArray::fromHex("0300"), CanFrame::be32(kLinkS88Uid) + QByteArray::fromHex("0c0102")));
    // Both lists of the answered UID take 0x0102, which is 258 in the label. The list of the other
    // UID keeps 8.
    EXPECT_EQ(first->GetGeraeteKenner(), 0x0102);
    EXPECT_EQ(second->GetGeraeteKenner(), 0x0102);
    EXPECT_EQ(first->StaticTextGeraetekenner->text(), QStringLiteral("ID = 258 (Gerätekenner)"));
    EXPECT_EQ(other->GetGeraeteKenner(), 8);
}

// --- texts ---

using KeyboardTextsTest = AppFixture;

// Each row sets gLanguage, builds a window in a mode and checks its title after
// AdjustMenusToLanguage. Languages 10 and 25 give the same titles as 0. A sensor list with
// identifier 0 is titled the same in languages 2 and 11. An unknown mode gets "Keyboard".
TEST_F(KeyboardTextsTest, TitlesAndCaptionsFollowTheLanguage)
{
    struct Row
    {
        qint64 language;
        const char *mode;
        qint64 identifier;
        const char *title;
    };
    const Row rows[] = {
        {0, "MM2", 0, "Keyboard   MM2"},
        {0, "DCC", 0, "Keyboard   DCC"},
        {0, "Memory-Routes", 0, "Memory  routes"},
        {2, "Memory-Routes", 0, "Memory  Fahrstrassen"},
        {1, "Memory-Routes", 0, "Mémoire-itinéraires"},
        {11, "Memory-Routes", 0, "メモリのルート   Memory  routes"},
        {11, "MM2", 0, "キーボード   MM2"},
        {10, "Memory-Routes", 0, "Memory  routes"},
        {25, "DCC", 0, "Keyboard   DCC"},
        {2, "Sensors", 0, "Master-CS2 #0"},
        {11, "Sensors", 0, "Master-CS2 #0"},
        {0, "Sensors", 5, "Feedback sensor list #5"},
        {0, "none", 0, "Keyboard"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.language) + " " + row.mode);
        m_app->gLanguage = row.language;
        WindowKeyboard *window = newKeyboard(*m_app, row.mode);
        // Only nonzero rows set the identifier; the others keep the new window's 0.
        if (row.identifier)
            window->SetGeraeteKenner(row.identifier);
        window->AdjustMenusToLanguage();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.title));
        // The identifier edit button is hidden exactly when the window is not in sensor mode.
        EXPECT_EQ(window->BevelButtonEditGeraetekenner->isHidden(), !window->isSensorMode());
        delete window;
    }

    // The captions of the menu bar itself.
    m_app->gLanguage = 2;
    newKeyboard(*m_app, "MM2")->AdjustMenusToLanguage();
    MenuBar1 &menus = m_app->menuBar1();
    EXPECT_EQ(menus.item(QStringLiteral("FileClose"))->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(menus.item(QStringLiteral("CommunicateMemoryRoutes"))->text(), QStringLiteral("Memory  Fahrstrassen..."));
    m_app->gLanguage = 10;
    newKeyboard(*m_app, "MM2")->AdjustMenusToLanguage();
    EXPECT_EQ(menus.item(QStringLiteral("FileClose"))->text(), QStringLiteral("Close"));
    EXPECT_EQ(menus.item(QStringLiteral("CommunicateKeyboardMM2"))->text(), QStringLiteral("Keyboard   MM2..."));
    EXPECT_EQ(menus.item(QStringLiteral("CommunicateKeyboardDCC"))->text(), QStringLiteral("Keyboard   DCC..."));
}

TEST_F(KeyboardTextsTest, NewIdentifierShowsInTheTitleAtTheNextActivation)
{
    WindowKeyboard *list = newKeyboard(*m_app, "Sensors");
    // The second action below closes the editor and commits "6" without Return.
    list->SetGeraeteKenner(5);
    list->AdjustMenusToLanguage();
    list->BevelButtonEditGeraetekenner_Action();
    list->EditFieldGeraetekenner->setText(QStringLiteral("6"));
    list->BevelButtonEditGeraetekenner_Action();
    EXPECT_EQ(list->GetGeraeteKenner(), 6);
    // Committing changes the identifier but not the title, which keeps 5 until the window receives
    // a WindowActivate event.
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Feedback sensor list #5"));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(list, &activate);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Feedback sensor list #6"));

    // The language switch re-titles open keyboards.
    m_app->windowOrder().bringToFront(list);
    // Switching the language re-titles the keyboard in front with that language's sensor-list
    // string plus " #6".
    App::SetLanguage(2);
    EXPECT_EQ(list->windowTitle(), App::LanguageStringSingleListOfSensors() + QStringLiteral(" #6"));
}

} // namespace
