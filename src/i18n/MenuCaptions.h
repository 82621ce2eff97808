// The captions of the application menu bar per language: which items get a
// caption of the language, and with which text. Widget-free apart from setting
// the texts of existing actions, so the tables can be checked without a window.
#pragma once

#include <QList>
#include <QString>

class MenuBar1;

struct MenuCaption {
    QString item;             // name of the item (or menu) in MenuBar1
    qsizetype element = -1;   // index in the menu-item array `item`; -1 for a plain item
    QString caption;          // in menu form: "&&" shows one ampersand
};

class MenuCaptions
{
public:
    // The 42 captions of app().gLanguage, in the order they are set: first the
    // nine that come from the shared text methods, then the 33 of the language's
    // block. An index without a block of its own gets the English block.
    // appName goes into the quit, about and how-to-use captions as it stands.
    static QList<MenuCaption> captionsFor(const QString &appName);

    // Sets the caption of every item that exists, with app().gAppName; an absent
    // item is skipped. Only the text changes: shortcut, check mark, enabled
    // state and data stay.
    static void apply(MenuBar1 &menus);
    static void apply(MenuBar1 &menus, const QString &appName);
};
