/*
 * Builds the application's menus once and shares them among windows: a full bar, plus two smaller
 * bars whose menus hold the same QAction objects. Each named item calls dispatch when triggered.
 * dispatch offers the item to the front window's MenuClient first and to App otherwise. Enabling
 * is recomputed just before an item can fire: when any top menu is about to show, and on every
 * ShortcutOverride key event seen by the application-wide event filter. Runs of items live in
 * MenuItemArray objects whose handlers App installs, and createMenuBarFor puts one of the three
 * variants into a window.
 */
#include "core/MenuBar1.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/FittingMenuBar.h"
#include "core/FlagPictures.h"
#include "core/IconOnFirstPaint.h"
#include "core/MenuClient.h"
#include "core/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

// Qt::CTRL is the Command key on macOS, so these shortcuts follow the platform; Shift is added
// only when asked, as for Deselect all.
QKeySequence ctrl(int key, bool shift = false)
{
    return QKeySequence(int(Qt::CTRL) | (shift ? int(Qt::SHIFT) : 0) | key);
}

// Popups and tooltips never count as a front window and never trigger enabling from the event
// filter.
bool isPopup(const QWidget *widget)
{
    return widget && (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip);
}

// The front window of App's window order: the frontmost shown one.
QWidget *orderedFrontWindow(App &a)
{
    // The order lists the frontmost window first, so the first visible non-popup entry wins; null
    // entries are skipped, and with none left the result is nullptr, so enabling then runs with no
    // client.
    const auto windows = a.windowOrder().windows();
    for (QWidget *window : windows) {
        if (window && window->isVisible() && !isPopup(window))
            return window;
    }
    return nullptr;
}

// The Window menu and the sensor-list submenu are rebuilt with every window's
// enabling, except that of the three dialogs.
void checkWindowListMenu(App &a, QWidget *front)
{
    // Windows are matched by objectName; a null front window skips the window-list check as well.
    static const QStringList dialogs{QStringLiteral("WindowYesNoCancel"), QStringLiteral("WindowSheetYesNoCancel"),
                                     QStringLiteral("WindowSheetValueRecalc")};
    if (front && !dialogs.contains(front->objectName()))
        a.CheckWindowListMenu(front);
}

} // namespace

// The order matters: buildVariants looks items up by name in what buildMenuBar1 made, and
// followRecentFiles needs the recent-file array. Without an App no array handlers are installed
// and dispatch reaches only a MenuClient.
MenuBar1::MenuBar1(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    buildMenuBar1();
    buildVariants();
    followRecentFiles();
    if (App::exists()) {
        app().installMenuArrayHandlers(*this);
        WindowRegistry::InstallWindowRegistryHandlers(*this);
    }
    if (qApp)
        qApp->installEventFilter(this);
}

// Actions and arrays have this object as QObject parent and go with it; submenus are deleted by
// their parent menus.
MenuBar1::~MenuBar1()
{
    // The menus have no parent (each is shown in several bars); deleting one
    // takes it out of every bar that still shows it.
    qDeleteAll(m_ownedMenus);
}

QAction *MenuBar1::item(const QString &name) const
{
    // Plain items are looked up first, then submenus, whose menuAction lets callers enable or hide
    // a whole submenu like an item; if a name is both, the item wins.
    if (QAction *action = m_items.value(name))
        return action;
    if (QMenu *submenu = m_menus.value(name))
        return submenu->menuAction();
    return nullptr;
}

QMenu *MenuBar1::menu(const QString &name) const
{
    return m_menus.value(name);
}

MenuItemArray *MenuBar1::array(const QString &name) const
{
    return m_arrays.value(name);
}

const QList<std::pair<QString, qint64>> &MenuBar1::languageItems()
{
    // Pairs of item name and the language number handed on with it. buildMenuBar1 indexes its
    // caption and flag tables by the same position, so all three lists must keep one order and
    // length (eleven each).
    static const QList<std::pair<QString, qint64>> items{
        {QStringLiteral("HelpLanguageJapanese"), 11}, {QStringLiteral("HelpLanguageGerman"), 2},
        {QStringLiteral("HelpLanguageItalian"), 3},   {QStringLiteral("HelpLanguageFrench"), 1},
        {QStringLiteral("HelpLanguageDutch"), 4},     {QStringLiteral("HelpLanguageSpanish"), 6},
        {QStringLiteral("HelpLanguageEnglish"), 0},   {QStringLiteral("HelpLanguageSwedish"), 5},
        {QStringLiteral("HelpLanguagePortugues"), 8}, {QStringLiteral("HelpLanguageDanish"), 7},
        {QStringLiteral("HelpLanguageNorwegian"), 9},
    };
    return items;
}

