// A lokomotive.cs2 as a central unit writes it (16 functions per locomotive,
// the unit's key order, 3.7 MB at 5,000 locomotives), at 1,000 and 5,000
// locomotives: analysis and load into the document (target at 5,000: 28 ms),
// File > Open up to the first painted entry table, offscreen (under 60 ms), and
// writing the document (15 ms). The time per locomotive must stay flat from
// 1,000 to 5,000 (within 20%): every pass is linear. Run with
// QT_QPA_PLATFORM=offscreen.
#include "App.h"
#include "backup/BackupDocument.h"
#include "support/CentralUnitLokomotive.h"
#include "support/EditorOpening.h"
#include "support/ProgramWithFile.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

void countPerLocomotive(benchmark::State &state, int count, qint64 bytes)
{
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
    state.counters["us_per_loco"] =
        benchmark::Counter(double(count) / 1e6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

static void BM_LokomotiveAnalyseAndLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray bytes = centralUnitLokomotive(count);
    for (auto _ : state) {
        // Loading, not freeing the document before, is timed.
        state.PauseTiming();
        auto document = std::make_unique<BackupDocument>();
        state.ResumeTiming();
        const BackupDocument::LoadResult result = document->loadBytes(bytes);
        if (!result.loaded || document->entryCount() != count) {
            state.SkipWithError("file not loaded whole");
            break;
        }
        benchmark::DoNotOptimize(document->entryCount());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    countPerLocomotive(state, count, bytes.size());
}
BENCHMARK(BM_LokomotiveAnalyseAndLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_LokomotiveOpenToFirstPaintedTable(benchmark::State &state)
{
    const int count = int(state.range(0));
    ProgramWithFile disk(QStringLiteral("lokomotive.cs2"), centralUnitLokomotive(count));
    timeOpenToFirstPaintedTable(state, disk, count);
    countPerLocomotive(state, count, disk.bytes.size());
}
// A file of one locomotive shows what the window costs of itself; the time
// per locomotive is flat above that.
BENCHMARK(BM_LokomotiveOpenToFirstPaintedTable)->Arg(1)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_LokomotiveWrite(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray bytes = centralUnitLokomotive(count);
    BackupDocument document;
    if (!document.loadBytes(bytes).loaded || document.entryCount() != count) {
        state.SkipWithError("file not loaded whole");
        return;
    }
    for (auto _ : state) {
        const QByteArray written = document.toBytes();
        benchmark::DoNotOptimize(written.size());
    }
    countPerLocomotive(state, count, bytes.size());
}
BENCHMARK(BM_LokomotiveWrite)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
