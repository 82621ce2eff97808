#include "FuzzApp.h"

#include "App.h"
#include "can/OwnIdentity.h"
#include "support/FakeTickClock.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Environment
{
    Environment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        folderPath = folder.path().toLocal8Bit();
        if (!QCoreApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
        // The own identity is computed against a fixed card, not this machine's.
        NetworkCards::setProvider([] { return QStringList{QStringLiteral("192.168.1.17")}; });
        auto recorder = std::make_unique<RecordingPresenter>();
        recording = recorder.get();
        app = std::make_unique<App>(std::make_unique<FakeTickClock>(), std::move(recorder));
    }

    QTemporaryDir folder;
    QByteArray folderPath;
    int argc = 1;
    char name[5] = "fuzz";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    RecordingPresenter *recording = nullptr;
    std::unique_ptr<App> app;
};

Environment &environment()
{
    // Never destroyed: the process ends inside libFuzzer, after which Qt's
    // globals may already be gone.
    static Environment *env = new Environment;
    return *env;
}

} // namespace

// The font configuration library keeps a cache it never frees; that is no
// fault of ours and would stop every run that first makes the App.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace FuzzApp {

App &instance()
{
    return *environment().app;
}

RecordingPresenter &presenter()
{
    return *environment().recording;
}

const char *configFolder()
{
    return environment().folderPath.constData();
}

} // namespace FuzzApp
