// The program's own pictures, looked up by the file names that windows know
// them by. They are drawn in code the first time they are asked for and kept.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace Pictures {

// The picture of that name (letter case and a ".png" ending ignored); a null
// image for a name the program does not have.
QImage named(const QString &name);

// A fully transparent picture to draw on.
QImage transparentPicture(int width, int height);

// A table of pictures by lower-case name, each drawn by its painter; every
// family of pictures gives one to the program's table.
using PainterTable = QHash<QString, std::function<QImage()>>;

} // namespace Pictures
