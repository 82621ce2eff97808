#include "core/WindowPreferences.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowPreferences> s_instance;
}

WindowPreferences *WindowPreferences::instance()
{
    return singleInstance(s_instance);
}

WindowPreferences::WindowPreferences()
{
    setObjectName(QStringLiteral("WindowPreferences"));
    AdjustControlsToLanguage();
}

void WindowPreferences::AdjustControlsToLanguage()
{
    setWindowTitle(QStringLiteral("Preferences"));
}
