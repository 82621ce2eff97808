#include "backup/EditorPictures.h"

#include "core/Pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <functional>

namespace {

// The marker of cells that open a menu: a small black triangle pointing down.
QImage blackTriangleForMenu()
{
    QImage image = Pictures::transparentPicture(9, 6);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({QPointF(0, 0.5), QPointF(9, 0.5), QPointF(4.5, 6)}));
    return image;
}

// The grip of a split handle: two light ridges, each with a shadow, on a
// transparent ground so the window shows through.
QImage horizontalResizerLight()
{
    QImage image = Pictures::transparentPicture(10, 22);
    QPainter painter(&image);
    for (int x : {3, 6}) {
        painter.fillRect(QRect(x, 4, 1, 14), QColor(0xFF, 0xFF, 0xFF, 0xE0));
        painter.fillRect(QRect(x + 1, 4, 1, 14), QColor(0x80, 0x80, 0x80, 0xC0));
    }
    return image;
}

// The ground of the task bar: a soft grey from top to bottom with a dark line
// along its top edge.
QImage greyBorder800()
{
    QImage image(800, 35, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, 35);
    ground.setColorAt(0.0, QColor(0xE4, 0xE4, 0xE4));
    ground.setColorAt(1.0, QColor(0xC4, 0xC4, 0xC4));
    painter.fillRect(image.rect(), ground);
    painter.fillRect(QRect(0, 0, 800, 1), QColor(0x9A, 0x9A, 0x9A));
    painter.fillRect(QRect(0, 1, 800, 1), QColor(0xF6, 0xF6, 0xF6));
    return image;
}

} // namespace

namespace EditorPictures {

Pictures::PainterTable painters()
{
    return {
        {QStringLiteral("blacktriangleformenu.png"), blackTriangleForMenu},
        {QStringLiteral("horizontalresizerlight.png"), horizontalResizerLight},
        {QStringLiteral("greyborder800.png"), greyBorder800},
    };
}

} // namespace EditorPictures
