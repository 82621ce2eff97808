// The pictures of the utility windows, drawn in code: the JSON viewer's reload
// button, a grey key like the editor's task buttons.
#pragma once

#include "core/Pictures.h"

namespace ToolPictures {

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace ToolPictures
