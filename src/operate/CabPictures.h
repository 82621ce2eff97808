// The cab window's own pictures: the direction arrows in their white and blue
// versions, the lamps of Go, Stop and overload, the lit function button and the
// fuel gauge at rest. Each is found with or without ".png".
#pragma once

#include "core/Pictures.h"

namespace CabPictures {

Pictures::PainterTable painters();

} // namespace CabPictures
