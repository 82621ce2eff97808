// The hex and decimal converter: one button per direction, the program's
// hexadecimal reading on one side and a plain decimal number on the other. It
// keeps nothing but the texts of its two fields; one instance at a time.
#pragma once

#include "tools/CalculatorWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowHexer : public CalculatorWindow
{
public:
    // The one instance, made hidden on first use and anew after a close.
    static WindowHexer *instance();
    static WindowHexer *existing();

    WindowHexer();

    void PushButton1_Action(); // hexadecimal field to decimal field
    void PushButton2_Action(); // decimal field to hexadecimal field

    void AdjustToLanguage() override;

    QLabel *StaticText1 = nullptr;
    QLineEdit *EditField1 = nullptr; // hexadecimal
    QPushButton *PushButton1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *EditField2 = nullptr; // decimal
    QPushButton *PushButton2 = nullptr;

protected:
    void forgetInstance() override;
};
