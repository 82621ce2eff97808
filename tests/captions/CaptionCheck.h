// Measures the captions of a shown window: every label, check box, radio
// button, push or tool button, group-box title, tab and table heading whose
// text needs more room than its control gives it, and every menu bar that has
// to push titles into its overflow button. A control counts while the page it
// sits on can be shown (pages of stacks and tab panels count, controls the
// window hid do not). Text is measured with the font engines it is really
// drawn with, so glyphs from a fallback font count with their own height.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

struct CutCaption
{
    QString window;  // the window's objectName
    QString control; // objectName, or the owner's name and the tab or heading
    QString kind;    // "label", "check box", "tab", "heading", "menu bar", ...
    QString text;
    QSize needed;
    QSize room;
};

namespace CaptionCheck {

// Every cut caption of the window as it stands now.
QList<CutCaption> cutCaptions(QWidget *window);

// The one control's caption when it is cut, measured as cutCaptions does;
// window names the window in the report.
QList<CutCaption> cutCaptionsOf(QWidget *control, QWidget *window);

} // namespace CaptionCheck
