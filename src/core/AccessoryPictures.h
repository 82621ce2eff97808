// The small pictures of the accessory types (turnouts, slips, uncouplers,
// signals, turntables, lights, crossings) that the backup-file editor shows
// beside each type keyword. They are drawn on white, which the program makes
// transparent where the screen has no HiDPI support.
#pragma once

#include <QImage>

namespace AccessoryPictures {

constexpr int kSize = 24;

// Whether a picture with that number (00 to 39) exists; 13, 14 and 29 do not.
bool Exists(int number);

// The picture AccIcon_NN_Zuda for NN = number; null for a number without one.
QImage Draw(int number);

} // namespace AccessoryPictures
