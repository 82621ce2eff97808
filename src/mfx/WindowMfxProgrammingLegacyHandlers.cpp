// The legacy pages' handlers (pages 7 and 8). A box's edit fields hold the
// values of record: the write buttons send what they show, and a field's
// change handler brings the box's flag boxes, MM or DCC controls and function
// boxes into line with it. The boxes and the address-count pop-up only
// rewrite a field; the pop-up leaves it alone while the field's own handler
// moves it (WeAreFillingEditField).
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Presenter.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxGroupBoxTables.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxLegacyHandlers.h"
#include "mfx/MfxLegacyValues.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxValueCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;
namespace Legacy = MfxLegacyHandlers;

// The content height of both legacy pages.
constexpr qint64 kLegacyPageHeight = 905;

// Bits count from 0 at the least significant end: value 5 (binary 101) gives true for bits 0 and 2
// and false for bit 1.
bool bitOf(qint64 value, qint64 bit)
{
    return (value >> bit) & 1;
}

} // namespace

// Every control pointer is checked, so a layout lacking any control still connects the rest.
void WindowMfxProgramming::ConnectLegacyHandlers()
{
    MfxPagesLegacy &pages = *pagesLegacy;
    for (qint64 i = 0; i < pages.EditFieldLegacyCV.size(); ++i) {
        if (QLineEdit *field = pages.EditFieldLegacyCV(i))
            connect(field, &QLineEdit::textChanged, this, [this, i] { EditFieldLegacyCV_TextChange(i); });
    }
    // Write buttons are looked up by the read list's indices; read and write buttons with the same
    // index belong to the same row.
    for (qint64 i = 0; i < pages.PushButtonLegacyReadCV.size(); ++i) {
        if (CVReadPushButton *read = pages.PushButtonLegacyReadCV(i))
            connect(read, &QPushButton::clicked, this, [this, i] { PushButtonLegacyReadCV_Action(i); });
        if (CVWritePushButton *write = pages.PushButtonLegacyWriteCV(i))
            connect(write, &QPushButton::clicked, this, [this, i] { PushButtonLegacyWriteCV_Action(i); });
    }
    // The boxes answer the user's click only: the field's handler ticks them
    // for the very value the click would write.
    for (qint64 i = 0; i < pages.CheckBoxLegacyGroupActive.size(); ++i) {
        if (QCheckBox *box = pages.CheckBoxLegacyGroupActive(i))
            connect(box, &QCheckBox::clicked, this, [this, i] { CheckBoxLegacyGroupActive_Action(i); });
    }
    for (qint64 i = 0; i < pages.CheckBoxLegacyFunc.size(); ++i) {
        if (QCheckBox *box = pages.CheckBoxLegacyFunc(i))
            connect(box, &QCheckBox::clicked, this, [this, i] { CheckBoxLegacyFunc_Action(i); });
    }
    // The five protocol flag boxes are paired with their handlers and connected in one loop. Each
    // handler takes no argument, so Qt drops the bool of clicked.
    const std::pair<QCheckBox *, void (WindowMfxProgramming::*)()> flagBoxes[] = {
        {pages.CheckBoxLegacyMM2V27, &WindowMfxProgramming::CheckBoxLegacyMM2V27_Action},
        {pages.CheckBoxLegacyMM2FolgeAdrEin, &WindowMfxProgramming::CheckBoxLegacyMM2FolgeAdrEin_Action},
        {pages.CheckBoxLegacyDCC28Steps, &WindowMfxProgramming::CheckBoxLegacyDCC28Steps_Action},
        {pages.CheckBoxLegacyDCCPower, &WindowMfxProgramming::CheckBoxLegacyDCCPower_Action},
        {pages.CheckBoxLegacyDCCLongAddr, &WindowMfxProgramming::CheckBoxLegacyDCCLongAddr_Action},
    };
    for (const auto &[box, handler] : flagBoxes) {
        if (box)
            connect(box, &QCheckBox::clicked, this, handler);
    }
    // currentIndexChanged also fires when the field's handler sets the index, which is why the
    // pop-up's handler checks WeAreFillingEditField.
    if (QComboBox *popup = pages.PopupMenuLegacyMM2Addressen)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuLegacyMM2Addressen_Change(); });
    if (QScrollBar *bar = pages.ScrollBarLegacyAnalog)
        connect(bar, &QScrollBar::valueChanged, this, &WindowMfxProgramming::ScrollBarLegacyAnalog_ValueChanged);
    if (QScrollBar *bar = pages.ScrollBarLegacyMMDCC)
        connect(bar, &QScrollBar::valueChanged, this, &WindowMfxProgramming::ScrollBarLegacyMMDCC_ValueChanged);
}

