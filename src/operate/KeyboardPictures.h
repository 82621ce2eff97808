// The pictures of the keyboard window: the lamps of its keys, lit and unlit,
// and the tile of the strip under the key list.
#pragma once

#include "core/Pictures.h"

namespace KeyboardPictures {

// The lamps are 16 × 16, so an upper lamp at y 20 and a lower one at y 36 meet.
constexpr int kLampSize = 16;

// The pictures by lower-case name, for Pictures::named's table.
const Pictures::PainterTable &painters();

} // namespace KeyboardPictures
