// Reading and writing a generated lokomotive.cs2 of locomotives with 16
// functions each (about 1 KB per locomotive, 5 MB at 5,000): analysis and load
// into the document, and writing it back. Time per locomotive should stay flat
// from 1,000 to 5,000 locomotives, since both passes must be linear.
#include "backup/BackupDocument.h"
#include "support/GeneratedBackups.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

static void BM_AnalyseAndLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray bytes = generatedLokomotive(count);
    for (auto _ : state) {
        BackupDocument document;
        const BackupDocument::LoadResult result = document.loadBytes(bytes);
        if (!result.loaded || document.entryCount() != count)
            state.SkipWithError("file not loaded whole");
        benchmark::DoNotOptimize(document.entryCount());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.counters["s_per_loco"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_AnalyseAndLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_Write(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray bytes = generatedLokomotive(count);
    BackupDocument document;
    document.loadBytes(bytes);
    if (document.toBytes() != bytes)
        state.SkipWithError("written file differs from the generated one");
    for (auto _ : state) {
        const QByteArray written = document.toBytes();
        benchmark::DoNotOptimize(written.size());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.counters["s_per_loco"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Write)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
