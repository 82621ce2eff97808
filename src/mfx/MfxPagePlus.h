// Page 11 of the mfx window: the game-world simulation groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPagePlus : public MfxPage
{
public:
    MfxPagePlus(QStackedWidget *pagePanel, const QWidget *content);
};
