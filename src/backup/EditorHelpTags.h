// The help tags of the editor's task buttons and of its drag-reorder switch,
// by language. No widgets here.
#pragma once

#include <QString>
#include <QtGlobal>

namespace EditorHelpTags {

// The drag-reorder switch, counted after the ten task buttons.
constexpr int kDragReorderSwitch = 10;
constexpr int kControls = 11;

// The tag of task button `control` (0-9) or of the switch in `language`;
// English for a language without texts of its own. Buttons 3 to 6 share the
// program's texts, which the window asks for itself: here they give the
// English tags the window is laid out with.
QString HelpTag(int control, qint64 language);

// Whether the tag of a control is the program's shared text rather than one
// of the editor's own (buttons 3 to 6: delete, text sizes, help).
bool IsSharedText(int control);

} // namespace EditorHelpTags
