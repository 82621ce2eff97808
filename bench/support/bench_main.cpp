// The main of every benchmark program: a QApplication on the offscreen platform
// (the App and the windows need one), then Google Benchmark. A child run
// (support/BenchChild.h) runs its own program instead. The heap is set up as
// the program's main sets it up.
#include "BenchChild.h"
#include "core/HeapReuse.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char **argv)
{
    HeapReuse::keepFreedMemoryForTheNextDocument();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("ZELM_BENCH_CHILD")) {
        const std::string name = qgetenv("ZELM_BENCH_CHILD").toStdString();
        const auto child = BenchChild::programs().find(name);
        if (child == BenchChild::programs().end()) {
            std::fprintf(stderr, "no child program %s\n", name.c_str());
            return 2;
        }
        return child->second(argc, argv);
    }
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
