/*
 * Tests the builders of configuration-transfer frames: an entry upload as a header frame followed
 * by 8-byte data packets, a config-file request by kind, and a lokinfo request for a loco name.
 * Every test builds its frames from the fixture's codec, whose hash is set before each test, and
 * compares them as hex text. The upload is checked two ways: decoded by hand (length, zero
 * padding, CRC, zlib body), and fed to a second codec acting as the central unit, which must
 * deliver the original text to its receiver. The request tests also check the list file name and
 * buffer that the codec keeps for the reply.
 */
#include "transport/ConfigTransfer.h"

#include "can/CANMaster13.h"
#include "core/ZlibModule.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include <QList>
#include <QStringList>

#include <string>

namespace {

// Frames compare as hex text, so a failure shows which byte differs.

class DeliveryReceiver : public CanReplyReceiver
{
public:
    // Keeps the codec's text lines, used only in a failure message, and every delivered body,
    // which is what the test checks.
    void AddLine(const QString &text) override { lines << text; }
    void ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name) override
    {
        Q_UNUSED(status); Q_UNUSED(kind); Q_UNUSED(name);
        bodies << body;
    }
    QStringList lines;
    QList<QByteArray> bodies;
};

class ConfigTransferTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Set before every test so that the expected frame heads carry this hash.
        codec.SetMyHash(0x4711);
    }

    CANMaster13 codec;
};

