/*
 * Draws each accessory picture on demand into a fresh 24-by-24 white image. Draw looks the number
 * up in kPictures through find, and drawKind hands the found Kind to one drawing routine. All
 * routines work in the same 24-unit coordinate box on the painter Draw gives them, and set the pen
 * and brush they need before drawing. Several kinds share one routine through a flag or count:
 * uncoupler takes single, doubleSlip takes drives, lightSignal takes a lamp list and turntable
 * takes digital. Nothing is cached, so each call paints the picture again.
 */
#include "core/AccessoryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace AccessoryPictures {

namespace {

// Colours shared by the routines: kInk draws track, posts and most outlines, kHead fills the
// signal heads and kPit fills the table pits.
const QColor kInk(0x2a, 0x2a, 0x2a);
const QColor kRed(0xd8, 0x1e, 0x16);
const QColor kGreen(0x1f, 0xa8, 0x3a);
const QColor kYellow(0xf2, 0xb8, 0x00);
const QColor kLampWhite(0xfb, 0xfb, 0xf0);
const QColor kHead(0x30, 0x30, 0x30);
const QColor kBlue(0x1f, 0x5f, 0xd0);
const QColor kPit(0xc8, 0xc8, 0xc8);

// One value per drawable picture, in the order of the picture numbers. drawKind has a case for
// every value, so a new Kind needs both a kPictures entry and a case there.
enum class Kind {
    ButtonsRedGreen, ButtonRed, ButtonGreen, Uncoupler, UncouplerSingle, TurnoutRight, TurnoutLeft, TurnoutY,
    SwitchOutput, SwitchOutputDouble, ThreeWay, DoubleSlipTwoDrives, DoubleSlipOneDrive,
    LightHp01, LightHp02, LightHp012, LightHp012Sh01, LightSh01,
    FormHp01, FormHp02, FormHp012, FormHp012Sh01, FormSh01,
    UrcLightHp01, UrcLightHp012, UrcLightHp012Sh01, UrcLightSh01,
    TransferTable, TurntableOld, TurntableDigital,
    StreetLamp, StreetNeon, MastLight, Lamp, Neon, Crossbuck, Barrier,
};

// Picture numbers 00 to 39 in order; 13, 14 and 29 have none.
struct Numbered
{
    // The number that Exists and Draw accept. It must be unique within kPictures, because find
    // returns the first match.
    int number;
    Kind kind;
};

// The table has 37 entries: 0 to 12, 15 to 28 and 30 to 39. find scans them in order, so the order
// affects only the speed of a lookup.
constexpr Numbered kPictures[] = {
    {0, Kind::ButtonsRedGreen}, {1, Kind::ButtonRed}, {2, Kind::ButtonGreen}, {3, Kind::Uncoupler},
    {4, Kind::UncouplerSingle}, {5, Kind::TurnoutRight}, {6, Kind::TurnoutLeft}, {7, Kind::TurnoutY},
    {8, Kind::SwitchOutput}, {9, Kind::SwitchOutputDouble}, {10, Kind::ThreeWay},
    {11, Kind::DoubleSlipTwoDrives}, {12, Kind::DoubleSlipOneDrive}, {15, Kind::LightHp01},
    {16, Kind::LightHp02}, {17, Kind::LightHp012}, {18, Kind::LightHp012Sh01}, {19, Kind::LightSh01},
    {20, Kind::FormHp01}, {21, Kind::FormHp02}, {22, Kind::FormHp012}, {23, Kind::FormHp012Sh01},
    {24, Kind::FormSh01}, {25, Kind::UrcLightHp01}, {26, Kind::UrcLightHp012}, {27, Kind::UrcLightHp012Sh01},
    {28, Kind::UrcLightSh01}, {30, Kind::TransferTable}, {31, Kind::TurntableOld}, {32, Kind::TurntableDigital},
    {33, Kind::StreetLamp}, {34, Kind::StreetNeon}, {35, Kind::MastLight}, {36, Kind::Lamp}, {37, Kind::Neon},
    {38, Kind::Crossbuck}, {39, Kind::Barrier},
};

// Linear search over the table. It returns a pointer into the static table, which stays valid for
// the whole run. It returns nullptr for 13, 14 and 29, for negative numbers and for anything above
// 39.
const Numbered *find(int number)
{
    for (const Numbered &entry : kPictures) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

QPen pen(const QColor &colour, double width)
{
    // Round caps and joins keep short strokes and corners smooth at this small size. The width is
    // in picture units, on a picture 24 units wide.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void lamp(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    // A filled disc with a thin near-black rim in the caller's colour. The brush stays set after
    // the function returns.
    p.setPen(pen(QColor(0x10, 0x10, 0x10), 0.8));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// --- buttons and outputs ---

void button(QPainter &p, QPointF centre, const QColor &colour)
{
    // The outline is a darker shade of the button's own colour, with radius 5.5. Two buttons at x
    // 6 and x 18 therefore span 0.5 to 23.5 and just fit side by side.
    p.setPen(pen(colour.darker(160), 1.2));
    p.setBrush(colour);
    p.drawEllipse(centre, 5.5, 5.5);
    p.setPen(Qt::NoPen);
    // A translucent white spot (alpha 120) up and to the left of the centre gives the button a
    // highlight. For centre (12, 12) the spot sits at (10.4, 10.2).
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(centre.x() - 1.6, centre.y() - 1.8), 2, 1.5);
}

void switchSymbol(QPainter &p, double y)
{
    // Draws one open contact on line y: a lead from x 2 to x 7, a blade rising 5 units to (15, y -
    // 5), a lead from x 16 to x 22, and white contact points at x 7 and x 16.5. SwitchOutputDouble
    // calls it at y 9.5 and y 20.5, so the lower blade rises to 15.5.
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(2, y), QPointF(7, y));
    p.drawLine(QPointF(7, y), QPointF(15, y - 5));
    p.drawLine(QPointF(16, y), QPointF(22, y));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7, y), 1.4, 1.4);
    p.drawEllipse(QPointF(16.5, y), 1.4, 1.4);
}

