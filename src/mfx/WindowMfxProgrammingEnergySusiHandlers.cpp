// The handlers of the energy-buffer page (thirteen one-byte fields, the four
// configuration bytes also as bit boxes) and of the SUSI page (three single
// values and three slave lists of 40 values). Fields hold the values of
// record; a bit box the user clicks changes its own bit of its field, nothing
// else, so bits the page has no box for keep what the decoder sent.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "core/Presenter.h"
#include "decoder/SUSIListBox.h"
#include "mfx/MfxEnergySusiHandlers.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxValueCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;
namespace H = MfxEnergySusiHandlers;

constexpr qint64 kEnergyHeight = 1288;
constexpr qint64 kSusiHeight = 1288;

// Adds an item only when menuItemCaption gives a non-empty caption, so a name without a caption
// leaves the menu unchanged instead of adding a blank entry.
void addMenuItem(QMenu &base, const char *name)
{
    const QString caption = menuItemCaption(name);
    if (!caption.isEmpty())
        base.addAction(caption);
}

// True for the slave-list groups only: with first group F and count N, these are groups F through
// F + N - 1. Single-value groups and out-of-range groups give false.
bool isSlaveGroup(qint64 group)
{
    return group >= H::kFirstSlaveGroup && group < H::kFirstSlaveGroup + H::kSlaveGroupCount;
}

} // namespace

// Each control is connected only when the page has it. The SUSI rows pass no edit field and no
// change handler, so only their buttons are wired.
void WindowMfxProgramming::ConnectEnergySusiHandlers()
{
    MfxPageEnergy &energy = *pageEnergy;
    // Each energy field gets a read button, a write button and a text-change handler. For the
    // configuration bytes, that handler also ticks the bit boxes.
    for (qint64 field = 0; field < H::kEnergyFieldCount; ++field) {
        ConnectPageRow(field, energy.PushButtonEnergyReadCV(field), energy.PushButtonEnergyWriteCV(field),
                       energy.EditFieldEnergyCV(field), nullptr, &WindowMfxProgramming::PushButtonEnergyReadCV_Action,
                       &WindowMfxProgramming::PushButtonEnergyWriteCV_Action,
                       &WindowMfxProgramming::EditFieldEnergyCV_TextChange, nullptr);
    }
    for (qint64 box = 0; box < energy.CheckBoxBufferEnergyCV.size(); ++box) {
        // The user's click only: the field's handler ticks the boxes for the
        // byte they already show.
        if (QCheckBox *check = energy.CheckBoxBufferEnergyCV(box))
            connect(check, &QCheckBox::clicked, this, [this, box] { CheckBoxBufferEnergyCV_Action(box); });
    }
    // A page without this scroll bar is left unconnected, and its handler never runs.
    if (QScrollBar *bar = energy.ScrollBarEnergy)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarEnergy_ValueChanged(); });

    MfxPageSusi &susi = *pageSusi;
    // The loop counts the read buttons, so the same group number picks a row's buttons, its
    // single-value field and its slave list.
    for (qint64 group = 0; group < susi.PushButtonSusiReadCV.size(); ++group) {
        ConnectPageRow(group, susi.PushButtonSusiReadCV(group), susi.PushButtonSusiWriteCV(group), nullptr, nullptr,
                       &WindowMfxProgramming::PushButtonSusiReadCV_Action,
                       &WindowMfxProgramming::PushButtonSusiWriteCV_Action, nullptr, nullptr);
        // Each callback captures its group, so one handler serves every list, and a missing list
        // gets no callbacks.
        if (SUSIListBox *list = susi.ListboxSusiCV(group)) {
            list->onGotFocus = [this, group] { ListboxSusiCV_GotFocus(group); };
            list->onConstructContextualMenu = [this, group](QMenu &base, int, int) {
                ListboxSusiCV_ConstructContextualMenu(group, base);
            };
            list->onContextualMenuAction = [this, group](QAction *item) {
                ListboxSusiCV_ContextualMenuAction(group, item);
            };
        }
    }
    if (QScrollBar *bar = susi.ScrollBarSUSI)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarSUSI_ValueChanged(); });
}

