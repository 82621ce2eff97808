// Page 17 of the mfx window: the read delay and write time-out of every mfx window.
#pragma once

#include "mfx/MfxPage.h"

class MfxPagePreferences : public MfxPage
{
public:
    MfxPagePreferences(QStackedWidget *pagePanel, const QWidget *content);
};
