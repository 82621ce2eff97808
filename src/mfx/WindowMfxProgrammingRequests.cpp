/*
 * Turns the window's read actions into link requests and keeps the address field and the busy
 * indicator in step with them. Every single, multiple and block description read ends in GetMfxCV,
 * which records the request, chooses a link from thisDeviceConnected, registers the awaited bytes
 * and only then sends. The speed table and servo reads go through ReadAfterEmptying, so what they
 * empty can come back if nothing is sent or answered. noteReadRequested has to run before any
 * refusal, and awaitRead before any send. MakeCVZeroMfxRequest paces a run of single reads whose
 * waits let events run, so the window may close or go between two of them.
 */
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/NumberText.h"
#include "core/Waits.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxAddress.h"
#include "mfx/MfxLink.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "tools/ProgressWheel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// The directory search tries block types 0 to 13 inclusive, fourteen in all, and the first one
// whose range holds the CV gets the row.
constexpr qint64 kLastRequestedBlockType = 13;

// Any other call type is dropped by GetMfxCV after the last-request fields have already been
// recorded.
enum CallType : qint64 { kSingleRead = 0, kMultipleRead = 1, kBlockDescription = 2 };

// A block description is always awaited as six bytes from index 0, whatever index and count the
// caller gave.
constexpr qint64 kBlockDescriptionBytes = 6;
// A whole speed table is read in one request: steps 2 to 27 at indexes 3 on.
constexpr qint64 kSpeedTableFirstIndex = 3;
// With the first index at 3, the awaited run covers indexes 3 to 28.
constexpr qint64 kSpeedTableBytes = 26;

QString directoryRowText(qint64 cv)
{
    // For example, CV 26 gives "CV 26 (1Ah)".
    return QStringLiteral("CV %1 (%2h)").arg(cv).arg(QString::number(cv, 16).toUpper());
}

void addDirectoryRow(ListBoxExt *list, const QString &text, qint64 cv)
{
    if (!list)
        return;
    list->AddingRow(text);
    // The new row keeps its CV as the tag of column 0.
    list->SetCellTag(list->LastIndex(), 0, QVariant::fromValue(cv));
}

} // namespace

// ---------------------------------------------------------------- address

void WindowMfxProgramming::SetLocalID(qint64 uid)
{
    // A valid UID is shown in decimal; anything else empties the field and reports the error.
    if (MfxAddress::isMfxUid(uid)) {
        EditValueMainAddr->setText(QString::number(uid));
        return;
    }
    EditValueMainAddr->clear();
    ShowStatusError(QStringLiteral("Error: invalid address"));
}

bool WindowMfxProgramming::SolveAddressEditFieldEntry(QLineEdit *field)
{
    if (!field)
        return false;
    if (!field->text().isEmpty())
        field->setText(MfxAddress::normalisedEntry(field->text()));
    // The normalised text is checked as a whole number; a failure goes to
    // ResponseToNoValidMfxAddress, which also switches the busy indicator off.
    if (MfxAddress::isMfxUid(NumberText::ValWhole(field->text()))) {
        HinweisTextSchreibErfolg->clear();
        return true;
    }
    ResponseToNoValidMfxAddress();
    return false;
}

qint64 WindowMfxProgramming::GetLocalID()
{
    if (SolveAddressEditFieldEntry(EditValueMainAddr) && !EditValueMainAddr->text().isEmpty()) {
        const qint64 uid = MfxAddress::uidOfEntry(EditValueMainAddr->text());
        if (uid > 0)
            return uid;
    }
    // On failure the field is emptied and this text replaces the report that
    // SolveAddressEditFieldEntry may have shown; the -1 then meets the address check of the caller
    // or of GetMfxCV.
    EditValueMainAddr->clear();
    ShowStatusError(QStringLiteral("Error: invalid address"));
    return -1;
}

qint64 WindowMfxProgramming::addressFieldUid() const
{
    // Only parses the field: it neither normalises nor reports, and it gives -1 when there is no
    // field.
    return EditValueMainAddr ? MfxAddress::uidOfEntry(EditValueMainAddr->text()) : -1;
}

void WindowMfxProgramming::ShowErrorDeviceNotSupported()
{
    ShowStatusError(QStringLiteral("Device offline or not supported"));
    app().presenter().beep();
}

void WindowMfxProgramming::DetectDeviceConnected()
{
    // The link chosen by every later read depends on this copy of the global device.
    thisDeviceConnected = app().gDevice;
}

