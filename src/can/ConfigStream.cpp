// Configuration data streams: the stream names and kinds, the request, header
// and data frames, the stream CRC, the body of an upload, and the reception of
// a stream from the central unit.
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

#include "core/NumberText.h"
#include "core/ZlibModule.h"
#include "i18n/OwnTexts.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

constexpr int kPacketSize = 8;

const QStringList &configFileNames()
{
    static const QStringList names = QStringLiteral(
        "lokinfo;loknamen;maginfo;lokdb;lang;ldbver;langver;loks;mags;gbs;gbs-#;fs;lokstat;magstat;"
        "gbsstat;fsstat;ms2-conf;lokliste;files").split(u';');
    return names;
}

// CRC-16/CCITT-FALSE a byte at a time; streams run to megabytes.
constexpr std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        quint16 crc = quint16(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[byte] = crc;
    }
    return table;
}
constexpr std::array<quint16, 256> kCrcTable = makeCrcTable();

constexpr qint64 kReservedAhead = 64 * 1024;

qint64 paddedLength(qint64 length)
{
    return (length + kPacketSize - 1) / kPacketSize * kPacketSize;
}

qint64 readBigEndian32(const QByteArray &bytes)
{
    return (qint64(quint8(bytes[0])) << 24) | (qint64(quint8(bytes[1])) << 16)
        | (qint64(quint8(bytes[2])) << 8) | qint64(quint8(bytes[3]));
}

// The expanded text of a compressed body: a 4-byte big-endian size, then zlib
// data. Empty when the body is too short or does not expand.
QByteArray expandBody(const QByteArray &body)
{
    if (body.size() < 4)
        return {};
    return zlibModule::zlibUncompress(body.sliced(4), readBigEndian32(body));
}

bool startsWithIgnoringCase(const QByteArray &text, QByteArrayView start)
{
    return text.size() >= start.size() && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

// A stream whose name gives no kind may still say what it is in its first line.
qint64 kindFromFirstLine(const QByteArray &text)
{
    if (startsWithIgnoringCase(text, "[lokomotive]"))
        return 0;
    if (startsWithIgnoringCase(text, "[magnetartikel]"))
        return 2;
    if (startsWithIgnoringCase(text, "[lokliste]"))
        return 17;
    if (startsWithIgnoringCase(text, "[lok]"))
        return 1;
    return -1;
}

} // namespace

QString CANMaster13::GetConfigFileName(qint64 index)
{
    if (index < 0 || index >= kConfigFileCount)
        return {};
    return configFileNames().at(index);
}

qint64 CANMaster13::GetConfigFileIdx(const QString &name)
{
    if (name.startsWith(u"gbs-"))
        return 10;
    return configFileNames().indexOf(name);
}

bool CANMaster13::IsZLIBcompressedFileName(const QString &name)
{
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    const QString t = (nul < 0 ? name : name.left(nul)).toLower();
    static const QStringList compressed = {
        QStringLiteral("loks"),    QStringLiteral("mags"),    QStringLiteral("gbs"),     QStringLiteral("fs"),
        QStringLiteral("lokstat"), QStringLiteral("magstat"), QStringLiteral("gbsstat"), QStringLiteral("fsstat"),
    };
    return compressed.contains(t) || t.startsWith(u"gbs-");
}

bool CANMaster13::IsLoknamenRangeFileName(const QString &name)
{
    const QStringList fields = name.split(u' ');
    return fields.size() == 2 && NumberText::gmIsNumerical(fields[0]) && NumberText::gmIsNumerical(fields[1]);
}

QByteArray CANMaster13::GetConfigDataList(const QByteArray &name)
{
    if (name.isEmpty())
        return p13ZeroBytes;
    QByteArray padded = name.left(kPacketSize);
    padded.append(kPacketSize - padded.size(), '\0');
    InitListBuffer(padded);
    return CanFrame::build(CanCommand::ConfigDataRequest, false, pCS2HashString, kPacketSize, padded);
}

QByteArray CANMaster13::GetConfigDataList(const QString &name)
{
    return GetConfigDataList(name.toUtf8());
}

void CANMaster13::InitListBuffer(const QByteArray &name)
{
    const qsizetype nul = name.indexOf('\0');
    pListFileName = QString::fromLatin1(nul < 0 ? name : name.left(nul));
    pListLength = 0;
    pListCheckSum = 0;
    pListBuffer.clear();
    pListLoknamenRangeStart = -1;
    pListLoknamenRangeCount = -1;
}

void CANMaster13::HandleConfigDataFrame(const CanFrame::Fields &f, const QByteArray &frame)
{
    Q_UNUSED(frame);
    if (f.command == CanCommand::ConfigDataRequest) {
        // Without the response bit it is some device's own request: not ours to follow.
        if (f.response)
            InitListBuffer(QByteArray(reinterpret_cast<const char *>(f.data.data()), kPacketSize));
        return;
    }
    if (f.command != CanCommand::ConfigDataStream)
        return;
    if (f.dlc == 6 || f.dlc == 7)
        takeStreamHeader(f);
    else if (f.dlc == 8)
        takeStreamPacket(f);
}

