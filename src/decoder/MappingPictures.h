// The mapping lists' pictures: the load button that sets their row height, the
// menu triangles, the direction triangles and the level and edge marks of the
// 64-function list's conditions.
#pragma once

#include "core/Pictures.h"

namespace MappingPictures {

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace MappingPictures
