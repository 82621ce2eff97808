#include "mfx/MfxPageSignal.h"

MfxPageSignal::MfxPageSignal(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
