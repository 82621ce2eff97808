// What the value controls of the mfx pages show, taken before and after a read
// empties its controls, so that a read which fails can put back what the
// emptying took. A value is an edit field's or label's text, a slider's
// position, a box's or radio button's tick, a pop-up's row, or a list cell's
// text, tag and tick. Scroll bars and push buttons show nothing of the
// decoder's and are left out.
#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace MfxShownValues {

// One value the emptying changed.
struct Change
{
    QPointer<QWidget> control;
    // A list cell's row and column; -1 for any other control.
    qint64 row = -1;
    qint64 column = -1;
    QVariant before;
    QVariant emptied;
};

// Runs emptying and gives the values below root that it changed, in the order
// of the controls.
QList<Change> changesOf(QWidget *root, const std::function<void()> &emptying);

// The control still shows what the emptying left: nothing has filled it since.
bool stillEmptied(const Change &change);

// Each control back to its value before the emptying: list cells first, then
// sliders, boxes, pop-ups and labels, and the edit fields last, so that their
// change handlers bring the rows in line with the texts that were shown. A
// control gone since, or a list row gone since, is passed over.
void putBack(const QList<Change> &changes);

} // namespace MfxShownValues
