// The cover over the misc page's decoder-reset button: closed
// ("redbuttoncoverstage1"), a red hinged lid over the whole button, and open
// ("redbuttoncoverstage2"), the lid folded up to a strip along the top edge
// with the frame left around the button.
#pragma once

#include "core/Pictures.h"

namespace MfxResetCoverPictures {

// The cover's size, the reset button's with a margin of 4 all round.
constexpr int kWidth = 128;
constexpr int kHeight = 26;

// The painters by picture name, for the program's picture table; look the
// pictures up with Pictures::named.
Pictures::PainterTable painters();

} // namespace MfxResetCoverPictures
