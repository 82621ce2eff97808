// Page 14 of the mfx window: the telemetry groups.
#pragma once

#include "mfx/MfxPage.h"

class MfxPageTelemetry : public MfxPage
{
public:
    MfxPageTelemetry(QStackedWidget *pagePanel, const QWidget *content);
};
