// Start-up cost, two ways.
//
// BM_FreshProcessStart starts fresh processes of this program as children and
// compares three starts, each timed from the child's launch to its first
// painted window, and each holding its resident memory (VmRSS of
// /proc/self/status) once it has been idle for a moment after that paint:
//   - bare: the smallest Qt Widgets program with a menu bar, a main window
//     with one menu, built here;
//   - returning: Zelm as main() starts it, with a returning user's preferences
//     file (news read, set-up window not shown at start): one window;
//   - first: Zelm with an empty preferences folder: the start window, the
//     set-up window and the help window's news page.
// The kinds take turns, so a change in the machine's load falls on all of
// them alike; the counters are medians (ZELM_STARTUP_RUNS runs each, default
// 7). The goals: returning within 1.2x bare's time and 1.25x its memory, first
// within 1.35x bare's memory. Every child is this same program, so loading the
// program and its libraries costs all three the same.
//
// BM_StartToFirstPaintedWindow repeats a first start inside this process: the
// App, its open event, the start window shown and painted, then the quit that
// writes the preferences file.
#include "App.h"
#include "core/MenuBar1.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/ZelmApplication.h"
#include "link/WindowUDPSetup.h"
#include "mfx/WindowMfxProgramming.h"
#include "operate/WindowControlLoco.h"
#include "support/BenchChild.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// --- the children ---

// How long a child stays idle after its first paint before it reads its
// resident memory: the windows shown at start paint, deferred work runs.
constexpr int kIdleMs = 500;

// The processor time the child has used since it started, all its threads
// together: on a busy machine it tells the work apart from the waiting.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A file of /proc reports no size, so it is read whole, not up to its end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Tells the parent about the first painted window at once, then the memory
// after the idle time. A child that times a window's first open then opens it
// and reports the time to that window's first paint. Each child ends without
// any quit work.
class ChildReport : public QObject
{
public:
    // Opens the window whose first open is timed; unset, the child ends after
    // reporting its memory.
    std::function<QWidget *()> openAfterStart;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()
            || !static_cast<QWidget *>(watched)->isWindow())
            return QObject::eventFilter(watched, event);
        if (!m_painted) {
            m_painted = true;
            std::printf("painted\ncpu_ms %.3f\n", cpuMs());
            std::fflush(stdout);
            QTimer::singleShot(kIdleMs, this, [this] { reportAndOpen(); });
        } else if (m_opened && watched == m_opened) {
            std::printf("open_cpu_ms %.3f\nopen_ms %.3f\n", cpuMs() - m_openingCpuMs,
                        m_opening.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void reportAndOpen()
    {
        std::printf("rss_kb %lld\n", static_cast<long long>(residentKb()));
        std::fflush(stdout);
        if (!openAfterStart)
            std::_Exit(0);
        m_openingCpuMs = cpuMs();
        m_opening.start();
        m_opened = openAfterStart();
        if (!m_opened)
            std::_Exit(1);
    }

    bool m_painted = false;
    QPointer<QWidget> m_opened;
    QElapsedTimer m_opening;
    double m_openingCpuMs = 0;
};

int bareQtChild(int &argc, char **argv)
{
    QApplication qapp(argc, argv);
    ChildReport report;
    qapp.installEventFilter(&report);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    QAction *quit = file->addAction(QStringLiteral("Quit"));
    QObject::connect(quit, &QAction::triggered, &qapp, &QCoreApplication::quit);
    window.resize(284, 197);
    window.show();
    return QApplication::exec();
}

// The start as main() does it, then the window to time, if any.
int startZelm(int &argc, char **argv, std::function<QWidget *()> openAfterStart)
{
    ZelmApplication qapp(argc, argv);
    ZelmApplication::setApplicationName(QStringLiteral("Zelm"));
    ZelmApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));
    ChildReport report;
    report.openAfterStart = std::move(openAfterStart);
    qapp.installEventFilter(&report);
    App zelm;
    zelm.Event_Open();
    zelm.windowOrder().bringToFront(WindowMain::instance());
    App::AcceptDocumentDrops(WindowMain::instance());
    return ZelmApplication::exec();
}

int zelmChild(int &argc, char **argv)
{
    return startZelm(argc, argv, nullptr);
}

