// The answers of other devices: the first responder of a link, the device
// description collected packet by packet, and the state a receiver finds when
// it lets further frames be dispatched while it works.
#include "can/CANMaster13.h"
#include "support/AppFixture.h"
#include "support/HexText.h"

#include "DispatchRecordingReceiver.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Rec = DispatchRecordingReceiver;
using Calls = std::vector<std::string>;

constexpr qint64 kGleisbox = 0x47435E21;

// One description packet: status data reply, DLC 8, the given hash and bytes.
QByteArray packet(quint16 hash, const QByteArray &bytes)
{
    return CanFrame::build(0x1D, true, CanFrame::be16(hash), 8, bytes);
}

QByteArray closing(qint64 uid, qint64 index, int dlc = 5)
{
    return CanFrame::build(0x1D, true, hexBytes("0300"), dlc, CanFrame::be32(uid) + char(index));
}

// Byte 1 channel count 3, serial 00 00 12 34, article "60116", name "Gleisbox".
const QByteArray kGleisboxRecord = hexBytes("03 000000 00001234") + QByteArray("60116\0\0\0", 8) + QByteArray("Gleisbox", 8)
                                 + QByteArray(8, '\0');

class PingRepliesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        receiver.monitorVisible = true;
        codec.setReceiver(&receiver);
    }

    void sendRecord(const QByteArray &record, quint16 firstHash = 0x0301)
    {
        for (qsizetype at = 0; at < record.size(); at += 8)
            codec.ParseReplyZelm(packet(quint16(firstHash + at / 8), record.mid(at, 8)));
    }

    Rec receiver;
    CANMaster13 codec;
};

TEST_F(PingRepliesTest, FirstResponderStaysAndEveryAnswerReachesThePingList)
{
    receiver.monitorVisible = false;
    codec.ParseReplyZelm(hexBytes("0031 0300 08 47435E21 0200 0010"));
    codec.ParseReplyZelm(hexBytes("0037 0300 08 53383801 0102 0040"));

    EXPECT_EQ(codec.pDeviceUID, kGleisbox);
    EXPECT_EQ(codec.pDeviceSWversion, u"2.0");
    EXPECT_EQ(codec.pDeviceType, 0x10);
    EXPECT_EQ(receiver.calls, (Calls{Rec::call("AddPingResult", kGleisbox, 0x10), Rec::call("AddPingResult", 0x53383801, 0x40)}));
}

TEST_F(PingRepliesTest, DescriptionIsReassembledAndReported)
{
    for (const int closingDlc : {5, 6}) {
        SCOPED_TRACE(closingDlc);
        receiver.calls.clear();
        sendRecord(kGleisboxRecord);
        codec.ParseReplyZelm(closing(kGleisbox, 0, closingDlc));

        EXPECT_EQ(receiver.calls, Calls{Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660)});
        EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
        EXPECT_EQ(codec.pStatusDatenHashNumber, 0);
    }
}

TEST_F(PingRepliesTest, ARepeatedPacketIsTakenOnceUnlessAnotherCameBetween)
{
    const QByteArray a = packet(0x0302, "AAAAAAAA");
    const QByteArray b = packet(0x0303, "BBBBBBBB");
    codec.ParseReplyZelm(a);
    codec.ParseReplyZelm(a);
    EXPECT_EQ(codec.pStatusDatenBuffer, "AAAAAAAA");
    codec.ParseReplyZelm(b);
    codec.ParseReplyZelm(a);
    EXPECT_EQ(codec.pStatusDatenBuffer, "AAAAAAAABBBBBBBBAAAAAAAA");
    EXPECT_EQ(codec.pStatusDatenHashNumber, 0x0302);
}

