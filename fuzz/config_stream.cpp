// Reception of a configuration data stream through the reply dispatch: the
// acknowledgement that names the stream, the header with length and CRC, the
// data packets, and for compressed names a body of a 4-byte size and zlib data.
// The first bytes choose the name and which fields lie (length, CRC, the size
// in the body, near and past the 64 MiB cap); the rest is the payload. A stream
// that tells the truth must arrive unchanged; no stream may hold more than
// the cap.
#include "FuzzApp.h"
#include "FuzzTarget.h"

#include "can/CANMaster13.h"
#include "can/CanCommands.h"
#include "core/ZlibModule.h"

#include <array>
#include <vector>

namespace {

class StreamReceiver final : public CanReplyReceiver
{
public:
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override
    {
        fuzzCheck(status == 200 && kind == 6);
        fuzzCheck(body.size() <= zlibModule::kMaxExpandedSize + 64);
        Q_UNUSED(name);
        delivered.push_back(body);
    }
    void AddLine(const QString &text) override { lines += text.size(); }

    std::vector<QByteArray> delivered;
    qsizetype lines = 0;
};

const std::array<const char *, 12> kNames = {"loks",  "lokinfo", "loknamen", "gbs-3",    "1 20",    "mags",
                                             "fs",    "lokliste", "unknown", "GBSSTAT", "lokstat", "lokdb"};

qint64 bigEndian(const std::uint8_t *bytes)
{
    return (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) | (qint64(bytes[2]) << 8) | qint64(bytes[3]);
}

QByteArray be32(qint64 value)
{
    return CanFrame::be32(value);
}

} // namespace

ZELM_FUZZ_TARGET(config_stream)
{
    FuzzApp::instance();
    if (size < 2)
        return 0;
    const QByteArray name(kNames[data[0] % kNames.size()]);
    const std::uint8_t flags = data[1];
    data += 2;
    size -= 2;
    auto take4 = [&](qint64 fallback) {
        if (size < 4)
            return fallback;
        const qint64 value = bigEndian(data);
        data += 4;
        size -= 4;
        return value;
    };
    const int lengthMode = (flags >> 1) & 7;
    const bool wrap = flags & 0x10;
    const int sizeMode = (flags >> 5) & 3;
    const qint64 lengthField = lengthMode == 6 ? take4(0) : 0;
    const qint64 sizeField = sizeMode == 1 ? take4(0) : 0;
    const QByteArray payload(reinterpret_cast<const char *>(data), qsizetype(size));

    QByteArray body = payload;
    if (wrap) {
        const QByteArray compressed = zlibModule::zlibCompress(payload);
        const qint64 sizes[] = {payload.size(), sizeField, zlibModule::kMaxExpandedSize,
                                zlibModule::kMaxExpandedSize + 1};
        body = be32(sizes[sizeMode]) + compressed;
    }
    const qint64 trueLength = body.size();
    const qint64 lengths[] = {trueLength, trueLength - 1, trueLength + 8, zlibModule::kMaxExpandedSize,
                              zlibModule::kMaxExpandedSize + 1, 0xFFFFFFFF, lengthField, 0};
    const qint64 length = lengths[lengthMode];
    QByteArray padded = body;
    padded.append((8 - padded.size() % 8) % 8, '\0');
    const quint16 crc = (flags & 1) ? quint16(CANMaster13::CtDataSender_GenerateCRC(padded) ^ 0x5A5A)
                                    : CANMaster13::CtDataSender_GenerateCRC(padded);

    StreamReceiver receiver;
    CANMaster13 codec(&receiver);
    codec.Init();
    QByteArray hash = codec.pCS2HashString;
    QByteArray named = name.left(8);
    named.append(8 - named.size(), '\0');
    codec.ParseReplyZelm(CanFrame::build(CanCommand::ConfigDataRequest, true, hash, 8, named));
    codec.ParseReplyZelm(CanFrame::build(CanCommand::ConfigDataStream, false, hash, (flags & 0x80) ? 7 : 6,
                                         be32(length) + CanFrame::be16(crc) + QByteArray(1, '\0')));
    for (qsizetype at = 0; at < padded.size(); at += 8)
        codec.ParseReplyZelm(CanFrame::build(CanCommand::ConfigDataStream, false, hash, 8, padded.sliced(at, 8)));

    // Nothing the bus announces makes the codec hold more than the cap.
    fuzzCheck(codec.pListBuffer.capacity() <= zlibModule::kMaxExpandedSize + 8);
    fuzzCheck(receiver.delivered.size() <= 1);

    const bool compressedName = CANMaster13::IsZLIBcompressedFileName(QString::fromLatin1(name));
    const bool truthful = lengthMode == 0 && !(flags & 1) && !payload.isEmpty();
    if (truthful && !compressedName) {
        // An uncompressed stream arrives as sent. The loco-name list gains its
        // section line: named so, or, under a name of no kind, known by its
        // own first line "[lok]".
        fuzzCheck(receiver.delivered.size() == 1);
        const qint64 kind = CANMaster13::GetConfigFileIdx(QString::fromLatin1(name));
        const bool locoNames = kind == 1 || (kind == -1 && body.toLower().startsWith("[lok]"));
        const QByteArray expected = locoNames ? QByteArray("[lokomotive]\n") + body : body;
        fuzzCheck(receiver.delivered.front() == expected);
    }
    if (truthful && compressedName && wrap && sizeMode == 0) {
        fuzzCheck(receiver.delivered.size() == 1);
        fuzzCheck(receiver.delivered.front() == payload);
    }
    return 0;
}
