// Page 15 of the mfx window: the energy-buffer groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageEnergy : public MfxPage
{
public:
    MfxPageEnergy(QStackedWidget *pagePanel, const QWidget *content);
};
