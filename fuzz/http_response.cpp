// The HTTP answer reader: the first byte chooses the pieces the answer arrives
// in (1 to 256 bytes) and whether the connection closes after it, the rest is
// the answer. The body limit is small, so compressed and chunked bodies reach
// it; what the reader holds and gives may never pass it, and pieces of any
// size must give the same verdict and body as the whole answer at once.
#include "FuzzTarget.h"

#include "link/HttpResponse.h"

namespace {

constexpr qint64 kLimit = 64 * 1024;

struct Read
{
    HttpResponseReader::State state;
    QByteArray body;
};

Read readIn(QByteArrayView answer, qsizetype piece, bool close)
{
    HttpResponseReader reader(kLimit);
    for (qsizetype at = 0; at < answer.size(); at += piece)
        reader.take(answer.sliced(at, std::min(piece, answer.size() - at)));
    if (close)
        reader.closed();
    fuzzCheck(reader.peakHeld() <= kLimit + answer.size());
    const QByteArray body = reader.takeBody();
    fuzzCheck(body.size() <= kLimit);
    fuzzCheck(body.isEmpty() || reader.state() == HttpResponseReader::State::Whole);
    return {reader.state(), body};
}

} // namespace

ZELM_FUZZ_TARGET(http_response)
{
    if (size < 1)
        return 0;
    const qsizetype piece = qsizetype(data[0] >> 1) + 1;
    const bool close = data[0] & 1;
    const QByteArrayView answer(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Read whole = readIn(answer, std::max<qsizetype>(answer.size(), 1), close);
    const Read pieces = readIn(answer, piece, close);
    fuzzCheck(whole.state == pieces.state);
    fuzzCheck(whole.body == pieces.body);
    return 0;
}
