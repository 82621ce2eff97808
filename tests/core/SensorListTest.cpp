// The sensor-list registry: lookup by device identifier, the submenu entries
// made from the ping list, and choosing an entry.
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "link/WindowUDPSetup.h"
#include "operate/WindowKeyboard.h"
#include "support/AppFixture.h"
#include "support/TrafficLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTreeWidget>

namespace {

constexpr qint64 kLinkS88Uid = 0x53383801; // number field 1

class SensorListTest : public AppFixture
{
protected:
    // Each call goes through m_app, so after restartApp() in the case loop below it reads the new
    // App's array.
    MenuItemArray &entries() { return *m_app->registryArray(QStringLiteral("ComSensorListMenuItem")); }

    // The entries' texts, joined by " | ".
    std::string entryTexts()
    {
        // Texts in menu order, so one string comparison checks both the entries' order and their
        // count.
        QStringList texts;
        for (qsizetype i = 0; i < entries().count(); ++i)
            texts << entries().item(i)->text();
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    // A LinkS88 answered a ping and reported its device identifier; the
    // menu refresh makes its entry.
    void pingLinkS88(qint64 uid, qint64 identifier)
    {
        WindowUDPSetup *setup = WindowUDPSetup::instance();
        // The row for the uid has to exist before the next call sets the identifier on it.
        setup->AddPingRow(uid, 64);
        setup->SetGeraeteKenner(uid, identifier);
        // The refresh turns the ping row into an entry; the tests expect that entry right after
        // this call.
        m_app->CheckWindowListMenu(nullptr);
    }

    WindowKeyboard *windowOf(qsizetype index)
    {
        // Maps the entry's tag to its window. It gives null when the tag names no window or the
        // window is not a WindowKeyboard, and the tests use that to see that an entry holds no
        // list.
        return qobject_cast<WindowKeyboard *>(WindowRegistry::tagWindow(entries().tag(index)));
    }
};

TEST_F(SensorListTest, CentralUnitListGoesToTheFirstEntry)
{
    // Identifier 0 matches the number field of the existing "Master-CS2 #0" entry, so the list
    // takes that entry and its text as title instead of appending one.
    WindowKeyboard *list = m_app->FindSensorListWindow(0);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isSensorMode());
    EXPECT_EQ(list->GetGeraeteKenner(), 0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Master-CS2 #0"));
    EXPECT_EQ(windowOf(0), list);
    EXPECT_EQ(entries().count(), 1);
}

TEST_F(SensorListTest, UnknownDeviceGetsANewEntry)
{
    // 7 matches no entry's number field, so a "Feedback sensor list #7" entry is appended at index
    // 1 and tied to the new window; entry 0 stays without one.
    WindowKeyboard *list = m_app->FindSensorListWindow(7);
    EXPECT_EQ(list->GetGeraeteKenner(), 7);
    EXPECT_EQ(entryTexts(), "Master-CS2 #0 | Feedback sensor list #7");
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Feedback sensor list #7"));
    EXPECT_EQ(windowOf(1), list);
    EXPECT_EQ(windowOf(0), nullptr);
}

TEST_F(SensorListTest, LookupMatchesTheNumberFieldOfLinkS88Entries)
{
    pingLinkS88(kLinkS88Uid, 5);
    ASSERT_EQ(entryTexts(), "Master-CS2 #0 | LinkS88 0x53383801 #1 (5)");

    // The entry reads "#1 (5)": lookup goes by the number field after '#', so identifier 1 takes
    // this entry, while 5 in parentheses plays no part.
    WindowKeyboard *list = m_app->FindSensorListWindow(1);
    EXPECT_EQ(list->GetGeraeteKenner(), 1);
    EXPECT_EQ(windowOf(1), list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("LinkS88 0x53383801 #1 (5)"));
    EXPECT_EQ(entries().count(), 2);
}

TEST_F(SensorListTest, SameIdentifierGivesTheSameWindowEvenWhenHidden)
{
    WindowKeyboard *list = m_app->FindSensorListWindow(3);
    list->close();
    // Deferred deletions are flushed first, so a list deleted on close would be gone before the
    // second lookup; the same pointer coming back shows that closing only hides it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(list->isVisible());
    EXPECT_EQ(m_app->FindSensorListWindow(3), list);
    EXPECT_FALSE(list->isVisible()); // returned as it is, not shown
    // Only the central unit's entry and the one for #3; the repeated lookup adds none.
    EXPECT_EQ(entries().count(), 2);
}

TEST_F(SensorListTest, EventsOfManyDevicesMakeNoMoreListsThanTheLimit)
{
    // Any host on the network can send S88 events, each with another device.
    constexpr qint64 kDevices = 8192;
    const qsizetype limit = WindowRegistry::kMaxSensorLists;
    for (qint64 identifier = 1; identifier <= kDevices; ++identifier) {
        // Two key events per identifier; identifiers 1 to 64 fill the limit, and every later one
        // hits it.
        m_app->SetWeichenstellungOfSensor(identifier, 1, CanReplyReceiver::KeyColour::Yellow);
        m_app->SetWeichenstellungOfSensor(identifier, 2, CanReplyReceiver::KeyColour::Invalid);
    }

    qsizetype lists = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        lists += qobject_cast<WindowKeyboard *>(window) != nullptr;
    EXPECT_EQ(lists, limit);
    EXPECT_EQ(entries().count(), limit + 1); // and the central unit's entry, still without a window
    // Past the limit a lookup returns null instead of making a list.
    EXPECT_EQ(m_app->FindSensorListWindow(kDevices + 1), nullptr);
    WindowKeyboard *first = m_app->FindSensorListWindow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->keyState(1), 2) << "lists made before the limit keep working";

