// Page 16 of the mfx window: the SUSI groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageSusi : public MfxPage
{
public:
    MfxPageSusi(QStackedWidget *pagePanel, const QWidget *content);
};
