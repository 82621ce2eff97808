// Page 1 of the mfx window: decoder information: name, user, target, versions, analog-command information, the hidden legacy address calculator.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageInfo : public MfxPage
{
public:
    MfxPageInfo(QStackedWidget *pagePanel, const QWidget *content);
};
