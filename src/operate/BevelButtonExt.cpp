#include "operate/BevelButtonExt.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QPointer>

BevelButtonExt::BevelButtonExt(QWidget *parent)
    : QToolButton(parent)
{
}

void BevelButtonExt::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && MouseDown) {
        // Claimed before asking: the handler may wait with events running, and
        // the release that arrives meanwhile must reach MouseUp. The button may
        // also be gone when the handler returns.
        QPointer<BevelButtonExt> self(this);
        const std::function<bool()> handler = MouseDown;
        m_claimed = true;
        const bool claimed = handler();
        if (!self)
            return;
        if (claimed) {
            event->accept();
            return;
        }
        m_claimed = false;
    }
    QToolButton::mousePressEvent(event);
}

void BevelButtonExt::mouseMoveEvent(QMouseEvent *event)
{
    if (m_claimed) {
        event->accept();
        return;
    }
    QToolButton::mouseMoveEvent(event);
}

void BevelButtonExt::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_claimed && event->button() == Qt::LeftButton) {
        m_claimed = false;
        event->accept();
        if (const std::function<bool()> handler = MouseUp)
            handler();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void BevelButtonExt::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second press in quick succession is a press like the first, so a
    // momentary button claims it too.
    mousePressEvent(event);
}

void BevelButtonExt::paintEvent(QPaintEvent *event)
{
    if (icon().isNull() || text().isEmpty()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect place(QPoint(), picture.deviceIndependentSize().toSize());
    place.moveCenter(rect().center());
    painter.drawPixmap(place, picture);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
