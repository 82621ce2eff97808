/*
 * Paints the function-icon pictograms into a given box. draw picks one of four routes. Glyphs
 * listed in kFontGlyphs become one character of the pictogram font, or a rounded tile with their
 * fallback letters when no family is given. Letters and TextField draw the label text. Every other
 * glyph is painted by its own function on a Grid, which maps a 16 x 16 coordinate square centred
 * in the box and restores the painter when it goes out of scope. pictogramFamily finds the font
 * once per process, first among installed families and then by loading known font files, and
 * callers pass its result back into draw as fontGlyph's family.
 */
#include "core/FunctionIconGlyphs.h"

#include "core/StartupTrace.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace FunctionIconGlyphs {

namespace {

// A font pictogram: its code point in Font Awesome 4.7, and the letters of its
// tile when the font is missing.
struct FontGlyph
{
    // The enum value this entry serves; fontGlyph matches on it.
    Glyph glyph;
    // A single UTF-16 unit, turned into a one-character string by drawFontGlyph.
    char16_t code;
    // Latin-1 text for drawLetterTile; single-character entries get a larger font there than
    // longer ones.
    const char *letters;
};

// fontGlyph returns the first matching entry, so only the first entry for a glyph is ever used. A
// glyph absent from this table goes on to the Letters, TextField or Grid paths in draw.
constexpr FontGlyph kFontGlyphs[] = {
    {Glyph::Lamp, 0xf0eb, "Li"},        {Glyph::Bell, 0xf0f3, "Bl"},       {Glyph::Speaker, 0xf028, "Sn"},
    {Glyph::SpeakerLow, 0xf027, "Sn"},  {Glyph::Music, 0xf001, "Mu"},      {Glyph::Fire, 0xf06d, "Fi"},
    {Glyph::Cloud, 0xf0c2, "Cl"},       {Glyph::Cog, 0xf013, "Co"},        {Glyph::Cogs, 0xf085, "Co"},
    {Glyph::Wrench, 0xf0ad, "Wr"},      {Glyph::Person, 0xf007, "Pe"},     {Glyph::People, 0xf0c0, "Pp"},
    {Glyph::Sun, 0xf185, "Su"},         {Glyph::Moon, 0xf186, "Mo"},       {Glyph::Drop, 0xf043, "Dr"},
    {Glyph::Clock, 0xf017, "Ti"},       {Glyph::Info, 0xf05a, "i"},        {Glyph::Warning, 0xf071, "!"},
    {Glyph::Arrows, 0xf047, "+"},       {Glyph::ArrowUp, 0xf062, "^"},     {Glyph::ArrowDown, 0xf063, "v"},
    {Glyph::ArrowLeft, 0xf060, "<"},    {Glyph::ArrowRight, 0xf061, ">"},  {Glyph::ArrowsV, 0xf07d, "|"},
    {Glyph::ArrowsH, 0xf07e, "<>"},     {Glyph::Exchange, 0xf0ec, "<>"},   {Glyph::Refresh, 0xf021, "Tu"},
    {Glyph::Play, 0xf04b, ">"},         {Glyph::Pause, 0xf04c, "||"},      {Glyph::Stop, 0xf04d, "St"},
    {Glyph::Forward, 0xf04e, ">>"},     {Glyph::Backward, 0xf04a, "<<"},   {Glyph::Magnet, 0xf076, "Ma"},
    {Glyph::Bolt, 0xf0e7, "El"},        {Glyph::Train, 0xf238, "Tr"},      {Glyph::Ship, 0xf21a, "Sh"},
    {Glyph::Building, 0xf1ad, "Bu"},    {Glyph::Columns, 0xf19c, "St"},    {Glyph::Home, 0xf015, "Ho"},
    {Glyph::Tacho, 0xf0e4, "Ta"},       {Glyph::Thermometer, 0xf2c9, "He"}, {Glyph::Snowflake, 0xf2dc, "Co"},
    {Glyph::Microphone, 0xf130, "Mi"},  {Glyph::Comment, 0xf075, "Sp"},    {Glyph::Bullhorn, 0xf0a1, "An"},
    {Glyph::Gavel, 0xf0e3, "Ha"},       {Glyph::Brush, 0xf1fc, "Br"},      {Glyph::Link, 0xf0c1, "Cp"},
    {Glyph::LinkBroken, 0xf127, "Tx"},  {Glyph::Glass, 0xf000, "Ba"},      {Glyph::Cutlery, 0xf0f5, "Ki"},
    {Glyph::Suitcase, 0xf0f2, "Lu"},    {Glyph::Podcast, 0xf2ce, "Ra"},    {Glyph::Wifi, 0xf1eb, "Rf"},
    {Glyph::Random, 0xf074, "Rn"},      {Glyph::Hourglass, 0xf252, "De"},  {Glyph::Battery, 0xf240, "Ac"},
    {Glyph::Plus, 0xf067, "+"},         {Glyph::Minus, 0xf068, "-"},       {Glyph::Flag, 0xf024, "Fl"},
    {Glyph::Industry, 0xf275, "In"},    {Glyph::Truck, 0xf0d1, "Lo"},      {Glyph::Cubes, 0xf1b3, "Ld"},
    {Glyph::Hand, 0xf256, "Sf"},        {Glyph::ListOl, 0xf0cb, "Sq"},     {Glyph::CodeFork, 0xf126, "Br"},
    {Glyph::Shield, 0xf132, "Sa"},      {Glyph::Ban, 0xf05e, "Ig"},        {Glyph::Sliders, 0xf1de, "Sh"},
    {Glyph::ToggleOn, 0xf205, "On"},    {Glyph::ToggleOff, 0xf204, "Of"},
};

// A linear search over the table. nullptr tells draw the glyph is not a font pictogram, which
// holds for None, Letters, TextField and every drawn glyph.
const FontGlyph *fontGlyph(Glyph glyph)
{
    for (const FontGlyph &entry : kFontGlyphs) {
        if (entry.glyph == glyph)
            return &entry;
    }
    return nullptr;
}

// Returns the family name to hand to QFont, or an empty string when neither the installed family
// nor any listed file yields one; an empty result makes draw fall back to letter tiles.
QString findPictogramFamily()
{
    const QString family = QStringLiteral("FontAwesome");
    if (QFontDatabase::families().contains(family))
        return family;
    // Not registered with the system's font configuration: the package's own
    // files, where Debian puts them.
    const char *const files[] = {
        "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
        "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf",
        "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf",
    };
    for (const char *file : files) {
        const QString path = QString::fromLatin1(file);
        if (!QFile::exists(path))
            continue;
        // Registers the file for this process only; a negative id means the file could not be
        // loaded, so the next path is tried.
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        // The name reported for the loaded file is returned, not the name searched for above, so
        // QFont gets whatever family the file registered; a file that reports no family is
        // skipped.
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        if (!loaded.isEmpty())
            return loaded.first();
    }
    return {};
}

// The drawn pictograms are laid out on a 16 x 16 grid scaled into their box.
class Grid
{
public:
    // Saves the painter state, then maps grid units onto the largest square centred in the box.
    // Example: box (10, 1, 18, 14) gives side 14, origin (12, 1) and scale 0.875, so grid point
    // (16, 16) lands at (26, 15). All drawing through this Grid is in grid units until the
    // destructor runs.
    Grid(QPainter &painter, const QRectF &box, const QColor &ink)
        : m_painter(painter)
        , m_ink(ink)
    {
        m_painter.save();
        const double side = std::min(box.width(), box.height());
        m_painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
        m_painter.scale(side / 16.0, side / 16.0);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }
    // Undoes the constructor's save, so the translate, scale, pen, brush and antialiasing set
    // while drawing do not leak into the caller's painter.
    ~Grid() { m_painter.restore(); }

