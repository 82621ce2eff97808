#include "mfx/MfxPictures.h"

#include "backup/EditorTaskPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

constexpr int kButtonWidth = 31;
constexpr int kButtonHeight = 25;
const QColor kInk(0x30, 0x30, 0x30);

// A cog wheel with eight teeth and a hole, and beside it the small triangle
// that tells a menu opens.
QImage cogMenuButton()
{
    QImage image = Pictures::transparentPicture(kButtonWidth, kButtonHeight);
    QPainter painter(&image);
    EditorTaskPictures::drawKey(painter, QRectF(0, 0, kButtonWidth, kButtonHeight));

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
    painter.setBrush(kInk);
    painter.drawPath(cog);

    painter.drawPolygon(QPolygonF({QPointF(21.5, 11), QPointF(27, 11), QPointF(24.25, 15)}));
    return image;
}

} // namespace

namespace MfxPictures {

Pictures::PainterTable painters()
{
    return {{QStringLiteral("greybuttonzahnmenu.png"), cogMenuButton}};
}

} // namespace MfxPictures
