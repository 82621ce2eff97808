/*
 * Tests the shared menu bar that every window shows: its layout, captions, item arrays, enabling,
 * and where each triggered item goes. Each window gets its bar through window(), which keeps
 * ownership in m_windows until the test erases it or TearDown clears it. putInFront installs a
 * front-window source and runs enabling at once, so a test reads isEnabled right after the call.
 * ClientWindow stands in for a window that claims some items: the bar asks it through MenuClient
 * whether it handles an item, sends those items to it, and lets it disable items after the bar's
 * own rules have run.
 */
#include "support/AppFixture.h"

#include "core/MenuBar1.h"
#include "core/DocumentWindow.h"
#include "core/MenuClient.h"
#include "core/WindowMain.h"
#include "help/WindowHelp.h"
#include "operate/WindowKeyboard.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// A window that handles a settable set of items and records what reached it.
class ClientWindow : public QMainWindow, public MenuClient
{
public:
    // The handled list is moved into the member; with the default empty list the window claims no
    // item, so window items stay disabled for it.
    explicit ClientWindow(QStringList handled = {})
        : handled(std::move(handled))
    {
    }

    // Both enabling and routing go through this check, and tests change handled between calls to
    // see that it is asked again rather than cached.
    bool handlesMenuItem(const QString &name) const override { return handled.contains(name); }
    // Names are appended in arrival order, so a test can check the order in which the window and
    // App received items.
    void menuAction(const QString &name) override { received << name; }
    void enableMenuItems(MenuBar1 &menus) override
    {
        // std::as_const keeps the range-for from detaching the implicitly shared QStringList.
        for (const QString &name : std::as_const(disabledByWindow))
            menus.item(name)->setEnabled(false);
    }

    // Items the window claims; tests may rewrite it at any time, and only the next enabling pass
    // or shortcut sees the change.
    QStringList handled;
    QStringList disabledByWindow;
    QStringList received;
};

// Turns a menu into a flat list for order-sensitive comparison: "-" for a separator, the submenu's
// object name for an entry that opens a submenu, and the action's object name otherwise.
QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    const auto actions = menu->actions();
    for (const QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("-")
                  : action->menu()      ? action->menu()->objectName()
                                        : action->objectName());
    return names;
}

} // namespace

class MenuBar1Test : public AppFixture
{
protected:
    // The test windows are deleted here, before the base fixture's teardown runs.
    void TearDown() override
    {
        m_windows.clear();
        AppFixture::TearDown();
    }

    MenuBar1 &menus() { return app().menuBar1(); }
    QAction *item(const char *name) { return menus().item(QString::fromLatin1(name)); }

    // Builds a W from the forwarded arguments, gives it a menu bar, and keeps it owned; the
    // returned raw pointer stays valid until the entry is erased or teardown clears the list.
    template <typename W = QMainWindow, typename... Args>
    W *window(Args &&...args)
    {
        auto owned = std::make_unique<W>(std::forward<Args>(args)...);
        W *raw = owned.get();
        menus().createMenuBarFor(raw);
        m_windows.push_back(std::move(owned));
        return raw;
    }

    // Menus act for the window the test puts in front.
    void putInFront(QWidget *front)
    {
        // A QPointer, so the source yields nullptr instead of a dangling pointer once the window
        // is deleted.
        m_front = front;
        menus().setFrontWindowSource([this] { return m_front.data(); });
        menus().enableMenuItems(front);
    }

    // Deleting through unique_ptr<QWidget> reaches the derived destructor because QWidget's
    // destructor is virtual.
    std::vector<std::unique_ptr<QWidget>> m_windows;
    QPointer<QWidget> m_front;
};

