// The cab window's fuel: levels and capacities as they arrive, the requests
// through the link the interface settings choose (frames byte for byte), the
// refill sequence with its waits, polling, and the fuel area's height.
#include "OperateTestSupport.h"
#include "support/ConnectFixture.h"
#include "support/UdpLinkedFixture.h"

#include "core/Pictures.h"
#include "operate/BevelButtonExt.h"
#include "operate/WindowControlLoco.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Lies inside the range the request gate takes as mfx (0x3FFF and 0x8000 send nothing in the gate
// test), and every expected fuel frame starts with its four bytes 00 00 40 05.
constexpr qint64 kFuelLocoUid = 0x4005;

// What an mfx decoder answers through the central unit: a read of one byte
// (CV 145/146 at an index) or the confirmation of a write.
QByteArray readReply(qint64 cv, qint64 index, quint8 value)
{
    QByteArray data;
    // The uid goes in big-endian: shifts 24, 16, 8 and 0 give 00 00 40 05 for 0x4005.
    for (int shift = 24; shift >= 0; shift -= 8)
        data += char((kFuelLocoUid >> shift) & 0xFF);
    // Index and the CV's high bits share one byte: index 3 with CV 146 gives (3 << 2) | (146 >> 8)
    // = 0x0C.
    data += char((index << 2) | (cv >> 8));
    // The CV's low byte follows, 145 as 0x91 and 146 as 0x92, so the reply matches the bytes the
    // cab's own reads and writes use.
    data += char(cv & 0xFF);
    data += char(value);
    // A fixed four-byte header, then the data length 7, then the seven data bytes.
    QByteArray bytes = QByteArray::fromHex("000F0300") + char(7) + data;
    // 4 + 1 + 7 = 12 bytes, so one zero pads the reply to the 13 bytes a frame takes.
    bytes.resize(13, '\0');
    return bytes;
}

// Each test starts with one cab window for kFuelLocoUid on the UDP link, its opening status query
// already taken from the fake, so whatever the fake then receives comes from the test's own calls.
class CabFuelTest : public UdpLinkedFixture
{
protected:
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        cab = m_app->NeuesControlLocoFenster();
        ASSERT_NE(cab, nullptr);
        cab->SetUID(kFuelLocoUid);
        // The UDP codec's hash, which every expected frame built below must carry to compare byte
        // for byte.
        hash = m_app->gBroadcastOutDevice->myCAN->pCS2HashString;
        // Opening asks the central unit for its status; that frame is not ours.
        fake.waitForReceived(1, 1000);
        fake.clearReceived();
    }

    // The single level read that both RequestFuelActual and every poll tick send as command 0x07.
    QByteArray levelRead() const { return canFrame(0x07, false, hash, 7, "0000400504910400"); }
    QByteArray capacityRead(int slot) const
    {
        // The capacity of slot s is read at index 2s + 1 of CV 0x92: slot 1 gives index 3, shifted
        // to the byte 0x0C.
        const QByteArray data = QByteArray::fromHex("00004005") + char((2 * slot + 1) << 2) + char(0x92) + char(2);
        return canFrame(0x07, false, hash, 7, data.toHex().constData());
    }
    QByteArray refill(int slot) const
    {
        // A write (command 0x08) of 0xFF, the level that shows as 100%, to CV 0x91 at index slot +
        // 1: slot 0 gives 0x04, slot 2 gives 0x0C.
        const QByteArray data = QByteArray::fromHex("00004005") + char((slot + 1) << 2) + char(0x91) + char(0xFF);
        return canFrame(0x08, false, hash, 8, data.toHex().constData());
    }

    // The frames the fake has received once at least count of them came,
    // or after a short wait; then forgets them.
    QList<QByteArray> takeReceived(int count)
    {
        // With count above 0 this returns as soon as that many frames are in, up to 2 s; with 0 it
        // waits 150 ms, long enough for a stray frame to show up in an emptiness check.
        fake.waitForReceived(count, count > 0 ? 2000 : 150);
        const QList<QByteArray> frames = fake.received();
        fake.clearReceived();
        return frames;
    }

    QString percent(int slot) const { return cab->StaticTextFuelActual[size_t(slot)]->text(); }
    QString amount(int slot) const { return cab->StaticTextFuelCapacity[size_t(slot)]->text(); }
    // The content grows from 256 to 316 pixels once the fuel area is shown.
    int areaHeight() const { return cab->content()->height(); }

    QPointer<WindowControlLoco> cab;
    QByteArray hash;
};

