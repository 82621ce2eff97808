// Link throughput: frames per second from the fake central unit over loopback
// UDP and TCP through BroadcastCU and EthernetCU into the reply dispatch, with
// the traffic log shown (offscreen) and logging every frame, and the longest
// time the event loop went without a pass meanwhile (how long the user
// interface could not answer). Each link runs with the log fresh and with the
// log already past its clearing limit: the log trims, so its cost must not
// grow with its length.
// Targets: 20,000 frames/s; loop gap below 50 ms.

#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"

#include "App.h"
#include "can/CanFrame.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QHostAddress kLinkAddress(QStringLiteral("127.0.0.1"));
const QHostAddress kUnitAddress(QStringLiteral("127.0.0.2"));

constexpr int kFramesPerIteration = 20000;
// Datagrams in flight at once: the link's receive buffer (about 200 KB by
// default) holds a few hundred small datagrams; more would be dropped by the
// system, not by the link.
constexpr int kUdpBatch = 64;
constexpr int kTcpBatch = 256;
constexpr int kBatchTimeoutMs = 2000;
// The log's lowest trimming setting keeps 4 x 5000 rows; the full log starts
// past that, so every row added also trims one.
constexpr qint64 kTrimmingLimit = 4;
constexpr int kPrefilledRows = 25000;

// Counts the speed replies that reach the dispatch's receiver.
class CountingReceiver : public CanReplyReceiver
{
public:
    void SetSpeed(qint64 uid, qint64 percent) override
    {
        Q_UNUSED(uid); Q_UNUSED(percent);
        ++frames;
    }
    qint64 frames = 0;
};

// A 0 ms timer fires on every pass of the event loop; the longest time between
// two firings is the longest the interface went unanswered.
class LoopGapMeter
{
public:
    LoopGapMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_maxGapNs = qMax(m_maxGapNs, m_since.nsecsElapsed());
            m_since.restart();
        });
    }
    void start()
    {
        m_maxGapNs = 0;
        m_since.start();
        m_timer.start(0);
    }
    void stop() { m_timer.stop(); }
    double maxGapMs() const { return double(m_maxGapNs) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_maxGapNs = 0;
};

// The speed replies of a busy layout: 64 locos, every speed step.
QByteArray speedReply(int i)
{
    return CanFrame::build(0x04, true, CanFrame::be16(0x0300), 6,
                           CanFrame::be32(0x4000 + i % 64) + CanFrame::be16((i % 127) * 8));
}

// An App with the traffic log shown and a place for its settings.
struct Environment
{
    explicit Environment(bool logPrefilled)
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        app = std::make_unique<App>();
        if (logPrefilled)
            app->gEtherProtFensterClearingLimit = kTrimmingLimit;
        WindowEthernetProtocol *log = WindowEthernetProtocol::instance();
        log->show();
        if (logPrefilled) {
            for (int i = 0; i < kPrefilledRows; ++i)
                WindowEthernetProtocol::AddLine(QStringLiteral("in: earlier traffic %1").arg(i));
            log->updateList();
        }
        // The first layout and paint of the window are not part of any burst.
        FakeCentralUnit::waitFor([] { return false; }, 100);
    }

    QTemporaryDir config;
    std::unique_ptr<App> app;
};

// Sends the frames batch by batch, each batch once the last has reached the
// dispatch, and reports rate, loop gap and losses.
void runBursts(benchmark::State &state, CountingReceiver &receiver,
               const std::function<void(const QList<QByteArray> &)> &sendBatch, int batchSize)
{
    LoopGapMeter gaps;
    qint64 lost = 0;
    double worstGapMs = 0;
    const qint64 before = receiver.frames;
    for (auto _ : state) {
        gaps.start();
        for (int sent = 0; sent < kFramesPerIteration; sent += batchSize) {
            QList<QByteArray> batch;
            for (int i = 0; i < batchSize; ++i)
                batch.append(speedReply(sent + i));
            const qint64 expected = receiver.frames + batchSize;
            sendBatch(batch);
            if (!FakeCentralUnit::waitFor([&] { return receiver.frames >= expected; }, kBatchTimeoutMs))
                lost += expected - receiver.frames;
        }
        gaps.stop();
        worstGapMs = qMax(worstGapMs, gaps.maxGapMs());
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(receiver.frames - before), benchmark::Counter::kIsRate);
    state.counters["max_loop_gap_ms"] = worstGapMs;
    state.counters["lost"] = double(lost);
    state.counters["log_rows"] = double(WindowEthernetProtocol::instance()->rows().count());
}

void BM_UdpIntoDispatch(benchmark::State &state)
{
    Environment env(state.range(0) != 0);
    FakeCentralUnit fake;
    CountingReceiver receiver;
    BroadcastCU link(&receiver);
    // Both ends use the same port number, on two loopback addresses.
    if (!LoopbackPorts::bindUnitAndLink(fake, kUnitAddress, link, kLinkAddress)) {
        state.SkipWithError("the fake and the UDP link could not bind one port number");
        return;
    }
    fake.setUdpReplyTarget(kLinkAddress, fake.udpPort());

    runBursts(state, receiver, [&fake](const QList<QByteArray> &batch) {
        for (const QByteArray &frame : batch)
            fake.sendUdp(frame);
    }, kUdpBatch);
}

void BM_TcpIntoDispatch(benchmark::State &state)
{
    Environment env(state.range(0) != 0);
    FakeCentralUnit fake;
    if (!fake.startTcp(kLinkAddress)) {
        state.SkipWithError("the fake could not listen");
        return;
    }
    CountingReceiver receiver;
    EthernetCU link(&receiver);
    link.ConnectToHost(kLinkAddress.toString(), fake.tcpPort());
    if (!FakeCentralUnit::waitFor([&] { return link.CheckPort() && fake.hasTcpClient(); })) {
        state.SkipWithError("the TCP link could not connect");
        return;
    }

    runBursts(state, receiver, [&fake](const QList<QByteArray> &batch) {
        fake.sendTcp(batch.join());
    }, kTcpBatch);
}

} // namespace

// Argument: 0 with the log fresh (default setting: no trimming), 1 with the log
// past its clearing limit.
BENCHMARK(BM_UdpIntoDispatch)->ArgName("log_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TcpIntoDispatch)->ArgName("log_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
