// Fits captions to controls whose design sizes were made for another
// platform's fonts. A label, check box, radio button, push or tool button, tab
// bar or group-box title whose caption needs more room than the control gives
// it gets the first of these means that makes it fit, smallest change first:
// a second line where the control has the height for it; a check box's or
// radio button's caption closer to its box; a font one step smaller on the
// layouts' scale (12 to 10 pixels, 10 to 9), alone or with a second line; the
// control made wider into free room beside it, alone or with the smaller font;
// and as the last resorts the font two or three steps smaller, alone or in a
// control made wider. A caption that fits is left as the design has it.
//
// Each fit first undoes what the previous fit of the control changed, so a
// caption that fits in another language gets the design's font, line and
// place back. A font or place that other code set since (a zoom, a layout
// pass) is the design from then on. A group box's title is fitted only when
// every control in the box has a font of its own, which a smaller font of the
// box would otherwise reach.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QAbstractButton;
class QFont;
class QWidget;

namespace CaptionFit {

// Fits every caption of the window, on every page of its stacks and tabs
// (controls that the program hid are left alone).
void fitWindow(QWidget *window);

// Fits one control's caption; true when it fits now.
bool fitControl(QWidget *control);

// How a caption lies when QPainter::drawText draws it (a line feed breaks
// the line, a carriage return is a blank): the advance of its widest line and
// the height of its lines, and where its ink is relative to the block's top
// left, glyphs from a fallback font with their own size. A wrap width above 0
// breaks lines at blanks.
struct TextBlock
{
    QSizeF advance;
    QRectF ink;
};
TextBlock layOut(const QString &text, const QFont &font, int wrapWidth = -1);

// The room a text takes when drawn in font: layOut's advance, rounded up.
QSize textSize(const QString &text, const QFont &font, int wrapWidth = -1);

// A caption as shown: each mnemonic marker '&' dropped, "&&" shown as '&'.
QString withoutMnemonic(const QString &text);

// The room the style gives a button's caption: the contents rectangle of a
// check box, radio button or push button, right of its picture; a tool
// button's rectangle inside its frame.
QRect buttonRoom(const QAbstractButton *button);

} // namespace CaptionFit
