// The motor page's handlers. A row's edit field holds the value of record: the
// write button sends what it shows, and the field's change handler brings the
// row's slider, pop-up or boxes into line with it. The other controls write
// their value into the field, except while the field's own handler moves it
// into them (WeAreFillingEditField), which breaks the cycle.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/NumberText.h"
#include "core/Presenter.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxMotorHandlers.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxTexts.h"
#include "mfx/MfxValueCheck.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using MfxMotorHandlers::Clear;
using MfxMotorHandlers::FieldEffect;
using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;

// Writes only when the number read from the field differs from value, so a field that already
// holds that byte keeps the text the user typed.
void setByteField(QLineEdit *field, qint64 value)
{
    if (field && fieldNumber(field->text()) != value)
        field->setText(decimalText(value));
}

} // namespace

// Wires each motor row's read and write buttons, edit field and slider through ConnectPageRow,
// then connects the pop-ups, the frequency radio buttons, the bit boxes and the two gear byte
// fields to their handlers.
void WindowMfxProgramming::ConnectMotorHandlers()
{
    MfxPageMotor &page = *pageMotor;
    for (qint64 row = 0; row < MfxMotorHandlers::kRowCount; ++row) {
        ConnectPageRow(row, page.PushButtonMotorReadCV(row), page.PushButtonMotorWriteCV(row),
                       page.EditFieldMotorCV(row), page.SliderMotorCV(row),
                       &WindowMfxProgramming::PushButtonMotorReadCV_Action,
                       &WindowMfxProgramming::PushButtonMotorWriteCV_Action,
                       &WindowMfxProgramming::EditFieldMotorCV_TextChange,
                       &WindowMfxProgramming::SliderMotorCV_ValueChanged);
    }
    if (QComboBox *popup = page.PopupMenuMotorCVType)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuMotorCVType_Change(); });
    if (QComboBox *popup = page.PopupMenuMotorCVReglerAnalog)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuMotorCVReglerAnalog_Change(); });
    if (QComboBox *popup = page.PopupMenuMotorCVReglerTyp)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuMotorCVReglerTyp_Change(); });
    // Indices whose radio button is missing are skipped by the null check, so the array may have
    // gaps.
    for (qint64 button = 0; button < page.RadioButtonMotorCVPWM.size(); ++button) {
        if (QRadioButton *radio = page.RadioButtonMotorCVPWM(button)) {
            // The user's choice only: the value decoder ticks a button for
            // the very code the button would set, so its ticks need no handler.
            connect(radio, &QRadioButton::clicked, this, [this, button] { RadioButtonMotorCVPWM_Action(button); });
        }
    }
    // toggled also fires when code changes the box, as the value decoder does; the handler's
    // WeAreFillingEditField check is what keeps it from writing back while the field fills the
    // box.
    if (QCheckBox *box = page.CheckBoxMotorCVDirection)
        connect(box, &QCheckBox::toggled, this, [this] { CheckBoxMotorCVDirection_Action(); });
    // The boxes are indexed by the bit they show, so a bit without a box is skipped here and its
    // value stays in the field untouched.
    for (qint64 bit = 0; bit < page.CheckBoxMotorCVMBremsstrecke.size(); ++bit) {
        if (QCheckBox *box = page.CheckBoxMotorCVMBremsstrecke(bit))
            connect(box, &QCheckBox::toggled, this, [this, bit] { CheckBoxMotorCVMBremsstrecke_Action(bit); });
    }
    for (qint64 bit = 0; bit < page.CheckBoxMotorCVBremswegKonfig.size(); ++bit) {
        if (QCheckBox *box = page.CheckBoxMotorCVBremswegKonfig(bit))
            connect(box, &QCheckBox::toggled, this, [this, bit] { CheckBoxMotorCVBremswegKonfig_Action(bit); });
    }
    for (qint64 field = 0; field < page.EditFieldMotorGearByte.size(); ++field) {
        if (QLineEdit *edit = page.EditFieldMotorGearByte(field))
            connect(edit, &QLineEdit::textChanged, this, [this, field] { EditFieldMotorGearByte_TextChange(field); });
    }
    if (QCheckBox *box = page.CheckBoxMotorGearByteLittleEndian)
        connect(box, &QCheckBox::toggled, this, [this] { CheckBoxMotorGearByteLittleEndian_Action(); });
}

