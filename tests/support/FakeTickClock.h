// A tick clock for tests: every event pump processes Qt's pending events once and
// then advances time by `ticksPerPump` ticks (1 unless told otherwise).
// Records: pumps (how often events were processed).
#pragma once

#include "core/TickClock.h"

#include <QCoreApplication>

class FakeTickClock final : public TickClock
{
public:
    qint64 ticks() const override { return now; }
    void processEvents() override
    {
        QCoreApplication::processEvents();
        ++pumps;
        now += ticksPerPump;
    }

    qint64 now = 1000;
    qint64 ticksPerPump = 1;
    int pumps = 0;
};