// An entry that opens a submenu appears under the submenu's name, so FileOpenRecentFiles and
// HelpSetLanguage are checked again on their own.
TEST_F(MenuBar1Test, TheBarHasTheFiveMenusWithTheirItemsInLayoutOrder)
{
    QMainWindow *w = window();
    QStringList top;
    const auto bars = w->menuBar()->actions();
    for (const QAction *action : bars)
        top << action->menu()->objectName();
    EXPECT_EQ(top, QStringList({"FileMenu", "CommunicateMenu", "EditMenu", "WindowListMenu", "HelpMenu"}));

    EXPECT_EQ(actionNames(menus().menu("FileMenu")),
              QStringList({"FileOpen", "FileOpenFolder", "FileOpenRecentFiles", "FileSave", "FileSaveAs", "FileClose",
                           "-", "FileQuit"}));
    EXPECT_EQ(actionNames(menus().menu("FileOpenRecentFiles")),
              QStringList({"FileOpenRecentFileItem_0", "-", "FileOpenRecentFileClear"}));
    EXPECT_EQ(actionNames(menus().menu("CommunicateMenu")),
              QStringList({"CommunicateSetupMenuitem", "CommunicateDownloadFilesCS2MenuItem",
                           "CommunicateDownloadFilesCS3MenuItem", "CommunicateGetDatastreamCS3MenuItem",
                           "CommunicateProtocolMenuItem", "CommunicateCommandsendMenuItem", "CommunicateKeyboardMM2",
                           "CommunicateKeyboardDCC", "CommunicateMemoryRoutes", "ComFeedbackSensorLists",
                           "ExtrasStoppuhr", "CommunicateCS2Specials", "CommunicateCS2Hash", "CommunicateCS2MfxCVProg",
                           "-", "ControlLocoItem_0"}));
    EXPECT_EQ(actionNames(menus().menu("EditMenu")),
              QStringList({"EditUndo", "-", "EditCut", "EditCopy", "EditCopySpecial", "EditPaste", "EditClear",
                           "EditShowInWindow", "EditShowInM4CVWin", "-", "EditSelectAll", "EditDeselectAll",
                           "EditCopyAllWithHeader", "EditRecalcSensorAddr", "-", "ViewZoomIn", "ViewZoomOut",
                           "ViewZoomDefault"}));
    EXPECT_EQ(actionNames(menus().menu("HelpMenu")),
              QStringList({"HelpMenuLongAdr", "HelpMenuCV29", "HelpMenuHexToDec", "HelpMenuGeneralHelp",
                           "HelpMenuGeneralM4CV", "HelpMenuGeneralNews", "AboutMenuItem", "-", "HelpSetLanguage",
                           "PreferencesMenuItem"}));
    EXPECT_EQ(actionNames(menus().menu("HelpSetLanguage")),
              QStringList({"HelpLanguageJapanese", "HelpLanguageGerman", "HelpLanguageItalian", "HelpLanguageFrench",
                           "HelpLanguageDutch", "HelpLanguageSpanish", "HelpLanguageEnglish", "HelpLanguageSwedish",
                           "HelpLanguagePortugues", "HelpLanguageDanish", "HelpLanguageNorwegian"}));
    // Every language entry must carry an icon, not only a caption.
    for (const QAction *language : menus().menu("HelpSetLanguage")->actions())
        EXPECT_FALSE(language->icon().isNull()) << language->objectName().toStdString();

    EXPECT_EQ(menus().item("NoSuchItem"), nullptr);
    EXPECT_EQ(menus().menu("NoSuchMenu"), nullptr);
    EXPECT_EQ(menus().array("NoSuchArray"), nullptr);
}