// ------------------------------------------------------------ read and write

void WindowMfxProgramming::PushButtonMotorReadCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxMotorHandlers::motorRow(row);
    if (!entry)
        return;
    MfxPageMotor &page = *pageMotor;
    // clearOf(row) chooses what the lambda resets to 0: the slider and field, the field alone, or
    // the gear value together with both of its byte fields.
    ReadPageRow(*entry, [&] {
        switch (MfxMotorHandlers::clearOf(row)) {
        case Clear::SliderAndField:
            if (QSlider *slider = page.SliderMotorCV(row))
                slider->setValue(0);
            setText(page.EditFieldMotorCV(row), QStringLiteral("0"));
            break;
        case Clear::FieldOnly: setText(page.EditFieldMotorCV(row), QStringLiteral("0")); break;
        case Clear::Gear:
            setText(page.EditFieldMotorCV(row), QStringLiteral("0"));
            setText(page.EditFieldMotorGearByte(0), QStringLiteral("0"));
            setText(page.EditFieldMotorGearByte(1), QStringLiteral("0"));
            break;
        }
    });
}

void WindowMfxProgramming::PushButtonMotorWriteCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxMotorHandlers::motorRow(row);
    if (!entry)
        return;
    MfxPageMotor &page = *pageMotor;
    // group points to the member holding the row's group CV; a negative value means there is no
    // group to write to, so nothing is sent.
    if (this->*entry->group < 0) {
        app().presenter().beep();
        return;
    }
    if (row == 20) {
        // The label is the only store of the frequency code; without one the
        // user is told why nothing goes out rather than left guessing.
        const QString label = page.StaticTextMotorCVPWM ? page.StaticTextMotorCVPWM->text() : QString();
        // For a label such as "1F40 kHz", the first four characters "1F40" pass the check and go
        // out as a hex value; a label whose first four characters are not all hex digits is
        // refused.
        const QString code = label.left(4);
        static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
        if (!fourHexDigits.match(code).hasMatch()) {
            ShowStatusError(LanguageTextPwmNotChosen());
            app().presenter().beep();
            return;
        }
        WritePageRowHex(*entry, code);
        return;
    }
    if (row == 24) {
        // The combined value must fit the row before its bytes are sent in the
        // order of the two byte fields.
        // The byte fields go back first: the value's own field then splits
        // into them again.
        if (!MfxValueCheck::checkedValue(textOf(page.EditFieldMotorCV(24)), entry->count)) {
            RefuseValue(entry->count,
                        {page.EditFieldMotorGearByte(0), page.EditFieldMotorGearByte(1), page.EditFieldMotorCV(24)});
            return;
        }
        // Only when WritePageRowBytes yields an end does the combined field settle with it; an
        // empty result leaves that field as it is.
        if (const std::optional<WriteEnd> end = WritePageRowBytes(
                *entry, QList<QLineEdit *>{page.EditFieldMotorGearByte(0), page.EditFieldMotorGearByte(1)}))
            SettleOfferingFields({page.EditFieldMotorCV(24)}, *end);
        return;
    }
    // Every other row sends the text its own edit field shows.
    WritePageRow(*entry, page.EditFieldMotorCV(row));
}

// ---------------------------------------------------------------- chaining

