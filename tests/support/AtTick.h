#pragma once

#include "support/FakeTickClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Runs an action from the event loop at the first pump at which the fake
// clock has reached a tick: a user's click or a window closing in the middle
// of a wait, at a known moment.
class AtTick : public QObject
{
public:
    AtTick(const FakeTickClock &clock, qint64 tick, std::function<void()> action)
        : m_clock(clock)
        , m_tick(tick)
        , m_action(std::move(action))
    {
        post();
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (m_clock.now < m_tick)
            post();
        else if (m_action)
            std::exchange(m_action, nullptr)();
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

    const FakeTickClock &m_clock;
    qint64 m_tick;
    std::function<void()> m_action;
};
