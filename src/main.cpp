#include "App.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelm"));
    QApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));

    App zelm;
    zelm.Event_Open();

    // Placeholder until the start window exists.
    QMainWindow window;
    window.setObjectName(QStringLiteral("WindowMain"));
    window.setWindowTitle(QStringLiteral("Zelm"));
    window.show();

    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &zelm, [&zelm] { zelm.Event_Close(); });
    return qapp.exec();
}
