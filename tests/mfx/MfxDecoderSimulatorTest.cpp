/*
 * These tests put a simulated mfx decoder behind the program's own CAN codec. CANMaster13 builds
 * each request, and its reply parser hands the results to a recording receiver. The UDP fixture
 * sends requests from a loopback client to a fake central unit that forwards them to the
 * simulator. It keeps each raw reply and also passes it to the codec. Other tests call the
 * simulator's answer method directly to check each fault knob, carry the same exchange over TCP
 * and a fake serial port, and time delays against the app's fake tick clock. The last group walks
 * the ready-made decoder tables as a structure scan would and checks that their blocks and groups
 * are consistent.
 */
#include "support/AppFixture.h"
#include "support/FakeCentralUnit.h"
#include "support/FakeSerialPort.h"
#include "support/HexText.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/WaitFor.h"

#include "can/CANMaster13.h"
#include "can/CanFrame.h"
#include "transport/FrameCutter.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Only kSimulatedUid is added in SetUp. kOtherUid stays unknown unless a test adds it, so requests
// to it go unanswered.
constexpr quint32 kSimulatedUid = 0x4A1F;
constexpr quint32 kOtherUid = 0x4A20;

// What the codec hands to the mfx windows.
struct MfxReply
{
    bool isWrite;
    qint64 uid;
    qint64 cv;
    qint64 index;
    // The value is nullopt when the codec reports a read without a value byte.
    std::optional<qint64> value; // reads
    // Reads leave success false, so comparing a read against an expected read still matches field
    // by field.
    bool success = false;        // writes
};

// Replies are appended in the order the codec reports them, so tests can check both their sequence
// and their count.
class RecordingReceiver : public CanReplyReceiver
{
public:
    void ResponseToCVDataAvailable(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value) override
    {
        replies.append({false, uid, cv, index, value});
    }
    void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool success) override
    {
        replies.append({true, uid, cv, index, std::nullopt, success});
    }
    QList<MfxReply> replies;
};

MfxDecoderTable smallTable()
{
    // The table has three bytes at CV 76, indexes 1 to 3, holding 0x2A, 0x2B and 0x2C. The read
    // tests and the knob cases expect exactly these. CV 80 is absent, so a write there is the only
    // way it gets a byte.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, QByteArray::fromHex("0102"))
        .block(MfxCodes::MotorBlock, 1, {{19, QByteArray::fromHex("1415")}, {20, QByteArray::fromHex("8080")}})
        .byte(76, 1, 0x2A)
        .byte(76, 2, 0x2B)
        .byte(76, 3, 0x2C)
        .build();
}

// The simulator behind a fake central unit on loopback, a client socket and
// the program's codec decoding what comes back.
class MfxSimulatorUdp : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Port 0 lets the OS pick a free client port. The fake central unit answers to the sender,
        // so the client's port number never has to be known.
        ASSERT_TRUE(fake.startUdp());
        ASSERT_TRUE(client.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        fake.setMfxDecoders(&sim);
        sim.addDecoder(kSimulatedUid, smallTable());
        // The delay tests count ticks on this clock.
        sim.setTickClock(&m_app->tickClock());
        // The receiver is set before the readyRead connection so that no parsed reply is lost.
        codec.setReceiver(&receiver);
        QObject::connect(&client, &QUdpSocket::readyRead, [this] {
            // A single readyRead may cover several datagrams, such as a 26-byte speed table, so
            // the loop drains them all.
            while (client.hasPendingDatagrams()) {
                const QByteArray bytes = client.receiveDatagram().data();
                frames.append(bytes);
                codec.ParseReplyZelm(bytes);
            }
        });
    }

    void send(const QByteArray &frame)
    {
        client.writeDatagram(frame, QHostAddress(QStringLiteral("127.0.0.1")), fake.udpPort());
    }

    bool waitForReplies(qsizetype count, int timeoutMs = 3000)
    {
        // This polls until at least count replies have arrived or the timeout passes. It returns
        // false on timeout, so ASSERT_TRUE on it stops the test.
        return waitFor([&] { return receiver.replies.size() >= count; }, timeoutMs);
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QUdpSocket client;
    CANMaster13 codec;
    RecordingReceiver receiver;
    QList<QByteArray> frames;
};

