// Page 11 of the mfx window: the game-world simulation groups (mode, the three
// supplies, emergency running, driving time and distance, load, gear and the
// control desk).
#pragma once

#include "mfx/MfxScrollingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

class MfxPagePlus : public MfxScrollingPage
{
public:
    MfxPagePlus(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasSpieleweltSim = nullptr;
    ScrollBarExtVertically *ScrollBarSpieleweltSim = nullptr;

    ControlArray<QGroupBox, 12> GroupBoxSpieleweltSim;
    // Fields, sliders and buttons are indexed by field number; rows 12 and 18
    // are laid out hidden, and only the rows that show a level, factor,
    // interval, threshold or speed have a slider.
    ControlArray<QLineEdit, 24> EditFieldSpieleweltSimCV;
    ControlArray<CVReadPushButton, 24> PushButtonSpieleweltSimReadCV;
    ControlArray<CVWritePushButton, 24> PushButtonSpieleweltSimWriteCV;
    ControlArray<QSlider, 24> SliderSpieleweltSimCV;
    QCheckBox *CheckBoxSpieleweltSimMode = nullptr;
    QComboBox *PopupMenuSpieleweltFahrpulttyp = nullptr;

    QLabel *StaticTextExplainFuelActualACV = nullptr;
    QLabel *StaticTextExplainFuelActualBCV = nullptr;
    QLabel *StaticTextExplainFuelActualCCV = nullptr;
    QLabel *StaticTextExplainFuelCapacityACV = nullptr;
    QLabel *StaticTextExplainFuelCapacityBCV = nullptr;
    QLabel *StaticTextExplainFuelCapacityCCV = nullptr;
    QLabel *StaticTextExplainFuelFactorACV = nullptr;
    QLabel *StaticTextExplainFuelFactorBCV = nullptr;
    QLabel *StaticTextExplainFuelFactorCCV = nullptr;
    QLabel *StaticTextExplainFuelIntervallACV = nullptr;
    QLabel *StaticTextExplainFuelIntervallBCV = nullptr;
    QLabel *StaticTextExplainFuelIntervallCCV = nullptr;
    QLabel *StaticTextExplainNotlaufschwelleACV = nullptr;
    QLabel *StaticTextExplainNotlaufschwelleBCV = nullptr;
    QLabel *StaticTextExplainNotlaufschwelleCCV = nullptr;
    QLabel *StaticTextExplainNotlaufGeschwindigkeitLeer = nullptr;
    QLabel *StaticTextExplainNotlaufGeschwindigkeitReserve = nullptr;
    QLabel *StaticTextExplainFahrdauer = nullptr;
};
