// What each value field of the mfx pages held before the user typed into it:
// the last text the window itself put there (a decoder's value, a clearing,
// the row's slider or boxes) or the last text written from it. A value the
// value check refuses takes its field back to that text, so the page never
// keeps showing a value that did not go to the decoder; the field's change
// handler then brings the row's slider and boxes back with it.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace MfxHeldValues {

// Follows every field below root from now on.
void watchFieldsOf(QWidget *root);
// The field's held text ("" for a field never followed).
QString heldText(const QLineEdit *field);
// Takes the field back to its held text.
void restore(QLineEdit *field);
// The field's text went to the decoder: it is the held text from now on.
void keep(QLineEdit *field);

} // namespace MfxHeldValues
