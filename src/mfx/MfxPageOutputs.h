// Page 6 of the mfx window: the output configuration list.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageOutputs : public MfxPage
{
public:
    MfxPageOutputs(QStackedWidget *pagePanel, const QWidget *content);
};
