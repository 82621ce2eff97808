// Page 13 of the mfx window: the servo groups, lists and curves.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageServo : public MfxPage
{
public:
    MfxPageServo(QStackedWidget *pagePanel, const QWidget *content);
};
