// The help window's text run, as every activation and language switch does
// it: all texts joined for the language and set on the controls, with the
// console already made (its help text is asked every run).
// Target: one run under 5 ms.

#include "App.h"
#include "console/WindowDirectSending.h"
#include "help/WindowHelp.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct HelpSetup
{
    HelpSetup()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        app = std::make_unique<App>();
        WindowDirectSending::instance();
        window = WindowHelp::instance();
        window->show();
    }

    QTemporaryDir config;
    std::unique_ptr<App> app;
    WindowHelp *window = nullptr;
};

void BM_HelpAssembly(benchmark::State &state)
{
    HelpSetup setup;
    App::SetLanguage(state.range(0));
    for (auto _ : state)
        setup.window->AdjustToLanguage();
    benchmark::DoNotOptimize(setup.window->texts().news.size());
}
// English, German (its own repacking and version texts), Swedish (English
// pages with Swedish words).
BENCHMARK(BM_HelpAssembly)->Arg(0)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