void WindowMfxProgramming::ConnectRequestControls()
{
    if (EditValueMainAddr) {
        connect(EditValueMainAddr, &QLineEdit::returnPressed, this,
                [this] { SolveAddressEditFieldEntry(EditValueMainAddr); });
    }
    if (PushButtonM4Cancel)
        connect(PushButtonM4Cancel, &QPushButton::clicked, this, [this] { ResponseToUserCancellation(); });
}

// ---------------------------------------------------------- busy indicator

void WindowMfxProgramming::EnableChasingArrowAndCancelButton()
{
    m_busy = true;
    if (ChasingArrows1)
        ChasingArrows1->setVisible(true);
    if (PushButtonM4Cancel)
        PushButtonM4Cancel->setEnabled(true);
    // Both switches clear the Cancel flag, so request paths look at it before they turn the
    // indicator on.
    thisUsercancelOccured = false;
}

void WindowMfxProgramming::DisableChasingArrowAndCancelButton()
{
    m_busy = false;
    if (ChasingArrows1)
        ChasingArrows1->setVisible(false);
    if (PushButtonM4Cancel)
        PushButtonM4Cancel->setEnabled(false);
    thisUsercancelOccured = false;
}

void WindowMfxProgramming::HideChasingArrows()
{
    // Leaves the Cancel button and the Cancel flag alone, so a Cancel stays standing after the
    // arrows are hidden.
    m_busy = false;
    if (ChasingArrows1)
        ChasingArrows1->setVisible(false);
}

// ---------------------------------------------------------- read dispatcher

void WindowMfxProgramming::InitPrivateLastGetCV()
{
    // -1 marks that no request has been made yet; index 0 and length 1 are the neutral run.
    pLastGetCVCalltype = -1;
    pLastGetCVVehicleID = -1;
    pLastGetCVnumber = -1;
    pLastGetCVindex = 0;
    pLastGetCVlength = 1;
}

void WindowMfxProgramming::GetMfxCV(qint64 callType, qint64 uid, qint64 cv, qint64 index, qint64 count)
{
    // Marked before any refusal: a read that was requested but never sent makes ReadAfterEmptying
    // put the emptied controls back.
    noteReadRequested();
    // A read inside a list write's wait would share its busy indicator.
    if (refuseDuringListWrite())
        return;
    pLastGetCVCalltype = callType;
    pLastGetCVVehicleID = uid;
    pLastGetCVnumber = cv;
    pLastGetCVindex = index;
    pLastGetCVlength = count;
    // An invalid UID, such as the -1 from GetLocalID, resets the recorded request and sends
    // nothing.
    if (!MfxAddress::isMfxUid(uid)) {
        InitPrivateLastGetCV();
        return;
    }
    // A single read always asks for one byte, whatever count was passed.
    if (callType == kSingleRead)
        pLastGetCVlength = 1;
    else if (callType != kMultipleRead && callType != kBlockDescription)
        return;

    const MfxLink link = MfxLink::choose(thisDeviceConnected);
    if (!link.deviceSupported()) {
        ShowErrorDeviceNotSupported();
        return;
    }
    if (!link.canCarry()) {
        ResponseToNoConnection();
        return;
    }
    const bool description = pLastGetCVCalltype == kBlockDescription;
    // For a block description of CV 30, for example, indexes 0 to 5 of CV 30 are awaited.
    const qint64 first = description ? 0 : pLastGetCVindex;
    const qint64 bytes = description ? kBlockDescriptionBytes : pLastGetCVlength;
    // A link sends nothing for such a request, and nothing would answer it.
    if (!MfxAddress::isReadableRun(pLastGetCVnumber, first, bytes))
        return;
    // The indicator goes on only once the run is known to be readable, so an unreadable run leaves
    // nothing to end.
    EnableChasingArrowAndCancelButton();
    // Awaited before it goes out: a link may run events while it sends.
    awaitRead(pLastGetCVVehicleID, pLastGetCVnumber, first, bytes);
    switch (pLastGetCVCalltype) {
    case kSingleRead:
        link.readByte(pLastGetCVVehicleID, pLastGetCVnumber, pLastGetCVindex);
        break;
    case kMultipleRead:
        link.readBytes(pLastGetCVVehicleID, pLastGetCVnumber, pLastGetCVindex, pLastGetCVlength);
        break;
    // Only block descriptions get here, since other call types returned earlier.
    default:
        link.readBlockDescription(pLastGetCVVehicleID, pLastGetCVnumber);
        break;
    }
}

