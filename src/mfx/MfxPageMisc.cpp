#include "mfx/MfxPageMisc.h"

MfxPageMisc::MfxPageMisc(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
