#include "FuzzApp.h"

#include "App.h"
#include "can/OwnIdentity.h"
#include "support/FakeTickClock.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <link.h>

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
        useLoadedZlibByItsPath(*app);
    }

    // The zlib binding loads the library on every call. By the bare name of
    // the default setting the loader first tries other names of it, each a
    // search through its cache; the absolute path of the zlib this process
    // already has (Qt's own) is found at once, as a path a user sets would be.
    static void useLoadedZlibByItsPath(App &a)
    {
        void *handle = dlopen(QFile::encodeName(a.gZLIBexpectedPath).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return;
        link_map *map = nullptr;
        if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && map->l_name[0] == '/')
            a.gZLIBexpectedPath = QFile::decodeName(map->l_name);
        dlclose(handle);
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

#ifdef ZELM_FUZZ_LIBFUZZER
// Freed memory waits in a quarantine of 256 MB by default before it is used
// again; one run frees far less than 16 MB, so a use after free within a run is
// still caught, while the runs stop paying for fresh pages on every allocation.
// ASAN_OPTIONS in the environment still decide.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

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
