#include "mfx/MfxResetCoverPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace MfxResetCoverPictures {

namespace {

const QColor kFrame(0x60, 0x60, 0x60);
const QColor kLidLight(0xF0, 0x50, 0x4A);
const QColor kLidDark(0xA8, 0x12, 0x10);

// The frame the lid is hinged to; it stays round the button when the lid is
// up, so the cover keeps its place on the page.
void drawFrame(QPainter &painter)
{
    painter.setPen(QPen(kFrame, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 4, 4);
}

QImage closedCover()
{
    QImage image = Pictures::transparentPicture(kWidth, kHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    QLinearGradient lid(0, 0, 0, kHeight);
    lid.setColorAt(0, kLidLight);
    lid.setColorAt(1, kLidDark);
    painter.setPen(QPen(kLidDark.darker(130), 1));
    painter.setBrush(lid);
    painter.drawRoundedRect(QRectF(2.5, 2.5, kWidth - 5, kHeight - 5), 3, 3);
    // Diagonal warning stripes across the lid.
    painter.setClipRect(QRectF(4, 4, kWidth - 8, kHeight - 8));
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x70), 3));
    for (int x = -kHeight; x < kWidth; x += 12)
        painter.drawLine(QPointF(x, kHeight), QPointF(x + kHeight, 0));
    painter.setClipping(false);
    // The hinge along the top.
    painter.setPen(QPen(kFrame, 2));
    painter.drawLine(QPointF(10, 2.5), QPointF(kWidth - 10, 2.5));
    return image;
}

QImage openCover()
{
    QImage image = Pictures::transparentPicture(kWidth, kHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    // The lid folded up: seen edge-on as a thin red strip on the hinge.
    QLinearGradient lid(0, 0, 0, 4);
    lid.setColorAt(0, kLidLight);
    lid.setColorAt(1, kLidDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lid);
    painter.drawRect(QRectF(8, 0, kWidth - 16, 3.5));
    return image;
}

} // namespace

Pictures::PainterTable painters()
{
    return {{QStringLiteral("redbuttoncoverstage1.png"), closedCover},
            {QStringLiteral("redbuttoncoverstage2.png"), openCover}};
}

} // namespace MfxResetCoverPictures
