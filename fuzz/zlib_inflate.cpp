// The zlib binding's inflate with its cap: the first 4 bytes are the expected
// size a peer would announce (as a signed number, so negative ones come too;
// a few values sit at the cap), the rest the zlib data. No buffer may grow past
// the cap, and what expands must compress and expand again to the same bytes.
#include "FuzzApp.h"
#include "FuzzTarget.h"

#include "core/ZlibModule.h"

ZELM_FUZZ_TARGET(zlib_inflate)
{
    FuzzApp::instance();
    if (size < 4)
        return 0;
    const auto announced = qint32(quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3]);
    qint64 expected = announced;
    // The top values stand for the sizes around the cap.
    if (announced >= 0x7FFFFFFC)
        expected = zlibModule::kMaxExpandedSize - 1 + (announced - 0x7FFFFFFC);
    const QByteArray input(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    const QByteArray expanded = zlibModule::zlibUncompress(input, expected);
    fuzzCheck(expanded.size() <= zlibModule::kMaxExpandedSize);
    for (const qint64 bufferSize : zlibModule::lastBufferSizes())
        fuzzCheck(bufferSize >= 0 && bufferSize <= zlibModule::kMaxExpandedSize);
    if (expected > zlibModule::kMaxExpandedSize)
        fuzzCheck(expanded.isEmpty() && zlibModule::lastBufferSizes().isEmpty());
    if (expanded.isEmpty())
        return 0;
    fuzzCheck(zlibModule::pLastErrorCode == 0);
    const QByteArray again = zlibModule::zlibUncompress(zlibModule::zlibCompress(expanded), expanded.size());
    fuzzCheck(again == expanded);
    return 0;
}
