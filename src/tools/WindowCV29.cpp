#include "tools/WindowCV29.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowCV29> s_instance;
}

WindowCV29 *WindowCV29::instance()
{
    return singleInstance(s_instance);
}

WindowCV29::WindowCV29()
{
    setObjectName(QStringLiteral("WindowCV29"));
    AdjustToLanguage();
}

void WindowCV29::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("CV29"));
}