// ---------------------------------------------------------------- fields

void WindowMfxProgramming::EditFieldLegacyCV_TextChange(qint64 field)
{
    MfxPagesLegacy &pages = *pagesLegacy;
    QLineEdit *edit = pages.EditFieldLegacyCV(field);
    if (!edit)
        return;
    // Kept for the whole handler, so the setCurrentIndex below returns early in the pop-up's
    // handler instead of rewriting this same flags field.
    const FillingEditField filling(*this);
    const qint64 box = GetGroupBoxLegacyIndex(edit);
    const qint64 first = GetGroupBoxLegacyFirstEditField(edit, -1);
    // Fields that belong to no legacy box, or to a box beyond the table, update nothing.
    if (box < 0 || box >= MfxGroupBoxTables::kLegacyGroups || first < 0)
        return;
    const qint64 value = fieldNumber(edit->text());
    // Position of the field within its box: field 13 in a box whose first field is 10 gives offset
    // 3.
    const qint64 offset = field - first;

    if (offset == Legacy::FlagsRow) {
        setTicked(pages.CheckBoxLegacyGroupActive(box), bitOf(value, Legacy::BitGroupActive));
        // The MM and DCC controls follow the protocol the box shows, wherever
        // they sit.
        const QString caption = pages.GroupBoxLegacy(box) ? pages.GroupBoxLegacy(box)->title() : QString();
        if (caption == MfxLegacyValues::protocolCaption(MfxLegacyValues::ProtocolMM)) {
            setTicked(pages.CheckBoxLegacyMM2V27, bitOf(value, Legacy::BitMM2V27));
            if (QComboBox *popup = pages.PopupMenuLegacyMM2Addressen)
                popup->setCurrentIndex(int(Legacy::addressCountRow(value)));
            setTicked(pages.CheckBoxLegacyMM2FolgeAdrEin, bitOf(value, Legacy::BitMM2FolgeAdrEin));
        } else if (caption == MfxLegacyValues::protocolCaption(MfxLegacyValues::ProtocolDCC)) {
            setTicked(pages.CheckBoxLegacyDCC28Steps, bitOf(value, Legacy::BitDCC28Steps));
            setTicked(pages.CheckBoxLegacyDCCPower, bitOf(value, Legacy::BitDCCPower));
            setTicked(pages.CheckBoxLegacyDCCLongAddr, bitOf(value, Legacy::BitDCCLongAddr));
        }
        return;
    }
    // The remaining rows update only when the field has function boxes mirroring it; otherwise
    // nothing changes.
    if (const std::optional<qint64> boxes = Legacy::functionBoxesOfField(box, offset))
        SetLegacyFuncCheckboxesToValue(*boxes, value);
}

// ---------------------------------------------------------- read and write