// QuitRole, AboutRole and PreferencesRole let Qt move those items into the application menu on
// macOS; the others keep Qt's default TextHeuristicRole.
TEST_F(MenuBar1Test, CaptionsShortcutsAndRolesOfTellingItems)
{
    struct Row
    {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
        QAction::MenuRole role;
    };
    const Row rows[] = {
        {"FileOpen", "Open...", QKeySequence("Ctrl+O"), QAction::TextHeuristicRole},
        {"FileOpenFolder", "Open all files...", QKeySequence(), QAction::TextHeuristicRole},
        {"FileQuit", "Quit", QKeySequence("Ctrl+Q"), QAction::QuitRole},
        {"AboutMenuItem", "About Zelm...", QKeySequence(), QAction::AboutRole},
        {"PreferencesMenuItem", "Preferences...", QKeySequence("Ctrl+,"), QAction::PreferencesRole},
        {"EditDeselectAll", "Deselect all", QKeySequence("Ctrl+Shift+A"), QAction::TextHeuristicRole},
        {"ViewZoomIn", "Zoom in", QKeySequence("Ctrl++"), QAction::TextHeuristicRole},
        {"ViewZoomOut", "Zoom out", QKeySequence("Ctrl+-"), QAction::TextHeuristicRole},
        {"EditShowInM4CVWin", "Zeige in M4-CV-Fenster", QKeySequence("Ctrl+M"), QAction::TextHeuristicRole},
        {"EditCopySpecial", "Kopieren mit \"CV # = ...\"", QKeySequence(), QAction::TextHeuristicRole},
        {"EditPaste", "&Einfügen", QKeySequence("Ctrl+V"), QAction::TextHeuristicRole},
        {"CommunicateSetupMenuitem", "Verbindung initialiseren", QKeySequence(), QAction::TextHeuristicRole},
        {"HelpLanguageFrench", "Francais", QKeySequence(), QAction::TextHeuristicRole},
        {"FileOpenRecentFiles", "Open recent file", QKeySequence(), QAction::TextHeuristicRole},
    };
    for (const Row &row : rows) {
        // SCOPED_TRACE tags any failure in this iteration with the row's item name.
        SCOPED_TRACE(row.name);
        QAction *action = item(row.name);
        ASSERT_NE(action, nullptr);
        // fromUtf8 is needed because some captions hold non-ASCII text, such as the umlaut in the
        // EditPaste row, and the mnemonic ampersand must survive the comparison.
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut(), row.shortcut);
        EXPECT_EQ(action->menuRole(), row.role);
    }
}

TEST_F(MenuBar1Test, ArraysHoldTheLayoutEntriesAtTheLayoutIndexes)
{
    struct Row
    {
        const char *array;
        qsizetype index;
        const char *caption;
        const char *menu;
    };
    // DownloadFileSubMenuItem spans two menus: in these rows, 1 to 14 sit in the CS2 download menu
    // and 15 to 19 in the CS3 one.
    const Row rows[] = {
        {"DownloadFileSubMenuItem", 1, "lokomotive.cs2", "CommunicateDownloadFilesCS2MenuItem"},
        {"DownloadFileSubMenuItem", 9, "gleisbild.cs2", "CommunicateDownloadFilesCS2MenuItem"},
        {"DownloadFileSubMenuItem", 10, "mobilstationen.cs2", "CommunicateDownloadFilesCS2MenuItem"},
        {"DownloadFileSubMenuItem", 14, "mfxdefs.cs", "CommunicateDownloadFilesCS2MenuItem"},
        {"DownloadFileSubMenuItem", 15, "lokomotive.cs2", "CommunicateDownloadFilesCS3MenuItem"},
        {"DownloadFileSubMenuItem", 19, "geraet.vrs", "CommunicateDownloadFilesCS3MenuItem"},
        {"DownloadGleisbilderSubMenuItem", 0, "none", "DownloadFileGleisbilderMenuItem"},
        {"DownloadJsonSubMenuItem", 0, "devs.json", "CommunicateDownloadFilesCS3MenuItem"},
        {"DownloadJsonSubMenuItem", 12, "helps.json", "CommunicateDownloadFilesCS3MenuItem"},
        {"GetDatastreamCS3SubMenuItem", 1, "loknamen  [MS2 < v3.55]", "CommunicateGetDatastreamCS3MenuItem"},
        {"GetDatastreamCS3SubMenuItem", 18, "files  [MS2 >= v3.55]", "CommunicateGetDatastreamCS3MenuItem"},
        {"ComSensorListMenuItem", 0, "Master-CS2 #0", "ComFeedbackSensorLists"},
        {"ControlLocoItem", 0, "", "CommunicateMenu"},
        {"WindowListMenuItem", 0, "keine", "WindowListMenu"},
        {"FileOpenRecentFileItem", 0, "none", "FileOpenRecentFiles"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.array) + " " + std::to_string(row.index));
        MenuItemArray *array = menus().array(QString::fromLatin1(row.array));
        ASSERT_NE(array, nullptr);
        QAction *action = array->item(row.index);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(row.caption));
        // Each array entry is named array plus "_" plus its index, for example
        // DownloadFileSubMenuItem_9.
        EXPECT_EQ(action->objectName(), QString::fromLatin1(row.array) + "_" + QString::number(row.index));
        EXPECT_TRUE(menus().menu(QString::fromLatin1(row.menu))->actions().contains(action));
    }
    EXPECT_EQ(menus().array("DownloadFileSubMenuItem")->count(), 20); // 1 to 19, and the unshown 0
    EXPECT_EQ(menus().array("DownloadJsonSubMenuItem")->count(), 13);
    EXPECT_EQ(menus().array("GetDatastreamCS3SubMenuItem")->count(), 19);
    // The gleisbilder submenu sits between entries 9 and 10.
    const QStringList cs2 = actionNames(menus().menu("CommunicateDownloadFilesCS2MenuItem"));
    // Worked case: if DownloadFileSubMenuItem_9 stands at position k of the CS2 menu, the
    // gleisbilder submenu must stand at k + 1.
    EXPECT_EQ(cs2.indexOf("DownloadFileGleisbilderMenuItem"), cs2.indexOf("DownloadFileSubMenuItem_9") + 1);
}

