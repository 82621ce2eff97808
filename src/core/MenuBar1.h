// The application's menus: one set of menus, actions and menu-item arrays that
// App owns, shown by every window in a menu bar of its own (Linux has no single
// global menu bar), so enabling, checking and re-captioning happen once.
//
// Choosing an item goes to the front window when it handles the item (see
// MenuClient), else to App. The enabling runs before any menu opens and before
// a shortcut fires, always for the window in front at that moment.
#pragma once

#include "core/MenuItemArray.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QMenuBar;
class QWidget;

class MenuBar1 : public QObject
{
public:
    // The bars a window layout may name. The two others show subsets of the same
    // items; the program attaches MenuBar1 to every window.
    enum class Variant { MenuBar1, MenuBarMetaInfos, MenuBarCommunicateWindows };

    explicit MenuBar1(QObject *parent = nullptr);
    ~MenuBar1() override;

    // An item or menu by its name (FileOpen, HelpLanguageFrench, WindowListMenu ...);
    // nullptr for a name that does not exist. item() of a menu's name gives the
    // action that opens it.
    QAction *item(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // A menu-item array by name (WindowListMenuItem, ControlLocoItem,
    // ComSensorListMenuItem, FileOpenRecentFileItem ...); nullptr when unknown.
    MenuItemArray *array(const QString &name) const;

    // A menu bar for a window, showing the shared menus. A QMainWindow gets it
    // as its menu bar, a widget with a layout at the top of its layout.
    QMenuBar *createMenuBarFor(QWidget *window, Variant variant = Variant::MenuBar1);

    // The language items of the Help menu with their language index, in menu order.
    static const QList<std::pair<QString, qint64>> &languageItems();

    // The enabling: automatic enabling (an item is enabled when the front window
    // or App handles it), then App's rules, then the front window's own, then
    // the Window-menu rebuild and the further steps. Runs by itself before a
    // menu opens and before a shortcut fires.
    void enableMenuItems(QWidget *front);

    // The window the menus act for: the frontmost visible window of App's window
    // order (the active window where there is none). Tests may fix it.
    QWidget *frontWindow() const;
    void setFrontWindowSource(std::function<QWidget *()> source) { m_frontSource = std::move(source); }

    // Further steps of the enabling, run last with the front window (the Window
    // menu rebuild, for one).
    void addEnablingStep(std::function<void(QWidget *front)> step) { m_enablingSteps.append(std::move(step)); }

    // Hands a named item to the front window or to App, as choosing it does.
    void dispatch(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &caption);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
    MenuItemArray *addArray(const QString &name);
    QAction *appendTo(QMenu *menu, MenuItemArray *array, const QString &caption);
    void buildMenuBar1();
    void buildVariants();
    void watchForEnabling(QMenu *topMenu);
    void followRecentFiles();

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, MenuItemArray *> m_arrays;
    QList<QMenu *> m_topMenus;           // MenuBar1's, in order
    QList<QMenu *> m_metaInfosMenus;     // MenuBarMetaInfos's, in order
    QList<QMenu *> m_communicateMenus;   // MenuBarCommunicateWindows's, in order
    QList<QMenu *> m_ownedMenus;         // every menu without a parent
    std::function<QWidget *()> m_frontSource;
    QList<std::function<void(QWidget *)>> m_enablingSteps;
};

// The caption the program's menu bar gives the item of that name (empty when
// it has none), so a contextual menu reads like the menu bar.
QString menuItemCaption(const char *name);
