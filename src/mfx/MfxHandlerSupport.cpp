#include "mfx/MfxHandlerSupport.h"

#include "App.h"
#include "core/MenuBar1.h"
#include "mfx/WindowMfxProgramming.h"

#include <QAction>
#include <QMouseEvent>
#include <QWidget>

MfxEventFilter::MfxEventFilter(QObject *window, Handler handler) : QObject(window), m_handler(std::move(handler))
{
}

void MfxEventFilter::watch(QWidget *control)
{
    if (control)
        control->installEventFilter(this);
}

bool MfxEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!mfxWindowAlive(parent()))
        return false;
    return m_handler(watched, event);
}

bool mfxWindowAlive(QObject *window)
{
    // While the window is destroyed, its QWidget part no longer casts to it.
    return qobject_cast<WindowMfxProgramming *>(window) != nullptr;
}

int mouseEventX(const QEvent *event)
{
    return static_cast<const QMouseEvent *>(event)->position().toPoint().x();
}

const QMouseEvent *leftButtonPress(const QEvent *event, bool doubleClicks)
{
    const bool press = event->type() == QEvent::MouseButtonPress
        || (doubleClicks && event->type() == QEvent::MouseButtonDblClick);
    if (!press)
        return nullptr;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    return mouse->button() == Qt::LeftButton ? mouse : nullptr;
}

QString menuItemCaption(const char *name)
{
    const QAction *item = app().menuBar1().item(QString::fromLatin1(name));
    return item ? item->text() : QString();
}
