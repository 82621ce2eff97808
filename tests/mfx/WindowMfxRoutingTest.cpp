// Replies and write outcomes reach the mfx windows on their decoder: through
// a real UDP link from the simulated decoders, later from the event loop, in
// order, without touching the address field.
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/ConnectFixture.h"
#include "support/WaitFor.h"

#include "mfx/MfxReplyRouting.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <tuple>

namespace {

constexpr qint64 kUidA = 0x4A1F;
constexpr qint64 kUidB = 0x4A20;
constexpr qint64 kCanCode = 61;

using Routed = std::tuple<qint64, qint64, qint64, int>; // cv, index, value, step

// An open mfx window with a record of every byte its routing took.
struct RecordedWindow
{
    explicit RecordedWindow(const QString &addressEntry)
        : window(WindowMfxProgramming::create())
    {
        window->EditValueMainAddr->setText(addressEntry);
        QObject::connect(window, &WindowMfxProgramming::cvReplyRouted, window,
                         [this](qint64 cv, qint64 index, qint64 value, int step) {
                             routed.append({cv, index, value, step});
                         });
    }
    ~RecordedWindow() { delete window; }

    QPointer<WindowMfxProgramming> window;
    QList<Routed> routed;
};

class WindowMfxRoutingTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        sim.addDecoder(quint32(kUidA), MfxDecoders::loco16Functions());
        sim.addDecoder(quint32(kUidB), MfxDecoders::loco64Functions());
        fake.setMfxDecoders(&sim);
    }

    void read(qint64 uid, qint64 cv, qint64 index, qint64 count)
    {
        app().gBroadcastOutDevice->GetCVmfxMultiple(uid, cv, index, count, kCanCode);
    }

    // The bytes the decoder holds, as the routing of a fresh window takes them.
    QList<Routed> expected(qint64 uid, qint64 cv, qint64 first, qint64 count, MfxReplyStep step) const
    {
        QList<Routed> bytes;
        for (qint64 i = first; i < first + count; ++i)
            bytes.append({cv, i, sim.byte(quint32(uid), int(cv), int(i)).value_or(0), int(step)});
        return bytes;
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
};

TEST_F(WindowMfxRoutingTest, EachWindowGetsOnlyItsDecodersBytesInOrder)
{
    RecordedWindow a(QStringLiteral("0x4A1F"));
    RecordedWindow alsoA(QString::number(kUidA));
    RecordedWindow b(QString::number(kUidB));
    const QString statusBefore = a.window->HinweisTextSchreibErfolg->text();

    read(kUidA, 0, 0, 6);
    read(kUidB, 2, 0, 3);
    read(kUidA, 1, 0, 2);
    ASSERT_TRUE(waitFor([&] { return a.routed.size() == 8 && b.routed.size() == 3; }));

    const QList<Routed> forA = expected(kUidA, 0, 0, 6, MfxReplyStep::RootBlockDescription)
                               + expected(kUidA, 1, 0, 1, MfxReplyStep::TypeCode)
                               + expected(kUidA, 1, 1, 1, MfxReplyStep::Dropped);
    EXPECT_EQ(a.routed, forA);
    EXPECT_EQ(alsoA.routed, forA);
    EXPECT_EQ(b.routed, expected(kUidB, 2, 0, 1, MfxReplyStep::TypeCode)
                            + expected(kUidB, 2, 1, 2, MfxReplyStep::Dropped));

    // Routing reads the address as typed; it neither rewrites it nor reports.
    EXPECT_EQ(a.window->EditValueMainAddr->text(), QStringLiteral("0x4A1F"));
    EXPECT_EQ(b.window->EditValueMainAddr->text(), QString::number(kUidB));
    EXPECT_EQ(a.window->HinweisTextSchreibErfolg->text(), statusBefore);
    EXPECT_EQ(b.window->HinweisTextSchreibErfolg->text(), statusBefore);
}

// A window whose field names no decoder takes nothing and shows nothing.
TEST_F(WindowMfxRoutingTest, AWindowWithoutAValidAddressTakesNothing)
{
    RecordedWindow a(QString::number(kUidA));
    RecordedWindow none(QStringLiteral("12"));
    const QString statusBefore = none.window->HinweisTextSchreibErfolg->text();
    read(kUidA, 0, 0, 2);
    ASSERT_TRUE(waitFor([&] { return a.routed.size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.routed.isEmpty());
    EXPECT_EQ(none.window->EditValueMainAddr->text(), QStringLiteral("12"));
    EXPECT_EQ(none.window->HinweisTextSchreibErfolg->text(), statusBefore);
}

TEST_F(WindowMfxRoutingTest, AReplyWithoutValueByteIsNotFiled)
{
    RecordedWindow a(QString::number(kUidA));
    sim.addFault(MfxDecoderSimulator::Fault::NoValueByte);
    read(kUidA, 0, 0, 2);
    // The next request is answered normally; it arrives after the faulty ones.
    read(kUidA, 0, 5, 1);
    ASSERT_TRUE(waitFor([&] { return !a.routed.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(a.routed, expected(kUidA, 0, 5, 1, MfxReplyStep::RootBlockDescription));
}

// The reply's own call only queues the hand-over: a handler may wait for the
// next reply, which the link reports only after this call has returned.
TEST_F(WindowMfxRoutingTest, HandedOverLaterAndOnlyToWindowsStillOpen)
{
    RecordedWindow a(QString::number(kUidA));
    RecordedWindow closed(QString::number(kUidA));

    app().ResponseToCVDataAvailable(kUidA, 0, 1, 7);
    app().ResponseToCVDataAvailable(kUidA, 0, 2, 8);
    EXPECT_TRUE(a.routed.isEmpty());
    delete closed.window.data();

    ASSERT_TRUE(waitFor([&] { return a.routed.size() == 2; }));
    const int step = int(MfxReplyStep::RootBlockDescription);
    EXPECT_EQ(a.routed, (QList<Routed>{{0, 1, 7, step}, {0, 2, 8, step}}));
    EXPECT_TRUE(closed.routed.isEmpty());
    EXPECT_EQ(WindowMfxProgramming::openWindows(), QList<WindowMfxProgramming *>{a.window.data()});
}

TEST_F(WindowMfxRoutingTest, WriteOutcomesReachOnlyTheirDecodersWindows)
{
    RecordedWindow a(QString::number(kUidA));
    RecordedWindow b(QString::number(kUidB));
    const QString statusBefore = b.window->HinweisTextSchreibErfolg->text();
    app().gBroadcastOutDevice->SetCVmfxSingle(kUidA, 76, 1, 9, kCanCode);
    ASSERT_TRUE(waitFor([&] { return a.window->HinweisTextSchreibErfolg->text().contains(QStringLiteral("4A1Fh")); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(a.window->HinweisTextSchreibErfolg->text().endsWith(QStringLiteral(" okay!")));
    EXPECT_EQ(b.window->HinweisTextSchreibErfolg->text(), statusBefore);
    EXPECT_EQ(sim.byte(quint32(kUidA), 76, 1), quint8(9));
}

} // namespace