TEST_F(CabFuelTest, LevelsShowTruncatedPercentAndAskOnceForTheCapacity)
{
    EXPECT_EQ(percent(1), QStringLiteral("100%")) << "the layout's text before any level";
    EXPECT_EQ(areaHeight(), 256);
    // The percent is level × 100 / 255 cut down: 254 gives 99.6, shown as 99%; 3 gives 1.2, shown
    // as 1%; 2 gives 0.8, shown as 0%.
    const std::pair<qint64, const char *> levels[] = {{255, "100%"}, {254, "99%"}, {128, "50%"}, {3, "1%"}, {2, "0%"}};
    for (const auto &[level, text] : levels) {
        cab->SetFuelActual(1, level);
        EXPECT_EQ(percent(1), QString::fromLatin1(text)) << level;
    }
    // Every level of a slot without capacity asks for it again.
    EXPECT_EQ(takeReceived(5), QList<QByteArray>(5, capacityRead(1)));
    // Setting levels opens the fuel area, so the window is 60 pixels taller.
    EXPECT_EQ(areaHeight(), 316);
    EXPECT_TRUE(cab->StaticTextFuelActual[0]->isVisibleTo(cab));
    EXPECT_TRUE(cab->StaticTextFuelDesc[0]->isVisibleTo(cab));

    // The capacity byte at position 3 counts as arrived even with the value 0.
    cab->SetFuelCapacity(1, 0, 3);
    cab->SetFuelActual(1, 10);
    EXPECT_TRUE(takeReceived(0).isEmpty()) << "a capacity byte has arrived: no more asking";

    // Slots outside 0..2 (the fourth byte of each poll) change nothing.
    cab->SetFuelActual(3, 7);
    cab->SetFuelActual(-1, 7);
    cab->SetFuelCapacity(3, 7, 7);
    // Slot 1 keeps its last level, 10; slots 0 and 2 stay at 0, untouched by the out-of-range
    // calls.
    EXPECT_EQ(cab->pFuelActual, (std::array<qint64, 3>{0, 10, 0}));
    // -1 stands for a capacity not yet known; slot 1 holds the 0 its one byte gave.
    EXPECT_EQ(cab->pFuelCapacity, (std::array<qint64, 3>{-1, 0, -1}));
    EXPECT_TRUE(takeReceived(0).isEmpty());
}

TEST_F(CabFuelTest, CapacityBytesAssembleHighThenLow)
{
    cab->SetFuelActual(0, 255);
    // Positions 2s + 1 and 2s + 2 are a slot's high and low byte: 0x01 as the high byte of slot 0
    // alone gives 256.
    cab->SetFuelCapacity(0, 0x01, 1);
    EXPECT_EQ(amount(0), QStringLiteral("256 l / 256 l"));
    // The low byte 0xF4 joins it: 0x01F4 = 500, and level 255 of 500 shows all 500 l.
    cab->SetFuelCapacity(0, 0xF4, 2);
    EXPECT_EQ(cab->pFuelCapacity[0], 500);
    EXPECT_EQ(amount(0), QStringLiteral("500 l / 500 l"));
    EXPECT_EQ(percent(0), QStringLiteral("100%")) << "a capacity leaves the percent alone";

    // A capacity before any level shows no amount yet.
    cab->SetFuelCapacity(1, 0, 3);
    EXPECT_EQ(amount(1), QString()) << "a high byte of 0 leaves the label as it was";
    // The low byte 30 gives capacity 30; no level has arrived, so the stock counts as 0.
    cab->SetFuelCapacity(1, 30, 4);
    EXPECT_EQ(amount(1), QStringLiteral("0 kg / 30 kg"));
    cab->SetFuelActual(2, 128);
    cab->SetFuelCapacity(2, 0x03, 5);
    // 0x03E8 = 1000; level 128 gives 128 × 1000 / 255 = 501.96, cut down to 501.
    cab->SetFuelCapacity(2, 0xE8, 6);
    EXPECT_EQ(amount(2), QStringLiteral("501 kg / 1000 kg"));
}