// --- track ---

void track(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(pen(kInk, 2.4));
    p.drawLine(from, to);
}

void branch(QPainter &p, QPointF from, QPointF control, QPointF to)
{
    // A quadratic curve from "from" to "to" that starts along the line towards "control". With
    // control on the main line, the branch leaves tangent to the track, as in TurnoutRight, where
    // from (4, 8) and control (14, 8) share y 8.
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(control, to);
    p.setPen(pen(kInk, 2.4));
    // No brush here, or the open curve would be filled back to its start point.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void uncoupler(QPainter &p, bool single)
{
    p.setPen(pen(QColor(0x8a, 0x6a, 0x4a), 1.6));
    // Sleepers at x 3, 7, 11, 15 and 19; the loop stops before 23.
    for (double x = 3; x < 23; x += 4)
        p.drawLine(QPointF(x, 5), QPointF(x, 19));
    p.setPen(pen(kInk, 1.8));
    p.drawLine(QPointF(0.5, 7.5), QPointF(23.5, 7.5));
    p.drawLine(QPointF(0.5, 16.5), QPointF(23.5, 16.5));
    p.setPen(pen(kRed.darker(130), 1.0));
    p.setBrush(kRed);
    p.drawRect(QRectF(8, 9.5, 8, 5));
    // The single variant adds a yellow dot at (20, 21) in the lower right corner.
    if (single) {
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(20, 21), 2.5, 2.5);
    }
}

void doubleSlip(QPainter &p, int drives)
{
    // Two straight tracks at y 7 and y 17, with two diagonals crossing between them. The yellow
    // boxes along the bottom stand for the drives: one at the left, and a second at the right when
    // drives is above 1.
    track(p, QPointF(1, 7), QPointF(23, 7));
    track(p, QPointF(1, 17), QPointF(23, 17));
    track(p, QPointF(3, 7), QPointF(21, 17));
    track(p, QPointF(3, 17), QPointF(21, 7));
    p.setPen(pen(kInk, 1.0));
    p.setBrush(kYellow);
    p.drawRect(QRectF(1, 19.5, 4, 3.5));
    if (drives > 1)
        p.drawRect(QRectF(19, 19.5, 4, 3.5));
}

// --- signals ---

void mast(QPainter &p, double top)
{
    // A vertical post at x 12 from top down to 22.5, with a foot from x 8 to x 16 at y 23.
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(12, top), QPointF(12, 22.5));
    p.drawLine(QPointF(8, 23), QPointF(16, 23));
}

