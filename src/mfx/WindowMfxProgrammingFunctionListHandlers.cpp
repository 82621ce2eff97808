// The handlers of the 64-function mapping list and of Clear markings. The list
// is edited here and nothing is sent: a row the user changes is marked, and
// the mapping page's write sends the marked rows. A trigger, condition or
// effect cell is typed into left of its marker and chosen from its pop-up on
// the marker.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListEditActions.h"
#include "core/Pictures.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "decoder/MappingPopups.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxValueCheck.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

using List64 = FuncMapMSD3ListBox;

bool isByteColumn(qint64 column)
{
    return column >= List64::TriggerColumn && column <= List64::EffectColumn;
}

// The pop-up zone at a cell's right edge: the menu picture and 2 pixels.
int popupZoneWidth()
{
    static const int width = Pictures::named(QStringLiteral("blacktriangleforiconmenu")).width();
    return width + 2;
}

// The value a cell's pop-up starts from. An empty effect is "none" (255), an
// empty trigger or condition 0.
qint64 shownValue(const QString &text, qint64 column)
{
    if (text.trimmed().isEmpty())
        return column == List64::EffectColumn ? MappingPopups::kNoCode : 0;
    return MfxPageRows::fieldNumber(text);
}

// What a typed cell may end with: empty ("none") or a whole number 0..255. A
// write would turn anything else into another byte than the one shown.
bool isAcceptedCellText(const QString &text)
{
    return text.trimmed().isEmpty() || MfxValueCheck::checkedValue(text, 1).has_value();
}

} // namespace

void WindowMfxProgramming::ConnectFunctionListHandlers()
{
    MfxPageMapping &page = *pageMapping;
    if (QPushButton *button = page.PushButtonMappingClearAllMarkings)
        connect(button, &QPushButton::clicked, this, [this] { PushButtonMappingClearAllMarkings_Action(); });
    List64 *list = page.ListboxFuncMapping64;
    if (!list)
        return;
    QObject *self = this;
    list->onCellClick = [this, self](qint64 row, qint64 column, int x, int) {
        return mfxWindowAlive(self) && ListboxFuncMapping64_CellClick(row, column, x);
    };
    list->onCellTextChange = [this, self](qint64 row, qint64 column) {
        if (mfxWindowAlive(self))
            ListboxFuncMapping64_CellTextChange(row, column);
    };
    list->onCellGotFocus = [this, self](qint64 row, qint64 column) {
        if (mfxWindowAlive(self))
            ListboxFuncMapping64_CellGotFocus(row, column);
    };
    list->onCellAction = [this, self](qint64 row, qint64 column) {
        if (mfxWindowAlive(self))
            ListboxFuncMapping64_CellAction(row, column);
    };
    list->onGotFocus = [this, self] {
        if (mfxWindowAlive(self))
            ListboxFuncMapping64_GotFocus();
    };
    list->onConstructContextualMenu = [this](QMenu &base, int, int) {
        ListboxFuncMapping64_ConstructContextualMenu(base);
    };
    list->onContextualMenuAction = [this](QAction *item) { ListboxFuncMapping64_ContextualMenuAction(item); };
}

bool WindowMfxProgramming::ListboxFuncMapping64_CellClick(qint64 row, qint64 column, int x)
{
    const QPointer<List64> list = pageMapping->ListboxFuncMapping64;
    if (!list)
        return false;
    list->setFocus();
    // A contextual click opens the list's menu.
    if (App::gmIsContextualClick() || row < 0 || row >= list->ListCount() || !isByteColumn(column))
        return false;
    list->SetListIndex(row);

    if (x < list->columnWidth(int(column)) - popupZoneWidth()) {
        ListboxFuncMapping64_CellGotFocus(row, column);
        list->EditCell(row, column);
    } else {
        const qint64 current = shownValue(list->Cell(row, column), column);
        const qint64 chosen =
            column == List64::ConditionColumn ? list->ConditionBox(current) : list->TriggerEffectBox(current);
        // The menu is modal: the window or the row may be gone when it closes.
        if (!list || row >= list->ListCount())
            return true;
        if (chosen < 0) {
            ListboxFuncMapping64_CellGotFocus(row, column);
            list->EditCell(row, column);
        } else if (chosen != current) {
            list->SetCell(row, column, MfxPageRows::decimalText(chosen));
            list->MarkAsChanged(row, true);
        }
    }
    update();
    list->viewport()->update();
    return true;
}

void WindowMfxProgramming::ListboxFuncMapping64_CellTextChange(qint64 row, qint64)
{
    List64 *list = pageMapping->ListboxFuncMapping64;
    if (list && row >= 0 && row < list->ListCount())
        list->MarkAsChanged(row, true);
}

void WindowMfxProgramming::ListboxFuncMapping64_CellGotFocus(qint64 row, qint64 column)
{
    const List64 *list = pageMapping->ListboxFuncMapping64;
    if (!list || row < 0 || row >= list->ListCount())
        return;
    m_mapping64EditStart[{row, column}] = {list->Cell(row, column), list->IsChanged(row)};
}

void WindowMfxProgramming::ListboxFuncMapping64_CellAction(qint64 row, qint64 column)
{
    List64 *list = pageMapping->ListboxFuncMapping64;
    if (!list || row < 0 || row >= list->ListCount())
        return;
    const QString text = list->Cell(row, column);
    const auto start = m_mapping64EditStart.find({row, column});
    const bool known = start != m_mapping64EditStart.end();
    if (isByteColumn(column) && !isAcceptedCellText(text)) {
        if (known) {
            list->SetCell(row, column, start->second.text);
            list->MarkAsChanged(row, start->second.changed);
        }
        RefuseValue(1);
        return;
    }
    list->MarkAsChanged(row, true);
    m_mapping64EditStart[{row, column}] = {text, true};
}

void WindowMfxProgramming::ListboxFuncMapping64_GotFocus()
{
    if (List64 *list = pageMapping->ListboxFuncMapping64)
        thisFocussedListBox = list;
}

bool WindowMfxProgramming::ListboxFuncMapping64_ConstructContextualMenu(QMenu &base)
{
    const List64 *list = pageMapping->ListboxFuncMapping64;
    if (list && list->ListCount() > 0) {
        list->SetupContextualMenuCopyClearCutSelect(&base);
        base.addSeparator();
    }
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ListboxFuncMapping64_ContextualMenuAction(const QAction *chosen)
{
    List64 *list = pageMapping->ListboxFuncMapping64;
    if (!chosen || !list)
        return false;
    thisFocussedListBox = list;
    return UnifiedCMMAction(chosen->text());
}

void WindowMfxProgramming::PushButtonMappingClearAllMarkings_Action()
{
    MfxPageMapping &page = *pageMapping;
    if (FuncMapIconBasic *basic = page.ListboxFuncBasic)
        basic->MarkAllAsChanged(false);
    if (FuncMapListBox *list16 = page.ListboxFuncMapping16)
        list16->MarkAllAsChanged(false);
    if (List64 *list64 = page.ListboxFuncMapping64)
        list64->MarkAllAsChanged(false);
    // The kept marks would put a mark back on a refused edit.
    for (auto &[cell, start] : m_mapping64EditStart)
        start.changed = false;
}
