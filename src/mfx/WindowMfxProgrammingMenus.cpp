// The window's Edit and zoom commands. Every route in (the menu bar, the
// contextual menus of lists and curves, the bottom bar) ends in one dispatcher
// that recognises a command by the text of the item chosen, compared with the
// menu items' current captions, so it follows every language change.
//
// A command acts on the focused list; where none is focused, on the list of
// the shown page that the menu enabling looked at, so a command the menu
// offers never does nothing. Cut copies exactly the rows it then clears.

#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "decoder/CVCanvas.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "decoder/SUSIListBox.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageSusi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStackedWidget>

namespace {

// Text size that ViewZoomDefault restores through SetToFontSize; zooming in or out steps one from
// currentTextSize() instead.
constexpr qint64 kMenusDefaultTextSize = 12;

// Indexes of PagePanelCV's pages, compared with currentIndex() to choose a page's list and rules.
constexpr qint64 kPageInfo = 1;
constexpr qint64 kPageSpeedTable = 3;
constexpr qint64 kPageMapping = 4;
constexpr qint64 kPageSignal = 12;
constexpr qint64 kPageServo = 13;
constexpr qint64 kPageSusi = 16;

// The page's slave list that list is, or nullptr.
SUSIListBox *susiSlaveList(const MfxPageSusi &page, const ListBoxExt *list)
{
    // Only the page's lists 3 to 5 count as slave lists; a null list never matches, even if a slot
    // is empty.
    for (qint64 k = 3; k <= 5; ++k) {
        if (list && list == page.ListboxSusiCV(k))
            return page.ListboxSusiCV(k);
    }
    return nullptr;
}

// Null gives 0, so the enabling tests can name a page's list whether or not it exists.
qint64 listBoxRowCount(const ListBoxExt *list)
{
    return list ? list->ListCount() : 0;
}

qint64 selectedCount(const ListBoxExt *list)
{
    return list ? list->SelCount() : 0;
}

} // namespace

// -------------------------------------------------------------- menus

bool WindowMfxProgramming::handlesMenuItem(const QString &name) const
{
    // Must name the same items as the handlers table in menuAction; an item listed here but
    // missing there is claimed and then ignored.
    static const QStringList handled = {
        QStringLiteral("FileClose"),       QStringLiteral("EditCut"),       QStringLiteral("EditCopy"),
        QStringLiteral("EditCopySpecial"), QStringLiteral("EditClear"),     QStringLiteral("EditSelectAll"),
        QStringLiteral("EditDeselectAll"), QStringLiteral("ViewZoomIn"),    QStringLiteral("ViewZoomOut"),
        QStringLiteral("ViewZoomDefault"),
    };
    return handled.contains(name);
}

void WindowMfxProgramming::menuAction(const QString &name)
{
    static const QHash<QString, bool (WindowMfxProgramming::*)()> handlers = {
        {QStringLiteral("FileClose"), &WindowMfxProgramming::_AblageSchliesseFenster_Action},
        {QStringLiteral("EditCut"), &WindowMfxProgramming::_EditCut_Action},
        {QStringLiteral("EditCopy"), &WindowMfxProgramming::_EditCopy_Action},
        {QStringLiteral("EditCopySpecial"), &WindowMfxProgramming::_EditCopySpecial_Action},
        {QStringLiteral("EditClear"), &WindowMfxProgramming::_EditClear_Action},
        {QStringLiteral("EditSelectAll"), &WindowMfxProgramming::_EditSelectAll_Action},
        {QStringLiteral("EditDeselectAll"), &WindowMfxProgramming::_EditDeselectAll_Action},
        {QStringLiteral("ViewZoomIn"), &WindowMfxProgramming::_ViewZoomIn_Action},
        {QStringLiteral("ViewZoomOut"), &WindowMfxProgramming::_ViewZoomOut_Action},
        {QStringLiteral("ViewZoomDefault"), &WindowMfxProgramming::_ViewZoomDefault_Action},
    };
    // An unknown name yields a null member pointer from value(), so nothing runs; the handler's
    // result is dropped.
    if (const auto handler = handlers.value(name))
        (this->*handler)();
}

