// Pages 7 and 8 of the mfx window: the legacy protocol groups, analog on page
// 7 (groups 1 and 2) and MM2/DCC on page 8 (groups 3 to 5). One class holds
// both, as their control arrays run across the two pages.
#pragma once

#include "mfx/MfxPage.h"

class MfxPagesLegacy
{
public:
    // Adds both pages to pagePanel, page 7 first.
    MfxPagesLegacy(QStackedWidget *pagePanel, const QWidget *content);

    MfxPage *pageAnalog = nullptr;
    MfxPage *pageMMDCC = nullptr;
};
