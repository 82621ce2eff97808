/*
 * A busy spinner. While the widget is shown, a 100 ms timer advances m_step and asks for a
 * repaint. paintEvent draws kSpokes spokes around the centre, each rotated into place, and fades
 * each one by how far it lies behind the current step.
 */
#include "tools/ProgressWheel.h"

#include <QPainter>

ProgressWheel::ProgressWheel(QWidget *parent)
    : QWidget(parent)
{
    m_turn.setInterval(100);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        // The step wraps back to 0 after the last spoke.
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(palette().color(QPalette::WindowText));
    // The stroke grows with the widget but is never thinner than 1.5.
    pen.setWidthF(qMax<qreal>(1.5, side / 8));
    pen.setCapStyle(Qt::RoundCap);
    // The spoke of the current step is darkest; the ones behind it fade.
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // Adding kSpokes keeps the difference non-negative. Age 0 is fully opaque, and the oldest
        // spoke keeps alpha 2 / (kSpokes + 1), so it never vanishes.
        const int age = (m_step - spoke + kSpokes) % kSpokes;
        QColor color = pen.color();
        color.setAlphaF(1.0 - age / qreal(kSpokes + 1));
        pen.setColor(color);
        painter.setPen(pen);
        painter.save();
        painter.rotate(spoke * 360.0 / kSpokes);
        // Each spoke runs from 22% to 42% of the shorter side out from the centre, so it fits
        // inside the square.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.restore();
    }
}

void ProgressWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer runs only while the widget is visible.
    m_turn.start();
}

void ProgressWheel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_turn.stop();
}
