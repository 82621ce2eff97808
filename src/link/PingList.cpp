#include "link/LinkApp.h"

#include "App.h"
#include "link/WindowUDPSetup.h"

void LinkApp::PingListAdd(qint64 uid, qint64 deviceType)
{
    if (uid < 0)
        return;
    if (WindowUDPSetup::instance()->AddPingRow(uid, deviceType))
        CheckCS2RequestGeraetekenner(uid);
}

QString LinkApp::GetLinkS88FromPingList()
{
    return {};
}
