#include "help/HelpPictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// The bottom corners of two tables side by side, each with its horizontal
// scroll bar, and between the scroll bars the small grill that the user drags
// to share the width between the tables.
QImage exampleListboxResizer()
{
    constexpr int width = 118;
    constexpr int height = 35;
    constexpr int grillLeft = 54;
    constexpr int grillWidth = 10;
    constexpr int barTop = 22;
    constexpr int barHeight = 11;
    QImage image = Pictures::transparentPicture(width, height);
    QPainter painter(&image);

    const QColor frame(0x9a, 0x9a, 0x9a);
    const QColor rowLine(0xe2, 0xe2, 0xe2);
    const QRect tables[2] = {QRect(0, 0, grillLeft, height - 1), QRect(grillLeft + grillWidth, 0,
                                                                        width - grillLeft - grillWidth, height - 1)};
    for (const QRect &table : tables) {
        painter.fillRect(table, Qt::white);
        for (int y = 5; y < barTop; y += 6)
            painter.fillRect(QRect(table.left() + 1, y, table.width() - 2, 1), rowLine);

        // The scroll bar: a trough with a grey thumb at its left.
        const QRect bar(table.left(), barTop, table.width(), barHeight);
        painter.fillRect(bar, QColor(0xee, 0xee, 0xee));
        QLinearGradient thumb(0, bar.top(), 0, bar.bottom());
        thumb.setColorAt(0.0, QColor(0xd0, 0xd0, 0xd0));
        thumb.setColorAt(1.0, QColor(0xa8, 0xa8, 0xa8));
        painter.fillRect(QRect(bar.left() + 3, bar.top() + 2, bar.width() / 3, bar.height() - 4), thumb);
        painter.setPen(frame);
        painter.drawLine(bar.topLeft(), bar.topRight());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(table);
    }

    // The grill: light ridges with their shadows at the scroll bars' height.
    QLinearGradient ground(0, barTop, 0, barTop + barHeight);
    ground.setColorAt(0.0, QColor(0xdc, 0xdc, 0xdc));
    ground.setColorAt(1.0, QColor(0xbc, 0xbc, 0xbc));
    painter.fillRect(QRect(grillLeft, barTop, grillWidth, barHeight), ground);
    for (int x : {grillLeft + 2, grillLeft + 5}) {
        painter.fillRect(QRect(x, barTop + 2, 1, barHeight - 4), QColor(0xff, 0xff, 0xff, 0xe0));
        painter.fillRect(QRect(x + 1, barTop + 2, 1, barHeight - 4), QColor(0x70, 0x70, 0x70, 0xc0));
    }
    return image;
}

} // namespace

namespace HelpPictures {

Pictures::PainterTable painters()
{
    return {
        {QStringLiteral("greybuttonexamplelistboxresizer.png"), exampleListboxResizer},
    };
}

} // namespace HelpPictures
