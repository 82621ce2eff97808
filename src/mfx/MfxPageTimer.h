// Page 5 of the mfx window: the timer and random groups.
#pragma once

#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxScrollingPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

class Canvas;

// A scrolling page whose timer controls come in arrays of four and whose random controls come in
// arrays of three, one array per control kind.
class MfxPageTimer : public MfxScrollingPage
{
public:
    MfxPageTimer(QStackedWidget *pagePanel, const QWidget *content);

    // Both pointers default to null and this header never assigns them, so they must be set before
    // any use.
    Canvas *CanvasTimer1 = nullptr;
    ScrollBarExtVertically *ScrollBarTimer1 = nullptr;

    ControlArray<QGroupBox, 4> GroupBoxTimer;
    ControlArray<QSlider, 4> SliderTimerCV;
    ControlArray<QLineEdit, 4> EditFieldTimerCV;
    ControlArray<CVReadPushButton, 4> PushButtonTimerReadCV;
    ControlArray<CVWritePushButton, 4> PushButtonTimerWriteCV;
    ControlArray<QLabel, 4> StaticTextExplainTimerCV;

    ControlArray<QGroupBox, 3> GroupBoxRandom;
    ControlArray<QSlider, 3> SliderRandomCV;
    ControlArray<QLineEdit, 3> EditFieldRandomCV;
    ControlArray<CVReadPushButton, 3> PushButtonRandomReadCV;
    ControlArray<CVWritePushButton, 3> PushButtonRandomWriteCV;
    ControlArray<QLabel, 3> StaticTextExplainRandomCV;
};
