// The small value decoders: analog-command counts, the misc groups, the
// telemetry counters and the timer and random lines. Each puts a byte into
// the one control that shows it and leaves the rest of the row to that
// control's change handler; a byte without a control is dropped. Every byte
// ends the busy state, shown or not.
#include "mfx/WindowMfxProgramming.h"

#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"

#include <QLineEdit>
#include <QSlider>

#include <iterator>

namespace {

void showNumber(QLineEdit *field, qint64 value)
{
    if (field)
        field->setText(QString::number(value));
}

void moveSlider(QSlider *slider, qint64 value)
{
    if (slider)
        slider->setValue(int(value));
}

} // namespace

void WindowMfxProgramming::SetMFXCommandAnalogInfo(qint64 index, qint64 value)
{
    if (index >= 1 && index <= 3)
        showNumber(pageInfo->EditFieldRootCmdAnalogInfo(index - 1), value);
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXMiscValue(qint64 cv, qint64 index, qint64 value)
{
    // In the order that decides a CV two groups share: the group, its bytes
    // and the field of its first byte.
    const struct
    {
        qint64 cv;
        qint64 count;
        qint64 firstField;
    } groups[] = {
        {pMiscPersistenceCV, 1, 0}, {pMiscPreserveCV, 1, 1},   {pMiscPorts1CV, 1, 2},
        {pMiscPorts2CV, 1, 3},      {pMiscPorts3CV, 1, 4},     {pMiscPorts4CV, 1, 5},
        {pMiscOCinfoCV, 4, 6},      {pMiscOCTresholdCV, 1, 10}, {pMiscPortsOCErrorInfoCV, 1, 11},
    };
    for (const auto &group : groups) {
        // A group the scan has not found is -1, which no reply carries.
        if (cv < 0 || cv != group.cv)
            continue;
        if (index >= 1 && index <= group.count)
            showNumber(pageMisc->EditFieldMiscCV(group.firstField + index - 1), value);
        break;
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXTelemetrieInfoValue(qint64 cv, qint64 index, qint64 value)
{
    const struct
    {
        qint64 cv;
        qint64 width;
    } counters[] = {
        {pTelemetryBetriebsdauerCV, 4},
        {pTelemetryFahrdauerCV, 4},
        {pTelemetryWegstreckeCV, 4},
        {pTelemetryEmpfangsfehlerCV, 2},
    };
    for (qint64 n = 0; cv >= 0 && n < qint64(std::size(counters)); ++n) {
        if (cv == counters[n].cv) {
            FillEditFieldWithNumericalBigEndian(pageTelemetry->EditFieldTelemetryCV(n), counters[n].width, index,
                                                value);
            break;
        }
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXTimerValue(qint64 cv, qint64 index, qint64 value)
{
    if (cv >= 0 && cv == pTimerLine1CV)
        moveSlider(pageTimer->SliderTimerCV(index - 1), value);
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXRandomValue(qint64 cv, qint64 index, qint64 value)
{
    if (cv >= 0 && cv == pRandomLine1CV)
        moveSlider(pageTimer->SliderRandomCV(index - 1), value);
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ClearAllRandomCVInputFields()
{
    for (qint64 k = 0; k < pageTimer->SliderRandomCV.size(); ++k) {
        moveSlider(pageTimer->SliderRandomCV(k), 0);
        if (QLineEdit *field = pageTimer->EditFieldRandomCV(k))
            field->clear();
    }
    EnableGroupBoxRandom(-1, 0, 2, false);
}