// ------------------------------------------------------------------ energy

void WindowMfxProgramming::EditFieldEnergyCV_TextChange(qint64 field)
{
    QLineEdit *edit = pageEnergy->EditFieldEnergyCV(field);
    if (!edit)
        return;
    const FillingEditField filling(*this);
    // Only the configuration-byte fields have bit boxes; the later fields return here, with the
    // boxes untouched.
    if (field >= H::kEnergyConfigBytes)
        return;
    // Bit k of the field's number ticks box 8 * field + k. For example, field 1 holding "5"
    // (binary 101) ticks boxes 8 and 10 and clears 9 and 11 to 15. setChecked does not emit
    // clicked, so this does not call back into CheckBoxBufferEnergyCV_Action.
    const qint64 value = fieldNumber(edit->text());
    for (qint64 bit = 0; bit < 8; ++bit) {
        if (QCheckBox *box = pageEnergy->CheckBoxBufferEnergyCV(8 * field + bit))
            box->setChecked(((value >> bit) & 1) != 0);
    }
}

// An index with no energy row beeps. Otherwise ReadPageRow gets a callback that sets the field to
// "0", and ReadPageRow decides when that callback runs.
void WindowMfxProgramming::PushButtonEnergyReadCV_Action(qint64 field)
{
    const MfxPageRows::Row *row = H::energyRow(field);
    if (!row) {
        app().presenter().beep();
        return;
    }
    ReadPageRow(*row, [this, field] { setText(pageEnergy->EditFieldEnergyCV(field), QStringLiteral("0")); });
}

void WindowMfxProgramming::PushButtonEnergyWriteCV_Action(qint64 field)
{
    const MfxPageRows::Row *row = H::energyRow(field);
    if (!row) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*row, pageEnergy->EditFieldEnergyCV(field));
}

// The box number splits into field and bit: box 13 is bit 5 of field 1. A box beyond the
// configuration bytes finds no field and does nothing. The handler also returns while
// WeAreFillingEditField is set, and textWithBit changes only that one bit of the field's text.
void WindowMfxProgramming::CheckBoxBufferEnergyCV_Action(qint64 box)
{
    QCheckBox *check = pageEnergy->CheckBoxBufferEnergyCV(box);
    const qint64 byte = box / 8;
    QLineEdit *edit = byte < H::kEnergyConfigBytes ? pageEnergy->EditFieldEnergyCV(byte) : nullptr;
    if (WeAreFillingEditField || !check || !edit)
        return;
    edit->setText(MfxPageRows::textWithBit(edit->text(), box % 8, check->isChecked()));
}

void WindowMfxProgramming::ScrollBarEnergy_ValueChanged()
{
    scrollPageCanvas(pageEnergy->CanvasEnergy, pageEnergy->ScrollBarEnergy, kEnergyHeight, pM4EnergyLastScrollTop);
}

// -------------------------------------------------------------------- SUSI

void WindowMfxProgramming::PushButtonSusiReadCV_Action(qint64 group)
{
    // A single-value group reads into its own field. Every other group is either a slave list or
    // an unknown group.
    if (const MfxPageRows::Row *row = H::susiSingleRow(group)) {
        ReadPageRow(*row, [this, group] { setText(pageSusi->EditFieldSusiCV(group), QStringLiteral("0")); });
        return;
    }
    // Slave numbers start at 1, so the first slave group reads pSusiSlaveCV[1]. A non-slave group,
    // or a slave with a negative CV, beeps.
    const qint64 cv = isSlaveGroup(group) ? pSusiSlaveCV[size_t(group - H::kFirstSlaveGroup + 1)] : -1;
    if (cv < 0) {
        app().presenter().beep();
        return;
    }
    // Two steps are passed in order: the list is emptied first, then the read is requested. The
    // read marks itself as user-started and asks for kSlaveRows values from index 1.
    ReadAfterEmptying(
        [this, group] {
            if (SUSIListBox *list = pageSusi->ListboxSusiCV(group))
                list->ClearSUSICVvalues(true);
        },
        [this, cv] {
            BeginUserRead();
            MakeMultipleCVMfxRequest(cv, 1, H::kSlaveRows);
        });
}