void lightSignal(QPainter &p, const QList<QColor> &lamps, bool shunting, bool urc)
{
    mast(p, 12);
    // The head grows 4.6 per lamp plus 2. Two lamps give 11.2 (y 1 to 12.2) and three give 15.8 (y
    // 1 to 16.8), so with three lamps the head covers the top of the mast drawn just before.
    const double height = 4.6 * lamps.size() + 2;
    const QRectF head(8, 1, 8, height);
    p.setPen(pen(QColor(0x10, 0x10, 0x10), 0.8));
    p.setBrush(urc ? QColor(0x4a, 0x5a, 0x70) : kHead);
    p.drawRoundedRect(head, 2.5, 2.5);
    // Lamps run from the top at y 3.6, 8.2 and 12.8 in list order, so the order of the list
    // decides which colour sits at the top.
    for (int i = 0; i < lamps.size(); ++i)
        lamp(p, QPointF(12, 3.6 + 4.6 * i), 1.7, lamps.at(i));
    // Shunting adds a small head to the right at (15.5, 14) with two white lamps side by side.
    if (shunting) {
        p.setPen(pen(QColor(0x10, 0x10, 0x10), 0.8));
        p.setBrush(kHead);
        p.drawRoundedRect(QRectF(15.5, 14, 7, 5), 1.5, 1.5);
        lamp(p, QPointF(17.5, 16.5), 1.1, kLampWhite);
        lamp(p, QPointF(20.5, 16.5), 1.1, kLampWhite);
    }
    // The URC variants get the bluish head chosen above and a bold blue U at the lower left. The
    // font change stays on the painter for the rest of this picture.
    if (urc) {
        QFont font = p.font();
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kBlue);
        p.drawText(QRectF(0, 15, 8, 8), Qt::AlignCenter, QStringLiteral("U"));
    }
}

void shuntingLightSignal(QPainter &p, bool urc)
{
    // Draws its own short post from y 19 instead of calling mast, because its wider head sits
    // lower, from y 8 to y 19.
    p.setPen(pen(QColor(0x10, 0x10, 0x10), 0.8));
    p.setBrush(urc ? QColor(0x4a, 0x5a, 0x70) : kHead);
    p.drawRoundedRect(QRectF(5, 8, 14, 11), 2.5, 2.5);
    lamp(p, QPointF(8.5, 11.5), 1.8, kLampWhite);
    lamp(p, QPointF(15.5, 15.5), 1.8, kLampWhite);
    lamp(p, QPointF(8.5, 15.5), 1.5, kRed);
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(12, 19), QPointF(12, 22.5));
    p.drawLine(QPointF(8, 23), QPointF(16, 23));
    // Here the U goes at the top left, where the low head leaves room.
    if (urc) {
        QFont font = p.font();
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kBlue);
        p.drawText(QRectF(0, 0, 8, 8), Qt::AlignCenter, QStringLiteral("U"));
    }
}

// A semaphore arm from the mast at y, at an angle (0 horizontal, 45 raised).
void arm(QPainter &p, double y, double angle)
{
    // save and restore limit the translation and rotation to this arm, so later shapes draw in
    // picture coordinates again.
    p.save();
    p.translate(12, y);
    // Qt's y axis points down, so a positive rotate turns clockwise. Negating the angle lifts the
    // arm, and 45 points it up and to the right.
    p.rotate(-angle);
    p.setPen(pen(kRed.darker(140), 0.8));
    p.setBrush(kRed);
    p.drawRect(QRectF(0, -1.6, 10.5, 3.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, -1.0, 2.2, 2.0));
    p.setPen(pen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9.2, 0), 1.7, 1.7);
    p.restore();
}

// arms picks the aspect. 1 gives a single horizontal arm at y 4. 2 gives a raised top arm and a
// horizontal second arm at y 10. 3 gives two raised arms. Counts above 3 behave like 2.
void formSignal(QPainter &p, int arms, bool shunting)
{
    mast(p, 1.5);
    p.setPen(pen(kInk, 1.2));
    p.drawLine(QPointF(10, 1), QPointF(14, 1));
    arm(p, 4, arms == 1 ? 0 : 45);
    if (arms > 1)
        arm(p, 10, arms == 3 ? 45 : 0);
    // Shunting adds a white disc crossed by a black bar, to the left at (5.5, 17.5).
    if (shunting) {
        p.setPen(pen(kInk, 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(5.5, 17.5), 3.2, 3.2);
        p.setPen(pen(kInk, 1.6));
        p.drawLine(QPointF(3.5, 17.5), QPointF(7.5, 17.5));
    }
}

void shuntingDisc(QPainter &p)
{
    // A white disc with a thick horizontal bar on a short post from y 14.
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(12, 14), QPointF(12, 22.5));
    p.drawLine(QPointF(8, 23), QPointF(16, 23));
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 8), 6.5, 6.5);
    p.setPen(pen(kInk, 2.6));
    p.drawLine(QPointF(8, 8), QPointF(16, 8));
}