    QPainter &painter() { return m_painter; }
    const QColor &ink() const { return m_ink; }

    // Selects outline mode: round caps and joins, no brush. The width is in grid units, so it
    // scales with the box. A following drawEllipse or drawRect only outlines, which is why disc
    // serves both as ring and as dot depending on which mode was last chosen.
    void stroke(double width, const QColor &colour)
    {
        m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setBrush(Qt::NoBrush);
    }
    void stroke(double width) { stroke(width, m_ink); }
    // Selects solid shapes with no outline; each mode stays in force until stroke or fill is
    // called again.
    void fill(const QColor &colour)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
    }
    void fill() { fill(m_ink); }
    void line(double x1, double y1, double x2, double y2) { m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void polygon(std::initializer_list<QPointF> points) { m_painter.drawPolygon(QPolygonF(points)); }
    void polyline(std::initializer_list<QPointF> points) { m_painter.drawPolyline(QPolygonF(points)); }
    // Circle of radius r around (x, y), filled or outlined according to the last stroke or fill
    // call.
    void disc(double x, double y, double r) { m_painter.drawEllipse(QPointF(x, y), r, r); }

private:
    QPainter &m_painter;
    // The colour the parameterless stroke and fill use.
    QColor m_ink;
};

// Fixed colours used regardless of the icon's ink, for bulbs, warning red, white highlights and
// window glass.
const QColor kLampYellow(0xf5, 0xc2, 0x00);
const QColor kRed(0xd4, 0x1e, 0x16);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kGlass(0xbf, 0xdf, 0xfa);

// Sets a bold font of the given pixel size, derived from the painter's current font, and leaves
// that font and the pen in place; each caller in this file saves and restores the painter around
// it or is inside a Grid.
void drawLettersIn(QPainter &painter, const QRectF &box, const QString &text, const QColor &ink, int pixelSize)
{
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Fallback for font pictograms: a rounded square one pixel smaller than the box's shorter side,
// centred, with the letters inside. Example: a 14 x 14 box gives side 13; two letters get int(13 *
// 0.55) = 7 px, one letter int(13 * 0.75) = 9 px.
void drawLetterTile(QPainter &painter, const QRectF &box, const QString &letters, const QColor &ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height()) - 1;
    const QRectF tile(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tile, 2, 2);
    drawLettersIn(painter, tile, letters, ink, letters.size() > 1 ? int(side * 0.55) : int(side * 0.75));
    painter.restore();
}

// The pixel size equals the box's shorter side, so a 14 x 14 box asks for a 14 px font; drawText's
// centring places the character.
void drawFontGlyph(QPainter &painter, const FontGlyph &entry, const QRectF &box, const QColor &ink,
                   const QString &family)
{
    QFont font(family);
    font.setPixelSize(int(std::min(box.width(), box.height())));
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, QString(QChar(entry.code)));
    painter.restore();
}

