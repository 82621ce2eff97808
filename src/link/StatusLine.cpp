#include "link/LinkApp.h"

#include "App.h"

void LinkApp::ShowConnectionResult(bool connected, qint64 port)
{
    Q_UNUSED(connected);
    Q_UNUSED(port);
}

void LinkApp::ShowDisconnectionResult(bool byUser, qint64 port)
{
    Q_UNUSED(byUser);
    Q_UNUSED(port);
}

void LinkApp::ShowEthernetStatusInSetupWindow(bool connected)
{
    Q_UNUSED(connected);
}
