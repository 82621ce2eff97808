#include "mfx/MfxPagePreferences.h"

MfxPagePreferences::MfxPagePreferences(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