TEST_F(MfxSimulatorUdp, ReadGetsTheTableByteThroughTheCodec)
{
    // The last argument is the number of bytes to read; here one byte, at index 1.
    const QByteArray request = codec.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1);
    EXPECT_EQ(request.toHex(' '), hexBytes("00 0E 00 00 07 00 00 4A 1F 04 4C 01 00").toHex(' '));
    send(request);
    ASSERT_TRUE(waitForReplies(1));

    ASSERT_EQ(frames.size(), 1);
    // The reply carries the fake unit's hash, so the expected bytes splice it in rather than
    // fixing them.
    EXPECT_EQ(frames.first().toHex(' '), (hexBytes("00 0F") + fake.hash() + hexBytes("07 00 00 4A 1F 04 4C 2A 00")).toHex(' '));
    const MfxReply r = receiver.replies.first();
    EXPECT_FALSE(r.isWrite);
    EXPECT_EQ(r.uid, kSimulatedUid);
    EXPECT_EQ(r.cv, 76);
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(r.value, 0x2A);

    ASSERT_EQ(sim.requests().size(), 1);
    const MfxDecoderSimulator::Request recorded = sim.requests().first();
    EXPECT_EQ(recorded.kind, MfxDecoderSimulator::Request::Kind::Read);
    EXPECT_EQ(recorded.uid, kSimulatedUid);
    EXPECT_EQ(recorded.cv, 76);
    EXPECT_EQ(recorded.index, 1);
    EXPECT_EQ(recorded.count, 1);
    // known is true only because the UID was added, and OtherUidsAreRecordedButNotAnswered shows
    // the contrary case.
    EXPECT_TRUE(recorded.known);
}

TEST_F(MfxSimulatorUdp, SpeedTableReadGivesOneReplyPerByteInOrder)
{
    const MfxDecoderTable loco = MfxDecoders::loco16Functions();
    sim.addDecoder(kOtherUid, loco);
    // The motor block's speed-table group (code 23) holds 28 bytes.
    int speedCv = -1;
    // This takes the first CV above 6 whose index-0 code is 23, in the table's iteration order.
    // The speedCv < 0 test keeps later matches from replacing it.
    for (auto it = loco.cbegin(); it != loco.cend(); ++it)
        if (it.key().second == 0 && it.value() == 23 && it.key().first > 6 && speedCv < 0)
            speedCv = it.key().first;
    ASSERT_GT(speedCv, 0);

    send(codec.GetCVmfxLokSpeedtable(kOtherUid, speedCv));
    ASSERT_TRUE(waitForReplies(26));
    ASSERT_EQ(receiver.replies.size(), 26);
    for (int i = 0; i < 26; ++i) {
        const MfxReply &r = receiver.replies.at(i);
        EXPECT_EQ(r.cv, speedCv);
        // The 26 replies cover indexes 3 to 28: reply i = 0 is index 3 and reply i = 25 is index
        // 28.
        EXPECT_EQ(r.index, 3 + i);
        EXPECT_EQ(r.value, loco.value({speedCv, 3 + i})) << "index " << 3 + i;
    }
}

TEST_F(MfxSimulatorUdp, WriteIsStoredConfirmedAndReadBack)
{
    send(codec.SetCVmfxSingle(kSimulatedUid, 80, 2, 0x55));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(frames.first().toHex(' '), (hexBytes("00 11") + fake.hash() + hexBytes("08 00 00 4A 1F 08 50 55 C0")).toHex(' '));
    EXPECT_TRUE(receiver.replies.first().isWrite);
    EXPECT_TRUE(receiver.replies.first().success);
    // The byte is stored in the simulator's table, not only confirmed.
    EXPECT_EQ(sim.byte(kSimulatedUid, 80, 2), 0x55);

    send(codec.GetCVmfxCVandIndex(kSimulatedUid, 80, 2, 1));
    ASSERT_TRUE(waitForReplies(2));
    EXPECT_EQ(receiver.replies.at(1).value, 0x55);
    // The write request's record carries the value it was asked to store.
    EXPECT_EQ(sim.requests().first().value, 0x55);
}

TEST_F(MfxSimulatorUdp, DecoderResetRestoresTheTableAndOtherCvZeroWritesStoreNothing)
{
    const MfxDecoderTable original = sim.table(kSimulatedUid);
    send(codec.SetCVmfxSingle(kSimulatedUid, 76, 1, 0x99));
    // The write to CV 0 is confirmed, but the table keeps its original byte at (0, 1).
    send(codec.SetCVmfxSingle(kSimulatedUid, 0, 1, 0x07));
    ASSERT_TRUE(waitForReplies(2));
    EXPECT_EQ(sim.byte(kSimulatedUid, 76, 1), 0x99);
    EXPECT_EQ(sim.byte(kSimulatedUid, 0, 1), original.value({0, 1}));

    const QByteArray reset = codec.LokDecoderReset(kSimulatedUid);
    EXPECT_EQ(reset.toHex(' '), hexBytes("00 10 00 00 08 00 00 4A 1F 10 00 C6 00").toHex(' '));
    send(reset);
    // The reset frame answers as a write at CV 0, index 4. It puts the whole table back as it was,
    // including undoing the 0x99 at (76, 1).
    ASSERT_TRUE(waitForReplies(3));
    EXPECT_TRUE(receiver.replies.at(2).success);
    EXPECT_EQ(receiver.replies.at(2).cv, 0);
    EXPECT_EQ(receiver.replies.at(2).index, 4);
    EXPECT_EQ(sim.table(kSimulatedUid), original);
}

