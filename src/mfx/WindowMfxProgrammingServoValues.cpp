// The servo page's values: the support points per interval and the two servo
// curves, and emptying a curve's list before it is read or when the user
// clears rows.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"
#include "mfx/MfxPageServo.h"

#include <QLineEdit>

namespace {

constexpr qint64 kServoValueColumn = 1;

} // namespace

qint64 WindowMfxProgramming::servoOfCV(qint64 cv) const
{
    if (cv < 0)
        return -1;
    for (qint64 servo = 0; servo < qint64(pSemaphoreServoServoCV.size()); ++servo) {
        if (pSemaphoreServoServoCV[size_t(servo)] == cv)
            return servo;
    }
    return -1;
}

void WindowMfxProgramming::redrawServoCurve(qint64 servo)
{
    if (CVCanvas *curve = pageServo->CanvasCVServo(servo))
        curve->update();
}

void WindowMfxProgramming::SetMFXSemaphoreServoValue(qint64 cv, qint64 index, qint64 value)
{
    if (cv == pSemaphoreServoStuetzProIntCV) {
        if (index == 1) {
            if (QLineEdit *field = pageServo->EditFieldSemaphoreServoCV(0))
                field->setText(QString::number(value));
        }
        // The group has one byte; whatever arrives for it ends its read.
        DisableChasingArrowAndCancelButton();
        return;
    }
    const qint64 servo = servoOfCV(cv);
    ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!list)
        return;
    // The group is declared with 32 bytes but the list shows the first 16.
    const qint64 rows = list->ListCount();
    if (index < 1 || index > rows)
        return;
    list->SetCell(index - 1, kServoValueColumn, QString::number(value));
    redrawServoCurve(servo);
    // A list is read as a whole; its last point ends the read.
    if (index == rows)
        DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ReInitListBoxServo(qint64 servo, bool all)
{
    ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!list)
        return;
    const bool wasReInitializing = WeAreReInitializingListBox;
    WeAreReInitializingListBox = true;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (all || list->Selected(row))
            list->SetCell(row, kServoValueColumn, QString());
    }
    WeAreReInitializingListBox = wasReInitializing;
    redrawServoCurve(servo);
}
