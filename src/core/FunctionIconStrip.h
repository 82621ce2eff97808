// The strip AlleIcons: every named function icon one below the other, band i
// (16 rows of 34 pixels) for name i of the catalogue. Drawn in memory from base
// pictograms and small marks: a digit or letter, a short or long bar, a "no"
// slash, a note for sounds, a second small pictogram.
#pragma once

#include <QImage>
#include <QString>

namespace FunctionIconStrip {

constexpr int kBandWidth = 34;
constexpr int kBandHeight = 16;

// The strip drawn with the pictogram font when it is installed.
QImage AlleIcons();
// The strip drawn with the font family given; an empty family draws the font's
// pictograms as letter tiles.
QImage AlleIcons(const QString &pictogramFamily);

// Band i of the strip alone, exactly as AlleIcons() shows it: what the
// catalogue needs of the strip, one picture at a time. Null outside 0..309.
QImage Band(int band);

// Whether the name has a pictogram of its own; any other name is drawn as a
// tile with its first letters.
bool HasPictogram(const QString &name);

} // namespace FunctionIconStrip