TEST_F(MfxSimulatorUdp, OtherUidsAreRecordedButNotAnswered)
{
    send(codec.GetCVmfxCVandIndex(kOtherUid, 76, 1, 1));
    // The request to the unknown UID goes first. Waiting for one reply therefore also shows the
    // first request was passed over, not answered late.
    send(codec.GetCVmfxCVandIndex(kSimulatedUid, 76, 2, 1));
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(sim.requests().size(), 2);
    EXPECT_FALSE(sim.requests().at(0).known);
    ASSERT_EQ(receiver.replies.size(), 1);
    EXPECT_EQ(receiver.replies.first().uid, kSimulatedUid);
    EXPECT_EQ(receiver.replies.first().index, 2);
}

TEST_F(MfxSimulatorUdp, SlowAnswerInTicksWaitsForTheAppsClock)
{
    sim.setDelayTicks(10);
    // The fake clock moves only when pumped. Each pump here also waits 2 ms of real time, so
    // loopback delivery gets time to happen.
    clock->waitMsPerPump = 2;
    const qint64 start = clock->ticks();
    send(codec.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1));
    ASSERT_TRUE(waitFor([&] { return sim.requests().size() == 1; }, 3000));
    const qint64 asked = sim.requests().first().tick;
    EXPECT_EQ(asked, start); // the clock stands still until pumped

    // The answer leaves in the pump that reaches its tick; its way over
    // loopback takes real time, which a busy machine stretches.
    const qsizetype sentBefore = fake.sent().size();
    ASSERT_TRUE(pumpUntil([&] { return fake.sent().size() > sentBefore; }));
    const qint64 answered = clock->ticks();
    EXPECT_GE(answered, asked + 10);
    // Two extra ticks are allowed for loopback time between the answer's due tick and its arrival
    // at the fake unit.
    EXPECT_LE(answered, asked + 12);
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(receiver.replies.size(), 1);
}

TEST_F(MfxSimulatorUdp, SlowAnswerInMilliseconds)
{
    // This delay is in real milliseconds, so it is measured with a wall-clock timer and not with
    // ticks.
    sim.setDelayMs(60);
    QElapsedTimer timer;
    timer.start();
    send(codec.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_GE(timer.elapsed(), 60);
}

// --- knobs, in process ---

struct KnobCase
{
    std::string name;
    std::function<void(MfxDecoderSimulator &)> knob;
    std::function<QList<QByteArray>(const CANMaster13 &)> requests;
    QList<MfxReply> expected; // what the codec hands on, in order
    // nullopt means CV 80, index 1, holds no byte afterwards, as smallTable leaves it.
    std::optional<quint8> storedAt80; // the byte at (80, 1) afterwards
};

void expectReplies(const KnobCase &c, const QList<MfxReply> &got)
{
    // An ASSERT inside a void helper ends only the helper. The caller's checks on the stored byte
    // and the request count still run for that case.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (qsizetype i = 0; i < got.size(); ++i) {
        const MfxReply &g = got.at(i);
        const MfxReply &e = c.expected.at(i);
        EXPECT_EQ(g.isWrite, e.isWrite) << c.name << " reply " << i;
        EXPECT_EQ(g.uid, e.uid) << c.name << " reply " << i;
        EXPECT_EQ(g.cv, e.cv) << c.name << " reply " << i;
        EXPECT_EQ(g.index, e.index) << c.name << " reply " << i;
        EXPECT_EQ(g.value, e.value) << c.name << " reply " << i;
        EXPECT_EQ(g.success, e.success) << c.name << " reply " << i;
    }
}

MfxReply readReply(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value)
{
    return {false, uid, cv, index, value};
}

MfxReply writeReply(qint64 uid, qint64 cv, qint64 index, bool success)
{
    return {true, uid, cv, index, std::nullopt, success};
}

QList<QByteArray> readThree(const CANMaster13 &c)
{
    return {c.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 3)};
}

QList<QByteArray> writeAt80(const CANMaster13 &c)
{
    return {c.SetCVmfxSingle(kSimulatedUid, 80, 1, 0x33)};
}

