/*
 * Drives CANMaster13's configuration-data streams end to end: request frames, the header that
 * announces length and CRC, the 8-byte packets, and the assembly and delivery of the received
 * file. The fixture feeds frames built by the codec's own sender methods back into
 * HandleConfigDataFrame, so each test shows one wire format going out and coming in.
 * RecordingReceiver stands in for the receiver, collecting log lines and deliveries, and tests
 * inspect both it and the codec's pList fields. A stream here runs as acknowledgement, header,
 * then packets, and delivery follows once the announced length has arrived.
 */
#include "can/CANMaster13.h"

#include "core/ZlibModule.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <string>

namespace {

// Records the traffic-log lines and the delivered files; onLine runs inside
// AddLine, as a receiver that processes events would.
class RecordingReceiver : public CanReplyReceiver
{
public:
    // One ResponseToDataAvailable call, with its four arguments stored as given.
    struct Delivery
    {
        qint64 status;
        QByteArray body;
        qint64 kind;
        QString name;
    };

    void AddLine(const QString &text) override
    {
        lines << text;
        if (onLine)
            onLine(text);
    }
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override
    {
        deliveries.append({status, body, kind, name});
    }

    QStringList lines;
    QList<Delivery> deliveries;
    // Optional hook called with each line after it is stored; a test sets it to feed another frame
    // while the codec is still inside its own handling.
    std::function<void(const QString &)> onLine;
};

// Appends zeros up to the next multiple of 8: 17 bytes gain 7 to make 24, while 16 bytes gain none
// because of the outer % 8.
QByteArray padded(const QByteArray &body)
{
    QByteArray bytes = body;
    bytes.append((8 - bytes.size() % 8) % 8, '\0');
    return bytes;
}

// The frames of an upload of body, in the order a link sends them.
QList<QByteArray> uploadFrames(const CANMaster13 &codec, const QByteArray &body)
{
    // The header announces the unpadded size, but its CRC covers the padded bytes, and each packet
    // is one 8-byte slice of them.
    const QByteArray bytes = padded(body);
    QList<QByteArray> frames{
        codec.CtDataSender_AnnounceConfigChange(body.size(), CANMaster13::CtDataSender_GenerateCRC(bytes))};
    for (qsizetype i = 0; i < bytes.size(); i += 8)
        frames << codec.CtDataSender_SendConfigChangedatStreamPackage(bytes.sliced(i, 8));
    return frames;
}

// The central unit's answer to a request: the request with the response bit.
QByteArray acknowledgement(CANMaster13 &codec, const QByteArray &name)
{
    QByteArray frame = codec.GetConfigDataList(name);
    // Bit 0 of byte 1 is the response bit; setting it turns the codec's own request for name into
    // the reply that precedes a stream in these tests.
    frame[1] = char(frame[1] | 1);
    return frame;
}

// Frames compare as hex text, so a failure shows which byte differs.

QByteArray frameOf(int command, int dlc, const QByteArray &data)
{
    // Builds a frame with hash 4711 and any DLC, so tests can make frames that the sender methods
    // refuse to produce.
    return CanFrame::build(quint8(command), false, QByteArray::fromHex("4711"), dlc, data);
}

} // namespace

class ConfigStreamTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Every frame the codec builds carries this hash in bytes 2 and 3, which is where 4711 in
        // the golden hex comes from.
        codec.pCS2HashString = QByteArray::fromHex("4711");
    }

    // The handler takes both the decoded frame and its raw bytes.
    void feed(const QByteArray &frame) { codec.HandleConfigDataFrame(CanFrame::decode(frame), frame); }
    void feed(const QList<QByteArray> &frames)
    {
        for (const QByteArray &frame : frames)
            feed(frame);
    }

    // Acknowledgement, header and packets of a stream called name carrying body.
    QList<QByteArray> stream(const QByteArray &name, const QByteArray &body)
    {
        return QList<QByteArray>{acknowledgement(codec, name)} + uploadFrames(codec, body);
    }

    RecordingReceiver receiver;
    // Declared after receiver, so the receiver exists when the codec is given its address.
    CANMaster13 codec{&receiver};
};