TEST_F(CabFuelTest, DescriptionAndLevelAre12PointTheAmount10AndFitsItsLabel)
{
    const struct
    {
        const char *name;
        // A reference to the window's own label array, so the checks see the live labels.
        const std::array<QLabel *, 3> &labels;
        int points;
    } kinds[] = {
        {"description", cab->StaticTextFuelDesc, 12},
        {"level", cab->StaticTextFuelActual, 12},
        {"capacity", cab->StaticTextFuelCapacity, 10},
    };
    for (const auto &kind : kinds) {
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(kind.labels[size_t(slot)]->font().pixelSize(), kind.points) << kind.name << ' ' << slot;
    }

    // The widest amount there is: a full stock of the largest capacity.
    cab->SetFuelActual(2, 255);
    // 0xFFFF = 65535 with level 255 gives the longest amount text any slot can have.
    cab->SetFuelCapacity(2, 0xFF, 5);
    cab->SetFuelCapacity(2, 0xFF, 6);
    const QLabel *widest = cab->StaticTextFuelCapacity[2];
    ASSERT_EQ(widest->text(), QStringLiteral("65535 kg / 65535 kg"));
    // The text's pixel width at the label's own font must not exceed the label's width.
    EXPECT_LE(QFontMetrics(widest->font()).horizontalAdvance(widest->text()), widest->width());
}

TEST_F(CabFuelTest, TheFuelAreaOpensWithTheFirstCapacityByteAndStays)
{
    EXPECT_FALSE(cab->pShowFuel);
    EXPECT_FALSE(cab->StaticTextFuelActual[0]->isVisibleTo(cab));
    // A high byte of 0 still opens the area: arrival, not value, decides.
    cab->SetFuelCapacity(2, 0, 5);
    EXPECT_TRUE(cab->pShowFuel);
    EXPECT_EQ(areaHeight(), 316);
    cab->AdjustFuel();
    // Repeated adjusting must not add the 60 pixels again.
    cab->AdjustFuel();
    EXPECT_EQ(areaHeight(), 316);
    EXPECT_TRUE(cab->StaticTextFuelCapacity[0]->isVisibleTo(cab));
}

TEST_F(CabFuelTest, RefillWritesEverySlotWithCapacityEachFollowedByItsWait)
{
    cab->RequestFuelRefillAll();
    EXPECT_TRUE(takeReceived(0).isEmpty()) << "no capacity known: nothing to fill";

    // Each write's wait is this many ticks of the test clock.
    m_app->gDelayTicksBetweenMfxCVRead = 30;
    // Slot 0 gets low byte 30, slot 1 low byte 0, so capacity 0 and no write, and slot 2 low byte
    // 5.
    cab->SetFuelCapacity(0, 30, 2);
    cab->SetFuelCapacity(1, 0, 4);
    cab->SetFuelCapacity(2, 5, 6);
    const qint64 start = clock->ticks();
    cab->RequestFuelRefillAll();
    EXPECT_EQ(takeReceived(2), QList<QByteArray>({refill(0), refill(2)}));
    // Two writes × 30 ticks = 60.
    EXPECT_EQ(clock->ticks() - start, 60) << "one wait per write, none for the empty slot";
}

