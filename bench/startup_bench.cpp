// Start-up cost with an empty preferences file: the App, its open event (links,
// set-up window, news page), the start window shown and painted, then the quit
// that writes the preferences file.
//
// The first run is also timed from process start (this file's static
// initialisation, before main makes the QApplication) to the start window's
// first paint: the figure a user waits for. It is reported as the counter
// first_window_ms; the target is under 300 ms.
#include "App.h"
#include "core/WindowMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();
double s_firstWindowMs = -1; // from process start, measured on the first run

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and pumps events until it has painted (or a second passed).
void showAndPaint(WindowMain &window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watch);
}

} // namespace

static void BM_StartToFirstPaintedWindow(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString prefs = config.path() + QStringLiteral("/ZelmPrefs.plist");
    for (auto _ : state) {
        QFile::remove(prefs); // every run starts with an empty preferences folder
        App zelm;
        zelm.Event_Open();
        showAndPaint(*WindowMain::instance());
        if (s_firstWindowMs < 0) {
            const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
            s_firstWindowMs = std::chrono::duration<double, std::milli>(elapsed).count();
        }
        zelm.Event_Close();
    }
    state.counters["first_window_ms"] = s_firstWindowMs;
}
BENCHMARK(BM_StartToFirstPaintedWindow)->Unit(benchmark::kMillisecond);