TEST(ConfigStreamCrcTest, MatchesCcittFalseCheckValues)
{
    // The expected values are CRC-16/CCITT-FALSE with initial value 0xFFFF. Empty input therefore
    // returns 0xFFFF, and 123456789 gives the standard check value 0x29B1.
    const struct
    {
        const char *name;
        QByteArray input;
        quint16 expected;
    } cases[] = {
        {"digits 1 to 9", "123456789", 0x29B1},
        {"empty", "", 0xFFFF},
        {"one letter", "A", 0xB915},
        {"high bytes", QByteArray::fromHex("FF00FF"), 0x1D0F},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CANMaster13::CtDataSender_GenerateCRC(c.input), c.expected) << c.name;
    EXPECT_EQ(CANMaster13::CtDataSender_GenerateSpecialByte(), 0);
}

TEST(ConfigStreamNamesTest, NamesAndKindsRoundTrip)
{
    // The nineteen names in index order. The loop checks both directions, and indexes -1 and 19,
    // just outside the list, give an empty string.
    const QStringList expected = QStringLiteral(
        "lokinfo;loknamen;maginfo;lokdb;lang;ldbver;langver;loks;mags;gbs;gbs-#;fs;lokstat;magstat;"
        "gbsstat;fsstat;ms2-conf;lokliste;files").split(u';');
    for (int kind = 0; kind < expected.size(); ++kind) {
        EXPECT_EQ(CANMaster13::GetConfigFileName(kind), expected[kind]) << kind;
        EXPECT_EQ(CANMaster13::GetConfigFileIdx(expected[kind]), kind) << kind;
    }
    EXPECT_EQ(CANMaster13::GetConfigFileName(-1), QString());
    EXPECT_EQ(CANMaster13::GetConfigFileName(19), QString());

    const struct
    {
        const char *name;
        qint64 expected;
    } idx[] = {{"gbs-12", 10}, {"gbs-", 10}, {"unknown", -1}, {"LOKS", -1}, {"loks ", -1}, {"", -1}};
    for (const auto &c : idx)
        EXPECT_EQ(CANMaster13::GetConfigFileIdx(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(ConfigStreamNamesTest, CompressedAndRangeNames)
{
    const QString nul(1, QChar(u'\0'));
    const struct
    {
        const char *row;
        QString name;
        bool expected;
    } compressed[] = {
        {"loks with the request's NULs", QStringLiteral("loks") + nul + nul + nul + nul, true},
        {"gbs page", QStringLiteral("gbs-3"), true},
        {"upper case", QStringLiteral("FSSTAT"), true},
        {"every compressed name", QStringLiteral("mags"), true},
        {"gbs", QStringLiteral("gbs"), true},
        {"lokinfo", QStringLiteral("lokinfo"), false},
        {"ms2-conf", QStringLiteral("ms2-conf"), false},
        {"files", QStringLiteral("files"), false},
        {"text after the NUL does not count", QStringLiteral("lok") + nul + QStringLiteral("s"), false},
        {"prefix of a compressed name", QStringLiteral("lokst"), false},
    };
    for (const auto &c : compressed)
        EXPECT_EQ(CANMaster13::IsZLIBcompressedFileName(c.name), c.expected) << c.row;

    const struct
    {
        const char *name;
        bool expected;
    } ranges[] = {
        {"12 34", true}, {"0 0", true}, {"12", false}, {"lokinfo", false}, {"12  34", false},
        {"1a 34", false}, {" 34", false}, {"12 ", false}, {"1 2 3", false}, {"-1 5", false},
    };
    for (const auto &c : ranges)
        EXPECT_EQ(CANMaster13::IsLoknamenRangeFileName(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST_F(ConfigStreamTest, SenderFramesAreGolden)
{
    const struct
    {
        const char *name;
        QByteArray frame;
        const char *expected;
    } cases[] = {
        {"request fs", codec.GetConfigDataList(QStringLiteral("fs")), "00404711 08 6673 000000000000"},
        {"request ms2-conf", codec.GetConfigDataList(QStringLiteral("ms2-conf")), "00404711086d73322d636f6e66"},
        {"request cut to 8", codec.GetConfigDataList(QStringLiteral("lokinfo-long")), "00404711086c6f6b696e666f2d"},
        {"request raw block", codec.GetConfigDataList(QByteArray::fromHex("c3a4000000000000")),
         "00404711 08c3a4000000000000"},
        {"request empty", codec.GetConfigDataList(QString()), "00000000000000000000000000"},
        {"header 300", codec.CtDataSender_AnnounceConfigChange(300, 0x29B1), "004247110700 00012c29b10000"},
        {"header keeps 16 bits of crc", codec.CtDataSender_AnnounceConfigChange(1, 0x129B1), "00424711070000000129b10000"},
        {"header largest length", codec.CtDataSender_AnnounceConfigChange(0xFFFFFFFFLL, 0), "0042471107ffffffff00000000"},
        {"header length 0", codec.CtDataSender_AnnounceConfigChange(0, 0x29B1), "00000000000000000000000000"},
        {"header negative length", codec.CtDataSender_AnnounceConfigChange(-1, 0), "00000000000000000000000000"},
        {"header length past 32 bits", codec.CtDataSender_AnnounceConfigChange(0x100000000LL, 0),
         "00000000000000000000000000"},
        {"packet", codec.CtDataSender_SendConfigChangedatStreamPackage("ABCDEFGH"), "004247110841424344454647 48"},
        {"packet short", codec.CtDataSender_SendConfigChangedatStreamPackage("ABCDEFG"), "00000000000000000000000000"},
        {"packet long", codec.CtDataSender_SendConfigChangedatStreamPackage("ABCDEFGHI"), "00000000000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(compactHex(c.frame), QByteArray(c.expected).replace(' ', "").toStdString()) << c.name;
}

// A request for a named file records the name, clears the buffer, length and checksum, and sets
// the range start to -1. An empty request changes nothing, not even pListFileName.
TEST_F(ConfigStreamTest, RequestResetsTheListBufferAndAnEmptyOneDoesNot)
{
    codec.pListBuffer = "old";
    codec.pListLength = 99;
    codec.pListCheckSum = 7;
    codec.pListLoknamenRangeStart = 3;
    codec.GetConfigDataList(QStringLiteral("loks"));
    EXPECT_EQ(codec.pListFileName, QStringLiteral("loks"));
    EXPECT_TRUE(codec.pListBuffer.isEmpty());
    EXPECT_EQ(codec.pListLength, 0);
    EXPECT_EQ(codec.pListCheckSum, 0);
    EXPECT_EQ(codec.pListLoknamenRangeStart, -1);

    codec.pListBuffer = "kept";
    codec.GetConfigDataList(QByteArray());
    EXPECT_EQ(codec.pListFileName, QStringLiteral("loks"));
    EXPECT_EQ(codec.pListBuffer, "kept");
}

TEST_F(ConfigStreamTest, UploadBodyIsSizeAndZlibDataOfTheUtf8Text)
{
    const QString text = QStringLiteral("[lokomotive]\nname=Größe\n");
    const QByteArray utf8 = text.toUtf8();
    const QByteArray body = CANMaster13::CtDataSender_GenerateData(text);
    ASSERT_GT(body.size(), 4);
    // The body is four big-endian bytes giving the UTF-8 size, followed by the zlib data of the
    // same text. Empty text yields an empty body and no presenter message.
    EXPECT_EQ(body.first(4), CanFrame::be32(utf8.size()));
    EXPECT_EQ(zlibModule::zlibUncompress(body.sliced(4), utf8.size()), utf8);
    EXPECT_EQ(body.sliced(4), CANMaster13::CtDataSender_GenerateZlibCompressedData(text));

    EXPECT_TRUE(CANMaster13::CtDataSender_GenerateData(QString()).isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(ConfigStreamTest, UploadBodyIsEmptyAndSaysSoWithoutZlib)
{
    // With the zlib library path pointing at a file that does not exist, the body is empty and the
    // single presenter message names zlibVersion.
    m_app->gZLIBexpectedPath = QStringLiteral("/nonexistent/libz-missing.so");
    EXPECT_TRUE(CANMaster13::CtDataSender_GenerateData(QStringLiteral("[lok]\n")).isEmpty());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].contains(QStringLiteral("zlibVersion")));
}

TEST_F(ConfigStreamTest, UploadFramesPadTheLastPacket)
{
    // ABCDE pads to eight bytes, giving one header plus one packet, and the header still announces
    // 5.
    const QList<QByteArray> five = uploadFrames(codec, "ABCDE");
    ASSERT_EQ(five.size(), 2);
    EXPECT_EQ(compactHex(five[0]), "004247110700000005d3750000"); // CRC over "ABCDE" and three zero bytes
    EXPECT_EQ(compactHex(five[1]), "00424711084142434445000000");

    // Sixteen bytes need no padding, giving a header plus two packets, and the header's length,
    // read through decode's uid field, is 16.
    const QList<QByteArray> sixteen = uploadFrames(codec, "0123456789abcdef");
    ASSERT_EQ(sixteen.size(), 3);
    EXPECT_EQ(CanFrame::decode(sixteen[0]).uid, 16);
    EXPECT_EQ(compactHex(sixteen[2]), "00424711083839616263646566");
}

TEST_F(ConfigStreamTest, PlainStreamIsDeliveredOnceWhenItsLengthHasArrived)
{
    // Padded to 24, the text needs three packets; with acknowledgement and header that makes five
    // frames, and nothing arrives before the fifth.
    const QByteArray text = "[lokliste]\nlok=1\n"; // 17 bytes: three packets
    const QList<QByteArray> frames = stream("lokliste", text);
    ASSERT_EQ(frames.size(), 5);
    feed(frames.first(4));
    EXPECT_TRUE(receiver.deliveries.isEmpty());
    feed(frames[4]);

    ASSERT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].status, 200);
    EXPECT_EQ(receiver.deliveries[0].body, text);
    EXPECT_EQ(receiver.deliveries[0].kind, 6);
    EXPECT_EQ(receiver.deliveries[0].name, QStringLiteral("lokliste"));
    EXPECT_EQ(receiver.lines, QStringList{QStringLiteral("Found datastream: lokliste")});
    // After delivery the buffer is emptied and exactly one log line names the stream.
    EXPECT_TRUE(codec.pListBuffer.isEmpty());
}

TEST_F(ConfigStreamTest, CompressedStreamIsDeliveredExpanded)
{
    QString text = QStringLiteral("[lokomotive]\n");
    // Two hundred similar lines give zlib something to compress. loks is a compressed name, so the
    // codec expands the body and delivers the original UTF-8 text.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("lok\n .name=Lok %1 Größe\n").arg(i);
    const QByteArray body = CANMaster13::CtDataSender_GenerateData(text);
    ASSERT_FALSE(body.isEmpty());
    feed(stream("loks", body));

    ASSERT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].body, text.toUtf8());
    EXPECT_EQ(receiver.deliveries[0].name, QStringLiteral("loks"));
    EXPECT_EQ(receiver.lines, QStringList{QStringLiteral("Found datastream: loks")});
}

TEST_F(ConfigStreamTest, DamagedStreamIsLoggedAndNotDelivered)
{
    QList<QByteArray> frames = stream("lokliste", "[lokliste]\nlok=1\n");
    // Frame 3 is the second packet, after the acknowledgement, header and first packet. Byte 7 is
    // its third data byte, after four id bytes and the DLC.
    frames[3][7] = char(frames[3][7] ^ 0x01); // one bit of the second packet
    feed(frames);

    EXPECT_TRUE(receiver.deliveries.isEmpty());
    ASSERT_EQ(receiver.lines.size(), 1);
    EXPECT_TRUE(receiver.lines[0].contains(QStringLiteral("CRC"))) << qPrintable(receiver.lines[0]);
    EXPECT_TRUE(receiver.lines[0].contains(QStringLiteral("lokliste")));
    // A CRC mismatch logs one line naming CRC and the file, delivers nothing and empties the
    // buffer.
    EXPECT_TRUE(codec.pListBuffer.isEmpty());
}

TEST_F(ConfigStreamTest, HostileAnnouncedLengthIsRefused)
{
    const struct
    {
        const char *name;
        qint64 length;
    } cases[] = {{"just past the cap", zlibModule::kMaxExpandedSize + 1}, {"largest", 0xFFFFFFFFLL}};
    // Each row sends a header whose length exceeds kMaxExpandedSize. The codec then keeps
    // pListLength at 0, reserves no large buffer, and logs one line with the length, and the
    // packets that follow neither deliver nor log.
    for (const auto &c : cases) {
        receiver.lines.clear();
        feed(acknowledgement(codec, "lokliste"));
        feed(codec.CtDataSender_SendConfigChangedatStreamPackage("[lokl"));
        feed(codec.CtDataSender_AnnounceConfigChange(c.length, 0));
        EXPECT_EQ(codec.pListLength, 0) << c.name;
        EXPECT_LT(codec.pListBuffer.capacity(), 1024) << c.name;
        ASSERT_EQ(receiver.lines.size(), 1) << c.name;
        EXPECT_TRUE(receiver.lines[0].contains(QString::number(c.length))) << c.name;
        for (int i = 0; i < 4; ++i)
            feed(codec.CtDataSender_SendConfigChangedatStreamPackage("[lokomot"));
        EXPECT_TRUE(receiver.deliveries.isEmpty()) << c.name;
        EXPECT_EQ(receiver.lines.size(), 1) << c.name;
    }

    // A length equal to the cap is taken, yet capacity stays far below it, so memory follows the
    // packets actually received.
    feed(codec.CtDataSender_AnnounceConfigChange(zlibModule::kMaxExpandedSize, 0));
    EXPECT_EQ(codec.pListLength, zlibModule::kMaxExpandedSize) << "the cap itself is allowed";
    EXPECT_LT(codec.pListBuffer.capacity(), 1024 * 1024) << "its buffer grows only as packets arrive";
}

TEST_F(ConfigStreamTest, ZeroBytesInsideTheDataDoNotEndTheStream)
{
    // The first and third packets end in 00 00; the body ends mid-packet.
    QByteArray body("[lokli\0\0ste]\nabc", 16);
    // 16 + 8 + 3 = 27 bytes pad to 32: four packets, six frames. Delivery waits for the last
    // frame, so zero bytes never end the stream early, and the delivered body is the 27 bytes
    // without padding.
    body += QByteArray("def\0\0\0\0\0", 8) + "xyz";
    const QList<QByteArray> frames = stream("lokliste", body);
    ASSERT_EQ(frames.size(), 6);
    for (int i = 0; i < frames.size() - 1; ++i) {
        feed(frames[i]);
        EXPECT_TRUE(receiver.deliveries.isEmpty()) << "after frame " << i;
    }
    feed(frames.last());
    ASSERT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].body, body);
}

TEST_F(ConfigStreamTest, RepeatedPacketAfterCompletionDeliversNothing)
{
    const QList<QByteArray> frames = stream("lokliste", "[lokliste]\nlok=1\n");
    feed(frames);
    ASSERT_EQ(receiver.deliveries.size(), 1);
    // Once the stream is delivered, a repeated last packet neither delivers again nor logs.
    feed(frames.last());
    feed(frames.last());
    EXPECT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.lines.size(), 1);

    // A repeat that arrives while the receiver is still busy with the file.
    receiver.onLine = [&](const QString &) { feed(frames.last()); };
    feed(frames);
    EXPECT_EQ(receiver.deliveries.size(), 2);
}

TEST_F(ConfigStreamTest, StreamWithoutHeaderDeliversNothing)
{
    // Without a header the packets never complete a stream, so there is no delivery and no log
    // line.
    feed(acknowledgement(codec, "lokliste"));
    feed(codec.CtDataSender_SendConfigChangedatStreamPackage("[loklist"));
    feed(codec.CtDataSender_SendConfigChangedatStreamPackage(QByteArray("e]\n\0\0\0\0\0", 8)));
    EXPECT_TRUE(receiver.deliveries.isEmpty());
    EXPECT_TRUE(receiver.lines.isEmpty());
}

TEST_F(ConfigStreamTest, FramesTheStreamDoesNotTake)
{
    feed(acknowledgement(codec, "lokliste"));
    feed(codec.CtDataSender_AnnounceConfigChange(20, 0x1234));
    feed(codec.CtDataSender_SendConfigChangedatStreamPackage("[loklist"));
    const QByteArray before = codec.pListBuffer;

    // After one header and one packet, each of these frames leaves the name, length, checksum and
    // buffer as they were. Stream packets need DLC 8, and frames with command 0x20 or 0x22 are not
    // taken as stream frames.
    const struct
    {
        const char *name;
        QByteArray frame;
    } ignored[] = {
        {"stream DLC 5", frameOf(0x21, 5, QByteArray::fromHex("0000ffff00"))},
        {"stream DLC 0", frameOf(0x21, 0, {})},
        {"stream DLC 9", frameOf(0x21, 9, "ABCDEFGH")},
        {"request seen on the bus", frameOf(0x20, 8, "fs")},
        {"other command", frameOf(0x22, 8, "ABCDEFGH")},
    };
    for (const auto &c : ignored) {
        feed(c.frame);
        EXPECT_EQ(codec.pListFileName, QStringLiteral("lokliste")) << c.name;
        EXPECT_EQ(codec.pListLength, 20) << c.name;
        EXPECT_EQ(codec.pListCheckSum, 0x1234) << c.name;
        EXPECT_EQ(codec.pListBuffer, before) << c.name;
    }
    EXPECT_TRUE(receiver.deliveries.isEmpty());
}

TEST_F(ConfigStreamTest, HeaderWithDlc6OrDlc7ReadsAlike)
{
    // Whether DLC is 6 or 7, the header's first four data bytes give the length and the next two
    // the CRC, so 0000012c is read as 300 and the seventh byte is ignored.
    for (const int dlc : {6, 7}) {
        feed(acknowledgement(codec, "lokliste"));
        feed(codec.CtDataSender_AnnounceConfigChange(100, 0));
        feed(codec.CtDataSender_SendConfigChangedatStreamPackage("[loklist"));
        // The header touches no collected bytes, and the response bit is not looked at.
        feed(CanFrame::build(0x21, dlc == 7, codec.pCS2HashString, dlc, QByteArray::fromHex("0000012c29b1ee")));
        EXPECT_EQ(codec.pListLength, 300) << dlc;
        EXPECT_EQ(codec.pListCheckSum, 0x29B1) << dlc;
        EXPECT_EQ(codec.pListBuffer, "[loklist") << dlc;
    }
}

TEST_F(ConfigStreamTest, KindComesFromTheNameOrTheFirstLine)
{
    // The kind comes from the name, compared in lower case, or failing that from the first line's
    // section header, matched regardless of case. loknamen bodies get [lokomotive] prepended, and
    // with no match the log line ends after the colon. The delivered name stays exactly as
    // requested.
    const struct
    {
        const char *row;
        QByteArray name;
        QByteArray text;
        const char *logged;   // after "Found datastream: "
        QByteArray delivered;
    } cases[] = {
        {"loknamen gets its section line", "loknamen", "lok=Eins\n", "loknamen", "[lokomotive]\nlok=Eins\n"},
        {"name in upper case", "LOKLISTE", "[lokliste]\n", "lokliste", "[lokliste]\n"},
        {"unknown name, [lokomotive]", "xyz", "[lokomotive]\nx\n", "lokinfo", "[lokomotive]\nx\n"},
        {"unknown name, [lok]", "xyz", "[lok]\nx\n", "loknamen", "[lokomotive]\n[lok]\nx\n"},
        {"unknown name, [magnetartikel]", "xyz", "[MagnetArtikel]\n", "maginfo", "[MagnetArtikel]\n"},
        {"unknown name, [lokliste]", "xyz", "[lokliste]\n", "lokliste", "[lokliste]\n"},
        {"unknown name and text", "xyz", "hello\n", "", "hello\n"},
    };
    for (const auto &c : cases) {
        receiver.lines.clear();
        receiver.deliveries.clear();
        feed(stream(c.name, c.text));
        ASSERT_EQ(receiver.deliveries.size(), 1) << c.row;
        EXPECT_EQ(receiver.deliveries[0].body, c.delivered) << c.row;
        EXPECT_EQ(receiver.deliveries[0].name, QString::fromLatin1(c.name)) << c.row;
        EXPECT_EQ(receiver.lines, QStringList{QStringLiteral("Found datastream: ") + QLatin1String(c.logged)})
            << c.row;
    }
}

TEST_F(ConfigStreamTest, LoknamenRangeNameIsRemembered)
{
    // A name made of two numbers is stored as range start and count and handled as loknamen, so
    // [lokomotive] is prepended to the body.
    feed(stream("12 34", "[lok]\nx\n"));
    EXPECT_EQ(codec.pListLoknamenRangeStart, 12);
    EXPECT_EQ(codec.pListLoknamenRangeCount, 34);
    ASSERT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].body, "[lokomotive]\n[lok]\nx\n");
}