QMenu *MenuBar1::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    // With a parent the submenu is owned by that menu; a top-level menu has no parent and is kept
    // in m_ownedMenus for deletion. A repeated name replaces the earlier map entry.
    auto *newMenu = new QMenu(caption, parent);
    newMenu->setObjectName(name);
    if (parent)
        parent->addMenu(newMenu);
    else
        m_ownedMenus.append(newMenu);
    m_menus.insert(name, newMenu);
    return newMenu;
}

QAction *MenuBar1::addItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    // The name is captured by value, so the triggered signal always dispatches under the name
    // given here; an empty shortcut is not set.
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    menu->addAction(action);
    m_items.insert(name, action);
    connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    return action;
}

MenuItemArray *MenuBar1::addArray(const QString &name)
{
    auto *newArray = new MenuItemArray(name, this);
    m_arrays.insert(name, newArray);
    return newArray;
}

// For the arrays whose items are spread over several menus: appends the item
// and puts it at the end of `menu`.
QAction *MenuBar1::appendTo(QMenu *menu, MenuItemArray *array, const QString &caption)
{
    // The array fixes the index; the menu only fixes where the item shows, which is how one array
    // spans several submenus.
    QAction *action = array->append(caption);
    menu->addAction(action);
    return action;
}

void MenuBar1::buildMenuBar1()
{
    // File
    QMenu *file = addMenu(nullptr, QStringLiteral("FileMenu"), QStringLiteral("&Ablage"));
    addItem(file, QStringLiteral("FileOpen"), QStringLiteral("Open..."), ctrl(Qt::Key_O));
    addItem(file, QStringLiteral("FileOpenFolder"), QStringLiteral("Open all files..."));
    QMenu *recent = addMenu(file, QStringLiteral("FileOpenRecentFiles"), QStringLiteral("Open recent file"));
    QAction *recentSeparator = recent->addSeparator();
    addArray(QStringLiteral("FileOpenRecentFileItem"))->attach(recent, recentSeparator);
    addItem(recent, QStringLiteral("FileOpenRecentFileClear"), QStringLiteral("clear this menu"));
    addItem(file, QStringLiteral("FileSave"), QStringLiteral("Save"), ctrl(Qt::Key_S));
    addItem(file, QStringLiteral("FileSaveAs"), QStringLiteral("Save as..."));
    addItem(file, QStringLiteral("FileClose"), QStringLiteral("Close"), ctrl(Qt::Key_W));
    file->addSeparator();
    addItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), ctrl(Qt::Key_Q))->setMenuRole(QAction::QuitRole);

    // Communicate
    QMenu *com = addMenu(nullptr, QStringLiteral("CommunicateMenu"), QStringLiteral("Verbindung"));
    addItem(com, QStringLiteral("CommunicateSetupMenuitem"), QStringLiteral("Verbindung initialiseren"));
    QMenu *cs2 = addMenu(com, QStringLiteral("CommunicateDownloadFilesCS2MenuItem"), QStringLiteral("Download from CS2"));
    // Indexes run across both download submenus: the nine CS2 names take 1 to 9, the next three 10
    // to 12, geraet.vrs and mfxdefs.cs 13 and 14, and in the CS3 menu lokomotive.cs2 is 15 and
    // geraet.vrs 19.
    MenuItemArray *files = addArray(QStringLiteral("DownloadFileSubMenuItem"));
    // The layout numbers this array from 1; item 0 is in no menu, so the
    // indexes the handler receives are the layout's.
    files->append(QString())->setVisible(false);
    for (const char *name : {"lokomotive.cs2", "magnetartikel.cs2", "adapter6021.cs2", "automatik.cs2",
                             "connect6021.cs2", "cs1.cs2", "fahrstrassen.cs2", "geraete.cs2", "gleisbild.cs2"})
        appendTo(cs2, files, QString::fromLatin1(name));
    // The gleisbilder submenu has an array of its own, starting with a single "none" entry.
    QMenu *gleisbilder = addMenu(cs2, QStringLiteral("DownloadFileGleisbilderMenuItem"), QStringLiteral("gleisbilder"));
    MenuItemArray *pages = addArray(QStringLiteral("DownloadGleisbilderSubMenuItem"));
    pages->attach(gleisbilder);
    pages->append(QStringLiteral("none"));
    for (const char *name : {"mobilstationen.cs2", "pendelzug.cs2", "prefs.cs2"})
        appendTo(cs2, files, QString::fromLatin1(name));
    cs2->addSeparator();
    for (const char *name : {"geraet.vrs", "mfxdefs.cs"})
        appendTo(cs2, files, QString::fromLatin1(name));

    QMenu *cs3 = addMenu(com, QStringLiteral("CommunicateDownloadFilesCS3MenuItem"), QStringLiteral("Download from CS3"));
    for (const char *name : {"lokomotive.cs2", "magnetartikel.cs2", "fahrstrassen.cs2", "gleisbild.cs2"})
        appendTo(cs3, files, QString::fromLatin1(name));
    cs3->addSeparator();
    appendTo(cs3, files, QStringLiteral("geraet.vrs"));
    cs3->addSeparator();
    // The JSON files form a separate array numbered from 0, so their indexes do not clash with
    // those of the files array.
    MenuItemArray *json = addArray(QStringLiteral("DownloadJsonSubMenuItem"));
    for (const char *name : {"devs.json", "devs/gfp.json", "prefs.json", "info.json", "system.json", "cs3.json",
                             "loks.json", "mags.json", "automatics.json", "gbs.json", "filemanager.json",
                             "logging.json", "helps.json"})
        appendTo(cs3, json, QString::fromLatin1(name));

    QMenu *streams = addMenu(com, QStringLiteral("CommunicateGetDatastreamCS3MenuItem"), QStringLiteral("Get Datastream"));
    MenuItemArray *streamItems = addArray(QStringLiteral("GetDatastreamCS3SubMenuItem"));
    // Captions, bracketed notes included, are the text shown in the menu.
    for (const char *name : {"lokinfo", "loknamen  [MS2 < v3.55]", "maginfo", "lokdb  [MS2]", "lang  [MS2]",
                             "ldbver  [MS2]", "langver  [MS2]", "loks  [CS2, CS3]", "mags  [CS2, CS3]", "gbs",
                             "gbs-#", "fs", "lokstat", "magstat", "gbsstat", "fsstat", "ms2-conf  [MS2 >= v3.55]",
                             "lokliste  [MS2 >= v3.55]", "files  [MS2 >= v3.55]"})
        appendTo(streams, streamItems, QString::fromLatin1(name));

    addItem(com, QStringLiteral("CommunicateProtocolMenuItem"), QStringLiteral("Datenverkehr anzeigen"));
    addItem(com, QStringLiteral("CommunicateCommandsendMenuItem"), QStringLiteral("Befehle senden"));
    addItem(com, QStringLiteral("CommunicateKeyboardMM2"), QStringLiteral("Keyboard MM2"));
    addItem(com, QStringLiteral("CommunicateKeyboardDCC"), QStringLiteral("Keyboard DCC"));
    addItem(com, QStringLiteral("CommunicateMemoryRoutes"), QStringLiteral("Memory routes"));
    QMenu *sensors = addMenu(com, QStringLiteral("ComFeedbackSensorLists"), QStringLiteral("Feedback sensors lists"));
    MenuItemArray *sensorLists = addArray(QStringLiteral("ComSensorListMenuItem"));
    sensorLists->attach(sensors);
    sensorLists->append(QStringLiteral("Master-CS2 #0"));
    addItem(com, QStringLiteral("ExtrasStoppuhr"), QStringLiteral("Stopwatch..."));
    addItem(com, QStringLiteral("CommunicateCS2Specials"), QStringLiteral("CS2 Status..."));
    addItem(com, QStringLiteral("CommunicateCS2Hash"), QStringLiteral("CS2 Hash-Code..."));
    addItem(com, QStringLiteral("CommunicateCS2MfxCVProg"), QStringLiteral("M4 CV-Programming..."));
    com->addSeparator();
    // The cab-window array starts with one blank entry; the window registry reuses free entries
    // before it appends new ones.
    MenuItemArray *cabs = addArray(QStringLiteral("ControlLocoItem"));
    cabs->attach(com);
    cabs->append(QString());

    // Edit
    QMenu *edit = addMenu(nullptr, QStringLiteral("EditMenu"), QStringLiteral("&Bearbeiten"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Rückgängig"), ctrl(Qt::Key_Z));
    edit->addSeparator();
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("&Ausschneiden"), ctrl(Qt::Key_X));
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Kopieren"), ctrl(Qt::Key_C));
    addItem(edit, QStringLiteral("EditCopySpecial"), QStringLiteral("Kopieren mit \"CV # = ...\""));
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Einfügen"), ctrl(Qt::Key_V));
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Löschen"));
    addItem(edit, QStringLiteral("EditShowInWindow"), QStringLiteral("Zeige in Control-Fenster"), ctrl(Qt::Key_J));
    addItem(edit, QStringLiteral("EditShowInM4CVWin"), QStringLiteral("Zeige in M4-CV-Fenster"), ctrl(Qt::Key_M));
    edit->addSeparator();
    addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("&Alles auswählen"), ctrl(Qt::Key_A));
    // Deselect all is Ctrl+A with Shift, beside Select all's plain Ctrl+A.
    addItem(edit, QStringLiteral("EditDeselectAll"), QStringLiteral("Deselect all"), ctrl(Qt::Key_A, true));
    addItem(edit, QStringLiteral("EditCopyAllWithHeader"), QStringLiteral("Alles kopieren mit Kopfzeile"));
    addItem(edit, QStringLiteral("EditRecalcSensorAddr"), QStringLiteral("Sensoradressen verschieben..."));
    edit->addSeparator();
    addItem(edit, QStringLiteral("ViewZoomIn"), QStringLiteral("Zoom in"), ctrl(Qt::Key_Plus));
    addItem(edit, QStringLiteral("ViewZoomOut"), QStringLiteral("Zoom out"), ctrl(Qt::Key_Minus));
    addItem(edit, QStringLiteral("ViewZoomDefault"), QStringLiteral("Zoom Standard"));

    // Window
    QMenu *windows = addMenu(nullptr, QStringLiteral("WindowListMenu"), QStringLiteral("Fenster"));
    MenuItemArray *windowList = addArray(QStringLiteral("WindowListMenuItem"));
    windowList->attach(windows);
    windowList->append(QStringLiteral("keine"));

    // Help
    QMenu *help = addMenu(nullptr, QStringLiteral("HelpMenu"), QStringLiteral("Hilfe"));
    addItem(help, QStringLiteral("HelpMenuLongAdr"), QStringLiteral("DCC long addr..."));
    addItem(help, QStringLiteral("HelpMenuCV29"), QStringLiteral("DCC CV #29..."));
    addItem(help, QStringLiteral("HelpMenuHexToDec"), QStringLiteral("Hex <--> Dec..."));
    addItem(help, QStringLiteral("HelpMenuGeneralHelp"), QStringLiteral("Programmbenutzung..."));
    addItem(help, QStringLiteral("HelpMenuGeneralM4CV"), QStringLiteral("M4 CV Programmierung..."));
    addItem(help, QStringLiteral("HelpMenuGeneralNews"), QStringLiteral("News..."));
    addItem(help, QStringLiteral("AboutMenuItem"), QStringLiteral("About Zelm..."))->setMenuRole(QAction::AboutRole);
    help->addSeparator();
    QMenu *languages = addMenu(help, QStringLiteral("HelpSetLanguage"), QStringLiteral("Spracheinstellung"));
    static const char *const captions[] = {"Japanese", "Deutsch", "Italiano", "Francais", "Nederland", "Espanol",
                                           "English", "Svenska", "Portugues", "Dansk", "Norsk"};
    static const char *const flags[] = {"JapanFlag", "FRGFlag", "ItalianFlag", "FrenchFlag", "DutchFlag", "SpanishFlag",
                                        "BritishFlag", "SwedishFlag", "PortugalFlag", "DanishFlag", "NorwayFlag"};
    // The loop takes its length from languageItems, while captions and flags are read at the same
    // index.
    for (qsizetype i = 0; i < languageItems().size(); ++i) {
        QAction *language = addItem(languages, languageItems().at(i).first, QString::fromLatin1(captions[i]));
        language->setCheckable(true);
        // Drawn when the menu first shows them.
        const QString flag = QString::fromLatin1(flags[i]);
        language->setIcon(IconOnFirstPaint::make([flag] { return FlagPictures::flag(flag); }));
    }
    addItem(help, QStringLiteral("PreferencesMenuItem"), QStringLiteral("Preferences..."), ctrl(Qt::Key_Comma))
        ->setMenuRole(QAction::PreferencesRole);

    // This order is the order of the full bar. Only top menus are watched, since each enabling
    // pass sets every item, submenus included.
    m_topMenus = {file, com, edit, windows, help};
    for (QMenu *top : std::as_const(m_topMenus))
        watchForEnabling(top);
}

