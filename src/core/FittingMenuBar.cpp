#include "core/FittingMenuBar.h"

#include <QActionEvent>
#include <QResizeEvent>
#include <QShowEvent>

FittingMenuBar::FittingMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

void FittingMenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    // A re-captioning changes the titles' widths, and titles in another script
    // may need another height of the bar, which the window's layout gives.
    fitTitles();
    updateGeometry();
}

void FittingMenuBar::resizeEvent(QResizeEvent *event)
{
    QMenuBar::resizeEvent(event);
    // A smaller font makes the bar lower, which resizes it again: only a new
    // width asks for a new fit.
    if (event->size().width() != event->oldSize().width())
        fitTitles();
}

void FittingMenuBar::showEvent(QShowEvent *event)
{
    QMenuBar::showEvent(event);
    fitTitles();
}

void FittingMenuBar::fitTitles()
{
    // Until it is shown the bar has no width of its window's yet. Changing the
    // font lays the bar out again, which comes back here.
    if (m_fitting || !isVisible() || width() <= 0)
        return;
    m_fitting = true;
    // An unset font is the one a plain menu bar of this window has.
    setFont(QFont());
    setMinimumHeight(0);
    const QFont usual = font();
    // A smaller font keeps the bar's usual height, so the window below it
    // keeps its place.
    const int usualHeight = sizeHint().height();
    int steps = 0;
    // The size hint lays all titles out in one row.
    while (steps < kMaxSteps && sizeHint().width() > width()) {
        ++steps;
        QFont smaller = usual;
        if (usual.pixelSize() > 0)
            smaller.setPixelSize(usual.pixelSize() - steps);
        else
            smaller.setPointSizeF(usual.pointSizeF() - steps);
        setFont(smaller);
    }
    // Titles in a script with taller glyphs need a taller bar; the window
    // grows to give it.
    setMinimumHeight(qMax(usualHeight, sizeHint().height()));
    m_steps = steps;
    m_fitting = false;
}
