/*
 * Converts between MS1 function group ids, their icon names and locomotive symbol pictures, all
 * read from the MS1Vocabulary tables. It also builds the two pop-ups that let the user pick a
 * group or a symbol. Both answer through IconPopupMenu::showTextPopUp with a text tag, a group
 * name or a symbol number.
 */
#include "decoder/MS1Vocabulary.h"

#include "App.h"
#include "core/Pictures.h"
#include "decoder/DecoderApp.h"
#include "decoder/IconPopupMenu.h"

#include <QLatin1StringView>
#include <QMenu>

qint64 DecoderApp::TextToMS1IconID(const QString &text)
{
    // Empty text is answered before the loop, so it never matches the empty name of the unused id
    // 1; unknown names also give 0, the id of "#NONE".
    if (text.isEmpty())
        return 0;
    for (qsizetype id = 0; id < qsizetype(MS1Vocabulary::kGroupNames.size()); ++id) {
        if (text.compare(QLatin1StringView(MS1Vocabulary::kGroupNames[id]), Qt::CaseInsensitive) == 0)
            return id;
    }
    return 0;
}

QString DecoderApp::Index2MS1IconText(qint64 id)
{
    if (id < 0 || id >= qint64(MS1Vocabulary::kGroupNames.size()))
        return {};
    return QLatin1StringView(MS1Vocabulary::kGroupNames[id]);
}

QImage DecoderApp::MS1Symbol2Icon(qint64 symbol)
{
    // Example: 9 gives remainder 1, the electric picture; 11 gives 3, steam; 8 gives 0, the
    // missing-symbol picture.
    const qint64 remainder = symbol % 4; // a negative symbol gives a negative remainder: no picture
    if (remainder < 0)
        return {};
    return Pictures::named(QLatin1StringView(MS1Vocabulary::kSymbolPictures[remainder]));
}

QString DecoderApp::IconMS1FuncBox(const QString &heading, const QString &current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("IconMS1FuncBox"));
    IconPopupMenu::fitFunctionIcons(menu);
    IconPopupMenu::appendHeading(menu, heading);
    const bool withText = app().gIconPopupWithText;
    for (const char *groupName : MS1Vocabulary::kGroupNames) {
        const QString name = QLatin1StringView(groupName);
        // Skips the unused id 1, whose name is empty.
        if (name.isEmpty())
            continue;
        // Without gIconPopupWithText the caption is empty and the icon alone shows the entry; the
        // tag is still the name, so the answer is the same either way.
        IconPopupMenu::appendEntry(menu, withText ? name : QString(), name, App::Name2Icon(name),
                                   IconPopupMenu::sameValue(name, current));
    }
    menu.addSeparator();
    SetupPopupMenuIconEditfield(&menu);
    SetupPopupMenuIconClear(&menu);
    return IconPopupMenu::showTextPopUp(menu, true);
}

QString DecoderApp::IconMS1SymbolBox(const QString &current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("IconMS1SymbolBox"));
    for (const int symbol : MS1Vocabulary::kOfferedSymbols) {
        const QString value = QString::number(symbol);
        IconPopupMenu::appendEntry(menu, value, value, MS1Symbol2Icon(symbol),
                                   IconPopupMenu::sameValue(value, current));
    }
    return IconPopupMenu::showTextPopUp(menu, false);
}
