#include "core/Waits.h"

#include "App.h"

#include <limits>

namespace {

// The target of a very long wait saturates instead of wrapping into the past.
qint64 saturatingSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!qAddOverflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

void waitUntil(TickClock &clock, qint64 start, qint64 ticks)
{
    // Each wait compares with its own target, so a wait started by an event
    // processed in here ends on its own time, independently of this one.
    const qint64 target = saturatingSum(start, ticks);
    do {
        clock.processEvents();
    } while (target > clock.ticks());
}

} // namespace

void Waits::gmWaitTicks(qint64 ticks)
{
    TickClock &clock = app().tickClock();
    waitUntil(clock, clock.ticks(), ticks);
}

void Waits::gmWaitMilliseconds(qint64 ms)
{
    TickClock &clock = app().tickClock();
    waitUntil(clock, clock.ticks(), millisecondsToTicks(ms));
}

bool Waits::gmWaitUntil(const std::function<bool()> &done, qint64 ticks)
{
    TickClock &clock = app().tickClock();
    const qint64 target = saturatingSum(clock.ticks(), ticks);
    do {
        clock.processEvents();
        if (done())
            return true;
    } while (target > clock.ticks());
    return false;
}

qint64 Waits::millisecondsToTicks(qint64 ms)
{
    // ms * 10 overflows only for waits of millions of years; dividing first keeps
    // the result exact enough there and defined.
    qint64 scaled = 0;
    if (qMulOverflow(ms, qint64(10), &scaled))
        return ms / 166 * 10;
    return scaled / 166;
}
