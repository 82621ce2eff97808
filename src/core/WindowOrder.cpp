/*
 * Keeps a front-to-back list of guarded window pointers by filtering every event of the
 * application: a listed window moves to the front when it is shown or activated, and to the back
 * when it is hidden. Entries are QPointer, so a deleted window turns null, and prune drops those
 * before each read or move. bringToFront reorders at once instead of waiting for the activation
 * event.
 */
#include "core/WindowOrder.h"

#include <QApplication>
#include <QEvent>

WindowOrder::WindowOrder(QObject *parent)
    : QObject(parent)
{
    // Without an application object nothing is filtered, and the list changes only through
    // bringToFront.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

QList<QWidget *> WindowOrder::windows() const
{
    // Pruning first keeps the indexes compact, so a non-empty result never holds a deleted window.
    prune();
    QList<QWidget *> result;
    result.reserve(m_windows.size());
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        result.append(window.data());
    return result;
}

QWidget *WindowOrder::window(qsizetype index) const
{
    prune();
    return index >= 0 && index < m_windows.size() ? m_windows.at(index).data() : nullptr;
}

void WindowOrder::bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
    moveToFront(window);
}

bool WindowOrder::isListed(const QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

bool WindowOrder::isDocumentWindow(const QWidget *window)
{
    // Only a plain Qt::Window counts; dialogs and sheets are listed but are not documents.
    return window && window->windowType() == Qt::Window;
}

bool WindowOrder::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here: test the type first, it is cheap.
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!isListed(widget))
        return false;
    if (type == QEvent::Hide)
        moveToBack(widget);
    else
        moveToFront(widget);
    // Activation only reorders; the signal goes out just for show and hide.
    if (type != QEvent::WindowActivate)
        Q_EMIT shownOrHidden();
    // Always false: the event goes on to its target unchanged.
    return false;
}

void WindowOrder::moveToFront(QWidget *window)
{
    prune();
    // Already first: nothing to move.
    if (!m_windows.isEmpty() && m_windows.first() == window)
        return;
    // Removing every match before prepending keeps each window in the list once.
    m_windows.removeIf([window](const QPointer<QWidget> &entry) { return entry == window; });
    m_windows.prepend(window);
}

void WindowOrder::moveToBack(QWidget *window)
{
    prune();
    m_windows.removeIf([window](const QPointer<QWidget> &entry) { return entry == window; });
    m_windows.append(window);
}

void WindowOrder::prune() const
{
    m_windows.removeIf([](const QPointer<QWidget> &entry) { return entry.isNull(); });
}