void WindowMfxProgramming::enableMenuItems(MenuBar1 &menus)
{
    // Items the menu bar does not have are skipped.
    auto enable = [&menus](const char *name, bool enabled) {
        if (QAction *item = menus.item(QString::fromLatin1(name)))
            item->setEnabled(enabled);
    };
    // Zoom works on every page, so it is never disabled.
    enable("ViewZoomIn", true);
    enable("ViewZoomOut", true);
    enable("ViewZoomDefault", true);

    const qint64 page = PagePanelCV->currentIndex();
    const ListBoxExt *focus = thisFocussedListBox;
    const ListBoxExt *speed = pageSpeedTable->ListboxCVSpeed;
    const ListBoxExt *versions = pageInfo->ListboxM4VersionStrings;
    // The mapping list only counts while its page is shown, and then only the visible one of the
    // two.
    const ListBoxExt *mapping = page == kPageMapping ? visibleMappingList() : nullptr;

    // Each flag is true if the focused list qualifies or the shown page's own list does, matching
    // the fallback UnifiedCMMAction uses through pageEditList.
    const bool anyRows = (focus && listBoxRowCount(focus) >= 1) || (page == kPageSpeedTable && listBoxRowCount(speed) >= 1)
        || (page == kPageInfo && listBoxRowCount(versions) >= 1) || listBoxRowCount(mapping) >= 1;
    const bool anySelected = (focus && selectedCount(focus) >= 1)
        || (page == kPageSpeedTable && selectedCount(speed) >= 1)
        || (page == kPageInfo && selectedCount(versions) >= 1) || selectedCount(mapping) >= 1;
    // The information page offers Copy for any version row; the command
    // copies the rows selected there.
    const bool anyToCopy = (focus && selectedCount(focus) >= 1)
        || (page == kPageSpeedTable && selectedCount(speed) >= 1) || (page == kPageInfo && listBoxRowCount(versions) >= 1)
        || selectedCount(mapping) >= 1;

    enable("EditSelectAll", anyRows);
    enable("EditDeselectAll", anySelected);
    enable("EditCopy", anyToCopy);
    enable("EditClear", anyToCopy);
    enable("EditCut", anyToCopy);

    // On any of these pages Copy Special is offered whatever is selected; it then copies the
    // page's panel values.
    static const QList<qint64> pagesWithValues = {2, 5, 9, 10, 11, 12, 13, 14, 15, 16};
    // The speed table's selection counts only when that list has focus or its page is shown.
    const bool speedSelected = selectedCount(speed) >= 1
        && ((focus && focus == speed) || page == kPageSpeedTable);
    enable("EditCopySpecial", speedSelected || pagesWithValues.contains(page));
}

bool WindowMfxProgramming::_EditCut_Action()
{
    // Each menu command goes through the dispatcher with its item's current caption, the same text
    // a contextual menu item carries, so both routes share one path.
    return UnifiedCMMAction(menuItemCaption("EditCut"));
}

bool WindowMfxProgramming::_EditCopy_Action()
{
    return UnifiedCMMAction(menuItemCaption("EditCopy"));
}

bool WindowMfxProgramming::_EditCopySpecial_Action()
{
    return UnifiedCMMAction(menuItemCaption("EditCopySpecial"));
}

bool WindowMfxProgramming::_EditClear_Action()
{
    return UnifiedCMMAction(menuItemCaption("EditClear"));
}

bool WindowMfxProgramming::_EditSelectAll_Action()
{
    return UnifiedCMMAction(menuItemCaption("EditSelectAll"));
}

bool WindowMfxProgramming::_EditDeselectAll_Action()
{
    return UnifiedCMMAction(menuItemCaption("EditDeselectAll"));
}

bool WindowMfxProgramming::_ViewZoomIn_Action()
{
    return UnifiedCMMAction(menuItemCaption("ViewZoomIn"));
}

bool WindowMfxProgramming::_ViewZoomOut_Action()
{
    return UnifiedCMMAction(menuItemCaption("ViewZoomOut"));
}

bool WindowMfxProgramming::_ViewZoomDefault_Action()
{
    return UnifiedCMMAction(menuItemCaption("ViewZoomDefault"));
}

bool WindowMfxProgramming::_AblageSchliesseFenster_Action()
{
    // Unwritten edits are not asked about; a running write is ended by the
    // close itself.
    close();
    // The close gets no handled result.
    return false;
}

// ---------------------------------------------------------- dispatcher