// The two further bars show subsets of MenuBar1's items. Their menus are menus
// of their own holding the same actions, so an item is enabled, checked and
// captioned once for every bar; the Window menu is MenuBar1's.
void MenuBar1::buildVariants()
{
    // The same QAction is added to several menus, so its enabled state, check mark and caption
    // show alike in every bar. An empty name stands for a separator.
    auto subset = [this](const QString &name, const QString &caption, const QStringList &items) {
        auto *subMenu = new QMenu(caption);
        subMenu->setObjectName(name);
        for (const QString &itemName : items) {
            if (itemName.isEmpty())
                subMenu->addSeparator();
            else
                subMenu->addAction(m_items.value(itemName));
        }
        // Subset menus are not entered in m_menus, so menu("FileMenu") keeps returning the full
        // bar's menu.
        m_ownedMenus.append(subMenu);
        watchForEnabling(subMenu);
        return subMenu;
    };
    const QString sep;
    QMenu *help = subset(QStringLiteral("HelpMenu"), QStringLiteral("Hilfe"),
                         {QStringLiteral("HelpMenuGeneralHelp"), QStringLiteral("AboutMenuItem"), sep,
                          QStringLiteral("PreferencesMenuItem")});
    // The Window menu object itself sits in all three bars, which is one reason top menus are
    // given no parent.
    QMenu *windows = m_menus.value(QStringLiteral("WindowListMenu"));

    m_metaInfosMenus = {
        subset(QStringLiteral("FileMenu"), QStringLiteral("&Ablage"),
               {QStringLiteral("FileSave"), QStringLiteral("FileSaveAs"), sep, QStringLiteral("FileClose")}),
        subset(QStringLiteral("EditMenu"), QStringLiteral("&Bearbeiten"),
               {QStringLiteral("EditUndo"), sep, QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                QStringLiteral("EditPaste"), QStringLiteral("EditClear"), QStringLiteral("EditShowInWindow"), sep,
                QStringLiteral("EditSelectAll"), QStringLiteral("EditDeselectAll"),
                QStringLiteral("EditCopyAllWithHeader"), QStringLiteral("EditRecalcSensorAddr"), sep,
                QStringLiteral("ViewZoomIn"), QStringLiteral("ViewZoomOut"), QStringLiteral("ViewZoomDefault")}),
        windows,
        help,
    };
    m_communicateMenus = {
        subset(QStringLiteral("FileMenu"), QStringLiteral("&Ablage"), {QStringLiteral("FileClose")}),
        subset(QStringLiteral("EditMenu"), QStringLiteral("&Bearbeiten"),
               {QStringLiteral("EditUndo"), sep, QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                QStringLiteral("EditPaste"), QStringLiteral("EditClear"), sep, QStringLiteral("EditSelectAll"),
                QStringLiteral("EditDeselectAll")}),
        windows,
        help,
    };
}

