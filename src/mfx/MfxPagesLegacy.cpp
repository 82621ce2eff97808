#include "mfx/MfxPagesLegacy.h"

MfxPagesLegacy::MfxPagesLegacy(QStackedWidget *pagePanel, const QWidget *content)
    : pageAnalog(new MfxPage(pagePanel, content))
    , pageMMDCC(new MfxPage(pagePanel, content))
{
}
