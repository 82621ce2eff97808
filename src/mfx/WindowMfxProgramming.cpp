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
    setWindowTitle(QStringLiteral("mfx programming"));
}
