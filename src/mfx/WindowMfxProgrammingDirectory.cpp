// The directory scan: the type code at index 0 of every CV of the chosen blocks,
// one CV at a time, each reply naming its row, recording its group in the model,
// enabling the group's controls and asking for the next CV or block.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/SUSIListBox.h"
#include "mfx/MfxDirectoryTables.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSusi.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

constexpr qint64 kLastBlockType = MfxConfigModel::BlockTypeCount - 1;

void writeTag(ListBoxExt *list, qint64 row, qint64 column, qint64 tag)
{
    list->SetCellTag(row, column, QVariant::fromValue(tag));
}

} // namespace

void WindowMfxProgramming::SetMFXZeroIndex(qint64 cv, qint64 value)
{
    if (pRootBlockStartCV < cv && cv <= pRootBlockStartCV + pRootBlockCount) {
        SetMFXRootElementTypeCode(cv, value);
        return;
    }
    // Ranges may overlap in a faulty structure; the lower block type wins.
    for (qint64 k = 0; k <= kLastBlockType; ++k) {
        if (IsInBlockRange(k, cv)) {
            setMFXBlockGroupTypeCode(k, cv, value);
            return;
        }
    }
}

void WindowMfxProgramming::setMFXBlockGroupTypeCode(qint64 block, qint64 cv, qint64 code)
{
    ListBoxExt *list = pageIdentify ? pageIdentify->ListboxM4Directory(block) : nullptr;
    const qint64 row =
        list ? mfxFirstRowWithTag(list->ListCount(), [list](qint64 r) { return list->CellTag(r, 0); }, cv) : -1;
    if (row >= 0) {
        list->SetCell(row, 1, mfxCodeCellText(code));
        writeTag(list, row, 1, code);

        MfxDirectoryContext context;
        context.version = GetBlockVersion(block);
        context.row = row;
        context.sensorCounter = pOffsetSensorCVCounter;
        const MfxDirectoryEntry entry = mfxDirectoryEntry(block, code, context);
        list->SetCell(row, 2, entry.name);
        list->SetCell(row, 3, entry.sizeText);
        writeTag(list, row, 3, entry.byteCount);

        // The model first: the motor's enabling compares its CV with the brake's.
        const qint64 legacyGroup = applyMfxDirectoryEntry(*this, code, entry, cv);
        for (const MfxEnableCall &call : entry.calls)
            makeDirectoryEnableCall(call, cv, legacyGroup);

        // Only this list is drawn again; the scan's other lists keep their paint.
        list->viewport()->update();
    }
    if (thisReadingIsPending)
        continueDirectoryScan(block, cv);
}

void WindowMfxProgramming::makeDirectoryEnableCall(const MfxEnableCall &call, qint64 cv, qint64 legacyGroup)
{
    const auto &a = call.args;
    using Member = MfxEnableCall::Member;
    switch (call.member) {
    case Member::Motor: EnableGroupBoxMotor(cv, a[0], a[1], a[2], a[3], true); return;
    case Member::Legacy:
        // A code before any "Info", or past the eighth, has no group to enable.
        if (legacyGroup >= 0)
            EnableGroupBoxLegacy(legacyGroup, cv, a[0], a[1], a[2], call.typeFollowsGroup ? legacyGroup + 1 : a[3],
                                 true);
        return;
    case Member::Misc: EnableGroupBoxMisc(a[0], cv, a[1], a[2], true); return;
    case Member::Sound: EnableGroupBoxSound(a[0], cv, a[1], true); return;
    case Member::Timer: EnableGroupBoxTimer(cv, a[0], a[1], true); return;
    case Member::Random: EnableGroupBoxRandom(cv, a[0], a[1], true); return;
    case Member::CmdAnalog: EnableGroupBoxCmdAnalog(cv, a[0], a[1], true); return;
    case Member::SoundCaption:
        if (QGroupBox *box = pageSound ? pageSound->GroupBoxSound(a[0]) : nullptr)
            box->setTitle(call.caption ? call.caption() : QString());
        // The language refresh captions the pair the mode's code chose.
        m_soundModeDriveSound = pSoundModeDieselOrSteam == 17;
        return;
    case Member::Outputs: EnableOutputs(cv, cv - GetBlockStartCV(7), a[0], a[1]); return;
    case Member::SpieleweltSim: EnableGroupBoxSpieleweltSim(a[0], cv, a[1], true); return;
    case Member::SemaphoreKonfig: EnableGroupBoxSemaphoreKonfig(cv, a[0], a[1], a[2], a[3], true); return;
    case Member::SemaphoreServo: EnableGroupBoxSemaphoreServo(cv, a[0], a[1], a[2], true); return;
    case Member::Telemetry: EnableGroupBoxTelemetry(a[0], cv, a[1], true); return;
    case Member::Energy: EnableGroupBoxEnergy(a[0], cv, a[1], true); return;
    case Member::SUSI: EnableGroupBoxSUSI(a[0], cv, a[1], true); return;
    }
}