// --- the drawn pictograms ---

void headlight(Grid &g)
{
    g.fill();
    // drawChord angles are in sixteenths of a degree: starting at 90° (top) and sweeping 180°
    // counterclockwise gives the left half of the disc as the lamp body, its flat side at x 5.5;
    // the three beams start just right of it.
    g.painter().drawChord(QRectF(0.5, 3, 10, 10), 90 * 16, 180 * 16);
    g.stroke(1.5);
    g.line(7.5, 5, 15, 3);
    g.line(7.5, 8, 15.5, 8);
    g.line(7.5, 11, 15, 13);
}

void coach(Grid &g)
{
    g.fill();
    g.painter().drawRoundedRect(QRectF(0.5, 2.5, 15, 9.5), 1.8, 1.8);
    g.fill(kLampYellow);
    // Three windows at fixed x positions and a narrower one at the right end, in lamp yellow;
    // fill() afterwards returns to the ink for the wheels.
    for (double x : {2.0, 5.7, 9.4})
        g.painter().drawRect(QRectF(x, 4.5, 2.8, 3.2));
    g.painter().drawRect(QRectF(13.1, 4.5, 1.6, 3.2));
    g.fill();
    g.disc(4.2, 13.5, 1.8);
    g.disc(11.8, 13.5, 1.8);
}

void wheels(Grid &g)
{
    g.stroke(1.5);
    g.disc(4.2, 8, 3.8);
    g.disc(11.8, 8, 3.8);
    g.stroke(1.2);
    g.line(4.2, 8, 11.8, 8);
    g.stroke(1.6);
    g.line(0, 14.4, 16, 14.4);
    g.fill();
    g.disc(4.2, 8, 1.2);
    g.disc(11.8, 8, 1.2);
}

void threeLamps(Grid &g)
{
    // Sets its own pen instead of calling stroke, so the rings stay dark grey whatever the ink.
    // With the default ink the lamps are white, otherwise they take the ink.
    g.painter().setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
    g.painter().setBrush(g.ink() == kDefaultInk ? kWhite : g.ink());
    g.disc(8, 3.8, 2.6);
    g.disc(3.4, 12, 2.6);
    g.disc(12.6, 12, 2.6);
}

void plate(Grid &g)
{
    g.stroke(1.3);
    g.painter().drawRoundedRect(QRectF(0.8, 3.5, 14.4, 9), 1.5, 1.5);
    g.stroke(1.5);
    for (double x : {4.5, 8.0, 11.5})
        g.line(x, 6, x, 10);
}

void ceilingLamp(Grid &g)
{
    g.stroke(1.2);
    g.line(8, 0, 8, 3.5);
    g.fill(kLampYellow);
    // Lower half of a small ellipse (start 180°, sweep 180°), the bulb under the shade; it is
    // painted first so the shade polygon covers its top.
    g.painter().drawChord(QRectF(5.5, 6.5, 5, 4), 180 * 16, 180 * 16);
    g.fill();
    g.polygon({{2.5, 9}, {13.5, 9}, {10.5, 3.5}, {5.5, 3.5}});
    g.stroke(1.2);
    g.line(4.5, 11.5, 3, 14.5);
    g.line(8, 12, 8, 15.5);
    g.line(11.5, 11.5, 13, 14.5);
}

void deskLamp(Grid &g)
{
    g.stroke(1.8);
    g.line(2, 15, 9, 15);
    g.stroke(1.4);
    g.polyline({{5, 14.5}, {3.5, 8.5}, {9, 4.5}});
    g.fill();
    g.polygon({{7.5, 2}, {14.5, 5.5}, {11.5, 8.5}});
    // The light rays use a darkened lamp yellow rather than the ink; darker(115) lowers the
    // brightness by the factor 100/115.
    g.stroke(1.0, kLampYellow.darker(115));
    g.line(12.5, 9.5, 14, 12);
    g.line(14.5, 8, 16, 10);
}

void stairs(Grid &g)
{
    g.fill();
    g.polygon({{0.5, 15}, {0.5, 12}, {4, 12}, {4, 8.5}, {7.5, 8.5}, {7.5, 5}, {11, 5}, {11, 1.5},
               {15.5, 1.5}, {15.5, 15}});
}

