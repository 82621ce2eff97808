// The Edit-menu and contextual-menu commands on a list box, written once for
// every window: select and deselect all, copy, cut, clear and paste through the
// clipboard text of list rows; the contextual-menu builders; and small list
// lookups. A missing list, an empty list or nothing selected does nothing.
#pragma once

#include <QString>

class ListBox;
class QMenu;
class QWidget;

class ListEditActions
{
public:
    static void gmSelectAllListboxEntries(ListBox *list, bool selected);
    static void gmSelectAllAction(ListBox *list);
    static void gmSelectAllWithHeaderAction(ListBox *list);
    static void gmDeSelectAllAction(ListBox *list);
    static void gmEditCutCopyClearAction(ListBox *list, bool copy, bool remove);
    static void gmEditCopyListBoxAction(ListBox *list);
    static void gmEditClearListBoxAction(ListBox *list);
    static void gmEditPasteListBoxAction(ListBox *list);

    static qint64 IdentifyListBoxColumnByHeadingID(const ListBox *list, const QString &keyword, qint64 firstColumn);
    static qint64 IdentifySubListBoxByHeadingID(const QWidget *window, const QString &keyword);

    // Whether the mouse-down being handled is a contextual click (see
    // core/ContextualClick.h).
    static bool gmIsContextualClick();

    // Contextual-menu builders: append the edit entries that fit the list's
    // state, or the three zoom entries, captioned like the menu items.
    static void SetupContextualMenuEditCutCopyClearSelect(QMenu *base, const ListBox *list, bool withCutAndClear,
                                                          bool separatorBefore, bool separatorAfter);
    static void SetupContextualMenuView(QMenu *base);
};
