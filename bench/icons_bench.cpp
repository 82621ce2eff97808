// The icon tables made whole, as the Init functions make them (a run makes
// them one picture at a time, where they are first read): drawing the strip of
// 310 function icons and the 37 accessory pictures, then the catalogue, the
// pictures by number with their "on" look and the accessory table. The target
// for all of it is under 30 ms. Also the look-up of all 310 names, target
// under 1 ms.
//
// The very first drawing in a process also finds the pictogram font and fills
// the glyph caches; it is reported once as the counter cold_draw_ms.
#include "App.h"
#include "core/AccessoryPictures.h"
#include "core/FunctionIconGlyphs.h"
#include "core/FunctionIconStrip.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void drawAllPictures()
{
    benchmark::DoNotOptimize(FunctionIconStrip::AlleIcons());
    for (int number = 0; number <= 39; ++number)
        benchmark::DoNotOptimize(AccessoryPictures::Draw(number));
}

// Measured before any App exists, so nothing has been drawn yet.
double coldDrawMs()
{
    static const double ms = [] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(FunctionIconGlyphs::pictogramFamily());
        drawAllPictures();
        return timer.nsecsElapsed() / 1e6;
    }();
    return ms;
}

// A private configuration folder, so the App reads no user's preferences.
struct PrivateConfig
{
    PrivateConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    QTemporaryDir dir;
};

} // namespace

static void BM_IconTablesAtStartUp(benchmark::State &state)
{
    const double cold = coldDrawMs();
    PrivateConfig config;
    App zelm;
    for (auto _ : state) {
        drawAllPictures();
        zelm.InitMyFunctionIcons();
        zelm.InitMyFuncIcons();
        zelm.InitMyMagnetIcons();
    }
    state.counters["cold_draw_ms"] = cold;
}
BENCHMARK(BM_IconTablesAtStartUp)->Unit(benchmark::kMillisecond);

// The parts of the above, to see where the time goes.
static void BM_DrawStrip(benchmark::State &state)
{
    coldDrawMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(FunctionIconStrip::AlleIcons());
}
BENCHMARK(BM_DrawStrip)->Unit(benchmark::kMillisecond);

static void BM_BuildTablesFromDrawnPictures(benchmark::State &state)
{
    coldDrawMs();
    PrivateConfig config;
    App zelm;
    for (auto _ : state) {
        zelm.InitMyFunctionIcons();
        zelm.InitMyFuncIcons();
        zelm.InitMyMagnetIcons();
    }
}
BENCHMARK(BM_BuildTablesFromDrawnPictures)->Unit(benchmark::kMillisecond);

static void BM_Name2IconAllNames(benchmark::State &state)
{
    PrivateConfig config;
    App zelm;
    const QStringList names = App::FuncIconNameList().split(QLatin1Char(';'));
    for (auto _ : state) {
        for (const QString &name : names)
            benchmark::DoNotOptimize(App::Name2Icon(name));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_Name2IconAllNames)->Unit(benchmark::kMicrosecond);
