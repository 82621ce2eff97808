// Start-up cost: from creating the App to the first pass of the event loop with
// the start window shown, and the quit that writes the preferences file.
#include "App.h"
#include "core/WindowMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_StartToFirstEventLoopPass(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    for (auto _ : state) {
        App zelm;
        zelm.Event_Open();
        WindowMain window;
        window.show();
        QCoreApplication::processEvents();
        zelm.Event_Close();
    }
}
BENCHMARK(BM_StartToFirstEventLoopPass)->Unit(benchmark::kMillisecond);
