// Page 10 of the mfx window: the miscellaneous groups.
#pragma once

#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxScrollingPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Canvas;

class MfxPageMisc : public MfxScrollingPage
{
public:
    MfxPageMisc(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasMisc = nullptr;
    ScrollBarExtVertically *ScrollBarMisc = nullptr;

    ControlArray<QGroupBox, 10> GroupBoxMisc;
    // The twelve CV rows, indexed as the constructor places them: 0 persistence, 1 preserve, 2 to
    // 5 ports v1 to v4, 6 to 9 the four OC threshold lines, 10 overcurrent threshold, 11 error
    // information.
    ControlArray<QLineEdit, 12> EditFieldMiscCV;
    ControlArray<CVReadPushButton, 12> PushButtonMiscReadCV;
    ControlArray<CVWritePushButton, 12> PushButtonMiscWriteCV;
    ControlArray<QLabel, 4> StaticTextOCinfo;
    ControlArray<QCheckBox, 3> CheckBoxMiscPersistenceBit;
    QCheckBox *CheckBoxMiscPreserveDirection = nullptr;
    // One array of seven bit boxes per ports group box, v1 to v4.
    ControlArray<QCheckBox, 7> CheckBoxMiscPorts1Bit;
    ControlArray<QCheckBox, 7> CheckBoxMiscPorts2Bit;
    ControlArray<QCheckBox, 7> CheckBoxMiscPorts3Bit;
    ControlArray<QCheckBox, 7> CheckBoxMiscPorts4Bit;
    // The constructor hides slot 2.
    ControlArray<QCheckBox, 3> CheckBoxMiscErrorInfoBit;
    // The reset button lies hidden under its cover until the pointer opens it.
    Canvas *CanvasCoveringDecoderReset = nullptr;
    QPushButton *PushButtonM4DecoderReset = nullptr;
};
