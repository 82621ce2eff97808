#include "console/WindowDirectSending.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowDirectSending> s_instance;
}

WindowDirectSending *WindowDirectSending::instance()
{
    return singleInstance(s_instance);
}

WindowDirectSending::WindowDirectSending()
{
    setObjectName(QStringLiteral("WindowDirectSending"));
    AdjustToLanguage();
}

void WindowDirectSending::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Send commands"));
}

QString WindowDirectSending::GetLongHelpTextCS2()
{
    return {};
}
