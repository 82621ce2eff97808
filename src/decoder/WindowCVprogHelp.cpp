#include "decoder/WindowCVprogHelp.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowCVprogHelp> s_instance;
}

WindowCVprogHelp *WindowCVprogHelp::instance()
{
    return singleInstance(s_instance);
}

WindowCVprogHelp::WindowCVprogHelp()
{
    setObjectName(QStringLiteral("WindowCVprogHelp"));
    AdjustToLanguage();
}

void WindowCVprogHelp::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("M4 CV programming"));
}