TEST(MfxDecoderSimulatorKnobs, EachKnobShapesTheAnswer)
{
    using Fault = MfxDecoderSimulator::Fault;
    // The count n is in requests, not bytes. "a fault for one request only" shows that a single
    // WrongValue request affects all its bytes while the next request is plain.
    const auto fault = [](Fault f, int n = 1) { return [f, n](MfxDecoderSimulator &s) { s.addFault(f, n); }; };
    const QList<MfxReply> plainThree{readReply(kSimulatedUid, 76, 1, 0x2A), readReply(kSimulatedUid, 76, 2, 0x2B),
                                     readReply(kSimulatedUid, 76, 3, 0x2C)};
    const std::vector<KnobCase> cases{
        {"none", [](MfxDecoderSimulator &) {}, readThree, plainThree, std::nullopt},
        {"silent", [](MfxDecoderSimulator &s) { s.setSilent(true); }, readThree, {}, std::nullopt},
        {"silence next 1 of 2",
         [](MfxDecoderSimulator &s) { s.silenceNext(1); },
         [](const CANMaster13 &c) {
             return QList<QByteArray>{c.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1), c.GetCVmfxCVandIndex(kSimulatedUid, 76, 2, 1)};
         },
         {readReply(kSimulatedUid, 76, 2, 0x2B)},
         std::nullopt},
        {"silenced byte left out",
         [](MfxDecoderSimulator &s) { s.silenceAddress(kSimulatedUid, 76, 2); },
         readThree,
         {readReply(kSimulatedUid, 76, 1, 0x2A), readReply(kSimulatedUid, 76, 3, 0x2C)},
         std::nullopt},
        {"silenced byte not written",
         [](MfxDecoderSimulator &s) { s.silenceAddress(kSimulatedUid, 80, 1); }, writeAt80, {}, std::nullopt},
        {"wrong value", fault(Fault::WrongValue), readThree,
         {readReply(kSimulatedUid, 76, 1, 0x2B), readReply(kSimulatedUid, 76, 2, 0x2C), readReply(kSimulatedUid, 76, 3, 0x2D)}, std::nullopt},
        {"wrong uid", fault(Fault::WrongUid), writeAt80, {writeReply(kSimulatedUid + 1, 80, 1, true)}, 0x33},
        {"wrong address", fault(Fault::WrongAddress), writeAt80, {writeReply(kSimulatedUid, 81, 1, true)}, 0x33},
        {"duplicate", fault(Fault::Duplicate), writeAt80,
         {writeReply(kSimulatedUid, 80, 1, true), writeReply(kSimulatedUid, 80, 1, true)}, 0x33},
        {"reversed", fault(Fault::Reversed), readThree,
         {readReply(kSimulatedUid, 76, 3, 0x2C), readReply(kSimulatedUid, 76, 2, 0x2B), readReply(kSimulatedUid, 76, 1, 0x2A)}, std::nullopt},
        {"no value byte", fault(Fault::NoValueByte), readThree,
         {readReply(kSimulatedUid, 76, 1, std::nullopt), readReply(kSimulatedUid, 76, 2, std::nullopt),
          readReply(kSimulatedUid, 76, 3, std::nullopt)},
         std::nullopt},
        {"negative confirmation", fault(Fault::NegativeConfirmation), writeAt80, {writeReply(kSimulatedUid, 80, 1, false)},
         std::nullopt},
        {"a fault for one request only",
         fault(Fault::WrongValue),
         [](const CANMaster13 &c) {
             return QList<QByteArray>{c.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1), c.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1)};
         },
         {readReply(kSimulatedUid, 76, 1, 0x2B), readReply(kSimulatedUid, 76, 1, 0x2A)},
         std::nullopt},
        {"unknown bytes without value",
         [](MfxDecoderSimulator &s) { s.setUnknownBytesRead(false); },
         [](const CANMaster13 &c) { return QList<QByteArray>{c.GetCVmfxCVandIndex(kSimulatedUid, 76, 3, 2)}; },
         {readReply(kSimulatedUid, 76, 3, 0x2C), readReply(kSimulatedUid, 76, 4, std::nullopt)},
         std::nullopt},
    };
    for (const KnobCase &c : cases) {
        // Each case gets a fresh simulator, codec and receiver, so knobs and recorded requests
        // from one case never reach the next.
        MfxDecoderSimulator sim;
        sim.addDecoder(kSimulatedUid, smallTable());
        c.knob(sim);
        CANMaster13 codec;
        RecordingReceiver receiver;
        codec.setReceiver(&receiver);
        for (const QByteArray &request : c.requests(codec))
            for (const QByteArray &reply : sim.answer(request))
                codec.ParseReplyZelm(reply);
        expectReplies(c, receiver.replies);
        EXPECT_EQ(sim.byte(kSimulatedUid, 80, 1), c.storedAt80) << c.name;
        // Silenced and unanswered requests are still recorded. The list of requests is built a
        // second time only to count it.
        EXPECT_EQ(sim.requests().size(), c.requests(codec).size()) << c.name;
    }
}

// --- other carriers ---

TEST_F(MfxSimulatorUdp, TcpCarriesTheSameAnswers)
{
    ASSERT_TRUE(fake.startTcp());
    QTcpSocket tcp;
    // TCP is a byte stream, so FrameCutter splits it back into frames. A two-byte read must come
    // out as two frames.
    FrameCutter cutter;
    QList<QByteArray> tcpFrames;
    QObject::connect(&tcp, &QTcpSocket::readyRead, [&] { tcpFrames += cutter.feed(tcp.readAll()); });
    tcp.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), fake.tcpPort());
    ASSERT_TRUE(fake.waitForTcpClient());
    tcp.write(codec.GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 2));
    ASSERT_TRUE(waitFor([&] { return tcpFrames.size() >= 2; }, 3000));
    for (const QByteArray &frame : tcpFrames)
        codec.ParseReplyZelm(frame);
    ASSERT_EQ(receiver.replies.size(), 2);
    EXPECT_EQ(receiver.replies.at(0).value, 0x2A);
    EXPECT_EQ(receiver.replies.at(1).value, 0x2B);
}

