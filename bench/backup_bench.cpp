// Reading and writing a generated lokomotive.cs2 of locomotives with 16
// functions each (about 1 KB per locomotive, 5 MB at 5,000): analysis and load
// into the document, and writing it back. Time per locomotive should stay flat
// from 1,000 to 5,000 locomotives, since both passes must be linear.
#include "backup/BackupDocument.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

QByteArray generatedLokomotive(int count)
{
    QByteArray text = "[lokomotive]\nversion\n .minor=3\nsession\n .id=1\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "lokomotive\n .uid=0x" + QByteArray::number(0x4000 + i, 16) + "\n .name=Lok " + n
            + " Baureihe \xC3\xA4\xC3\xB6\n .adresse=0x" + QByteArray::number(i % 255 + 1, 16)
            + "\n .typ=mfx\n .sid=0x" + QByteArray::number(i + 1, 16) + "\n .mfxuid=0x7e" + n
            + "\n .icon=BR " + n + "\n .symbol=2\n .av=6\n .bv=3\n .volume=25\n .progmask=0\n .velocity=0"
            "\n .richtung=0\n .tachomax=320\n .vmax=255\n .vmin=13\n .mfxtyp=32\n";
        for (int f = 0; f < 16; ++f) {
            text += " .funktionen\n ..nr=" + QByteArray::number(f) + "\n ..typ=" + QByteArray::number(f * 3 + 1)
                + "\n ..dauer=" + QByteArray::number(f % 3) + "\n ..wert=" + QByteArray::number(f % 2) + "\n";
        }
    }
    return text;
}

} // namespace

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
