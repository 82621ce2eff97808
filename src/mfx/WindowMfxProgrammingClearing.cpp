// The page clearings: before a new decoder's values arrive, every page shows
// none of the last one's and its groups are off until the scan finds them.
// They change controls only; the configuration model has its own reset.
#include "mfx/WindowMfxProgramming.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace {


void clearText(QLineEdit *field)
{
    if (field)
        field->clear();
}

void clearText(QLabel *label)
{
    if (label)
        label->clear();
}

template <typename T, int N>
void clearTexts(const ControlArray<T, N> &fields, qint64 first, qint64 last)
{
    for (qint64 i = first; i <= last; ++i)
        clearText(fields(i));
}

void toZero(QSlider *slider)
{
    if (slider)
        slider->setValue(0);
}

template <int N>
void toZero(const ControlArray<QSlider, N> &sliders, qint64 first, qint64 last)
{
    for (qint64 i = first; i <= last; ++i)
        toZero(sliders(i));
}

// Radio buttons of one box exclude each other, which would refuse to leave
// all of them off.
void switchOff(QAbstractButton *button)
{
    if (!button)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

void noSelection(QComboBox *popup)
{
    if (popup)
        popup->setCurrentIndex(-1);
}

// Columns first..last of every row; the row count is read anew on each pass.
void clearColumns(ListBox *list, qint64 first, qint64 last, bool tagsToo)
{
    if (!list)
        return;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        for (qint64 column = first; column <= last; ++column) {
            list->SetCell(row, column, QString());
            if (tagsToo)
                list->SetCellTag(row, column, QVariant());
        }
    }
}

} // namespace

void WindowMfxProgramming::ClearAllAnalogCmdInfoCVs()
{
    clearTexts(pageInfo->EditFieldRootCmdAnalogInfo, 0, 2);
}

void WindowMfxProgramming::ClearAllLegacyCVInputFields()
{
    for (qint64 group = 0; group <= 4; ++group) {
        EnableGroupBoxLegacy(group, -1, 0, 3, 0, 0, false);
        if (QGroupBox *box = pagesLegacy->GroupBoxLegacy(group))
            box->setTitle(QStringLiteral("#%1").arg(group + 1));
    }
    // All 64 fields: a decoder with wider groups fills those past 31 too.
    clearTexts(pagesLegacy->EditFieldLegacyCV, 0, pagesLegacy->EditFieldLegacyCV.size() - 1);
}

void WindowMfxProgramming::ClearAllMiscCVInputFields()
{
    for (qint64 box = 0; box <= 8; ++box)
        EnableGroupBoxMisc(box, -1, 1, 0, false);
    clearTexts(pageMisc->EditFieldMiscCV, 0, 11);
}

void WindowMfxProgramming::ClearAllMotorCVInputFields()
{
    // Rows 18 to 24 show their values in other controls; slider 29 stands
    // for nothing. Slider 30 is a braking distance like 31 and goes too.
    toZero(pageMotor->SliderMotorCV, 0, 17);
    toZero(pageMotor->SliderMotorCV, 25, 28);
    toZero(pageMotor->SliderMotorCV, 30, 40);
    switchOff(pageMotor->RadioButtonMotorCVPWM(0));
    switchOff(pageMotor->RadioButtonMotorCVPWM(1));
    switchOff(pageMotor->CheckBoxMotorCVDirection);
    for (qint64 bit : {0, 4, 5})
        switchOff(pageMotor->CheckBoxMotorCVMBremsstrecke(bit));
    switchOff(pageMotor->CheckBoxMotorCVBremswegKonfig(0));
    switchOff(pageMotor->CheckBoxMotorCVBremswegKonfig(1));
    clearTexts(pageMotor->EditFieldMotorCV, 0, 40);
    clearText(pageMotor->StaticTextMotorCVPWM);
    clearTexts(pageMotor->EditFieldMotorGearByte, 0, 1);
    EnableGroupBoxMotor(-1, 0, 40, 1, 0, false);
    EnableGroupBoxMotor(-1, kSpeedTablePair, kSpeedTablePair, 3, 0, false);
    ReInitListBoxSpeed(true);
}

