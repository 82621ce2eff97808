#include "transport/ConfigTransfer.h"

#include "can/CANMaster13.h"

namespace ConfigTransfer {

namespace {

constexpr qsizetype kPacketSize = 8;
constexpr qsizetype kLocoNameBlockSize = 16;

} // namespace

QList<QByteArray> EntryUploadFrames(CANMaster13 &codec, const QString &section, const QString &entryText)
{
    if (entryText.isEmpty())
        return {};
    const QString text = u'[' + section + u']' + u'\n' + entryText;
    QByteArray body = CANMaster13::CtDataSender_GenerateData(text);
    if (body.isEmpty())
        return {};

    // The header announces the length before padding; the CRC covers the
    // padded body, exactly as the packets carry it.
    const qsizetype length = body.size();
    const qsizetype rest = length % kPacketSize;
    if (rest != 0)
        body.append(kPacketSize - rest, '\0');
    const quint16 crc = CANMaster13::CtDataSender_GenerateCRC(body);

    QList<QByteArray> frames;
    frames.reserve(1 + body.size() / kPacketSize);
    frames.append(codec.CtDataSender_AnnounceConfigChange(length, crc));
    for (qsizetype at = 0; at < body.size(); at += kPacketSize)
        frames.append(codec.CtDataSender_SendConfigChangedatStreamPackage(body.mid(at, kPacketSize)));
    return frames;
}

QList<QByteArray> ConfigFileRequestFrames(CANMaster13 &codec, qint64 kind)
{
    if (kind < 0)
        return {};
    // A kind past the list gives an empty name and so the codec's zero frame,
    // which the link's send step refuses to put on the bus.
    return {codec.GetConfigDataList(CANMaster13::GetConfigFileName(kind))};
}

QList<QByteArray> LokinfoRequestFrames(CANMaster13 &codec, const QString &locoName)
{
    if (locoName.isEmpty())
        return {};
    // The request has room for 16 bytes of the name, in two frames of 8; a
    // longer name is cut there, even inside a UTF-8 sequence.
    QByteArray block = locoName.toUtf8().left(kLocoNameBlockSize);
    block.append(kLocoNameBlockSize - block.size(), '\0');
    return {
        codec.GetConfigDataList(CANMaster13::GetConfigFileName(0)),
        codec.GetConfigDataList(block.first(kPacketSize)),
        codec.GetConfigDataList(block.sliced(kPacketSize, kPacketSize)),
    };
}

} // namespace ConfigTransfer
