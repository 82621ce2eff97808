#include "decoder/ScrollBarExtVertically.h"

#include <QWheelEvent>

namespace {

// Qt counts a wheel notch as 120 eighths of a degree; a notch moves the bar
// three steps.
constexpr int kEighthsPerStep = 120 / 3;

} // namespace

ScrollBarExtVertically::ScrollBarExtVertically(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(20);
    setValue(0);
    setTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ScrollBarExtVertically::wheelEvent(QWheelEvent *event)
{
    // High-resolution wheels add up until they make a whole step. Turning the
    // wheel towards the user moves the page down, as it does in the lists.
    m_wheelRest -= event->angleDelta().y();
    const int steps = m_wheelRest / kEighthsPerStep;
    m_wheelRest -= steps * kEighthsPerStep;
    if (steps != 0) {
        const qint64 wanted = qint64(value()) + steps;
        setValue(int(qBound(qint64(minimum()), wanted, qint64(maximum()))));
    }
    event->accept();
}
