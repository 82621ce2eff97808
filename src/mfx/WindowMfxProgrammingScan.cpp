/*
 * Drives the decoder structure scan and the reads that follow it, using the lists on the identify
 * page as the store shared between steps. The chain runs through reply handlers: the root
 * description bytes, then the root element codes one CV at a time, then the group offsets, then
 * six description bytes per block row by row, and finally the first ticked block those
 * descriptions name. Each step calls the next once its last byte is in. Cell tags keep the numbers
 * later steps need (start CVs, description bytes 4 and 5). thisReadingIsPending and
 * pWaitingForThisCVBlockDescription tell handlers whether a scan is running and which block is
 * awaited. The short ways jump straight to the block descriptions using fixed offsets, and
 * CheckM4ValidFuncStructure reads the function mapping in paced steps.
 */
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxScanSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <span>

namespace {

// Values of app().gDevice for which the root read first shows App::ErrorMsgDisableCS2GUI.
constexpr qint64 kDeviceCS2 = 13;
constexpr qint64 kDeviceCS3 = 14;

// Row count of the root description list; row 5 later holds the number of root elements.
constexpr qint64 kRootDescriptionRows = 6;
// One group offset byte per block, from Block 2 on, read as indices 1 to 16.
constexpr qint64 kGroupOffsetRows = 16;
// Most INFO entries that become F rows for block 4, in version 1 and in version 2.
constexpr qint64 kFunctionsVersion1 = 16;
constexpr qint64 kFunctionsVersion2 = 32;

void setItalic(ListBoxExt *list, qint64 row, qint64 column, bool italic)
{
    // A missing list or a row out of range ends quietly; only the one column's font changes.
    QTreeWidgetItem *item = list ? list->rowItem(row) : nullptr;
    if (!item)
        return;
    QFont font = item->font(int(column));
    font.setItalic(italic);
    item->setFont(int(column), font);
}

void setBold(ListBoxExt *list, qint64 row, qint64 column, bool bold)
{
    QTreeWidgetItem *item = list ? list->rowItem(row) : nullptr;
    if (!item)
        return;
    QFont font = item->font(int(column));
    font.setBold(bold);
    item->setFont(int(column), font);
}

void redraw(ListBoxExt *list)
{
    // Asks for a repaint after font or cell changes that the view would not otherwise show.
    if (list)
        list->viewport()->update();
}

void plainColumns(ListBoxExt *list, qint64 columns)
{
    // Only the first columns columns are reset; any further column keeps its type.
    for (qint64 column = 0; column < columns; ++column)
        list->SetColumnType(column, ListBox::ColumnType::Default);
}

} // namespace

// ------------------------------------------------------------ scan start

void WindowMfxProgramming::ConnectScanControls()
{
    MfxPageIdentify *page = pageIdentify;
    // Each button is optional on the page. The window is the connection's context object, so Qt
    // drops the connection when the window goes.
    if (page->PushButtonM4RootBlockbeschreibung) {
        connect(page->PushButtonM4RootBlockbeschreibung, &QPushButton::clicked, this,
                [this] { PushButtonM4RootBlockbeschreibung_Action(); });
    }
    if (page->PushButtonM4ShortWayMotor) {
        connect(page->PushButtonM4ShortWayMotor, &QPushButton::clicked, this,
                [this] { PushButtonM4ShortWayMotor_Action(); });
    }
    if (page->PushButtonM4ShortWayspieleweltSim) {
        connect(page->PushButtonM4ShortWayspieleweltSim, &QPushButton::clicked, this,
                [this] { PushButtonM4ShortWayspieleweltSim_Action(); });
    }
}

