// Busy waits: loops on the user-interface thread that keep processing events while
// time passes, so windows paint, links deliver data and replies are dispatched
// meanwhile. Anything may therefore run re-entrantly inside a wait.
#pragma once

#include <QtGlobal>

#include <functional>

struct Waits
{
    // Returns once at least `ticks` ticks (1/60 s) have passed. Events are processed
    // at least once, even for a count of 0 or less.
    static void gmWaitTicks(qint64 ticks);

    // The same for a time in milliseconds.
    static void gmWaitMilliseconds(qint64 ms);

    // Processes events at least once, then until done() holds or `ticks` ticks
    // have passed; returns whether done() held. done() is asked after every pump,
    // so it sees what the events changed.
    static bool gmWaitUntil(const std::function<bool()> &done, qint64 ticks);

    // One tick per 16.6 ms, truncated toward zero: 16 ms is 0 ticks, 17 ms is 1.
    static qint64 millisecondsToTicks(qint64 ms);
};