TEST_F(MenuBar1Test, DownloadAndStreamItemsHandTheirIndexToTheHook)
{
    QStringList calls;
    // The hook gets the array name and the entry's index; calls is captured by reference and
    // outlives every trigger below.
    app().setDownloadHook([&calls](const QString &array, qsizetype index) {
        calls << array + " " + QString::number(index);
    });
    menus().array("DownloadFileSubMenuItem")->item(12)->trigger();
    menus().array("DownloadGleisbilderSubMenuItem")->item(0)->trigger();
    menus().array("DownloadJsonSubMenuItem")->item(5)->trigger();
    menus().array("GetDatastreamCS3SubMenuItem")->item(18)->trigger();
    // The expected list also pins the call order, one call per trigger.
    EXPECT_EQ(calls, QStringList({"DownloadFileSubMenuItem 12", "DownloadGleisbilderSubMenuItem 0",
                                  "DownloadJsonSubMenuItem 5", "GetDatastreamCS3SubMenuItem 18"}));
}

TEST_F(MenuBar1Test, OpenRecentFollowsTheRecentFileListAndOpensThePathOfTheChosenEntry)
{
    QStringList opened;
    app().setDocumentOpening({{}, {}, [&opened](const QString &path) { opened << path; }});
    app().RecentFileMenuAdd(QStringLiteral("/data/lokomotive.cs2"), false);
    app().RecentFileMenuAdd(QStringLiteral("/data/magnetartikel.cs2"), false);

    MenuItemArray *recent = menus().array("FileOpenRecentFileItem");
    ASSERT_GE(recent->count(), 2);
    // The caption shows only the file name, while the tag keeps the full path that is handed to
    // the opening callable.
    EXPECT_EQ(recent->item(0)->text(), QStringLiteral("lokomotive.cs2"));
    EXPECT_EQ(recent->tag(1).toString(), QStringLiteral("/data/magnetartikel.cs2"));

    recent->item(1)->trigger();
    EXPECT_EQ(opened, QStringList({"/data/magnetartikel.cs2"}));

    // Clearing puts "none" in entry 0 and empties the captions of the others.
    item("FileOpenRecentFileClear")->trigger();
    EXPECT_EQ(recent->item(0)->text(), QStringLiteral("none"));
    // Enabling with no front window decides what the recent entries show after the clear.
    putInFront(nullptr);
    EXPECT_TRUE(recent->item(0)->isVisible()); // "none" shows,
    EXPECT_FALSE(recent->item(0)->isEnabled()); // but opens nothing
    for (qsizetype i = 1; i < recent->count(); ++i)
        EXPECT_FALSE(recent->item(i)->isVisible()) << i; // emptied entries have no caption
    // opened must still hold only the path chosen earlier.
    recent->item(0)->trigger();
    EXPECT_EQ(opened.size(), 1);
}

