// Page 12 of the mfx window: the accessory and signal configuration.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageSignal : public MfxPage
{
public:
    MfxPageSignal(QStackedWidget *pagePanel, const QWidget *content);
};
