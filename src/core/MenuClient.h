// What a window implements to take part in the shared menus: the items it
// handles on its own content (Save, Close, the Edit items, zoom) and its own
// enabling. Whatever the front window does not handle falls to App.
#pragma once

#include <QString>

class MenuBar1;

class MenuClient
{
public:
    virtual ~MenuClient() = default;

    // True for the items this window handles while it is in front; such an
    // item is enabled automatically, as App's items are.
    virtual bool handlesMenuItem(const QString &name) const = 0;
    // The window's handler of a menu item it handles.
    virtual void menuAction(const QString &name) = 0;
    // Runs after the automatic enabling and App's rules, each time before the
    // menus open or a shortcut fires while this window is in front.
    virtual void enableMenuItems(MenuBar1 &menus) { Q_UNUSED(menus); }
};