void WindowMfxProgramming::PushButtonLegacyReadCV_Action(qint64 button)
{
    MfxPagesLegacy &pages = *pagesLegacy;
    const CVReadPushButton *read = pages.PushButtonLegacyReadCV(button);
    // Four buttons per box: button 9 is box 2, row 1.
    const qint64 box = button / 4;
    const std::optional<Legacy::RowFields> row =
        read ? Legacy::rowFields(box, button % 4, read->CVByteCount) : std::nullopt;
    // Beeps when the button is absent, has no CV (negative CVnr) or maps to no row.
    if (!read || read->CVnr < 0 || !row) {
        app().presenter().beep();
        return;
    }
    // Only the row's own fields are emptied; bytes a longer binding brings
    // have no field and are not shown.
    const qint64 cv = read->CVnr;
    const qint64 count = read->CVByteCount;
    ReadAfterEmptying(
        [&pages, &row] {
            for (qint64 k = 0; k < row->count; ++k)
                setText(pages.EditFieldLegacyCV(row->first + k), QStringLiteral("0"));
        },
        [this, cv, count] {
            BeginUserRead();
            // A byte count below 2, including zero, sends a one-byte request; otherwise all count
            // bytes are requested starting at cv.
            if (count < 2)
                MakeSingleCVMFXRequest(cv, 1, false);
            else
                MakeMultipleCVMfxRequest(cv, 1, count);
        });
}

void WindowMfxProgramming::PushButtonLegacyWriteCV_Action(qint64 button)
{
    MfxPagesLegacy &pages = *pagesLegacy;
    const CVWritePushButton *write = pages.PushButtonLegacyWriteCV(button);
    const qint64 box = button / 4;
    const qint64 rowNumber = button % 4;
    const std::optional<Legacy::RowFields> row =
        write ? Legacy::rowFields(box, rowNumber, write->CVByteCount) : std::nullopt;
    if (!write || write->CVnr < 0 || !row) {
        app().presenter().beep();
        return;
    }
    // A binding longer than its row would send the next row's fields, or
    // bytes no field holds.
    if (!row->fits) {
        RefuseValue(1);
        return;
    }
    // Only box 2's four-byte address row translates, and only while the app's MM2 translation
    // option is on. Each field then holds an MM2 address, and AdresseMM2ToCVmfx converts it; a
    // result outside 0..255 refuses that field.
    const bool asMM2Addresses = row->count == 4 && box == 2 && rowNumber == Legacy::AddressRow &&
                                app().gCVprogM4FensterTranslateBinaryToMM2;
    QString hex;
    for (qint64 k = 0; k < row->count; ++k) {
        QLineEdit *field = pages.EditFieldLegacyCV(row->first + k);
        // Each field must pass as one byte.
        std::optional<qint64> value = MfxValueCheck::checkedValue(textOf(field), 1);
        if (value && asMM2Addresses) {
            const qint64 byte = AdresseMM2ToCVmfx(*value);
            value = byte >= 0 && byte <= 255 ? std::optional<qint64>(byte) : std::nullopt;
        }
        if (!value) {
            // The first failing field stops the write and is marked; nothing is sent.
            RefuseValue(1, {field});
            return;
        }
        // Bytes are appended in field order, so the row's first field is sent first.
        hex += MfxValueCheck::hexBytes(*value, 1);
    }
    // A one-byte row parses its two hex digits back into a number for the single send.
    const WriteEnd end = row->count < 2 ? SendSingleCVMFXValue(write->CVnr, 1, hex.toLongLong(nullptr, 16))
                                        : SendMultipleCVMFXValues(write->CVnr, 1, row->count, hex);
    QList<QLineEdit *> fields;
    for (qint64 k = 0; k < row->count; ++k)
        fields << pages.EditFieldLegacyCV(row->first + k);
    // Every field of the row settles with the same write end.
    SettleOfferingFields(fields, end);
}

// ------------------------------------------------------- boxes and pop-up

void WindowMfxProgramming::legacyFlagBoxClicked(QCheckBox *box, qint64 bit)
{
    // Shared by the group-active box and the five protocol flag boxes; each differs only in the
    // bit it owns.
    if (!box)
        return;
    const qint64 first = GetGroupBoxLegacyFirstEditField(box, -1);
    QLineEdit *flags = first >= 0 ? pagesLegacy->EditFieldLegacyCV(first + Legacy::FlagsRow) : nullptr;
    if (!flags)
        return;
    // Only the clicked box's bit changes, and the field's other bits are kept. The field's own
    // change handler then re-ticks the boxes from the new text.
    flags->setText(MfxPageRows::textWithBit(flags->text(), bit, box->isChecked()));
}

