// Page 12 of the mfx window: the accessory and signal configuration
// (addresses, flags, LED brightness, mast types, the timing of the light
// strings, arm movement and the turntable).
#pragma once

#include "mfx/MfxScrollingPage.h"

#include "core/ListBoxExt.h"
#include "decoder/SignalmastPopup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

class MfxPageSignal : public MfxScrollingPage
{
public:
    MfxPageSignal(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasSemaphoreKonfig = nullptr;
    ScrollBarExtVertically *ScrollBarSemaphoreKonfig = nullptr;

    ControlArray<QGroupBox, 23> GroupBoxSemaphoreKonfig;
    // Field 22 is the turntable position's second byte, in group box 21; the
    // pair of index 22 belongs to the sidings list in group box 22.
    ControlArray<QLineEdit, 23> EditFieldSemaphoreKonfigCV;
    ControlArray<CVReadPushButton, 23> PushButtonSemaphoreKonfigReadCV;
    ControlArray<CVWritePushButton, 23> PushButtonSemaphoreKonfigWriteCV;
    // Indexed by bit number; bits 3 to 6 have no check box.
    ControlArray<QCheckBox, 8> CheckBoxSemaphoreFlagsBit;
    // Member 4 is the LED brightness (0 to 15); the others are asked for and are null.
    ControlArray<QSlider, 5> SliderSemaphoreKonfigCV;
    SignalmastPopup *PopupMenuSemaphoreMastTypMain = nullptr;
    SignalmastPopup *PopupMenuSemaphoreMastTypVorsignal = nullptr;
    // Member k belongs to group box k + 7.
    ControlArray<QComboBox, 8> PopupMenuSemaphoreKonfigurationsListe;
    QComboBox *PopupMenuSemaphoreBewegungsmuster = nullptr;
    QComboBox *PopupMenuSemaphoreModusPresetM83 = nullptr;
    ListBoxExt *ListBoxSemaphoreKonfigSidings = nullptr;
};
