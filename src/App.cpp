#include "App.h"

#include "core/WidgetPresenter.h"

namespace {
App *s_current = nullptr;
}

App::App(std::unique_ptr<TickClock> clock, std::unique_ptr<Presenter> presenter, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : std::make_unique<SystemTickClock>())
    , m_presenter(presenter ? std::move(presenter) : std::make_unique<WidgetPresenter>())
{
    Q_ASSERT_X(!s_current, "App", "only one App may exist at a time");
    s_current = this;
    AppConstructor();
}

App::~App()
{
    if (s_current == this)
        s_current = nullptr;
}

bool App::exists()
{
    return s_current != nullptr;
}

App &app()
{
    Q_ASSERT_X(s_current, "app()", "no App exists");
    return *s_current;
}

void App::AppConstructor()
{
    // The defaults themselves are the in-class initialisers of the settings.
}

void App::Event_Open()
{
}

void App::Event_Close()
{
    gAppIsQuitting = true;
}