TEST(MfxDecoderSimulatorSerial, RepliesArriveFromTheEventLoopNotInsideTheWrite)
{
    MfxDecoderSimulator sim;
    sim.addDecoder(kSimulatedUid, smallTable());
    FakeSerialPort port;
    ASSERT_TRUE(port.open());
    sim.attachSerial(&port);
    QByteArray received;
    QObject::connect(&port, &SerialPortIO::readyRead, [&] { received += port.readAll(); });

    const QByteArray request = CANMaster13().SetCVmfxSingle(kSimulatedUid, 76, 1, 0x44);
    // Written in two pieces, as a serial line may carry a frame.
    port.write(request.left(5));
    port.write(request.mid(5));
    // Nothing may arrive during the writes themselves. The reply has to come later, from the event
    // loop.
    EXPECT_TRUE(received.isEmpty());
    ASSERT_TRUE(waitFor([&] { return received.size() >= CanFrame::kSize; }, 3000));
    const CanFrame::Fields f = CanFrame::decode(received);
    EXPECT_TRUE(f.response);
    EXPECT_EQ(f.dlc, 8);
    EXPECT_EQ(f.data[6], 0x44);
    // Byte 6 echoes the stored value, and byte 7 carries the simulator's confirmation code.
    EXPECT_EQ(f.data[7], MfxDecoderSimulator::kConfirmed);
    EXPECT_EQ(sim.byte(kSimulatedUid, 76, 1), 0x44);
}

class MfxDecoderSimulatorSerialClock : public AppFixture
{
};

TEST_F(MfxDecoderSimulatorSerialClock, TickDelayHoldsUnderTheFakeClockAlone)
{
    MfxDecoderSimulator sim;
    sim.addDecoder(kSimulatedUid, smallTable());
    // No UDP path is involved here. Only the fake clock's pumps move the serial answer toward its
    // due tick.
    sim.setTickClock(&m_app->tickClock());
    sim.setDelayTicks(5);
    FakeSerialPort port;
    ASSERT_TRUE(port.open());
    sim.attachSerial(&port);

    const qint64 start = clock->ticks();
    port.write(CANMaster13().GetCVmfxCVandIndex(kSimulatedUid, 76, 1, 1));
    // Each pump of the fake clock is one pass of the event loop and one tick.
    while (port.incoming.isEmpty() && clock->ticks() < start + 20)
        clock->processEvents();
    ASSERT_FALSE(port.incoming.isEmpty());
    EXPECT_GE(clock->ticks(), start + 5);
    // The five-tick delay may arrive up to two pumps late, the same margin the UDP tick test
    // allows.
    EXPECT_LE(clock->ticks(), start + 7);
    EXPECT_EQ(CanFrame::decode(port.incoming).data[6], 0x2A);
}

// --- ready decoders ---

struct FoundBlock
{
    // The block's start CV, the one holding its description.
    int start;
    quint8 kind;
    // The low nibble of byte 2 of the description.
    int version;
    // The number of directory CVs: description byte 4 times byte 5.
    int count;
};

// Walks a table the way a structure scan reads a decoder; fails on the way
// when the structure is broken.
QList<FoundBlock> walk(const MfxDecoderTable &t, const char *name)
{
    QList<FoundBlock> blocks;
    // Indexes 0 to 2 of CV 0 must all be 1. Index 5 gives the number of root elements, which sit
    // at CVs 1 to that count.
    EXPECT_EQ(t.value({0, 0}), 1) << name;
    EXPECT_EQ(t.value({0, 1}), 1) << name;
    EXPECT_EQ(t.value({0, 2}), 1) << name;
    const int elements = t.value({0, 5});
    EXPECT_GE(elements, 1) << name;
    int blocksCv = -1;
    for (int cv = 1; cv <= elements; ++cv) {
        EXPECT_TRUE(t.contains({cv, 0})) << name << " root element CV " << cv;
        if (t.value({cv, 0}) == MfxCodes::Blocks)
            blocksCv = cv;
    }
    EXPECT_GT(blocksCv, 0) << name;
    int lastEnd = elements;
    for (int i = 1; i <= 16; ++i) {
        // Indexes 1 to 16 of the Blocks element hold offsets in units of four CVs, and 0 means an
        // empty slot. For example, offset 31 puts a block at CV 124, as
        // OutputsBlocksCarryTheBytesOfTheirVersion checks.
        const int offset = t.value({blocksCv, i});
        if (offset == 0)
            continue;
        const int start = offset * 4;
        // Blocks must come in ascending CV order and must not overlap the root elements or the
        // directory of the block before them.
        EXPECT_GT(start, lastEnd) << name << " block " << i << " overlaps what comes before";
        EXPECT_EQ(t.value({start, 0}), 0x01) << name << " block at CV " << start;
        const int count = t.value({start, 4}) * t.value({start, 5});
        EXPECT_GE(count, 1) << name << " block at CV " << start;
        for (int cv = start + 1; cv <= start + count; ++cv)
            EXPECT_GE(t.value({cv, 0}, 0), 16) << name << " directory CV " << cv;
        blocks.append({start, t.value({start, 1}), t.value({start, 2}) & 0x0F, count});
        lastEnd = start + count;
    }
    EXPECT_LE(lastEnd, 1023) << name;
    return blocks;
}

