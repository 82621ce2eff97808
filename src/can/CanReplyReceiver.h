// Everything the reply dispatch hands a received frame to: cab windows, keyboards
// and sensor lists, mfx windows, the device monitor, the ping list, the traffic
// log, the received-file dispatch and the program's own answers as a CAN device.
// The application implements it; tests record what reaches it. Every method has
// an empty default, so a receiver implements what it serves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class CanReplyReceiver
{
public:
    virtual ~CanReplyReceiver() = default;

    // --- traffic log and received files ---
    // One line for the traffic log (the log's own rules split and trim it).
    virtual void AddLine(const QString &text) { Q_UNUSED(text); }
    // A file that arrived from the central unit: status 200, the file's bytes,
    // the kind code (6 for a configuration data stream) and its name.
    virtual void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name)
    {
        Q_UNUSED(status); Q_UNUSED(body); Q_UNUSED(kind); Q_UNUSED(name);
    }

    // --- the program's own answers as a CAN device ---
    virtual void CheckCS2ReplyToPing() {}
    virtual void CheckCS2ReplyToAbfrageStatusDatenKonfiguration() {}

    // --- receivers of the reply dispatch ---
    // (end of receivers)
};
