/*
 * Maps a Qt socket error to the reason shown to the user; five listed errors map one to one, and
 * all others fall to Other.
 */
#include "transport/LinkHooks.h"

LinkFault::Reason LinkFault::reasonOf(QAbstractSocket::SocketError error, const QString &systemText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return Reason::Refused;
    case QAbstractSocket::RemoteHostClosedError:
        return Reason::ClosedByUnit;
    case QAbstractSocket::HostNotFoundError:
        return Reason::Unreachable;
    case QAbstractSocket::SocketTimeoutError:
        return Reason::TimedOut;
    case QAbstractSocket::AddressInUseError:
        return Reason::PortInUse;
    // NetworkError covers several system failures, so the system text decides, case-insensitively:
    // a time-out is checked first, then unreachable, else Other.
    case QAbstractSocket::NetworkError:
        if (systemText.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
            return Reason::TimedOut;
        if (systemText.contains(QLatin1String("unreachable"), Qt::CaseInsensitive))
            return Reason::Unreachable;
        return Reason::Other;
    default:
        return Reason::Other;
    }
}
