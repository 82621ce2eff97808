#include "App.h"
#include "core/WindowMain.h"
#include "core/ZelmApplication.h"

int main(int argc, char *argv[])
{
    ZelmApplication qapp(argc, argv);
    ZelmApplication::setApplicationName(QStringLiteral("Zelm"));
    ZelmApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));

    App zelm;
    zelm.Event_Open();

    // The start window takes its size from the preferences, so it opens after them.
    WindowMain window;
    window.show();

    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &zelm, [&zelm] { zelm.Event_Close(); });
    return ZelmApplication::exec();
}