int codesInBlock(const MfxDecoderTable &t, const FoundBlock &b, quint8 code)
{
    int n = 0;
    for (int cv = b.start + 1; cv <= b.start + b.count; ++cv)
        n += t.value({cv, 0}) == code ? 1 : 0;
    return n;
}

TEST(MfxReadyDecoders, StructureIsReadableLikeAScanReadsIt)
{
    const struct
    {
        const char *name;
        MfxDecoderTable table;
        int mappingVersion;
        int infoGroups;
        int mappingGroups;
        bool sound;
    } decoders[] = {
        {"16 functions", MfxDecoders::loco16Functions(), 1, 16, 0, false},
        {"64-function mapping", MfxDecoders::loco64Functions(), 2, 32, 8, true},
    };
    for (const auto &d : decoders) {
        const QList<FoundBlock> blocks = walk(d.table, d.name);
        QList<quint8> kinds;
        for (const FoundBlock &b : blocks)
            kinds.append(b.kind);
        for (quint8 kind : {MfxCodes::MotorBlock, MfxCodes::LegacyBlock, MfxCodes::MiscBlock,
                            MfxCodes::FunctionMappingBlock, MfxCodes::FunctionSetBlock,
                            MfxCodes::MappingInputsBlock, MfxCodes::OutputsBlock, MfxCodes::TelemetryBlock,
                            MfxCodes::GameWorldBlock})
            EXPECT_TRUE(kinds.contains(kind)) << d.name << " lacks block kind " << int(kind);
        // Only the 64-function decoder has a sound block.
        EXPECT_EQ(kinds.contains(MfxCodes::SoundBlock), d.sound) << d.name;
        // Where the short ways look for blocks, fuel level and capacity where
        // the codec takes them.
        ASSERT_GE(blocks.size(), 9) << d.name;
        // The first nine blocks must sit at the fixed short-way start CVs in table order.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(blocks.at(i).start, MfxDecoders::kShortWayStartCvs[i]) << d.name << " block " << i;
        EXPECT_EQ(blocks.at(kinds.indexOf(MfxCodes::MotorBlock)).start, 76) << d.name;
        EXPECT_EQ(blocks.at(kinds.indexOf(MfxCodes::GameWorldBlock)).start, 144) << d.name;
        EXPECT_EQ(d.table.value({145, 0}), 16) << d.name;
        EXPECT_EQ(d.table.value({146, 0}), 17) << d.name;

        const FoundBlock mapping = blocks.at(kinds.indexOf(MfxCodes::FunctionMappingBlock));
        EXPECT_EQ(mapping.version, d.mappingVersion) << d.name;
        // Code 16 counts the info groups and code 34 counts the mapping groups. The 64-function
        // decoder's version-2 mapping block is the only one with mapping groups.
        EXPECT_EQ(codesInBlock(d.table, mapping, 16), d.infoGroups) << d.name;
        EXPECT_EQ(codesInBlock(d.table, mapping, 34), d.mappingGroups) << d.name;

        // A block description read answers its six bytes in order.
        MfxDecoderSimulator sim;
        sim.addDecoder(kSimulatedUid, d.table);
        const QList<QByteArray> replies =
            sim.answer(CANMaster13().GetCVmfxBlockbeschreibung(kSimulatedUid, mapping.start));
        ASSERT_EQ(replies.size(), 6) << d.name;
        // The second of the six description replies is byte 1, which walk also reads as the block
        // kind.
        EXPECT_EQ(CanFrame::decode(replies.at(1)).data[6], MfxCodes::FunctionMappingBlock) << d.name;
    }
}

