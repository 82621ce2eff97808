// Pages 7 and 8 of the mfx window: the legacy protocol groups, analog on page
// 7 (groups 1 and 2) and MM2/DCC on page 8 (groups 3 to 5). One class holds
// both, as their control arrays run across the two pages.
#pragma once

#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxScrollingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

class Canvas;

class MfxPagesLegacy
{
public:
    // Adds both pages to pagePanel, page 7 first.
    MfxPagesLegacy(QStackedWidget *pagePanel, const QWidget *content);

    MfxScrollingPage *pageAnalog = nullptr;
    MfxScrollingPage *pageMMDCC = nullptr;

    Canvas *CanvasLegacyAnalog = nullptr;
    ScrollBarExtVertically *ScrollBarLegacyAnalog = nullptr;
    Canvas *CanvasLegacyMMDCC = nullptr;
    ScrollBarExtVertically *ScrollBarLegacyMMDCC = nullptr;

    // Group g owns read/write pairs 4g to 4g + 3, edit fields from 14g
    // (group 4: 56 to 63), labels 4g to 4g + 3 and function boxes from 64g.
    ControlArray<QGroupBox, 5> GroupBoxLegacy;
    ControlArray<CVReadPushButton, 20> PushButtonLegacyReadCV;
    ControlArray<CVWritePushButton, 20> PushButtonLegacyWriteCV;
    ControlArray<QLineEdit, 64> EditFieldLegacyCV;
    ControlArray<QLabel, 20> StaticTextLegacyAdr;
    ControlArray<QCheckBox, 272> CheckBoxLegacyFunc;
    ControlArray<QCheckBox, 5> CheckBoxLegacyGroupActive;
    // The MM-only controls sit in group box 2, the DCC-only ones in box 3.
    QCheckBox *CheckBoxLegacyMM2V27 = nullptr;
    QComboBox *PopupMenuLegacyMM2Addressen = nullptr;
    QCheckBox *CheckBoxLegacyMM2FolgeAdrEin = nullptr;
    QCheckBox *CheckBoxLegacyDCC28Steps = nullptr;
    QCheckBox *CheckBoxLegacyDCCPower = nullptr;
    QCheckBox *CheckBoxLegacyDCCLongAddr = nullptr;
};
