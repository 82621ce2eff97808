#include "App.h"

#include "core/MenuBar1.h"
#include "core/Sonderzeichen.h"
#include "core/WidgetPresenter.h"
#include "core/ZlibModule.h"
#include "i18n/SystemCountryDetect.h"

#include <QSerialPortInfo>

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

MenuBar1 &App::menuBar1()
{
    if (!m_menuBar1)
        m_menuBar1 = std::make_unique<MenuBar1>();
    return *m_menuBar1;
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
    // The defaults themselves are the in-class initialisers of the settings; two
    // are computed.
    gComPortCount = QSerialPortInfo::availablePorts().size();
    gLanguage = SystemCountryDetect::GetSystemLanguage();

    // The probe shows nothing: without zlib the program runs, and says so only
    // when a stream must be packed or unpacked.
    gZLIBversionFound = zlibModule::Probe(gZLIBexpectedPath);

    // Last: every localised text is joined from these from here on.
    Sonderzeichen::InitSonderzeichen();
}

void App::Event_Open()
{
    // The reader appends the stored recent files, so the list starts empty.
    RecentFileMenuClearAll();
    ReadPreferencesFileAsPList();
    gWindowMainIsVisible = true;
}

void App::Event_Close()
{
    gAppIsQuitting = true;
    WritePreferencesFileAsPList();
}
