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
    if (LampBelowCaption) {
        paintLampAndCaption(painter);
        return;
    }
    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect place(QPoint(), picture.deviceIndependentSize().toSize());
    place.moveCenter(rect().center());
    painter.drawPixmap(place, picture);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void BevelButtonExt::paintLampAndCaption(QPainter &painter)
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect face = rect().adjusted(frame, frame, -frame, -frame);
    const int lampHeight = qMax(3, face.height() / 6);
    const QRect lamp(face.left() + 2, face.bottom() + 1 - lampHeight, face.width() - 4, lampHeight);
    // The lamp picture is stretched over its strip; its largest size keeps
    // the shading when it is scaled down.
    const QList<QSize> sizes = icon().availableSizes();
    const QSize largest = sizes.isEmpty() ? lamp.size() : sizes.constLast();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(lamp, icon().pixmap(largest, isEnabled() ? QIcon::Normal : QIcon::Disabled));
    const QRect caption(face.left(), face.top(), face.width(), lamp.top() - 1 - face.top());
    painter.drawText(caption, Qt::AlignCenter, text());
}
