// The editor window's own pictures, looked up by the resource names the window
// knows them by ("blacktriangleformenu.png", "horizontalresizerLight.png",
// "greyborder800.png"), drawn in code on first use and kept. Other names are
// passed on to Pictures::named.
#pragma once

#include <QImage>
#include <QString>

namespace EditorPictures {

// The picture of that name (letter case ignored); a null image for a name
// neither the editor nor the program has.
QImage named(const QString &name);

} // namespace EditorPictures