// A cab window as the editor hands a locomotive over: a new window, then its
// function icons, here 32 of the pictures by number.
int zelmCabChild(int &argc, char **argv)
{
    return startZelm(argc, argv, [] () -> QWidget * {
        WindowControlLoco *cab = app().NeuesControlLocoFenster();
        if (!cab)
            return nullptr;
        const int icons[32] = {1,  2,  10, 12, 13, 23, 5,  43, 48, 9,  7,  21, 41, 42, 18, 20,
                               50, 51, 52, 53, 99, 100, 111, 104, 108, 109, 120, 82,  83,  90, 91, 103};
        for (int function = 0; function < 32; ++function)
            cab->SetFuncIcon(function, icons[function], 0, 0);
        return cab;
    });
}

// The mfx window as its menu item opens it.
int zelmMfxChild(int &argc, char **argv)
{
    return startZelm(argc, argv, [] () -> QWidget * {
        app().menuBar1().dispatch(QStringLiteral("CommunicateCS2MfxCVProg"));
        return WindowMfxProgramming::openWindows().value(0);
    });
}

// The set-up window as its menu item opens it: a returning user's start
// leaves it to this first use.
int zelmSetupChild(int &argc, char **argv)
{
    return startZelm(argc, argv, [] () -> QWidget * {
        app().menuBar1().dispatch(QStringLiteral("CommunicateSetupMenuitem"));
        return WindowUDPSetup::existing();
    });
}

[[maybe_unused]] const bool s_childrenRegistered = BenchChild::add("bare-qt", bareQtChild)
    && BenchChild::add("zelm", zelmChild) && BenchChild::add("zelm-cab", zelmCabChild)
    && BenchChild::add("zelm-mfx", zelmMfxChild) && BenchChild::add("zelm-setup", zelmSetupChild);

// --- the parent ---

struct ChildFigures
{
    double firstWindowMs = -1;
    double firstWindowCpuMs = -1;
    double residentMb = -1;
    // Children that time a window's first open.
    double openMs = -1;
    double openCpuMs = -1;
};

// The number on the line that begins with the label; -1 while that line is
// not complete.
double numberAfter(const QByteArray &received, const char *label)
{
    const qsizetype start = received.indexOf(label);
    if (start < 0)
        return -1;
    const qsizetype end = received.indexOf('\n', start);
    if (end < 0)
        return -1;
    const qsizetype from = start + qsizetype(qstrlen(label));
    return received.mid(from, end - from).trimmed().toDouble();
}

// Runs one child; the figures stay negative when it failed.
ChildFigures runChild(const char *name, const QString &configFolder, bool timesAnOpen = false)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELM_BENCH_CHILD"), QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.remove(QStringLiteral("ZELM_TRACE_STARTUP"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    ChildFigures figures;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    QByteArray received;
    while (child.waitForReadyRead(10000)) {
        received += child.readAll();
        if (figures.firstWindowMs < 0 && received.contains("painted\n"))
            figures.firstWindowMs = clock.nsecsElapsed() / 1e6;
        figures.firstWindowCpuMs = numberAfter(received, "cpu_ms ");
        if (figures.residentMb < 0)
            figures.residentMb = numberAfter(received, "rss_kb ") / 1024.0;
        figures.openCpuMs = numberAfter(received, "open_cpu_ms ");
        figures.openMs = numberAfter(received, "open_ms ");
        if (figures.residentMb >= 0 && (!timesAnOpen || (figures.openMs >= 0 && figures.openCpuMs >= 0)))
            break;
    }
    child.waitForFinished(5000);
    return figures;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Median, least and most of a figure over the runs.
struct Spread
{
    std::vector<double> values;

    double median() const { return medianOf(values); }
    void print(const char *unit) const
    {
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        std::fprintf(stderr, " %8.2f %s (%.2f .. %.2f)", median(), unit, *least, *most);
    }
};

struct Samples
{
    const char *name;
    Spread firstWindowMs;
    Spread firstWindowCpuMs;
    Spread residentMb;

    bool add(const ChildFigures &figures)
    {
        if (figures.firstWindowMs < 0 || figures.firstWindowCpuMs < 0 || figures.residentMb < 0)
            return false;
        firstWindowMs.values.push_back(figures.firstWindowMs);
        firstWindowCpuMs.values.push_back(figures.firstWindowCpuMs);
        residentMb.values.push_back(figures.residentMb);
        return true;
    }
    void print() const
    {
        std::fprintf(stderr, "%-10s first window", name);
        firstWindowMs.print("ms");
        std::fprintf(stderr, ", processor");
        firstWindowCpuMs.print("ms");
        std::fprintf(stderr, ", resident");
        residentMb.print("MB");
        std::fprintf(stderr, ", %zu runs\n", residentMb.values.size());
    }
};