void WindowMfxProgramming::PushButtonM4RootBlockbeschreibung_Action()
{
    // Nothing is sent or requested unless the address field resolves.
    if (!SolveAddressEditFieldEntry(EditValueMainAddr))
        return;
    MfxPageIdentify *page = pageIdentify;
    const QPointer<WindowMfxProgramming> self(this);

    // The last row writes nothing.
    if (QComboBox *prefix = page->PopupMenuPrefixByte) {
        // Example: with four entries, rows 0 to 2 write CV 0 index 0 with values 1 to 3, while row
        // 3 writes nothing; no selection (-1) writes nothing either.
        const qint64 row = prefix->currentIndex();
        if (row >= 0 && row < prefix->count() - 1) {
            SendSingleCVMFXValue(0, 0, row + 1);
            // The send can let events run, and the window may be gone afterwards.
            if (!self)
                return;
        }
    }

    const QRadioButton *signal = page->RadioButtonM4RootReadLocoOrSignal(1);
    const bool readingSignal = signal && signal->isChecked();
    if (app().gDevice == kDeviceCS2 || app().gDevice == kDeviceCS3) {
        // The message can let events run, hence the check that follows.
        App::ErrorMsgDisableCS2GUI(readingSignal);
        if (!self)
            return;
    }

    // Starts the user read before any request goes out; thisReadingIsPending then lets the element
    // handler chain from one CV to the next.
    BeginUserRead();
    if (PushButtonM4Cancel)
        PushButtonM4Cancel->setEnabled(true);
    thisReadingIsPending = true;
    if (readingSignal)
        MakeEnableSemaphoreMFXRequest();
    // Block description 0 is the root description; its six replies go to
    // SetMFXRootBlockbeschreibung.
    MakeBlockbeschreibungMfxRequest(0);
}

namespace {

void runShortWay(WindowMfxProgramming &w, std::span<const qint64> offsets)
{
    // Fills the group offsets from a fixed table instead of reading them, then carries on as the
    // full scan would from that point.
    if (!w.SolveAddressEditFieldEntry(w.EditValueMainAddr))
        return;
    w.InitPrivateM4CVProperties();
    w.ReInitListBoxM4RootBlockbeschreibung();
    MfxPageIdentify *page = w.pageIdentify;
    // The value fields are cleared only when the user ticked a clean search.
    if (ticked(page->CheckBoxClearValuesOnNewSearch)) {
        w.ClearAllVersionStringCVs();
        w.ClearAllNameAndUserCVInputFields();
        w.ClearAllTargetCVInputFields();
        w.EnableGroupBoxRootInfoFirmware(false);
        w.ClearAllMotorCVInputFields();
        w.ClearAllLegacyCVInputFields();
        w.ClearAllMiscCVInputFields();
        w.ClearAllSpieleweltSimCVInputFields();
        w.ClearAllSoundCVInputFields();
        w.ClearAllOutputsCVs();
        w.ClearAllSemaphoreAndServoCVInputFields();
        w.ClearAllAnalogCmdInfoCVs();
        w.ClearAllTimerCVInputFields();
        w.ClearAllRandomCVInputFields();
    }

    // Without the flag the directory would stop after its first CV; a Cancel
    // from an earlier run must not swallow this one's requests either.
    w.BeginUserRead();
    w.thisReadingIsPending = true;

    // Root elements are not read on this way, so their list is emptied.
    if (page->ListboxM4RootElements)
        page->ListboxM4RootElements->DeleteAllRows();
    ListBoxExt *list = page->ListboxM4RootGroupOffsets;
    if (!list)
        return;
    list->DeleteAllRows();
    const qint64 count = qint64(offsets.size());
    // Example: three offsets give the rows Block 2, Block 3 and Block 4.
    for (qint64 i = 2; i <= count + 1; ++i)
        list->AddingRow(QStringLiteral("Block ") + QString::number(i));
    // All rows but the last are filled here, with the start CV (offset × 4) as the column-1 tag;
    // for example, offset 5 gives CV 20.
    for (qint64 row = 0; row + 1 < count; ++row) {
        list->SetCell(row, 1, MfxScanSteps::groupOffsetText(offsets[size_t(row)]));
        list->SetCellTag(row, 1, QVariant::fromValue(offsets[size_t(row)] * 4));
    }
    // The last row goes through the handler, which starts the descriptions.
    w.SetMFXGroupOffsets(count, offsets.back());
}

} // namespace

