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
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A wait spins on this call; giving up the time slice keeps it from
    // starving the rest of the desktop without changing what the wait means.
    QThread::yieldCurrentThread();
}