bool WindowMfxProgramming::UnifiedCMMAction(const QString &text)
{
    // An item without text is no command.
    if (text.isEmpty())
        return false;
    const qint64 page = PagePanelCV->currentIndex();
    ListBoxExt *focus = thisFocussedListBox;
    // With nothing focused the shown page's list is used, so a command the menu enabled still
    // finds rows.
    ListBoxExt *target = focus ? focus : pageEditList();

    const QString copyCaption = menuItemCaption("EditCopy");
    // Clear and Cut share one rule; Cut only adds copying the same list first.
    if (text == menuItemCaption("EditClear") || text == menuItemCaption("EditCut"))
        return runClearRule(text == menuItemCaption("EditCut"));
    // With a focused list on any page but SUSI, the list's CVs are copied; otherwise the page's
    // panel values are.
    if (text == menuItemCaption("EditCopySpecial")) {
        if (focus && page != kPageSusi)
            EditCopySpecialActionCVlist(focus, 79, 1);
        else
            EditCopySpecialActionPanelM4values(page);
        return true;
    }
    // Copy as enumeration needs a focused list; unlike plain Copy it has no page fallback.
    if (focus && text == LanguageTextCopyAsEnumeration()) {
        EditCopySpecialActionCValueSequence(focus, 1);
        return true;
    }
    if (target && text == copyCaption) {
        ListEditActions::gmEditCutCopyClearAction(target, true, false);
        return true;
    }
    // This caption is the Copy caption, a space and App::LanguageStringGraphic(), so it follows
    // the language as the others do.
    if (text == copyCaption + QLatin1Char(' ') + App::LanguageStringGraphic())
        return copyGraphic();
    if (target && text == menuItemCaption("EditSelectAll")) {
        runSelectRule(target, true);
        return true;
    }
    if (target && text == menuItemCaption("EditDeselectAll")) {
        runSelectRule(target, false);
        return true;
    }
    if (text == menuItemCaption("ViewZoomIn")) {
        SetToFontSize(currentTextSize() + 1);
        return true;
    }
    if (text == menuItemCaption("ViewZoomOut")) {
        SetToFontSize(currentTextSize() - 1);
        return true;
    }
    if (text == menuItemCaption("ViewZoomDefault")) {
        SetToFontSize(kMenusDefaultTextSize);
        return true;
    }
    // False tells callers such as the contextual menu that the text matched no command.
    return false;
}

// When both mapping lists are visible, the 16-function list wins.
ListBoxExt *WindowMfxProgramming::visibleMappingList() const
{
    if (pageMapping->ListboxFuncMapping16 && !pageMapping->ListboxFuncMapping16->isHidden())
        return pageMapping->ListboxFuncMapping16;
    if (pageMapping->ListboxFuncMapping64 && !pageMapping->ListboxFuncMapping64->isHidden())
        return pageMapping->ListboxFuncMapping64;
    return nullptr;
}

ListBoxExt *WindowMfxProgramming::pageEditList() const
{
    switch (PagePanelCV->currentIndex()) {
    case kPageInfo:
        return pageInfo->ListboxM4VersionStrings;
    case kPageSpeedTable:
        return pageSpeedTable->ListboxCVSpeed;
    case kPageMapping:
        return visibleMappingList();
    default:
        return nullptr;
    }
}

// Page rules win over focus: on the information page the version list is chosen even if another
// list has focus. acts becomes false only when no rule applies and no list has focus.
ListBoxExt *WindowMfxProgramming::clearRuleList(bool &acts) const
{
    const qint64 page = PagePanelCV->currentIndex();
    const ListBoxExt *focus = thisFocussedListBox;
    acts = true;
    if (page == kPageInfo || (focus && focus == pageInfo->ListboxM4VersionStrings))
        return pageInfo->ListboxM4VersionStrings;
    if (page == kPageSpeedTable || (focus && focus == pageSpeedTable->ListboxCVSpeed))
        return pageSpeedTable->ListboxCVSpeed;
    if (page == kPageMapping) {
        // The block version picks the mapping list when neither mapping list has focus; if neither
        // applies the result is null with acts still true.
        const qint64 version = GetBlockVersion(4);
        if ((focus && focus == pageMapping->ListboxFuncMapping16) || version == 1)
            return pageMapping->ListboxFuncMapping16;
        if ((focus && focus == pageMapping->ListboxFuncMapping64) || version == 2)
            return pageMapping->ListboxFuncMapping64;
        return nullptr;
    }
    if (!focus) {
        acts = false;
        return nullptr;
    }
    return thisFocussedListBox;
}

