// Page 9 of the mfx window: the sound groups.
#pragma once

#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxScrollingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

// A forward declaration is enough, because the header only holds a pointer to it.
class Canvas;

class MfxPageSound : public MfxScrollingPage
{
public:
    MfxPageSound(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasSounds = nullptr;
    ScrollBarExtVertically *ScrollBarSounds = nullptr;

    // Indexed by row 0–14; a row's box, slider, field and buttons share one index.
    ControlArray<QGroupBox, 15> GroupBoxSound;
    // Row 8 runs 0–28 and every other row 0–255; rows 9 and 10 are hidden.
    ControlArray<QSlider, 15> SliderSoundCV;
    ControlArray<QLineEdit, 15> EditFieldSoundCV;
    ControlArray<CVReadPushButton, 15> PushButtonSoundReadCV;
    // Row 10's button is hidden.
    ControlArray<CVWritePushButton, 15> PushButtonSoundWriteCV;

    // Row 9, the multi-station announcement byte: its count and three bits.
    QLabel *StaticTextSoundCVMultiAnzahl = nullptr;
    // Offers the counts 0 to 15.
    QComboBox *PopupMenuSoundCVMultiAnzahl = nullptr;
    // The three bits on row 9's second line.
    ControlArray<QCheckBox, 3> CheckBoxSoundCVMultiBahnhof;
};
