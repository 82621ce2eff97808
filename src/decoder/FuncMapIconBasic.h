// The function icon list of the mfx window: icon, group and momentary setting of each function.
// Placeholder until the decoder programming controls are built: the plain
// ListBoxExt under this name.
#pragma once

#include "core/ListBoxExt.h"

class FuncMapIconBasic : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;
};
