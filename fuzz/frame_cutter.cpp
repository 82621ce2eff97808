// The TCP and serial frame cutter fed in pieces of random sizes: the first
// byte of each piece says how many of the following bytes it carries. Whatever
// the cut, the frames that come out, followed by what is still pending, are
// the stream's bytes in order, and every frame is whole.
#include "FuzzTarget.h"

#include "can/CanFrame.h"
#include "transport/FrameCutter.h"

ZELM_FUZZ_TARGET(frame_cutter)
{
    FrameCutter cutter;
    QByteArray stream;
    QByteArray cut;
    std::size_t at = 0;
    while (at < size) {
        // Pieces of 0 to 63 bytes; bit 6 and 7 restart the cutter, as a reconnect does.
        const std::uint8_t control = data[at++];
        if ((control & 0xC0) == 0xC0) {
            cutter.clear();
            stream.clear();
            cut.clear();
        }
        std::size_t length = control & 0x3F;
        if (length > size - at)
            length = size - at;
        const QByteArray piece(reinterpret_cast<const char *>(data + at), qsizetype(length));
        at += length;
        stream += piece;
        const qsizetype before = cutter.pendingBytes();
        const QList<QByteArray> frames = cutter.feed(piece);
        fuzzCheck(frames.size() == (before + piece.size()) / CanFrame::kSize);
        for (const QByteArray &frame : frames) {
            fuzzCheck(frame.size() == CanFrame::kSize);
            cut += frame;
        }
        fuzzCheck(cutter.pendingBytes() < CanFrame::kSize);
        fuzzCheck(cut.size() + cutter.pendingBytes() == stream.size());
        fuzzCheck(QByteArrayView(stream).first(cut.size()) == QByteArrayView(cut));
    }
    return 0;
}
