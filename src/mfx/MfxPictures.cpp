#include "mfx/MfxPictures.h"

#include "backup/EditorTaskPictures.h"
#include "mfx/MfxResetCoverPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

constexpr int kPictureButtonWidth = 31;
constexpr int kPictureButtonHeight = 25;
const QColor kPictureInk(0x30, 0x30, 0x30);

// A cog wheel with eight teeth and a hole, and beside it the small triangle
// that tells a menu opens.
QImage cogMenuButton()
{
    QImage image = Pictures::transparentPicture(kPictureButtonWidth, kPictureButtonHeight);
    QPainter painter(&image);
    EditorTaskPictures::drawKey(painter, QRectF(0, 0, kPictureButtonWidth, kPictureButtonHeight));

    const QPointF hub(12.5, 12.5);
    constexpr int teeth = 8;
    constexpr double outer = 7.0;
    constexpr double inner = 5.2;
    QPolygonF rim;
    for (int step = 0; step < teeth * 4; ++step) {
        // Each tooth: two points out, two points in.
        const double angle = 2 * std::numbers::pi * (step - 0.5) / (teeth * 4);
        const double radius = (step % 4) < 2 ? outer : inner;
        rim << hub + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    QPainterPath cog;
    cog.addPolygon(rim);
    cog.closeSubpath();
    cog.addEllipse(hub, 2.2, 2.2);
    cog.setFillRule(Qt::OddEvenFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureInk);
    painter.drawPath(cog);

    painter.drawPolygon(QPolygonF({QPointF(21.5, 11), QPointF(27, 11), QPointF(24.25, 15)}));
    return image;
}

// The two decoder kinds of the structure page, 20 pixels square: a steam
// locomotive seen from the side, and a light signal beside a track.
QImage kindLoco()
{
    QImage image = Pictures::transparentPicture(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureInk);
    painter.drawRect(QRectF(2, 8, 11, 6));     // boiler
    painter.drawRect(QRectF(12, 4, 6, 10));    // cab
    painter.drawRect(QRectF(4, 4, 2.5, 4));    // chimney
    painter.drawRect(QRectF(11, 3, 8, 1.5));   // cab roof
    painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
    painter.drawRect(QRectF(14, 6, 2.5, 3));   // cab window
    painter.setBrush(kPictureInk);
    for (const double x : {5.0, 10.0, 15.0})
        painter.drawEllipse(QPointF(x, 16), 2.2, 2.2);
    return image;
}

QImage kindSignalTracks()
{
    QImage image = Pictures::transparentPicture(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPictureInk, 1.5));
    painter.drawLine(QPointF(1, 15.5), QPointF(19, 15.5)); // rail
    painter.drawLine(QPointF(1, 18.5), QPointF(19, 18.5)); // rail
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureInk);
    painter.drawRect(QRectF(6, 1, 6, 9));      // signal head
    painter.drawRect(QRectF(8.25, 10, 1.5, 5)); // mast
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.drawEllipse(QPointF(9, 3.5), 1.6, 1.6);
    painter.setBrush(QColor(0x20, 0xB0, 0x40));
    painter.drawEllipse(QPointF(9, 7.5), 1.6, 1.6);
    return image;
}

} // namespace

namespace MfxPictures {

Pictures::PainterTable painters()
{
    Pictures::PainterTable table{{QStringLiteral("greybuttonzahnmenu.png"), cogMenuButton},
                                 {QStringLiteral("menu20loco.png"), kindLoco},
                                 {QStringLiteral("menu20signaltracks.png"), kindSignalTracks}};
    table.insert(MfxResetCoverPictures::painters());
    return table;
}

} // namespace MfxPictures
