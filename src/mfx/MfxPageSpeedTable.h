// Page 3 of the mfx window: the speed table: its list, curve and templates.
#pragma once

#include "mfx/MfxPage.h"

class Canvas;
class CVCanvas;
class CVReadPushButton;
class CVWritePushButton;
class ListBoxExt;
class QToolButton;

class MfxPageSpeedTable : public MfxPage
{
public:
    MfxPageSpeedTable(QStackedWidget *pagePanel, const QWidget *content);

    ListBoxExt *ListboxCVSpeed = nullptr;
    CVCanvas *CanvasCVSpeed = nullptr;
    Canvas *CanvasHorizontalSliderCVSpeed = nullptr;
    ControlArray<Canvas, 7> CanvasSpeedTableTemplate;
    CVReadPushButton *PushButtonSpeedReadAllSpeedCVs = nullptr;
    CVWritePushButton *PushButtonSpeedWriteSelectedSpeedCVs = nullptr;
    // Member 1 of the window's help-button array.
    QToolButton *bevelButtonHelp = nullptr;
};
