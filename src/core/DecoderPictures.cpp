/*
 * Draws the decoder windows' small pictures with QPainter on transparent images from
 * Pictures::transparentPicture: the clear-entry picture, the four locomotive symbols and the
 * speed-curve graphs. Each public function makes its own image and painter, so calls need no order
 * and share no state. The graphs take their points from SpeedTableTemplates::kTemplates, so a
 * changed template changes its picture. Arguments out of range give a null QImage.
 */
#include "core/DecoderPictures.h"

#include "core/Pictures.h"

#include "decoder/SpeedTableTemplates.h"

#include <QLatin1StringView>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace DecoderPictures {

namespace {

// The values of one ready-made speed curve, a value per speed step 1 to 28,
// read from the same template texts that the decoder receives.
QList<int> templateCurve(int templateNumber)
{
    // Each comma-separated token becomes one value, and toInt gives 0 for a token that is no
    // number, so a bad entry plots at the bottom instead of being dropped.
    QList<int> values;
    const QLatin1StringView text(SpeedTableTemplates::kTemplates[templateNumber]);
    for (QLatin1StringView value : text.tokenize(QLatin1Char(',')))
        values << value.toInt();
    return values;
}

QPen pen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A locomotive side view: body colour, then what marks its kind.
void locoBody(QPainter &p, const QColor &body, const QColor &wheels)
{
    p.setPen(pen(body.darker(170), 0.9));
    p.setBrush(body);
    // Coordinates are in MiniSymbol's 32 x 16 picture; the .5 offsets put thin outlines on pixel
    // centres so antialiasing keeps them sharp.
    p.drawRoundedRect(QRectF(2.5, 5.5, 27, 7), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xee, 0xff));
    p.drawRect(QRectF(4.5, 7, 3, 2.4));
    p.drawRect(QRectF(24.5, 7, 3, 2.4));
    p.setBrush(wheels);
    // Four wheels, two at each end, centred below the body's lower edge at y 12.5; their lowest
    // point is y 15.2, just above the rail.
    for (double x : {7.0, 11.0, 21.0, 25.0})
        p.drawEllipse(QPointF(x, 13.4), 1.8, 1.8);
    p.setPen(pen(QColor(0x30, 0x30, 0x30), 0.9));
    p.drawLine(QPointF(0.5, 15.3), QPointF(31.5, 15.3));
}

void electric(QPainter &p)
{
    locoBody(p, QColor(0x2e, 0x8b, 0x4a), QColor(0x30, 0x30, 0x30));
    p.setPen(pen(QColor(0x30, 0x30, 0x30), 0.9));
    // Drawn after the body so the shape lies over its outline; its foot at y 5.3 meets the roof at
    // y 5.5.
    p.drawPolygon(QPolygonF({QPointF(16, 5.3), QPointF(12.5, 3), QPointF(16, 0.8), QPointF(19.5, 3)}));
    p.drawLine(QPointF(11.5, 0.8), QPointF(20.5, 0.8));
}

