#include "mfx/MfxPageOutputs.h"

MfxPageOutputs::MfxPageOutputs(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
