/*
 * Times start-up steps into standard error, sharing file-level state among Step, mark and the
 * first-paint filter. Times are nanoseconds since static initialisation, s_depth sets indentation,
 * and s_lastMarkNs is where the next mark's span begins. Steps must nest like scoped objects for
 * the depth to come out right. Once a window paints, s_over turns enabled() false for good.
 */
#include "core/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// Taken when the program's static objects are made, before main.
const auto kProgramStart = std::chrono::steady_clock::now();

bool s_over = false;
int s_depth = 0;
qint64 s_lastMarkNs = 0;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - kProgramStart)
        .count();
}

void printLine(int depth, qint64 ns, const char *name)
{
    // Pads with 2 × depth spaces, so a step one level down is indented two spaces.
    std::fprintf(stderr, "zelm start-up: %9.2f ms  %*s%s\n", double(ns) / 1e6, 2 * depth, "", name);
}

// Removed from the application after the first paint it sees.
class FirstPaintWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && StartupTrace::enabled()) {
            const QByteArray window = watched->objectName().toUtf8();
            std::fprintf(stderr, "zelm start-up: %9.2f ms  total to the first painted window (%s)\n",
                         double(nowNs()) / 1e6, window.constData());
            std::fflush(stderr);
            s_over = true;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace StartupTrace {

bool enabled()
{
    // Read once; a value of 0 or one that isn't a number leaves the trace off.
    static const bool asked = qEnvironmentVariableIntValue("ZELM_TRACE_STARTUP") > 0;
    return asked && !s_over;
}

void Step::begin()
{
    m_startNs = nowNs();
    s_lastMarkNs = m_startNs;
    ++s_depth;
}

void Step::end()
{
    --s_depth;
    const qint64 now = nowNs();
    s_lastMarkNs = now;
    // A step begun before the first paint and ending after it prints nothing.
    if (!s_over)
        printLine(s_depth, now - m_startNs, m_name);
}

void mark(const char *name)
{
    if (!enabled())
        return;
    const qint64 now = nowNs();
    printLine(s_depth, now - s_lastMarkNs, name);
    s_lastMarkNs = now;
}

void watchFirstPaint()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!enabled() || !application)
        return;
    auto *watch = new FirstPaintWatch;
    watch->setParent(application);
    application->installEventFilter(watch);
}

} // namespace StartupTrace
