// Small picture services for the windows that draw: new pictures, tiled canvas
// backdrops, pictures from image-file bytes, transparency of white, scaling a
// picture into a box, and scrolling a canvas page; and the program's cursors.
#pragma once

class PictureServices
{
public:
};