// --- turntables and transfer tables ---

void transferTable(QPainter &p)
{
    // A pit with three tracks leading in from each side at y 5, 12 and 19. A blue platform from y
    // 10 to y 14 lines up with the centre track.
    p.setPen(pen(kInk, 1.0));
    p.setBrush(kPit);
    p.drawRect(QRectF(6.5, 1.5, 11, 21));
    for (double y : {5.0, 12.0, 19.0}) {
        track(p, QPointF(0.5, y), QPointF(6.5, y));
        track(p, QPointF(17.5, y), QPointF(23.5, y));
    }
    p.setPen(pen(kBlue.darker(130), 1.0));
    p.setBrush(kBlue);
    p.drawRect(QRectF(7.5, 10, 9, 4));
    p.setPen(pen(Qt::white, 1.2));
    p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
}

void turntable(QPainter &p, bool digital)
{
    const QPointF centre(12, 12);
    // Access tracks at 0, 45, 135 and 180 degrees, from radius 8.5 out to 12. QLineF::fromPolar
    // counts angles counter-clockwise on screen, so 45 and 135 point upward.
    for (double angle : {0.0, 45.0, 135.0, 180.0}) {
        const QLineF ray = QLineF::fromPolar(12, angle).translated(centre);
        p.setPen(pen(kInk, 2.0));
        p.drawLine(QLineF::fromPolar(8.5, angle).translated(centre).p2(), ray.p2());
    }
    p.setPen(pen(kInk, 1.0));
    // The pit is filled after the tracks, and the tracks start at its edge, so none of them
    // crosses it.
    p.setBrush(kPit);
    p.drawEllipse(centre, 8.5, 8.5);
    p.save();
    // The bridge is turned 30 degrees counter-clockwise about the centre. It is blue when digital
    // and grey otherwise.
    p.translate(centre);
    p.rotate(-30);
    p.setPen(pen(digital ? kBlue.darker(130) : kInk, 1.0));
    p.setBrush(digital ? kBlue : QColor(0x80, 0x80, 0x80));
    p.drawRect(QRectF(-8.5, -2, 17, 4));
    p.setPen(pen(Qt::white, 1.0));
    p.drawLine(QPointF(-7.5, 0), QPointF(7.5, 0));
    p.restore();
    // The pivot dot is drawn last so it sits on top of the bridge.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre, 1.2, 1.2);
}

// --- lights ---

void glow(QPainter &p, QPointF centre, double radius)
{
    // Radial gradient from a yellow with alpha 200 at the centre to fully transparent at the
    // radius. The callers draw it before the lamp body, so the body stays on top.
    QRadialGradient light(centre, radius);
    light.setColorAt(0.0, QColor(0xff, 0xe0, 0x40, 200));
    light.setColorAt(1.0, QColor(0xff, 0xe0, 0x40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);
}

void streetLamp(QPainter &p, bool neon)
{
    // The post rises from (7, 23), bends through a quadratic curve into a short arm, and ends at x
    // 14, where the lamp hangs.
    QPainterPath post;
    post.moveTo(7, 23);
    post.lineTo(7, 6);
    post.quadTo(7, 2.5, 11, 2.5);
    post.lineTo(14, 2.5);
    p.setPen(pen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(post);
    p.drawLine(QPointF(4, 23), QPointF(10, 23));
    // Neon draws a long white tube to the right of the arm; otherwise a dark shade is drawn with a
    // yellow bulb half under it.
    if (neon) {
        glow(p, QPointF(17.5, 6), 6);
        p.setPen(pen(kInk, 0.8));
        p.setBrush(kLampWhite);
        p.drawRoundedRect(QRectF(12, 3, 11, 2.6), 1.2, 1.2);
    } else {
        glow(p, QPointF(15, 8), 6);
        p.setPen(pen(kInk, 0.9));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(11.5, 6.5), QPointF(18.5, 6.5), QPointF(16.5, 3), QPointF(13.5, 3)}));
        p.setBrush(kYellow);
        // drawChord takes angles in sixteenths of a degree. A start of 180 degrees and a span of
        // 180 give the lower half of the 4 by 3.6 rectangle.
        p.drawChord(QRectF(13, 5, 4, 3.6), 180 * 16, 180 * 16);
    }
}

