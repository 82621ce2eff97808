#include "mfx/MfxPagePlus.h"

MfxPagePlus::MfxPagePlus(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