void MenuBar1::watchForEnabling(QMenu *topMenu)
{
    // The lambda reads the front window when the menu opens, not when it is connected.
    connect(topMenu, &QMenu::aboutToShow, this, [this] { enableMenuItems(frontWindow()); });
}

// The Open-recent items follow the recent-file list: one item per entry, its
// caption and its path (the Tag) copied over at every change.
void MenuBar1::followRecentFiles()
{
    if (!App::exists())
        return;
    MenuItemArray *items = m_arrays.value(QStringLiteral("FileOpenRecentFileItem"));
    // Rewrites the first count entries and trims the rest from the end. With three recent files
    // and five items, items 0 to 2 get new captions and tags, then items 4 and 3 are removed; with
    // more files than items, blank items are appended first.
    auto sync = [items] {
        const RecentFiles &list = app().recentFiles();
        for (qsizetype i = 0; i < list.count(); ++i) {
            QAction *entry = items->item(i) ? items->item(i) : items->append(QString());
            entry->setText(list.at(i).caption);
            entry->setData(list.at(i).tag);
        }
        while (items->count() > list.count())
            items->remove(items->count() - 1);
    };
    sync();
    // The connection has the array as context, so it ends with the array.
    connect(&app().recentFiles(), &RecentFiles::changed, items, sync);
}

