#include "mfx/MfxPageIdentify.h"

MfxPageIdentify::MfxPageIdentify(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