qint64 WindowMfxProgramming::GetMFXFunctionCount() const
{
    const ListBoxExt *list = pageIdentify ? pageIdentify->ListboxM4Directory(4) : nullptr;
    if (!list)
        return 0;
    qint64 count = 0;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        // Counts the rows of the type-4 directory whose third column reads INFO in any letter
        // case; there are 0 without the page or the list.
        if (list->Cell(row, 2).toUpper() == QLatin1String("INFO"))
            ++count;
    }
    return count;
}

// ---------------------------------------------------------- read requests

void WindowMfxProgramming::BeginUserRead()
{
    // Clears a Cancel that is still standing, so the next read the user starts is not refused.
    thisUsercancelOccured = false;
}

void WindowMfxProgramming::MakeSingleCVMFXRequest(qint64 cv, qint64 index, bool addToDirectory)
{
    noteReadRequested();
    if (refuseDuringListWrite())
        return;
    HinweisTextSchreibErfolg->clear();
    if (thisUsercancelOccured)
        return;
    if (index == 0 && addToDirectory) {
        // Root CVs go to the root list with plain text; for example, with a start of 4 and a count
        // of 3, CVs 5 to 7 go there.
        if (cv >= pRootBlockStartCV + 1 && cv <= pRootBlockStartCV + pRootBlockCount) {
            addDirectoryRow(pageIdentify->ListboxM4RootElements, QStringLiteral("CV %1").arg(cv), cv);
        } else {
            for (qint64 k = 0; k <= kLastRequestedBlockType; ++k) {
                if (IsInBlockRange(k, cv)) {
                    addDirectoryRow(pageIdentify->ListboxM4Directory(k), directoryRowText(cv), cv);
                    break;
                }
            }
        }
    }
    // The address is taken after the row is added, so the row stays even
    // when the address turns out invalid.
    GetMfxCV(kSingleRead, GetLocalID(), cv, index, 1);
}

void WindowMfxProgramming::MakeMultipleCVMfxRequest(qint64 cv, qint64 index, qint64 count)
{
    noteReadRequested();
    if (refuseDuringListWrite())
        return;
    HinweisTextSchreibErfolg->clear();
    if (thisUsercancelOccured)
        return;
    GetMfxCV(kMultipleRead, GetLocalID(), cv, index, count);
}

void WindowMfxProgramming::MakeBlockbeschreibungMfxRequest(qint64 cv)
{
    if (refuseDuringListWrite())
        return;
    // CV 0 begins a scan: the properties and the root list are reset, and the pages are emptied
    // first when the checkbox asks for it.
    if (cv == 0) {
        InitPrivateM4CVProperties();
        ReInitListBoxM4RootBlockbeschreibung();
        if (pageIdentify->CheckBoxClearValuesOnNewSearch && pageIdentify->CheckBoxClearValuesOnNewSearch->isChecked()) {
            ClearAllVersionStringCVs();
            ClearAllNameAndUserCVInputFields();
            ClearAllTargetCVInputFields();
            EnableGroupBoxRootInfoFirmware(false);
            ClearAllMotorCVInputFields();
            ClearAllTimerCVInputFields();
            ClearAllRandomCVInputFields();
            ClearAllLegacyCVInputFields();
            ClearAllMiscCVInputFields();
            ClearAllSpieleweltSimCVInputFields();
            ClearAllSoundCVInputFields();
            InitListboxOutputs();
            ClearAllSemaphoreAndServoCVInputFields();
            ClearAllAnalogCmdInfoCVs();
            ClearAllTelemetryCVInputFields();
            ClearAllEnergyCVInputFields();
            ClearAllSusiCVInputFields();
        }
        if (pageInfo->PushButtonM4ScanVersion)
            pageInfo->PushButtonM4ScanVersion->setEnabled(true);
        if (pageInfo->PushButtonM4CmdAnalogInfoScan)
            pageInfo->PushButtonM4CmdAnalogInfoScan->setEnabled(true);
    }
    HinweisTextSchreibErfolg->clear();
    // The index and count given here are unused, because a description is read as six fixed bytes.
    GetMfxCV(kBlockDescription, GetLocalID(), cv, 0, 0);
}

void WindowMfxProgramming::MakeAllSpeedTableMFXRequest()
{
    if (refuseDuringListWrite())
        return;
    ReadAfterEmptying(
        [this] {
            if (pActiveSpeedTableTemplate >= 0)
                SetSpeedTableTemplateCanvasActive(pActiveSpeedTableTemplate, false, false);
            ReInitListBoxSpeed(true);
        },
        [this] { sendSpeedTableRead(); });
}

