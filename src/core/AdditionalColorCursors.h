// The program's mouse cursors, built once at start and never changed: windows
// set them on mouse enter and restore StandardCursor on mouse exit.
#pragma once

#include <QCursor>

namespace AdditionalColorCursors {

// The system's arrow.
const QCursor &StandardCursor();
// The system's east-west splitter cursor.
const QCursor &SplitterEastWestCursor();
// Dragging on a curve canvas: our picture "colorMoveCursor.PNG", hot spot (1, 1).
const QCursor &MoveCursor();
// Over a button that opens a task menu: "colorMenuCursor.PNG", hot spot (1, 1).
const QCursor &MenuCursor();

// Fills the cursors in the order above. Throws NilObjectException when a
// cursor picture is missing; the cursors before it are kept.
void InitAdditionalCursors();

} // namespace AdditionalColorCursors
