// The start-up trace, read from a start run in a child of this test program
// (the trace reads its switch once per process): off, it prints nothing; on,
// each step with its milliseconds, ending with the total to the first painted
// window, after which it is silent.
#include "App.h"
#include "core/StartupTrace.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "support/FakeTickClock.h"
#include "support/RecordingPresenter.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char kChildSwitch[] = "ZELM_STARTUP_TRACE_CHILD";

// The child: the start as main() makes it, on the fake clock and the recording
// presenter, until the first window has painted; then one more step.
TEST(StartupTraceChild, StartsUntilAWindowPainted)
{
    if (qEnvironmentVariableIsEmpty(kChildSwitch))
        GTEST_SKIP() << "runs as the child of StartupTraceTest";
    StartupTrace::watchFirstPaint();
    StartupTrace::Step construction("App");
    App zelm(std::make_unique<FakeTickClock>(), std::make_unique<RecordingPresenter>());
    construction.finish();
    zelm.Event_Open();
    zelm.windowOrder().bringToFront(WindowMain::instance());
    const bool traced = qEnvironmentVariableIntValue("ZELM_TRACE_STARTUP") > 0;
    if (traced) {
        EXPECT_TRUE(waitFor([] { return !StartupTrace::enabled(); }, 30000));
    }
    StartupTrace::Step late("a step after the paint");
}

QString startChild(bool traced)
{
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child runs one test whatever shard of the suite its parent is.
    for (const char *shardVariable : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(shardVariable));
    if (traced)
        environment.insert(QStringLiteral("ZELM_TRACE_STARTUP"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("ZELM_TRACE_STARTUP"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StartupTraceChild.StartsUntilAWindowPainted")});
    EXPECT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    return QString::fromUtf8(child.readAllStandardError());
}

QStringList traceLines(const QString &errorOutput)
{
    QStringList lines;
    for (const QString &line : errorOutput.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("zelm start-up:")))
            lines << line;
    }
    return lines;
}

TEST(StartupTraceTest, OffByDefaultItPrintsNothing)
{
    EXPECT_TRUE(traceLines(startChild(false)).isEmpty());
}

TEST(StartupTraceTest, OnItTimesEachStepUpToTheFirstPaintedWindow)
{
    const QStringList lines = traceLines(startChild(true));
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpression shape(QStringLiteral("^zelm start-up: +\\d+\\.\\d\\d ms  +\\S.*$"));
    for (const QString &line : lines)
        EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();

    const auto hasStep = [&lines](const QString &name) {
        return std::any_of(lines.begin(), lines.end(), [&name](const QString &line) {
            return line.endsWith(QStringLiteral(" ") + name);
        });
    };
    for (const char *step : {"share CoreApp", "share AppReceiver", "InitMyCursors", "icon tables",
                             "InitSonderzeichen", "App.AppConstructor", "App", "menus", "RecentFileMenuClearAll",
                             "ReadPreferencesFileAsPList", "SetLanguage", "WindowUDPSetup", "ConnectAtStart",
                             "ShowNews", "WindowMain"})
        EXPECT_TRUE(hasStep(QString::fromLatin1(step))) << step;

    // The total comes last; nothing is traced after it.
    EXPECT_TRUE(lines.last().contains(QStringLiteral("total to the first painted window ("))) << lines.last().toStdString();
    EXPECT_FALSE(hasStep(QStringLiteral("a step after the paint")));
}

} // namespace
