#include "link/LinkApp.h"

#include "App.h"

QString LinkApp::GetEthernetRemoteAddr()
{
    return {};
}

QByteArray LinkApp::GetFileFromURLCS2(const QString &path)
{
    Q_UNUSED(path);
    return {};
}

QByteArray LinkApp::GetFileFromURLCS3(const QString &path)
{
    Q_UNUSED(path);
    return {};
}