void WindowMfxProgramming::sendSpeedTableRead()
{
    HinweisTextSchreibErfolg->clear();
    // This returns before noteReadRequested, so the read counts as never requested and the emptied
    // table stays empty.
    if (pMotorSpeedTableCV < 1)
        return;
    noteReadRequested();
    const qint64 uid = GetLocalID();
    if (!MfxAddress::isMfxUid(uid))
        return;
    const MfxLink link = MfxLink::choose(thisDeviceConnected);
    if (!link.deviceSupported()) {
        ShowErrorDeviceNotSupported();
        return;
    }
    if (!link.canCarry()) {
        ResponseToNoConnection();
        return;
    }
    if (!MfxAddress::isReadableRun(pMotorSpeedTableCV, kSpeedTableFirstIndex, kSpeedTableBytes))
        return;
    EnableChasingArrowAndCancelButton();
    // Awaited before the send, as in GetMfxCV.
    awaitRead(uid, pMotorSpeedTableCV, kSpeedTableFirstIndex, kSpeedTableBytes);
    link.readSpeedTable(uid, pMotorSpeedTableCV);
}

void WindowMfxProgramming::MakeAllServoListMFXRequest(qint64 servo)
{
    if (refuseDuringListWrite())
        return;
    ReadAfterEmptying([this, servo] { ReInitListBoxServo(servo, true); },
                      [this, servo] {
                          HinweisTextSchreibErfolg->clear();
                          // An out-of-range servo makes no request, so the emptied list stays
                          // empty.
                          if (servo < 0 || servo >= qint64(pSemaphoreServoServoCV.size()))
                              return;
                          const qint64 cv = pSemaphoreServoServoCV[size_t(servo)];
                          if (cv >= 1)
                              MakeMultipleCVMfxRequest(cv, 1, 16);
                      });
}

void WindowMfxProgramming::MakeEnableSemaphoreMFXRequest()
{
    if (refuseDuringListWrite())
        return;
    const MfxLink link = MfxLink::choose(thisDeviceConnected);
    if (!link.deviceSupported()) {
        ShowErrorDeviceNotSupported();
        return;
    }
    // Like a read, the wake-up ends at once with the note when no link can
    // carry it, rather than turning the busy indicator on for nothing.
    if (!link.canCarry()) {
        ResponseToNoConnection();
        return;
    }
    // No read is awaited for the wake-up, so the read watch does not switch this indicator off.
    EnableChasingArrowAndCancelButton();
    link.wakeUpAccessories();
}

void WindowMfxProgramming::MakeCVZeroMfxRequest(qint64 first, qint64 count)
{
    if (refuseDuringListWrite())
        return;
    HinweisTextSchreibErfolg->clear();
    // Cancel is usable for the whole run; the busy flag comes on with each single read in
    // GetMfxCV.
    if (PushButtonM4Cancel)
        PushButtonM4Cancel->setEnabled(true);
    GetLocalID();

    // The window may close, and even go, while the pacing wait lets events
    // run; a run started on screen ends with its window.
    const QPointer<WindowMfxProgramming> self(this);
    // While it lives, endBusyUnlessSomethingRuns keeps the indicator on during the pauses between
    // two reads.
    const PacedReadRun run(*this);
    const bool shownAtStart = isVisible();
    // A run started while hidden goes on until the window is deleted; a run started on screen
    // stops when the window is hidden.
    const auto closed = [&] { return !self || (shownAtStart && !isVisible()); };
    for (qint64 i = first; i < first + count; ++i) {
        if (closed())
            return;
        // After a Cancel no more requests are made, and each pause ends at once, so the remaining
        // CVs pass quickly.
        if (!thisUsercancelOccured) {
            MakeSingleCVMFXRequest(i, 0, true);
            if (closed())
                return;
            if (first == 1) {
                ListBoxExt *roots = pageIdentify->ListboxM4RootElements;
                // For example, with first at 1, CV 1 un-italicises row 0 of the root list.
                if (QTreeWidgetItem *row = roots ? roots->rowItem(i - 1) : nullptr) {
                    QFont font = row->font(0);
                    font.setItalic(false);
                    row->setFont(0, font);
                }
            } else if (first == GetBlockStartCV(0) + 1) {
                addDirectoryRow(pageIdentify->ListboxM4Directory(0), directoryRowText(i), i);
            }
        }
        Waits::gmWaitUntil([&] { return closed() || thisUsercancelOccured; }, app().gDelayTicksBetweenMfxCVRead);
    }
    if (closed())
        return;
    // Also clears the Cancel flag, so the next run starts fresh.
    DisableChasingArrowAndCancelButton();
}
