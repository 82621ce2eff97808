// Line breaks inside a value of a backup file. The line format has no escape
// for one: a break written after "=" would end the line, and the rest would
// read back as lines of their own. So a value never holds one: the editor
// keeps each break that is typed or pasted as one blank, and the writer makes
// sure of it again.
#pragma once

#include <QString>
#include <QStringView>

namespace ValueLineBreaks {

// Whether the text holds a CR or an LF.
bool holdsOne(QStringView text);

// The text with each CR LF, each lone CR and each lone LF as one blank.
QString asBlanks(QStringView text);

} // namespace ValueLineBreaks
