#include "core/TickClock.h"

#include <QCoreApplication>
#include <QThread>

SystemTickClock::SystemTickClock()
{
    m_timer.start();
}

qint64 SystemTickClock::ticks() const
{
    return m_timer.elapsed() * 60 / 1000;
}

void SystemTickClock::processEvents()
{
    // Deferred deletes are left to the event loop on purpose: an object that called
    // deleteLater() may still be running further down the stack of this wait.
    QCoreApplication::processEvents();
    // A wait spins on this call; giving up the time slice keeps it from
    // starving the rest of the desktop without changing what the wait means.
    QThread::yieldCurrentThread();
}
