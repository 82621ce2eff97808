#include "App.h"
#include "core/ErrorReport.h"
#include "core/HeapReuse.h"
#include "core/StartupTrace.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/ZelmApplication.h"

int main(int argc, char *argv[])
{
    HeapReuse::keepFreedMemoryForTheNextDocument();
    StartupTrace::Step application("QApplication");
    ZelmApplication qapp(argc, argv);
    ZelmApplication::setApplicationName(QStringLiteral("Zelm"));
    ZelmApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));
    application.finish();
    StartupTrace::watchFirstPaint();

    StartupTrace::Step construction("App");
    App zelm;
    construction.finish();
    StartupTrace::Step opening("App.Event_Open");
    guarded(QStringLiteral("App.Event_Open"), [&zelm] { zelm.Event_Open(); });
    opening.finish();

    // The start window takes its size from the preferences, so it opens after them.
    StartupTrace::Step startWindow("start window shown");
    zelm.windowOrder().bringToFront(WindowMain::instance());
    App::AcceptDocumentDrops(WindowMain::instance());
    startWindow.finish();

    // Files named on the command line are documents handed over by the system.
    const QStringList arguments = ZelmApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        guarded(QStringLiteral("App.Event_OpenDocument"), [&arguments, i] { App::Event_OpenDocument(arguments.at(i)); });

    // Runs once however the program ends (File > Quit has already run it).
    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &zelm, [&zelm] { zelm.Event_Close(); });
    return ZelmApplication::exec();
}
