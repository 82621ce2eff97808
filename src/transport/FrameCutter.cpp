/*
 * Accumulates reads and returns only whole CanFrame::kSize blocks, in arrival order.
 */
#include "transport/FrameCutter.h"

#include "can/CanFrame.h"

QList<QByteArray> FrameCutter::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    QList<QByteArray> frames;
    const qsizetype whole = m_pending.size() / CanFrame::kSize;
    frames.reserve(whole);
    for (qsizetype i = 0; i < whole; ++i)
        frames.append(m_pending.mid(i * CanFrame::kSize, CanFrame::kSize));
    // Removes just the copied bytes; a partial frame's tail waits for more.
    m_pending.remove(0, whole * CanFrame::kSize);
    return frames;
}
