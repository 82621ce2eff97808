/*
 * The event filter is parented to the window and forwards an event only while the window still
 * casts to WindowMfxProgramming. Otherwise the event passes through unhandled. The other helpers
 * read mouse events and list tags, and read or set buttons that may be missing.
 */
#include "mfx/MfxHandlerSupport.h"

#include "core/ListBox.h"
#include "mfx/WindowMfxProgramming.h"

#include <QAbstractButton>
#include <QCheckBox>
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
    // parent() is the window given at construction.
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
    // The cast is unchecked: callers pass only mouse events.
    return static_cast<const QMouseEvent *>(event)->position().toPoint().x();
}

const QMouseEvent *leftButtonPress(const QEvent *event, bool doubleClicks)
{
    const bool press = event->type() == QEvent::MouseButtonPress
        || (doubleClicks && event->type() == QEvent::MouseButtonDblClick);
    if (!press)
        return nullptr;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    // A right or middle press gives null, just as a non-press does.
    return mouse->button() == Qt::LeftButton ? mouse : nullptr;
}

qint64 cellTagOr(const ListBox *list, qint64 row, qint64 column, qint64 absent)
{
    bool ok = false;
    const qint64 value = list->CellTag(row, column).toLongLong(&ok);
    // A missing tag, or one that does not read as a number, yields `absent`.
    return ok ? value : absent;
}

bool ticked(const QCheckBox *box)
{
    return box && box->isChecked();
}

void setTicked(QAbstractButton *button, bool ticked)
{
    if (button)
        button->setChecked(ticked);
}