void CANMaster13::takeStreamHeader(const CanFrame::Fields &f)
{
    const qint64 length = f.uid;
    if (length > zlibModule::kMaxExpandedSize) {
        // The length comes from the bus: never let it size a buffer beyond what
        // the program would expand either. What was collected goes too, so the
        // packets that follow deliver nothing.
        pListBuffer = QByteArray();
        pListLength = 0;
        pListCheckSum = 0;
        receiver().AddLine(OwnTexts::StreamTooLong()
                               .arg(pListFileName)
                               .arg(length)
                               .arg(zlibModule::kMaxExpandedSize));
        return;
    }
    pListLength = length;
    pListCheckSum = f.data[4] * 256 + f.data[5];
    // Room for the packets of a small stream at once; a larger one grows as its
    // packets really arrive, so a length that lies allocates nothing ahead.
    pListBuffer.reserve(qMax<qint64>(pListBuffer.size(), qMin(paddedLength(length), kReservedAhead)));
}

void CANMaster13::takeStreamPacket(const CanFrame::Fields &f)
{
    pListBuffer.append(reinterpret_cast<const char *>(f.data.data()), kPacketSize);
    // Only the announced length completes a stream: two zero bytes at the end of
    // a packet are just as likely inside zlib data as at its end. A stream without
    // a header announces 0 bytes and so completes, empty, with every packet.
    if (pListBuffer.size() < pListLength)
        return;
    // Taken before anything is called: a receiver may process events and with
    // them further frames, and a repeated packet must not deliver the file again.
    const QByteArray received = std::exchange(pListBuffer, QByteArray());
    const qint64 length = std::exchange(pListLength, 0);
    const qint64 checkSum = std::exchange(pListCheckSum, 0);
    deliverStream(received, length, checkSum);
}

void CANMaster13::deliverStream(const QByteArray &received, qint64 length, qint64 checkSum)
{
    if (length == 0)
        return;
    const QString name = pListFileName;
    // The sender takes the CRC over the body padded to whole packets; the
    // buffer holds whole packets, at least as many as the length needs.
    const quint16 crc = CtDataSender_GenerateCRC(received.first(qMin<qint64>(received.size(), paddedLength(length))));
    if (crc != checkSum) {
        receiver().AddLine(OwnTexts::StreamChecksumWrong().arg(name, NumberText::HexFormat(checkSum, 4),
                                                               NumberText::HexFormat(crc, 4)));
        return;
    }

    QByteArray text = received.first(length);
    if (IsZLIBcompressedFileName(name)) {
        text = expandBody(text);
        // The collection is gone by now, so say what was lost.
        if (text.isEmpty() && length > 0) {
            receiver().AddLine(OwnTexts::StreamDoesNotExpand()
                                   .arg(name)
                                   .arg(zlibModule::pLastErrorCode));
            return;
        }
    }

    qint64 kind = GetConfigFileIdx(name.toLower());
    if (kind == -1 && !text.isEmpty())
        kind = kindFromFirstLine(text);
    if (IsLoknamenRangeFileName(name)) {
        const QStringList numbers = name.split(u' ');
        bool startOk = false;
        bool countOk = false;
        const qint64 start = numbers[0].toLongLong(&startOk);
        const qint64 count = numbers[1].toLongLong(&countOk);
        pListLoknamenRangeStart = startOk ? start : -1;
        pListLoknamenRangeCount = countOk ? count : -1;
    }
    if (text.isEmpty())
        return;

    receiver().AddLine(QStringLiteral("Found datastream: ") + GetConfigFileName(kind));
    // The loco-name list comes without the section line the backup reader needs.
    if (kind == 1)
        text.prepend("[lokomotive]\n");
    receiver().ResponseToDataAvailable(200, text, 6, name);
}

QByteArray CANMaster13::CtDataSender_GenerateData(const QString &text)
{
    // Asking for the version first makes a missing library say so to the user.
    if (zlibModule::Version().isEmpty())
        return {};
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    const QByteArray compressed = zlibModule::zlibCompress(utf8);
    if (compressed.isEmpty())
        return {};
    return CanFrame::be32(utf8.size()) + compressed;
}

QByteArray CANMaster13::CtDataSender_GenerateZlibCompressedData(const QString &text)
{
    return zlibModule::zlibCompress(text.toUtf8());
}

quint16 CANMaster13::CtDataSender_GenerateCRC(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes)
        crc = quint16((crc << 8) ^ kCrcTable[(crc >> 8) ^ quint8(byte)]);
    return crc;
}

qint64 CANMaster13::CtDataSender_GenerateSpecialByte()
{
    return 0;
}

QByteArray CANMaster13::CtDataSender_AnnounceConfigChange(qint64 length, qint64 crc) const
{
    if (length < 1 || length > 0xFFFFFFFFLL)
        return p13ZeroBytes;
    const QByteArray data = CanFrame::be32(length) + CanFrame::be16(crc)
        + char(CtDataSender_GenerateSpecialByte()) + '\0';
    return CanFrame::build(CanCommand::ConfigDataStream, false, pCS2HashString, 7, data);
}

QByteArray CANMaster13::CtDataSender_SendConfigChangedatStreamPackage(const QByteArray &packet) const
{
    if (packet.size() != kPacketSize)
        return p13ZeroBytes;
    return CanFrame::build(CanCommand::ConfigDataStream, false, pCS2HashString, kPacketSize, packet);
}
