// The cab-window registry: entries reused lowest first, the limits, the lookup
// by locomotive UID, on real windows of the offscreen platform.
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"
#include "support/AppFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {

class LocoRegistryTest : public AppFixture
{
protected:
    MenuItemArray &entries() { return *m_app->registryArray(QStringLiteral("ControlLocoItem")); }

    WindowControlLoco *openCab(qint64 uid)
    {
        WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
        if (cab)
            cab->SetUID(uid);
        return cab;
    }

    // Closes a cab window as the user does; it is deleted.
    static void closeCab(WindowControlLoco *cab)
    {
        QPointer<WindowControlLoco> guard(cab);
        cab->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(guard.isNull());
    }
};

TEST_F(LocoRegistryTest, FirstCabWindowTakesEntryZeroAtItsPlace)
{
    WindowControlLoco *cab = openCab(0x4001);
    ASSERT_NE(cab, nullptr);
    QAction *entry = entries().item(0);
    EXPECT_EQ(cab->pMenuItemEntry, entry);
    EXPECT_EQ(WindowRegistry::tagWindow(entry->data()), cab);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(cab->pos(), QPoint(300, 450));
    EXPECT_TRUE(cab->isVisible());
    EXPECT_EQ(m_app->windowOrder().window(0), cab);
    EXPECT_EQ(m_app->gControlFensterCount, 1);
    EXPECT_EQ(m_app->gControlLocoMenuItemCount, 1);

    cab->SetName(QStringLiteral("BR 86"));
    EXPECT_EQ(entry->text(), QStringLiteral("BR 86"));
    EXPECT_EQ(cab->windowTitle(), QStringLiteral("BR 86"));
}

TEST_F(LocoRegistryTest, ClosingFreesTheEntryForTheNextWindow)
{
    WindowControlLoco *first = openCab(1);
    closeCab(first);
    QAction *entry = entries().item(0);
    EXPECT_EQ(entry->text(), QStringLiteral("empty window"));
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(WindowRegistry::tagWindow(entry->data()), nullptr);
    EXPECT_EQ(m_app->gControlFensterCount, 0);

    WindowControlLoco *again = openCab(2);
    EXPECT_EQ(again->pMenuItemEntry, entry);
    EXPECT_EQ(again->pos(), QPoint(300, 450));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("empty window")); // until the caller names it
}

TEST_F(LocoRegistryTest, FreedEntryIsReusedBeforeANewOne)
{
    WindowControlLoco *cabs[3] = {openCab(10), openCab(11), openCab(12)};
    EXPECT_EQ(m_app->gControlLocoMenuItemCount, 3);
    closeCab(cabs[1]);

    WindowControlLoco *next = openCab(13);
    EXPECT_EQ(next->pMenuItemEntry, entries().item(1));
    EXPECT_EQ(entries().count(), 3);
    EXPECT_EQ(m_app->gControlLocoMenuItemCount, 3);
    EXPECT_EQ(m_app->gControlFensterCount, 3);

    WindowControlLoco *fourth = openCab(14);
    EXPECT_EQ(fourth->pMenuItemEntry, entries().item(3));
    EXPECT_EQ(m_app->gControlLocoMenuItemCount, 4);
    EXPECT_NE(fourth->pos(), QPoint(300, 450)); // placed by the toolkit
}

TEST_F(LocoRegistryTest, AllEntriesUpToTheMaximumInUseRefuses)
{
    // A cab window carries a pop-up menu, so with the default maximum of 200
    // the pop-up count refuses first (at 122 windows); a lower maximum shows
    // the entries' own limit.
    m_app->gControlFensterMax = 50;
    for (int i = 0; i <= 50; ++i)
        ASSERT_NE(openCab(i), nullptr) << "window " << i;
    const qint64 windows = m_app->windowOrder().count();
    EXPECT_EQ(m_app->NeuesControlLocoFenster(), nullptr);
    EXPECT_EQ(m_app->gControlFensterCount, 51);
    EXPECT_EQ(m_app->gControlLocoMenuItemCount, 51);
    EXPECT_EQ(entries().count(), 51);
    EXPECT_EQ(m_app->windowOrder().count(), windows);
}

TEST_F(LocoRegistryTest, MenuCountCountsWindowsAndTheirPopupMenus)
{
    EXPECT_EQ(m_app->GetNumberOfPopupMenus(), 6);

    // A window with pop-up menus: together with itself they reach 244, the
    // point where the count is 250 and a cab window is refused.
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < 242; ++i)
        new QComboBox(window.get());
    m_app->windowOrder().bringToFront(window.get());
    EXPECT_EQ(m_app->GetNumberOfPopupMenus(), 249);

    new QComboBox(window.get());
    EXPECT_EQ(m_app->GetNumberOfPopupMenus(), 250);
    EXPECT_EQ(m_app->NeuesControlLocoFenster(), nullptr);
    EXPECT_EQ(m_app->gControlFensterCount, 0);
    EXPECT_EQ(WindowRegistry::tagWindow(entries().tag(0)), nullptr);

    delete window->findChild<QComboBox *>();
    EXPECT_NE(m_app->NeuesControlLocoFenster(), nullptr);
}

TEST_F(LocoRegistryTest, LookupByUidTakesTheLowestEntry)
{
    WindowControlLoco *a = openCab(0x4005);
    WindowControlLoco *b = openCab(0x4006);
    WindowControlLoco *c = openCab(0x4005);
    EXPECT_EQ(m_app->GetControlLocoWindow(0x4005), a);
    EXPECT_EQ(m_app->GetControlLocoWindow(0x4006), b);
    EXPECT_EQ(m_app->GetControlLocoWindow(0x4007), nullptr);

    closeCab(a);
    EXPECT_EQ(m_app->GetControlLocoWindow(0x4005), c);
    // A new window has no locomotive yet.
    EXPECT_EQ(m_app->NeuesControlLocoFenster()->GetUID(), -1);
}

TEST_F(LocoRegistryTest, ChoosingAnEntryBringsItsWindowToFront)
{
    WindowControlLoco *behind = openCab(1);
    openCab(2);
    ASSERT_NE(m_app->windowOrder().window(0), behind);
    behind->hide();

    entries().item(0)->trigger();
    EXPECT_EQ(m_app->windowOrder().window(0), behind);
    EXPECT_TRUE(behind->isVisible());

    closeCab(behind);
    EXPECT_TRUE(m_app->_ControlLocoItem_Action(0)); // free entry
    EXPECT_TRUE(m_app->_ControlLocoItem_Action(7)); // no such member
}

} // namespace