void WindowMfxProgramming::PushButtonM4ShortWayMotor_Action()
{
    runShortWay(*this, MfxScanSteps::kShortWayMotorOffsets);
}

void WindowMfxProgramming::PushButtonM4ShortWayspieleweltSim_Action()
{
    runShortWay(*this, MfxScanSteps::kShortWayGameWorldOffsets);
}

void WindowMfxProgramming::EndStructureScan()
{
    // Ends the scan chain: handlers that test thisReadingIsPending stop asking for further CVs.
    thisReadingIsPending = false;
    DisableChasingArrowAndCancelButton();
}

// ------------------------------------------------------------- root lists

void WindowMfxProgramming::InitListBoxM4RootBlockbeschreibung()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootBlockbeschreibung;
    if (!list)
        return;
    // Rows 0 to 5 take the six root description bytes in column 1.
    list->DeleteAllRows();
    plainColumns(list, 2);
    for (qint64 row = 0; row < kRootDescriptionRows; ++row)
        list->AddingRow(QString::number(row));
}

void WindowMfxProgramming::ReInitListBoxM4RootBlockbeschreibung()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootBlockbeschreibung;
    if (!list)
        return;
    // Keeps the rows and clears only the values read before.
    for (qint64 row = 0; row < list->ListCount(); ++row)
        list->SetCell(row, 1, QString());
}

void WindowMfxProgramming::InitListBoxM4RootElements(qint64 count, qint64 firstCV)
{
    ListBoxExt *list = pageIdentify->ListboxM4RootElements;
    if (!list)
        return;
    list->DeleteAllRows();
    plainColumns(list, 3);
    // Adds one italic row per root element CV, from firstCV to firstCV + count - 1.
    for (qint64 cv = firstCV; cv < firstCV + count; ++cv) {
        list->AddingRow(QStringLiteral("CV ") + QString::number(cv));
        setItalic(list, list->LastIndex(), 0, true);
    }
}

void WindowMfxProgramming::InitListBoxM4RootGroupOffsets()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    if (!list)
        return;
    list->DeleteAllRows();
    plainColumns(list, 3);
    // Adds rows Block 2 to Block 17, one for each group offset index from 1 to 16.
    for (qint64 i = 2; i <= kGroupOffsetRows + 1; ++i)
        list->AddingRow(QStringLiteral("Block ") + QString::number(i));
}

// ---------------------------------------------------------- reply handlers

void WindowMfxProgramming::SetMFXRootBlockbeschreibung(qint64 index, qint64 value)
{
    ListBoxExt *list = pageIdentify->ListboxM4RootBlockbeschreibung;
    // The reply index is the row, and bytes outside the list are dropped.
    if (!list || index < 0 || index >= list->ListCount())
        return;
    list->SetCell(index, 1, QString::number(value));
    // Only the last byte, row 5, moves the scan on to the root elements.
    if (index != list->ListCount() - 1)
        return;
    EnableGroupBoxRootInfoFirmware(true);
    DisableChasingArrowAndCancelButton();
    CheckM4ValidBlockbeschreibung();
}