// The identify string of a block description: bytes 0 and 1 and the high
// digit of byte 2 as upper-case hexadecimal.
QString identifyString(const MfxDecoderTable &t, int start)
{
    QString text;
    for (int i = 0; i < 3; ++i)
        text += QString::number(t.value({start, i}), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return text.left(5);
}

// The value bytes a group holds: indexes 1..n present, n + 1 absent.
int valueBytesOf(const MfxDecoderTable &t, int cv)
{
    int n = 0;
    // This counts up from index 1 and stops at the first gap. A group with bytes at 1, 2 and 4
    // counts as two.
    while (t.contains({cv, n + 1}))
        ++n;
    return n;
}

// The byte count each directory names for a group type code.
using ByteCounts = QMap<int, int>;
const ByteCounts kGameWorldBytes{{16, 3}, {17, 6}, {18, 3}, {19, 3}, {20, 2}, {21, 4},
                                 {22, 4}, {23, 2}, {24, 2}, {25, 2}, {26, 1}, {27, 2}};
const ByteCounts kAccessoryBytes{{16, 1}, {17, 2}, {18, 1}, {19, 4}, {20, 1}, {21, 1}, {22, 1}, {23, 2},
                                 {24, 2}, {25, 2}, {32, 8}, {33, 2}, {34, 1}, {35, 30}, {36, 2}};
const ByteCounts kServoBytes{{16, 1}, {17, 32}, {18, 32}};
const ByteCounts kTelemetryBytes{{16, 4}, {17, 4}, {18, 4}, {19, 2}};
const ByteCounts kEnergyBytes{{16, 4}, {17, 3}, {18, 3}, {19, 1}, {20, 2}};
const ByteCounts kSusiBytes{{16, 1}, {17, 40}, {18, 40}, {19, 40}, {20, 1}, {21, 1}};

ByteCounts outputBytes(int version)
{
    ByteCounts counts{{19, 2}, {20, 2}, {21, 1}, {22, 2}, {23, 2}, {24, 2}, {25, 4}, {26, 2}};
    // Code 16 has 3 value bytes in version 1, 4 in version 2, and 6 from version 3 up. Codes 17
    // and 18 go from 2 to 3 at version 3.
    counts.insert(16, version >= 3 ? 6 : version == 2 ? 4 : 3);
    counts.insert(17, version >= 3 ? 3 : 2);
    counts.insert(18, version >= 3 ? 3 : 2);
    return counts;
}

// Every code of a directory's table, each group with its byte count.
void expectEveryCode(const MfxDecoderTable &t, const FoundBlock &b, const ByteCounts &counts,
                         const std::string &name)
{
    QList<int> seen;
    for (int cv = b.start + 1; cv <= b.start + b.count; ++cv) {
        const int code = t.value({cv, 0});
        // An unknown code ends the helper at once, since its byte count cannot be checked.
        ASSERT_TRUE(counts.contains(code)) << name << " CV " << cv << " code " << code;
        EXPECT_EQ(valueBytesOf(t, cv), counts.value(code)) << name << " CV " << cv << " code " << code;
        seen.append(code);
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    // After sorting and removing duplicates, the codes seen must equal the map's keys. So each
    // code appears at least once and no other code appears.
    EXPECT_EQ(seen, counts.keys()) << name;
}

TEST(MfxReadyDecoders, AccessoryAndPlayWorldDecodersHoldEveryGroupOfTheirBlocks)
{
    struct Block
    {
        const char *identify;
        int start;
        int count;
        const ByteCounts *bytes;
    };
    const ByteCounts outputsV2 = outputBytes(2);
    ByteCounts outputsWithUnknown = outputsV2;
    // Code 27 with a count of 0 lets the play-world outputs block hold an unknown group that has
    // no value bytes.
    outputsWithUnknown.insert(27, 0);
    const struct
    {
        const char *name;
        MfxDecoderTable table;
        QList<Block> blocks; // in CV order
    } decoders[] = {
        {"accessory",
         MfxDecoders::accessory(),
         {{"010C0", MfxDecoders::kAccessoryServoStartCv, 3, &kServoBytes},
          {"010B0", MfxDecoders::kAccessoryConfigStartCv, 15, &kAccessoryBytes}}},
        {"play world",
         MfxDecoders::playWorldLoco(),
         {{"01050", MfxDecoders::kPlayWorldMotorStartCv, 8, nullptr},
          {"01060", MfxDecoders::kPlayWorldOutputsStartCv, 15, &outputsWithUnknown},
          {"010D0", MfxDecoders::kPlayWorldTelemetryStartCv, 4, &kTelemetryBytes},
          {"010F0", MfxDecoders::kPlayWorldSusiStartCv, 6, &kSusiBytes},
          {"010A0", MfxDecoders::kPlayWorldGameWorldStartCv, 12, &kGameWorldBytes},
          {"010E0", MfxDecoders::kPlayWorldEnergyStartCv, 5, &kEnergyBytes}}},
    };
    for (const auto &d : decoders) {
        const QList<FoundBlock> found = walk(d.table, d.name);
        ASSERT_EQ(found.size(), d.blocks.size()) << d.name;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const Block &expected = d.blocks.at(i);
            const std::string name = std::string(d.name) + " " + expected.identify;
            EXPECT_EQ(found.at(i).start, expected.start) << name;
            EXPECT_EQ(found.at(i).count, expected.count) << name;
            EXPECT_EQ(identifyString(d.table, expected.start), QLatin1String(expected.identify)) << name;
            if (expected.bytes)
                expectEveryCode(d.table, found.at(i), *expected.bytes, name);
        }
    }
    // Its outputs block is one of version 2.
    EXPECT_EQ(MfxDecoders::playWorldLoco().value({MfxDecoders::kPlayWorldOutputsStartCv, 2}), 2);
    // The codes the tests anchor on stand where the header says.
    const MfxDecoderTable accessory = MfxDecoders::accessory();
    for (size_t i = 0; i < std::size(MfxDecoders::kAccessoryConfigCodes); ++i)
        EXPECT_EQ(accessory.value({MfxDecoders::kAccessoryConfigStartCv + 1 + int(i), 0}),
                  MfxDecoders::kAccessoryConfigCodes[i]) << i;
    const MfxDecoderTable playWorld = MfxDecoders::playWorldLoco();
    for (size_t i = 0; i < std::size(MfxDecoders::kPlayWorldSusiCodes); ++i)
        EXPECT_EQ(playWorld.value({MfxDecoders::kPlayWorldSusiStartCv + 1 + int(i), 0}),
                  MfxDecoders::kPlayWorldSusiCodes[i]) << i;
}

// One outputs block per version in the 16-function decoder: every output kind,
// an unknown code, and nothing else of the decoder changed.
TEST(MfxReadyDecoders, OutputsBlocksCarryTheBytesOfTheirVersion)
{
    const MfxDecoderTable plain = MfxDecoders::loco16Functions();
    // Output n has the kind at position n - 1, so output 4 is kind 17.
    const QList<int> kinds{16, 16, 16, 17, 18, 18, 21, 27, 19, 20, 22, 23, 24, 25, 26};
    for (int version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        const MfxDecoderTable t = MfxDecoders::locoWithOutputs(version);
        const QList<FoundBlock> blocks = walk(t, "outputs");
        const auto outputs = std::find_if(blocks.cbegin(), blocks.cend(),
                                          [](const FoundBlock &b) { return b.kind == MfxCodes::OutputsBlock; });
        ASSERT_NE(outputs, blocks.cend());
        EXPECT_EQ(outputs->start, 124);
        EXPECT_EQ(outputs->version, version);
        EXPECT_EQ(identifyString(t, 124), QStringLiteral("01060"));
        // The loop below assumes this exact count, so a different count stops the test here.
        ASSERT_EQ(outputs->count, MfxDecoders::kOutputsGroupCount);
        const ByteCounts counts = outputBytes(version);
        for (int n = 1; n <= outputs->count; ++n) {
            const int cv = 124 + n;
            const int kind = kinds.at(n - 1);
            EXPECT_EQ(t.value({cv, 0}), kind) << "output " << n;
            // Code 27 is not in the map, so it must hold 0 value bytes. outputByteCount must
            // return -1 for it, the default on the next line.
            EXPECT_EQ(valueBytesOf(t, cv), counts.value(kind, 0)) << "output " << n;
            EXPECT_EQ(MfxDecoders::outputByteCount(quint8(kind), version), counts.value(kind, -1)) << "output " << n;
        }
        // Output 4 (logical) reads its own bytes after its mode byte.
        EXPECT_EQ(t.value({128, 2}), 42);

        for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
            // Only CVs 124 to 139 belong to the outputs block: its description plus fifteen
            // directory CVs. Every other byte must match the plain decoder.
            if (it.key().first < 124 || it.key().first > 139) {
                EXPECT_EQ(t.value(it.key(), 0), it.value()) << it.key().first << "/" << it.key().second;
            }
        }
        EXPECT_EQ(t.value({4, 7}), 124 / 4); // the Blocks element's outputs offset
    }
}

