// Page 3 of the mfx window: the speed table: its list, curve and templates.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageSpeedTable : public MfxPage
{
public:
    MfxPageSpeedTable(QStackedWidget *pagePanel, const QWidget *content);
};
