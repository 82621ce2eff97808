// The cab-window registry: the entries of ControlLocoItem hold the cab windows
// in their Tags. Entries are never removed; a freed entry is reused before a
// new one is made, lowest index first.
#include "core/WindowRegistry.h"

#include "App.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"

#include <QComboBox>

namespace {
const QString kControlLocoItem = QStringLiteral("ControlLocoItem");
}

WindowControlLoco *WindowRegistry::GetControlLocoWindow(qint64 uid)
{
    MenuItemArray *items = registryArray(kControlLocoItem);
    for (qint64 i = 0; i < app().gControlLocoMenuItemCount; ++i) {
        auto *window = qobject_cast<WindowControlLoco *>(tagWindow(items->tag(i)));
        if (window && window->GetUID() == uid)
            return window;
    }
    return nullptr;
}

WindowControlLoco *WindowRegistry::NeuesControlLocoFenster()
{
    App &a = app();
    MenuItemArray *items = registryArray(kControlLocoItem);
    qint64 slot = 0;
    while (slot <= a.gControlFensterMax && items->item(slot) && tagWindow(items->tag(slot)))
        ++slot;
    // Both refusals change nothing and say nothing: the caller opens no window.
    if (GetNumberOfPopupMenus() >= 250)
        return nullptr;
    if (slot > a.gControlFensterMax)
        return nullptr;

    auto *window = new WindowControlLoco;
    // Top-level windows have no QObject parent; they go with the App that made them.
    QObject::connect(&a, &QObject::destroyed, window, [window] { delete window; });
    ++a.gControlFensterCount;

    QAction *entry = items->item(slot);
    if (!entry) {
        entry = items->append(QString());
        ++a.gControlLocoMenuItemCount;
    }
    if (slot == 0)
        window->move(int(a.gControlFensterX0), int(a.gControlFensterY0));

    entry->setData(windowTag(window));
    entry->setVisible(true);
    window->pMenuItemEntry = entry;
    windowOrder().bringToFront(window);
    return window;
}

qint64 WindowRegistry::GetNumberOfPopupMenus()
{
    qint64 count = 6;
    for (QWidget *window : windowOrder().windows()) {
        if (!window)
            continue;
        count += window->findChildren<QComboBox *>().size();
        ++count;
    }
    return count;
}

bool WindowRegistry::_ControlLocoItem_Action(qsizetype index)
{
    if (QWidget *window = tagWindow(registryArray(kControlLocoItem)->tag(index)))
        windowOrder().bringToFront(window);
    return true;
}
