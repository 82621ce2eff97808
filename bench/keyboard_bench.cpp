// A sensor list (65,535 contacts in 4,096 rows): building its rows (target
// under 50 ms), painting the whole visible list at the top and scrolled to the
// last row (under 16 ms, one frame), storing the 256 contacts of 16 poll
// replies and repainting their rows (under 16 ms), and moving the pointer
// within one key (no repaint at all).
#include "App.h"
#include "can/CANMaster13.h"
#include "can/CanFrame.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "operate/WindowKeyboard.h"
#include "support/RecordingPresenter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program with one sensor list shown, its config folder private.
class KeyboardBench
{
public:
    KeyboardBench()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        m_app = std::make_unique<App>(nullptr, std::make_unique<RecordingPresenter>());
        m_app->gKeybFensterMagnifierVisible = true;
        list = m_app->FindSensorListWindow(0);
        list->show();
        QCoreApplication::processEvents();
    }

    WindowKeyboard *list = nullptr;

private:
    QTemporaryDir m_config;
    std::unique_ptr<App> m_app;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

static void BM_BuildSensorRows(benchmark::State &state)
{
    KeyboardBench bench;
    for (auto _ : state) {
        bench.list->AdjustSyntaxDependencies();
        benchmark::DoNotOptimize(bench.list->ListboxModule->ListCount());
    }
    if (bench.list->ListboxModule->ListCount() != 4096)
        state.SkipWithError("not 4,096 rows");
}
BENCHMARK(BM_BuildSensorRows)->Unit(benchmark::kMillisecond);

// Arg 0: the first rows; 1: scrolled to the last row.
static void BM_PaintVisibleList(benchmark::State &state)
{
    KeyboardBench bench;
    ListBoxExt *list = bench.list->ListboxModule;
    for (qint64 contact = 1; contact <= 65535; contact += 3)
        bench.list->SetWeichenstellungOfButtonsYellow(contact);
    list->SetScrollPosition(state.range(0) == 0 ? 0 : list->ListCount() - 1);
    QCoreApplication::processEvents();
    for (auto _ : state)
        list->viewport()->repaint();
    state.counters["first_row"] = double(list->ScrollPosition());
}
BENCHMARK(BM_PaintVisibleList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_ContactReportsRepainted(benchmark::State &state)
{
    KeyboardBench bench;
    CANMaster13 codec(&app());
    codec.Init();
    // 16 poll replies of the central unit's own bus, 16 contacts each; the two
    // sets alternate, so every report changes its contact.
    QList<QByteArray> replies[2];
    for (int module = 0; module < 16; ++module) {
        for (int set = 0; set < 2; ++set)
            replies[set] << CanFrame::build(0x10, true, QByteArray::fromHex("0300"),
                                            QByteArray::fromHex("00000000") + char(module)
                                                + CanFrame::be16(set ? 0xAAAA : 0x5555));
    }
    int set = 0;
    for (auto _ : state) {
        for (const QByteArray &reply : replies[set])
            codec.ParseReplyZelm(reply);
        QCoreApplication::processEvents();
        set = 1 - set;
    }
    if (bench.list->keyState(1) < -1)
        state.SkipWithError("no state");
}
BENCHMARK(BM_ContactReportsRepainted)->Unit(benchmark::kMillisecond);

static void BM_PointerWithinOneKey(benchmark::State &state)
{
    KeyboardBench bench;
    WindowKeyboard *list = bench.list;
    PaintCounter magnifier(list->CanvasWhereIAm);
    PaintCounter rows(list->ListboxModule->viewport());
    list->ListboxModule_MouseMove(WindowKeyboard::keyLeft(5) + 1, 10);
    QCoreApplication::processEvents();
    magnifier.paints = 0;
    rows.paints = 0;
    int dx = 0;
    for (auto _ : state) {
        list->ListboxModule_MouseMove(WindowKeyboard::keyLeft(5) + dx, 10 + dx);
        dx = (dx + 1) % 20;
    }
    QCoreApplication::processEvents();
    state.counters["repaints"] = double(magnifier.paints + rows.paints);
    if (magnifier.paints + rows.paints != 0)
        state.SkipWithError("a move within one key repainted");
}
BENCHMARK(BM_PointerWithinOneKey);
