// The single-instance accessor of a tool window: the one window of its class,
// made hidden on first use. It belongs to the App that was current then, so a
// new App (a test) starts with a fresh window; a window the user closed for
// good reads as absent and is made anew.
#pragma once

#include "App.h"
#include "core/StartupTrace.h"

#include <QObject>
#include <QPointer>

// The one slot of a tool window class: empty until the window is made, and
// again once it is gone.
template <class W>
QPointer<W> &instanceSlot()
{
    static QPointer<W> slot;
    return slot;
}

template <class W>
W *singleInstance()
{
    QPointer<W> &slot = instanceSlot<W>();
    if (!slot) {
        StartupTrace::Step making("window");
        auto *window = new W;
        making.finish(StartupTrace::enabled() ? window->objectName().toUtf8().constData() : nullptr);
        slot = window;
        QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    }
    return slot;
}
