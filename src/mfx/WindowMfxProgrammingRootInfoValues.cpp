// The information page's values: the bytes of the decoder's root elements into
// the version list, the name and user fields and the target controls, and the
// version read that runs from one element to the next as their replies come.
// What the texts say is MfxRootInfoValues' business; this file only moves
// bytes into controls.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxRootInfoValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using MfxRootInfo::VersionElement;

namespace {

// The CS1 / ECoS symbol kinds of target index 3; any other value is a symbol
// number.
constexpr qint64 kInternalSymbol = 0;
constexpr qint64 kUserDefinedSymbol = 32;
constexpr qint64 kTargetLastIndex = 8;

} // namespace

qint64 WindowMfxProgramming::rootElementCV(VersionElement element) const
{
    switch (element) {
    case VersionElement::Product: return pRootProduktCV;
    case VersionElement::Production: return pRootProductionCV;
    case VersionElement::Bootcode: return pRootBootcodeCV;
    case VersionElement::Applicationcode: return pRootApplcodeCV;
    case VersionElement::Protocol: return pRootProtocolCV;
    case VersionElement::Group: return pRootGroupCV;
    case VersionElement::Auth: return pRootAuthCV;
    case VersionElement::Hardcode: return pRootGPProductCV;
    }
    return -1;
}

void WindowMfxProgramming::SetMFXFirmwareValue(qint64 cv, qint64 index, qint64 value)
{
    // An element the decoder lacks holds -1, which no reply CV equals; the
    // first element with the CV takes the byte.
    for (VersionElement element :
         {VersionElement::Product, VersionElement::Production, VersionElement::Bootcode,
          VersionElement::Applicationcode, VersionElement::Protocol, VersionElement::Group, VersionElement::Auth,
          VersionElement::Hardcode}) {
        if (cv == rootElementCV(element)) {
            setVersionByte(element, index, value);
            return;
        }
    }
    if (cv == pRootNameCV) {
        setNameByte(false, index, value);
    } else if (cv == pRootUserCV) {
        setNameByte(true, index, value);
    } else if (cv == pRootTargetCV) {
        setTargetByte(index, value);
    }
}

void WindowMfxProgramming::setVersionByte(VersionElement element, qint64 index, qint64 value)
{
    ListBoxExt *list = pageInfo->ListboxM4VersionStrings;
    const MfxRootInfo::VersionRow place = MfxRootInfo::versionRow(element);
    if (!list || list->ListCount() <= place.rowsNeededAbove || index < 1 || index > place.lastIndex)
        return;
    list->SetCell(place.row, MfxRootInfo::storageColumn(index), QString::number(value & 0xFF));
    if (element == VersionElement::Product && index == 4)
        SetActualDecoderManufacturer(value & 0xFF);
    if (index != place.lastIndex)
        return;

    QStringList bytes;
    for (qint64 k = 1; k <= place.lastIndex; ++k)
        bytes << list->Cell(place.row, MfxRootInfo::storageColumn(k));
    const QString manufacturer = list->Cell(MfxRootInfo::kManufacturerRow, MfxRootInfo::kManufacturerColumn);
    for (const MfxRootInfo::CellText &cell : MfxRootInfo::composeVersionTexts(element, bytes, manufacturer))
        list->SetCell(cell.row, cell.column, cell.text);

    continueVersionRead(element);
}

void WindowMfxProgramming::continueVersionRead(VersionElement element)
{
    const auto next = MfxRootInfo::nextVersionElement(
        element, [this](VersionElement e) { return rootElementCV(e) >= 0; });
    if (!next) {
        DisableChasingArrowAndCancelButton();
        return;
    }
    // A Cancel ends the read here, and so does a list write that began
    // meanwhile; the indicator stays as Cancel or the write has it.
    if (thisUsercancelOccured || listWriteRunning())
        return;
    // The indicator goes on again only when the request is sent: a refused one
    // (no valid address, no link) must not leave it turning for no reply.
    DisableChasingArrowAndCancelButton();
    MakeMultipleCVMfxRequest(rootElementCV(*next), 1, MfxRootInfo::versionRow(*next).lastIndex);
}

void WindowMfxProgramming::setNameByte(bool user, qint64 index, qint64 value)
{
    QByteArray &bytes = user ? pRootIncomingStringUser : pRootIncomingStringName;
    bytes = MfxRootInfo::placeNameByte(bytes, index, quint8(value & 0xFF));
    if (index < MfxRootInfo::kNameLastIndex)
        return;
    const QString text = MfxRootInfo::nameText(bytes);
    if (QLineEdit *field = pageInfo->EditFieldRootInfo(user ? 1 : 0))
        field->setText(text);
    if (!user && pageMapping->StaticTextMappingDecoderName)
        pageMapping->StaticTextMappingDecoderName->setText(text);
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::setTargetByte(qint64 index, qint64 value)
{
    MfxPageInfo *page = pageInfo;
    const QString decimal = QString::number(value);
    auto setField = [](QLineEdit *field, const QString &text) {
        if (field)
            field->setText(text);
    };

    switch (index) {
    case 1:
        if (page->CheckBoxRootTargetMS1)
            page->CheckBoxRootTargetMS1->setChecked(value % 2 == 1);
        break;
    case 2:
        setField(page->EditFieldRootTargetMS1, decimal);
        break;
    case 3: {
        const qint64 chosen = value == kInternalSymbol ? 0 : value == kUserDefinedSymbol ? 1 : 2;
        if (QRadioButton *radio = page->RadioButtonTargetESU(chosen))
            radio->setChecked(true);
        for (qint64 i = 0; i < page->RadioButtonTargetESU.size(); ++i) {
            if (QRadioButton *radio = page->RadioButtonTargetESU(i); radio && i != chosen)
                radio->setChecked(false);
        }
        setField(page->EditFieldRootTargetESU(0), chosen == 2 ? decimal : QString());
        break;
    }
    case 4:
        setField(page->EditFieldRootTargetESU(1), decimal);
        break;
    case 5:
        // The field and the stored id come after the pop-up, so what was read
        // prevails over what the pop-up's own change made of it.
        if (page->PopupMenuTargetManufacturer)
            page->PopupMenuTargetManufacturer->setCurrentIndex(int(MfxRootInfo::targetManufacturerRow(value)));
        setField(page->EditFieldRootTargetCS2(0), decimal);
        SetActualDecoderManufacturer(value);
        break;
    case 6:
    case 7:
    case 8:
        setField(page->EditFieldRootTargetCS2(index - 5), decimal);
        break;
    default:
        return;
    }
    if (index == kTargetLastIndex)
        DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ReInitListBoxVersionStrings(bool all)
{
    ListBoxExt *list = pageInfo->ListboxM4VersionStrings;
    if (!list)
        return;
    const bool wasReInitializing = WeAreReInitializingListBox;
    WeAreReInitializingListBox = true;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (!all && !list->Selected(row))
            continue;
        // Column 0 names the row.
        for (qint64 column = 1; column < list->ColumnCount(); ++column) {
            list->SetCell(row, column, QString());
            list->SetCellTag(row, column, QVariant());
        }
    }
    WeAreReInitializingListBox = wasReInitializing;
}

void WindowMfxProgramming::SetActualDecoderManufacturer(qint64 id)
{
    // 0 names no manufacturer and keeps the one known.
    if (id >= 1)
        pActualDecoderManID = id;
    else if (id < 0)
        pActualDecoderManID = -1;
}

qint64 WindowMfxProgramming::GetActualDecoderManufacturer() const
{
    return pActualDecoderManID;
}
