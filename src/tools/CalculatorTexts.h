// The texts of the three DCC calculators for app().gLanguage, read at each
// call. Captions that are the same in every language stay in the windows.
#pragma once

#include <QString>

namespace CalculatorTexts {

// The CV29 calculator: the caption of bit 0 to 5's group, the choices 0 to 9
// (choice 2b for bit value 0 of bit b, 2b + 1 for 1), the live switch, the
// calculate button and the note on bits 6 and 7.
QString cv29Group(int bit);
QString cv29Choice(int index);
QString cv29Live();
QString cv29Calculate();
QString cv29Note();

// The long-address calculator.
QString longAddressTitle();
QString longAddressLabel();
QString longAddressToCVs();
QString longAddressFromCVs();
QString longAddressNote();

// The hex and decimal converter's two buttons.
QString hexToDecimal();
QString decimalToHex();

} // namespace CalculatorTexts
