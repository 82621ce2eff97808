/*
 * Builds the CV29 calculator. There are six group boxes, one per bit, each with a radio pair for
 * the bit's 0 and 1, plus a number field, a live check box and a calculate button. Clicking a
 * choice writes the value of all the choices into the field. A text change while live is checked,
 * or a press of the button, reads the field back into the choices. Both directions go through
 * DccCalculations, and the one instance stays in the instance slot until forgetInstance clears it.
 */
#include "tools/WindowCV29.h"

#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/NumberText.h"
#include "core/SingleInstance.h"
#include "tools/CalculatorTexts.h"
#include "tools/DccCalculations.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Bit b's group goes to column b % 2 and row b / 2. Bit 3 sits at left 294, top 59, and bit 4 at
// left 20, top 100.
constexpr int kGroupLefts[2] = {20, 294};
constexpr int kGroupTops[3] = {18, 59, 100};

} // namespace

WindowCV29 *WindowCV29::instance()
{
    return singleInstance<WindowCV29>();
}

WindowCV29 *WindowCV29::existing()
{
    return instanceSlot<WindowCV29>();
}

void WindowCV29::forgetInstance()
{
    if (instanceSlot<WindowCV29>() == this)
        instanceSlot<WindowCV29>().clear();
}

WindowCV29::WindowCV29()
    : CalculatorWindow(QStringLiteral("WindowCV29"), 586, 225)
{
    setWindowTitle(QStringLiteral("DCC CV #29"));
    QWidget *area = content();

    for (int bit = 0; bit < kBits; ++bit) {
        QGroupBox *group = placeControl<QGroupBox>(area, QStringLiteral("GroupBox%1").arg(bit + 1),
                                            kGroupLefts[bit % 2], kGroupTops[bit / 2], 270, 36);
        setLayoutFont(group, 9);
        GroupBox[bit] = group;
        // The two choices of a bit share their group box, which makes them
        // exclude each other and leaves the other bits' pairs alone.
        const int secondLeft = 10 + (bit <= 2 ? 130 : 132);
        for (int value = 0; value < 2; ++value) {
            // Bit 2's choices are buttons 4 (value 0) and 5 (value 1).
            const int index = 2 * bit + value;
            QRadioButton *choice = placeControl<QRadioButton>(group, QStringLiteral("RadioButtonCV29_%1").arg(index),
                                                       value == 0 ? 10 : secondLeft, 15, 120, 16);
            setLayoutFont(choice, 9);
            RadioButtonCV29[index] = choice;
            connect(choice, &QRadioButton::clicked, this, [this] {
                guarded(QStringLiteral("WindowCV29.RadioButtonCV29"), [this] { RadioButtonCV29_Action(); });
            });
        }
    }
    // Bit 5's pair keeps these fixed texts, because AdjustToLanguage relabels only buttons 0 to 9.
    RadioButtonCV29[10]->setText(QStringLiteral("8-bit: CV  #1"));
    RadioButtonCV29[11]->setText(QStringLiteral("14-bit: CV #17 + #18"));

    HinweisText1 = placeControl<QLabel>(area, QStringLiteral("HinweisText1"), 33, 136, 500, 16);
    setLayoutFont(HinweisText1, 9);
    LabelCV29 = placeControl<QLabel>(area, QStringLiteral("LabelCV29"), 30, 179, 59, 20);
    setLayoutFont(LabelCV29, 12);
    LabelCV29->setText(QStringLiteral("CV #29:"));
    EditFieldCV29 = placeControl<QLineEdit>(area, QStringLiteral("EditFieldCV29"), 101, 179, 80, 22);
    CheckBoxLive = placeControl<QCheckBox>(area, QStringLiteral("CheckBoxLive"), 187, 180, 70, 20);
    setLayoutFont(CheckBoxLive, 10);
    // While live is checked, each text change sets the choices at once.
    CheckBoxLive->setChecked(true);
    PushButtonCalc = placeControl<QPushButton>(area, QStringLiteral("PushButtonCalc"), 260, 179, 120, 20);
    PushButtonCalc->setAutoDefault(false);

    // textChanged also fires for the setText in RadioButtonCV29_Action. The choices it then sets
    // are the ones already chosen, and setChecked emits no clicked, so nothing loops.
    connect(EditFieldCV29, &QLineEdit::textChanged, this, [this] {
        guarded(QStringLiteral("WindowCV29.EditFieldCV29"), [this] { EditFieldCV29_TextChange(); });
    });
    connect(PushButtonCalc, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCV29.PushButtonCalc"), [this] { PushButtonCalc_Action(); });
    });
    AdjustToLanguage();
}

void WindowCV29::SetCV29RadioButtons(qint64 value)
{
    const auto bits = DccCalculations::cv29Bits(value);
    for (int bit = 0; bit < kBits; ++bit) {
        // Checking one button of the pair unchecks the other.
        RadioButtonCV29[2 * bit + (bits[bit] ? 1 : 0)]->setChecked(true);
    }
}

qint64 WindowCV29::GetCV29RadioButtons() const
{
    std::array<bool, kBits> bits{};
    for (int bit = 0; bit < kBits; ++bit)
        bits[bit] = RadioButtonCV29[2 * bit + 1]->isChecked();
    return DccCalculations::cv29Value(bits);
}

void WindowCV29::RadioButtonCV29_Action()
{
    // Setting the text fires textChanged, which reapplies the choices when live is checked.
    EditFieldCV29->setText(QString::number(GetCV29RadioButtons()));
}

void WindowCV29::EditFieldCV29_TextChange()
{
    if (CheckBoxLive->isChecked())
        applyFieldText();
}

void WindowCV29::PushButtonCalc_Action()
{
    applyFieldText();
}

void WindowCV29::applyFieldText()
{
    // The whole number in the field's text is passed on; the choices follow its bits 0 to 5.
    SetCV29RadioButtons(NumberText::ValWhole(EditFieldCV29->text()));
}

void WindowCV29::AdjustToLanguage()
{
    for (int bit = 0; bit < kBits; ++bit)
        GroupBox[bit]->setTitle(CalculatorTexts::cv29Group(bit));
    for (int index = 0; index < 10; ++index)
        RadioButtonCV29[index]->setText(CalculatorTexts::cv29Choice(index));
    CheckBoxLive->setText(CalculatorTexts::cv29Live());
    PushButtonCalc->setText(CalculatorTexts::cv29Calculate());
    HinweisText1->setText(CalculatorTexts::cv29Note());
    CaptionFit::fitWindow(this);
}