void WindowMfxProgramming::CheckBoxLegacyGroupActive_Action(qint64 box)
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyGroupActive(box), Legacy::BitGroupActive);
}

void WindowMfxProgramming::CheckBoxLegacyMM2V27_Action()
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyMM2V27, Legacy::BitMM2V27);
}

void WindowMfxProgramming::CheckBoxLegacyMM2FolgeAdrEin_Action()
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyMM2FolgeAdrEin, Legacy::BitMM2FolgeAdrEin);
}

void WindowMfxProgramming::CheckBoxLegacyDCC28Steps_Action()
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyDCC28Steps, Legacy::BitDCC28Steps);
}

void WindowMfxProgramming::CheckBoxLegacyDCCPower_Action()
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyDCCPower, Legacy::BitDCCPower);
}

void WindowMfxProgramming::CheckBoxLegacyDCCLongAddr_Action()
{
    legacyFlagBoxClicked(pagesLegacy->CheckBoxLegacyDCCLongAddr, Legacy::BitDCCLongAddr);
}

void WindowMfxProgramming::CheckBoxLegacyFunc_Action(qint64 box)
{
    MfxPagesLegacy &pages = *pagesLegacy;
    QCheckBox *clicked = pages.CheckBoxLegacyFunc(box);
    if (!clicked)
        return;
    // The offset is empty when the box is not a function box of its group, and nothing is written.
    const qint64 group = GetGroupBoxLegacyIndex(clicked);
    const qint64 first = GetGroupBoxLegacyFirstEditField(clicked, -1);
    const std::optional<qint64> offset =
        Legacy::functionFieldOfBox(group, box, GetGroupBoxLegacyFirstFuncCheckBox(clicked));
    if (first < 0 || !offset)
        return;
    // The row's eight boxes show the whole byte, so the byte is theirs.
    const qint64 rowStart = box / 8 * 8;
    qint64 byte = 0;
    for (qint64 n = 0; n < 8; ++n) {
        if (QCheckBox *function = pages.CheckBoxLegacyFunc(rowStart + n); function && function->isChecked())
            byte |= qint64(1) << n;
    }
    // The field's change handler then brings the boxes back in line from this value.
    setText(pages.EditFieldLegacyCV(first + *offset), decimalText(byte));
}

void WindowMfxProgramming::PopupMenuLegacyMM2Addressen_Change()
{
    QComboBox *popup = pagesLegacy->PopupMenuLegacyMM2Addressen;
    // Setting the index from the flags field must not write the field back.
    if (WeAreFillingEditField || !popup)
        return;
    const qint64 row = popup->currentIndex();
    const qint64 first = GetGroupBoxLegacyFirstEditField(popup, -1);
    QLineEdit *flags = first >= 0 ? pagesLegacy->EditFieldLegacyCV(first + Legacy::FlagsRow) : nullptr;
    // Only rows 0 to 3 carry an address count; no selection (-1) changes nothing.
    if (!flags || row < 0 || row > 3)
        return;
    // The chosen row is folded into the flags value, and the field's handler then updates the
    // other flag boxes.
    flags->setText(decimalText(Legacy::withAddressCount(fieldNumber(flags->text()), row)));
}

// ------------------------------------------------------------ scroll bars

void WindowMfxProgramming::ScrollBarLegacyAnalog_ValueChanged()
{
    // Each page keeps its own last scroll top, so the two legacy pages scroll independently over
    // the same content height.
    scrollPageCanvas(pagesLegacy->CanvasLegacyAnalog, pagesLegacy->ScrollBarLegacyAnalog, kLegacyPageHeight,
                     pM4LegacyAnalogLastScrollTop);
}

void WindowMfxProgramming::ScrollBarLegacyMMDCC_ValueChanged()
{
    scrollPageCanvas(pagesLegacy->CanvasLegacyMMDCC, pagesLegacy->ScrollBarLegacyMMDCC, kLegacyPageHeight,
                     pM4LegacyMMDCCLastScrollTop);
}
