// The device monitor: one poll pass over TCP to the fake central unit with its
// replies handled and the rows repainted, and the gauges painted for one row
// and for a full table.
// The gauge benchmarks give every channel a new value first, so each gauge is
// drawn anew (a repaint with unchanged values reuses the pictures).
// Targets: a pass of 16 channels (two devices x 8) under 1 ms of program time
// (the link's own waits are none over TCP); one row of 8 gauges under 2 ms;
// 16 devices x 8 gauges under 16 ms.

#include "support/FakeCanDevices.h"
#include "support/FakeCentralUnit.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "can/CanCommands.h"
#include "can/CanFrame.h"
#include "core/ListBoxExt.h"
#include "monitor/WindowCS2Specials.h"
#include "transport/EthernetCU.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void setValues(WindowCS2Specials *w, qint64 rows, qint64 value)
{
    for (qint64 r = 0; r < rows; ++r) {
        for (auto &channel : w->record(r)->channels) {
            channel.value = value % 4000;
            channel.valueArrived = true;
        }
    }
}

const QHostAddress kUnitAddress(QStringLiteral("127.0.0.1"));

// An App connected over TCP to the fake, whose bus has `count` devices of 8
// channels each, listed and described in a shown monitor.
struct MonitorSetup
{
    explicit MonitorSetup(int count)
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        app = std::make_unique<App>();
        for (int d = 0; d < count; ++d) {
            FakeCanDevices::Device device;
            device.uid = 0x53380100 + quint32(d);
            device.type = 0;
            device.article = "60174";
            device.name = "Booster";
            device.serial = quint32(1000 + d);
            for (quint8 k = 1; k <= 8; ++k) {
                device.channels.append(FakeCanDevices::channelConfig(
                    k, -3, {0x30, 0xF0, 0xE0, 0xC0}, 0, {1000, 2000, 3000, 4000}, "TRACK", "0.000", "4.000", "A"));
                device.values.insert(k, quint16(500 * k));
            }
            devices.devices.append(device);
        }
        fake.setDevices(&devices);
        fake.startTcp(kUnitAddress);
        app->ReserveEthernetTCPSocketsInRAM();
        app->gUseEthernet = true;
        app->gDevice = 13;
        app->gEthernetProtocol = 0;
        app->gSyntaxTimerLookingForCS2Abfragekanaele = 0;
        app->gEthernetDevice->ConnectToHost(kUnitAddress.toString(), fake.tcpPort());
        FakeCentralUnit::waitFor([this] { return app->gEthernetDevice->CheckPort(); });
        window = WindowCS2Specials::instance();
        window->show();
        window->resize(556, 100 + 160 * count);
        window->PushButtonPingAll_Action();
        ready = FakeCentralUnit::waitFor(
            [this, count] {
                if (window->rowCount() != count)
                    return false;
                for (int r = 0; r < count; ++r) {
                    const auto device = window->record(r);
                    if (!device || device->channelCount != 8 || !device->channels[7].described)
                        return false;
                }
                return true;
            },
            20000);
    }

    QTemporaryDir config;
    std::unique_ptr<App> app;
    FakeCentralUnit fake;
    FakeCanDevices devices;
    WindowCS2Specials *window = nullptr;
    bool ready = false;
};

