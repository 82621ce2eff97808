// The 16-function mapping list of the mfx window: one row per mapping CV with output boxes and sound slots.
// Placeholder until the decoder programming controls are built: the plain
// ListBoxExt under this name.
#pragma once

#include "core/ListBoxExt.h"

class FuncMapListBox : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;
};
