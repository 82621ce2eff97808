// The ready-made speed curves offered for an mfx decoder's 28-step speed table:
// 28 values each, from 1 to 255, never falling.
#pragma once

#include <array>

namespace SpeedTableTemplates {

inline constexpr int kStepCount = 28;

inline constexpr std::array<const char *, 7> kTemplates{
    // even rise
    "1,9,19,28,38,47,57,66,76,85,94,104,113,123,132,142,151,160,170,179,189,198,208,217,227,236,245,255",
    // slow start, rising ever faster
    "1,2,4,7,10,14,18,23,28,34,40,47,54,62,70,79,88,98,108,120,133,147,162,178,195,213,233,255",
    // crawl over the first twelve steps, steep top
    "1,1,2,3,3,4,4,5,5,6,6,7,10,14,18,24,31,40,50,63,77,93,112,134,159,187,219,255",
    // fast start, flattening
    "1,35,54,69,81,93,104,114,123,132,141,149,157,165,173,180,187,194,201,207,214,220,226,233,239,244,250,255",
    // very fast start, flat top
    "1,65,86,108,123,136,146,155,163,171,177,184,190,195,200,205,210,215,219,223,227,231,235,238,242,245,249,255",
    // S-shaped: slow start, steep middle, flat top
    "1,2,4,7,11,14,22,30,38,46,55,65,80,97,114,132,153,172,187,200,212,223,231,239,245,251,254,255",
    // gently rising ever faster
    "1,3,7,10,14,18,23,29,36,43,50,59,69,79,89,100,111,122,133,146,159,172,186,198,212,225,240,255",
};

} // namespace SpeedTableTemplates
