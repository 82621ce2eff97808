// The mfx window's own pictures: the task-menu button of the bar under its page
// list ("greybuttonZahnMenu"), a grey key bearing a cog wheel, and the
// pictures beside the structure page's decoder-kind buttons ("menu20loco",
// "menu20signaltracks"). The bar's other pictures are the program's shared ones.
#pragma once

#include "core/Pictures.h"

namespace MfxPictures {

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace MfxPictures
