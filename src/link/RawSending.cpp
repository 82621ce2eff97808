#include "link/LinkApp.h"

#include "App.h"

void LinkApp::ChangeDeviceSendRawString(const QByteArray &bytes)
{
    Q_UNUSED(bytes);
}