void WindowMfxProgramming::SetMFXRootElementTypeCode(qint64 cv, qint64 value)
{
    ListBoxExt *list = pageIdentify->ListboxM4RootElements;
    if (list) {
        qint64 row = -1;
        for (qint64 r = 0; r < list->ListCount(); ++r) {
            // Looks for the row whose column-0 tag holds this CV. If there is none, the value is
            // not shown, but the chain below still continues.
            if (cellTagOr(list, r, 0, 0) == cv) {
                row = r;
                break;
            }
        }
        if (row >= 0) {
            list->SetCell(row, 1, MfxScanSteps::codeCellText(value));
            list->SetCellTag(row, 1, QVariant::fromValue(value));
            // When the code selects a model member, that member stores the CV where this element
            // was found.
            if (qint64 MfxConfigModel::*property = MfxScanSteps::rootElementProperty(value))
                this->*property = cv;
            redraw(list);
        }
    }
    // A single read made outside a scan stops here.
    if (!thisReadingIsPending)
        return;
    // Asks for the next CV until the last element is reached. With start 0 and count 5, CVs 1 to 5
    // are read, and the reply for CV 5 ends the chain.
    if (cv < pRootBlockStartCV + pRootBlockCount) {
        MakeSingleCVMFXRequest(cv + 1, 0, true);
        return;
    }
    DisableChasingArrowAndCancelButton();
    CheckM4ValidElements();
}

void WindowMfxProgramming::SetMFXGroupOffsets(qint64 index, qint64 value)
{
    ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    // Index 1 to ListCount maps to row index - 1.
    if (!list || index < 1 || index > list->ListCount())
        return;
    const qint64 row = index - 1;
    // A nonzero offset sets the text and the start CV (offset × 4). Zero marks a missing block:
    // the cells are blanked and the tag is set to -1, which later steps skip.
    if (value != 0) {
        list->SetCell(row, 1, MfxScanSteps::groupOffsetText(value));
        list->SetCellTag(row, 1, QVariant::fromValue(value * 4));
    } else {
        list->SetCell(row, 0, QString());
        list->SetCell(row, 1, QString());
        list->SetCellTag(row, 1, QVariant::fromValue(qint64(-1)));
    }
    // The last index starts the description chain; the short ways reach this point through their
    // final call.
    if (index != list->ListCount())
        return;
    DisableChasingArrowAndCancelButton();
    CheckM4ValidGroupOffsets();
}

void WindowMfxProgramming::SetMFXAnyBlockbeschreibung(qint64 index, qint64 value)
{
    ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    // Accepts bytes 0 to 5 only, and only while a block description is awaited.
    if (!list || pWaitingForThisCVBlockDescription < 0 || index < 0 || index > 5)
        return;
    qint64 row = -1;
    for (qint64 r = 0; r < list->ListCount(); ++r) {
        // The awaited CV finds its row by the start-CV tag; a CV that matches no row ends the
        // scan.
        if (cellTagOr(list, r, 1, 0) == pWaitingForThisCVBlockDescription) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        pWaitingForThisCVBlockDescription = -1;
        EndStructureScan();
        return;
    }
    setItalic(list, row, 0, false);
    const QString digits = MfxScanSteps::descriptionByteText(value);
    // Byte 0 starts the description text anew, and bytes 1 to 5 append to it.
    list->SetCell(row, 2, index == 0 ? digits : list->Cell(row, 2) + digits);
    // Bytes 4 and 5 are kept as tags in columns 3 and 2; CheckM4ValidBlockGroupEntries turns them
    // into the block's count and group size.
    if (index == 4)
        list->SetCellTag(row, 3, QVariant::fromValue(value));
    if (index == 5) {
        list->SetCellTag(row, 2, QVariant::fromValue(value));
        // After byte 5 the next row is requested, unless this row is the last one with a valid
        // offset.
        const qint64 last = GetLastValidEntryM4RootGroupOffsets();
        if (row != last) {
            // A missing tag reads as -1, and so does the tag of a block whose offset was 0.
            const qint64 next = cellTagOr(list, row + 1, 1, -1);
            if (next >= 1) {
                pWaitingForThisCVBlockDescription = next;
                MakeBlockbeschreibungMfxRequest(next);
                setItalic(list, row + 1, 0, false);
            } else {
                // A row without a start CV: nothing further will be asked.
                EndStructureScan();
            }
        } else {
            DisableChasingArrowAndCancelButton();
            pWaitingForThisCVBlockDescription = -1;
            redraw(list);
            // All descriptions are in, so the reads of the ticked blocks begin.
            StartFirstChosenBlock();
            return;
        }
    }
    redraw(list);
}

