// What the links report to, and offer received frames to, outside themselves:
// the connection status (shown by the set-up window) and the direct command
// console, which takes the first frame after its own send. Both are windows of
// later subsystems; until they exist, and in tests, the defaults do nothing.
#pragma once

#include <QAbstractSocket>
#include <QString>
#include <QtGlobal>

// Why a link did not come up or failed, for the user: where it tried to reach
// and what the system said.
struct LinkFault
{
    enum class Reason { Refused, Unreachable, TimedOut, ClosedByUnit, PortInUse, InvalidPort, Other };
    // Which report the fault belongs to: a UDP socket that could not be
    // bound ("not connected"), or a socket's error event (an error).
    enum class Report { NotConnected, Error };

    Report report = Report::Error;
    QString address;
    qint64 port = 0;
    Reason reason = Reason::Other;
    // The system's own words, shown for a reason of no kind of ours.
    QString systemText;

    // The reason a socket error stands for. Qt reports several system errors
    // (time-outs, unreachable hosts and networks) as one NetworkError that
    // only its text tells apart.
    static Reason reasonOf(QAbstractSocket::SocketError error, const QString &systemText);
};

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
    // What went wrong, told right after the report of the failed connection
    // or of the error, whose words it adds to.
    virtual void ShowLinkFault(const LinkFault &fault) { Q_UNUSED(fault); }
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
