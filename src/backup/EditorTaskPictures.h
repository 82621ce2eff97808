// The pictures of the editor window's task buttons and of its drag-reorder
// switch, drawn in code: grey buttons bearing a sign for their task.
#pragma once

#include <QImage>
#include <QString>

namespace EditorTaskPictures {

// The picture of that name ("greybuttonPlusAbove.png" ...; letter case
// ignored), a null image for any other name. Drawn once, then kept.
QImage named(const QString &name);

// The names this file draws, for lookups that gather pictures from several
// places.
QStringList names();

} // namespace EditorTaskPictures