// ------------------------------------------------------------ scan steps

void WindowMfxProgramming::CheckM4ValidBlockbeschreibung()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootBlockbeschreibung;
    if (!list)
        return;
    // Row 5 holds the number of root elements, and rows 0 to 2 must pass the validity check.
    const qint64 count = MfxScanSteps::wholeNumber(list->Cell(5, 1));
    if (!MfxScanSteps::rootDescriptionValid(list->Cell(0, 1), list->Cell(1, 1), list->Cell(2, 1)) || count < 1) {
        // An invalid description leaves an empty element list.
        InitListBoxM4RootElements(0, 1);
        EndStructureScan();
        return;
    }
    // Element CVs are then read from CV 1 on, chained by SetMFXRootElementTypeCode.
    pRootBlockStartCV = 0;
    pRootBlockCount = count;
    if (pageIdentify->ListboxM4RootElements)
        pageIdentify->ListboxM4RootElements->DeleteAllRows();
    MakeSingleCVMFXRequest(1, 0, true);
}

void WindowMfxProgramming::CheckM4ValidElements()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootElements;
    if (!list)
        return;
    qint64 blocksRow = -1;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        // Column 2 gets each element's name from its code; if several rows hold the blocks
        // element, the last one wins.
        const qint64 code = MfxScanSteps::wholeNumber(list->Cell(row, 1));
        list->SetCell(row, 2, MfxScanSteps::rootElementName(code));
        if (code == MfxScanSteps::kBlocksElement)
            blocksRow = row;
    }
    if (blocksRow < 0) {
        EndStructureScan();
        return;
    }
    InitListBoxM4RootGroupOffsets();
    // Row r stands for CV r + 1, so the blocks element's own CV supplies the sixteen group
    // offsets.
    pIdentifiedRootGroupOffsetCV = blocksRow + 1;
    MakeMultipleCVMfxRequest(pIdentifiedRootGroupOffsetCV, 1, kGroupOffsetRows);
}

void WindowMfxProgramming::CheckM4ValidGroupOffsets()
{
    ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    if (!list)
        return;
    // All rows start italic; each row turns upright when its description is requested.
    for (qint64 row = 0; row < list->ListCount(); ++row)
        setItalic(list, row, 0, true);
    // Reads the first row's start CV; an offset of 0, or no tag at all, stops the scan.
    const qint64 cv = cellTagOr(list, 0, 1, 0);
    if (cv < 1) {
        EndStructureScan();
        return;
    }
    pWaitingForThisCVBlockDescription = cv;
    MakeBlockbeschreibungMfxRequest(cv);
    setItalic(list, 0, 0, false);
}

qint64 WindowMfxProgramming::GetLastValidEntryM4RootGroupOffsets() const
{
    const ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    if (!list)
        return -1;
    QStringList texts;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        texts << list->Cell(row, 1);
    // Only the column-1 texts decide which row is the last valid one.
    return MfxScanSteps::lastValidRow(texts);
}

void WindowMfxProgramming::StartFirstChosenBlock()
{
    const MfxPageIdentify *page = pageIdentify;
    // Tries the blocks in a fixed order and starts only the first ticked block that has entries.
    // Blocks 9 and 10 share one box, and any number not listed falls to the telemetry box.
    for (const qint64 k : MfxScanSteps::kFirstBlockOrder) {
        const QCheckBox *gate = nullptr;
        switch (k) {
        case 0: gate = page->CheckBoxReadMotorElements; break;
        case 1: gate = page->CheckBoxReadLegacyElements; break;
        case 2: gate = page->CheckBoxReadMiscElements; break;
        case 3: gate = page->CheckBoxReadSoundElements; break;
        case 4: gate = page->CheckBoxReadFuncMapElements; break;
        case 7: gate = page->CheckBoxReadOutputConfigElements; break;
        case 8: gate = page->CheckBoxReadSpieleweltSim; break;
        case 9:
        case 10: gate = page->CheckBoxReadSemaphoreKonfig; break;
        default: gate = page->CheckBoxReadTelemetrieInfos; break;
        }
        if (ticked(gate) && CheckM4ValidBlockGroupEntries(k))
            return;
    }
    // No block started, so the scan ends here, with the basic loco values as the last read if that
    // box is ticked.
    DisableChasingArrowAndCancelButton();
    const QPointer<WindowMfxProgramming> self(this);
    if (ticked(page->CheckBoxReadBasicM4LocoValues))
        ReadBasicM4LocoValues();
    // The basic read may close the window, so the flag is cleared only if the window is still
    // there.
    if (self)
        thisReadingIsPending = false;
}