TEST_F(CabFuelTest, ClosingOrPressingAgainDuringTheRefillIsHarmless)
{
    m_app->gDelayTicksBetweenMfxCVRead = 10;
    // Each slot gets the low byte 10 at its positions 2, 4 and 6, so all three are refilled.
    for (int slot = 0; slot < 3; ++slot)
        cab->SetFuelCapacity(slot, 10, 2 * slot + 2);
    // A second press inside the first wait does not start the writes again.
    QTimer::singleShot(0, cab.data(), [this] { cab->ButtonFuncTanken_Action(); });
    cab->RequestFuelRefillAll();
    EXPECT_EQ(takeReceived(3), QList<QByteArray>({refill(0), refill(1), refill(2)}));

    // Closed inside the first wait: nothing further is written.
    QTimer::singleShot(0, cab.data(), [this] { cab->close(); });
    cab->RequestFuelRefillAll();
    // Delivers the deferred deletion from close, so the QPointer turns null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cab.isNull());
    EXPECT_EQ(takeReceived(1), QList<QByteArray>({refill(0)}));
}

TEST_F(CabFuelTest, PollingReadsAllLevelsAtEachTick)
{
    EXPECT_TRUE(cab->ButtonPollFuel->isHidden());
    cab->SetFuelHandling(true);
    EXPECT_FALSE(cab->ButtonPollFuel->isHidden());
    EXPECT_FALSE(cab->TimerFuelPoll->isActive());
    EXPECT_EQ(cab->ButtonPollFuel->toolTip(), QStringLiteral("Current fuel - no polling"));

    cab->ButtonPollFuel->click();
    EXPECT_TRUE(cab->TimerFuelPoll->isActive());
    // A poll tick every 2000 ms.
    EXPECT_EQ(cab->TimerFuelPoll->interval(), 2000);
    EXPECT_EQ(cab->ButtonPollFuel->toolTip(), QStringLiteral("Current fuel - polling"));
    const QImage active = Pictures::named(QStringLiteral("tankanzeige30x22active"));
    EXPECT_EQ(cab->ButtonPollFuel->icon().pixmap(active.size()).toImage().convertToFormat(QImage::Format_ARGB32),
              active.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(takeReceived(0).isEmpty()) << "switching on sends nothing by itself";
    // Ticks are called directly; each sends one level read, without waiting for the timer.
    cab->TimerFuelPoll_Action();
    cab->TimerFuelPoll_Action();
    EXPECT_EQ(takeReceived(2), QList<QByteArray>({levelRead(), levelRead()}));

    // Turning fuel handling over always leaves polling off.
    cab->SetFuelHandling(true);
    EXPECT_FALSE(cab->TimerFuelPoll->isActive());
    EXPECT_FALSE(cab->ButtonPollFuel->isChecked());
    cab->ButtonPollFuel->click();
    EXPECT_TRUE(cab->TimerFuelPoll->isActive()) << "the next click turns polling on again";
    cab->SetFuelHandling(false);
    EXPECT_TRUE(cab->ButtonPollFuel->isHidden());
    EXPECT_FALSE(cab->TimerFuelPoll->isActive());
    EXPECT_EQ(cab->ButtonPollFuel->toolTip(), QStringLiteral("Current fuel - no polling"));
}

TEST_F(CabFuelTest, TheGateSendsOnlyForMfxDecodersAndBeepsForUnknownInterfaces)
{
    struct Case
    {
        const char *name;
        qint64 uid, device, protocol;
        int frames, beeps;
    };
    // Per CabFixture::use, device 13 with protocol 1 is UDP and device 9 is serial; device 5 and
    // device 14 are what the gate beeps at.
    const Case cases[] = {
        {"UDP", kFuelLocoUid, 13, 1, 1, 0},
        {"below the mfx range", 0x3FFF, 13, 1, 0, 0},
        {"above the mfx range", 0x8000, 13, 1, 0, 0},
        {"no protocol chosen", kFuelLocoUid, 13, -1, 0, 0},
        {"serial without port", kFuelLocoUid, 9, 1, 0, 0},
        {"another interface", kFuelLocoUid, 5, 1, 0, 1},
        {"the old Ethernet code", kFuelLocoUid, 14, 1, 0, 1},
    };
    for (const Case &c : cases) {
        cab->SetUID(c.uid);
        m_app->gDevice = c.device;
        m_app->gEthernetProtocol = c.protocol;
        const int beepsBefore = presenter->beeps;
        cab->RequestFuelActual();
        // For the cases expecting no frame, takeReceived(0) waits its 150 ms so a wrongly sent
        // frame would still be counted.
        EXPECT_EQ(takeReceived(c.frames).size(), c.frames) << c.name;
        EXPECT_EQ(presenter->beeps - beepsBefore, c.beeps) << c.name;
    }
}

TEST_F(CabFuelTest, TheSendingUsesTheCodeOfTheLinkNotTheWindows)
{
    // The window's own code is set to 51, yet the frame below is still the one the UDP codec
    // builds.
    cab->pSyntax = 51;
    cab->RequestFuelActual();
    EXPECT_EQ(takeReceived(1), QList<QByteArray>({levelRead()}));
}

// Replies come back through the reply dispatch, over TCP and from the serial port.
class CabFuelLinkTest : public ConnectFixture
{
protected:
    WindowControlLoco *openCab()
    {
        WindowControlLoco *cab = m_app->NeuesControlLocoFenster();
        cab->SetUID(kFuelLocoUid);
        return cab;
    }
    FakeCentralUnit fake;
};

TEST_F(CabFuelLinkTest, RepliesOverTcpFillEveryWindowOfTheUid)
{
    open();
    connectTcp(fake);
    WindowControlLoco *first = openCab();
    WindowControlLoco *second = openCab();
    // A window for the next uid, which the replies for kFuelLocoUid must leave alone.
    WindowControlLoco *other = m_app->NeuesControlLocoFenster();
    other->SetUID(kFuelLocoUid + 1);

    first->RequestFuelActual();
    ASSERT_TRUE(fake.waitForReceived(1));
    const QByteArray hash = m_app->gEthernetDevice->myCAN->pCS2HashString;
    EXPECT_EQ(fake.received().constLast(), canFrame(0x07, false, hash, 7, "0000400504910400"));

    // Index 3 of CV 146 is slot 1's capacity high byte, 0, and index 4 its low byte, 40: capacity
    // 40.
    fake.send(readReply(146, 3, 0));
    fake.send(readReply(146, 4, 40));
    // Index 2 of CV 145 is slot 1's level: 255, so 40 kg of 40 kg and 100%.
    fake.send(readReply(145, 2, 255));
    // A write confirmation counts like a read.
    QByteArray confirmed = readReply(145, 3, 51);
    // The second header byte becomes 0x11 and the length byte 8, keeping the data: index 3 of CV
    // 145 is slot 2's level, 51 × 100 / 255 = 20%.
    confirmed[1] = char(0x11);
    confirmed[4] = char(8);
    fake.send(confirmed);
    // The last reply has been handled in the second window, so all earlier ones have been too.
    ASSERT_TRUE(FakeCentralUnit::waitFor([&] { return second->pFuelActual[2] == 51; }));
    for (WindowControlLoco *cab : {first, second}) {
        EXPECT_EQ(cab->StaticTextFuelCapacity[1]->text(), QStringLiteral("40 kg / 40 kg"));
        EXPECT_EQ(cab->StaticTextFuelActual[1]->text(), QStringLiteral("100%"));
        EXPECT_EQ(cab->StaticTextFuelActual[2]->text(), QStringLiteral("20%"));
        EXPECT_EQ(cab->content()->height(), 316);
    }
    EXPECT_FALSE(other->pShowFuel);
}

TEST_F(CabFuelLinkTest, SerialReadsAndWritesGoToThePort)
{
    open();
    connectSerial();
    WindowControlLoco *cab = openCab();
    // A low byte 5 for slot 1 gives it a capacity, so the refill has one write.
    cab->SetFuelCapacity(1, 5, 4);
    serialPort->written.clear();
    cab->RequestFuelActual();
    cab->RequestFuelRefillAll();
    // At least the level read and the one refill write, 13 bytes each.
    EXPECT_GE(serialPort->written.size(), 2 * 13);
    // A connected serial port is a valid interface, so the gate does not beep.
    EXPECT_EQ(presenter->beeps, 0);
}

} // namespace
