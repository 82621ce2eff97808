// Page 13 of the mfx window: the servo groups, lists and curves.
#pragma once

#include "mfx/MfxScrollingPage.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QGroupBox>
#include <QLineEdit>

class MfxPageServo : public MfxScrollingPage
{
public:
    MfxPageServo(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasSemaphoreServo = nullptr;
    ScrollBarExtVertically *ScrollBarSemaphoreServo = nullptr;

    ControlArray<QGroupBox, 3> GroupBoxSemaphoreServo;
    ControlArray<QLineEdit, 1> EditFieldSemaphoreServoCV;
    ControlArray<CVReadPushButton, 1> PushButtonSemaphoreServoReadCV;
    ControlArray<CVWritePushButton, 1> PushButtonSemaphoreServoWriteCV;
    // One per servo; servo k sits in group box k + 1.
    ControlArray<ListBoxExt, 2> ListboxCVServo;
    ControlArray<CVCanvas, 2> CanvasCVServo;
    ControlArray<Canvas, 2> CanvasHorizontalSliderCVServo;
    ControlArray<CVReadPushButton, 2> PushButtonServoReadAllServoCV;
    ControlArray<CVWritePushButton, 2> PushButtonServoWriteSelectedServoCV;
};
