// Two-line captions. The program's texts break a label's line with CR, as they
// always have; Qt's labels and buttons break at LF and show a CR as a blank.
// Every window shows such a text through shown() and reads a caption back for
// reuse through written(), so the texts keep their CR wherever they travel.
#pragma once

#include <QString>

namespace TwoLineCaption {

inline QString shown(QString text)
{
    text.replace(QChar(13), QChar(10));
    return text;
}

inline QString written(QString caption)
{
    caption.replace(QChar(10), QChar(13));
    return caption;
}

} // namespace TwoLineCaption