void crane(Grid &g)
{
    g.stroke(1.5);
    g.line(4, 15, 4, 2);
    g.line(1, 2.5, 15.5, 2.5);
    g.line(4, 7, 9, 2.5);
    g.line(1.5, 15, 6.5, 15);
    g.stroke(1.0);
    g.line(13.5, 2.5, 13.5, 9);
    g.stroke(1.3);
    // The hook hangs from the end of the rope at (13.5, 9) and curls back up to the left.
    QPainterPath hook;
    hook.moveTo(13.5, 9);
    hook.cubicTo(13.5, 12.5, 10.5, 12.5, 10.8, 10);
    g.painter().drawPath(hook);
}

void hook(Grid &g)
{
    g.stroke(1.3);
    g.disc(8, 2, 1.5);
    g.stroke(2.0);
    QPainterPath path;
    path.moveTo(8, 3.5);
    path.lineTo(8, 9.5);
    // Shank down from the eye, then one cubic curve round the bottom and up to the tip, ending
    // with a short barb back to the left.
    path.cubicTo(8, 15.5, 14.5, 15.5, 14, 10);
    path.lineTo(12, 11.5);
    g.painter().drawPath(path);
}

void pantograph(Grid &g)
{
    g.stroke(0.9);
    g.line(0, 1, 16, 1);
    g.stroke(1.8);
    g.line(2.5, 3, 13.5, 3);
    g.stroke(1.4);
    // In stroke mode the four points give an outlined diamond, the folding arms between the head
    // bar and the base.
    g.polygon({{8, 3.4}, {3.5, 8.6}, {8, 13.4}, {12.5, 8.6}});
    g.fill();
    g.painter().drawRect(QRectF(1.5, 13.6, 13, 2));
}

void door(Grid &g)
{
    g.stroke(1.4);
    // Frame outlined, knob filled near the right edge.
    g.painter().drawRect(QRectF(3.5, 1, 9, 14));
    g.fill();
    g.disc(10.3, 8.5, 1.1);
}

void doorOpen(Grid &g)
{
    g.stroke(1.2);
    g.painter().drawRect(QRectF(3.5, 1, 9, 14));
    g.fill();
    // The open leaf as a filled quadrilateral hinged on the frame's left edge and shorter at its
    // free edge.
    g.polygon({{3.5, 1}, {9.5, 3}, {9.5, 13}, {3.5, 15}});
}

void window(Grid &g)
{
    // Glass is filled first and the same rectangle is then outlined, so the frame and its cross
    // bars sit on top of the fill.
    g.fill(kGlass);
    g.painter().drawRect(QRectF(1.5, 1.5, 13, 13));
    g.stroke(1.4);
    g.painter().drawRect(QRectF(1.5, 1.5, 13, 13));
    g.line(8, 1.5, 8, 14.5);
    g.line(1.5, 8, 14.5, 8);
}

void whistle(Grid &g)
{
    // A pea whistle: round chamber, mouth tube to the left, a slot on top.
    g.fill();
    g.disc(10, 9.5, 5.5);
    g.painter().drawRoundedRect(QRectF(0.5, 4, 10, 4.2), 1, 1);
    // White slot and hole are painted over the ink body, so they read as openings.
    g.fill(kWhite);
    g.painter().drawRect(QRectF(7.6, 6.3, 2.6, 1.6));
    g.disc(10, 10.4, 1.5);
    g.stroke(1.0);
    g.line(3, 1.5, 4.5, 3);
    g.line(6.5, 0.6, 7, 2.8);
}

void horn(Grid &g)
{
    g.fill();
    QPainterPath path;
    path.moveTo(0.5, 6.6);
    path.lineTo(6, 6.8);
    // Bell of the horn: the upper and lower outlines widen along two cubic curves from the narrow
    // tube to the rim at x 13.8.
    path.cubicTo(9.5, 6.4, 12, 4, 13.8, 1.5);
    path.lineTo(13.8, 14.5);
    path.cubicTo(12, 12, 9.5, 9.6, 6, 9.2);
    path.lineTo(0.5, 9.4);
    path.closeSubpath();
    g.painter().drawPath(path);
    g.painter().drawRoundedRect(QRectF(13.6, 0.8, 2, 14.4), 0.8, 0.8);
}

void brake(Grid &g)
{
    g.stroke(1.6);
    g.disc(6.5, 8, 5.3);
    g.fill();
    g.disc(6.5, 8, 1.3);
    // The brake block beside the wheel, as a filled rounded bar.
    g.painter().drawRoundedRect(QRectF(12.8, 3.2, 2.8, 9.6), 1, 1);
}