namespace {

void bindEnergyPair(MfxPageEnergy *page, qint64 pair, qint64 cv, qint64 index, bool enabled)
{
    if (CVReadWritePushButton *read = page->PushButtonEnergyReadCV(pair))
        read->SetToM4CV(cv, index, 1, enabled);
    if (CVReadWritePushButton *write = page->PushButtonEnergyWriteCV(pair))
        write->SetToM4CV(cv, index, 1, enabled);
}

} // namespace

void WindowMfxProgramming::EnableGroupBoxEnergy(qint64 group, qint64 cv, qint64 count, bool enabled)
{
    Q_UNUSED(count) // every pair stands for one byte
    // The first pair of each group, and how many follow it.
    static constexpr qint64 firstPair[] = {0, 4, 7, 10, 11};
    static constexpr qint64 pairCount[] = {4, 3, 3, 1, 2};
    if (!pageEnergy || group < 0 || group > 4)
        return;
    if (QGroupBox *box = pageEnergy->GroupBoxEnergy(group))
        box->setEnabled(enabled);
    for (qint64 k = 0; k < pairCount[group]; ++k)
        bindEnergyPair(pageEnergy, firstPair[group] + k, cv, 1 + k, enabled);
    if (group == 0) {
        for (QCheckBox *bit : pageEnergy->CheckBoxBufferEnergyCV) {
            if (bit)
                bit->setEnabled(enabled);
        }
    }
}

void WindowMfxProgramming::EnableGroupBoxSUSI(qint64 group, qint64 cv, qint64 count, bool enabled)
{
    if (!pageSusi || group < 0 || group > 5)
        return;
    if (QGroupBox *box = pageSusi->GroupBoxSUSI(group))
        box->setEnabled(enabled);
    if (CVReadWritePushButton *read = pageSusi->PushButtonSusiReadCV(group))
        read->SetToM4CV(cv, 1, count, enabled);
    if (CVReadWritePushButton *write = pageSusi->PushButtonSusiWriteCV(group))
        write->SetToM4CV(cv, 1, count, enabled);
    if (group >= 3) {
        if (SUSIListBox *list = pageSusi->ListboxSusiCV(group))
            list->setEnabled(enabled);
    }
}

QCheckBox *WindowMfxProgramming::blockGatingCheckBox(qint64 block) const
{
    if (!pageIdentify)
        return nullptr;
    switch (block) {
    case 0: return pageIdentify->CheckBoxReadMotorElements;
    case 1: return pageIdentify->CheckBoxReadLegacyElements;
    case 2: return pageIdentify->CheckBoxReadMiscElements;
    case 3: return pageIdentify->CheckBoxReadSoundElements;
    case 4:
    case 5:
    case 6: return pageIdentify->CheckBoxReadFuncMapElements;
    case 7: return pageIdentify->CheckBoxReadOutputConfigElements;
    case 8: return pageIdentify->CheckBoxReadSpieleweltSim;
    case 9:
    case 10: return pageIdentify->CheckBoxReadSemaphoreKonfig;
    case 11:
    case 12:
    case 13: return pageIdentify->CheckBoxReadTelemetrieInfos;
    default: return nullptr;
    }
}

void WindowMfxProgramming::continueDirectoryScan(qint64 block, qint64 cv)
{
    if (!IsBeyondBlockRange(block, cv)) {
        MakeSingleCVMFXRequest(cv + 1, 0, true);
        return;
    }

    // The function-structure reads wait with events running, in which the
    // window may go.
    const QPointer<WindowMfxProgramming> self(this);
    if ((block == 5 || block == 6) && ticked(pageIdentify->CheckBoxReadFuncMapElements)) {
        CheckM4ValidFuncStructure(block == 5 ? 0 : 1);
        if (!self)
            return;
    }
    // Each box is read anew, also where blocks share one.
    for (qint64 next = block + 1; next <= kLastBlockType; ++next) {
        if (ticked(blockGatingCheckBox(next)) && CheckM4ValidBlockGroupEntries(next))
            return;
    }

    DisableChasingArrowAndCancelButton();
    if (ticked(pageIdentify->CheckBoxReadBasicM4LocoValues)) {
        ReadBasicM4LocoValues();
        if (!self)
            return;
    }
    thisReadingIsPending = false;
}
