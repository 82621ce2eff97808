/*
 * Routes menu commands. handlers maps item names to actions on the App, handleMenuItem runs one,
 * and installMenuArrayHandlers wires the numbered item arrays (recent files, downloads, CS3 data
 * streams) to AppMenus member functions. Opening files and downloads go through hooks set in the
 * constructor. Event_EnableMenuItems decides which items are enabled or visible for the window in
 * front. Windows come to the front through the App's window order, and the three keyboard windows
 * are made once and kept in App properties.
 */
#include "core/AppMenus.h"

#include "App.h"
#include "console/WindowDirectSending.h"
#include "core/MenuBar1.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/WindowPreferences.h"
#include "decoder/WindowCVprogHelp.h"
#include "help/WindowHelp.h"
#include "link/Downloads.h"
#include "link/WindowUDPSetup.h"
#include "mfx/WindowMfxProgramming.h"
#include "operate/WindowKeyboard.h"
#include "monitor/WindowCS2Specials.h"
#include "tools/WindowCV29.h"
#include "tools/WindowCVlongCalc.h"
#include "tools/WindowCalcCS2Hash.h"
#include "tools/WindowHexer.h"
#include "tools/WindowStopWatch.h"
#include "transport/WindowEthernetProtocol.h"


#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QTabWidget>

