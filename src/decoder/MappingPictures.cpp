#include "decoder/MappingPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

// The mapping lists take their row height from this button, so its height is
// the one size here that others rely on.
QImage cvLoadButton24WhitePlain()
{
    QImage image = Pictures::transparentPicture(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 24);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(0xE8, 0xE8, 0xE8));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(0x9C, 0x9C, 0x9C), 1.0));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);

    // An arrow down onto a tray: bytes loaded from the decoder.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawPolygon(QPolygonF({QPointF(10.5, 5), QPointF(13.5, 5), QPointF(13.5, 11), QPointF(16.5, 11),
                                   QPointF(12, 15.5), QPointF(7.5, 11), QPointF(10.5, 11)}));
    painter.fillRect(QRectF(6, 17, 12, 1.6), QColor(0x40, 0x40, 0x40));
    return image;
}

// A cell's pop-up zone is measured with this picture while the cell shows the
// menu triangle, so both are equally wide and the zone is the drawn triangle.
QImage blackTriangleForIconMenu()
{
    const int width = qMax(1, Pictures::named(QStringLiteral("blacktriangleformenu")).width());
    QImage image = Pictures::transparentPicture(width, 8);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({QPointF(0, 1.5), QPointF(width, 1.5), QPointF(width / 2.0, 7.5)}));
    return image;
}

// The direction pictures share one box, so the condition cell keeps its
// letters and level picture in place whichever direction it shows.
constexpr int kMarkWidth = 16;
constexpr int kMarkHeight = 12;

QPolygonF triangleRight(double left)
{
    return QPolygonF({QPointF(left, 1.5), QPointF(left + 6.5, 6), QPointF(left, 10.5)});
}

QPolygonF triangleLeft(double right)
{
    return QPolygonF({QPointF(right, 1.5), QPointF(right - 6.5, 6), QPointF(right, 10.5)});
}

QImage triangles(const QList<QPolygonF> &shapes)
{
    QImage image = Pictures::transparentPicture(kMarkWidth, kMarkHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPolygonF &shape : shapes)
        painter.drawPolygon(shape);
    return image;
}

QImage blackTriangleDirForward()
{
    return triangles({triangleRight(5)});
}

QImage blackTriangleDirBackward()
{
    return triangles({triangleLeft(11)});
}

QImage blackTriangleDirBoth()
{
    return triangles({triangleLeft(7), triangleRight(9)});
}

// The level and edge marks: a signal line over a faint ground line, like a
// trace on a scope; edges carry an arrow head on their step.
constexpr double kHigh = 2.5;
constexpr double kLow = 9.5;

QImage signalTrace(const QPolygonF &line, int arrowDirection)
{
    QImage image = Pictures::transparentPicture(kMarkWidth, kMarkHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.0));
    painter.drawLine(QPointF(0.5, 11.5), QPointF(15.5, 11.5));
    painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    if (arrowDirection != 0) {
        const double tip = arrowDirection < 0 ? kHigh - 0.5 : kLow + 0.5;
        const double base = arrowDirection < 0 ? 6.5 : 5.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygonF({QPointF(8, tip), QPointF(11, base), QPointF(5, base)}));
    }
    return image;
}

QImage pegelIstAn()
{
    return signalTrace(QPolygonF({QPointF(1, kHigh), QPointF(15, kHigh)}), 0);
}

QImage pegelIstAus()
{
    return signalTrace(QPolygonF({QPointF(1, kLow), QPointF(15, kLow)}), 0);
}

QImage pegelFlankeSteigend()
{
    return signalTrace(QPolygonF({QPointF(1, kLow), QPointF(8, kLow), QPointF(8, kHigh), QPointF(15, kHigh)}), -1);
}

QImage pegelFlankeFallend()
{
    return signalTrace(QPolygonF({QPointF(1, kHigh), QPointF(8, kHigh), QPointF(8, kLow), QPointF(15, kLow)}), 1);
}

} // namespace

namespace MappingPictures {

Pictures::PainterTable painters()
{
    return {
        {QStringLiteral("cvloadbutton24whiteplain"), cvLoadButton24WhitePlain},
        {QStringLiteral("blacktriangleforiconmenu"), blackTriangleForIconMenu},
        {QStringLiteral("blacktriangledirforward"), blackTriangleDirForward},
        {QStringLiteral("blacktriangledirbackward"), blackTriangleDirBackward},
        {QStringLiteral("blacktriangledirboth"), blackTriangleDirBoth},
        {QStringLiteral("pegelistan"), pegelIstAn},
        {QStringLiteral("pegelistaus"), pegelIstAus},
        {QStringLiteral("pegelflankesteigend"), pegelFlankeSteigend},
        {QStringLiteral("pegelflankefallend"), pegelFlankeFallend},
    };
}

} // namespace MappingPictures