TEST_F(ConfigStreamTest, CompressedStreamThatDoesNotExpandIsLoggedAndNotDelivered)
{
    // fs is a compressed name, so each body goes through expansion. Bytes that are not zlib data,
    // a body under four bytes, or a size past the cap each end in one log line and no delivery.
    const struct
    {
        const char *name;
        QByteArray body;
    } cases[] = {
        {"not zlib data", CanFrame::be32(10) + "garbage!"},
        {"shorter than the size", "abc"},
        {"size past the cap", CanFrame::be32(0xFFFFFFFF) + CANMaster13::CtDataSender_GenerateZlibCompressedData(QStringLiteral("x"))},
    };
    for (const auto &c : cases) {
        receiver.lines.clear();
        feed(stream("fs", c.body));
        EXPECT_TRUE(receiver.deliveries.isEmpty()) << c.name;
        ASSERT_EQ(receiver.lines.size(), 1) << c.name;
        EXPECT_TRUE(receiver.lines[0].startsWith(QStringLiteral("Datastream fs discarded: its compressed data does not expand")))
            << c.name;
    }
}

TEST_F(ConfigStreamTest, TwoCodecsCollectSeparately)
{
    // Each codec keeps its own buffer and stream state; interleaving the two streams frame by
    // frame must not mix their bytes or names.
    RecordingReceiver otherReceiver;
    CANMaster13 other(&otherReceiver);
    other.pCS2HashString = codec.pCS2HashString;
    const QList<QByteArray> mine = stream("lokliste", "[lokliste]\nmine=1\n");
    const QList<QByteArray> theirs = QList<QByteArray>{acknowledgement(other, "maginfo")}
        + uploadFrames(other, "[magnetartikel]\ntheirs=2\n");
    for (qsizetype i = 0; i < qMax(mine.size(), theirs.size()); ++i) {
        if (i < mine.size())
            feed(mine[i]);
        if (i < theirs.size())
            other.HandleConfigDataFrame(CanFrame::decode(theirs[i]), theirs[i]);
    }
    ASSERT_EQ(receiver.deliveries.size(), 1);
    ASSERT_EQ(otherReceiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].body, "[lokliste]\nmine=1\n");
    EXPECT_EQ(otherReceiver.deliveries[0].body, "[magnetartikel]\ntheirs=2\n");
    EXPECT_EQ(otherReceiver.deliveries[0].name, QStringLiteral("maginfo"));
}

TEST_F(ConfigStreamTest, ReplyDispatchHandsStreamFramesOn)
{
    // ParseReplyZelm hands stream frames on to the same handler, so routing through it delivers
    // the same text.
    const QByteArray text = "[lokliste]\nlok=1\n";
    for (const QByteArray &frame : stream("lokliste", text))
        codec.ParseReplyZelm(frame);
    ASSERT_EQ(receiver.deliveries.size(), 1);
    EXPECT_EQ(receiver.deliveries[0].body, text);
}
