// Reply dispatch throughput: received frames decoded and routed per second by
// one codec whose receiver does nothing, over the mix of a busy bus (speed
// replies, S88 events, mfx read replies, pings). Also counts the heap
// allocations per frame, which the hot path should not make.
#include "App.h"
#include "can/CANMaster13.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long long> s_allocations{0};
}

void *operator new(std::size_t size)
{
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

std::vector<QByteArray> busMix()
{
    return {
        hex("0009 0300 06 00004005 01F4 0000"),   // speed replies of several locos
        hex("0009 0300 06 00000018 0100 0000"),
        hex("0009 0300 06 0000C003 0040 0000"),
        hex("000B 0300 05 00004005 01 000000"),   // direction
        hex("000D 0300 06 00004005 0A 01 0000"),  // function
        hex("0023 0300 08 0001 0010 00 01 0000"), // S88 events
        hex("0023 0300 08 0001 0011 01 00 0000"),
        hex("0023 0300 08 0002 0103 00 01 0000"),
        hex("0021 0300 07 00000000 01 80 01 00"), // S88 poll reply
        hex("000F 0300 07 00004005 1523 42 00"),  // mfx read replies
        hex("000F 0300 07 00004005 0891 80 00"),
        hex("0011 0300 08 00004005 1523 42 C0"),  // mfx write confirmation
        hex("0031 0300 08 53383801 0102 0040"),   // ping answers
        hex("0031 0300 08 47435E21 0200 0010"),
        hex("0030 4711 00 00000000 00000000"),    // ping request
        hex("0016 0300 06 00003005 01 01 0000"),  // accessory
    };
}

void BM_DispatchBusMix(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm;
    CanReplyReceiver nobody;
    CANMaster13 codec(&nobody);
    const std::vector<QByteArray> frames = busMix();

    const long long allocationsBefore = s_allocations.load();
    for (auto _ : state) {
        for (const QByteArray &frame : frames)
            codec.ParseReplyZelm(frame);
    }
    const long long allocations = s_allocations.load() - allocationsBefore;
    const auto processed = state.iterations() * qint64(frames.size());
    state.SetItemsProcessed(processed);
    state.counters["frames_per_s"] = benchmark::Counter(double(processed), benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] = double(allocations) / double(processed);
}
BENCHMARK(BM_DispatchBusMix);

} // namespace
