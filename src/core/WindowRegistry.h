// The window registries of App: the front-to-back window order, the Window
// menu, the cab-window registry (ControlLocoItem) and the sensor-list registry
// (ComSensorListMenuItem). The menu-item arrays of the shared menu bar are the
// registries themselves: an entry's Tag holds its window.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class MenuBar1;
class MenuItemArray;
class WindowControlLoco;
class WindowKeyboard;
class WindowOrder;

class WindowRegistry
{
public:
    WindowRegistry();
    ~WindowRegistry();

    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    WindowOrder &windowOrder() const { return *m_windowOrder; }

    // The Window menu and the feedback-sensor-lists submenu (App's link share
    // rebuilds the latter), brought up to date each time before a window's
    // menus open. The window is not used.
    void CheckWindowListMenu(QWidget *window);
    void CreateWindowListMenuItem();
    bool _WindowListMenuItem_Action(qsizetype index);

    // Cab windows, one per open locomotive.
    WindowControlLoco *GetControlLocoWindow(qint64 uid);
    WindowControlLoco *NeuesControlLocoFenster();
    qint64 GetNumberOfPopupMenus();
    bool _ControlLocoItem_Action(qsizetype index);

    // Sensor lists, one per reporting device. Events of any sender on the
    // network make them, so once kMaxSensorLists exist FindSensorListWindow
    // makes no more: it gives nullptr for a device without a list and says so
    // once in the traffic log.
    static constexpr qsizetype kMaxSensorLists = 64;
    WindowKeyboard *FindSensorListWindow(qint64 identifier);
    bool _ComSensorListMenuItem_Action(qsizetype index);

    // A registry array of the menu bar by name (WindowListMenuItem,
    // ControlLocoItem, ComSensorListMenuItem), its handler connected.
    MenuItemArray *registryArray(const QString &name);
    // Connects the handlers of the three registry arrays of these menus (the
    // menu bar calls it once it has made them).
    static void InstallWindowRegistryHandlers(MenuBar1 &menus);

    // A Tag that holds a window. It holds it weakly: once the window is
    // deleted the Tag reads as no window.
    static QVariant windowTag(QWidget *window);
    // The window a Tag holds, or nullptr.
    static QWidget *tagWindow(const QVariant &tag);

private:
    WindowKeyboard *knownSensorList(qint64 identifier);
    void addSensorList(WindowKeyboard *window);

    std::unique_ptr<WindowOrder> m_windowOrder;
    // Every sensor list made, and the same by device identifier. A list's
    // identifier may change after it was made (a LinkS88 tells its own), so
    // the index is checked on use and remade when it has gone stale.
    QList<QPointer<QWidget>> m_sensorLists;
    QHash<qint64, QPointer<QWidget>> m_sensorListByIdentifier;
    bool m_sensorListLimitLogged = false;
};