void buffer(Grid &g)
{
    g.fill();
    g.painter().drawRect(QRectF(0.3, 2, 1.6, 12));
    g.painter().drawRect(QRectF(1.9, 6.6, 4.2, 2.8));
    g.painter().drawRoundedRect(QRectF(6, 2.5, 1.8, 11), 0.8, 0.8);
    g.painter().drawRoundedRect(QRectF(8.2, 2.5, 1.8, 11), 0.8, 0.8);
    g.painter().drawRect(QRectF(9.9, 6.6, 4.2, 2.8));
    g.painter().drawRect(QRectF(14.1, 2, 1.6, 12));
}

void tracks(Grid &g)
{
    g.stroke(1.2);
    for (double x : {2.0, 6.0, 10.0, 14.0})
        g.line(x, 2.5, x, 13.5);
    g.stroke(1.6);
    g.line(0, 5, 16, 5);
    g.line(0, 11, 16, 11);
}

void turnout(Grid &g)
{
    g.stroke(2.0);
    g.line(0.5, 12.5, 15.5, 12.5);
    QPainterPath branch;
    branch.moveTo(3, 12.5);
    branch.quadTo(10, 12.5, 15.5, 4);
    g.painter().drawPath(branch);
}

void curve(Grid &g)
{
    // A quarter circle of track round the lower right corner.
    const QPointF centre(15, 15);
    g.stroke(1.4);
    // Both arcs are centred on (15, 15), the same point as centre: the outer rectangle of side 28
    // has radius 14, the inner of side 18 radius 9. Start 90° with a 90° sweep draws the
    // upper-left quarter, the part inside the grid.
    g.painter().drawArc(QRectF(1, 1, 28, 28), 90 * 16, 90 * 16);
    g.painter().drawArc(QRectF(6, 6, 18, 18), 90 * 16, 90 * 16);
    g.stroke(1.0);
    // Sleepers run from radius 7.5 to 15.5, past both rails. fromPolar counts angles
    // counterclockwise from the positive x axis with y pointing down, so 98° to 167° fall up and
    // to the left of the centre.
    for (double angle : {98.0, 121.0, 144.0, 167.0})
        g.painter().drawLine(QLineF::fromPolar(7.5, angle).translated(centre).p2(),
                             QLineF::fromPolar(15.5, angle).translated(centre).p2());
}

void sand(Grid &g)
{
    g.fill();
    QPainterPath heap;
    heap.moveTo(0.5, 15);
    heap.cubicTo(3.5, 6.5, 12.5, 6.5, 15.5, 15);
    heap.closeSubpath();
    g.painter().drawPath(heap);
    // Four grains above the heap.
    g.disc(8, 2, 0.9);
    g.disc(5.6, 4.2, 0.9);
    g.disc(10.4, 4.2, 0.9);
    g.disc(8, 5.6, 0.8);
}

void steam(Grid &g)
{
    g.stroke(1.5);
    for (double x : {4.0, 8.0, 12.0}) {
        QPainterPath wave;
        wave.moveTo(x, 15);
        // Each plume rises from y 15 to 0.8 in two S-shaped cubics around its own x, giving three
        // wavy lines.
        wave.cubicTo(x - 2.8, 12, x + 2.8, 9, x, 6);
        wave.cubicTo(x - 2.2, 3.8, x + 1.5, 2, x + 0.5, 0.8);
        g.painter().drawPath(wave);
    }
}

void air(Grid &g)
{
    g.stroke(1.5);
    QPainterPath path;
    path.moveTo(0.5, 5.5);
    path.lineTo(11, 5.5);
    // Two moveTo calls start new subpaths inside one path, so the three gusts draw as separate
    // lines in one call; the top and bottom ones end in curls.
    path.cubicTo(14, 5.5, 14, 1.5, 11.5, 1.8);
    path.moveTo(0.5, 9);
    path.lineTo(13, 9);
    path.moveTo(0.5, 12.5);
    path.lineTo(9, 12.5);
    path.cubicTo(12, 12.5, 12, 16, 9.8, 15.6);
    g.painter().drawPath(path);
}

void coal(Grid &g)
{
    // A white pen outlines each lump, so overlapping lumps stay distinguishable; the brush is the
    // ink.
    g.painter().setPen(QPen(kWhite, 0.7));
    g.painter().setBrush(g.ink());
    g.polygon({{4.5, 9}, {5.5, 4}, {10, 3}, {12, 7.5}, {9, 9.5}});
    g.polygon({{0.5, 15}, {1.8, 9.5}, {6.5, 8.5}, {8.8, 12.5}, {7.2, 15.2}});
    g.polygon({{7.6, 15.2}, {9, 10}, {13.5, 9}, {15.6, 13.5}, {14, 15.2}});
}

void piston(Grid &g)
{
    g.stroke(1.3);
    // Cylinder outline, filled piston head, rod to the right and a filled crosshead block at its
    // end.
    g.painter().drawRect(QRectF(0.8, 3.5, 9, 9));
    g.fill();
    g.painter().drawRect(QRectF(5, 4.5, 1.8, 7));
    g.stroke(1.6);
    g.line(6.8, 8, 15, 8);
    g.fill();
    g.painter().drawRect(QRectF(12.5, 6.2, 3, 3.6));
}

