// The program's QApplication. C++ exceptions must never cross Qt's event loop:
// anything that escapes an event handler or slot is caught here and reported
// with the exception report, and the program carries on. This is the last net
// only: Qt's own frames between here and the handler are unwound without their
// clean-up, so handlers that can throw wrap their work in guarded().
#pragma once

#include <QApplication>

class ZelmApplication : public QApplication
{
public:
    ZelmApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
