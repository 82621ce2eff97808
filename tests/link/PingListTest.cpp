// The ping list (one row per device heard, the identifier asked once) and the
// LinkS88 entries it gives the feedback-sensor-lists submenu.
#include "support/UdpLinkedFixture.h"

#include "can/CanFrame.h"
#include "core/MenuItemArray.h"
#include "operate/WindowKeyboard.h"

#include <QAction>

namespace {

constexpr qint64 kLinkS88Base = 0x53383800;

class PingListTest : public UdpLinkedFixture
{
protected:
    ListBox &pings() { return *setup->ListBoxPingResults; }
    MenuItemArray &entries() { return *m_app->registryArray(QStringLiteral("ComSensorListMenuItem")); }

    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (qint64 r = 0; r < pings().ListCount(); ++r)
            texts.push_back((pings().Cell(r, 0) + QLatin1Char('/') + pings().Cell(r, 1) + QLatin1Char('/')
                             + pings().Cell(r, 2))
                                .toStdString());
        return texts;
    }

    std::vector<std::string> entryTexts()
    {
        m_app->CheckWindowListMenu(nullptr);
        std::vector<std::string> texts;
        for (qsizetype i = 0; i < entries().count(); ++i)
            texts.push_back(entries().item(i)->text().toStdString());
        return texts;
    }

    // The UIDs of the identifier requests the fake central unit received,
    // waiting for the expected number of frames (a short while for none).
    std::vector<qint64> identifierRequests(int expected)
    {
        std::vector<qint64> uids;
        for (const QByteArray &frame : receivedAfter(qMax(expected, 1), expected > 0 ? 2000 : 200)) {
            const CanFrame::Fields f = CanFrame::decode(frame);
            if (f.command == 0 && !f.response && f.data[4] == 0x0C)
                uids.push_back(f.uid);
        }
        return uids;
    }
};

TEST_F(PingListTest, EachDeviceIsListedOnceAndAskedForItsIdentifierOnce)
{
    m_app->AddPingResult(0x47435E21, 0x0010);
    m_app->AddPingResult(kLinkS88Base + 1, 64);
    // The same devices again, one of them under another type: nothing changes.
    m_app->AddPingResult(0x47435E21, 0x0010);
    m_app->AddPingResult(kLinkS88Base + 1, 0xEEEE);
    m_app->AddPingResult(-1, 64);

    EXPECT_EQ(rows(), (std::vector<std::string>{"47435E21/16/", "53383801/64/"}));
    EXPECT_EQ(identifierRequests(2), (std::vector<qint64>{0x47435E21, kLinkS88Base + 1}));
}

TEST_F(PingListTest, WithoutTheSetupWindowNothingIsListedOrAsked)
{
    delete setup;
    m_app->AddPingResult(kLinkS88Base + 1, 64);
    EXPECT_EQ(WindowUDPSetup::existing(), nullptr);
    EXPECT_TRUE(identifierRequests(0).empty());
    EXPECT_EQ(m_app->GetLinkS88FromPingList(), QString());
    EXPECT_EQ(entryTexts(), std::vector<std::string>{"Master-CS2 #0"});
}

TEST_F(PingListTest, IdentifierAnswersFillTheColumnOfTheirUidOnly)
{
    m_app->AddPingResult(kLinkS88Base + 1, 64);
    m_app->AddPingResult(kLinkS88Base + 2, 64);
    m_app->SetPingListGeraeteKenner(kLinkS88Base + 2, 6);
    m_app->SetPingListGeraeteKenner(0x12345678, 9); // not listed
    EXPECT_EQ(rows(), (std::vector<std::string>{"53383801/64/", "53383802/64/6"}));
    EXPECT_EQ(m_app->GetLinkS88FromPingList(), QStringLiteral("53383801||53383802|6"));
}

TEST_F(PingListTest, SubmenuHasAnEntryPerLinkS88)
{
    struct Case
    {
        const char *name;
        qint64 uid;
        QString type;
        qint64 identifier; // -1: not answered yet
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"with identifier", kLinkS88Base + 1, "64", 5, {"Master-CS2 #0", "LinkS88 0x53383801 #1 (5)"}},
        {"identifier not known yet", kLinkS88Base + 1, "64", -1, {"Master-CS2 #0", "LinkS88 0x53383801 #1 ()"}},
        {"a UID below the LinkS88 range", 0x40, "64", 3, {"Master-CS2 #0", "LinkS88 0x00000040 #-1396193216 (3)"}},
        {"another type", kLinkS88Base + 1, "16", 5, {"Master-CS2 #0"}},
        {"only exactly 64 selects", kLinkS88Base + 1, "064", 5, {"Master-CS2 #0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pings().DeleteAllRows();
        pings().AddRow(QStringList{App::HexFormat(c.uid, 8), c.type});
        if (c.identifier >= 0)
            m_app->SetPingListGeraeteKenner(c.uid, c.identifier);
        EXPECT_EQ(entryTexts(), c.entries);
    }
}

TEST_F(PingListTest, RebuildKeepsOpenedEntriesAndRenewsTheOthers)
{
    m_app->AddPingResult(kLinkS88Base + 1, 64);
    m_app->AddPingResult(kLinkS88Base + 2, 64);
    m_app->SetPingListGeraeteKenner(kLinkS88Base + 2, 6);
    ASSERT_EQ(entryTexts(), (std::vector<std::string>{"Master-CS2 #0", "LinkS88 0x53383801 #1 ()",
                                                      "LinkS88 0x53383802 #2 (6)"}));

    // The user opens the first LinkS88 before its identifier is known.
    entries().item(1)->trigger();
    ASSERT_NE(App::tagWindow(entries().tag(1)), nullptr);
    m_app->SetPingListGeraeteKenner(kLinkS88Base + 1, 5);

    // The opened entry keeps its place and text; the identifier gives a second
    // entry for the same device; the rebuild adds nothing twice.
    const std::vector<std::string> expected{"Master-CS2 #0", "LinkS88 0x53383801 #1 ()", "LinkS88 0x53383801 #1 (5)",
                                            "LinkS88 0x53383802 #2 (6)"};
    EXPECT_EQ(entryTexts(), expected);
    EXPECT_EQ(entryTexts(), expected);

    // Its window gone, the entry goes with the next rebuild.
    delete App::tagWindow(entries().tag(1));
    EXPECT_EQ(entryTexts(), (std::vector<std::string>{"Master-CS2 #0", "LinkS88 0x53383801 #1 (5)",
                                                      "LinkS88 0x53383802 #2 (6)"}));
}

TEST_F(PingListTest, WithoutLinkS88OnlyTheUnopenedEntriesGo)
{
    WindowKeyboard *list = m_app->FindSensorListWindow(9);
    ASSERT_NE(list, nullptr);
    entries().append(QStringLiteral("LinkS88 0x53383807 #7 (7)"));
    m_app->AddPingResult(0x47435E21, 0x0010);
    EXPECT_EQ(entryTexts(), (std::vector<std::string>{"Master-CS2 #0", "Feedback sensor list #9"}));
}

} // namespace
