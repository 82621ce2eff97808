/*
 * Draws the reload button picture of the tool windows in code and hands it out by file name
 * through a painter table. The painter starts from a transparent image of a button's size, lays
 * the shared grey key under it, then draws a page with three text lines and a blue circular arrow
 * that ends in a head.
 */
#include "tools/ToolPictures.h"

#include "backup/EditorTaskPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kButtonWidth = 31;
constexpr int kButtonHeight = 25;
const QColor kInk(0x30, 0x30, 0x30);
const QColor kBlue(0x2a, 0x62, 0xc4);

// A page with a circular arrow over it: the document fetched again.
QImage reloadData()
{
    QImage image = Pictures::transparentPicture(kButtonWidth, kButtonHeight);
    QPainter painter(&image);
    // The grey key goes down first, so the page and the arrow are drawn over it.
    EditorTaskPictures::drawKey(painter, QRectF(0, 0, kButtonWidth, kButtonHeight));

    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(QColor(0xfa, 0xfa, 0xfa));
    // Coordinates ending in .5 put the 1-pixel outline on pixel centres, so its edges stay crisp.
    painter.drawRect(QRectF(6.5, 5.5, 11, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    for (int line = 0; line < 3; ++line)
        painter.drawRect(QRectF(8.5, 8.5 + line * 3.5, 7, 1.2));

    const QPointF centre(19.5, 13);
    const qreal radius = 5.5;
    QPainterPath arc;
    // The arc starts at 100 degrees and sweeps 290 degrees clockwise, which leaves a 70-degree gap
    // at the upper left.
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100);
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100, -290);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    // The arrowhead goes where the arc ends. Its two upper corners sit 2.6 above that point and
    // its tip 1.8 below it, so it points down.
    const QPointF tip = arc.currentPosition();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawPolygon(QPolygonF({tip + QPointF(-3.2, -2.6), tip + QPointF(3.2, -2.6), tip + QPointF(0, 1.8)}));
    return image;
}

} // namespace

namespace ToolPictures {

Pictures::PainterTable painters()
{
    // There is one entry, the name the JSON viewer looks up.
    return {
        {QStringLiteral("greybuttonReLoadData.png"), reloadData},
    };
}

} // namespace ToolPictures
