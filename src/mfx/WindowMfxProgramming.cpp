#include "mfx/WindowMfxProgramming.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowMfxProgramming> s_instance;
}

WindowMfxProgramming *WindowMfxProgramming::instance()
{
    return singleInstance(s_instance);
}

WindowMfxProgramming::WindowMfxProgramming()
{
    setObjectName(QStringLiteral("WindowMfxProgramming"));
    AdjustToLanguage();
}

void WindowMfxProgramming::AdjustToLanguage(qint64 deviceConnected)
{
    Q_UNUSED(deviceConnected);
    setWindowTitle(QStringLiteral("mfx programming"));
}
