#include "mfx/MfxPageSpeedTable.h"

MfxPageSpeedTable::MfxPageSpeedTable(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
}
