/*
 * Paints the start window's two pictures with QPainter onto transparent images sized in points and
 * multiplied by the device pixel ratio, so the same code serves every screen scale. fittingFont
 * steps a font's size down until the text's ink fits a box. drawCentredText fills the text's
 * outline with whatever pen and brush the painter holds at that moment. Each picture therefore
 * sets pen and brush before every shape, and later shapes paint over earlier ones.
 */
#include "core/StartWindowPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// A transparent image of the given size in points, painted at the screen's scale.
QImage blankPicture(int width, int height, qreal devicePixelRatio)
{
    // A ratio of 0 or less counts as 1, so the image never gets a zero or negative size.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up: at ratio 1.5 a 167 × 29 picture is 251 × 44 pixels.
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels are undefined until filled.
    image.fill(Qt::transparent);
    return image;
}

// The largest bold font of the family whose text fits the box.
QFont fittingFont(const QString &text, const QSizeF &box, QFont font)
{
    // If the box is 4 points high or less the loop never runs and the font keeps its size. If
    // nothing fits, the last size tried is returned (4.5 for a whole-number height), and the text
    // may overflow.
    for (qreal size = box.height(); size > 4; size -= 0.5) {
        font.setPointSizeF(size);
        const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
        if (bounds.width() <= box.width() && bounds.height() <= box.height())
            break;
    }
    return font;
}

void drawCentredText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font)
{
    // Centred on the ink rather than the line box, so capitals sit in the middle.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // The tight rect is relative to the baseline origin, so ink centred at (6, −8) in a box
    // centred at (31, 31) puts the origin at (25, 39).
    const QPointF origin(box.center().x() - ink.center().x(), box.center().y() - ink.center().y());
    QPainterPath path;
    path.addText(origin, font, text);
    painter.drawPath(path);
}

} // namespace

namespace StartWindowPictures {

QImage BlueBallText03small(qreal devicePixelRatio)
{
    constexpr int kSide = 62;
    QImage image = blankPicture(kSide, kSide, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF ball(2, 2, kSide - 4, kSide - 4);

    // A soft shadow under the ball, then the ball lit from the upper left.
    QRadialGradient shadow(QPointF(kSide / 2.0 + 1.5, kSide / 2.0 + 2.5), kSide / 2.0);
    shadow.setColorAt(0.85, QColor(0, 0, 40, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 40, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(0, 0, kSide, kSide));

    // The light centre lies 14.5 points from the ball's centre, so the 43.5-point radius reaches
    // the darkest stop exactly at the far lower-right edge.
    QRadialGradient body(ball.topLeft() + QPointF(ball.width() * 0.35, ball.height() * 0.3),
                         ball.width() * 0.75);
    body.setColorAt(0.0, QColor(0x9c, 0xc8, 0xff));
    body.setColorAt(0.45, QColor(0x1f, 0x5f, 0xd8));
    body.setColorAt(1.0, QColor(0x06, 0x1a, 0x6e));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0x04, 0x12, 0x50), 1.0));
    painter.drawEllipse(ball);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font = fittingFont(QStringLiteral("Z"), QSizeF(ball.width() * 0.5, ball.height() * 0.5), font);
    painter.setPen(QPen(QColor(0x04, 0x12, 0x50, 160), 1.2));
    painter.setBrush(Qt::white);
    drawCentredText(painter, ball.translated(0, 1), QStringLiteral("Z"), font);

    // The highlight goes over the letter, as on a glass ball.
    QLinearGradient gloss(ball.topLeft(), QPointF(ball.left(), ball.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QRectF(ball.left() + ball.width() * 0.18, ball.top() + 3,
                               ball.width() * 0.64, ball.height() * 0.42));
    return image;
}

QImage zelmtitlejapanese(const QString &programName, qreal devicePixelRatio)
{
    constexpr int kWidth = 167;
    constexpr int kHeight = 29;
    QImage image = blankPicture(kWidth, kHeight, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The name in ink followed by a name seal (a red stamp with the initial in
    // white), the pair centred in the picture.
    constexpr qreal kSealSide = kHeight - 6;
    constexpr qreal kGap = 8;
    QFont nameFont(QStringLiteral("DejaVu Serif"));
    nameFont.setBold(true);
    nameFont = fittingFont(programName, QSizeF(kWidth - kSealSide - kGap - 4, kHeight - 7), nameFont);
    const qreal nameWidth = QFontMetricsF(nameFont).tightBoundingRect(programName).width();
    // Centres name, gap and seal as one group: a 100-point name gives left = (167 − 131) / 2 = 18
    // and a seal from 126 to 149.
    const qreal left = (kWidth - (nameWidth + kGap + kSealSide)) / 2;
    const QRectF nameBox(left, 1, nameWidth, kHeight - 7);
    const QRectF seal(nameBox.right() + kGap, 3, kSealSide, kSealSide);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1a, 0x1a, 0x2a));
    drawCentredText(painter, nameBox, programName, nameFont);

    painter.setBrush(QColor(0xc8, 0x1e, 0x1e));
    painter.drawRoundedRect(seal, 3, 3);
    QFont sealFont(QStringLiteral("DejaVu Sans"));
    sealFont.setBold(true);
    // An empty name puts Z on the seal; otherwise the seal shows the first UTF-16 unit,
    // upper-cased.
    const QString initial = programName.isEmpty() ? QStringLiteral("Z") : programName.left(1).toUpper();
    sealFont = fittingFont(initial, seal.size() * 0.62, sealFont);
    painter.setBrush(Qt::white);
    drawCentredText(painter, seal, initial, sealFont);

    QPainterPath stroke;
    const qreal y = kHeight - 4;
    stroke.moveTo(nameBox.left() - 2, y);
    stroke.cubicTo(nameBox.left() + nameBox.width() * 0.3, y - 1.6,
                   nameBox.left() + nameBox.width() * 0.7, y + 0.6,
                   nameBox.right() + 2, y - 1.0);
    QPen rule(QColor(0xc8, 0x1e, 0x1e), 1.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(rule);
    // The path is open; a brush would fill between the curve and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
    return image;
}

} // namespace StartWindowPictures