    // Matching one exact line shows the limit is logged once, for device 65, the first past the 64
    // lists. Devices 66 to 8192 add no further line.
    const QStringList limitLines = trafficLogTexts().filter(QStringLiteral("limit of 64 lists"));
    EXPECT_EQ(limitLines,
              QStringList(QStringLiteral("No feedback sensor list made for device 65: the limit of 64 lists is "
                                         "reached, events of further new devices are dropped")));
}

TEST_F(SensorListTest, ListIsFoundByTheIdentifierItHoldsNow)
{
    WindowKeyboard *list = m_app->FindSensorListWindow(3);
    // A LinkS88 tells its own identifier.
    list->SetGeraeteKenner(4);
    // After the change to 4, a lookup for 3 no longer finds this list and makes another one, and
    // from then on each identifier keeps returning its own list.
    EXPECT_EQ(m_app->FindSensorListWindow(4), list);
    WindowKeyboard *other = m_app->FindSensorListWindow(3);
    EXPECT_NE(other, list);
    EXPECT_EQ(m_app->FindSensorListWindow(4), list);
    EXPECT_EQ(m_app->FindSensorListWindow(3), other);
}

TEST_F(SensorListTest, OtherKeyboardsAreNeverASensorList)
{
    auto *mm2 = new WindowKeyboard;
    // mm2 has no parent, so it is deleted when the App goes. With mm2 as the context object, Qt
    // drops the connection if mm2 is destroyed first.
    QObject::connect(m_app.get(), &QObject::destroyed, mm2, [mm2] { delete mm2; });
    mm2->SetKeyboardWindowActualSyntax(-1, QStringLiteral("MM2"));
    // mm2 holds identifier 0 and stands at the front of the window order, yet the lookup still
    // passes it over because it is not in sensor mode.
    m_app->windowOrder().bringToFront(mm2);
    ASSERT_EQ(mm2->GetGeraeteKenner(), 0);

    WindowKeyboard *list = m_app->FindSensorListWindow(0);
    EXPECT_NE(list, mm2);
    EXPECT_TRUE(list->isSensorMode());
}

TEST_F(SensorListTest, EntryTextsThatMatchAnIdentifier)
{
    struct Case
    {
        const char *text;
        qint64 identifier;
        bool matches;
    };
    // Number field rules as these cases show. Text without '#' never matches. After the first '#',
    // leading blanks are skipped and the digits up to the next '#' or non-digit count ("#12abc"
    // gives 12, "#3# 4" gives 3). Text with no digits reads as 0.
    const Case cases[] = {
        {"", 0, false},
        {"No number field #", 0, false},
        {"No hash at all", 0, false},
        {"Digits then text #12abc", 12, true},
        {"Field ends at the next hash #3# 4", 3, true},
        {"Leading blank # 8", 8, true},
        {"Text only reads as zero #abc", 0, true},
        {"Other number #9", 8, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh App per case, so entries appended by earlier cases do not linger.
        restartApp();
        // Member 0 would take identifier 0 first.
        entries().item(0)->setText(QStringLiteral("Central unit"));
        entries().append(QString::fromUtf8(c.text));
        m_app->FindSensorListWindow(c.identifier);
        EXPECT_EQ(windowOf(1) != nullptr, c.matches);
        // On a match the lookup takes the appended entry (2 entries); otherwise it appends its own
        // (3).
        EXPECT_EQ(entries().count(), c.matches ? 2 : 3);
    }
}

TEST_F(SensorListTest, ChoosingTheCentralUnitEntryOpensItsListOnce)
{
    entries().item(0)->trigger();
    WindowKeyboard *list = windowOf(0);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isSensorMode());
    EXPECT_EQ(list->GetGeraeteKenner(), 0);
    EXPECT_TRUE(list->isVisible());

    list->hide();
    // Choosing the entry again reuses the hidden window, shows it and puts it at index 0 of the
    // window order.
    EXPECT_TRUE(m_app->_ComSensorListMenuItem_Action(0));
    EXPECT_EQ(windowOf(0), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(m_app->windowOrder().window(0), list);
    EXPECT_TRUE(m_app->_ComSensorListMenuItem_Action(5)); // no such member
}

TEST_F(SensorListTest, ChoosingALinkS88EntryAsksTheModule)
{
    pingLinkS88(kLinkS88Uid, 5);
    entries().item(1)->trigger();
    WindowKeyboard *list = windowOf(1);
    ASSERT_NE(list, nullptr);
    // The list gets the module's identifier 5 from its ping row, not the entry's number field 1.
    // The uid text has no "0x", while the label keeps it.
    EXPECT_EQ(list->GetGeraeteKenner(), 5);
    EXPECT_EQ(list->linkS88UID(), QStringLiteral("53383801"));
    EXPECT_EQ(list->linkS88Label(), QStringLiteral("LinkS88: 0x53383801"));

    // The entry's number field (1) differs from the identifier (5): a lookup
    // for 1 makes a second list and takes the entry over.
    WindowKeyboard *second = m_app->FindSensorListWindow(1);
    EXPECT_NE(second, list);
    EXPECT_EQ(windowOf(1), second);
    EXPECT_EQ(m_app->FindSensorListWindow(5), list);
}

TEST_F(SensorListTest, RefreshRemakesLinkS88EntriesAndKeepsThoseWithWindows)
{
    pingLinkS88(kLinkS88Uid, 5);
    // This entry holds a window before the second module is pinged, and it stays ahead of the
    // remade LinkS88 entries.
    m_app->FindSensorListWindow(9);
    pingLinkS88(0x53383802, 6);
    // Entries without a window are made anew from the ping list, behind those
    // that hold one; a LinkS88 is never entered twice.
    m_app->CheckWindowListMenu(nullptr);
    EXPECT_EQ(entryTexts(),
              "Master-CS2 #0 | Feedback sensor list #9 | LinkS88 0x53383801 #1 (5) | LinkS88 0x53383802 #2 (6)");

    // Entry 2 (the first LinkS88) gets a window, so after the ping list is cleared it survives the
    // refresh, while the second, windowless one is dropped.
    entries().item(2)->trigger();
    WindowUDPSetup::instance()->ListBoxPingResults->clear();
    m_app->CheckWindowListMenu(nullptr);
    EXPECT_EQ(entryTexts(), "Master-CS2 #0 | Feedback sensor list #9 | LinkS88 0x53383801 #1 (5)");
}

} // namespace
