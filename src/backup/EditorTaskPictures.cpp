/*
 * Paints the editor's task-button pictures in code and lists them by file name for the picture
 * table. Every task picture goes through keyWith, which makes a 31 by 25 transparent image, paints
 * the shared key with drawKey and then runs the task's own sign on the same painter, so signs
 * always paint over the key. The drag-reorder switch paints its own wider key. Helpers such as
 * drawRows, drawPlus, drawLetterA and drawLocomotive place their shapes from the position they are
 * given, so several signs reuse them.
 */
#include "backup/EditorTaskPictures.h"

#include "core/Pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace EditorTaskPictures {

// A rounded grey key, lighter at the top, on which each task draws its sign.
void drawKey(QPainter &painter, const QRectF &area)
{
    // The hint stays set on the painter, so signs drawn after the key are antialiased too.
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient follows the area's top and bottom, so it fits both the 31 by 25 buttons and the
    // 125 by 26 switch.
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    body.setColorAt(0.55, QColor(0xd6, 0xd6, 0xd6));
    body.setColorAt(1.0, QColor(0xb4, 0xb4, 0xb4));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0x78, 0x78, 0x78), 1.0));
    // The half-pixel inset keeps the 1-pixel outline inside the image instead of half clipped at
    // its edges.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace EditorTaskPictures

namespace {

using EditorTaskPictures::drawKey;

// The signs use fixed coordinates chosen for this size, for example 15.5 as the middle of the
// 31-pixel width, so changing the size does not move them.
constexpr int kTaskButtonWidth = 31;
constexpr int kTaskButtonHeight = 25;
const QColor kTaskInk(0x30, 0x30, 0x30);
const QColor kTaskGreen(0x2e, 0x9a, 0x2a);
const QColor kTaskRed(0xc8, 0x24, 0x1c);
const QColor kTaskBlue(0x2a, 0x62, 0xc4);

QImage keyWith(const std::function<void(QPainter &)> &sign)
{
    QImage image = Pictures::transparentPicture(kTaskButtonWidth, kTaskButtonHeight);
    QPainter painter(&image);
    drawKey(painter, QRectF(0, 0, kTaskButtonWidth, kTaskButtonHeight));
    sign(painter);
    return image;
}

// Two table rows as thin bars, from y on.
void drawRows(QPainter &painter, qreal y)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTaskInk);
    // Both bars run from x 7 to 24 and are 2 high; starting at y 14 they fill 14 to 16 and 18 to
    // 20.
    painter.drawRect(QRectF(7, y, 17, 2));
    painter.drawRect(QRectF(7, y + 4, 17, 2));
}

