#include "transport/TransportApp.h"

namespace {
LinkObserver s_noObserver;
ConsoleHook s_noConsole;
}

QString TransportApp::gmConvertToCANviewString(const QByteArray &frame)
{
    return QString::fromLatin1(frame.toHex(' ').toUpper());
}

QString TransportApp::gmConvertToZ21viewString(const QByteArray &datagram)
{
    return QString::fromLatin1(datagram.toHex(' ').toUpper());
}

LinkObserver &TransportApp::linkObserver() const
{
    return m_linkObserver ? *m_linkObserver : s_noObserver;
}

ConsoleHook &TransportApp::consoleHook() const
{
    return m_consoleHook ? *m_consoleHook : s_noConsole;
}
