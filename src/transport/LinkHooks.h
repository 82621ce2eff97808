// What the links report to, and offer received frames to, outside themselves:
// the connection status (shown by the set-up window) and the direct command
// console, which takes the first frame after its own send. Both are windows of
// later subsystems; until they exist, and in tests, the defaults do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

class LinkObserver
{
public:
    virtual ~LinkObserver() = default;
    // A connect attempt ended: connected or not, on this port.
    virtual void ShowConnectionResult(bool connected, qint64 port) { Q_UNUSED(connected); Q_UNUSED(port); }
    // A link closed: by the user (a normal end) or not (an error), on this port.
    virtual void ShowDisconnectionResult(bool byUser, qint64 port) { Q_UNUSED(byUser); Q_UNUSED(port); }
    // The set-up window's status line follows the link's connected state.
    virtual void ShowEthernetStatusInSetupWindow(bool connected) { Q_UNUSED(connected); }
};

class ConsoleHook
{
public:
    virtual ~ConsoleHook() = default;
    virtual bool GetWaitingForReply() const { return false; }
    virtual void SetWaitingForReply(bool waiting) { Q_UNUSED(waiting); }
    // The view text of the frame that answered the console's send.
    virtual void ResponseToDataAvailable(const QString &view) { Q_UNUSED(view); }
};
