// The flag pictures of the language menu, drawn here in a simplified form
// (stripes, crosses and discs), so they need no picture file.
#pragma once

#include <QImage>
#include <QString>

namespace FlagPictures {

// The flag by its picture name (JapanFlag, FRGFlag, ItalianFlag, FrenchFlag,
// DutchFlag, SpanishFlag, BritishFlag, SwedishFlag, PortugalFlag, DanishFlag,
// NorwayFlag), 16 x 11 pixels; a null image for an unknown name.
QImage flag(const QString &name);

} // namespace FlagPictures
