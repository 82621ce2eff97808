// The decoder controls' pictures: the keys under the mfx window's page list.
#pragma once

#include "core/Pictures.h"

namespace ControlPictures {

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace ControlPictures
