// The vertical scroll bar of an mfx page's background canvas. It starts in the
// state every page bar shares (0 to 100, steps of 1, pages of 20, live, never
// taking the keyboard focus), and the mouse wheel over it moves it by whole
// steps, three to a notch; the wheel goes no further than the bar.
#pragma once

#include <QPoint>
#include <QScrollBar>

class ScrollBarExtVertically : public QScrollBar
{
public:
    explicit ScrollBarExtVertically(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_wheelRest = 0; // eighths of a degree too few to make a step yet
};
