#include "core/ZelmApplication.h"

#include "core/ErrorReport.h"

#include <QtDebug>

ZelmApplication::ZelmApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool ZelmApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The report itself shows a box; should even that throw, nothing may
        // leave notify, or the program terminates.
        try {
            ErrorReport::HandleException(std::current_exception(), QString());
        } catch (...) {
            qCritical("An error escaped an event handler and could not be reported.");
        }
        return false;
    }
}
