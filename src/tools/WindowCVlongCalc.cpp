#include "tools/WindowCVlongCalc.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowCVlongCalc> s_instance;
}

WindowCVlongCalc *WindowCVlongCalc::instance()
{
    return singleInstance(s_instance);
}

WindowCVlongCalc::WindowCVlongCalc()
{
    setObjectName(QStringLiteral("WindowCVlongCalc"));
    AdjustToLanguage();
}

void WindowCVlongCalc::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Long address"));
}
