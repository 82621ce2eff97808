// Page 5 of the mfx window: the timer and random groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageTimer : public MfxPage
{
public:
    MfxPageTimer(QStackedWidget *pagePanel, const QWidget *content);
};
