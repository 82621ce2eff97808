// Fits captions to controls whose design sizes were made for another
// platform's fonts. A label, check box, radio button, push or tool button or
// tab whose caption needs more room than the control gives it gets the
// smallest of these means that makes it fit: a second line where the control
// has the height for it, a font one pixel smaller, both, or the control made
// wider into free room beside it (growing away from the side its text keeps).
// A caption that fits is left as the design has it.
//
// Each fit first undoes what the previous fit of the control changed, so a
// caption that fits in another language gets the design's font, line and
// place back. A font or place that other code set since (a zoom, a layout
// pass) is the design from then on.
#pragma once

#include <QSize>
#include <QString>

class QFont;
class QWidget;

namespace CaptionFit {

// Fits every caption of the window, on every page of its stacks and tabs
// (controls that are hidden themselves are left alone).
void fitWindow(QWidget *window);

// Fits one control's caption; true when it fits now.
bool fitControl(QWidget *control);

// The room a text takes when drawn in font: the advance of its widest line
// and the height of its lines; a wrap width above 0 breaks lines at blanks.
QSize textSize(const QString &text, const QFont &font, int wrapWidth = -1);

} // namespace CaptionFit
