// The transport share of App: the readable views of frames and datagrams, and
// the hooks through which the links report to windows of later subsystems.
#pragma once

#include "transport/LinkHooks.h"

#include <QByteArray>
#include <QString>

class TransportApp
{
public:
    // The CAN frame view used by the traffic log and the console.
    static QString gmConvertToCANviewString(const QByteArray &frame);
    // The Z21 datagram view used by the traffic log.
    static QString gmConvertToZ21viewString(const QByteArray &datagram);

    // Never null: a do-nothing default stands in until a window registers.
    LinkObserver &linkObserver() const;
    ConsoleHook &consoleHook() const;
    void setLinkObserver(LinkObserver *observer) { m_linkObserver = observer; }
    void setConsoleHook(ConsoleHook *hook) { m_consoleHook = hook; }

private:
    LinkObserver *m_linkObserver = nullptr;
    ConsoleHook *m_consoleHook = nullptr;
};
