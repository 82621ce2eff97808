// Reading the number a cell or field begins with, as the backup files and
// the central unit write them.
#pragma once

#include <QString>

// The number a text begins with (blanks, sign, digits, fraction), cut toward
// zero; 0 when it begins with none or the number does not fit.
qint64 leadingNumber(const QString &text);