void drawPlus(QPainter &painter, const QPointF &centre, qreal reach)
{
    // FlatCap ends each arm exactly at reach: with reach 4 the plus spans 8 pixels in each
    // direction.
    painter.setPen(QPen(kTaskGreen, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
}

QImage plusAbove()
{
    return keyWith([](QPainter &painter) {
        // Plus above the rows; plusBelow swaps the order with rows at 5 and 9 and the plus at 17.
        drawPlus(painter, QPointF(15.5, 8), 4);
        drawRows(painter, 14);
    });
}

QImage plusBelow()
{
    return keyWith([](QPainter &painter) {
        drawRows(painter, 5);
        drawPlus(painter, QPointF(15.5, 17), 4);
    });
}

QImage duplicate()
{
    return keyWith([](QPainter &painter) {
        painter.setPen(QPen(kTaskInk, 1.2));
        painter.setBrush(QColor(0xfa, 0xfa, 0xfa));
        painter.drawRect(QRectF(8.5, 5.5, 10, 11));
        painter.setBrush(QColor(0xe4, 0xee, 0xfc));
        // Drawn second, the bluish sheet covers the lower right of the first one.
        painter.drawRect(QRectF(12.5, 9.5, 10, 11));
    });
}

QImage minus()
{
    return keyWith([](QPainter &painter) {
        painter.setPen(QPen(kTaskRed, 3.0, Qt::SolidLine, Qt::FlatCap));
        // y 12.5 is the vertical middle of the 25-pixel key.
        painter.drawLine(QPointF(9, 12.5), QPointF(22, 12.5));
    });
}

// A capital A of the given height standing on the baseline, drawn as strokes
// so it does not depend on the fonts at hand.
void drawLetterA(QPainter &painter, qreal centreX, qreal baseline, qreal height)
{
    // For height 9 the legs end 3.78 either side of the centre; for 15 they end 6.3 away.
    const qreal halfWidth = height * 0.42;
    // The big A (height 15) gets the 2.2 pen, the small one (height 9) the 1.6 pen.
    painter.setPen(QPen(kTaskInk, height > 12 ? 2.2 : 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(centreX - halfWidth, baseline), QPointF(centreX, baseline - height),
                                    QPointF(centreX + halfWidth, baseline)}));
    // The bar meets the legs where they stand at 38 % of the height.
    const qreal barY = baseline - height * 0.38;
    // At 38 % of the height a leg is 1 − 0.38 = 0.62 of halfWidth from the centre, which is why
    // the bar ends meet the legs.
    const qreal barHalf = halfWidth * 0.62;
    painter.drawLine(QPointF(centreX - barHalf, barY), QPointF(centreX + barHalf, barY));
}

QImage letterSmall()
{
    // The small A spans y 8.5 to 17.5, the big A 5.5 to 20.5.
    return keyWith([](QPainter &painter) { drawLetterA(painter, 15.5, 17.5, 9); });
}

QImage letterBig()
{
    return keyWith([](QPainter &painter) { drawLetterA(painter, 15.5, 20.5, 15); });
}

QImage question()
{
    return keyWith([](QPainter &painter) {
        QPainterPath hook;
        hook.moveTo(11.5, 9);
        // The arc starts at the circle's left point and turns 250 degrees clockwise over the top;
        // the line then drops the stem to 15.5.
        hook.arcTo(QRectF(11.5, 4.5, 8, 8), 180, -250);
        hook.lineTo(15.5, 15.5);
        painter.setPen(QPen(kTaskBlue, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTaskBlue);
        // The dot's top at 18 leaves a gap of 2.5 below the stem's end.
        painter.drawEllipse(QPointF(15.5, 19.5), 1.5, 1.5);
    });
}

// A small steam locomotive facing left, its wheels on y = baseline.
void drawLocomotive(QPainter &painter, qreal left, qreal baseline)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTaskInk);
    // Every part is placed from left and baseline, so locoLoad and locoM4CV can put the engine in
    // different places.
    painter.drawRect(QRectF(left, baseline - 8, 12, 5));      // boiler
    painter.drawRect(QRectF(left + 11, baseline - 12, 6, 9)); // cab
    painter.drawRect(QRectF(left + 10, baseline - 13, 8, 1.5)); // cab roof
    painter.drawRect(QRectF(left + 2, baseline - 11, 2.5, 3)); // chimney
    // The frame runs from left - 1 to left + 18; with left 4 that is x 3 to 22.
    painter.drawRect(QRectF(left - 1, baseline - 4, 19, 1.5)); // frame
    for (const qreal x : {left + 2.5, left + 7.5, left + 14.0})
        painter.drawEllipse(QPointF(x, baseline - 1.2), 1.8, 1.8);
}

