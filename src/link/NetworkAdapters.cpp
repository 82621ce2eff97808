#include "link/LinkApp.h"

#include "App.h"

qint64 LinkApp::AnzahlNetworkCards()
{
    return 0;
}

QString LinkApp::GetEthernetCardName(qint64 index)
{
    Q_UNUSED(index);
    return {};
}

QString LinkApp::GetEthernetCardIPAddr(qint64 index)
{
    Q_UNUSED(index);
    return {};
}

QString LinkApp::NameComPort(qint64 index)
{
    Q_UNUSED(index);
    return {};
}
