// The function-mapping page's handlers: the three read and write buttons, the
// decoder-type pop-up, and the icon list and 16-function list, which show the
// same functions row for row and so scroll together. The mapping list is the
// one the Edit menu and the contextual menu act on, never the icon list.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListEditActions.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageMapping.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {


// Makes list follow leader's first visible row; true when it had to move.
bool followScroll(ListBox *list, const ListBox *leader)
{
    if (!list || !leader || list->ScrollPosition() == leader->ScrollPosition())
        return false;
    list->SetScrollPosition(leader->ScrollPosition());
    list->viewport()->update();
    return true;
}

int rowHeight(const ListBox *list, qint64 row)
{
    const QTreeWidgetItem *item = list->rowItem(row);
    return item ? item->sizeHint(0).height() : -1;
}

} // namespace

void WindowMfxProgramming::ConnectMappingHandlers()
{
    MfxPageMapping &page = *pageMapping;
    if (QPushButton *button = page.PushButtonMappingReadIconCVs)
        connect(button, &QPushButton::clicked, this, [this] { PushButtonMappingReadIconCVs_Action(); });
    if (QPushButton *button = page.PushButtonMappingReadAllCVs)
        connect(button, &QPushButton::clicked, this, [this] { PushButtonMappingReadAllCVs_Action(); });
    // The user's choice only: the scan and the language step set the row
    // themselves and enable the buttons as they go.
    if (QComboBox *popup = page.PopupMenuM4FuncMapping)
        connect(popup, &QComboBox::activated, this, [this] { PopupMenuM4FuncMapping_Change(); });
    if (FuncMapIconBasic *basic = page.ListboxFuncBasic)
        basic->onRowScrolled = [this] { ListboxFuncBasic_RowScrolled(); };
    if (FuncMapListBox *list16 = page.ListboxFuncMapping16) {
        list16->onRowScrolled = [this] { ListboxFuncMapping16_RowScrolled(); };
        list16->onRowAdded = [this](qint64 row) { ListboxFuncMapping16_RowAdded(row); };
        list16->onConstructContextualMenu = [this](QMenu &base, int, int) {
            ListboxFuncMapping16_ConstructContextualMenu(base);
        };
        list16->onContextualMenuAction = [this](QAction *item) { ListboxFuncMapping16_ContextualMenuAction(item); };
        // An open cell editor hands over its text while the window is being
        // destroyed.
        QObject *self = this;
        list16->onCellClick = [this, self](qint64, qint64, int, int) {
            return mfxWindowAlive(self) && ListboxFuncMapping16_CellClick();
        };
        list16->onCellAction = [this, self](qint64 row, qint64) {
            if (mfxWindowAlive(self))
                ListboxFuncMapping16_CellEdited(row);
        };
        list16->onCellTextChange = [this, self](qint64 row, qint64) {
            if (mfxWindowAlive(self))
                ListboxFuncMapping16_CellEdited(row);
        };
    }
}

void WindowMfxProgramming::PushButtonMappingReadIconCVs_Action()
{
    RunReadLoopOnce(m_mappingReadRunning, [this] { CheckM4ValidFuncStructure(3); });
}

void WindowMfxProgramming::PushButtonMappingReadAllCVs_Action()
{
    RunReadLoopOnce(m_mappingReadRunning, [this] {
        AdjustFuncMappingListboxAccordingToDecoderType();
        CheckM4ValidFuncStructure(2);
    });
}

void WindowMfxProgramming::PopupMenuM4FuncMapping_Change()
{
    // Until a scan found the mapping block there is no list to fit, and the
    // prompt row stays. Fitting may move the pop-up to another row; the
    // buttons follow the row it ends on.
    const qint64 version = GetBlockVersion(kMappingBlock);
    if (version == 1 || version == 2)
        AdjustFuncMappingListboxAccordingToDecoderType();
    const QComboBox *popup = pageMapping->PopupMenuM4FuncMapping;
    const int row = popup ? popup->currentIndex() : -1;
    const bool chosen = popup && row >= kFirstDecoderTypeRow && row < popup->count();
    for (QPushButton *button : {pageMapping->PushButtonMappingReadAllCVs, pageMapping->PushButtonMappingWriteSelectedCVs,
                                pageMapping->PushButtonMappingReadIconCVs}) {
        if (button)
            button->setEnabled(chosen);
    }
}

void WindowMfxProgramming::ListboxFuncBasic_RowScrolled()
{
    FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    if (list16 && !list16->isHidden())
        followScroll(list16, pageMapping->ListboxFuncBasic);
}

void WindowMfxProgramming::ListboxFuncMapping16_RowScrolled()
{
    followScroll(pageMapping->ListboxFuncBasic, pageMapping->ListboxFuncMapping16);
}

void WindowMfxProgramming::ListboxFuncMapping16_RowAdded(qint64 row)
{
    FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic;
    const FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    if (!basic || !list16)
        return;
    const int height = rowHeight(list16, row);
    if (height <= 0)
        return;
    for (qint64 iconRow = 0; iconRow < basic->ListCount(); ++iconRow) {
        QTreeWidgetItem *item = basic->rowItem(iconRow);
        if (item && item->sizeHint(0).height() != height)
            item->setSizeHint(0, QSize(item->sizeHint(0).width(), height));
    }
}

bool WindowMfxProgramming::ListboxFuncMapping16_ConstructContextualMenu(QMenu &base)
{
    const FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    if (list16 && list16->ListCount() > 0) {
        list16->SetupContextualMenuCopyClearCutSelect(&base);
        base.addSeparator();
    }
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ListboxFuncMapping16_ContextualMenuAction(const QAction *item)
{
    if (!item)
        return false;
    thisFocussedListBox = pageMapping->ListboxFuncMapping16;
    return UnifiedCMMAction(item->text());
}

bool WindowMfxProgramming::ListboxFuncMapping16_CellClick()
{
    if (FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16) {
        list16->setFocus();
        list16->viewport()->update();
    }
    return false;
}

void WindowMfxProgramming::ListboxFuncMapping16_CellEdited(qint64 row)
{
    FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    if (list16 && row >= 0 && row < list16->ListCount())
        list16->MarkAsChanged(row, true);
}
