// The configuration of one mfx decoder as the mfx window has found it so far:
// root description and elements, the block table and the CVs of the groups the
// block directories named. Widget-free; each window holds its own.
#pragma once

#include <QtGlobal>

struct MfxConfigModel
{
};
