/*
 * Draws the keyboard window's pictures in code: round key lamps, lit or unlit, in five colours,
 * and a grey tile for the strip under the key list. painters() builds one table that maps each
 * lower-case name to a drawing function, and a picture is drawn only when its function is called.
 * Every lamp is kLampSize square on a transparent background; the tile is opaque.
 */
#include "operate/KeyboardPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// A round lamp in a dark bezel: lit, its colour glows from an off-centre
// highlight; unlit, the same colour is dimmed and flat.
QImage lamp(QColor colour, bool lit)
{
    // Width and height are both kLampSize, so stacked lamps line up with the positions given in
    // the header.
    const int size = KeyboardPictures::kLampSize;
    QImage image = Pictures::transparentPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bezel(1.0, 1.0, size - 2.0, size - 2.0);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    painter.drawEllipse(bezel);

    // The glass sits 1.6 inside the bezel, leaving a grey ring. At size 16 the bezel is 14 wide
    // and the glass 10.8.
    const QRectF glass = bezel.adjusted(1.6, 1.6, -1.6, -1.6);
    // The gradient centre is shifted 1.5 up and to the left, which puts the glow off-centre. Its
    // radius of 0.7 times the glass width (about 7.6 at size 16) reaches past the edges, so the
    // rim gets the outer stop.
    QRadialGradient fill(glass.center() - QPointF(1.5, 1.5), glass.width() * 0.7);
    if (lit) {
        fill.setColorAt(0.0, colour.lighter(190));
        fill.setColorAt(0.45, colour);
        fill.setColorAt(1.0, colour.darker(140));
    } else {
        // An unlit lamp uses a much darker version of the same colour and only two stops, so it
        // looks flat next to the lit one.
        const QColor dim = colour.darker(260);
        fill.setColorAt(0.0, dim.lighter(140));
        fill.setColorAt(1.0, dim);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(glass);
    // The small white highlight is painted only on a lit lamp.
    if (lit) {
        painter.setBrush(QColor(255, 255, 255, 170));
        painter.drawEllipse(QRectF(glass.left() + 2.0, glass.top() + 1.5, 3.5, 2.5));
    }
    return image;
}

// Brushed grey, light at the top, with a dark top edge that closes off the list.
QImage listBottomTile()
{
    constexpr int width = 100;
    constexpr int height = 23;
    // RGB32 has no alpha channel, and the gradient below fills the whole rectangle, so no pixel is
    // left undefined.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0.0, QColor(0xee, 0xee, 0xee));
    body.setColorAt(1.0, QColor(0xc4, 0xc4, 0xc4));
    painter.fillRect(image.rect(), body);
    painter.setPen(QColor(0x8a, 0x8a, 0x8a));
    // A dark line on row 0 and a light line on row 1 form the edge that closes off the list.
    painter.drawLine(0, 0, width - 1, 0);
    painter.setPen(QColor(0xfa, 0xfa, 0xfa));
    painter.drawLine(0, 1, width - 1, 1);
    return image;
}

const QColor kKeyRed(0xe0, 0x1e, 0x1e);
const QColor kKeyGreen(0x22, 0xc0, 0x33);
const QColor kYellow(0xf5, 0xd0, 0x1a);
const QColor kKeyBlue(0x2a, 0x6c, 0xf0);
// This grey is only ever drawn unlit, through radiobuttonblack.
const QColor kKeyBlack(0x5a, 0x5a, 0x5a);

} // namespace

namespace KeyboardPictures {

const Pictures::PainterTable &painters()
{
    // The function-local static is built once, on the first call, and the reference stays valid
    // for the rest of the program.
    static const Pictures::PainterTable table = {
        {QStringLiteral("radiobuttonlightred"), [] { return lamp(kKeyRed, true); }},
        {QStringLiteral("radiobuttondarkred"), [] { return lamp(kKeyRed, false); }},
        {QStringLiteral("radiobuttonlightgreen"), [] { return lamp(kKeyGreen, true); }},
        {QStringLiteral("radiobuttondarkgreen"), [] { return lamp(kKeyGreen, false); }},
        {QStringLiteral("radiobuttonlightyellow"), [] { return lamp(kYellow, true); }},
        {QStringLiteral("radiobuttonlightblue"), [] { return lamp(kKeyBlue, true); }},
        {QStringLiteral("radiobuttonblack"), [] { return lamp(kKeyBlack, false); }},
        {QStringLiteral("listbottombackground100"), listBottomTile},
    };
    return table;
}

} // namespace KeyboardPictures
