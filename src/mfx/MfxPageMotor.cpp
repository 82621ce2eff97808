#include "mfx/MfxPageMotor.h"

MfxPageMotor::MfxPageMotor(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
