// The Window menu: rebuilt from the window order each time before a menu
// opens, so an entry's Tag (a position in the window order) is current when
// the user chooses it.
#include "core/WindowRegistry.h"

#include "App.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"

namespace {

void fillEntry(QAction *entry, QWidget *window, qsizetype index)
{
    entry->setSeparator(false);
    entry->setText(window->windowTitle());
    entry->setData(qint64(index));
    entry->setEnabled(true);
    entry->setVisible(true);
    entry->setCheckable(true);
    entry->setChecked(index == 0);
}

bool isCabWindow(const QWidget *window)
{
    return qobject_cast<const WindowControlLoco *>(window) != nullptr;
}

} // namespace

void WindowRegistry::CheckWindowListMenu(QWidget *window)
{
    Q_UNUSED(window);
    CreateWindowListMenuItem();
    App::CreateLinkS88ListMenuItem();
}

void WindowRegistry::CreateWindowListMenuItem()
{
    MenuItemArray *items = registryArray(QStringLiteral("WindowListMenuItem"));
    while (items->count() >= 2)
        items->remove(items->count() - 1);

    const QList<QWidget *> windows = windowOrder().windows();
    const qsizetype n = windows.size();
    QAction *first = items->item(0);
    if (!first)
        return;

    if (n == 0) {
        first->setSeparator(false);
        first->setText(App::LanguageStringNone());
        first->setData(qint64(-1));
        first->setEnabled(false);
        first->setChecked(false);
        first->setCheckable(false);
        first->setVisible(true);
        return;
    }

    // Two passes over the same order: the other windows first, then the cab
    // windows behind a separator. The first entry takes whatever window comes
    // first, of any kind; later entries only document windows.
    bool firstFilled = false;
    bool cabSeen = false;
    auto pass = [&](bool cabs) {
        for (qsizetype i = 0; i < n; ++i) {
            QWidget *window = windows.at(i);
            if (!window)
                continue;
            const bool cab = isCabWindow(window);
            if (!cabs && cab) {
                cabSeen = true;
                continue;
            }
            if (cabs != cab)
                continue;
            if (!firstFilled) {
                fillEntry(first, window, i);
                firstFilled = true;
            } else if (WindowOrder::isDocumentWindow(window)) {
                fillEntry(items->append(QString()), window, i);
            }
        }
    };
    pass(false);
    if (cabSeen) {
        if (firstFilled)
            items->append(QStringLiteral("-"))->setSeparator(true);
        pass(true);
    }
}

bool WindowRegistry::_WindowListMenuItem_Action(qsizetype index)
{
    const QVariant tag = registryArray(QStringLiteral("WindowListMenuItem"))->tag(index);
    // The separator has no Tag; it must not read as the front window.
    if (!tag.isValid())
        return true;
    const qint64 t = tag.toLongLong();
    if (t >= 0 && t < windowOrder().count()) {
        if (QWidget *window = windowOrder().window(t))
            windowOrder().bringToFront(window);
    }
    return true;
}
