/*
 * Paints a 16 x 11 flag picture for a name such as "FRGFlag", using three shared helpers for
 * stripe and cross patterns. The image is filled white before painting, so a flag that paints only
 * part of it keeps a white ground. An unknown name gives a null QImage.
 */
#include "core/FlagPictures.h"

#include <QPainter>

namespace {

constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;

void horizontalStripes(QPainter &p, std::initializer_list<std::pair<QColor, int>> stripes)
{
    int total = 0;
    for (const auto &stripe : stripes)
        total += stripe.second;
    // Stripe heights are weights shared out over the 11 rows: each stripe ends at 11 * (weights so
    // far) / total, truncated, so the last one ends at row 11. Weights 1, 2, 1 give edges at 2, 8
    // and 11, stripes 2, 6 and 3 rows high; three equal weights give 3, 4 and 4.
    int y = 0;
    int acc = 0;
    for (const auto &stripe : stripes) {
        acc += stripe.second;
        const int next = kFlagHeight * acc / total;
        p.fillRect(0, y, kFlagWidth, next - y, stripe.first);
        y = next;
    }
}

void verticalStripes(QPainter &p, const QColor &a, const QColor &b, const QColor &c)
{
    // Columns 5, 6 and 5 wide fill the 16 pixels exactly.
    p.fillRect(0, 0, 5, kFlagHeight, a);
    p.fillRect(5, 0, 6, kFlagHeight, b);
    p.fillRect(11, 0, 5, kFlagHeight, c);
}

// A Scandinavian cross, its upright left of the middle.
void nordicCross(QPainter &p, const QColor &field, const QColor &cross, const QColor &inner = QColor())
{
    p.fillRect(0, 0, kFlagWidth, kFlagHeight, field);
    // The cross is three pixels wide, columns 4 to 6 and rows 4 to 6; the optional inner stripe is
    // its middle column and row.
    p.fillRect(4, 0, 3, kFlagHeight, cross);
    p.fillRect(0, 4, kFlagWidth, 3, cross);
    if (inner.isValid()) {
        p.fillRect(5, 0, 1, kFlagHeight, inner);
        p.fillRect(0, 5, kFlagWidth, 1, inner);
    }
}

} // namespace

QImage FlagPictures::flag(const QString &name)
{
    const QColor white(Qt::white);
    const QColor red(0xC8, 0x10, 0x2E);
    const QColor blue(0x00, 0x24, 0x7D);

    QImage image(kFlagWidth, kFlagHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    if (name == QLatin1String("JapanFlag")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xBC, 0x00, 0x2D));
        p.drawEllipse(QPointF(8, 5.5), 3.2, 3.2);
    } else if (name == QLatin1String("FRGFlag")) {
        horizontalStripes(p, {{Qt::black, 1}, {QColor(0xDD, 0x00, 0x00), 1}, {QColor(0xFF, 0xCE, 0x00), 1}});
    } else if (name == QLatin1String("ItalianFlag")) {
        verticalStripes(p, QColor(0x00, 0x92, 0x46), white, QColor(0xCE, 0x2B, 0x37));
    } else if (name == QLatin1String("FrenchFlag")) {
        verticalStripes(p, QColor(0x00, 0x23, 0x95), white, QColor(0xED, 0x29, 0x39));
    } else if (name == QLatin1String("DutchFlag")) {
        horizontalStripes(p, {{QColor(0xAE, 0x1C, 0x28), 1}, {white, 1}, {QColor(0x21, 0x46, 0x8B), 1}});
    } else if (name == QLatin1String("SpanishFlag")) {
        horizontalStripes(p, {{QColor(0xAA, 0x15, 0x1B), 1}, {QColor(0xF1, 0xBF, 0x00), 2}, {QColor(0xAA, 0x15, 0x1B), 1}});
    } else if (name == QLatin1String("BritishFlag")) {
        p.fillRect(image.rect(), blue);
        p.setPen(QPen(white, 3));
        // The diagonals are drawn antialiased, the wide ones first and the thin ones over them.
        p.drawLine(QPointF(0, 0), QPointF(kFlagWidth, kFlagHeight));
        p.drawLine(QPointF(0, kFlagHeight), QPointF(kFlagWidth, 0));
        p.setPen(QPen(red, 1));
        p.drawLine(QPointF(0, 0), QPointF(kFlagWidth, kFlagHeight));
        p.drawLine(QPointF(0, kFlagHeight), QPointF(kFlagWidth, 0));
        p.setRenderHint(QPainter::Antialiasing, false);
        // The upright cross, painted over the diagonals: white columns 6 to 9 and rows 4 to 6,
        // then the thinner columns 7 to 8 and row 5 inside it.
        p.fillRect(6, 0, 4, kFlagHeight, white);
        p.fillRect(0, 4, kFlagWidth, 3, white);
        p.fillRect(7, 0, 2, kFlagHeight, red);
        p.fillRect(0, 5, kFlagWidth, 1, red);
    } else if (name == QLatin1String("SwedishFlag")) {
        nordicCross(p, QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x00));
    } else if (name == QLatin1String("PortugalFlag")) {
        // The two fields meet at column 6, where the ring's centre sits.
        p.fillRect(0, 0, 6, kFlagHeight, QColor(0x04, 0x6A, 0x38));
        p.fillRect(6, 0, 10, kFlagHeight, QColor(0xDA, 0x29, 0x1C));
        p.setPen(QPen(QColor(0xFF, 0xE9, 0x00), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6, 5.5), 2.5, 2.5);
    } else if (name == QLatin1String("DanishFlag")) {
        nordicCross(p, QColor(0xC8, 0x10, 0x2E), white);
    } else if (name == QLatin1String("NorwayFlag")) {
        nordicCross(p, QColor(0xBA, 0x0C, 0x2F), white, QColor(0x00, 0x20, 0x5B));
    } else {
        // The painter is ended before returning so it is no longer active on the image it was
        // given.
        p.end();
        return {};
    }
    p.end();
    return image;
}