TEST_F(PingRepliesTest, DescriptionTextsFollowTheirNulBytesAndTheRecordsEnd)
{
    struct Case
    {
        const char *name;
        QByteArray record;
        Calls expected;
    };
    const QByteArray head = hexBytes("02 000000 0000ABCD");
    const Case cases[] = {
        {"article and name", kGleisboxRecord,
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660)}},
        {"bytes 9 and 17 NUL: not reported", head + QByteArray(16, '\0'), {}},
        {"only the head: empty texts, still reported", head,
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 2, " []", 0xABCD)}},
        {"name without article", head + QByteArray(8, '\0') + "Link-S88",
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 2, "Link-S88 []", 0xABCD)}},
        {"article of 8 characters runs into the name", head + "12345678" + QByteArray("CS2", 3).leftJustified(8, '\0'),
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 2, "CS2 [12345678]", 0xABCD)}},
        {"name ends with the record", head + QByteArray("60174").leftJustified(8, '\0') + "Booster1",
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 2, "Booster1 [60174]", 0xABCD)}},
        {"UTF-8 name", head + QByteArray("1").leftJustified(8, '\0') + QByteArray("M\xC3\xA4rklin").leftJustified(16, '\0'),
         {Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 2, QString::fromUtf8("M\xC3\xA4rklin [1]"), 0xABCD)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        receiver.calls.clear();
        sendRecord(c.record);
        codec.ParseReplyZelm(closing(kGleisbox, 0));
        EXPECT_EQ(receiver.calls, c.expected);
        EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty()) << "the closing frame empties the collection";
    }
}

TEST_F(PingRepliesTest, ChannelDescriptionIsHandedOnUndecoded)
{
    sendRecord(QByteArray("Spannung\0mV\0\0\0\0\0", 16));
    codec.ParseReplyZelm(closing(kGleisbox, 2));
    EXPECT_EQ(receiver.calls,
              Calls{Rec::call("AddConfigReplyChannelConfig", kGleisbox, 2, QByteArray("Spannung\0mV\0\0\0\0\0", 16))});
}

TEST_F(PingRepliesTest, HiddenMonitorHearsNothingButTheCollectionIsStillEmptied)
{
    receiver.monitorVisible = false;
    sendRecord(kGleisboxRecord);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    sendRecord(hexBytes("0102030405060708"));
    codec.ParseReplyZelm(closing(kGleisbox, 1));
    EXPECT_EQ(receiver.calls, Calls{});
    EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
    EXPECT_EQ(codec.pStatusDatenHashNumber, 0);
}

TEST_F(PingRepliesTest, AnUnclosedDescriptionGivesWayToTheNextOne)
{
    sendRecord(hexBytes("FFFFFFFF FFFFFFFF"), 0x0401);
    sendRecord(kGleisboxRecord);
    EXPECT_EQ(codec.pStatusDatenBuffer, kGleisboxRecord);
}

// Requests may overlap the replies to earlier ones, so a request forgets
// nothing; the first packet of a reply starts its description.
TEST_F(PingRepliesTest, ARepliesFirstPacketNotARequestStartsADescription)
{
    const QByteArray channel("Spannung\0mV\0\0\0\0\0", 16);
    const std::string described = Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660);

    // Half collected (closing frame lost), then a new request and its reply.
    sendRecord(kGleisboxRecord.left(16));
    codec.AbfrageStatusDatenKonfiguration(kGleisbox, 0);
    EXPECT_EQ(codec.pStatusDatenBuffer, kGleisboxRecord.left(16));
    sendRecord(kGleisboxRecord);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    EXPECT_EQ(receiver.calls, Calls{described});

    // A request sent after a reply's first packet: both replies come whole.
    receiver.calls.clear();
    codec.ParseReplyZelm(packet(0x0301, kGleisboxRecord.left(8)));
    codec.AbfrageStatusDatenKonfiguration(kGleisbox, 2);
    sendRecord(kGleisboxRecord.mid(8), 0x0302);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    sendRecord(channel);
    codec.ParseReplyZelm(closing(kGleisbox, 2));
    EXPECT_EQ(receiver.calls, (Calls{described, Rec::call("AddConfigReplyChannelConfig", kGleisbox, 2, channel)}));
}

