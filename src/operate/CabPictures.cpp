#include "operate/CabPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// A rounded button face lit from above: a gradient from a light to a deep
// tone, a thin dark rim and a glossy band over the upper half.
void drawFace(QPainter &painter, const QRectF &box, const QColor &light, const QColor &deep, const QColor &rim)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = box.height() / 2.0 - 1.0;
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, light);
    body.setColorAt(1.0, deep);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(box, radius, radius);

    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 190));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    const QRectF upper(box.left() + 3, box.top() + 1.5, box.width() - 6, box.height() / 2.0 - 1.5);
    painter.drawRoundedRect(upper, upper.height() / 2.0, upper.height() / 2.0);
}

// An arrow button of 36 x 26, pointing left or right; blue marks the active direction.
QImage arrowButton(bool pointsLeft, bool blue)
{
    QImage image = Pictures::transparentPicture(36, 26);
    QPainter painter(&image);
    const QRectF face(1.5, 2.5, 33, 21);
    if (blue)
        drawFace(painter, face, QColor(0x9c, 0xcc, 0xff), QColor(0x1c, 0x5c, 0xd0), QColor(0x16, 0x3c, 0x8a));
    else
        drawFace(painter, face, QColor(0xff, 0xff, 0xff), QColor(0xd2, 0xd6, 0xdc), QColor(0x80, 0x84, 0x8a));

    const qreal tipX = pointsLeft ? 10.0 : 26.0;
    const qreal baseX = pointsLeft ? 24.0 : 12.0;
    const QPolygonF arrow({QPointF(tipX, 13), QPointF(baseX, 6.5), QPointF(baseX, 19.5)});
    painter.setPen(QPen(blue ? QColor(0x0e, 0x2a, 0x66) : QColor(0x40, 0x40, 0x40), 0.8));
    painter.setBrush(blue ? QColor(Qt::white) : QColor(0x50, 0x54, 0x5a));
    painter.drawPolygon(arrow);
    return image;
}

// A lit button face of 36 x 18 in one colour: the lamps of Go and Stop, the
// overload lamp and the background of a function that is on.
QImage litFace(const QColor &light, const QColor &deep, const QColor &rim)
{
    QImage image = Pictures::transparentPicture(36, 18);
    QPainter painter(&image);
    drawFace(painter, QRectF(0.5, 0.5, 35, 17), light, deep, rim);
    return image;
}

QImage greenLamp()
{
    return litFace(QColor(0xb6, 0xf5, 0x9a), QColor(0x2c, 0x9a, 0x1e), QColor(0x1a, 0x5c, 0x12));
}

QImage redLamp()
{
    return litFace(QColor(0xff, 0xa8, 0x9c), QColor(0xd0, 0x1c, 0x12), QColor(0x7a, 0x10, 0x0a));
}

// Overload: a deep red with a yellow warning stripe across the middle.
QImage boosterRedLamp()
{
    QImage image = litFace(QColor(0xe8, 0x60, 0x50), QColor(0x8a, 0x08, 0x04), QColor(0x50, 0x04, 0x02));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd8, 0x20, 200));
    painter.drawRect(QRectF(4, 8, 28, 2));
    return image;
}

QImage orangeFace()
{
    return litFace(QColor(0xff, 0xdc, 0x9a), QColor(0xf0, 0x8a, 0x10), QColor(0x9a, 0x50, 0x06));
}

// The fuel gauge while nothing is polled: the lit gauge in pale grey.
QImage fuelGaugeInactive()
{
    QImage image = Pictures::named(QStringLiteral("tankanzeige30x22active"));
    if (image.isNull())
        return Pictures::transparentPicture(30, 22);
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = 110 + qGray(pixel) * 145 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

namespace CabPictures {

Pictures::PainterTable painters()
{
    const std::pair<const char *, std::function<QImage()>> drawn[] = {
        {"aquabuttonleftwhite", [] { return arrowButton(true, false); }},
        {"aquabuttonleftblue", [] { return arrowButton(true, true); }},
        {"aquabuttonrightwhite", [] { return arrowButton(false, false); }},
        {"aquabuttonrightblue", [] { return arrowButton(false, true); }},
        {"funcbuttonactivegreen", greenLamp},
        {"funcbuttonactivered", redLamp},
        {"funcbuttonactiveboosterred", boosterRedLamp},
        {"funcbuttonactiveorange", orangeFace},
        {"tankanzeige30x22inactive", fuelGaugeInactive},
    };
    Pictures::PainterTable table;
    for (const auto &[name, painter] : drawn)
        table.insert(QString::fromLatin1(name), painter);
    return table;
}

} // namespace CabPictures