bool WindowMfxProgramming::CheckM4ValidBlockGroupEntries(qint64 k)
{
    // Resets the block's settings first, so a block that is not found is left with start -1 and
    // count 0.
    SetBlockStartCV(k, -1);
    SetBlockCount(k, 0);
    SetBlockGroupSize(k, 0);
    SetBlockVersion(k, 1);
    SetBlockGroupCVInit(k);

    ListBoxExt *list = pageIdentify->ListboxM4RootGroupOffsets;
    if (!list) {
        DisableChasingArrowAndCancelButton();
        return false;
    }
    qint64 row = -1;
    for (qint64 r = 0; r < list->ListCount(); ++r) {
        // Uses the first row whose description names block k.
        if (MfxScanSteps::describesBlock(list->Cell(r, 2), k)) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        DisableChasingArrowAndCancelButton();
        return false;
    }
    setBold(list, row, 0, true);
    // The block version comes from the description text.
    SetBlockVersion(k, MfxScanSteps::descriptionVersion(list->Cell(row, 2)));
    redraw(list);

    const qint64 start = cellTagOr(list, row, 1, -1);
    const qint64 byte4 = cellTagOr(list, row, 3, -1);
    const qint64 byte5 = cellTagOr(list, row, 2, -1);
    qint64 groupSize = 0;
    qint64 count = -1;
    // Both description bytes are needed for a count; if either is missing, the count stays -1 and
    // the group size 0.
    if (byte4 >= 0 && byte5 >= 0) {
        groupSize = byte5;
        count = MfxScanSteps::blockCount(start, byte4, byte5);
    }
    SetBlockGroupSize(k, groupSize);
    SetBlockStartCV(k, start);
    SetBlockCount(k, count);

    if (ListBoxExt *directory = pageIdentify->ListboxM4Directory(k))
        directory->DeleteAllRows();
    if (k == 4) {
        // The rows follow the version just found. The rebuild itself is
        // quiet; a choice it moved is handled once, as the user's would be.
        QComboBox *decoderType = pageMapping->PopupMenuM4FuncMapping;
        const int chosenBefore = decoderType ? decoderType->currentIndex() : -1;
        AdjustSelectDecoderTypePopupToLanguage(decoderType);
        if (decoderType && decoderType->currentIndex() != chosenBefore)
            PopupMenuM4FuncMapping_Change();
        // Version 2 and later adds F16 to F31, each with offset -1.
        if (GetBlockVersion(4) >= 2) {
            for (qint64 i = 16; i <= 31; ++i)
                EnableFuncMapping(QStringLiteral("F") + QString::number(i), -1);
        }
    }
    // The sensor reads of block 6 count from zero again.
    if (k == 6)
        pOffsetSensorCVCounter = 0;
    // Reading starts at the block's second CV, index 0. The return value tells
    // StartFirstChosenBlock whether a read is now running.
    if (count >= 1)
        MakeSingleCVMFXRequest(start + 1, 0, true);
    DisableChasingArrowAndCancelButton();
    return count >= 1;
}

// ------------------------------------------------- root-information reads

