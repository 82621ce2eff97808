// The Edit-menu and contextual-menu commands on a list, written once for every
// window: select and deselect all, copy, cut, clear and paste through the
// clipboard text of list rows; the contextual-menu builders; and small list
// lookups. They work on any item view over a flat table: a ListBox, or a view
// over a table model (cells read as the display text, written through
// setData, rows inserted and removed through the model). A missing list, an
// empty list or nothing selected does nothing.
//
// Clipboard text of list rows: cells joined by TAB. Two or more selected rows
// give one line per row, each ended by CR (char 13), after a heading line when
// the last select-all asked for headings; a single row has no CR and no heading.
#pragma once

#include <QString>

class QAbstractItemView;
class QAction;
class QMenu;
class QWidget;

class ListEditActions
{
public:
    static void gmSelectAllListboxEntries(QAbstractItemView *list, bool selected);
    static void gmSelectAllAction(QAbstractItemView *list);
    static void gmSelectAllWithHeaderAction(QAbstractItemView *list);
    static void gmDeSelectAllAction(QAbstractItemView *list);
    // Copy is (true, false), Cut (true, true), Clear (false, true).
    static void gmEditCutCopyClearAction(QAbstractItemView *list, bool copy, bool remove);
    static void gmEditCopyListBoxAction(QAbstractItemView *list);
    static void gmEditClearListBoxAction(QAbstractItemView *list);
    // With one row selected, fills that row from the whole text (but a final
    // line end). Otherwise the lines (ended by CR LF, CR or LF; a final line
    // end adds none) replace the first run of selected rows, growing or
    // shrinking it, or are appended (and selected) when nothing is selected. A
    // list that takes no further rows (its model refuses them) gets the lines
    // it can hold.
    static void gmEditPasteListBoxAction(QAbstractItemView *list);

    // The first column from firstColumn on (from 0 when firstColumn lies outside
    // the columns) whose heading begins with keyword, ignoring case; -1 if none.
    static qint64 IdentifyListBoxColumnByHeadingID(const QAbstractItemView *list, const QString &keyword,
                                                   qint64 firstColumn);
    // The first of the editor window's seven sub-list titles (0 to 6) that
    // begins with keyword, ignoring case; -1 if none or not an editor window.
    static qint64 IdentifySubListBoxByHeadingID(const QWidget *window, const QString &keyword);

    // Whether the mouse-down being handled is a contextual click (see
    // core/ContextualClick.h).
    static bool gmIsContextualClick();

    // Contextual-menu builders: append the edit entries that fit the list's
    // state, or the three zoom entries, captioned like the menu items.
    static void SetupContextualMenuEditCutCopyClearSelect(QMenu *base, const QAbstractItemView *list,
                                                          bool withCutAndClear, bool separatorBefore,
                                                          bool separatorAfter);
    static void SetupContextualMenuView(QMenu *base);

    // The return path of the edit entries: runs the list edit action whose menu
    // item has the chosen entry's caption (Select All, Copy, Cut, Clear,
    // Deselect All). Returns whether one matched; the zoom entries are the
    // window's own.
    static bool DispatchListContextualAction(const QAction *chosen, QAbstractItemView *list);
};