namespace {

using Handler = std::function<void(App &)>;

// "Show": the window in front, through App's window order, so the order knows
// at once (activation may come later, or not at all).
void show(QWidget *window)
{
    // A null window is ignored.
    if (window)
        app().windowOrder().bringToFront(window);
}

// Quit asks about modified documents first; a cancel keeps the program running.
void quit(App &a)
{
    if (a.requestQuit())
        QCoreApplication::quit();
}

const QHash<QString, Handler> &handlers()
{
    // Built once on the first call and kept for the run; later lookups only read it.
    static const QHash<QString, Handler> table = [] {
        QHash<QString, Handler> t;
        t.insert(QStringLiteral("FileOpen"), [](App &a) { a.FileOpen_Action(); });
        t.insert(QStringLiteral("FileOpenFolder"), [](App &a) { a.FileOpenFolder_Action(); });
        t.insert(QStringLiteral("FileOpenRecentFileClear"), [](App &a) { a.FileOpenRecentFileClear_Action(); });
        t.insert(QStringLiteral("FileQuit"), [](App &a) { quit(a); });

        // One entry per language item, each capturing its own index for SetLanguage.
        for (const auto &[name, language] : MenuBar1::languageItems()) {
            const qint64 index = language;
            t.insert(name, [index](App &a) { a.SetLanguage(index); });
        }

        t.insert(QStringLiteral("AboutMenuItem"), [](App &) { WindowMain::About(); });
        t.insert(QStringLiteral("HelpMenuGeneralHelp"), [](App &) {
            WindowHelp::ShowMeNow();
            // Switches the help window to its first tab.
            WindowHelp::instance()->TabPanelHelp->setCurrentIndex(0);
        });
        t.insert(QStringLiteral("HelpMenuGeneralNews"), [](App &) {
            WindowHelp::ShowMeNow();
            WindowHelp::ShowNews();
        });
        t.insert(QStringLiteral("HelpMenuGeneralM4CV"), [](App &) { show(WindowCVprogHelp::instance()); });
        t.insert(QStringLiteral("HelpMenuLongAdr"), [](App &) { show(WindowCVlongCalc::instance()); });
        t.insert(QStringLiteral("HelpMenuCV29"), [](App &) { show(WindowCV29::instance()); });
        t.insert(QStringLiteral("HelpMenuHexToDec"), [](App &) { show(WindowHexer::instance()); });
        t.insert(QStringLiteral("PreferencesMenuItem"), [](App &) { show(WindowPreferences::instance()); });

        t.insert(QStringLiteral("CommunicateSetupMenuitem"), [](App &) { show(WindowUDPSetup::openedInstance()); });
        t.insert(QStringLiteral("CommunicateProtocolMenuItem"),
                 [](App &) { show(WindowEthernetProtocol::instance()); });
        t.insert(QStringLiteral("CommunicateCommandsendMenuItem"),
                 [](App &) { show(WindowDirectSending::instance()); });
        t.insert(QStringLiteral("CommunicateCS2Specials"), [](App &) { show(WindowCS2Specials::instance()); });
        t.insert(QStringLiteral("CommunicateCS2Hash"), [](App &) { show(WindowCalcCS2Hash::instance()); });
        t.insert(QStringLiteral("ExtrasStoppuhr"), [](App &) { show(WindowStopWatch::instance()); });
        t.insert(QStringLiteral("CommunicateCS2MfxCVProg"), [](App &) { show(WindowMfxProgramming::instance()); });
        t.insert(QStringLiteral("CommunicateKeyboardMM2"), [](App &a) { a.CommunicateKeyboardMM2_Action(); });
        t.insert(QStringLiteral("CommunicateKeyboardDCC"), [](App &a) { a.CommunicateKeyboardDCC_Action(); });
        t.insert(QStringLiteral("CommunicateMemoryRoutes"), [](App &a) { a.CommunicateMemoryRoutes_Action(); });
        return t;
    }();
    return table;
}

// The "lokinfo" stream needs a locomotive chosen in a backup-file editor whose
// list has a name column.
bool lokinfoAvailable(QWidget *front)
{
    // Only the backup-file editor window, recognised by its object name, can offer a locomotive.
    if (!front || front->objectName() != QLatin1String("WindowMetaInfos"))
        return false;
    auto *list = front->findChild<QAbstractItemView *>(QStringLiteral("ListBox1"));
    // A missing list, model or selection model, or an empty selection, rules it out.
    if (!list || !list->model() || !list->selectionModel() || !list->selectionModel()->hasSelection())
        return false;
    const QAbstractItemModel *model = list->model();
    const QString keyword = app().gMetaKeywordLokId_new;
    // Checks each column header for one that begins with the locomotive-id keyword, ignoring case;
    // the first match is enough.
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString().startsWith(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

AppMenus::AppMenus()
{
    // Called only when a command is chosen, by then the App is complete.
    m_documentOpening.openDialog = [] { App::OpenFile(QString()); };
    // An empty folder result opens nothing.
    m_documentOpening.openFolderDialog = [] {
        const QString folder = App::GetDataFolder();
        if (!folder.isEmpty())
            App::OpenAllFilesOfFolder(folder);
    };
    m_documentOpening.openPath = [](const QString &path) { App::OpenFile(path); };

    // Dispatches on the array name; any name other than these four does nothing.
    m_downloadHook = [](const QString &array, qsizetype index) {
        if (array == QLatin1String("DownloadFileSubMenuItem"))
            Downloads::DownloadFileSubMenuItem(index);
        else if (array == QLatin1String("DownloadGleisbilderSubMenuItem"))
            Downloads::DownloadGleisbilderSubMenuItem(index);
        else if (array == QLatin1String("DownloadJsonSubMenuItem"))
            Downloads::DownloadJsonSubMenuItem(index);
        else if (array == QLatin1String("GetDatastreamCS3SubMenuItem"))
            Downloads::GetDatastreamCS3SubMenuItem(index);
    };
}

bool AppMenus::handlesMenuItem(const QString &name)
{
    // Lets callers ask whether a name is handled without running anything.
    return handlers().contains(name);
}

bool AppMenus::handleMenuItem(const QString &name)
{
    // Returns false for names not in the table, so the caller can handle them another way;
    // otherwise it runs the action on the global App.
    const auto it = handlers().constFind(name);
    if (it == handlers().cend())
        return false;
    it.value()(app());
    return true;
}

void AppMenus::installMenuArrayHandlers(MenuBar1 &menus)
{
    // Each array gets a handler that calls the member function on app() at click time, capturing
    // only the member pointer. Arrays that MenuBar1 does not have are skipped.
    auto install = [&menus](const QString &name, void (AppMenus::*handler)(qsizetype)) {
        if (MenuItemArray *items = menus.array(name))
            items->setHandler([handler](qsizetype index) { (app().*handler)(index); });
    };
    install(QStringLiteral("FileOpenRecentFileItem"), &AppMenus::FileOpenRecentFileItem_Action);
    install(QStringLiteral("DownloadFileSubMenuItem"), &AppMenus::DownloadFileSubMenuItem_Action);
    install(QStringLiteral("DownloadGleisbilderSubMenuItem"), &AppMenus::DownloadGleisbilderSubMenuItem_Action);
    install(QStringLiteral("DownloadJsonSubMenuItem"), &AppMenus::DownloadJsonSubMenuItem_Action);
    install(QStringLiteral("GetDatastreamCS3SubMenuItem"), &AppMenus::GetDatastreamCS3SubMenuItem_Action);
}

void AppMenus::Event_EnableMenuItems(MenuBar1 &menus, QWidget *front)
{
    App &a = app();
    // Japanese is enabled on every update, whatever the state.
    if (QAction *japanese = menus.item(QStringLiteral("HelpLanguageJapanese")))
        japanese->setEnabled(true);

    if (MenuItemArray *recent = menus.array(QStringLiteral("FileOpenRecentFileItem"))) {
        // Stops at gMenuSizeRecentFiles or at the first missing item. An entry with no path in its
        // data is disabled, and one with no text is hidden.
        for (qsizetype i = 0; i < a.gMenuSizeRecentFiles && recent->item(i); ++i) {
            QAction *entry = recent->item(i);
            entry->setEnabled(!entry->data().toString().isEmpty());
            entry->setVisible(!entry->text().isEmpty());
        }
    }

    const bool editorInFront = front && front->objectName() == QLatin1String("WindowMetaInfos");
    // Recalculating sensor addresses is shown only while the backup-file editor is in front.
    if (QAction *recalc = menus.item(QStringLiteral("EditRecalcSensorAddr")))
        recalc->setVisible(editorInFront);

    if (QMenu *pages = menus.menu(QStringLiteral("DownloadFileGleisbilderMenuItem"))) {
        const auto actions = pages->actions();
        for (QAction *page : actions)
            page->setEnabled(true);
    }

    if (MenuItemArray *streams = menus.array(QStringLiteral("GetDatastreamCS3SubMenuItem"))) {
        // Item 0 is the lokinfo stream, enabled only when lokinfoAvailable finds a chosen
        // locomotive.
        if (QAction *lokinfo = streams->item(0))
            lokinfo->setEnabled(lokinfoAvailable(front));
        // Items 1 to 6 and 10 are disabled on every update; the other items keep their state.
        for (qsizetype index : {1, 2, 3, 4, 5, 6, 10}) {
            if (QAction *stream = streams->item(index))
                stream->setEnabled(false);
        }
    }
}

void AppMenus::SetMenuFensterSchliessenStandardText()
{
    // Does nothing when the menu bar has no FileClose item.
    if (QAction *close = app().menuBar1().item(QStringLiteral("FileClose")))
        close->setText(App::LanguageStringClose());
}

void AppMenus::FileOpen_Action()
{
    if (m_documentOpening.openDialog)
        m_documentOpening.openDialog();
}

void AppMenus::FileOpenFolder_Action()
{
    if (m_documentOpening.openFolderDialog)
        m_documentOpening.openFolderDialog();
}

void AppMenus::FileOpenRecentFileItem_Action(qsizetype index)
{
    const RecentFiles &list = app().recentFiles();
    // Indexes out of range and entries without a stored path are ignored.
    if (index < 0 || index >= list.count() || list.at(index).tag.isEmpty())
        return;
    if (m_documentOpening.openPath)
        m_documentOpening.openPath(list.at(index).tag);
}

void AppMenus::FileOpenRecentFileClear_Action()
{
    app().RecentFileMenuClearAll();
}

namespace {

// One keyboard window per command, kept in its App property for the rest of the
// run: closing it only hides it.
void showKeyboard(QPointer<WindowKeyboard> &window, const QString &mode, const QString &failure)
{
    // An existing window is only brought to the front. The QPointer reads as null once the window
    // is deleted, so a new one is made then.
    if (window) {
        show(window);
        return;
    }
    // A failed allocation ends in an error box rather than an escaping exception.
    try {
        window = new WindowKeyboard;
    } catch (const std::bad_alloc &) {
        window = nullptr;
    }
    if (!window) {
        App::ErrorMsgBox(failure);
        return;
    }
    // It belongs to this App (a test's next App starts without it).
    QObject::connect(&app(), &QObject::destroyed, window, [keyboard = window.data()] { delete keyboard; });
    window->SetKeyboardWindowActualSyntax(-1, mode);
    show(window);
}

} // namespace

void AppMenus::CommunicateKeyboardMM2_Action()
{
    showKeyboard(app().gWindowKeyboardMM2, QStringLiteral("MM2"), QStringLiteral("Unable to create MM2-Keyboard window."));
}

void AppMenus::CommunicateKeyboardDCC_Action()
{
    showKeyboard(app().gWindowKeyboardDCC, QStringLiteral("DCC"), QStringLiteral("Unable to create DCC-Keyboard window."));
}

void AppMenus::CommunicateMemoryRoutes_Action()
{
    showKeyboard(app().gWindowKeybMemoryRoutes, QStringLiteral("Memory-Routes"),
                 QStringLiteral("Unable to create Memory-Route window."));
}

void AppMenus::download(const QString &array, qsizetype index)
{
    // Without a hook nothing happens; the constructor sets one.
    if (m_downloadHook)
        m_downloadHook(array, index);
}

void AppMenus::DownloadFileSubMenuItem_Action(qsizetype index)
{
    // The four download actions differ only in the array name they pass on, which the hook uses to
    // pick the Downloads function.
    download(QStringLiteral("DownloadFileSubMenuItem"), index);
}

void AppMenus::DownloadGleisbilderSubMenuItem_Action(qsizetype index)
{
    download(QStringLiteral("DownloadGleisbilderSubMenuItem"), index);
}

void AppMenus::DownloadJsonSubMenuItem_Action(qsizetype index)
{
    download(QStringLiteral("DownloadJsonSubMenuItem"), index);
}

void AppMenus::GetDatastreamCS3SubMenuItem_Action(qsizetype index)
{
    download(QStringLiteral("GetDatastreamCS3SubMenuItem"), index);
}
