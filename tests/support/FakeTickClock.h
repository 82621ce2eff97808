// A tick clock for tests: every event pump processes Qt's pending events once and
// then advances time by `ticksPerPump` ticks (1 unless told otherwise).
// Records: pumps (how often events were processed).
// Knob: waitMsPerPump > 0 makes each pump also wait up to that many real
// milliseconds for events (sockets), so waits paced by replies from a loopback
// peer see those replies within the same number of ticks on every run.
#pragma once

#include "core/TickClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

class FakeTickClock final : public TickClock
{
public:
    qint64 ticks() const override { return now; }
    void processEvents() override
    {
        QCoreApplication::processEvents();
        if (waitMsPerPump > 0) {
            QEventLoop loop;
            QTimer::singleShot(waitMsPerPump, &loop, &QEventLoop::quit);
            loop.exec();
        }
        ++pumps;
        now += ticksPerPump;
    }

    qint64 now = 1000;
    qint64 ticksPerPump = 1;
    int pumps = 0;
    int waitMsPerPump = 0;
};
