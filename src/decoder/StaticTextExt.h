// The program's plain label class, as the windows' designs name it (the labels
// beside the structure page's check boxes, among others): a text label with
// no behaviour of its own.
#pragma once

#include <QLabel>

class StaticTextExt : public QLabel
{
public:
    using QLabel::QLabel;
};
