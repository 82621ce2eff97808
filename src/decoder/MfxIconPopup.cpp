#include "App.h"
#include "decoder/DecoderApp.h"
#include "decoder/IconPopupMenu.h"
#include "decoder/MfxIconCodes.h"

#include <QMenu>

QString DecoderApp::IconCS3FuncBox(const QString &heading, const QString &current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("IconCS3FuncBox"));
    IconPopupMenu::fitFunctionIcons(menu);
    IconPopupMenu::appendHeading(menu, heading);
    // Every row, repeated names included: each entry shows its own code, and a
    // repeated name is checked in both places.
    const QString indent = QStringLiteral("   ");
    for (const MfxIconCode &row : MfxIconCodes::kRows) {
        const QString name = GetFuncIconText(row.code);
        IconPopupMenu::appendEntry(menu, indent + QString::number(row.code), name, App::Name2Icon(name),
                                   IconPopupMenu::sameValue(name, current));
    }
    SetupPopupMenuIconEditfield(&menu);
    SetupPopupMenuIconClear(&menu);
    return IconPopupMenu::showTextPopUp(menu, true);
}
