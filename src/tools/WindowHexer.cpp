#include "tools/WindowHexer.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowHexer> s_instance;
}

WindowHexer *WindowHexer::instance()
{
    return singleInstance(s_instance);
}

WindowHexer::WindowHexer()
{
    setObjectName(QStringLiteral("WindowHexer"));
    AdjustToLanguage();
}

void WindowHexer::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Hex - Dec"));
}
