#include "core/Sheets.h"

bool Sheets::YesCancelSheet(const QString &, const QString &, QWidget *)
{
    return false;
}