// The plain window claims nothing, so window items such as FileSave are off while App items such
// as FileOpen stay on.
TEST_F(MenuBar1Test, WindowItemsAreEnabledOnlyWhenTheFrontWindowHandlesThem)
{
    auto *plain = window();
    auto *editor = window<ClientWindow>(QStringList{"FileSave", "EditCopy"});

    putInFront(plain);
    EXPECT_FALSE(item("FileSave")->isEnabled());
    EXPECT_FALSE(item("EditCopy")->isEnabled());
    EXPECT_TRUE(item("FileOpen")->isEnabled());
    EXPECT_TRUE(item("CommunicateCS2Hash")->isEnabled());

    putInFront(editor);
    EXPECT_TRUE(item("FileSave")->isEnabled());
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    EXPECT_FALSE(item("EditPaste")->isEnabled());

    // The window's items go to the window, the rest to App.
    item("FileSave")->trigger();
    // The App callback writes into the editor's list, so one list shows the order across both
    // routes: FileSave to the window, then FileOpen to App.
    app().setDocumentOpening({[&editor] { editor->received << "App:FileOpen"; }, {}, {}});
    item("FileOpen")->trigger();
    EXPECT_EQ(editor->received, QStringList({"FileSave", "App:FileOpen"}));

    // The window's own enabling runs last.
    editor->disabledByWindow = {"FileSave"};
    // Enabling is rerun so that disabledByWindow takes effect over handled.
    putInFront(editor);
    EXPECT_FALSE(item("FileSave")->isEnabled());
}

TEST_F(MenuBar1Test, AppRulesHoldWithoutAnyWindow)
{
    putInFront(nullptr);
    EXPECT_TRUE(item("HelpLanguageJapanese")->isEnabled());
    EXPECT_FALSE(item("EditRecalcSensorAddr")->isVisible());
    EXPECT_TRUE(menus().array("DownloadGleisbilderSubMenuItem")->item(0)->isEnabled());
    MenuItemArray *streams = menus().array("GetDatastreamCS3SubMenuItem");
    // Worked case: entries 0 to 6 and 10 are off, so 7, 8, 9 and 11 onward are on; entry 0 fails
    // for want of an editor.
    for (qsizetype i = 0; i < streams->count(); ++i) {
        const bool disabled = i <= 6 || i == 10; // 0 (lokinfo) needs an editor
        EXPECT_EQ(streams->item(i)->isEnabled(), !disabled) << streams->item(i)->text().toStdString();
    }
    EXPECT_FALSE(item("FileSave")->isEnabled());
}

