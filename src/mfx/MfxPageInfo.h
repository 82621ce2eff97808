// Page 1 of the mfx window: decoder information: name, user, target, versions,
// analog-command information, the hidden legacy address calculator.
#pragma once

#include "mfx/MfxPage.h"

class Canvas;
class CVReadPushButton;
class ListBoxExt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ScrollBarExtVertically;

class MfxPageInfo : public MfxPage
{
public:
    MfxPageInfo(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasRootInfo = nullptr;
    ScrollBarExtVertically *ScrollBarRootInfo = nullptr;

    // Group boxes: 0 name, 1 user, 2 symbol (target), 3 firmware, 4 analog command.
    ControlArray<QGroupBox, 5> GroupBoxRootInfo;
    ControlArray<QPushButton, 3> PushButtonRootInfoReadCV;
    ControlArray<QPushButton, 3> PushButtonRootInfoWriteCV;

    // Name and user name.
    ControlArray<QLineEdit, 2> EditFieldRootInfo;

    // Target: the symbols the central units show, in one inner box per
    // kind of unit: 0 MS1, 1 CS1 / ECoS, 2 CS2.
    ControlArray<QGroupBox, 3> GroupBoxRootTarget;
    QCheckBox *CheckBoxRootTargetMS1 = nullptr;
    QLineEdit *EditFieldRootTargetMS1 = nullptr;
    Canvas *CanvasRootTargetMS1 = nullptr;
    QComboBox *PopupMenuTargetMS1Type = nullptr;
    ControlArray<QRadioButton, 3> RadioButtonTargetESU;
    ControlArray<QLineEdit, 2> EditFieldRootTargetESU;
    // The caption of the CS1 / ECoS symbol field.
    QLabel *StaticTextTargetESU = nullptr;
    ControlArray<QLineEdit, 4> EditFieldRootTargetCS2;
    QComboBox *PopupMenuTargetManufacturer = nullptr;
    // The captions of the CS2 fields: 0 manufacturer, 1 to 3 the article
    // number's bytes, 4 the article number.
    ControlArray<QLabel, 5> StaticTextTargetCS2;
    QLabel *ExplanationFieldRootTargetCS2 = nullptr;

    // Firmware.
    ListBoxExt *ListboxM4VersionStrings = nullptr;
    QPushButton *PushButtonM4ScanVersion = nullptr;

    // Analog command.
    ControlArray<QLineEdit, 3> EditFieldRootCmdAnalogInfo;
    CVReadPushButton *PushButtonM4CmdAnalogInfoScan = nullptr;

    // A calculator of legacy addresses, shown only while debugging.
    QLabel *StaticTextHiddenLegacyCalcMM2 = nullptr;
    QLabel *StaticTextHiddenLegacyCalcBinary = nullptr;
    QLineEdit *EditFieldHiddenLegacyCalcMM2 = nullptr;
    QLineEdit *EditFieldHiddenLegacyCalcBinary = nullptr;
    QPushButton *PushButtonHiddenLegacyCalcMM2 = nullptr;
    QPushButton *PushButtonHiddenLegacyCalcBinary = nullptr;
};