void mastLight(QPainter &p)
{
    // Two legs narrow from 4 apart at the ground to 1.6 apart at y 8. They are braced by diagonal
    // struts at y 20, 16 and 12 and topped by a lamp bar with three white lamps.
    p.setPen(pen(kInk, 1.4));
    p.drawLine(QPointF(10, 23), QPointF(11.2, 8));
    p.drawLine(QPointF(14, 23), QPointF(12.8, 8));
    for (double y : {20.0, 16.0, 12.0}) {
        p.setPen(pen(kInk, 0.7));
        p.drawLine(QPointF(10.4, y), QPointF(13.6, y - 3));
    }
    glow(p, QPointF(12, 5), 8);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kInk);
    p.drawRect(QRectF(5, 2, 14, 6));
    for (double x : {7.5, 12.0, 16.5})
        lamp(p, QPointF(x, 5), 1.6, kLampWhite);
}

void bulb(QPainter &p)
{
    glow(p, QPointF(12, 9), 10);
    // Four cubic curves outline the pear-shaped glass: from the neck at (9, 15.5), over the top at
    // y 1.5, and back to (15, 15.5). closeSubpath then joins the neck.
    QPainterPath glass;
    glass.moveTo(9, 15.5);
    glass.cubicTo(9, 12.5, 5.5, 11, 5.5, 8);
    glass.cubicTo(5.5, 4, 8.5, 1.5, 12, 1.5);
    glass.cubicTo(15.5, 1.5, 18.5, 4, 18.5, 8);
    glass.cubicTo(18.5, 11, 15, 12.5, 15, 15.5);
    glass.closeSubpath();
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0xff, 0xe8, 0x7a));
    p.drawPath(glass);
    // A grey screw base under the neck with two thread lines, and a short tip line just below it
    // at y 21.5.
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(9, 16, 6, 5), 1, 1);
    p.setPen(pen(kInk, 0.8));
    p.drawLine(QPointF(9, 17.7), QPointF(15, 17.7));
    p.drawLine(QPointF(9, 19.3), QPointF(15, 19.3));
    p.drawLine(QPointF(11, 21.5), QPointF(13, 21.5));
}

void neonTube(QPainter &p)
{
    // The glow comes first, then two grey end caps at x 1 and x 20.5, with the white tube between
    // them.
    glow(p, QPointF(12, 12), 11);
    p.setPen(pen(kInk, 1.0));
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(QRectF(1, 10, 2.5, 4));
    p.drawRect(QRectF(20.5, 10, 2.5, 4));
    p.setBrush(kLampWhite);
    p.drawRoundedRect(QRectF(3.5, 10.2, 17, 3.6), 1.8, 1.8);
}

void crossbuck(QPainter &p)
{
    // Two boards crossed at plus and minus 36 degrees about (12, 10). Each is a white 22-by-5.2
    // bar with red stripes, and the post is drawn after both.
    for (double angle : {36.0, -36.0}) {
        p.save();
        p.translate(12, 10);
        p.rotate(angle);
        p.setPen(pen(kRed, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-11, -2.6, 22, 5.2));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        for (double x : {-11.0, -4.0, 3.0})
            p.drawRect(QRectF(x + (x < 0 ? 0 : 1), -2.6, 3.5, 5.2));
        p.restore();
    }
    p.setPen(pen(kInk, 1.6));
    p.drawLine(QPointF(12, 14), QPointF(12, 23));
}