void BM_PollPassTwoDevicesOverTcp(benchmark::State &state)
{
    MonitorSetup setup(2);
    if (!setup.ready) {
        state.SkipWithError("the monitor did not fill");
        return;
    }
    WindowCS2Specials *w = setup.window;
    CANMaster13 &codec = *setup.app->gEthernetDevice->myCAN;
    quint16 value = 0;
    qint64 passNs = 0;
    qint64 repliesNs = 0;
    for (auto _ : state) {
        ++value;
        // The pass over the link, then the fake's 16 replies reach the rows
        // through the link as they do in use (not timed: the wait and the
        // fake's own work are not the program's).
        QElapsedTimer timer;
        timer.start();
        w->ActionRequestAllMesswerte();
        const qint64 pass = timer.nsecsElapsed();
        const int sent = int(setup.fake.sent().size());
        FakeCentralUnit::waitFor([&] { return setup.fake.sent().size() >= sent + 16; }, 2000);
        FakeCentralUnit::waitFor([] { return false; }, 1);
        // The program's handling of 16 replies with new values, from the
        // reply dispatch to the repainted rows.
        QList<QByteArray> replies;
        for (const FakeCanDevices::Device &device : setup.devices.devices) {
            for (int k = 1; k <= 8; ++k) {
                const QByteArray data = CanFrame::be32(device.uid) + QByteArray(1, '\x0B') + QByteArray(1, char(k))
                    + CanFrame::be16(quint16(value * 8 + k));
                replies.append(CanFrame::build(CanCommand::System, true, setup.fake.hash(), data));
            }
        }
        timer.restart();
        for (const QByteArray &reply : replies)
            codec.ParseReplyZelm(reply);
        w->ListboxConnectedDevices->viewport()->repaint();
        const qint64 handling = timer.nsecsElapsed();
        passNs += pass;
        repliesNs += handling;
        state.SetIterationTime(double(pass + handling) / 1e9);
    }
    state.counters["pass_us"] = benchmark::Counter(double(passNs) / 1e3, benchmark::Counter::kAvgIterations);
    state.counters["replies_us"] = benchmark::Counter(double(repliesNs) / 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PollPassTwoDevicesOverTcp)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The two halves of the handling above, apart: the 16 replies with new values
// reaching the rows (the repaint they ask for left pending), and the repaint of
// the list after them.
QList<QByteArray> statusReplies(const MonitorSetup &setup, quint16 value)
{
    QList<QByteArray> replies;
    for (const FakeCanDevices::Device &device : setup.devices.devices) {
        for (int k = 1; k <= 8; ++k) {
            const QByteArray data = CanFrame::be32(device.uid) + QByteArray(1, '\x0B') + QByteArray(1, char(k))
                + CanFrame::be16(quint16(value * 8 + k));
            replies.append(CanFrame::build(CanCommand::System, true, setup.fake.hash(), data));
        }
    }
    return replies;
}

void BM_SixteenRepliesIntoTheRows(benchmark::State &state)
{
    MonitorSetup setup(2);
    if (!setup.ready) {
        state.SkipWithError("the monitor did not fill");
        return;
    }
    WindowCS2Specials *w = setup.window;
    CANMaster13 &codec = *setup.app->gEthernetDevice->myCAN;
    quint16 value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<QByteArray> replies = statusReplies(setup, ++value);
        state.ResumeTiming();
        for (const QByteArray &reply : replies)
            codec.ParseReplyZelm(reply);
    }
    w->ListboxConnectedDevices->viewport()->repaint();
}
BENCHMARK(BM_SixteenRepliesIntoTheRows)->Unit(benchmark::kMicrosecond);

void BM_RepaintTwoDevicesWithNewValues(benchmark::State &state)
{
    MonitorSetup setup(2);
    if (!setup.ready) {
        state.SkipWithError("the monitor did not fill");
        return;
    }
    WindowCS2Specials *w = setup.window;
    CANMaster13 &codec = *setup.app->gEthernetDevice->myCAN;
    quint16 value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QByteArray &reply : statusReplies(setup, ++value))
            codec.ParseReplyZelm(reply);
        state.ResumeTiming();
        w->ListboxConnectedDevices->viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintTwoDevicesWithNewValues)->Unit(benchmark::kMicrosecond);

void BM_PaintOneRowOfEightGauges(benchmark::State &state)
{
    MonitorSetup setup(1);
    if (!setup.ready) {
        state.SkipWithError("the monitor did not fill");
        return;
    }
    QImage cell(280, 160, QImage::Format_ARGB32_Premultiplied);
    qint64 value = 0;
    for (auto _ : state) {
        setValues(setup.window, 1, ++value);
        QPainter g(&cell);
        setup.window->PaintChannelGraphics(0, g);
    }
}
BENCHMARK(BM_PaintOneRowOfEightGauges)->Unit(benchmark::kMicrosecond);

void BM_PaintSixteenRowsOfEightGauges(benchmark::State &state)
{
    MonitorSetup setup(16);
    if (!setup.ready) {
        state.SkipWithError("the monitor did not fill");
        return;
    }
    QImage cell(280, 160, QImage::Format_ARGB32_Premultiplied);
    qint64 value = 0;
    for (auto _ : state) {
        setValues(setup.window, 16, ++value);
        for (qint64 row = 0; row < 16; ++row) {
            QPainter g(&cell);
            setup.window->PaintChannelGraphics(row, g);
        }
    }
}
BENCHMARK(BM_PaintSixteenRowsOfEightGauges)->Unit(benchmark::kMillisecond);

} // namespace