// A returning user's preferences file: the news of this version read, the
// set-up window not shown at start.
void writeReturningUsersPreferences(const QString &folder)
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    {
        App zelm;
        zelm.gNewsRead = true;
        zelm.gWindowUDPSetupOnStart = false;
        zelm.WritePreferencesFileAsPList();
    }
    qputenv("XDG_CONFIG_HOME", previous);
}

} // namespace

static void BM_FreshProcessStart(benchmark::State &state)
{
    const int asked = qEnvironmentVariableIntValue("ZELM_STARTUP_RUNS");
    const int runs = asked > 0 ? asked : 7;
    QTemporaryDir returningFolder;
    writeReturningUsersPreferences(returningFolder.path());
    QTemporaryDir bareFolder;
    Samples bare{"bare Qt", {}, {}, {}}, returning{"returning", {}, {}, {}}, first{"first", {}, {}, {}};
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir firstFolder;
            if (!bare.add(runChild("bare-qt", bareFolder.path()))
                || !returning.add(runChild("zelm", returningFolder.path()))
                || !first.add(runChild("zelm", firstFolder.path()))) {
                state.SkipWithError("a child did not report its first window and memory");
                return;
            }
        }
    }
    for (const Samples *samples : {&bare, &returning, &first})
        samples->print();
    const double bareMs = bare.firstWindowMs.median();
    const double bareCpuMs = bare.firstWindowCpuMs.median();
    const double bareMb = bare.residentMb.median();
    state.counters["bare_first_window_ms"] = bareMs;
    state.counters["bare_first_window_cpu_ms"] = bareCpuMs;
    state.counters["bare_resident_mb"] = bareMb;
    state.counters["returning_first_window_ms"] = returning.firstWindowMs.median();
    state.counters["returning_first_window_cpu_ms"] = returning.firstWindowCpuMs.median();
    state.counters["returning_resident_mb"] = returning.residentMb.median();
    state.counters["returning_time_x"] = returning.firstWindowMs.median() / bareMs;
    state.counters["returning_cpu_x"] = returning.firstWindowCpuMs.median() / bareCpuMs;
    state.counters["returning_memory_x"] = returning.residentMb.median() / bareMb;
    state.counters["first_first_window_ms"] = first.firstWindowMs.median();
    state.counters["first_resident_mb"] = first.residentMb.median();
    state.counters["first_memory_x"] = first.residentMb.median() / bareMb;
}
BENCHMARK(BM_FreshProcessStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first open of a window whose pictures, or the window itself, are made
// on first use, in a returning user's fresh program: the open call to the window's first paint.
static void firstOpen(benchmark::State &state, const char *child)
{
    const int asked = qEnvironmentVariableIntValue("ZELM_STARTUP_RUNS");
    const int runs = asked > 0 ? asked : 7;
    QTemporaryDir returningFolder;
    writeReturningUsersPreferences(returningFolder.path());
    Spread openMs;
    Spread openCpuMs;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            const ChildFigures figures = runChild(child, returningFolder.path(), true);
            if (figures.openMs < 0 || figures.openCpuMs < 0) {
                state.SkipWithError("the child did not report the window's first open");
                return;
            }
            openMs.values.push_back(figures.openMs);
            openCpuMs.values.push_back(figures.openCpuMs);
        }
    }
    std::fprintf(stderr, "%-10s first open", child);
    openMs.print("ms");
    std::fprintf(stderr, ", processor");
    openCpuMs.print("ms");
    std::fprintf(stderr, ", %zu runs\n", openMs.values.size());
    state.counters["first_open_ms"] = openMs.median();
    state.counters["first_open_cpu_ms"] = openCpuMs.median();
}

static void BM_FirstOpenOfCabWindowWith32Icons(benchmark::State &state)
{
    firstOpen(state, "zelm-cab");
}
BENCHMARK(BM_FirstOpenOfCabWindowWith32Icons)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_FirstOpenOfMfxWindow(benchmark::State &state)
{
    firstOpen(state, "zelm-mfx");
}
BENCHMARK(BM_FirstOpenOfMfxWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_FirstOpenOfSetupWindow(benchmark::State &state)
{
    firstOpen(state, "zelm-setup");
}
BENCHMARK(BM_FirstOpenOfSetupWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {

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
        zelm.Event_Close();
    }
}
BENCHMARK(BM_StartToFirstPaintedWindow)->Unit(benchmark::kMillisecond);
