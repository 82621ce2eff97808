// The CV29 calculator: a DCC decoder's configuration byte shown as six pairs of
// choices (bits 0 to 5), and the chosen bits turned back into the value. It
// keeps nothing but the field's text and the choices; one instance at a time.
#pragma once

#include "tools/CalculatorWindow.h"

#include <QtGlobal>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowCV29 : public CalculatorWindow
{
public:
    // The one instance, made hidden on first use and anew after a close.
    static WindowCV29 *instance();
    static WindowCV29 *existing();

    WindowCV29();

    // Selects the choices of bits 0 to 5 of value; the field stays as it is.
    void SetCV29RadioButtons(qint64 value);
    // The value of the choices for bit value 1 (a pair without a choice is 0).
    qint64 GetCV29RadioButtons() const;

    void AdjustToLanguage() override;

    void RadioButtonCV29_Action();
    void EditFieldCV29_TextChange();
    void PushButtonCalc_Action();

    static constexpr int kBits = 6;
    std::array<QGroupBox *, kBits> GroupBox{};       // GroupBox1 .. GroupBox6, bit 0 .. 5
    std::array<QRadioButton *, 2 * kBits> RadioButtonCV29{}; // bit b: 2b for 0, 2b + 1 for 1
    QLabel *HinweisText1 = nullptr;
    QLabel *LabelCV29 = nullptr;
    QLineEdit *EditFieldCV29 = nullptr;
    QCheckBox *CheckBoxLive = nullptr;
    QPushButton *PushButtonCalc = nullptr;

protected:
    void forgetInstance() override;

private:
    void applyFieldText();
};
