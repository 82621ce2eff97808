// Reads made of several requests in a row: the basic values after a scan and
// all outputs at once; and the presets of the boxes that choose what a scan
// reads.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/TickClock.h"
#include "core/Waits.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageOutputs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void tick(QCheckBox *box, bool on)
{
    if (box)
        box->setChecked(on);
}

} // namespace

// ------------------------------------------------------------ basic values

void WindowMfxProgramming::ReadBasicM4LocoValues()
{
    const QPointer<WindowMfxProgramming> self(this);
    Q_EMIT basicValueReadStarted();
    if (!self)
        return;
    if (thisUsercancelOccured) {
        DisableChasingArrowAndCancelButton();
        return;
    }
    EnableChasingArrowAndCancelButton();
    PushButtonRootInfoReadCV_Action(0);
    GetLocalID();
    const qint64 d = app().gDelayTicksBetweenMfxCVRead;

    // Waits until the replies of the step's read switched the busy indicator
    // off, or d ticks passed; never shorter than the pause between two reads.
    // False when the window went meanwhile.
    const auto stepWait = [&]() -> bool {
        TickClock &clock = app().tickClock();
        const qint64 minimumEnd = clock.ticks() + app().gDelayTicksBetweenMfxCVRead;
        const qint64 timeoutEnd = clock.ticks() + d;
        for (;;) {
            clock.processEvents();
            if (!self)
                return false;
            const qint64 now = clock.ticks();
            if (now >= timeoutEnd && busy()) {
                // The step's request is what did not answer, and the report
                // names the bytes of it that did not come; a step whose group
                // the decoder lacks asked for nothing and has nothing to
                // report.
                EndAwaitedReadsAsTimedOut();
            }
            if ((!busy() || now >= timeoutEnd) && now >= minimumEnd)
                return true;
        }
    };

    if (!stepWait())
        return;
    // A Cancel in the first step ends the sequence; later ones only keep the
    // requests of the steps that follow from being sent.
    if (thisUsercancelOccured)
        return;
    PushButtonRootInfoReadCV_Action(2);
    if (!stepWait())
        return;
    if (const QGroupBox *analog = pageInfo->GroupBoxRootInfo(4); analog && analog->isEnabled()) {
        PushButtonM4CmdAnalogInfoScan_Action();
        if (!stepWait())
            return;
    }
    // The icons' own replies end the busy indicator.
    PushButtonMappingReadIconCVs_Action();
}

void WindowMfxProgramming::PushButtonRootInfoReadCV_Action(qint64 index)
{
    qint64 cv = -1;
    qint64 count = 0;
    switch (index) {
    case 0: cv = pRootNameCV; count = 16; break;
    case 1: cv = pRootUserCV; count = 16; break;
    case 2: cv = pRootTargetCV; count = 8; break;
    default: return;
    }
    if (cv < 0) {
        app().presenter().beep();
        return;
    }
    ReadAfterEmptying(
        [this, index] {
            if (index == 2) {
                ClearAllTargetCVInputFields();
            } else if (QLineEdit *field = pageInfo->EditFieldRootInfo(index)) {
                field->clear();
            }
        },
        [this, cv, count] { MakeMultipleCVMfxRequest(cv, 1, count); });
}

void WindowMfxProgramming::PushButtonM4CmdAnalogInfoScan_Action()
{
    CheckM4ValidCmdAnalogInfoGroupEntries();
}

// ------------------------------------------------------------ all outputs

void WindowMfxProgramming::ReadAllOutputsGroupEntries()
{
    const PacedReadRun run(*this);
    EnableChasingArrowAndCancelButton();
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    const qint64 rows = list ? list->ListCount() : 0;
    // The pauses run events: the window may go, and the list may lose rows.
    const QPointer<WindowMfxProgramming> self(this);
    for (qint64 row = 0; row < rows; ++row) {
        if (row >= list->ListCount())
            break;
        // A row without a byte count asks for nothing; the link refuses it.
        MakeMultipleCVMfxRequest(cellTagOr(list, row, 0, -1), 1, cellTagOr(list, row, 3, 0));
        if (row != rows - 1) {
            Waits::gmWaitTicks(app().gDelayTicksBetweenMfxCVRead);
            if (!self)
                return;
        }
        if (thisUsercancelOccured)
            break;
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::RunReadLoopOnce(bool &running, const std::function<void()> &loop)
{
    if (running)
        return;
    running = true;
    const QPointer<WindowMfxProgramming> self(this);
    loop();
    if (self)
        running = false;
}

void WindowMfxProgramming::PushButtonOutputsReadAllCVs_Action()
{
    RunReadLoopOnce(m_outputsReadRunning, [this] {
        // Its busy switches would end the byte a list write waits for.
        if (refuseDuringListWrite())
            return;
        BeginUserRead();
        ReadAfterEmptying([this] { ClearAllOutputsCVs(); }, [this] { ReadAllOutputsGroupEntries(); });
    });
}

// ------------------------------------------------------- what a scan reads

void WindowMfxProgramming::SetAreasToReadToDecoderType(qint64 kind)
{
    MfxPageIdentify *p = pageIdentify;
    for (QCheckBox *box : {p->CheckBoxReadMotorElements, p->CheckBoxReadLegacyElements, p->CheckBoxReadMiscElements,
                           p->CheckBoxReadSoundElements, p->CheckBoxReadFuncMapElements,
                           p->CheckBoxReadOutputConfigElements, p->CheckBoxReadSpieleweltSim,
                           p->CheckBoxReadTelemetrieInfos})
        tick(box, kind == 0);
    tick(p->CheckBoxReadSemaphoreKonfig, kind == 1);
}

void WindowMfxProgramming::PrepareWindowForM4LocoDataRetrieve()
{
    MfxPageIdentify *p = pageIdentify;
    tick(p->CheckBoxClearValuesOnNewSearch, true);
    for (QCheckBox *box : {p->CheckBoxReadMotorElements, p->CheckBoxReadLegacyElements, p->CheckBoxReadMiscElements,
                           p->CheckBoxReadSoundElements})
        tick(box, false);
    tick(p->CheckBoxReadFuncMapElements, true);
    tick(p->CheckBoxReadOutputConfigElements, false);
    tick(p->CheckBoxReadBasicM4LocoValues, true);
}

void WindowMfxProgramming::RadioButtonM4RootReadLocoOrSignal_Action(qint64 index)
{
    SetAreasToReadToDecoderType(index);
}

void WindowMfxProgramming::ConnectOutputsAndReadSequenceControls()
{
    if (QPushButton *readAll = pageOutputs->PushButtonOutputsReadAllCVs)
        connect(readAll, &QPushButton::clicked, this, [this] { PushButtonOutputsReadAllCVs_Action(); });
    for (qint64 index = 0; index < 2; ++index) {
        if (QRadioButton *kind = pageIdentify->RadioButtonM4RootReadLocoOrSignal(index))
            connect(kind, &QRadioButton::clicked, this,
                    [this, index] { RadioButtonM4RootReadLocoOrSignal_Action(index); });
    }
}
