// The CVs of an mfx decoder that hold its locomotive's fuel: the cab windows
// ask for them, and the decoder's answers to them go back to those windows.
#pragma once

#include <QtGlobal>

inline constexpr qint64 kFuelLevelCV = 145;
inline constexpr qint64 kFuelCapacityCV = 146;