void diesel(QPainter &p)
{
    locoBody(p, QColor(0xc8, 0x2a, 0x1e), QColor(0x30, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRect(QRectF(13, 3.6, 6, 2));
    p.setBrush(QColor(0xf2, 0xd0, 0x30));
    p.drawRect(QRectF(3, 10.2, 26, 1.2));
}

void steam(QPainter &p)
{
    // Unlike the other two kinds, steam draws its own body instead of calling locoBody.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x26, 0x26));
    p.drawRoundedRect(QRectF(3, 6, 18, 6.5), 3, 3);
    p.drawRect(QRectF(20, 2.5, 9, 10));
    p.drawRect(QRectF(6, 2.5, 3, 4));
    p.drawRect(QRectF(11.5, 4, 3, 2.5));
    p.setBrush(QColor(0xd8, 0xee, 0xff));
    p.drawRect(QRectF(22.5, 4.5, 4, 3));
    p.setBrush(QColor(0xc8, 0x2a, 0x1e));
    // The smaller wheel's centre is lower so every wheel ends near the rail at y 15.5: 13 + 2.3
    // and 13.8 + 1.6.
    p.drawEllipse(QPointF(7, 13), 2.3, 2.3);
    p.drawEllipse(QPointF(13, 13), 2.3, 2.3);
    p.drawEllipse(QPointF(19, 13), 2.3, 2.3);
    p.drawEllipse(QPointF(26, 13.8), 1.6, 1.6);
    p.setPen(pen(QColor(0x30, 0x30, 0x30), 0.9));
    p.drawLine(QPointF(0.5, 15.5), QPointF(31.5, 15.5));
    p.setPen(pen(QColor(0xa0, 0xa0, 0xa0), 1.0));
    p.drawLine(QPointF(7.5, 1.5), QPointF(4, 0.5));
}

void missing(QPainter &p)
{
    // Kind 0 has no body: a dashed outline with a bold question mark centred in it.
    QPen dashed(QColor(0x90, 0x90, 0x90), 1.0, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 11), 2, 2);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(QRectF(2.5, 2.5, 27, 11), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QImage SmallDeleteField()
{
    QImage image = Pictures::transparentPicture(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(QColor(0x80, 0x80, 0x80), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    p.setPen(pen(QColor(0x50, 0x50, 0x50), 1.0));
    p.drawLine(QPointF(2.5, 6), QPointF(2.5, 10));
    p.setPen(pen(QColor(0xd8, 0x20, 0x1a), 2.0));
    p.drawLine(QPointF(5.5, 5.5), QPointF(12, 12));
    p.drawLine(QPointF(12, 5.5), QPointF(5.5, 12));
    return image;
}

QImage MiniSymbol(int kind)
{
    // Kind 3 reaches steam through the default branch.
    if (kind < 0 || kind > 3)
        return {};
    QImage image = Pictures::transparentPicture(32, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 0: missing(p); break;
    case 1: electric(p); break;
    case 2: diesel(p); break;
    default: steam(p); break;
    }
    return image;
}

QImage SpeedTemplateGraph(int templateNumber, GraphLook look)
{
    // Checked against the table's own size, so a template added to kTemplates gets a graph with no
    // change here.
    if (templateNumber < 0 || templateNumber >= int(SpeedTableTemplates::kTemplates.size()))
        return {};
    QImage image = Pictures::transparentPicture(kGraphWidth, kGraphHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The plain look's colours are the defaults, so a GraphLook other than Blue or DarkBlue draws
    // plain.
    QColor top(0xfa, 0xfa, 0xfa), bottom(0xe2, 0xe2, 0xe2), border(0x9a, 0x9a, 0x9a);
    QColor curve(0x1f, 0x4f, 0x9f), axes(0xb4, 0xb4, 0xb4);
    if (look == GraphLook::Blue) {
        top = QColor(0x7d, 0xb1, 0xf2);
        bottom = QColor(0x2f, 0x6f, 0xd6);
        border = QColor(0x1d, 0x4a, 0x9a);
        curve = Qt::white;
        axes = QColor(0xb8, 0xd4, 0xf8);
    } else if (look == GraphLook::DarkBlue) {
        top = QColor(0x2a, 0x5a, 0xb0);
        bottom = QColor(0x12, 0x32, 0x78);
        border = QColor(0x0c, 0x22, 0x55);
        curve = QColor(0xe8, 0xf0, 0xff);
        axes = QColor(0x5a, 0x82, 0xc8);
    }
    QLinearGradient face(0, 0, 0, kGraphHeight);
    face.setColorAt(0.0, top);
    face.setColorAt(1.0, bottom);
    p.setPen(pen(border, 1.0));
    p.setBrush(face);
    // Inset by half a pixel and one pixel smaller so the 1-pixel border lies fully inside the
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, kGraphWidth - 1, kGraphHeight - 1), 3, 3);

    // The plot: speed step along x, the value (up to 255) up y.
    const QRectF plot(4, 4, kGraphWidth - 8, kGraphHeight - 8);
    p.setPen(pen(axes, 1.0));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    QPolygonF points;
    const QList<int> values = templateCurve(templateNumber);
    for (int step = 0; step < int(values.size()); ++step) {
        // Steps spread evenly across the plot: with 28 values it is 26 pixels wide, so index 27
        // lands on x = 4 + 26 = 30 and index 1 on about 4.96.
        const double x = plot.left() + plot.width() * step / double(values.size() - 1);
        // Values scale to the 22-pixel plot height with 255 at the top: 128 gives y = 26 - 22 *
        // 128 / 255, about 14.96.
        const double y = plot.bottom() - plot.height() * values[step] / 255.0;
        points << QPointF(x, y);
    }
    p.setPen(pen(curve, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
    return image;
}

} // namespace DecoderPictures
