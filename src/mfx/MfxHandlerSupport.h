// Small pieces the page handlers of the mfx window share: an event filter that
// hands a page's mouse events to the window, and the captions of the Edit menu
// items that the pages' contextual menus repeat.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QMouseEvent;
class QWidget;

// Hands the events of the controls it watches to a handler, which answers
// whether it took them. The filter belongs to the window: while the window is
// being destroyed its controls still get events, and the handlers are gone by
// then, so the filter lets everything pass.
class MfxEventFilter : public QObject
{
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;

    MfxEventFilter(QObject *window, Handler handler);

    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

// Whether the window is still whole. A list still raises events while its
// window is being destroyed (an open cell editor hands over its text, the
// focus moves), when the window's handlers and their data are gone.
bool mfxWindowAlive(QObject *window);

// The x of a mouse event, in the watched control's coordinates.
int mouseEventX(const QEvent *event);
// The event as a left-button press, or null. The second click of a double
// click comes as a double-click event, which counts only when asked for.
const QMouseEvent *leftButtonPress(const QEvent *event, bool doubleClicks = false);

// The caption the menu bar gives the item of that name (empty when it has
// none), so a contextual menu reads like the Edit menu.
QString menuItemCaption(const char *name);
