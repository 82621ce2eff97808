// Page 16 of the mfx window: the SUSI groups.
#pragma once

#include "mfx/MfxScrollingPage.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/SUSIListBox.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Holds a SUSI page's controls; the constructor places them.
class MfxPageSusi : public MfxScrollingPage
{
public:
    MfxPageSusi(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasSUSI = nullptr;
    ScrollBarExtVertically *ScrollBarSUSI = nullptr;

    ControlArray<QGroupBox, 6> GroupBoxSUSI;
    // Only boxes 0–2 have a field.
    ControlArray<QLineEdit, 3> EditFieldSusiCV;
    // Indexed by box 0–5; write button 0 is hidden.
    ControlArray<CVReadPushButton, 6> PushButtonSusiReadCV;
    ControlArray<CVWritePushButton, 6> PushButtonSusiWriteCV;
    // Members 3-5 only, one per SUSI slave group.
    ControlArray<SUSIListBox, 6> ListboxSusiCV;
    // Only members 3–5 are placed, one per slave box.
    ControlArray<QLabel, 6> StaticTextHintSusiCV;
};
