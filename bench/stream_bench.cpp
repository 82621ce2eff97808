// Reception of a configuration data stream: decoding and collecting its frames,
// the CRC check and the hand-over of the finished file. Bytes per second should
// stay flat from 256 KiB to 4 MiB, since collecting must be linear in the size.
#include "App.h"
#include "can/CANMaster13.h"

#include <QCoreApplication>
#include <QList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class CountingReceiver : public CanReplyReceiver
{
public:
    void ResponseToDataAvailable(qint64, const QByteArray &body, qint64, const QString &) override
    {
        delivered += body.size();
    }
    qint64 delivered = 0;
};

// Acknowledgement, header and packets of a plain stream of size bytes.
QList<QByteArray> streamFrames(CANMaster13 &codec, qsizetype size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        body[i] = char('a' + i % 26);
    QByteArray padded = body;
    padded.append((8 - size % 8) % 8, '\0');

    QByteArray acknowledgement = codec.GetConfigDataList(QStringLiteral("lokliste"));
    acknowledgement[1] = char(acknowledgement[1] | 1);
    QList<QByteArray> frames{acknowledgement,
                             codec.CtDataSender_AnnounceConfigChange(size, CANMaster13::CtDataSender_GenerateCRC(padded))};
    for (qsizetype i = 0; i < padded.size(); i += 8)
        frames << codec.CtDataSender_SendConfigChangedatStreamPackage(padded.sliced(i, 8));
    return frames;
}

} // namespace

static void BM_ReceivePlainStream(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm;
    CountingReceiver receiver;
    CANMaster13 codec(&receiver);
    const qsizetype size = state.range(0);
    const QList<QByteArray> frames = streamFrames(codec, size);

    for (auto _ : state) {
        for (const QByteArray &frame : frames)
            codec.HandleConfigDataFrame(CanFrame::decode(frame), frame);
    }
    if (receiver.delivered != size * qint64(state.iterations()))
        state.SkipWithError("stream not delivered once per run");
    state.SetBytesProcessed(qint64(state.iterations()) * size);
}
BENCHMARK(BM_ReceivePlainStream)->RangeMultiplier(4)->Range(256 << 10, 4 << 20)->Unit(benchmark::kMillisecond);
