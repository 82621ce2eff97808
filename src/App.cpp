#include "App.h"

#include "console/ConsoleLinkHook.h"
#include "core/DocumentWindow.h"
#include "core/MenuBar1.h"
#include "core/Sonderzeichen.h"
#include "core/WidgetPresenter.h"
#include "core/WindowOrder.h"
#include "core/ZlibModule.h"
#include "help/WindowHelp.h"
#include "i18n/SystemCountryDetect.h"
#include "link/InterfaceCodes.h"
#include "link/WindowUDPSetup.h"
#include "tools/WindowStopWatch.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QApplication>
#include <QPointer>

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
    // The links report their connection state to the status line.
    setLinkObserver(this);
    // ... and offer every received frame to the direct command console.
    setConsoleHook(&ConsoleLinkHook::shared());
    // A document window shown or hidden may put the start window's modified
    // mark on or take it off.
    connect(&windowOrder(), &WindowOrder::shownOrHidden, this, [] { App::RefreshStartWindowMark(); });
    StartupTrace::Step constructor("App.AppConstructor");
    AppConstructor();
}

App::~App()
{
    // The links report to this App while they live, so they go before it.
    delete gBroadcastOutDevice.data();
    delete gBroadcastInDevice.data();
    delete gEthernetDevice.data();
    delete gSerialDevice.data();
    if (s_current == this)
        s_current = nullptr;
}

MenuBar1 &App::menuBar1()
{
    if (!m_menuBar1) {
        StartupTrace::Step making("menus");
        m_menuBar1 = std::make_unique<MenuBar1>();
    }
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
    // The defaults themselves are the in-class initialisers of the settings; one
    // is computed. The serial ports are counted when the open event makes the
    // serial link, before anything reads the count: counting them here too
    // would only be done again.
    StartupTrace::Step language("system language");
    gLanguage = SystemCountryDetect::GetSystemLanguage();
    language.finish();

    // The probe shows nothing: without zlib the program runs, and says so only
    // when a stream must be packed or unpacked.
    StartupTrace::Step zlib("zlib probe");
    gZLIBversionFound = zlibModule::Probe(gZLIBexpectedPath);
    zlib.finish();

    StartupTrace::Step cursors("InitMyCursors");
    InitMyCursors();
    cursors.finish();
    StartupTrace::Step icons("icon tables");
    MakeIconTablesOnFirstUse();
    icons.finish();
    StartupTrace::Step pathSlots("InitMyCS3IconPaths");
    InitMyCS3IconPaths();
    pathSlots.finish();

    // Last: every localised text is joined from these from here on.
    StartupTrace::Step characters("InitSonderzeichen");
    Sonderzeichen::InitSonderzeichen();
}

void App::Event_Open()
{
    // The reader appends the stored recent files, so the list starts empty.
    step(QStringLiteral("RecentFileMenuClearAll"));
    RecentFileMenuClearAll();
    step(QStringLiteral("ReadPreferencesFileAsPList"));
    ReadPreferencesFileAsPList();

    step(QStringLiteral("CaptionLanguageMenu"));
    MenuBar1 &menus = menuBar1();
    const auto caption = [&menus](const char *name, const QString &text) {
        if (QAction *item = menus.item(QString::fromLatin1(name)))
            item->setText(text);
    };
    caption("HelpLanguageFrench", QStringLiteral("Fran") + Sonderzeichen::ckccedille + QStringLiteral("ais"));
    caption("HelpLanguageSpanish", QStringLiteral("Espa") + Sonderzeichen::cknt + QStringLiteral("ol"));
    caption("HelpLanguagePortugues", QStringLiteral("Portugu") + Sonderzeichen::ckec + QStringLiteral("s"));
    caption("HelpLanguageJapanese", QStringLiteral("\u65E5\u672C\u8A9E"));

    step(QStringLiteral("SetLanguage"));
    SetLanguage(gLanguage);

    step(QStringLiteral("HideControlLocoTemplate"));
    if (MenuItemArray *cabs = menus.array(QStringLiteral("ControlLocoItem"))) {
        if (QAction *entry = cabs->item(0))
            entry->setVisible(false);
    }

    gWindowMainIsVisible = true;

    // The set-up window is made now when it shows, or when the connection at
    // start reports to it: the automatic connection pushes its Connect button,
    // and the serial interface, which opens its port at every start, writes its
    // status line and ping list. Otherwise its first use makes it.
    step(QStringLiteral("WindowUDPSetup"));
    if (gWindowUDPSetupOnStart || gEthernetTryToStartup >= 1 || gDevice == kSerialDevice)
        WindowUDPSetup::openedInstance()->setVisible(gWindowUDPSetupOnStart);

    step(QStringLiteral("RecentFileLoad"));
    RecentFileLoad(gStartupLoadLastRecent);

    step(QStringLiteral("ReserveBroadcastSocketsInRAM"));
    ReserveBroadcastSocketsInRAM();
    step(QStringLiteral("ReserveEthernetTCPSocketsInRAM"));
    ReserveEthernetTCPSocketsInRAM();
    step(QStringLiteral("ReserveSerialDeviceInRAM"));
    ReserveSerialDeviceInRAM();

    step(QStringLiteral("ConnectAtStart"));
    ConnectAtStart();

    // The reader clears the flag when the stored version differs, so the news
    // show at the first start of every version.
    if (!gNewsRead) {
        step(QStringLiteral("ShowNews"));
        WindowHelp::ShowMeNow();
        WindowHelp::ShowNews();
        gNewsRead = true;
    }
    endSteps();
}

void App::Event_Close()
{
    if (m_closed)
        return;
    m_closed = true;
    step(QStringLiteral("Event_Close"));
    gAppIsQuitting = true;
    // Quitting closes no window, so the set-up window's close request, which
    // copies its icon search paths into the settings, runs here.
    if (WindowUDPSetup *setup = WindowUDPSetup::existing())
        setup->Event_CancelClose(true);
    // The stopwatch stays open until the end; its set-up goes into the file.
    if (WindowStopWatch *stopWatch = WindowStopWatch::existing())
        stopWatch->Event_Close();
    WritePreferencesFileAsPList();
    endSteps();
}

bool App::requestQuit()
{
    if (m_closed)
        return true;
    // A save may close windows, so the list holds weak references.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget> &window : windows) {
        auto *document = dynamic_cast<DocumentWindow *>(window.data());
        if (!document || !document->isModified())
            continue;
        switch (presenter().askSaveDiscardCancel(document->documentName())) {
        case Presenter::SaveChoice::Save:
            if (!document->save())
                return false;
            break;
        case Presenter::SaveChoice::Discard:
            break;
        case Presenter::SaveChoice::Cancel:
            return false;
        }
    }
    Event_Close();
    return true;
}
