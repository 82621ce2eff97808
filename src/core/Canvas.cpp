/*
 * A widget that paints its stored backdrop at its top left, then calls Paint, which by default
 * runs the optional handler. Setting the backdrop or the handler schedules a repaint.
 */
#include "core/Canvas.h"

#include <QPainter>
#include <QPaintEvent>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
}

void Canvas::SetBackdrop(const QImage &backdrop)
{
    m_backdrop = backdrop;
    update();
}

void Canvas::setPaintHandler(std::function<void(QPainter &)> handler)
{
    m_paintHandler = std::move(handler);
    update();
}

void Canvas::Paint(QPainter &painter)
{
    if (m_paintHandler)
        m_paintHandler(painter);
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Clips to the damaged region, so neither the backdrop nor the handler draws outside the area
    // being repainted.
    painter.setClipRegion(event->region());
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    Paint(painter);
}
