#include "core/ListEditActions.h"

#include "core/ContextualClick.h"
#include "core/ListBox.h"

void ListEditActions::gmSelectAllListboxEntries(ListBox *, bool) {}
void ListEditActions::gmSelectAllAction(ListBox *) {}
void ListEditActions::gmSelectAllWithHeaderAction(ListBox *) {}
void ListEditActions::gmDeSelectAllAction(ListBox *) {}
void ListEditActions::gmEditCutCopyClearAction(ListBox *, bool, bool) {}
void ListEditActions::gmEditCopyListBoxAction(ListBox *) {}
void ListEditActions::gmEditClearListBoxAction(ListBox *) {}
void ListEditActions::gmEditPasteListBoxAction(ListBox *) {}
qint64 ListEditActions::IdentifyListBoxColumnByHeadingID(const ListBox *, const QString &, qint64) { return -1; }
qint64 ListEditActions::IdentifySubListBoxByHeadingID(const QWidget *, const QString &) { return -1; }
bool ListEditActions::gmIsContextualClick() { return ContextualClick::current(); }
void ListEditActions::SetupContextualMenuEditCutCopyClearSelect(QMenu *, const ListBox *, bool, bool, bool) {}
void ListEditActions::SetupContextualMenuView(QMenu *) {}
