// The pictures of the editor window's task buttons and of its drag-reorder
// switch, drawn in code: grey buttons bearing a sign for their task.
#pragma once

#include "core/Pictures.h"

class QPainter;
class QRectF;

namespace EditorTaskPictures {

// The painters by picture name ("greybuttonplusabove.png" ...), for the
// program's picture table; look the pictures up with Pictures::named.
Pictures::PainterTable painters();

// The grey key the task buttons share, drawn over area; other windows' grey
// buttons draw their signs on it too.
void drawKey(QPainter &painter, const QRectF &area);

} // namespace EditorTaskPictures
