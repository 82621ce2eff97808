// Placeholder until the utility windows issue: the stopwatch, one shared instance.
#pragma once

#include <QWidget>

class WindowStopWatch : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowStopWatch *instance();

    WindowStopWatch();
};