TEST_F(PingRepliesTest, ADescriptionThatOutgrowsTheBufferIsDroppedAndSaidSoOnce)
{
    // Packets of alternating hashes are no repeats: a sender can go on without end.
    const auto sendPackets = [this](qsizetype count, quint16 firstHash, const QByteArray &bytes) {
        for (qsizetype i = 0; i < count; ++i)
            codec.ParseReplyZelm(packet(quint16(firstHash + i % 2), bytes));
    };
    sendPackets(CANMaster13::kMaxStatusDatenSize / 8, 0x0302, "AAAAAAAA");
    EXPECT_EQ(codec.pStatusDatenBuffer.size(), CANMaster13::kMaxStatusDatenSize);
    EXPECT_TRUE(receiver.logLines.empty());

    sendPackets(1000, 0x0304, "BBBBBBBB");
    EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
    EXPECT_EQ(receiver.logLines, std::vector<std::string>{"Device description of more than 524280 bytes discarded"});

    // Its closing frame reports no tail of it; the next description comes whole.
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    EXPECT_TRUE(receiver.calls.empty()) << "a record of " << receiver.calls.size() << " calls was reported";
    sendRecord(kGleisboxRecord);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    EXPECT_EQ(receiver.calls, Calls{Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660)});
    EXPECT_EQ(receiver.logLines.size(), 1u);

    // Without its closing frame, the next reply's first packet ends the drop.
    receiver.calls.clear();
    sendPackets(CANMaster13::kMaxStatusDatenSize / 8 + 1, 0x0302, "AAAAAAAA");
    ASSERT_EQ(receiver.logLines.size(), 2u);
    sendRecord(kGleisboxRecord);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    EXPECT_EQ(receiver.calls, Calls{Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660)});
}

// A lost closing frame must not spoil the next description: the reset forgets
// the bytes and the last packet's hash, so a packet that repeats that hash is
// taken as the new reply's first packet.
TEST_F(PingRepliesTest, ResetForgetsAHalfCollectedDescription)
{
    struct Case
    {
        const char *name;
        std::function<void(CANMaster13 &)> reset;
    };
    const Case cases[] = {
        {"resetReplyState", [](CANMaster13 &c) { c.resetReplyState(); }},
        {"Init", [](CANMaster13 &c) { c.Init(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        receiver.calls.clear();
        sendRecord(kGleisboxRecord.left(16));  // closing frame lost
        c.reset(codec);
        EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
        EXPECT_EQ(codec.pStatusDatenHashNumber, 0);

        sendRecord(kGleisboxRecord, 0x0302);  // first hash is the one last seen
        codec.ParseReplyZelm(closing(kGleisbox, 0));
        EXPECT_EQ(receiver.calls, Calls{Rec::call("AddConfigReplyNameSerialNr", kGleisbox, 3, "Gleisbox [60116]", 4660)});
    }
}

// A receiver that processes events lets further frames be dispatched on the
// same codec before its call returns: they must find the state after the
// frame that is being handled.
TEST_F(PingRepliesTest, FramesDispatchedInsideAReceiverSeeTheStateAfterTheCurrentFrame)
{
    bool nested = false;
    receiver.onCall = [&](const std::string &line) {
        if (nested)
            return;
        nested = true;
        if (line.rfind("AddConfigReplyNameSerialNr", 0) == 0) {
            EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());
            codec.ParseReplyZelm(packet(0x0501, "NEXTNEXT"));
        } else if (line.rfind("AddPingReply", 0) == 0) {
            EXPECT_EQ(codec.pDeviceUID, kGleisbox);
            codec.ParseReplyZelm(hexBytes("0031 0300 08 53383801 0102 0040"));
        }
        nested = false;
    };

    sendRecord(kGleisboxRecord);
    codec.ParseReplyZelm(closing(kGleisbox, 0));
    EXPECT_EQ(codec.pStatusDatenBuffer, "NEXTNEXT") << "the nested packet starts the next description";
    EXPECT_EQ(codec.pStatusDatenHashNumber, 0x0501);

    codec.ParseReplyZelm(hexBytes("0031 0300 08 47435E21 0200 0010"));
    EXPECT_EQ(codec.pDeviceUID, kGleisbox) << "the nested answer came second";
    EXPECT_EQ(codec.pDeviceSWversion, u"2.0");
}

TEST_F(PingRepliesTest, AnExceptionOfAReceiverLeavesTheStateOfTheFrameWritten)
{
    receiver.onCall = [](const std::string &) { throw std::runtime_error("receiver failed"); };
    sendRecord(kGleisboxRecord);
    EXPECT_THROW(codec.ParseReplyZelm(closing(kGleisbox, 0)), std::runtime_error);
    EXPECT_TRUE(codec.pStatusDatenBuffer.isEmpty());

    EXPECT_THROW(codec.ParseReplyZelm(hexBytes("0031 0300 08 47435E21 0200 0010")), std::runtime_error);
    EXPECT_EQ(codec.pDeviceUID, kGleisbox);
}

} // namespace