QMenuBar *MenuBar1::createMenuBarFor(QWidget *window, Variant variant)
{
    // Each call makes a new bar owned by the window, while the menus in it are the shared ones;
    // the full bar is the default when the switch sets nothing.
    auto *bar = new FittingMenuBar(window);
    const QList<QMenu *> *menus = &m_topMenus;
    switch (variant) {
    case Variant::MenuBar1:
        bar->setObjectName(QStringLiteral("MenuBar1"));
        break;
    case Variant::MenuBarMetaInfos:
        bar->setObjectName(QStringLiteral("MenuBarMetaInfos"));
        menus = &m_metaInfosMenus;
        break;
    case Variant::MenuBarCommunicateWindows:
        bar->setObjectName(QStringLiteral("MenuBarCommunicateWindows"));
        menus = &m_communicateMenus;
        break;
    }
    for (QMenu *top : *menus)
        bar->addMenu(top);

    // A QMainWindow takes the bar directly; another window needs a layout to place it; with
    // neither, the bar is only a child of the window.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        mainWindow->setMenuBar(bar);
    else if (window && window->layout())
        window->layout()->setMenuBar(bar);
    return bar;
}

QWidget *MenuBar1::frontWindow() const
{
    // When set, m_frontSource decides the front window instead of the window order.
    if (m_frontSource)
        return m_frontSource();
    return App::exists() ? orderedFrontWindow(app()) : nullptr;
}

