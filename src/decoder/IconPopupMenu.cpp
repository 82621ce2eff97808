/*
 * Builds and shows the decoder pop-up menus: each entry is a QAction whose data holds a tag, and
 * showTextPopUp hands back the chosen tag as text through the shared app().gIconResult.
 * Function-icon menus share one application-owned proxy style that widens the small icon size. The
 * DecoderApp helpers here add plain entries and the edit and clear entries that the vocabularies
 * put at the end of their menus.
 */
#include "decoder/IconPopupMenu.h"

#include "App.h"
#include "core/Pictures.h"
#include "decoder/DecoderApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

namespace {

constexpr int kFunctionIconWidth = 34;

class FunctionIconMenuStyle final : public QProxyStyle
{
public:
    // Menus draw action icons at the small icon size, so only that metric is changed and every
    // other one comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize)
            return kFunctionIconWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QIcon menuIcon(const QImage &picture)
{
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

} // namespace

void IconPopupMenu::fitFunctionIcons(QMenu &menu)
{
    // One style for all such menus, owned by the application so it outlives
    // every menu that uses it.
    static QPointer<FunctionIconMenuStyle> style;
    // QPointer empties itself when the style is destroyed, so a new style is made then instead of
    // handing the menu a dangling pointer.
    if (!style) {
        style = new FunctionIconMenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    menu.setStyle(style);
}

QAction *IconPopupMenu::appendEntry(QMenu &menu, const QString &caption, const QVariant &tag, const QImage &picture,
                                    bool checked)
{
    QAction *entry = menu.addAction(caption);
    if (!picture.isNull())
        entry->setIcon(menuIcon(picture));
    entry->setData(tag);
    // Checkable comes before checked because QAction ignores setChecked on an action that is not
    // checkable; unchecked entries stay uncheckable.
    entry->setCheckable(checked);
    entry->setChecked(checked);
    return entry;
}

void IconPopupMenu::appendHeading(QMenu &menu, const QString &heading)
{
    if (heading.isEmpty())
        return;
    // A caller's heading is shown as it is: an ampersand in it marks no access key.
    QString caption = heading;
    // Example: heading "Light & Sound" gets the caption "Light && Sound" but keeps the tag "Light
    // & Sound", so choosing the entry returns the heading unchanged.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    appendEntry(menu, caption, heading, {}, false);
}

QString IconPopupMenu::showTextPopUp(QMenu &menu, bool withClosingEntries)
{
    App &application = app();
    // Cleared first so that a dismissed menu leaves an empty result instead of the previous
    // choice; a qint64 tag such as 5 comes back as "5".
    application.gIconResult.clear();
    if (QAction *chosen = application.presenter().popUpMenu(menu, QCursor::pos()))
        application.gIconResult = chosen->data().toString();
    if (withClosingEntries && application.gIconResult == kEditTag)
        application.gIconResult.clear();
    return application.gIconResult;
}

bool IconPopupMenu::sameValue(const QString &value, const QString &current)
{
    return value.compare(current, Qt::CaseInsensitive) == 0;
}

void DecoderApp::gmMenuItemAppendWithoutIcon(QMenu *menu, const QString &text, qint64 tag, qint64 current)
{
    if (!menu)
        return;
    if (text == QLatin1String("-")) {
        menu->addSeparator();
        return;
    }
    IconPopupMenu::appendEntry(*menu, text, QVariant(tag), {}, tag == current);
}

void DecoderApp::SetupPopupMenuIconEditfield(QMenu *menu)
{
    if (!menu)
        return;
    menu->addSeparator();
    IconPopupMenu::appendEntry(*menu, App::LanguageStringEditingAsMenuitem(), IconPopupMenu::kEditTag,
                               app().gFuncIconGraphics[309], false);
}

void DecoderApp::SetupPopupMenuIconClear(QMenu *menu)
{
    if (!menu)
        return;
    menu->addSeparator();
    // The caption's doubled ampersand shows as one in a menu.
    IconPopupMenu::appendEntry(*menu, App::LanguageStringDesaktivate(), IconPopupMenu::kClearTag,
                               Pictures::named(QStringLiteral("smalldeletefield")), false);
}
