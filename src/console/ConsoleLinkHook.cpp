#include "console/ConsoleLinkHook.h"

#include "App.h"
#include "console/WindowDirectSending.h"

namespace {

// During shut-down no window is made any more: a console that does not exist
// then waits for nothing.
WindowDirectSending *console()
{
    if (!App::exists())
        return nullptr;
    if (app().gAppIsQuitting)
        return WindowDirectSending::existing();
    return WindowDirectSending::instance();
}

} // namespace

ConsoleLinkHook &ConsoleLinkHook::shared()
{
    static ConsoleLinkHook hook;
    return hook;
}

bool ConsoleLinkHook::GetWaitingForReply() const
{
    const WindowDirectSending *window = console();
    return window && window->GetWaitingForReply();
}

void ConsoleLinkHook::SetWaitingForReply(bool waiting)
{
    if (WindowDirectSending *window = console())
        window->SetWaitingForReply(waiting);
}

void ConsoleLinkHook::ResponseToDataAvailable(const QString &view)
{
    if (WindowDirectSending *window = console())
        window->ResponseToDataAvailable(view);
}
