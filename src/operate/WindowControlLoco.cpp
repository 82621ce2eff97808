#include "operate/WindowControlLoco.h"

#include "App.h"
#include "core/MenuBar1.h"

#include <QCloseEvent>
#include <QTimer>

WindowControlLoco::WindowControlLoco(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowControlLoco"));
    app().menuBar1().createMenuBarFor(this);
    // A cab window is really closed, not hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(300, 200);

    TimerFuelPoll = new QTimer(this);
    TimerFuelPoll->setObjectName(QStringLiteral("TimerFuelPoll"));
    TimerFuelPoll->setInterval(int(app().gSyntaxTimerLookingForCS2FuelActual * 1000));
}

void WindowControlLoco::SetName(const QString &name)
{
    setWindowTitle(name);
    if (pMenuItemEntry)
        pMenuItemEntry->setText(name);
}

void WindowControlLoco::SetSpeed(qint64 percent, bool send)
{
    lastSpeed = percent;
    lastSend = send;
}

void WindowControlLoco::SetDirection(bool forward, bool send)
{
    lastForward = forward;
    lastSend = send;
}

void WindowControlLoco::ToggleDirection(bool send)
{
    lastForward = !lastForward;
    lastSend = send;
}

void WindowControlLoco::SetFunc(qint64 function, bool on, bool send)
{
    if (function < 0 || function > 63)
        return;
    lastFunction = function;
    lastFunctionOn = on;
    lastSend = send;
}

void WindowControlLoco::SetStop(bool send)
{
    lastStop = true;
    lastGo = false;
    lastSend = send;
}

void WindowControlLoco::SetGo(bool send)
{
    lastGo = true;
    lastStop = false;
    lastSend = send;
}

void WindowControlLoco::SetUeberlast(const QString &text)
{
    lastStop = true;
    lastGo = false;
    lastUeberlast = text;
}

void WindowControlLoco::SetFuelActual(qint64 fuel, qint64 level)
{
    if (fuel < 0 || fuel > 2)
        return;
    lastFuel = fuel;
    lastFuelLevel = level;
}

void WindowControlLoco::SetFuelCapacity(qint64 pair, qint64 capacity, qint64 index)
{
    Q_UNUSED(pair);
    Q_UNUSED(index);
    lastFuelCapacity = capacity;
}

void WindowControlLoco::CheckForFuncMemoryRouteCallOff(qint64 route)
{
    lastMemoryRouteCallOff = route;
}

void WindowControlLoco::ClosingAction()
{
    if (m_closed)
        return;
    m_closed = true;
    if (pMenuItemEntry) {
        pMenuItemEntry->setText(QStringLiteral("empty window"));
        pMenuItemEntry->setData(QVariant());
        pMenuItemEntry->setVisible(false);
    }
    if (App::exists())
        --app().gControlFensterCount;
}

void WindowControlLoco::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        ClosingAction();
}

void WindowControlLoco::AdjustToLanguage()
{
    // The placeholder shows no texts of its own yet.
}
