// The timer page's handlers: the four timers and the three values of the
// random generator. Each byte shows as a slider, a field and a time label; the
// field holds the value of record and the write button sends what it shows.
// The slider writes its value into the field, except while the field's own
// handler moves the slider (WeAreFillingEditField), so the field keeps the
// text as typed.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Presenter.h"
#include "mfx/MfxMiscHandlers.h"
#include "mfx/MfxPageTimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {

using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;

constexpr qint64 kTimer1Height = 800;

} // namespace

void WindowMfxProgramming::ConnectTimerHandlers()
{
    MfxPageTimer &page = *pageTimer;
    for (qint64 k = 0; k < MfxMiscHandlers::kTimerCount; ++k) {
        ConnectPageRow(k, page.PushButtonTimerReadCV(k), page.PushButtonTimerWriteCV(k), page.EditFieldTimerCV(k),
                       page.SliderTimerCV(k), &WindowMfxProgramming::PushButtonTimerReadCV_Action,
                       &WindowMfxProgramming::PushButtonTimerWriteCV_Action,
                       &WindowMfxProgramming::EditFieldTimerCV_TextChange,
                       &WindowMfxProgramming::SliderTimerCV_ValueChanged);
    }
    for (qint64 k = 0; k < MfxMiscHandlers::kRandomCount; ++k) {
        ConnectPageRow(k, page.PushButtonRandomReadCV(k), page.PushButtonRandomWriteCV(k), page.EditFieldRandomCV(k),
                       page.SliderRandomCV(k), &WindowMfxProgramming::PushButtonRandomReadCV_Action,
                       &WindowMfxProgramming::PushButtonRandomWriteCV_Action,
                       &WindowMfxProgramming::EditFieldRandomCV_TextChange,
                       &WindowMfxProgramming::SliderRandomCV_ValueChanged);
    }
    if (QScrollBar *bar = page.ScrollBarTimer1)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarTimer1_ValueChanged(); });
}

void WindowMfxProgramming::timerSliderMoved(QSlider *slider, QLineEdit *field, QLabel *label, double stepSeconds)
{
    if (!slider)
        return;
    if (!WeAreFillingEditField)
        setText(field, decimalText(slider->value()));
    slider->setToolTip(textOf(field));
    if (label)
        label->setText(MfxPageRows::secondsText(slider->value(), stepSeconds));
}

void WindowMfxProgramming::timerFieldChanged(QSlider *slider, QLineEdit *field)
{
    if (!slider || !field)
        return;
    const FillingEditField filling(*this);
    // A number the slider cannot show puts it at its nearest end; the field
    // keeps the text, and the write refuses it.
    slider->setValue(int(std::clamp<qint64>(fieldNumber(field->text()), slider->minimum(), slider->maximum())));
    // The slider's handler does not run when it stays where it is.
    slider->setToolTip(field->text());
}

void WindowMfxProgramming::SliderTimerCV_ValueChanged(qint64 k)
{
    timerSliderMoved(pageTimer->SliderTimerCV(k), pageTimer->EditFieldTimerCV(k), pageTimer->StaticTextExplainTimerCV(k),
                     MfxMiscHandlers::kTimerStepSeconds);
}

void WindowMfxProgramming::SliderRandomCV_ValueChanged(qint64 k)
{
    timerSliderMoved(pageTimer->SliderRandomCV(k), pageTimer->EditFieldRandomCV(k),
                     pageTimer->StaticTextExplainRandomCV(k), MfxMiscHandlers::kRandomStepSeconds);
}

void WindowMfxProgramming::EditFieldTimerCV_TextChange(qint64 k)
{
    timerFieldChanged(pageTimer->SliderTimerCV(k), pageTimer->EditFieldTimerCV(k));
}

void WindowMfxProgramming::EditFieldRandomCV_TextChange(qint64 k)
{
    timerFieldChanged(pageTimer->SliderRandomCV(k), pageTimer->EditFieldRandomCV(k));
}

void WindowMfxProgramming::PushButtonTimerReadCV_Action(qint64 k)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::timerRow(k);
    if (!row) {
        app().presenter().beep();
        return;
    }
    ReadPageRow(*row, [this, k] {
        if (QSlider *slider = pageTimer->SliderTimerCV(k))
            slider->setValue(0);
        setText(pageTimer->EditFieldTimerCV(k), QStringLiteral("0"));
    });
}

void WindowMfxProgramming::PushButtonRandomReadCV_Action(qint64 k)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::randomRow(k);
    if (!row) {
        app().presenter().beep();
        return;
    }
    ReadPageRow(*row, [this, k] {
        if (QSlider *slider = pageTimer->SliderRandomCV(k))
            slider->setValue(0);
        setText(pageTimer->EditFieldRandomCV(k), QStringLiteral("0"));
    });
}

void WindowMfxProgramming::PushButtonTimerWriteCV_Action(qint64 k)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::timerRow(k);
    if (!row) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*row, pageTimer->EditFieldTimerCV(k));
}

void WindowMfxProgramming::PushButtonRandomWriteCV_Action(qint64 k)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::randomRow(k);
    if (!row) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*row, pageTimer->EditFieldRandomCV(k));
}

void WindowMfxProgramming::ScrollBarTimer1_ValueChanged()
{
    scrollPageCanvas(pageTimer->CanvasTimer1, pageTimer->ScrollBarTimer1, kTimer1Height, pM4Timer1LastScrollTop);
}
