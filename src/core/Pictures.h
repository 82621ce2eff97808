// The program's own pictures, looked up by the file names that windows know
// them by. They are drawn in code the first time they are asked for and kept.
#pragma once

#include <QImage>
#include <QString>

namespace Pictures {

// The picture of that name; a null image for a name the program does not have.
QImage named(const QString &name);

} // namespace Pictures