// The editor is recognised by its object name WindowMetaInfos and a table child named ListBox1;
// lokinfo is entry 0 of the stream array.
TEST_F(MenuBar1Test, LokinfoNeedsAnEditorWithASelectedRowAndANameColumn)
{
    auto *editor = window();
    editor->setObjectName(QStringLiteral("WindowMetaInfos"));
    auto *list = new QTableView(editor);
    list->setObjectName(QStringLiteral("ListBox1"));
    auto *model = new QStandardItemModel(2, 2, list);
    // The heading "Name" enables lokinfo, so the "name" prefix test ignores case.
    model->setHorizontalHeaderLabels({QStringLiteral("uid"), QStringLiteral("Name")});
    list->setModel(model);
    editor->setCentralWidget(list);
    QAction *lokinfo = menus().array("GetDatastreamCS3SubMenuItem")->item(0);

    putInFront(editor);
    EXPECT_TRUE(item("EditRecalcSensorAddr")->isVisible());
    EXPECT_FALSE(lokinfo->isEnabled()); // no row selected

    // Selecting a row alone changes nothing until enabling runs again, hence the second
    // putInFront.
    list->selectRow(1);
    putInFront(editor);
    EXPECT_TRUE(lokinfo->isEnabled());

    model->setHorizontalHeaderLabels({QStringLiteral("uid"), QStringLiteral("adresse")});
    putInFront(editor);
    EXPECT_FALSE(lokinfo->isEnabled()); // no column heading starts with "name"

    // Another plain window in front hides the recalc item again and turns lokinfo off, although
    // the editor still exists.
    putInFront(window());
    EXPECT_FALSE(item("EditRecalcSensorAddr")->isVisible());
    EXPECT_FALSE(lokinfo->isEnabled());
}

TEST_F(MenuBar1Test, EnablingRunsBeforeAMenuOpens)
{
    auto *editor = window<ClientWindow>();
    putInFront(editor);
    ASSERT_FALSE(item("FileSave")->isEnabled());
    editor->handled = {"FileSave"};
    // Emitting aboutToShow makes the bar rerun enabling, so the handled change made after the last
    // putInFront takes effect.
    Q_EMIT menus().menu("FileMenu")->aboutToShow();
    EXPECT_TRUE(item("FileSave")->isEnabled());
}

TEST_F(MenuBar1Test, EnablingRunsBeforeAShortcutFires)
{
    // With an empty source, the bar needs the editor really shown and active, hence the show,
    // activate and wait.
    menus().setFrontWindowSource({}); // the real front window
    auto *editor = window<ClientWindow>();
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    menus().enableMenuItems(editor);
    ASSERT_FALSE(item("FileSave")->isEnabled());

    // The window takes Save only now; the shortcut must still reach it.
    editor->handled = {"FileSave"};
    // FileSave was off when the key was pressed, so enabling has to rerun before the shortcut is
    // dispatched for the window to receive it.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(editor->received, QStringList({"FileSave"}));

    // And the other way round: an item the window gave up does not fire.
    editor->handled.clear();
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // received is unchanged: the second Ctrl+S found FileSave unclaimed and did not deliver it.
    EXPECT_EQ(editor->received, QStringList({"FileSave"}));
}

// Both bars hold the very same QMenu objects, so one change shows everywhere.
TEST_F(MenuBar1Test, EveryWindowShowsTheSameMenusAndActions)
{
    QMainWindow *first = window();
    QMainWindow *second = window();
    const auto a = first->menuBar()->actions();
    const auto b = second->menuBar()->actions();
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(a.at(i)->menu(), b.at(i)->menu());

    // A caption changed once shows in both bars.
    item("FileClose")->setText(QStringLiteral("Close lokomotive.cs2"));
    EXPECT_EQ(a.at(0)->menu()->actions().at(5)->text(), QStringLiteral("Close lokomotive.cs2"));
    app().SetMenuFensterSchliessenStandardText();
    EXPECT_EQ(item("FileClose")->text(), QStringLiteral("Close"));

    // Closing (deleting) one window leaves the other's menus whole.
    m_windows.erase(m_windows.begin());
    EXPECT_EQ(second->menuBar()->actions().size(), 5);
    EXPECT_EQ(menus().menu("FileMenu")->actions().size(), 8);
}

