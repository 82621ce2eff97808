// Page 2 of the mfx window: the motor groups.
#pragma once

#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxScrollingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

class Canvas;

class MfxPageMotor : public MfxScrollingPage
{
public:
    MfxPageMotor(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasMotors = nullptr;
    ScrollBarExtVertically *ScrollBarMotors = nullptr;

    ControlArray<QGroupBox, 41> GroupBoxMotor;
    ControlArray<QLineEdit, 41> EditFieldMotorCV;
    ControlArray<CVReadPushButton, 41> PushButtonMotorReadCV;
    ControlArray<CVWritePushButton, 41> PushButtonMotorWriteCV;
    // Rows 18 to 24 hold other controls in place of a slider; slider 29 only
    // fills its index and lies above the content area.
    ControlArray<QSlider, 41> SliderMotorCV;

    QComboBox *PopupMenuMotorCVReglerAnalog = nullptr;
    QComboBox *PopupMenuMotorCVReglerTyp = nullptr;
    QComboBox *PopupMenuMotorCVType = nullptr;
    // The PWM frequency code as four hex digits and "h"; the page's only
    // store of it.
    QLabel *StaticTextMotorCVPWM = nullptr;
    ControlArray<QRadioButton, 2> RadioButtonMotorCVPWM;
    QCheckBox *CheckBoxMotorCVDirection = nullptr;
    // Indexed by the bit each box shows: members 0, 4 and 5 exist.
    ControlArray<QCheckBox, 6> CheckBoxMotorCVMBremsstrecke;
    ControlArray<QLineEdit, 2> EditFieldMotorGearByte;
    QCheckBox *CheckBoxMotorGearByteLittleEndian = nullptr;
    QLabel *StaticTextMotorCVGearTachomax = nullptr;
    ControlArray<QCheckBox, 2> CheckBoxMotorCVBremswegKonfig;

    QLabel *StaticTextExplainMotorCVAcc = nullptr;
    QLabel *StaticTextExplainMotorCVDec = nullptr;
    QLabel *StaticTextExplainMotorCVEMKMax = nullptr;
    QLabel *StaticTextExplainMotorCVRadumfang = nullptr;
    QLabel *StaticTextExplainMotorCVBrakeDistanceForward = nullptr;
    QLabel *StaticTextExplainMotorCVBrakeDistanceBackward = nullptr;
};
