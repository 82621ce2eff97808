#include "mfx/MfxPageEnergy.h"

MfxPageEnergy::MfxPageEnergy(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