void gate(Grid &g)
{
    g.fill();
    g.painter().drawRect(QRectF(1, 0.8, 14, 2.6));
    g.stroke(1.2);
    g.line(2.5, 3.4, 2.5, 15);
    g.line(13.5, 3.4, 13.5, 15);
    // Slats between the two posts, below the filled top box.
    for (double y : {5.5, 8.0, 10.5, 13.0})
        g.line(2.5, y, 13.5, y);
}

void fan(Grid &g)
{
    g.stroke(1.2);
    g.disc(8, 8, 7.2);
    g.fill();
    // Each blade is drawn in a rotated copy of the grid; the save and restore reset the rotation
    // each time, so the blades stand at 15°, 135° and 255° instead of accumulating.
    for (int blade = 0; blade < 3; ++blade) {
        g.painter().save();
        g.painter().translate(8, 8);
        g.painter().rotate(120.0 * blade + 15);
        g.painter().drawEllipse(QRectF(-1.8, -6.2, 3.6, 6.2));
        g.painter().restore();
    }
    // White hub painted over the blades' common root.
    g.fill(kWhite);
    g.disc(8, 8, 0.9);
}

void pump(Grid &g)
{
    g.stroke(1.4);
    g.disc(7.5, 8.5, 5.8);
    g.fill();
    // Filled triangle pointing right inside the ring, with pipes leaving at the top right and
    // bottom left.
    g.polygon({{4.8, 4.8}, {4.8, 12.2}, {12.8, 8.5}});
    g.stroke(1.6);
    g.line(7.5, 2.7, 15.5, 2.7);
    g.line(2, 15.3, 13, 15.3);
}

void valve(Grid &g)
{
    g.fill();
    // Two triangles meeting tip to tip at (8, 10), with a stem and handwheel bar rising from that
    // point.
    g.polygon({{0.5, 6}, {0.5, 14}, {8, 10}});
    g.polygon({{15.5, 6}, {15.5, 14}, {8, 10}});
    g.stroke(1.4);
    g.line(8, 10, 8, 3);
    g.stroke(1.8);
    g.line(4.5, 2.5, 11.5, 2.5);
}

void generator(Grid &g)
{
    g.stroke(1.4);
    g.disc(8, 8, 6.8);
    QPainterPath wave;
    wave.moveTo(3.6, 8);
    // One wave period across the circle, made of two cubic halves that meet at the centre.
    wave.cubicTo(5.2, 3.8, 6.4, 3.8, 8, 8);
    wave.cubicTo(9.6, 12.2, 10.8, 12.2, 12.4, 8);
    g.painter().drawPath(wave);
}

void motor(Grid &g)
{
    g.stroke(1.4);
    g.disc(8, 8, 6.8);
    // The letter is drawn while the Grid's scale is active, so the 9 px size is in grid units and
    // follows the box size.
    drawLettersIn(g.painter(), QRectF(2, 2, 12, 12), QStringLiteral("M"), g.ink(), 9);
}

void crank(Grid &g)
{
    g.stroke(1.5);
    g.disc(4.5, 11, 3);
    g.stroke(2.0);
    g.line(4.5, 11, 12, 4.5);
    g.fill();
    g.painter().drawRoundedRect(QRectF(11, 0.5, 2.4, 6.5), 1, 1);
    g.disc(4.5, 11, 1.0);
}

void wiper(Grid &g)
{
    g.stroke(1.0);
    // Arc of radius 12 around (8, 14), from 25° to 155°: the swept area above the wiper's pivot.
    g.painter().drawArc(QRectF(-4, 2, 24, 24), 25 * 16, 130 * 16);
    g.stroke(1.9);
    g.line(8, 14.5, 3, 4);
    g.fill();
    g.disc(8, 14.5, 1.4);
}

void shovel(Grid &g)
{
    g.stroke(1.5);
    g.line(14, 2, 8, 8);
    g.line(12.5, 0.8, 15.3, 3.6);
    g.fill();
    g.polygon({{7.2, 6.2}, {9.8, 8.8}, {5, 15}, {1, 11}});
}

void fuelPump(Grid &g)
{
    g.fill();
    g.painter().drawRoundedRect(QRectF(1.5, 1.5, 8.5, 13), 1.2, 1.2);
    g.fill(kWhite);
    g.painter().drawRect(QRectF(3, 3.2, 5.5, 3.3));
    g.stroke(1.3);
    g.polyline({{10, 6}, {13.5, 6}, {13.5, 12.5}, {12, 13.5}});
    g.stroke(1.6);
    g.line(0.5, 15.2, 11, 15.2);
}

void saw(Grid &g)
{
    g.fill();
    QPainterPath blade;
    blade.moveTo(0.8, 13.5);
    blade.lineTo(10.5, 4.5);
    blade.lineTo(12.5, 7.5);
    blade.lineTo(2.5, 15.5);
    blade.closeSubpath();
    g.painter().drawPath(blade);
    g.stroke(1.4);
    g.painter().drawRoundedRect(QRectF(10.5, 1, 4.8, 6), 1.5, 1.5);
}

