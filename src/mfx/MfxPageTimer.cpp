#include "mfx/MfxPageTimer.h"

MfxPageTimer::MfxPageTimer(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
