// Page 15 of the mfx window: the energy-buffer groups.
#pragma once

#include "mfx/MfxScrollingPage.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Exposes the energy page's controls as public members; the constructor fills every pointer except
// the captionless check-box slots.
class MfxPageEnergy : public MfxScrollingPage
{
public:
    MfxPageEnergy(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasEnergy = nullptr;
    ScrollBarExtVertically *ScrollBarEnergy = nullptr;

    ControlArray<QGroupBox, 5> GroupBoxEnergy;
    // Thirteen value rows: 0 to 3 for the configuration bytes, 4 to 12 for the labelled groups.
    // The read and write arrays share this index.
    ControlArray<QLineEdit, 13> EditFieldEnergyCV;
    ControlArray<CVReadPushButton, 13> PushButtonEnergyReadCV;
    ControlArray<CVWritePushButton, 13> PushButtonEnergyWriteCV;
    // Members 0-3, 8-11 and 16-31 only; the others stay null.
    ControlArray<QCheckBox, 32> CheckBoxBufferEnergyCV;
    // The label counts 3, 3, 1 and 2 set the row counts of groups 1 to 4 and together make up rows
    // 4 to 12.
    ControlArray<QLabel, 3> StaticTextEnergyWegeCV;
    ControlArray<QLabel, 3> StaticTextEnergyZeitenCV;
    ControlArray<QLabel, 1> StaticTextEnergyFaktorCV;
    ControlArray<QLabel, 2> StaticTextEnergyWartenCV;
};
