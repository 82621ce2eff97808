// An icon whose picture is drawn the first time the icon is painted or asked
// for a pixmap, so a menu full of pictures costs nothing until it opens. After
// that it behaves like an icon made from the picture (the same sizes, and the
// disabled look the style gives it).
#pragma once

#include <QIcon>
#include <QImage>

#include <functional>

namespace IconOnFirstPaint {

QIcon make(std::function<QImage()> draw);

} // namespace IconOnFirstPaint
