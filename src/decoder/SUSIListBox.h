// A SUSI slave's list of configuration values on the mfx window's SUSI page.
// Placeholder until the decoder programming controls are built: the plain
// ListBoxExt under this name.
#pragma once

#include "core/ListBoxExt.h"

class SUSIListBox : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;
};
