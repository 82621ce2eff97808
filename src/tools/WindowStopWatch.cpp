#include "tools/WindowStopWatch.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowStopWatch> s_instance;
}

WindowStopWatch *WindowStopWatch::instance()
{
    return singleInstance(s_instance);
}

WindowStopWatch::WindowStopWatch()
{
    setObjectName(QStringLiteral("WindowStopWatch"));
    AdjustToLanguage();
}

void WindowStopWatch::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Stopwatch"));
}
