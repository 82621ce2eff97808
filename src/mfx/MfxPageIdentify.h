// Page 0 of the mfx window: the structure scan: root description, root elements, group offsets, block directories, what to read, expert mode.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageIdentify : public MfxPage
{
public:
    MfxPageIdentify(QStackedWidget *pagePanel, const QWidget *content);
};