// Returns false only when no rule applied; a null list from a matching rule still reports the
// command as handled without clearing anything.
bool WindowMfxProgramming::runClearRule(bool cut)
{
    bool acts = false;
    ListBoxExt *list = clearRuleList(acts);
    if (!acts)
        return false;
    if (!list)
        return true;
    // The copy comes before the clearing, so Cut copies exactly the rows it then clears.
    if (cut)
        ListEditActions::gmEditCutCopyClearAction(list, true, false);

    const qint64 page = PagePanelCV->currentIndex();
    // Lists with their own reset are re-initialised or have their values cleared; any other list
    // falls back to the generic clear.
    if (list == pageInfo->ListboxM4VersionStrings) {
        ReInitListBoxVersionStrings(false);
    } else if (list == pageSpeedTable->ListboxCVSpeed) {
        ReInitListBoxSpeed(false);
    } else if (list == pageMapping->ListboxFuncMapping16) {
        pageMapping->ListboxFuncMapping16->ClearAllValues(false);
    } else if (list == pageMapping->ListboxFuncMapping64) {
        pageMapping->ListboxFuncMapping64->ClearAllValues(false);
    } else if (page == kPageServo && list == pageServo->ListboxCVServo(0)) {
        ReInitListBoxServo(0, false);
    } else if (page == kPageServo && list == pageServo->ListboxCVServo(1)) {
        ReInitListBoxServo(1, false);
    } else if (page == kPageSignal && list == pageSignal->ListBoxSemaphoreKonfigSidings) {
        ReInitListBoxSemaphoreKonfigSidings(false);
    } else if (SUSIListBox *slave = page == kPageSusi ? susiSlaveList(*pageSusi, list) : nullptr) {
        slave->ClearSUSICVvalues(false);
    } else {
        ListEditActions::gmEditCutCopyClearAction(list, false, true);
    }
    return true;
}

void WindowMfxProgramming::runSelectRule(ListBoxExt *list, bool select)
{
    auto apply = [select](ListBoxExt *target) {
        if (!target)
            return;
        if (select)
            ListEditActions::gmSelectAllAction(target);
        else
            ListEditActions::gmDeSelectAllAction(target);
    };
    // On the mapping page the function list and the mapping list beside it
    // go together, whichever of the two was asked.
    if (PagePanelCV->currentIndex() == kPageMapping) {
        const qint64 version = GetBlockVersion(4);
        // The 16-function test comes first, so with block version 1 it is chosen even when the
        // 64-function list was asked.
        if (list == pageMapping->ListboxFuncMapping16 || version == 1) {
            apply(pageMapping->ListboxFuncBasic);
            apply(pageMapping->ListboxFuncMapping16);
            return;
        }
        if (list == pageMapping->ListboxFuncMapping64 || version == 2) {
            apply(pageMapping->ListboxFuncBasic);
            apply(pageMapping->ListboxFuncMapping64);
            return;
        }
    }
    // Off the mapping page, or with no block version matched, only the asked list changes.
    apply(list);
}

bool WindowMfxProgramming::copyGraphic()
{
    // A servo list's curve is the picture of its own canvas.
    const CVCanvas *canvas = pageSpeedTable->CanvasCVSpeed;
    // The speed table's canvas is the default; a focused servo list swaps in its own canvas.
    for (qint64 servo = 0; servo < 2; ++servo) {
        const ListBoxExt *list = pageServo->ListboxCVServo(servo);
        if (list && thisFocussedListBox == list)
            canvas = pageServo->CanvasCVServo(servo);
    }
    // An empty backdrop leaves the clipboard alone, yet the command still counts as handled.
    if (canvas && !canvas->Backdrop().isNull())
        QGuiApplication::clipboard()->setImage(canvas->Backdrop());
    return true;
}

// ------------------------------------------------------ focus tracking

void WindowMfxProgramming::ConnectFocusTracking()
{
    // Walks up from the newly focused widget towards this window, so a cell editor inside a list
    // finds that list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // A cell editor's focus is its list's.
        for (QWidget *widget = now; widget && widget != this; widget = widget->parentWidget()) {
            auto *list = qobject_cast<ListBoxExt *>(widget);
            if (!list)
                continue;
            // A list outside this window ends the walk and keeps the previous focus.
            if (!isAncestorOf(list))
                return;
            // The function list hands the commands to the mapping beside it.
            if (list == pageMapping->ListboxFuncBasic)
                list = visibleMappingList();
            // With no mapping list visible the function list leaves the focus unchanged; focus
            // moving to a widget that is not a list also leaves thisFocussedListBox as it was.
            if (list)
                thisFocussedListBox = list;
            return;
        }
    });
}
