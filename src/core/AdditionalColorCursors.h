// The program's mouse cursors, never changed once made: the system's at start,
// our picture cursors where a window first sets them. Windows set them on mouse
// enter and restore StandardCursor on mouse exit.
#pragma once

#include <QCursor>

namespace AdditionalColorCursors {

// The system's arrow.
const QCursor &StandardCursor();
// The system's east-west splitter cursor.
const QCursor &SplitterEastWestCursor();
// Dragging on a curve canvas: our picture "colorMoveCursor.PNG", hot spot (1, 1).
// Made on first use; throws NilObjectException when its picture is missing.
const QCursor &MoveCursor();
// Over a button that opens a task menu: "colorMenuCursor.PNG", hot spot (1, 1).
// Made on first use, like MoveCursor().
const QCursor &MenuCursor();

// Fills the system's cursors and leaves the picture cursors to their first use.
void InitAdditionalCursors();

} // namespace AdditionalColorCursors
