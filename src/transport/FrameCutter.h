// Cuts a byte stream (TCP, serial) into 13-byte CAN frames. Bytes of a frame
// that arrive in several reads are kept until the frame is whole, so a frame
// split across reads is never cut in the wrong place.
#pragma once

#include <QByteArray>
#include <QList>

class FrameCutter
{
public:
    // Appends bytes and returns every whole frame now available, in order.
    QList<QByteArray> feed(const QByteArray &bytes);

    // Forgets a partial frame (on connect and reconnect).
    void clear() { m_pending.clear(); }

    qsizetype pendingBytes() const { return m_pending.size(); }

private:
    QByteArray m_pending;
};
