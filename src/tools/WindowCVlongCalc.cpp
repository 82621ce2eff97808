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
    setWindowTitle(QStringLiteral("Long address"));
}
