// The window order and the Window menu, on real windows of the offscreen platform.
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"
#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Opens real windows of several kinds and records them in m_windows. TearDown deletes them before
// the fixture's own TearDown runs.
class WindowMenuTest : public AppFixture
{
protected:
    void TearDown() override
    {
        closeAll();
        AppFixture::TearDown();
    }

    // A window in front of all others: "Title" a document window,
    // "cab:Title" a cab window of the registry, "dialog:" and "sheet:" the
    // two other kinds, "hidden:" a document window shown once and hidden.
    QWidget *open(const QString &spec)
    {
        // A spec without a colon gives the whole spec as its kind, which matches no kind and so
        // makes a document window. The title is the part after the last colon, so a colon inside a
        // title cuts it short.
        const QString kind = spec.section(QLatin1Char(':'), 0, 0);
        const QString title = spec.section(QLatin1Char(':'), -1);
        QWidget *window = nullptr;
        if (kind == QLatin1String("cab")) {
            WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
            cab->SetName(title);
            window = cab;
        } else {
            Qt::WindowFlags flags = Qt::Window;
            if (kind == QLatin1String("dialog"))
                flags = Qt::Dialog;
            else if (kind == QLatin1String("sheet"))
                flags = Qt::Sheet;
            window = new QWidget(nullptr, flags);
            window->setWindowTitle(title);
            window->resize(120, 80);
            m_app->windowOrder().bringToFront(window);
            // Brought to front and then hidden, so the order already holds it when it disappears.
            if (kind == QLatin1String("hidden"))
                window->hide();
        }
        // Held as QPointer, so windows deleted elsewhere become null and closeAll skips them.
        m_windows.append(window);
        return window;
    }

    // Opens the windows of a scene given front to back.
    void openScene(const QStringList &frontToBack)
    {
        // Each opened window goes in front, so the list is opened back to front. For {"Main",
        // "cab:Loco 1"}, Loco 1 opens first and Main ends up in front.
        for (auto it = frontToBack.crbegin(); it != frontToBack.crend(); ++it)
            open(*it);
    }

    void closeAll()
    {
        for (const QPointer<QWidget> &window : std::as_const(m_windows))
            delete window.data();
        m_windows.clear();
        // Lets events left by the deletions run before the next case.
        QCoreApplication::processEvents();
    }

    MenuItemArray &entries() { return *m_app->registryArray(QStringLiteral("WindowListMenuItem")); }

    // The Window menu after a rebuild: "title@tag", "*" when checked, "-" for
    // the separator, " (disabled)" for a disabled entry.
    std::string windowMenu()
    {
        // The menu is rebuilt on every read, so each reading reflects the current window order.
        m_app->CreateWindowListMenuItem();
        QStringList menu;
        for (qsizetype i = 0; i < entries().count(); ++i) {
            const QAction *entry = entries().item(i);
            if (entry->isSeparator()) {
                menu << QStringLiteral("-");
                continue;
            }
            // The tag is the window's place in the window order, and -1 for the none entry.
            QString line = entry->text() + QLatin1Char('@') + QString::number(entry->data().toLongLong());
            if (entry->isChecked())
                line += QLatin1Char('*');
            if (!entry->isEnabled())
                line += QStringLiteral(" (disabled)");
            menu << line;
        }
        return menu.join(QStringLiteral(" | ")).toStdString();
    }

    QList<QPointer<QWidget>> m_windows;
};

TEST_F(WindowMenuTest, NoWindowGivesOneDisabledNoneEntry)
{
    EXPECT_EQ(windowMenu(), "none@-1 (disabled)");
}

