#include "tools/WindowCalcCS2Hash.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowCalcCS2Hash> s_instance;
}

WindowCalcCS2Hash *WindowCalcCS2Hash::instance()
{
    return singleInstance(s_instance);
}

WindowCalcCS2Hash::WindowCalcCS2Hash()
{
    setObjectName(QStringLiteral("WindowCalcCS2Hash"));
    AdjustToLanguage();
}

void WindowCalcCS2Hash::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("CS2 Hash-Code"));
}
