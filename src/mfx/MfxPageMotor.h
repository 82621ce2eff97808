// Page 2 of the mfx window: the motor groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageMotor : public MfxPage
{
public:
    MfxPageMotor(QStackedWidget *pagePanel, const QWidget *content);
};