void barrier(QPainter &p)
{
    p.setPen(pen(kInk, 1.0));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(2, 9, 4, 14));
    p.save();
    p.translate(5, 12);
    // The boom tilts 8 degrees upward from its pivot at (5, 12).
    p.rotate(-8);
    p.setPen(pen(kRed.darker(140), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, -1.6, 18.5, 3.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // Four red stripes along the boom, at x 1.5, 6.5, 11.5 and 16.5.
    for (double x = 1.5; x < 18; x += 5)
        p.drawRect(QRectF(x, -1.6, 2.5, 3.2));
    p.restore();
    lamp(p, QPointF(4, 6), 1.8, kRed);
}

void drawKind(QPainter &p, Kind kind)
{
    // Each Kind maps to one routine, and this switch fixes its positions, colours and flags. Lamp
    // lists run from top to bottom: Hp01 lists red then green, and the Hp012 kinds list green,
    // red, yellow.
    switch (kind) {
    case Kind::ButtonsRedGreen:
        button(p, QPointF(6, 12), kRed);
        button(p, QPointF(18, 12), kGreen);
        break;
    case Kind::ButtonRed: button(p, QPointF(12, 12), kRed); break;
    case Kind::ButtonGreen: button(p, QPointF(12, 12), kGreen); break;
    case Kind::Uncoupler: uncoupler(p, false); break;
    case Kind::UncouplerSingle: uncoupler(p, true); break;
    case Kind::TurnoutRight:
        track(p, QPointF(1, 8), QPointF(23, 8));
        branch(p, QPointF(4, 8), QPointF(14, 8), QPointF(22, 19));
        break;
    case Kind::TurnoutLeft:
        track(p, QPointF(1, 16), QPointF(23, 16));
        branch(p, QPointF(4, 16), QPointF(14, 16), QPointF(22, 5));
        break;
    case Kind::TurnoutY:
        track(p, QPointF(1, 12), QPointF(6, 12));
        branch(p, QPointF(5, 12), QPointF(13, 12), QPointF(22, 4));
        branch(p, QPointF(5, 12), QPointF(13, 12), QPointF(22, 20));
        break;
    case Kind::SwitchOutput: switchSymbol(p, 15); break;
    case Kind::SwitchOutputDouble:
        switchSymbol(p, 9.5);
        switchSymbol(p, 20.5);
        break;
    case Kind::ThreeWay:
        track(p, QPointF(1, 12), QPointF(23, 12));
        branch(p, QPointF(4, 12), QPointF(13, 12), QPointF(22, 3.5));
        branch(p, QPointF(4, 12), QPointF(13, 12), QPointF(22, 20.5));
        break;
    case Kind::DoubleSlipTwoDrives: doubleSlip(p, 2); break;
    case Kind::DoubleSlipOneDrive: doubleSlip(p, 1); break;
    case Kind::LightHp01: lightSignal(p, {kRed, kGreen}, false, false); break;
    case Kind::LightHp02: lightSignal(p, {kRed, kGreen, kYellow}, false, false); break;
    case Kind::LightHp012: lightSignal(p, {kGreen, kRed, kYellow}, false, false); break;
    case Kind::LightHp012Sh01: lightSignal(p, {kGreen, kRed, kYellow}, true, false); break;
    case Kind::LightSh01: shuntingLightSignal(p, false); break;
    case Kind::FormHp01: formSignal(p, 1, false); break;
    case Kind::FormHp02: formSignal(p, 2, false); break;
    case Kind::FormHp012: formSignal(p, 3, false); break;
    case Kind::FormHp012Sh01: formSignal(p, 3, true); break;
    case Kind::FormSh01: shuntingDisc(p); break;
    case Kind::UrcLightHp01: lightSignal(p, {kRed, kGreen}, false, true); break;
    case Kind::UrcLightHp012: lightSignal(p, {kGreen, kRed, kYellow}, false, true); break;
    case Kind::UrcLightHp012Sh01: lightSignal(p, {kGreen, kRed, kYellow}, true, true); break;
    case Kind::UrcLightSh01: shuntingLightSignal(p, true); break;
    case Kind::TransferTable: transferTable(p); break;
    case Kind::TurntableOld: turntable(p, false); break;
    case Kind::TurntableDigital: turntable(p, true); break;
    case Kind::StreetLamp: streetLamp(p, false); break;
    case Kind::StreetNeon: streetLamp(p, true); break;
    case Kind::MastLight: mastLight(p); break;
    case Kind::Lamp: bulb(p); break;
    case Kind::Neon: neonTube(p); break;
    case Kind::Crossbuck: crossbuck(p); break;
    case Kind::Barrier: barrier(p); break;
    }
}

} // namespace

bool Exists(int number)
{
    // Uses the same lookup as Draw, so Exists(n) is true exactly when Draw(n) gives a non-null
    // image.
    return find(number) != nullptr;
}

QImage Draw(int number)
{
    const Numbered *entry = find(number);
    // An unknown number returns a null QImage without painting anything.
    if (!entry)
        return {};
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Antialiasing matters at 24 pixels, where the routines use fractional coordinates such as 0.5
    // and 3.6.
    painter.setRenderHint(QPainter::Antialiasing);
    drawKind(painter, entry->kind);
    return picture;
}

} // namespace AccessoryPictures
