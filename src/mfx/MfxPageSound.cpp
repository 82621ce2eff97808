#include "mfx/MfxPageSound.h"

MfxPageSound::MfxPageSound(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