void WindowMfxProgramming::EditFieldMotorCV_TextChange(qint64 row)
{
    MfxPageMotor &page = *pageMotor;
    QLineEdit *field = page.EditFieldMotorCV(row);
    if (!field)
        return;
    // The guard stays alive for the whole switch, so the pop-up, box, slider and byte handlers
    // triggered below see WeAreFillingEditField and do not write back into this field.
    const FillingEditField filling(*this);
    const QString text = field->text();
    switch (MfxMotorHandlers::fieldEffectOf(row)) {
    case FieldEffect::ReglerAnalogPopup: SetMFXMotorAnalogReglerPopupMenu(text); break;
    case FieldEffect::ReglerTypPopup: SetMFXMotorAnalogTypPopupMenu(text); break;
    case FieldEffect::None: break;
    // Any positive number ticks the box: "2" ticks it, while "0" or text that is not a number
    // clears it.
    case FieldEffect::Direction: setTicked(page.CheckBoxMotorCVDirection, NumberText::Val(text) > 0); break;
    case FieldEffect::BrakeSection: SetMFXMotorBremsstreckenValue(fieldNumber(text)); break;
    case FieldEffect::TypePopup: SetMFXMotorTypePopupMenu(text); break;
    case FieldEffect::GearBytes: {
        // An emptied gear value empties its bytes rather than show a 0 that
        // nobody read. A byte field that holds its byte's number already is
        // left as it stands, so splitting back never rewrites what the user
        // typed or a byte the decoder has not sent yet.
        if (text.trimmed().isEmpty()) {
            setText(page.EditFieldMotorGearByte(0), QString());
            setText(page.EditFieldMotorGearByte(1), QString());
            break;
        }
        // A missing endian box counts as unticked, so the bytes are split in big-endian order.
        const bool littleEndian =
            page.CheckBoxMotorGearByteLittleEndian && page.CheckBoxMotorGearByteLittleEndian->isChecked();
        // The other branch of the cycle: the gear byte handlers return at once while the guard is
        // held, so changing the byte fields here does not recombine them into this field.
        const auto [byte0, byte1] = MfxMotorHandlers::gearByteFields(fieldNumber(text), littleEndian);
        setByteField(page.EditFieldMotorGearByte(0), byte0);
        setByteField(page.EditFieldMotorGearByte(1), byte1);
        break;
    }
    case FieldEffect::BrakeWayConfig: SetMFXMotorBremswegKonfigValue(fieldNumber(text)); break;
    case FieldEffect::Slider:
        if (QSlider *slider = page.SliderMotorCV(row))
            slider->setValue(int(std::clamp<qint64>(fieldNumber(text), slider->minimum(), slider->maximum())));
        break;
    }
}

void WindowMfxProgramming::SliderMotorCV_ValueChanged(qint64 row)
{
    MfxPageMotor &page = *pageMotor;
    QSlider *slider = page.SliderMotorCV(row);
    if (!slider)
        return;
    if (!WeAreFillingEditField)
        setText(page.EditFieldMotorCV(row), decimalText(slider->value()));
    // The tooltip is taken from the field rather than from the slider, so after a clamp it still
    // shows the field's value, 300 rather than 255.
    slider->setToolTip(textOf(page.EditFieldMotorCV(row)));
    // One step of acceleration and deceleration is a quarter second.
    QLabel *seconds = row == 2 ? page.StaticTextExplainMotorCVAcc : row == 3 ? page.StaticTextExplainMotorCVDec : nullptr;
    if (seconds)
        seconds->setText(MfxPageRows::secondsText(slider->value(), 0.25));
}

void WindowMfxProgramming::PopupMenuMotorCVType_Change()
{
    QComboBox *popup = pageMotor->PopupMenuMotorCVType;
    // The index is checked against both ends, so a pop-up with nothing selected (index -1) writes
    // nothing.
    if (WeAreFillingEditField || !popup || popup->currentIndex() < 0 || popup->currentIndex() >= popup->count())
        return;
    // A negative code means the row has no motor type code, and field 23 is left as it stands.
    const qint64 code = MfxMotorHandlers::motorTypeCode(popup->currentIndex());
    if (code >= 0)
        setText(pageMotor->EditFieldMotorCV(23), decimalText(code));
}

