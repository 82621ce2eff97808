// Page 10 of the mfx window: the miscellaneous groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageMisc : public MfxPage
{
public:
    MfxPageMisc(QStackedWidget *pagePanel, const QWidget *content);
};
