// Page 9 of the mfx window: the sound groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageSound : public MfxPage
{
public:
    MfxPageSound(QStackedWidget *pagePanel, const QWidget *content);
};
