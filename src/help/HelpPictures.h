// The pictures only the help window shows, drawn in code in the look of the
// editor's own pictures.
#pragma once

#include "core/Pictures.h"

namespace HelpPictures {

// The painters by picture name ("greybuttonexamplelistboxresizer.png"), for
// the program's picture table; look the pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace HelpPictures
