#include "mfx/MfxPageMapping.h"

MfxPageMapping::MfxPageMapping(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