TEST_F(MenuBar1Test, TheTwoOtherBarsShowSubsetsOfTheSameActions)
{
    auto *editor = new QMainWindow;
    m_windows.emplace_back(editor);
    QMenuBar *meta = menus().createMenuBarFor(editor, MenuBar1::Variant::MenuBarMetaInfos);
    auto *tool = new QMainWindow;
    m_windows.emplace_back(tool);
    QMenuBar *com = menus().createMenuBarFor(tool, MenuBar1::Variant::MenuBarCommunicateWindows);

    EXPECT_EQ(meta->objectName(), QStringLiteral("MenuBarMetaInfos"));
    EXPECT_EQ(editor->menuBar(), meta);
    ASSERT_EQ(meta->actions().size(), 4);
    ASSERT_EQ(com->actions().size(), 4);
    QMenu *metaFile = meta->actions().at(0)->menu();
    EXPECT_EQ(actionNames(metaFile), QStringList({"FileSave", "FileSaveAs", "-", "FileClose"}));
    // The variant bars reuse the same QAction objects, so enabling and captions agree across all
    // bars.
    EXPECT_TRUE(metaFile->actions().contains(item("FileSave")));
    EXPECT_EQ(actionNames(meta->actions().at(1)->menu()).last(), QStringLiteral("ViewZoomDefault"));
    // The window list menu is the very same QMenu object, not a copy.
    EXPECT_EQ(meta->actions().at(2)->menu(), menus().menu("WindowListMenu"));
    EXPECT_EQ(actionNames(meta->actions().at(3)->menu()),
              QStringList({"HelpMenuGeneralHelp", "AboutMenuItem", "-", "PreferencesMenuItem"}));
    EXPECT_EQ(actionNames(com->actions().at(0)->menu()), QStringList({"FileClose"}));
    EXPECT_EQ(actionNames(com->actions().at(1)->menu()),
              QStringList({"EditUndo", "-", "EditCut", "EditCopy", "EditPaste", "EditClear", "-", "EditSelectAll",
                           "EditDeselectAll"}));
}

TEST_F(MenuBar1Test, LanguageItemsSetTheLanguageAndTickExactlyTheirItem)
{
    // Each row pairs an item with the gLanguage value it must set; value 10 has no item.
    const std::pair<const char *, qint64> rows[] = {
        {"HelpLanguageEnglish", 0}, {"HelpLanguageFrench", 1},   {"HelpLanguageGerman", 2},
        {"HelpLanguageItalian", 3}, {"HelpLanguageDutch", 4},    {"HelpLanguageSwedish", 5},
        {"HelpLanguageSpanish", 6}, {"HelpLanguageDanish", 7},   {"HelpLanguagePortugues", 8},
        {"HelpLanguageNorwegian", 9}, {"HelpLanguageJapanese", 11},
    };
    for (const auto &[name, language] : rows) {
        SCOPED_TRACE(name);
        item(name)->trigger();
        EXPECT_EQ(app().gLanguage, language);
        // After each trigger every language item is compared, so exactly the triggered one is
        // checked.
        for (const auto &[other, index] : MenuBar1::languageItems())
            EXPECT_EQ(menus().item(other)->isChecked(), other == QLatin1String(name)) << other.toStdString();
    }
    App::SetLanguage(10); // Hebrew has no item
    for (const auto &[other, index] : MenuBar1::languageItems())
        EXPECT_FALSE(menus().item(other)->isChecked()) << other.toStdString();
}

TEST_F(MenuBar1Test, ToolWindowItemsShowTheirSingleWindow)
{
    const std::pair<const char *, const char *> rows[] = {
        {"CommunicateSetupMenuitem", "WindowUDPSetup"},
        {"CommunicateProtocolMenuItem", "WindowEthernetProtocol"},
        {"CommunicateCommandsendMenuItem", "WindowDirectSending"},
        {"CommunicateCS2Specials", "WindowCS2Specials"},
        {"CommunicateCS2Hash", "WindowCalcCS2Hash"},
        {"ExtrasStoppuhr", "WindowStopWatch"},
        {"CommunicateCS2MfxCVProg", "WindowMfxProgramming"},
        {"HelpMenuGeneralM4CV", "WindowCVprogHelp"},
        {"HelpMenuLongAdr", "WindowCVlongCalc"},
        {"HelpMenuCV29", "WindowCV29"},
        {"HelpMenuHexToDec", "WindowHexer"},
        {"PreferencesMenuItem", "WindowPreferences"},
    };
    // Collects visible top-level widgets by object name; a count of one proves the trigger did not
    // make a second window.
    auto shown = [](const char *name) {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                found << w;
        return found;
    };
    for (const auto &[itemName, windowName] : rows) {
        SCOPED_TRACE(itemName);
        item(itemName)->trigger();
        const QList<QWidget *> first = shown(windowName);
        ASSERT_EQ(first.size(), 1);
        first.first()->hide();
        item(itemName)->trigger(); // the same window again, not a second one
        EXPECT_EQ(shown(windowName), first);
    }
}