TEST_F(ConfigTransferTest, UploadIsHeaderThenPaddedBodyInPacketsUnderItsCrc)
{
    struct Case
    {
        const char *name;
        QString section;
        QString entry;
    };
    // The cases cover a plain entry, an empty section name, letters outside Latin-1 (to show the
    // text goes as UTF-8), and an entry repeated 200 times so that it needs many packets.
    const QList<Case> cases = {
        {"loco entry", QStringLiteral("lokomotive"), QStringLiteral("lokomotive\n .name=BR 01\n .uid=0x4005\n")},
        {"empty section", QString(), QStringLiteral("x")},
        {"letters beyond Latin-1 kept", QStringLiteral("lokomotive"), QStringLiteral(" .name=Köln € Ωmega 機関車\n")},
        {"long entry", QStringLiteral("magnetartikel"), QStringLiteral(" .id=%1\n").repeated(200).arg(7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The uploaded text is "[section]\n" followed by the entry, in UTF-8. The body's size
        // prefix and the decompressed result are both compared against it.
        const QString textString = u'[' + c.section + QStringLiteral("]\n") + c.entry;
        const QByteArray text = textString.toUtf8();
        const QList<QByteArray> frames = ConfigTransfer::EntryUploadFrames(codec, c.section, c.entry);
        ASSERT_GE(frames.size(), 2);

        const CanFrame::Fields header = CanFrame::decode(frames[0]);
        EXPECT_EQ(compactHex(frames[0].first(5)), "0042471107");
        // The test reads the body length, before padding, from the header frame's uid field.
        const qint64 length = header.uid;
        EXPECT_EQ(length, CANMaster13::CtDataSender_GenerateData(textString).size()); // before padding
        QByteArray packets;
        for (qsizetype i = 1; i < frames.size(); ++i) {
            EXPECT_EQ(compactHex(frames[i].first(5)), "0042471108") << "data frame " << i;
            packets += frames[i].sliced(5);
        }
        // Exactly as many packets as the length needs, the rest of the last one zero.
        EXPECT_EQ(frames.size(), 1 + (length + 7) / 8);
        EXPECT_EQ(packets.sliced(length), QByteArray(packets.size() - length, '\0'));
        // The CRC sits in data bytes 4 and 5, high byte first, and is computed over the padded
        // packets, not over the bare body.
        EXPECT_EQ(header.data[4] * 256 + header.data[5], CANMaster13::CtDataSender_GenerateCRC(packets));
        EXPECT_EQ(compactHex(frames[0].sliced(11)), "0000"); // special byte and the last byte

        const QByteArray body = packets.first(length);
        // The body starts with the uncompressed text size as four big-endian bytes, followed by
        // the zlib stream, which must inflate back to the text.
        EXPECT_EQ(body.first(4), CanFrame::be32(text.size()));
        EXPECT_EQ(zlibModule::zlibUncompress(body.sliced(4), text.size()), text);
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// What a central unit does with an upload, played by a second codec: the same
// frames as a compressed stream must come out as the text that went in.
TEST_F(ConfigTransferTest, UploadReadsBackThroughTheStreamReceiver)
{
    DeliveryReceiver receiver;
    CANMaster13 unit(&receiver);
    // The receiving codec's own list request, with the low bit of byte 1 set, is parsed into it
    // first, so that it takes the following upload frames as a stream and delivers exactly one
    // body.
    QByteArray acknowledgement = unit.GetConfigDataList(QByteArray("loks"));
    acknowledgement[1] = char(acknowledgement[1] | 1);
    unit.ParseReplyZelm(acknowledgement);
    const QString entry = QStringLiteral("lok\n .name=Größe 3\n");
    for (const QByteArray &frame : ConfigTransfer::EntryUploadFrames(codec, QStringLiteral("lokomotive"), entry))
        unit.ParseReplyZelm(frame);

    ASSERT_EQ(receiver.bodies.size(), 1) << receiver.lines.join(u'\n').toStdString();
    EXPECT_EQ(receiver.bodies[0], (QStringLiteral("[lokomotive]\n") + entry).toUtf8());
}

TEST_F(ConfigTransferTest, UploadWhosePaddingIsNoneSendsNoExtraPacket)
{
    // The body length depends on zlib: look for an entry whose body is whole
    // packets among entries that compress poorly, so each is a little longer.
    QString entry;
    // Appending cubes makes each text longer and hard to compress. The first text whose body is a
    // multiple of 8 is used; a 40-byte body, for example, must give 5 packets and no sixth packet
    // of zeros.
    for (int n = 1; n < 64; ++n) {
        entry += QString::number(n * n * n);
        const QByteArray body = CANMaster13::CtDataSender_GenerateData(QStringLiteral("[lok]\n") + entry);
        if (body.size() % 8 != 0)
            continue;
        const QList<QByteArray> frames = ConfigTransfer::EntryUploadFrames(codec, QStringLiteral("lok"), entry);
        ASSERT_EQ(frames.size(), 1 + body.size() / 8);
        // The last packet equals the body's last 8 bytes, so no padding was added.
        EXPECT_EQ(frames.last().sliced(5), body.last(8));
        return;
    }
    FAIL() << "no entry of whole packets found";
}

TEST_F(ConfigTransferTest, UploadSendsNothingForAnEmptyEntryOrWithoutZlib)
{
    // An empty entry gives no frames and no message.
    EXPECT_TRUE(ConfigTransfer::EntryUploadFrames(codec, QStringLiteral("lokomotive"), QString()).isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());

    // With the zlib path pointing at a file that does not exist, the upload gives no frames and
    // exactly one message.
    m_app->gZLIBexpectedPath = QStringLiteral("/nonexistent/libz-missing.so");
    EXPECT_TRUE(ConfigTransfer::EntryUploadFrames(codec, QStringLiteral("lokomotive"), QStringLiteral("x")).isEmpty());
    EXPECT_EQ(presenter->messages.size(), 1); // once per entry
}

TEST_F(ConfigTransferTest, FileRequestNamesTheKindAndResetsTheListBuffer)
{
    struct Case
    {
        qint64 kind;
        const char *frame;
        const char *listName;
    };
    const QList<Case> cases = {
        {0, "0040471108" "6c6f6b696e666f00", "lokinfo"},
        {1, "0040471108" "6c6f6b6e616d656e", "loknamen"},
        {7, "0040471108" "6c6f6b7300000000", "loks"},
        {10, "0040471108" "6762732d23000000", "gbs-#"},
        {16, "0040471108" "6d73322d636f6e66", "ms2-conf"},
        {18, "0040471108" "66696c6573000000", "files"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // The buffer and length are filled before every call, so the checks below show that the
        // request resets them.
        codec.pListBuffer = "left over";
        codec.pListLength = 99;
        const QList<QByteArray> frames = ConfigTransfer::ConfigFileRequestFrames(codec, c.kind);
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(compactHex(frames[0]), c.frame);
        EXPECT_EQ(codec.pListFileName, QString::fromLatin1(c.listName));
        EXPECT_TRUE(codec.pListBuffer.isEmpty());
        EXPECT_EQ(codec.pListLength, 0);
    }
}

TEST_F(ConfigTransferTest, FileRequestOutsideTheListGivesNoFrameOrTheRefusedFrame)
{
    // Kind -1 gives no frames at all, while 19, beyond the kinds listed, gives the zero frame.
    EXPECT_TRUE(ConfigTransfer::ConfigFileRequestFrames(codec, -1).isEmpty());
    // The link's send step turns the refused frame into a traffic-log line.
    EXPECT_EQ(ConfigTransfer::ConfigFileRequestFrames(codec, 19), QList<QByteArray>{CanFrame::zeroFrame()});
}

TEST_F(ConfigTransferTest, LokinfoRequestCarriesTheNameInTwoFrames)
{
    struct Case
    {
        const char *name;
        QString locoName;
        const char *first;
        const char *second;
        const char *listName;
    };
    const QList<Case> cases = {
        {"five letters", QStringLiteral("BR 01"), "4252203031000000", "0000000000000000", ""},
        {"exactly 16 bytes", QStringLiteral("ABCDEFGHIJKLMNOP"), "4142434445464748", "494a4b4c4d4e4f50", "IJKLMNOP"},
        // "Köln-Bonn": ö is two bytes, so byte 8 is the first of "nn".
        {"split after the eighth UTF-8 byte", QStringLiteral("Köln-Bonn"), "4bc3b66c6e2d426f", "6e6e000000000000",
         "nn"},
        // The two bytes of the ü straddle the frames.
        {"split inside a letter", QStringLiteral("ABCDEFGü"), "41424344454647c3", "bc00000000000000", "\xbc"},
        {"longer names are cut at 16 bytes", QStringLiteral("ABCDEFGHIJKLMNOPQRST"), "4142434445464748",
         "494a4b4c4d4e4f50", "IJKLMNOP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // There are always three frames: the lokinfo file request, then the name's UTF-8 bytes cut
        // at 16 and split into two zero-padded 8-byte halves. The expected list name is the second
        // half without its padding, so it is empty for a short name and can hold half a letter.
        const QList<QByteArray> frames = ConfigTransfer::LokinfoRequestFrames(codec, c.locoName);
        ASSERT_EQ(frames.size(), 3);
        EXPECT_EQ(compactHex(frames[0]), "0040471108" "6c6f6b696e666f00");
        EXPECT_EQ(compactHex(frames[1]), std::string("0040471108") + c.first);
        EXPECT_EQ(compactHex(frames[2]), std::string("0040471108") + c.second);
        EXPECT_EQ(codec.pListFileName, QString::fromLatin1(c.listName));
    }
    // An empty loco name gives no frames, not even the file request.
    EXPECT_TRUE(ConfigTransfer::LokinfoRequestFrames(codec, QString()).isEmpty());
}

} // namespace