void MenuBar1::enableMenuItems(QWidget *front)
{
    // Widens a child widget to its top-level window, which is what may implement MenuClient.
    if (front)
        front = front->window();
    MenuClient *client = dynamic_cast<MenuClient *>(front);

    // Automatic enabling: an item is enabled when someone handles it.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        // Every item is first reset from scratch: enabled only if the window's client or the App
        // menus claim its name, so nothing keeps the enabling of an earlier window.
        const bool handled = (client && client->handlesMenuItem(it.key())) || AppMenus::handlesMenuItem(it.key());
        it.value()->setEnabled(handled);
    }
    // Every array has its handler in App.
    for (MenuItemArray *items : std::as_const(m_arrays)) {
        // Array items are enabled wholesale here; the later steps may disable some of them.
        for (qsizetype i = 0; i < items->count(); ++i)
            items->item(i)->setEnabled(true);
    }

    // Each later step runs after the previous ones and can override them, so the window's own
    // enableMenuItems has the last word over App, and the extra steps in m_enablingSteps over
    // both.
    if (App::exists())
        app().Event_EnableMenuItems(*this, front);
    if (client)
        client->enableMenuItems(*this);
    if (App::exists())
        checkWindowListMenu(app(), front);
    for (const auto &step : std::as_const(m_enablingSteps))
        step(front);
}

void MenuBar1::dispatch(const QString &name)
{
    // The label names the item, so a report from guarded points to the menu item being run.
    guarded(QStringLiteral("MenuBar1.") + name, [this, &name] {
        QWidget *front = frontWindow();
        // The client gets the item only when it claims the name; an unclaimed name, or a front
        // window that is no MenuClient, goes to App.
        if (auto *client = dynamic_cast<MenuClient *>(front ? front->window() : nullptr)) {
            if (client->handlesMenuItem(name)) {
                client->menuAction(name);
                return;
            }
        }
        if (App::exists())
            app().handleMenuItem(name);
    });
}

// A key press is offered to the focus widget as a shortcut override before
// Qt looks up the shortcuts; enabling here settles which of our shortcuts may
// fire, for the window the key was typed in.
bool MenuBar1::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on qApp, so it sees this event for every widget of the program; the event is
    // still passed on unchanged.
    if (event->type() == QEvent::ShortcutOverride) {
        // The event climbs from the focus widget to its parents: enable once,
        // at the widget it was sent to.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget) {
            QWidget *window = widget->window();
            QWidget *focus = window->focusWidget();
            // The event is sent first to the focus widget, or to the window itself when nothing
            // has focus; a match on that widget alone keeps enabling to one pass per key.
            const bool first = focus ? widget == focus : widget == window;
            if (first && !isPopup(window))
                enableMenuItems(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

QString menuItemCaption(const char *name)
{
    // Needs App to exist; an unknown name gives an empty caption, and a submenu name gives the
    // submenu's title through its menuAction.
    const QAction *item = app().menuBar1().item(QString::fromLatin1(name));
    return item ? item->text() : QString();
}
