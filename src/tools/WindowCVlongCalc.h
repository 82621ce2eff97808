// The DCC long-address calculator: a long address (1 to 16383) into CV17 and
// CV18, and the two CVs back into the address. It keeps nothing but the texts
// of its three fields; one instance at a time.
#pragma once

#include "tools/CalculatorWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowCVlongCalc : public CalculatorWindow
{
public:
    // The one instance, made hidden on first use and anew after a close.
    static WindowCVlongCalc *instance();
    static WindowCVlongCalc *existing();

    WindowCVlongCalc();

    // Address to CVs; an address out of range leaves its limit in the address
    // field instead and the CV fields alone.
    void PushButton1_Action();
    // CVs to address; the CV fields then show the values that count.
    void PushButton2_Action();

    void AdjustToLanguage() override;

    QLabel *StaticText1 = nullptr; // address label
    QLineEdit *EditField1 = nullptr; // long address
    QPushButton *PushButton1 = nullptr;
    QLabel *StaticText2 = nullptr; // "CV #17:"
    QLineEdit *EditField2 = nullptr; // CV17
    QLabel *StaticText4 = nullptr; // note on CV17's bits 6 and 7
    QLabel *StaticText3 = nullptr; // "CV #18:"
    QLineEdit *EditField3 = nullptr; // CV18
    QPushButton *PushButton2 = nullptr;

protected:
    void forgetInstance() override;
};