void WindowMfxProgramming::CheckM4ValidCmdAnalogInfoGroupEntries()
{
    // Reads only when the block offset is known: three bytes from index 1.
    if (pOffsetFuncCmdAnalogCV >= 0) {
        ReadAfterEmptying([this] { ClearAllAnalogCmdInfoCVs(); },
                          [this] { MakeMultipleCVMfxRequest(pOffsetFuncCmdAnalogCV, 1, 3); });
    }
    // The indicator is switched off even when no read was started.
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::CheckM4ValidFirmwareGroupEntries()
{
    // The version read runs on from element to element as the replies come;
    // those reads belong to this one, so a failure puts back the whole list
    // but what the elements read so far filled in.
    if (pRootProduktCV >= 0) {
        ReadAfterEmptying([this] { ClearAllVersionStringCVs(); },
                          [this] { MakeMultipleCVMfxRequest(pRootProduktCV, 1, 8); });
    }
    DisableChasingArrowAndCancelButton();
}

// -------------------------------------------------- function structure

void WindowMfxProgramming::CheckM4ValidFuncStructure(qint64 phase)
{
    MfxPageMapping *mapping = pageMapping;
    FuncMapListBox *list16 = mapping->ListboxFuncMapping16;
    FuncMapMSD3ListBox *list64 = mapping->ListboxFuncMapping64;
    FuncMapIconBasic *basic = mapping->ListboxFuncBasic;

    // The pauses let events run: the window may close, even go, inside them.
    const QPointer<WindowMfxProgramming> self(this);
    const PacedReadRun run(*this);
    const auto pause = [&] {
        // Waits the configured delay between reads; false means the window went during the wait.
        App::gmWaitTicks(app().gDelayTicksBetweenMfxCVRead);
        return bool(self);
    };
    const auto cancelled = [&] { return thisUsercancelOccured; };

    // Reads two function rows at a time: each function has a row of its own
    // for its icon and one for its momentary setting.
    const auto readIcons = [&]() -> bool {
        if (!basic)
            return true;
        const qint64 rows = basic->ListCount();
        // Steps by 2 over the icon rows. Each row's tag holds a CV, from which three bytes are
        // read starting at index 1.
        for (qint64 row = 0; row < rows; row += 2) {
            MakeMultipleCVMfxRequest(cellTagOr(basic, row, 1, 0), 1, 3);
            // There is no pause after the final row.
            if (row != rows - 1 && !pause())
                return false;
            // Cancel ends the icon loop, but the loop still counts as finished.
            if (cancelled())
                break;
        }
        return true;
    };

    switch (phase) {
    // Phase 1 reads the stand, drive and sensor entries, one CV each at index 1.
    case 1: {
        thisUsercancelOccured = false;
        if (pOffsetStandCV >= 0) {
            MakeSingleCVMFXRequest(pOffsetStandCV, 1, false);
            if (!pause())
                return;
        }
        if (pOffsetDriveCV >= 0) {
            MakeSingleCVMFXRequest(pOffsetDriveCV, 1, false);
            if (!pause())
                return;
        }
        // The number of sensors read is bounded by both the counter and the CV list. A counter of
        // 3 with 8 CVs gives k = 0 to 2; a counter of 0 gives none.
        const qint64 last = std::min<qint64>(pOffsetSensorCVCounter - 1, qint64(pOffsetSensorCV.size()) - 1);
        for (qint64 k = 0; k <= last; ++k) {
            MakeSingleCVMFXRequest(pOffsetSensorCV[size_t(k)], 1, false);
            if (k != last && !pause())
                return;
            if (cancelled())
                break;
        }
        DisableChasingArrowAndCancelButton();
        return;
    }
    case 2: {
        const auto emptying = [&] {
            if (list16)
                list16->ClearAllValues(true);
            if (list64)
                list64->ClearAllValues(true);
            if (basic)
                basic->ClearAllValues();
        };
        ReadAfterEmptying(emptying, [&] {
            if (PushButtonM4Cancel)
                PushButtonM4Cancel->setEnabled(true);
            thisUsercancelOccured = false;
            bool stopped = false;
            // Version 2 reads only rows tagged 1 in column 6, 48 bytes each, in three 16-byte
            // requests from indices 1, 17 and 33. Version 1 reads five bytes per row.
            if (GetBlockVersion(4) == 2) {
                for (qint64 row = 0; list64 && row < list64->ListCount() && !stopped; ++row) {
                    if (cellTagOr(list64, row, 6, 0) != 1)
                        continue;
                    const qint64 cv = cellTagOr(list64, row, 5, 0);
                    for (const qint64 index : {1, 17, 33}) {
                        MakeMultipleCVMfxRequest(cv, index, 16);
                        // A false pause means the window is gone, so nothing else may touch it.
                        if (!pause())
                            return;
                    }
                    stopped = cancelled();
                }
            } else {
                for (qint64 row = 0; list16 && row < list16->ListCount() && !stopped; ++row) {
                    MakeMultipleCVMfxRequest(cellTagOr(list16, row, 2, 0), 1, 5);
                    if (!pause())
                        return;
                    stopped = cancelled();
                }
            }
            // The icons follow unless Cancel stopped the mapping read.
            if (!stopped && !readIcons())
                return;
            if (PushButtonM4Cancel)
                PushButtonM4Cancel->setEnabled(false);
            DisableChasingArrowAndCancelButton();
        });
        return;
    }
    // Phase 3 reads the icons only.
    case 3:
        ReadAfterEmptying(
            [&] {
                if (basic)
                    basic->ClearAllValues();
            },
            [&] {
                if (PushButtonM4Cancel)
                    PushButtonM4Cancel->setEnabled(true);
                thisUsercancelOccured = false;
                if (!readIcons())
                    return;
                if (PushButtonM4Cancel)
                    PushButtonM4Cancel->setEnabled(false);
                DisableChasingArrowAndCancelButton();
            });
        return;
    default:
        break;
    }

    // Any other phase rebuilds the rows from the block 4 directory.
    if (list16) {
        list16->AdjustColumnsMSD2011DCC(23);
        list16->DeleteAllRows();
    }
    if (list64)
        list64->DeleteAllRows();
    if (basic)
        basic->DeleteAllRows();
    // Without a function count, the function set is read directly if its CV is known.
    if (GetMFXFunctionCount() < 1) {
        if (pOffsetFuncSetCV != -1)
            MakeMultipleCVMfxRequest(pOffsetFuncSetCV, 1, 16);
        DisableChasingArrowAndCancelButton();
        return;
    }
    ListBoxExt *directory = pageIdentify->ListboxM4Directory(4);
    const bool version2 = GetBlockVersion(4) == 2;
    const qint64 most = version2 ? kFunctionsVersion2 : kFunctionsVersion1;
    const qint64 blockStart = GetBlockStartCV(4);
    qint64 n = 0;
    // Each INFO row becomes F0, F1 and so on, with its CV offset from the block start (CV 105 in a
    // block starting at 100 gives 5); at most 16 or 32 rows are taken.
    for (qint64 row = 0; directory && row < directory->ListCount() && n < most; ++row) {
        if (directory->Cell(row, 2).toUpper() != QLatin1String("INFO"))
            continue;
        EnableFuncMapping(QStringLiteral("F") + QString::number(n), cellTagOr(directory, row, 0, 0) - blockStart);
        ++n;
    }
    if (version2) {
        // Version 2 also enables one 64-entry mapping line per MAPPING row, keyed by that row's
        // column-3 tag.
        for (qint64 row = 0; directory && row < directory->ListCount(); ++row) {
            if (directory->Cell(row, 2).toUpper() != QLatin1String("MAPPING"))
                continue;
            EnableFuncMapLine64(cellTagOr(directory, row, 3, 0), cellTagOr(directory, row, 0, 0) - blockStart);
        }
    }
    DisableChasingArrowAndCancelButton();
}
