// The frame of a write operation of the mfx window and its confirmed writes.
//
// Made at the start of an operation, it empties the status line, takes the
// decoder's UID from the address field, fixes the time-out and chooses the
// link; its end switches the busy indicator off, on every path. In between,
// each byte is one confirmed write: busy indicator on, the frame out, then a
// wait that keeps the program responsive until the decoder confirmed that very
// byte, the time-out passed, or the user cancelled. A Cancel, the window
// closing or the program quitting stops the whole operation: later bytes are
// not sent.
//
// The window may be closed (and, by others, even deleted) inside a wait; the
// operation then touches it no more.
#pragma once

#include "mfx/MfxLink.h"
#include "mfx/MfxWriteWait.h"
#include "mfx/WindowMfxProgramming.h"
// The operation keeps its link by value, whose weak pointers need the links'
// complete classes.
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QPointer>

#include <functional>
#include <optional>

class WindowMfxProgramming::WriteOperation
{
public:
    explicit WriteOperation(WindowMfxProgramming &window);
    ~WriteOperation();

    WriteOperation(const WriteOperation &) = delete;
    WriteOperation &operator=(const WriteOperation &) = delete;

    // A decoder and a usable link were found, and nothing stopped the operation.
    bool canWrite() const;
    // Cancel, the window closing or the program quitting ended the operation.
    bool stopped() const { return m_stopped; }
    qint64 uid() const { return m_uid; }

    // One confirmed write of value to (cv, index).
    MfxWriteWait::Outcome writeByte(qint64 cv, qint64 index, qint64 value);
    // The reset command, as one confirmed write of CV 0, index 4.
    MfxWriteWait::Outcome resetDecoder();

    // The window's reports reach the operation through these.
    bool takeConfirmation(qint64 uid, qint64 cv, qint64 index, bool ok);
    bool awaitsConfirmation() const { return m_wait && m_wait->pending(); }
    void cancel();
    void abandon();

private:
    MfxWriteWait::Outcome confirmedWrite(qint64 cv, qint64 index, const std::function<void()> &send);
    bool passEnds();

    QPointer<WindowMfxProgramming> m_window;
    qint64 m_uid = -1;
    qint64 m_timeoutTicks = 0;
    MfxLink m_link;
    bool m_stopped = false;
    std::optional<MfxWriteWait> m_wait;
};
