// Uploading editor entries: building the frames of 100 locomotive entries of
// the generated file (entry text, zlib compression, header and data frames),
// target under 20 ms for all of them; and the entry texts alone, to tell the
// rendering from the compression. Sending is the link's and waits on the
// command delay, so it is left out.
#include "App.h"
#include "backup/BackupDocument.h"
#include "backup/BackupFormat.h"
#include "can/CANMaster13.h"
#include "support/GeneratedBackups.h"
#include "support/RecordingPresenter.h"
#include "transport/ConfigTransfer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEntries = 100;

class SilentReceiver : public CanReplyReceiver
{
};

} // namespace

static void BM_UploadFramesOf100Locomotives(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<RecordingPresenter>());
    BackupDocument document(BackupFormatSettings::from(zelm));
    if (!document.loadBytes(generatedLokomotive(kEntries)).loaded || document.entryCount() != kEntries) {
        state.SkipWithError("the generated file did not load");
        return;
    }
    SilentReceiver receiver;
    CANMaster13 codec(&receiver);
    const QString kind = document.layout().kind;

    qsizetype frames = 0;
    for (auto _ : state) {
        frames = 0;
        for (qsizetype row = 0; row < kEntries; ++row) {
            const QList<QByteArray> stream =
                ConfigTransfer::EntryUploadFrames(codec, kind, document.Save60213Entry(row, false, false));
            frames += stream.size();
            benchmark::DoNotOptimize(stream.constData());
        }
    }
    if (frames < 2 * kEntries)
        state.SkipWithError("an entry gave no stream");
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_UploadFramesOf100Locomotives)->Unit(benchmark::kMillisecond);

static void BM_EntryTextsOf100Locomotives(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<RecordingPresenter>());
    BackupDocument document(BackupFormatSettings::from(zelm));
    if (!document.loadBytes(generatedLokomotive(kEntries)).loaded || document.entryCount() != kEntries) {
        state.SkipWithError("the generated file did not load");
        return;
    }
    for (auto _ : state) {
        for (qsizetype row = 0; row < kEntries; ++row) {
            const QString text = document.Save60213Entry(row, false, false);
            benchmark::DoNotOptimize(text.constData());
        }
    }
}
BENCHMARK(BM_EntryTextsOf100Locomotives)->Unit(benchmark::kMillisecond);
