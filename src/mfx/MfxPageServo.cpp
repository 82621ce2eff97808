#include "mfx/MfxPageServo.h"

MfxPageServo::MfxPageServo(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
