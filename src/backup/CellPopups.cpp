/*
 * Builds the pop-up menus that pick a cell's value. Each item is checkable and carries its own
 * text as data, and the item that matches the current value starts checked. choose shows the menu
 * through the app's presenter at the mouse position and returns the data text of the picked item,
 * or an empty string. The accessory menu lists every type name in a fixed order, with the picture
 * at the same index. The icon menu lists only the numbers that have a picture.
 */
#include "backup/CellPopups.h"

#include "App.h"
#include "core/Presenter.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace {

// The item's text is also stored as its data, because choose reads the result from the data. The
// check ignores letter case, so current "abc" checks an item named "ABC".
QAction *appendItem(QMenu &menu, const QString &text, const QImage &picture, const QString &current)
{
    QAction *item = menu.addAction(text);
    if (!picture.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(picture)));
    item->setData(text);
    item->setCheckable(true);
    item->setChecked(text.compare(current, Qt::CaseInsensitive) == 0);
    return item;
}

QString choose(QMenu &menu)
{
    // A null action, or an action without data, gives an empty string.
    const QAction *chosen = app().presenter().popUpMenu(menu, QCursor::pos());
    if (!chosen || !chosen->data().isValid())
        return {};
    return chosen->data().toString();
}

} // namespace

namespace CellPopups {

const QStringList &MagnetartikelTypes()
{
    // The list is built once, on the first call, by splitting at each semicolon. A name's position
    // in the list is the index of its picture.
    static const QStringList types = QStringLiteral(
        "std_rot_gruen;std_rot;std_gruen;entkupplungsgleis;entkupplungsgleis_1;rechtsweiche;linksweiche;y_weiche;"
        "k84_ausgang;k84_doppelausgang;dreiwegweiche;dkw_2antriebe;dkw_1antrieb;lichtsignal_HP01;lichtsignal_HP02;"
        "lichtsignal_HP012;lichtsignal_HP012_SH01;lichtsignal_SH01;formsignal_HP01;formsignal_HP02;formsignal_HP012;"
        "formsignal_HP012_SH01;formsignal_SH01;urc_lichtsignal_HP01;urc_lichtsignal_HP012;"
        "urc_lichtsignal_HP012_SH01;urc_lichtsignal_SH01;schiebebuehne;drehscheibe_alt;digitaldrehscheibe;"
        "licht_str_lampe;licht_str_neon;licht_mast;licht_lampe;licht_neon;andreas;schranke")
                                        .split(QLatin1Char(';'));
    return types;
}

QString PopupMenuMagnetartikelText(const QString &current, const std::array<QImage, 41> &pictures)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopupMenuMagnetartikel"));
    const QStringList &types = MagnetartikelTypes();
    for (qsizetype i = 0; i < types.size(); ++i)
        appendItem(menu, types.at(i), size_t(i) < pictures.size() ? pictures.at(size_t(i)) : QImage(), current);
    return choose(menu);
}

QString PopupMenuFunctionIconNumber(const QString &current, const std::array<QImage, 297> &pictures)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopupMenuFunctionIconNumber"));
    // A number whose picture is null gets no item, so the menu can skip numbers. Each item's text
    // is the plain decimal number, with no leading zeros.
    for (size_t number = 0; number < pictures.size(); ++number) {
        if (!pictures.at(number).isNull())
            appendItem(menu, QString::number(number), pictures.at(number), current);
    }
    return choose(menu);
}

} // namespace CellPopups