QImage locoLoad()
{
    return keyWith([](QPainter &painter) {
        drawLocomotive(painter, 4, 19);
        // An arrow into the cab window's corner.
        painter.setPen(QPen(kTaskGreen, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        // The arrow starts at x 22, just right of the frame's end, and its head corner is at (27,
        // 5).
        painter.drawLine(QPointF(22, 12), QPointF(27, 5));
        painter.drawPolyline(QPolygonF({QPointF(23.5, 5), QPointF(27, 5), QPointF(27, 8.5)}));
    });
}

QImage locoM4CV()
{
    return keyWith([](QPainter &painter) {
        // Moved one pixel left and down so the chip fits at x 21 to 27 beside the cab roof.
        drawLocomotive(painter, 3, 20);
        // A decoder chip with its pins above the tender.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTaskBlue);
        painter.drawRect(QRectF(21, 5, 6, 6));
        painter.setBrush(kTaskInk);
        // Three pins at x 21.5, 23.5 and 25.5, above the chip (3.5 to 5) and below it (11 to
        // 12.5).
        for (int pin = 0; pin < 3; ++pin) {
            painter.drawRect(QRectF(21.5 + pin * 2, 3.5, 1, 1.5));
            painter.drawRect(QRectF(21.5 + pin * 2, 11, 1, 1.5));
        }
    });
}

QImage upload()
{
    return keyWith([](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTaskInk);
        painter.drawRect(QRectF(8, 19, 15, 2));
        painter.setBrush(kTaskBlue);
        // An arrow with its tip at (15.5, 4), its head reaching down to y 10.5 and its shaft to
        // 16.5, standing over the bar at y 19.
        painter.drawPolygon(QPolygonF({QPointF(15.5, 4), QPointF(21.5, 10.5), QPointF(18, 10.5), QPointF(18, 16.5),
                                       QPointF(13, 16.5), QPointF(13, 10.5), QPointF(9.5, 10.5)}));
    });
}

// The switch: rows with a two-way arrow (what it is about) and a slider that
// stands right and green while rows can be dragged, left and grey otherwise.
QImage dragReorderSwitch(bool on)
{
    // The switch does not use keyWith because it is wider and taller than a task button.
    constexpr int width = 125;
    constexpr int height = 26;
    QImage image = Pictures::transparentPicture(width, height);
    QPainter painter(&image);
    drawKey(painter, QRectF(0, 0, width, height));

    painter.setPen(Qt::NoPen);
    painter.setBrush(kTaskInk);
    for (int row = 0; row < 3; ++row)
        painter.drawRect(QRectF(10, 7 + row * 5, 22, 2));
    painter.setPen(QPen(kTaskBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawLine(QPointF(40, 5), QPointF(40, 21));
    painter.drawPolyline(QPolygonF({QPointF(37, 8), QPointF(40, 5), QPointF(43, 8)}));
    painter.drawPolyline(QPolygonF({QPointF(37, 18), QPointF(40, 21), QPointF(43, 18)}));

    const QRectF track(62, 6, 50, 14);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.0));
    painter.setBrush(on ? kTaskGreen : QColor(0xa8, 0xa8, 0xa8));
    painter.drawRoundedRect(track, 7, 7);
    // The knob is as wide as the track is high, so it fills the track's height; on it covers x 98
    // to 112, off x 62 to 76.
    const QRectF knob(on ? track.right() - 14 : track.left(), track.top(), 14, 14);
    QLinearGradient shine(knob.topLeft(), knob.bottomLeft());
    shine.setColorAt(0.0, Qt::white);
    shine.setColorAt(1.0, QColor(0xd0, 0xd0, 0xd0));
    painter.setBrush(shine);
    // The half-pixel inset keeps the knob's outline inside its 14 by 14 square.
    painter.drawEllipse(knob.adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

} // namespace

namespace EditorTaskPictures {

Pictures::PainterTable painters()
{
    // Each name maps to a function that makes its picture; the two switch entries wrap
    // dragReorderSwitch in lambdas so that, like every other entry, they take no arguments.
    return {
        {QStringLiteral("greybuttonplusabove.png"), plusAbove},
        {QStringLiteral("greybuttonplusbelow.png"), plusBelow},
        {QStringLiteral("greybuttonduplicate.png"), duplicate},
        {QStringLiteral("greybuttonminus.png"), minus},
        {QStringLiteral("greybuttonasmall.png"), letterSmall},
        {QStringLiteral("greybuttonabig.png"), letterBig},
        {QStringLiteral("greybuttonquestion.png"), question},
        {QStringLiteral("greybuttonlocoload.png"), locoLoad},
        {QStringLiteral("greybuttonlocom4cv.png"), locoM4CV},
        {QStringLiteral("greybuttonupload.png"), upload},
        {QStringLiteral("greybuttondragreorderon.png"), [] { return dragReorderSwitch(true); }},
        {QStringLiteral("greybuttondragreorderoff.png"), [] { return dragReorderSwitch(false); }},
    };
}

} // namespace EditorTaskPictures
