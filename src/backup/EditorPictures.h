// The editor window's own pictures: the menu marker of its cells, the resizer
// between its lists and the ground of its task bar ("greyborder800"), which
// other windows' button strips share.
#pragma once

#include "core/Pictures.h"

namespace EditorPictures {

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace EditorPictures
