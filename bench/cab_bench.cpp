// The cab window under load, over UDP to the fake central unit with no pause
// after commands (gDelayTicksCommand 0):
// - a speed change reaches the link within the slider handler's own pass of
//   the event loop (target: under 0.2 ms);
// - a speed report of the central unit updates 16 open cab windows of one
//   locomotive (target: under 1 ms);
// - giving 32 function icons and switching all 64 buttons on, with the window
//   repainted (target: under 16 ms).

#include "support/FakeCentralUnit.h"
#include "support/LoopbackPorts.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "can/CanFrame.h"
#include "operate/WindowControlLoco.h"
#include "transport/BroadcastCU.h"

#include <QSlider>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr quint32 kUid = 0x4005;

// An App whose UDP link reaches the fake central unit (the fake's echo
// switched off, so nothing but the measured work runs).
struct Environment
{
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        app = std::make_unique<App>();
        app->gDelayTicksCommand = 0;
        fake.setEchoing(false);
        app->ReserveBroadcastSocketsInRAM();
        ok = LoopbackPorts::bindUnitAndLink(fake, QHostAddress(QStringLiteral("127.0.0.1")), *app->gBroadcastOutDevice,
                                            QHostAddress(QStringLiteral("127.0.0.2")));
        app->gUseEthernet = true;
        app->gDevice = 13;
        app->gEthernetProtocol = 1;
    }

    WindowControlLoco *openCab()
    {
        WindowControlLoco *cab = app->NeuesControlLocoFenster();
        if (cab) {
            cab->SetUID(kUid);
            cab->show();
        }
        return cab;
    }

    QTemporaryDir config;
    std::unique_ptr<App> app;
    FakeCentralUnit fake;
    bool ok = false;
};

void BM_SpeedChangeReachesTheLink(benchmark::State &state)
{
    Environment env;
    WindowControlLoco *cab = env.openCab();
    if (!env.ok || !cab) {
        state.SkipWithError("no UDP link to the fake");
        return;
    }
    QSlider *slider = cab->SliderSpeed;
    int value = 0;
    for (auto _ : state) {
        value = value == 60 ? 40 : 60;
        // The user lets go of the slider: one valueChanged, handled at once.
        slider->setSliderDown(true);
        slider->setSliderPosition(value);
        slider->setSliderDown(false);
    }
    // Every command went out; the fake only has to read them (not timed).
    const bool arrived = env.fake.waitForReceived(int(state.iterations()), 5000);
    state.counters["arrived"] = arrived ? 1 : 0;
}

void BM_SpeedReportUpdatesSixteenWindows(benchmark::State &state)
{
    Environment env;
    std::vector<WindowControlLoco *> cabs;
    for (int i = 0; i < 16; ++i)
        cabs.push_back(env.openCab());
    CANMaster13 *codec = env.app->gBroadcastOutDevice->myCAN.get();
    int steps = 0;
    for (auto _ : state) {
        steps = steps == 100 ? 20 : 100;
        codec->ParseReplyZelm(CanFrame::build(0x04, true, CanFrame::be16(0x0300),
                                              CanFrame::be32(kUid) + CanFrame::be16(quint16(steps * 8))));
    }
    state.counters["last_slider"] = cabs.back() ? cabs.back()->SliderSpeed->value() : -1;
}

void BM_IconsAndAllButtonsOnWithRepaint(benchmark::State &state)
{
    Environment env;
    WindowControlLoco *cab = env.openCab();
    if (!cab) {
        state.SkipWithError("no cab window");
        return;
    }
    for (auto _ : state) {
        for (int f = 0; f < 32; ++f)
            cab->SetFuncIcon(f, 1 + f, 0, 0);
        for (int f = 0; f < WindowControlLoco::kFunctionCount; ++f)
            cab->SetFunc(f, true, false);
        cab->repaint();
        state.PauseTiming();
        for (int f = 0; f < WindowControlLoco::kFunctionCount; ++f)
            cab->SetFunc(f, false, false);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_SpeedChangeReachesTheLink)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SpeedReportUpdatesSixteenWindows)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_IconsAndAllButtonsOnWithRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