// A 40-byte SUSI slave group answers as 40 bytes in index order.
TEST(MfxReadyDecoders, SusiSlaveGroupReadsAsFortyBytes)
{
    MfxDecoderSimulator sim;
    sim.addDecoder(kSimulatedUid, MfxDecoders::playWorldLoco());
    // The start CV plus 4 is the fourth directory CV, and the ASSERT checks that it holds code 17.
    const int slave1 = MfxDecoders::kPlayWorldSusiStartCv + 4; // fourth group: code 17
    ASSERT_EQ(sim.byte(kSimulatedUid, slave1, 0), 17);
    const QList<QByteArray> replies = sim.answer(CANMaster13().GetCVmfxCVandIndex(kSimulatedUid, slave1, 1, 40));
    ASSERT_EQ(replies.size(), 40);
    for (int i = 0; i < 40; ++i) {
        const CanFrame::Fields f = CanFrame::decode(replies.at(i));
        // Data byte 4, shifted right by two, gives the reply's index. The 40 replies must run from
        // index 1 to 40.
        EXPECT_EQ((f.data[4] >> 2), i + 1);
        // The expected bytes run from 41 for i = 0 up to 80 for i = 39.
        EXPECT_EQ(f.data[6], 4 * 10 + i + 1) << i;
    }
}

} // namespace
