#include "mfx/MfxPageTelemetry.h"

MfxPageTelemetry::MfxPageTelemetry(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