void WindowMfxProgramming::PopupMenuMotorCVReglerAnalog_Change()
{
    QComboBox *popup = pageMotor->PopupMenuMotorCVReglerAnalog;
    if (WeAreFillingEditField || !popup || popup->currentIndex() < 0 || popup->currentIndex() >= popup->count())
        return;
    // The pop-up's row index is itself the value written to row 18.
    setText(pageMotor->EditFieldMotorCV(18), decimalText(popup->currentIndex()));
}

void WindowMfxProgramming::PopupMenuMotorCVReglerTyp_Change()
{
    QComboBox *popup = pageMotor->PopupMenuMotorCVReglerTyp;
    if (WeAreFillingEditField || !popup || popup->currentIndex() < 0 || popup->currentIndex() >= popup->count())
        return;
    // As with row 18, the selected index itself becomes the value of row 19.
    setText(pageMotor->EditFieldMotorCV(19), decimalText(popup->currentIndex()));
}

void WindowMfxProgramming::RadioButtonMotorCVPWM_Action(qint64 button)
{
    // No edit field holds the frequency: only the label changes, and the write of row 20 later
    // reads its code from this label.
    if (QLabel *label = pageMotor->StaticTextMotorCVPWM)
        label->setText(MfxMotorHandlers::pwmLabelForButton(label->text(), button));
}

void WindowMfxProgramming::CheckBoxMotorCVDirection_Action()
{
    QCheckBox *box = pageMotor->CheckBoxMotorCVDirection;
    if (WeAreFillingEditField || !box)
        return;
    // Row 21 receives only 1 or 0.
    setText(pageMotor->EditFieldMotorCV(21), box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WindowMfxProgramming::CheckBoxMotorCVMBremsstrecke_Action(qint64 bit)
{
    QCheckBox *box = pageMotor->CheckBoxMotorCVMBremsstrecke(bit);
    QLineEdit *field = pageMotor->EditFieldMotorCV(22);
    if (WeAreFillingEditField || !box || !field)
        return;
    // Only the clicked box's bit of row 22 changes, so bits that have no box keep the value that
    // came from the decoder.
    field->setText(MfxPageRows::textWithBit(field->text(), bit, box->isChecked()));
}

void WindowMfxProgramming::CheckBoxMotorCVBremswegKonfig_Action(qint64 bit)
{
    QCheckBox *box = pageMotor->CheckBoxMotorCVBremswegKonfig(bit);
    QLineEdit *field = pageMotor->EditFieldMotorCV(29);
    if (WeAreFillingEditField || !box || !field)
        return;
    // As with row 22, only this box's bit of row 29 changes.
    field->setText(MfxPageRows::textWithBit(field->text(), bit, box->isChecked()));
}

void WindowMfxProgramming::EditFieldMotorGearByte_TextChange(qint64)
{
    // A byte field changed by the combined field's split is ignored here, which breaks the cycle
    // between the gear value and its bytes.
    if (WeAreFillingEditField)
        return;
    const FillingEditField filling(*this);
    QLineEdit *byte0 = pageMotor->EditFieldMotorGearByte(0);
    QLineEdit *byte1 = pageMotor->EditFieldMotorGearByte(1);
    // Only when both byte fields are blank is the gear value blanked too; a single blank byte is
    // passed to the recombination like any other text.
    if (byte0 && byte1 && byte0->text().trimmed().isEmpty() && byte1->text().trimmed().isEmpty())
        setText(pageMotor->EditFieldMotorCV(24), QString());
    else
        AdjustMotorGearByteToLittleEndian();
}

void WindowMfxProgramming::CheckBoxMotorGearByteLittleEndian_Action()
{
    // Flipping the byte order recombines both bytes into the gear value under the new order.
    AdjustMotorGearByteToLittleEndian();
}
