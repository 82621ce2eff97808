// Pictures of the decoder windows' controls: the clear entry of the icon
// pop-ups, the MS1 locomotive symbols and the graphs of the seven speed-table
// curves in their three button looks.
#pragma once

#include <QImage>

namespace DecoderPictures {

// The clear entry's picture: a field being emptied. 16 x 16.
QImage SmallDeleteField();

// The MS1 locomotive symbol: 0 missing, 1 electric, 2 diesel, 3 steam. 32 x 16;
// null for any other kind.
QImage MiniSymbol(int kind);

enum class GraphLook { Plain, Blue, DarkBlue };
constexpr int kGraphWidth = 34;
constexpr int kGraphHeight = 30;
// The curve of speed-table template 0..6 plotted in the look of a button at
// rest (plain), active (blue) or active and pressed (dark blue); null for any
// other template.
QImage SpeedTemplateGraph(int templateNumber, GraphLook look);

} // namespace DecoderPictures