void drill(Grid &g)
{
    g.fill();
    g.painter().drawRoundedRect(QRectF(1.5, 3, 10, 5), 1.5, 1.5);
    g.painter().drawRect(QRectF(11.5, 4.3, 2, 2.4));
    g.polygon({{4, 7.5}, {8, 7.5}, {9, 14.5}, {5, 14.5}});
    g.stroke(1.0);
    g.line(13.5, 5.5, 16, 5.5);
}

void disc(Grid &g)
{
    g.stroke(1.6);
    g.disc(7, 7, 5.8);
    g.fill();
    g.disc(7, 7, 1.6);
    // Sparks in a fixed orange, whatever the ink.
    g.stroke(1.0, QColor(0xe0, 0x7a, 0x10));
    g.line(12, 12, 15.5, 14);
    g.line(11, 13, 13, 15.8);
    g.line(12.8, 10.8, 15.8, 11.5);
}

void tunnel(Grid &g)
{
    g.fill();
    QPainterPath portal;
    portal.moveTo(0.5, 15.5);
    portal.lineTo(0.5, 8);
    // arcTo from 180° with a sweep of −180° runs clockwise over the top of the outer circle from
    // left to right; the inner arc from 0° to 180° runs back from right to left, so the single
    // closed outline leaves the opening unfilled.
    portal.arcTo(QRectF(0.5, 0.5, 15, 15), 180, -180);
    portal.lineTo(15.5, 15.5);
    portal.lineTo(11.5, 15.5);
    portal.lineTo(11.5, 9.5);
    portal.arcTo(QRectF(4.5, 5.5, 7, 8), 0, 180);
    portal.lineTo(4.5, 15.5);
    portal.closeSubpath();
    g.painter().drawPath(portal);
}

void crossbuck(Grid &g)
{
    // Two boards tilted by +38° and −38° about the centre, the second painted over the first. Each
    // has a red outline, white face and red end stripes, independent of the ink.
    for (double angle : {38.0, -38.0}) {
        g.painter().save();
        g.painter().translate(8, 8);
        g.painter().rotate(angle);
        g.painter().setPen(QPen(kRed, 1.1));
        g.painter().setBrush(kWhite);
        g.painter().drawRect(QRectF(-8.4, -2.3, 16.8, 4.6));
        g.painter().setPen(Qt::NoPen);
        g.painter().setBrush(kRed);
        g.painter().drawRect(QRectF(-8.4, -0.8, 4, 1.6));
        g.painter().drawRect(QRectF(4.4, -0.8, 4, 1.6));
        g.painter().restore();
    }
}

void turtle(Grid &g)
{
    g.fill();
    // Upper half of an ellipse (0° to 180°) as the shell, with head, legs and tail drawn
    // separately.
    g.painter().drawChord(QRectF(1, 2.5, 12.5, 14), 0, 180 * 16);
    g.painter().drawEllipse(QRectF(12.2, 6.2, 3.8, 3.4));
    g.painter().drawRoundedRect(QRectF(2, 9.2, 2.8, 4.5), 1, 1);
    g.painter().drawRoundedRect(QRectF(9.6, 9.2, 2.8, 4.5), 1, 1);
    g.stroke(1.2);
    g.line(1.4, 9.2, 0.2, 10.8);
    g.stroke(0.8, kWhite);
    // Shell markings in white over the filled shell.
    g.polyline({{3.4, 9.2}, {5, 5.8}, {9.5, 5.8}, {11.1, 9.2}});
    g.line(7.25, 2.6, 7.25, 5.8);
}

void snail(Grid &g)
{
    g.fill();
    g.painter().drawRoundedRect(QRectF(0.3, 12.4, 15.4, 3), 1.5, 1.5);
    g.polygon({{0.6, 13}, {3.6, 13}, {3.2, 7.5}, {1.4, 7.5}});
    g.disc(9.8, 7.4, 5.6);
    g.stroke(1.0);
    g.line(1.6, 7.8, 0.4, 4.2);
    g.line(2.8, 7.8, 3.8, 4.2);
    g.stroke(1.2, kWhite);
    QPainterPath spiral;
    spiral.moveTo(9.8, 7.4);
    // From the shell centre, two arcs of growing radius (1.5, then 3.5) run clockwise and join
    // into a white spiral over the filled shell.
    spiral.arcTo(QRectF(8.3, 5.9, 3, 3), 180, -270);
    spiral.arcTo(QRectF(6.3, 3.9, 7, 7), 90, -200);
    g.painter().drawPath(spiral);
}

void weight(Grid &g, bool filled)
{
    // stroke leaves the brush empty, so the ring is always an outline; when filled, the brush is
    // set to the ink only before the body, which then gets both fill and outline.
    g.stroke(1.5);
    g.painter().drawEllipse(QRectF(5.5, 1, 5, 4.6));
    if (filled)
        g.painter().setBrush(g.ink());
    g.polygon({{3.5, 5.6}, {12.5, 5.6}, {15, 15}, {1, 15}});
}

} // namespace

