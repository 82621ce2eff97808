// The check of a value the user typed: the number a text begins with, and
// whether it lies in the range the value's field can hold. A value outside is
// refused with a message rather than cut to the field's bits, so what the
// user sees, what is kept and what goes to the decoder never differ.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ValueRange {

// The decimal number a text begins with, leading blanks and a sign allowed,
// cut toward zero at a decimal point; 0 when the text begins with none.
// Empty when the digits run past what a 64-bit number holds.
std::optional<qint64> leadingNumber(const QString &text);

// True for a text that is a whole decimal number and nothing else: blanks
// around it and a leading + or - are allowed, a point, letters or a blank text
// are not.
bool isWholeNumber(const QString &text);

// The text's number when the text is a whole number within minimum..maximum;
// empty otherwise, so "12.9", "abc" and an empty text are never taken as 12
// or 0.
std::optional<qint64> checkedValue(const QString &text, qint64 minimum, qint64 maximum);

// What the user is told when a typed text is refused.
QString refusalMessage(const QString &text, qint64 minimum, qint64 maximum);

} // namespace ValueRange
