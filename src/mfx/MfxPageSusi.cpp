#include "mfx/MfxPageSusi.h"

MfxPageSusi::MfxPageSusi(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
