// Page 4 of the mfx window: the function mapping: decoder-type choice, icon list and the 16- and 64-function lists.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageMapping : public MfxPage
{
public:
    MfxPageMapping(QStackedWidget *pagePanel, const QWidget *content);
};
