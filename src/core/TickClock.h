// The program's sense of time: ticks of 1/60 s and one pass of the event loop.
// Busy waits run on this seam so that tests can swap in a clock that advances
// per event pump and makes every wait exact and instant.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <limits>

class TickClock
{
public:
    virtual ~TickClock() = default;

    // Ticks of 1/60 s since some fixed start; only differences matter.
    virtual qint64 ticks() const = 0;

    // Lets the event loop process what is pending, once.
    virtual void processEvents() = 0;
};

// The real clock: ticks from a monotonic timer, events from the Qt event loop.
class SystemTickClock final : public TickClock
{
public:
    SystemTickClock();

    qint64 ticks() const override;
    void processEvents() override;

private:
    QElapsedTimer m_timer;
};

// The tick that many ticks after start. An end past the clock's range stays at
// its end rather than wrapping into the past, so a huge setting means "very
// long", never "at once".
inline qint64 tickAfter(qint64 start, qint64 ticks)
{
    qint64 sum = 0;
    if (!qAddOverflow(start, ticks, &sum))
        return sum;
    return ticks > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}
