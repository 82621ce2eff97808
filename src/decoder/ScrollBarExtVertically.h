// The vertical scroll bar of an mfx page's background canvas.
// Placeholder until the decoder programming controls are built: the plain
// QScrollBar under this name.
#pragma once

#include <QScrollBar>

class ScrollBarExtVertically : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
};