void WindowMfxProgramming::PushButtonSusiWriteCV_Action(qint64 group)
{
    // The participant number is the decoder's to give; the page only shows it.
    if (group == 0) {
        app().presenter().beep();
        return;
    }
    // Single values go out from their edit field; only the slave lists take the list path below.
    if (const MfxPageRows::Row *row = H::susiSingleRow(group)) {
        WritePageRow(*row, pageSusi->EditFieldSusiCV(group));
        return;
    }
    const qint64 slave = group - H::kFirstSlaveGroup + 1;
    const qint64 cv = isSlaveGroup(group) ? pSusiSlaveCV[size_t(slave)] : -1;
    SUSIListBox *list = pageSusi->ListboxSusiCV(group);
    if (cv < 0 || !list) {
        app().presenter().beep();
        return;
    }
    // Every row's value cell is gathered before anything is sent. If slaveWrite reports a bad row,
    // the refusal names that row's CV and nothing is written.
    QStringList values;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        values << list->Cell(row, SUSIListBox::ValueColumn);
    const H::SlaveWrite write = H::slaveWrite(values);
    if (write.badRow >= 0) {
        ShowRefusal(QStringLiteral("CV #%1: ").arg(H::susiCvOfSlaveRow(slave, write.badRow)) +
                    MfxValueCheck::refusal(1));
        return;
    }
    // Indices start at 1, as in the read, so row kFirstWrittenSlaveRow is index
    // kFirstWrittenSlaveRow + 1. The rows before it are not written.
    SendMultipleCVMFXValues(cv, H::kFirstWrittenSlaveRow + 1, H::kSlaveWrittenBytes, write.hex);
}

void WindowMfxProgramming::ListboxSusiCV_GotFocus(qint64 group)
{
    // The list is recorded as thisFocussedListBox, so that UnifiedCMMAction applies later edit
    // commands to it.
    if (SUSIListBox *list = pageSusi->ListboxSusiCV(group))
        thisFocussedListBox = list;
}

bool WindowMfxProgramming::ListboxSusiCV_ConstructContextualMenu(qint64 group, QMenu &base)
{
    const SUSIListBox *list = pageSusi->ListboxSusiCV(group);
    bool appended = false;
    // Copy and Clear need a selection. Select All needs at least one row, and Deselect All needs a
    // selection as well.
    if (list && list->SelCount() > 0) {
        addMenuItem(base, "EditCopy");
        addMenuItem(base, "EditClear");
        appended = true;
    }
    if (list && list->ListCount() > 0) {
        addMenuItem(base, "EditSelectAll");
        if (list->SelCount() > 0)
            addMenuItem(base, "EditDeselectAll");
        appended = true;
    }
    // The separator goes in only when list items were added above the view items, which are always
    // appended. The method returns true in every case.
    if (appended)
        base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ListboxSusiCV_ContextualMenuAction(qint64 group, const QAction *item)
{
    SUSIListBox *list = pageSusi->ListboxSusiCV(group);
    if (!item || !list)
        return false;
    // The list is made the focused one before the command is run by its caption, since
    // UnifiedCMMAction works on thisFocussedListBox.
    thisFocussedListBox = list;
    return UnifiedCMMAction(item->text());
}

void WindowMfxProgramming::ScrollBarSUSI_ValueChanged()
{
    scrollPageCanvas(pageSusi->CanvasSUSI, pageSusi->ScrollBarSUSI, kSusiHeight, pM4SUSILastScrollTop);
}
