#include "mfx/MfxPageInfo.h"

MfxPageInfo::MfxPageInfo(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
