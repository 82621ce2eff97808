#include "core/ListBoxBasic.h"

#include "App.h"

void ListBoxBasic::SetupContextualMenuCopyClearCutSelect(QMenu *base) const
{
    App::SetupContextualMenuEditCutCopyClearSelect(base, this, true, false, false);
}
