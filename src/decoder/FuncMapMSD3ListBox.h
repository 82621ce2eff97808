// The 64-function mapping list of the mfx window: trigger, condition and effect rows.
// Placeholder until the decoder programming controls are built: the plain
// ListBoxExt under this name.
#pragma once

#include "core/ListBoxExt.h"

class FuncMapMSD3ListBox : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;
};
