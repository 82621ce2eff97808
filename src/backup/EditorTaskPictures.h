// The pictures of the editor window's task buttons and of its drag-reorder
// switch, drawn in code: grey buttons bearing a sign for their task.
#pragma once

#include "core/Pictures.h"

namespace EditorTaskPictures {

// The painters by picture name ("greybuttonplusabove.png" ...), for the
// program's picture table; look the pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace EditorTaskPictures
