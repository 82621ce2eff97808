// The motor page's value decoder: each byte read from a motor group goes into
// the one control that shows it. The controls' own change handlers bring the
// rest of a row into line, so a byte set here is shown as if the user had set
// it; nothing here holds back their signals.
#include "mfx/WindowMfxProgramming.h"

#include "mfx/MfxControls.h"
#include "mfx/MfxMotorValues.h"
#include "mfx/MfxPageMotor.h"

namespace {

using MfxMotorValues::Effect;

// Radio buttons of one box exclude each other and would refuse to leave both
// off; the toggled signal fires either way.
void setRadioTicked(QAbstractButton *button, bool ticked)
{
    if (!button || button->isChecked() == ticked)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(ticked);
    button->setAutoExclusive(exclusive);
}

void setSlider(QSlider *slider, qint64 value)
{
    if (slider)
        slider->setValue(int(value));
}

void selectRow(QComboBox *popup, const QString &text, qint64 (*rowOf)(qint64))
{
    if (!popup)
        return;
    const std::optional<qint64> code = MfxMotorValues::leadingWholeNumber(text);
    const qint64 row = code ? rowOf(*code) : -1;
    popup->setCurrentIndex(row < popup->count() ? int(row) : -1);
}

} // namespace

void WindowMfxProgramming::SetMFXMotorValue(qint64 cv, qint64 index, qint64 value)
{
    using Kind = Effect::Kind;
    MfxPageMotor &page = *pageMotor;
    const std::optional<MfxMotorValues::Group> group = MfxMotorValues::groupOf(*this, cv);
    const Effect effect = group ? MfxMotorValues::effectOf(*group, index) : Effect{};
    const QString text = QString::number(value);

    switch (effect.kind) {
    case Kind::None: break;
    case Kind::Slider: setSlider(page.SliderMotorCV(effect.row), value); break;
    case Kind::SliderHighByte:
    case Kind::SliderLowByte:
        if (QSlider *slider = page.SliderMotorCV(effect.row)) {
            const qint64 position = effect.kind == Kind::SliderHighByte ? 1 : 2;
            slider->setValue(int(MfxMotorValues::with16BitByte(slider->value(), position, value)));
        }
        break;
    case Kind::PwmHighByte:
    case Kind::PwmLowByte:
        if (QLabel *label = page.StaticTextMotorCVPWM) {
            label->setText(
                MfxMotorValues::pwmLabelWithByte(label->text(), effect.kind == Kind::PwmHighByte ? 1 : 2, value));
            const qint64 ticked = MfxMotorValues::pwmTickedButton(label->text());
            const auto [lower, higher] = MfxMotorValues::pwmCaptions(label->text());
            setRadioTicked(page.RadioButtonMotorCVPWM(0), ticked == 0);
            setRadioTicked(page.RadioButtonMotorCVPWM(1), ticked == 1);
            if (QRadioButton *button = page.RadioButtonMotorCVPWM(0))
                button->setText(lower);
            if (QRadioButton *button = page.RadioButtonMotorCVPWM(1))
                button->setText(higher);
        }
        break;
    case Kind::Direction: setRadioTicked(page.CheckBoxMotorCVDirection, value > 0); break;
    case Kind::BrakeSection: SetMFXMotorBremsstreckenValue(value); break;
    case Kind::BrakeWayConfig: SetMFXMotorBremswegKonfigValue(value); break;
    case Kind::Type:
        SetMFXMotorTypePopupMenu(text);
        setText(page.EditFieldMotorCV(23), text);
        break;
    case Kind::ReglerAnalog:
        SetMFXMotorAnalogReglerPopupMenu(text);
        setText(page.EditFieldMotorCV(18), text);
        break;
    case Kind::ReglerTyp:
        SetMFXMotorAnalogTypPopupMenu(text);
        setText(page.EditFieldMotorCV(19), text);
        break;
    case Kind::GearByte:
        setText(page.EditFieldMotorGearByte(effect.row), text);
        // A second byte of 0 is the high byte of a value stored low byte first.
        if (effect.row == 1)
            setRadioTicked(page.CheckBoxMotorGearByteLittleEndian, value == 0);
        AdjustMotorGearByteToLittleEndian();
        break;
    }
    // Off after every byte, the first of a longer read too.
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXMotorTypePopupMenu(const QString &text)
{
    selectRow(pageMotor->PopupMenuMotorCVType, text, MfxMotorValues::motorTypeRow);
}

void WindowMfxProgramming::SetMFXMotorAnalogReglerPopupMenu(const QString &text)
{
    selectRow(pageMotor->PopupMenuMotorCVReglerAnalog, text, MfxMotorValues::reglerAnalogRow);
}

void WindowMfxProgramming::SetMFXMotorAnalogTypPopupMenu(const QString &text)
{
    selectRow(pageMotor->PopupMenuMotorCVReglerTyp, text, MfxMotorValues::reglerTypRow);
}

void WindowMfxProgramming::SetMFXMotorBremsstreckenValue(qint64 value)
{
    // The boxes are numbered by the bit they show.
    for (qint64 bit : {0, 4, 5})
        setRadioTicked(pageMotor->CheckBoxMotorCVMBremsstrecke(bit), (value >> bit) & 1);
}

void WindowMfxProgramming::SetMFXMotorBremswegKonfigValue(qint64 value)
{
    for (qint64 bit : {0, 1})
        setRadioTicked(pageMotor->CheckBoxMotorCVBremswegKonfig(bit), (value >> bit) & 1);
}
