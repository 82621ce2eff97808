// The Window menu: rebuilt from the window order each time before a menu
// opens, so an entry's Tag (a position in the window order) is current when
// the user chooses it.
#include "core/WindowRegistry.h"

#include "App.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"

#include <QStyle>

namespace {

// The title as the title bar shows it, by Qt's rule: "[*]" marks where a
// modified window shows "*" and is dropped otherwise; in a run of several
// marks each pair "[*][*]" stands for a literal "[*]", and an odd run's last
// mark is the placeholder.
QString shownTitle(const QWidget *window)
{
    static constexpr QLatin1StringView mark("[*]");
    const bool showModified = window->isWindowModified()
        && window->style()->styleHint(QStyle::SH_TitleBar_ModifyNotification, nullptr, window);
    const QString title = window->windowTitle();
    QString shown;
    shown.reserve(title.size());
    qsizetype from = 0;
    for (qsizetype at = title.indexOf(mark); at >= 0; at = title.indexOf(mark, from)) {
        shown += QStringView(title).sliced(from, at - from);
        qsizetype count = 0;
        for (from = at; QStringView(title).sliced(from).startsWith(mark); from += mark.size())
            ++count;
        for (qsizetype pair = 0; pair < count / 2; ++pair)
            shown += mark;
        if (count % 2 != 0 && showModified)
            shown += u'*';
    }
    shown += QStringView(title).sliced(from);
    return shown;
}

void fillEntry(QAction *entry, QWidget *window, qsizetype index)
{
    entry->setSeparator(false);
    entry->setText(shownTitle(window));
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
