/*
 * Gives the registry its window order and ties each of the menu bar's three registry arrays to
 * App's matching action, so choosing the entry at an index calls App with that index. Entries
 * carry their window as a Tag holding a QPointer. windowTag and tagWindow convert both ways, and a
 * window deleted since tagging reads back as nullptr.
 */
#include "core/WindowRegistry.h"

#include "App.h"
#include "core/MenuBar1.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"

namespace {

// The menu bar makes the arrays; what choosing an entry does is ours.
void setRegistryHandler(MenuItemArray *array)
{
    // A null array is skipped, and a name other than the three listed leaves its array without a
    // handler.
    if (!array)
        return;
    const QString &name = array->name();
    if (name == QLatin1String("WindowListMenuItem"))
        array->setHandler([](qsizetype index) { app()._WindowListMenuItem_Action(index); });
    else if (name == QLatin1String("ControlLocoItem"))
        array->setHandler([](qsizetype index) { app()._ControlLocoItem_Action(index); });
    else if (name == QLatin1String("ComSensorListMenuItem"))
        array->setHandler([](qsizetype index) { app()._ComSensorListMenuItem_Action(index); });
}

} // namespace

WindowRegistry::WindowRegistry()
    : m_windowOrder(std::make_unique<WindowOrder>())
{
}

WindowRegistry::~WindowRegistry() = default;

MenuItemArray *WindowRegistry::registryArray(const QString &name)
{
    return app().menuBar1().array(name);
}

void WindowRegistry::InstallWindowRegistryHandlers(MenuBar1 &menus)
{
    for (const char *name : {"WindowListMenuItem", "ControlLocoItem", "ComSensorListMenuItem"})
        setRegistryHandler(menus.array(QLatin1String(name)));
}

QVariant WindowRegistry::windowTag(QWidget *window)
{
    return window ? QVariant::fromValue(QPointer<QWidget>(window)) : QVariant();
}

QWidget *WindowRegistry::tagWindow(const QVariant &tag)
{
    // A Tag of any other type, an empty QVariant included, holds no window, so callers get nullptr
    // rather than a failed conversion.
    if (tag.metaType() != QMetaType::fromType<QPointer<QWidget>>())
        return nullptr;
    return tag.value<QPointer<QWidget>>().data();
}
