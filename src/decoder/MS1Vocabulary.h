// The MS1 data an mfx decoder carries: the function group of each function (an
// id 0..11, named by a function icon) and the locomotive's symbol.
#pragma once

#include <array>

namespace MS1Vocabulary {

// The icon name of each group id; id 1 is not used.
inline constexpr std::array<const char *, 12> kGroupNames{
    "#NONE", "", "#FUNC", "#LIGHT", "#LIGHT1", "#LIGHT2", "#AUX", "#SND", "#MUSIC", "#SPEAK", "#SNAIL", "#NOABV",
};

// The picture of each symbol remainder modulo 4.
inline constexpr std::array<const char *, 4> kSymbolPictures{
    "colorminisymbolmissing", "colorminisymbolelectric", "colorminisymboldiesel", "colorminisymbolsteam",
};

// The symbols the symbol pop-up offers, in order: electric, diesel, steam.
inline constexpr std::array<int, 3> kOfferedSymbols{9, 10, 11};

} // namespace MS1Vocabulary
