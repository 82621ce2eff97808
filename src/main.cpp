#include "App.h"
#include "core/ErrorReport.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/ZelmApplication.h"

int main(int argc, char *argv[])
{
    ZelmApplication qapp(argc, argv);
    ZelmApplication::setApplicationName(QStringLiteral("Zelm"));
    ZelmApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));

    App zelm;
    guarded(QStringLiteral("App.Event_Open"), [&zelm] { zelm.Event_Open(); });

    // The start window takes its size from the preferences, so it opens after them.
    zelm.windowOrder().bringToFront(WindowMain::instance());

    // Runs once however the program ends (File > Quit has already run it).
    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &zelm, [&zelm] { zelm.Event_Close(); });
    return ZelmApplication::exec();
}