void WindowMfxProgramming::ClearAllNameAndUserCVInputFields()
{
    clearTexts(pageInfo->EditFieldRootInfo, 0, 1);
    clearText(pageMapping->StaticTextMappingDecoderName);
}

void WindowMfxProgramming::ClearAllOutputsCVs()
{
    // Number, name, kind and byte count stay: they describe the decoder's
    // outputs, which the scan found, not their values.
    clearColumns(pageOutputs->ListboxOutputs, 4, 10, true);
}

void WindowMfxProgramming::ClearAllSemaphoreAndServoCVInputFields()
{
    for (qint64 bit : {0, 1, 2, 7})
        switchOff(pageSignal->CheckBoxSemaphoreFlagsBit(bit));
    toZero(pageSignal->SliderSemaphoreKonfigCV(4));
    clearTexts(pageSignal->EditFieldSemaphoreKonfigCV, 0, 22);
    noSelection(pageSignal->PopupMenuSemaphoreMastTypMain);
    noSelection(pageSignal->PopupMenuSemaphoreMastTypVorsignal);
    for (qint64 i = 0; i <= 7; ++i)
        noSelection(pageSignal->PopupMenuSemaphoreKonfigurationsListe(i));
    noSelection(pageSignal->PopupMenuSemaphoreBewegungsmuster);
    noSelection(pageSignal->PopupMenuSemaphoreModusPresetM83);
    clearText(pageServo->EditFieldSemaphoreServoCV(0));
    clearColumns(pageServo->ListboxCVServo(0), 1, 1, false);
    clearColumns(pageServo->ListboxCVServo(1), 1, 1, false);
    EnableGroupBoxSemaphoreKonfig(-1, 0, 22, 1, 0, false);
    EnableGroupBoxSemaphoreServo(-1, 0, 2, 0, false);
}

void WindowMfxProgramming::ClearAllSoundCVInputFields()
{
    SetEditFieldSoundCVMultibahnhofAnsage(0);
    for (qint64 box = 0; box <= 14; ++box) {
        EnableGroupBoxSound(box, -1, -1, false);
        clearText(pageSound->EditFieldSoundCV(box));
    }
    // Groups 1 and 2 are captioned by the sound mode a decoder has; steam
    // until one says otherwise.
    SetSoundModePair(false);
}

void WindowMfxProgramming::ClearAllSpieleweltSimCVInputFields()
{
    for (qint64 box = 0; box <= 11; ++box)
        EnableGroupBoxSpieleweltSim(box, -1, 0, false);
    clearTexts(pagePlus->EditFieldSpieleweltSimCV, 0, 23);
}

void WindowMfxProgramming::ClearAllTargetCVInputFields()
{
    noSelection(pageInfo->PopupMenuTargetManufacturer);
    switchOff(pageInfo->CheckBoxRootTargetMS1);
    clearText(pageInfo->EditFieldRootTargetMS1);
    for (qint64 i = 0; i <= 2; ++i)
        switchOff(pageInfo->RadioButtonTargetESU(i));
    clearTexts(pageInfo->EditFieldRootTargetESU, 0, 1);
    clearTexts(pageInfo->EditFieldRootTargetCS2, 0, 3);
    clearText(pageInfo->ExplanationFieldRootTargetCS2);
    if (Canvas *symbol = pageInfo->CanvasRootTargetMS1) {
        symbol->SetBackdrop(QImage());
        symbol->update();
    }
}

void WindowMfxProgramming::ClearAllTelemetryCVInputFields()
{
    for (qint64 box = 0; box <= 3; ++box) {
        EnableGroupBoxTelemetry(box, -1, 0, false);
        clearText(pageTelemetry->EditFieldTelemetryCV(box));
    }
}

void WindowMfxProgramming::ClearAllTimerCVInputFields()
{
    toZero(pageTimer->SliderTimerCV, 0, 3);
    clearTexts(pageTimer->EditFieldTimerCV, 0, 3);
    EnableGroupBoxTimer(-1, 0, 3, false);
}

void WindowMfxProgramming::ClearAllVersionStringCVs()
{
    // Column 0 names the rows and the tags hold what the scan found.
    clearColumns(pageInfo->ListboxM4VersionStrings, 1, 10, false);
}
