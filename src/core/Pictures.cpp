/*
 * Draws the program's built-in pictures in code and serves them by name. A painter table is built
 * once, on first use. It takes the pictures drawn here, numbered families (accessory icons and
 * speed-template graphs) and tables that other picture families supply. Every name becomes a key
 * by lower-casing it and dropping a trailing ".png". named() looks the key up in its cache first;
 * otherwise it runs the painter under a start-up trace step and stores the result. Each known
 * picture is therefore drawn at most once per run, and an unknown name gives a null image.
 */
#include "core/Pictures.h"

#include "backup/EditorPictures.h"
#include "backup/EditorTaskPictures.h"
#include "core/AccessoryPictures.h"
#include "core/DecoderPictures.h"
#include "core/FunctionIconStrip.h"
#include "core/StartWindowPictures.h"
#include "core/StartupTrace.h"
#include "decoder/ControlPictures.h"
#include "decoder/MappingPictures.h"
#include "help/HelpPictures.h"
#include "mfx/MfxPictures.h"
#include "monitor/MonitorPictures.h"
#include "operate/CabPictures.h"
#include "operate/KeyboardPictures.h"
#include "tools/ToolPictures.h"

#include <QBrush>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <functional>

namespace {

// The selection bar of the lists, stretched across a row: light blue at the
// top to a deeper blue, with a bright top edge.
QImage blueBar()
{
    // The gradient runs top to bottom over all 18 rows. The one-pixel rows at y 0 and 17 are
    // painted after it, so they cover its ends.
    QImage image = Pictures::transparentPicture(8, 18);
    QPainter painter(&image);
    QLinearGradient body(0, 0, 0, 18);
    body.setColorAt(0.0, QColor(0x8e, 0xb9, 0xf2));
    body.setColorAt(0.5, QColor(0x4f, 0x8c, 0xe3));
    body.setColorAt(1.0, QColor(0x25, 0x5f, 0xc7));
    painter.fillRect(QRect(0, 0, 8, 18), body);
    painter.fillRect(QRect(0, 0, 8, 1), QColor(0xc6, 0xdc, 0xfa));
    painter.fillRect(QRect(0, 17, 8, 1), QColor(0x1b, 0x4c, 0xa6));
    return image;
}

// A green pencil lying from the lower left (its point) to the upper right.
QImage greenPencil()
{
    QImage image = Pictures::transparentPicture(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rotating by −45 degrees about the centre tilts the x axis up to the right. The pencil is
    // drawn along x, so it lies on the diagonal with its point (negative x) at the lower left.
    painter.translate(8, 8);
    painter.rotate(-45);
    const QPen outline(QColor(0x1d, 0x3a, 0x12), 0.8);
    painter.setPen(outline);

    // Drawn along the x axis, the point at the left.
    const double half = 2.6;
    // Parts are drawn from the right end towards the point: the rounded end from x 6.6 to 9.8, the
    // band from 5.0, the body from −4.6, then the cone to −9.4. The dark tip comes last, without
    // outline, so it sits on top of the cone.
    painter.setBrush(QColor(0xe8, 0x8a, 0x9a));
    painter.drawRoundedRect(QRectF(6.6, -half, 3.2, 2 * half), 1.0, 1.0);
    painter.setBrush(QColor(0xb8, 0xb8, 0xb8));
    painter.drawRect(QRectF(5.0, -half, 1.6, 2 * half));
    QLinearGradient body(0, -half, 0, half);
    body.setColorAt(0.0, QColor(0x8f, 0xe0, 0x6a));
    body.setColorAt(0.5, QColor(0x3c, 0xab, 0x2a));
    body.setColorAt(1.0, QColor(0x22, 0x78, 0x18));
    painter.setBrush(body);
    painter.drawRect(QRectF(-4.6, -half, 9.6, 2 * half));
    painter.setBrush(QColor(0xf0, 0xd2, 0x9a));
    painter.drawPolygon(QPolygonF({QPointF(-4.6, -half), QPointF(-4.6, half), QPointF(-9.4, 0)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawPolygon(QPolygonF({QPointF(-7.8, -0.9), QPointF(-7.8, 0.9), QPointF(-9.6, 0)}));
    return image;
}

// A red dot carrying a white arrow that points up.
QImage redDotArrowUp()
{
    QImage image = Pictures::transparentPicture(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient centre is up and left of the dot's centre (8, 8), which puts the highlight in
    // that corner.
    QRadialGradient dot(QPointF(6, 5.5), 9);
    dot.setColorAt(0.0, QColor(0xff, 0x8a, 0x7a));
    dot.setColorAt(0.5, QColor(0xe0, 0x20, 0x16));
    dot.setColorAt(1.0, QColor(0x9a, 0x0c, 0x08));
    painter.setBrush(dot);
    painter.setPen(QPen(QColor(0x70, 0x08, 0x05), 0.8));
    painter.drawEllipse(QRectF(1, 1, 14, 14));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Seven points trace the arrow: the tip at (8, 3.2), the head's corners at y 7.8, and a shaft
    // 3 pixels wide down to y 12.6.
    painter.drawPolygon(QPolygonF({QPointF(8, 3.2), QPointF(12.2, 7.8), QPointF(9.5, 7.8), QPointF(9.5, 12.6),
                                   QPointF(6.5, 12.6), QPointF(6.5, 7.8), QPointF(3.8, 7.8)}));
    return image;
}

// The arrow pointer of the cursors, its tip on the hot spot (1, 1).
void drawPointer(QPainter &painter)
{
    // The shape reaches about x 11.6 and y 17.8, so it needs a picture at least that large; both
    // callers use 24×24. The white outline surrounds the black fill.
    const QPolygonF arrow({QPointF(1, 1), QPointF(1, 15.5), QPointF(4.6, 12.2), QPointF(7.2, 17.8),
                           QPointF(9.4, 16.8), QPointF(6.9, 11.4), QPointF(11.6, 11.4)});
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
}

// A pointer with a blue four-way arrow: the mouse drags what is under it.
QImage moveCursorPicture()
{
    QImage image = Pictures::transparentPicture(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The cross sits at (17, 17), down and right of the pointer tip. It reaches 6.2 out, so it
    // spans 10.8 to 23.2 inside the 24-pixel picture.
    const QPointF centre(17, 17);
    QPainterPath cross;
    const double reach = 6.2;
    const double head = 2.4;
    const double shaft = 0.9;
    // Each pass rotates the same upward arm a further 90 degrees about the centre. simplified()
    // then merges the four overlapping polygons into one outline.
    for (int quarter = 0; quarter < 4; ++quarter) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(90.0 * quarter);
        QPolygonF arm({QPointF(-shaft, 0), QPointF(-shaft, -reach + head), QPointF(-head, -reach + head),
                       QPointF(0, -reach), QPointF(head, -reach + head), QPointF(shaft, -reach + head),
                       QPointF(shaft, 0)});
        cross.addPolygon(turn.map(arm));
        cross.closeSubpath();
    }
    cross = cross.simplified();
    // The path is drawn twice. First comes a 1.6-wide white stroke, then the blue fill without
    // pen, which covers the stroke's inner half and leaves a white rim.
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cross);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x5c, 0xd6));
    painter.drawPath(cross);

    // The pointer is drawn last so it lies over the cross.
    drawPointer(painter);
    return image;
}

// A pointer with a small menu beside it: a click opens a menu.
QImage menuCursorPicture()
{
    QImage image = Pictures::transparentPicture(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The box spans x 12.5 to 22.5 and y 11.5 to 22.5, down and right of the pointer tip. The
    // pointer is drawn over it afterwards.
    const QRectF menu(12.5, 11.5, 10, 11);
    painter.setPen(QPen(QColor(0x1e, 0x5c, 0xd6), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(menu, 1.2, 1.2);
    painter.fillRect(QRectF(menu.left() + 0.5, menu.top() + 0.5, menu.width() - 1, 2.5), QColor(0x4f, 0x8c, 0xe3));
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    // Lines start 5 below the top and repeat every 2.5 while y is under bottom − 1 = 21.5. That
    // gives lines at 16.5 and 19.0; 21.5 itself is excluded.
    for (double y = menu.top() + 5; y < menu.bottom() - 1; y += 2.5)
        painter.drawLine(QPointF(menu.left() + 2, y), QPointF(menu.right() - 2, y));

    drawPointer(painter);
    return image;
}

// The fuel gauge of the device monitor, lit: a dial from red (empty) through
// yellow to green (full) with the needle well up.
QImage fuelGaugeActive()
{
    QImage image = Pictures::transparentPicture(30, 22);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    QLinearGradient face(0, 0, 0, 22);
    face.setColorAt(0.0, QColor(0xfa, 0xfa, 0xfa));
    face.setColorAt(1.0, QColor(0xd4, 0xd4, 0xd4));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 29, 21), 3, 3);

    const QPointF hub(15, 18);
    const double radius = 11;
    const QRectF arcBox(hub.x() - radius, hub.y() - radius, 2 * radius, 2 * radius);
    // The conical gradient turns counter-clockwise from three o'clock: full on
    // the right, empty on the left.
    QConicalGradient band(hub, 0);
    band.setColorAt(0.0, QColor(0x2c, 0xa8, 0x2a));
    band.setColorAt(0.25, QColor(0xf2, 0xc6, 0x18));
    band.setColorAt(0.5, QColor(0xd8, 0x1c, 0x14));
    // Stop 1.0 repeats the green of stop 0.0, so the band closes without a seam at three o'clock.
    // Stops 0.25 and 0.5 fall at twelve and nine o'clock.
    band.setColorAt(1.0, QColor(0x2c, 0xa8, 0x2a));
    painter.setPen(QPen(QBrush(band), 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from
    // three o'clock: the dial runs over the upper half from left to right.
    painter.drawArc(arcBox.adjusted(1.5, 1.5, -1.5, -1.5), 180 * 16, -180 * 16);

    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    for (int tick = 0; tick <= 4; ++tick) {
        // Five ticks sit at 180, 135, 90, 45 and 0 degrees. y is negated because screen y grows
        // downward. Each tick runs from radius 6.5 to 7.8, inside the band.
        const double angle = std::numbers::pi - tick * std::numbers::pi / 4;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        painter.drawLine(hub + direction * (radius - 4.5), hub + direction * (radius - 3.2));
    }

    // 0.3 π is 54 degrees from three o'clock, between the green and yellow stops. The needle ends
    // at radius 8.5.
    const double needleAngle = std::numbers::pi * 0.3;
    const QPointF tip = hub + QPointF(std::cos(needleAngle), -std::sin(needleAngle)) * (radius - 2.5);
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hub, tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.drawEllipse(hub, 1.8, 1.8);
    return image;
}

QImage blueBallSmall()
{
    // Drawn by StartWindowPictures and listed here so it can be looked up by name as well.
    return StartWindowPictures::BlueBallText03small();
}

// Names are file names, so they are compared without regard to case, and the
// ".png" ending is left out or not, as a window happens to know the name.
QString pictureKey(const QString &name)
{
    // "GreenPencil.PNG" and "greenpencil" both give the key "greenpencil". Only a final ".png" is
    // removed.
    QString key = name.toLower();
    if (key.endsWith(QLatin1String(".png")))
        key.chop(4);
    return key;
}

const Pictures::PainterTable &painters()
{
    // The lambda runs once, during the static's first initialisation. Every later call returns the
    // same table.
    static const Pictures::PainterTable table = [] {
        // Names are written here as windows know them, with or without ".png". They become keys
        // only at the end, so family tables may use either form.
        QHash<QString, std::function<QImage()>> byName = {
            {QStringLiteral("bluebarleopard.png"), blueBar},
            {QStringLiteral("greenpencil.png"), greenPencil},
            {QStringLiteral("reddotarrowup.png"), redDotArrowUp},
            {QStringLiteral("colormovecursor.png"), moveCursorPicture},
            {QStringLiteral("colormenucursor.png"), menuCursorPicture},
            {QStringLiteral("tankanzeige30x22active"), fuelGaugeActive},
            {QStringLiteral("blueballtext03small.png"), blueBallSmall},
            {QStringLiteral("alleicons"), [] { return FunctionIconStrip::AlleIcons(); }},
            {QStringLiteral("smalldeletefield"), DecoderPictures::SmallDeleteField},
            {QStringLiteral("colorminisymbolmissing"), [] { return DecoderPictures::MiniSymbol(0); }},
            {QStringLiteral("colorminisymbolelectric"), [] { return DecoderPictures::MiniSymbol(1); }},
            {QStringLiteral("colorminisymboldiesel"), [] { return DecoderPictures::MiniSymbol(2); }},
            {QStringLiteral("colorminisymbolsteam"), [] { return DecoderPictures::MiniSymbol(3); }},
        };
        // Inserting a whole hash replaces values for names already present, so a later family's
        // painter overrides an earlier one with the same name.
        byName.insert(CabPictures::painters());
        // Only numbers that the accessory family reports as existing get a name. For example, 7
        // gives "accicon_07_zuda", padded to two digits.
        for (int number = 0; number <= 39; ++number) {
            if (AccessoryPictures::Exists(number))
                byName.insert(QStringLiteral("accicon_%1_zuda").arg(number, 2, 10, QLatin1Char('0')),
                              [number] { return AccessoryPictures::Draw(number); });
        }
        const std::pair<const char *, DecoderPictures::GraphLook> looks[] = {
            {"plain", DecoderPictures::GraphLook::Plain},
            {"blue", DecoderPictures::GraphLook::Blue},
            {"darkblue", DecoderPictures::GraphLook::DarkBlue},
        };
        for (const auto &look : looks) {
            const DecoderPictures::GraphLook graphLook = look.second;
            // Each look gets curves 0 to 6, 21 names in all, such as "speedtemplategraphblue03".
            // The lambda captures curve and look by value, so each painter keeps its own pair.
            for (int curve = 0; curve <= 6; ++curve)
                byName.insert(QStringLiteral("speedtemplategraph%1%2")
                                  .arg(QLatin1String(look.first))
                                  .arg(curve, 2, 10, QLatin1Char('0')),
                              [curve, graphLook] { return DecoderPictures::SpeedTemplateGraph(curve, graphLook); });
        }
        byName.insert(KeyboardPictures::painters());
        byName.insert(MonitorPictures::painters());
        byName.insert(EditorPictures::painters());
        byName.insert(EditorTaskPictures::painters());
        byName.insert(HelpPictures::painters());
        byName.insert(ToolPictures::painters());
        byName.insert(MfxPictures::painters());
        byName.insert(MappingPictures::painters());
        byName.insert(ControlPictures::painters());
        Pictures::PainterTable byKey;
        // Every name, from here or from a family table, is converted to the key form that named()
        // searches with.
        for (auto painter = byName.cbegin(); painter != byName.cend(); ++painter)
            byKey.insert(pictureKey(painter.key()), painter.value());
        return byKey;
    }();
    return table;
}

} // namespace

namespace Pictures {

QImage transparentPicture(int width, int height)
{
    // A zero or negative size gives a null image, and filling it does nothing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage named(const QString &name)
{
    // Drawn pictures by key. QImage is implicitly shared, so returning a cached picture does not
    // copy its pixels.
    static QHash<QString, QImage> cache;
    const QString key = pictureKey(name);
    if (const auto cached = cache.constFind(key); cached != cache.constEnd())
        return *cached;
    const auto painter = painters().constFind(key);
    // Unknown names are not cached, so every such call searches the table again and returns a null
    // image.
    if (painter == painters().constEnd())
        return {};
    // The "picture " label is built only when tracing is enabled. traced stays alive past
    // finish(), since the step is given only its raw pointer.
    const QByteArray traced = StartupTrace::enabled() ? QByteArray("picture ") + key.toUtf8() : QByteArray();
    StartupTrace::Step drawing(traced.constData());
    const QImage picture = (*painter)();
    // finish() comes before caching, so the trace step covers only the painter's own work.
    drawing.finish();
    // Whatever the painter returned is cached, a null image included, so it is never drawn twice.
    cache.insert(key, picture);
    return picture;
}

} // namespace Pictures