TEST_F(WindowMenuTest, EntriesFollowTheWindowOrderInTwoGroups)
{
    struct Case
    {
        const char *name;
        QStringList scene; // front to back
        std::string menu;
    };
    // Entries are expected in two groups: first the windows that are not cab windows, then a
    // separator, then the cab windows. Each group follows the window order, and each entry keeps
    // its order index as its tag. Only the front window is checked. A dialog is listed only when
    // it is in front.
    const Case cases[] = {
        {"start window in front of two cab windows",
         {"Main", "cab:Loco 2", "cab:Loco 1"},
         "Main@0* | - | Loco 2@1 | Loco 1@2"},
        {"only cab windows: no separator",
         {"cab:Loco 2", "cab:Loco 1"},
         "Loco 2@0* | Loco 1@1"},
        {"cab window in front of an editor",
         {"cab:Loco 1", "Editor", "cab:Loco 2"},
         "Editor@1 | - | Loco 1@0* | Loco 2@2"},
        {"dialog in front is entered, a dialog further back is not",
         {"dialog:Ask", "Main", "dialog:Later"},
         "Ask@0* | Main@1"},
        {"sheet in front of a cab window",
         {"sheet:Sheet", "cab:Loco 1"},
         "Sheet@0* | - | Loco 1@1"},
        {"two windows of the same title",
         {"Log", "Log"},
         "Log@0* | Log@1"},
        {"a hidden window stays listed, behind the shown ones",
         {"Main", "Editor", "hidden:Keys"},
         "Main@0* | Editor@1 | Keys@2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openScene(c.scene);
        EXPECT_EQ(windowMenu(), c.menu);
        closeAll();
    }
}

TEST_F(WindowMenuTest, EntriesShowTheTitleAsTheTitleBarDoes)
{
    struct Case
    {
        const char *title;
        bool modified;
        std::string menu;
    };
    // A doubled placeholder stands for a literal "[*]". A single one becomes "*" when the window
    // is modified and vanishes when it is not. An unclosed "[*" is left alone.
    const Case cases[] = {
        {"Zelm-Aide[*]", false, "Zelm-Aide@0*"},
        {"Editor[*]", true, "Editor*@0*"},
        {"Log [*][*]", false, "Log [*]@0*"},
        {"[*][*][*]x", true, "[*]*x@0*"},
        {"[*][*][*][*]", true, "[*][*]@0*"},
        {"a[*]b[*]c", false, "abc@0*"},
        {"a[*]b[*]c", true, "a*b*c@0*"},
        {"[*", false, "[*@0*"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        QWidget *window = open(QStringLiteral("Main"));
        window->setWindowTitle(QString::fromUtf8(c.title));
        window->setWindowModified(c.modified);
        EXPECT_EQ(windowMenu(), c.menu);
        closeAll();
    }
}

TEST_F(WindowMenuTest, RebuildingTwiceGivesTheSameMenu)
{
    openScene({"Main", "cab:Loco 1", "Editor"});
    const std::string first = windowMenu();
    EXPECT_EQ(windowMenu(), first);
    // Three windows and one separator: a second rebuild replaces the entries and does not append
    // to them.
    EXPECT_EQ(entries().count(), 4);
}

TEST_F(WindowMenuTest, ClosedWindowDropsOut)
{
    openScene({"Main", "cab:Loco 1"});
    delete m_windows.takeFirst().data(); // the cab window, opened first
    // With its last cab window gone, the separator goes too.
    EXPECT_EQ(windowMenu(), "Main@0*");
    m_windows.first()->close();
    QCoreApplication::processEvents();
    // Closed but not deleted is hidden: still a window of the program.
    EXPECT_EQ(windowMenu(), "Main@0*");
}

TEST_F(WindowMenuTest, ChoosingAnEntryBringsItsWindowToFront)
{
    openScene({"Main", "Editor", "hidden:Keys"});
    windowMenu();
    // The hidden window was opened first, so it is first in m_windows. Choosing its entry should
    // show it again and move it to the front.
    entries().item(2)->trigger(); // Keys, hidden
    EXPECT_TRUE(m_windows.first()->isVisible());
    EXPECT_EQ(m_app->windowOrder().window(0), m_windows.first().data());
    EXPECT_EQ(windowMenu().substr(0, 7), "Keys@0*");
}

TEST_F(WindowMenuTest, ChoosingNoneSeparatorOrAStaleIndexDoesNothing)
{
    windowMenu();
    EXPECT_TRUE(m_app->_WindowListMenuItem_Action(0)); // "none"
    openScene({"Main", "cab:Loco 1"});
    windowMenu();
    const QList<QWidget *> before = m_app->windowOrder().windows();
    EXPECT_TRUE(m_app->_WindowListMenuItem_Action(1)); // the separator
    // The action reports true even for entries that do nothing. The test checks that the window
    // order is unchanged.
    EXPECT_TRUE(m_app->_WindowListMenuItem_Action(9)); // no such member
    // Gives the first entry a tag past the end of the window order.
    entries().setTag(0, qint64(5));                    // beyond the window list
    EXPECT_TRUE(m_app->_WindowListMenuItem_Action(0));
    EXPECT_EQ(m_app->windowOrder().windows(), before);
}

TEST_F(WindowMenuTest, ActivationByTheWindowSystemMovesAWindowToFront)
{
    openScene({"Front", "Behind"});
    QWidget *behind = m_windows.first();
    behind->activateWindow();
    QElapsedTimer timer;
    timer.start();
    // Activation arrives through the window system's events, so the test pumps in 20 ms slices for
    // up to two seconds.
    while (m_app->windowOrder().window(0) != behind && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(m_app->windowOrder().window(0), behind);
}

TEST_F(WindowMenuTest, PopupsAndToolWindowsAreNotListed)
{
    auto popup = std::make_unique<QWidget>(nullptr, Qt::Popup);
    auto tool = std::make_unique<QWidget>(nullptr, Qt::Tool);
    popup->show();
    tool->show();
    // Both are shown, but neither joins the window order.
    EXPECT_EQ(m_app->windowOrder().count(), 0);
}

} // namespace