// The search runs on the first call only, inside a StartupTrace::Step named icon font. A
// function-local static is initialised once, even with concurrent first calls, and every later
// call returns that same result, empty included.
QString pictogramFamily()
{
    static const QString family = [] {
        StartupTrace::Step finding("icon font");
        return findPictogramFamily();
    }();
    return family;
}

void draw(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &ink, const QString &fontFamily,
          const QString &label)
{
    // None draws nothing, not even a tile.
    if (glyph == Glyph::None)
        return;
    // Font pictograms are handled first: with an empty family the letter tile stands in for the
    // character.
    if (const FontGlyph *entry = fontGlyph(glyph)) {
        if (fontFamily.isEmpty())
            drawLetterTile(painter, box, QString::fromLatin1(entry->letters), ink);
        else
            drawFontGlyph(painter, *entry, box, ink, fontFamily);
        return;
    }
    if (glyph == Glyph::Letters) {
        painter.save();
        // Labels longer than two characters get 9 px, others 11 px: "AUX" gets 9, "CV" gets 11.
        drawLettersIn(painter, box, label, ink, label.size() > 2 ? 9 : 11);
        painter.restore();
        return;
    }
    if (glyph == Glyph::TextField) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // The field is inset by half a pixel at the sides and 1.5 at top and bottom, so with
        // whole-number box edges its 1 px outline falls on whole pixels.
        const QRectF field = box.adjusted(0.5, 1.5, -0.5, -1.5);
        painter.setPen(QPen(ink, 1.0));
        painter.setBrush(kWhite);
        painter.drawRect(field);
        // The digits are centred in the field less 2 px on the left and 5 px on the right, which
        // keeps them clear of the caret drawn 3 px inside the right edge.
        const QRectF digits = field.adjusted(2, 0, -5, 0);
        drawLettersIn(painter, digits, label, ink, 9);
        painter.setPen(QPen(QColor(0x1f, 0x5f, 0xd0), 1.2));
        const double caret = field.right() - 3;
        painter.drawLine(QPointF(caret, field.top() + 2), QPointF(caret, field.bottom() - 2));
        painter.restore();
        return;
    }

    // Every remaining glyph is drawn in grid units; the Grid restores the painter when draw
    // returns.
    Grid g(painter, box, ink);
    switch (glyph) {
    case Glyph::Headlight: headlight(g); break;
    case Glyph::Coach: coach(g); break;
    case Glyph::Wheels: wheels(g); break;
    case Glyph::ThreeLamps: threeLamps(g); break;
    case Glyph::Plate: plate(g); break;
    case Glyph::CeilingLamp: ceilingLamp(g); break;
    case Glyph::DeskLamp: deskLamp(g); break;
    case Glyph::Stairs: stairs(g); break;
    case Glyph::Crane: crane(g); break;
    case Glyph::Hook: hook(g); break;
    case Glyph::Pantograph: pantograph(g); break;
    case Glyph::Door: door(g); break;
    case Glyph::DoorOpen: doorOpen(g); break;
    case Glyph::Window: window(g); break;
    case Glyph::Whistle: whistle(g); break;
    case Glyph::Horn: horn(g); break;
    case Glyph::Brake: brake(g); break;
    case Glyph::Buffer: buffer(g); break;
    case Glyph::Tracks: tracks(g); break;
    case Glyph::Turnout: turnout(g); break;
    case Glyph::Curve: curve(g); break;
    case Glyph::Sand: sand(g); break;
    case Glyph::Steam: steam(g); break;
    case Glyph::Air: air(g); break;
    case Glyph::Coal: coal(g); break;
    case Glyph::Piston: piston(g); break;
    case Glyph::Gate: gate(g); break;
    case Glyph::Fan: fan(g); break;
    case Glyph::Pump: pump(g); break;
    case Glyph::Valve: valve(g); break;
    case Glyph::Generator: generator(g); break;
    case Glyph::Motor: motor(g); break;
    case Glyph::Crank: crank(g); break;
    case Glyph::Wiper: wiper(g); break;
    case Glyph::Shovel: shovel(g); break;
    case Glyph::FuelPump: fuelPump(g); break;
    case Glyph::Saw: saw(g); break;
    case Glyph::Drill: drill(g); break;
    case Glyph::Disc: disc(g); break;
    case Glyph::Tunnel: tunnel(g); break;
    case Glyph::Crossbuck: crossbuck(g); break;
    case Glyph::Turtle: turtle(g); break;
    case Glyph::Snail: snail(g); break;
    case Glyph::Weight: weight(g, true); break;
    case Glyph::WeightOutline: weight(g, false); break;
    // Font and text glyphs have returned earlier; a value without a case draws nothing.
    default: break;
    }
}

} // namespace FunctionIconGlyphs
