// Window layouts give places and font sizes in points of a 72-dpi screen, where
// a point is a pixel. Fonts are set in pixels to match, so a text fits the
// control it was laid out for whatever dots per inch the screen reports.
#pragma once

#include <QFont>
#include <QWidget>

// A new control of a window's layout, named and at its design place.
template <class W>
W *placeControl(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, width, height);
    return widget;
}

inline void setLayoutFont(QWidget *widget, int points, bool bold = false)
{
    QFont font = widget->font();
    font.setPixelSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>

// A check box draws its caption on one line. Where the caption is wider than
// the box it was laid out for, it breaks at the last blank that still fits, so
// the second line of a two-line box shows the rest instead of cutting it off.
// Only that blank becomes a line break.
inline void setFittedCaption(QAbstractButton *button, const QString &text)
{
    const QStyle *style = button->style();
    const int room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
        - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 4;
    const QFontMetrics metrics(button->font());
    if (text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) <= room) {
        button->setText(text);
        return;
    }
    qsizetype cut = -1;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        if (metrics.horizontalAdvance(text.left(at)) > room)
            break;
        cut = at;
    }
    QString shown = text;
    if (cut > 0)
        shown[cut] = QLatin1Char('\n');
    button->setText(shown);
}