TEST_F(MenuBar1Test, EachKeyboardCommandKeepsOneWindowInItsMode)
{
    struct Row
    {
        const char *item;
        // A pointer to member picks the App field that holds that mode's keyboard window.
        QPointer<WindowKeyboard> App::*property;
        qint64 syntax; // no TCP chosen, so the UDP codes
    };
    const Row rows[] = {
        {"CommunicateKeyboardMM2", &App::gWindowKeyboardMM2, 62},
        {"CommunicateKeyboardDCC", &App::gWindowKeyboardDCC, 63},
        {"CommunicateMemoryRoutes", &App::gWindowKeybMemoryRoutes, 65},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        item(row.item)->trigger();
        // The QPointer would turn null if the window were deleted, so equality after close and a
        // second trigger proves the same window was reused.
        QPointer<WindowKeyboard> first = app().*row.property;
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->thisActualSyntax, row.syntax);
        first->close();
        item(row.item)->trigger();
        EXPECT_EQ(app().*row.property, first);
        EXPECT_TRUE(first->isVisible());
    }
    EXPECT_NE(app().gWindowKeyboardMM2, app().gWindowKeyboardDCC);
    // None of these triggers may record a presenter event.
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(MenuBar1Test, HelpItemsOpenTheHelpWindowOnTheirPage)
{
    item("HelpMenuGeneralNews")->trigger();
    EXPECT_TRUE(WindowHelp::instance()->isVisible());
    // The news item opens tab 5 of the help window and general help opens tab 0.
    EXPECT_EQ(WindowHelp::instance()->TabPanelHelp->currentIndex(), 5);
    item("HelpMenuGeneralHelp")->trigger();
    EXPECT_EQ(WindowHelp::instance()->TabPanelHelp->currentIndex(), 0);
}

TEST_F(MenuBar1Test, AboutShowsTheStartWindowEvenAfterItWasClosed)
{
    item("AboutMenuItem")->trigger();
    ASSERT_TRUE(WindowMain::instance()->isVisible());
    WindowMain::instance()->close();
    // The flag is cleared by hand after closing, and the second trigger must set it again as well
    // as show the window.
    app().gWindowMainIsVisible = false;
    item("AboutMenuItem")->trigger();
    EXPECT_TRUE(WindowMain::instance()->isVisible());
    EXPECT_TRUE(app().gWindowMainIsVisible);
}

TEST_F(MenuBar1Test, QuitRunsTheCloseEventUnlessTheUserCancels)
{
    // The document always reports changes, so quitting must ask about saving it.
    class Document : public QMainWindow, public DocumentWindow
    {
    public:
        bool isModified() const override { return true; }
        QString documentName() const override { return QStringLiteral("lokomotive.cs2"); }
        bool save() override { return true; }
    };
    auto *document = window<Document>();
    document->show();

    // The presenter answers the save question from this list; Cancel stops the quit, and the
    // question names the document.
    presenter->saveAnswers = {Presenter::SaveChoice::Cancel};
    item("FileQuit")->trigger();
    EXPECT_FALSE(app().gAppIsQuitting);
    EXPECT_EQ(presenter->events, QStringList({"ask save: lokomotive.cs2"}));

    // Discard lets the quit go ahead without saving.
    presenter->saveAnswers = {Presenter::SaveChoice::Discard};
    item("FileQuit")->trigger();
    EXPECT_TRUE(app().gAppIsQuitting);
}
