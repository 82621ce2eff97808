// The one application object. Each subsystem owns its share of App in its own
// folder (settings with their defaults, and that subsystem's App methods); this
// header composes the shares, so code reads app().gLanguage or App::gmWaitTicks(5).
//
// App is a plain QObject that lives beside the QApplication. Exactly one exists
// at a time: the program makes it in main(), every test makes a fresh one.
#pragma once

#include "backup/BackupApp.h"
#include "console/ConsoleApp.h"
#include "core/AppReceiver.h"
#include "core/CoreApp.h"
#include "core/Presenter.h"
#include "core/StartupTrace.h"
#include "core/TickClock.h"
#include "decoder/DecoderApp.h"
#include "i18n/LanguageApp.h"
#include "link/LinkApp.h"
#include "transport/TransportApp.h"

#include <QObject>

#include <algorithm>
#include <cstddef>
#include <memory>

class MenuBar1;

// A share of App that notes in the start-up trace how long it took to build.
template <std::size_t N>
struct ShareName
{
    constexpr ShareName(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};
template <class Share, ShareName name>
class TracedShare : public Share
{
protected:
    TracedShare() { StartupTrace::mark(name.name); }
};

// Named, as moc reads the base classes.
using TracedCoreApp = TracedShare<CoreApp, "share CoreApp">;
using TracedTransportApp = TracedShare<TransportApp, "share TransportApp">;
using TracedLanguageApp = TracedShare<LanguageApp, "share LanguageApp">;
using TracedLinkApp = TracedShare<LinkApp, "share LinkApp">;
using TracedBackupApp = TracedShare<BackupApp, "share BackupApp">;
using TracedDecoderApp = TracedShare<DecoderApp, "share DecoderApp">;
using TracedConsoleApp = TracedShare<ConsoleApp, "share ConsoleApp">;
using TracedAppReceiver = TracedShare<AppReceiver, "share AppReceiver">;

class App : public QObject,
            public TracedCoreApp,
            public TracedTransportApp,
            public TracedLanguageApp,
            public TracedLinkApp,
            public TracedBackupApp,
            public TracedDecoderApp,
            public TracedConsoleApp,
            public TracedAppReceiver
{
public:
    // Null seams get the real ones: the monotonic tick clock and Qt message boxes.
    explicit App(std::unique_ptr<TickClock> clock = nullptr,
                 std::unique_ptr<Presenter> presenter = nullptr,
                 QObject *parent = nullptr);
    ~App() override;

    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // True while an App exists; code that may run before or after it checks this.
    static bool exists();

    TickClock &tickClock() const { return *m_clock; }

    // The application's menus, made on first use (they need the QApplication).
    MenuBar1 &menuBar1();
    Presenter &presenter() const { return *m_presenter; }

    // The start-up and shut-down sequence.
    void AppConstructor();
    void Event_Open();
    void Event_Close();

    // The user asked to quit: each modified document window is asked Save,
    // Discard or Cancel first. False when the user cancelled (or a save
    // failed): nothing else happens then. True after the close event has run;
    // the caller then ends the event loop.
    bool requestQuit();

private:
    std::unique_ptr<TickClock> m_clock;
    std::unique_ptr<Presenter> m_presenter;
    std::unique_ptr<MenuBar1> m_menuBar1;
    bool m_closed = false;
};

// The current App. Calling it while none exists is a programming error.
App &app();
