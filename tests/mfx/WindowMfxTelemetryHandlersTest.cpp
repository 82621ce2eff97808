// The telemetry page's handlers, the read pacing and write time-out chosen in
// the preferences pop-ups, and the repeat button "R", against a simulated
// decoder on the fake clock.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePreferences.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxReportTexts.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/AppFixture.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

using Request = MfxDecoderSimulator::Request;
using CV = qint64 MfxConfigModel::*;

// The groups of the telemetry rows, row by row.
constexpr CV kCounterGroups[] = {&MfxConfigModel::pTelemetryBetriebsdauerCV, &MfxConfigModel::pTelemetryFahrdauerCV,
                                 &MfxConfigModel::pTelemetryWegstreckeCV,
                                 &MfxConfigModel::pTelemetryEmpfangsfehlerCV};
// Byte widths of the counters, matched by position to kCounterGroups: the three time and distance
// counters are 4 bytes wide and the reception-error counter is 2.
constexpr int kCounterBytes[] = {4, 4, 4, 2};

// Opens a window on the simulated loco and scans only the telemetry infos, so every counter row
// has a CV to read and write.
class WindowMfxTelemetryHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    // Fixes the language at 0 so the status texts compare against MfxReportTexts in one language.
    // The requests left by the scan are cleared, so each test counts only its own traffic.
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::playWorldLoco());
        m_app->gLanguage = 0;
        useShortWaits();
        // If the scan fails, or any group still has no CV number, the tests stop here instead of
        // sending to CV 0 or a negative CV.
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadTelemetrieInfos}));
        for (CV group : kCounterGroups)
            ASSERT_GT(window.data()->*group, 0);
        sim.clearRequests();
    }

    MfxPageTelemetry &page() const { return *window->pageTelemetry; }
    // Looks up the row's CV through a member pointer into the window's configuration data.
    qint64 cvOfRow(int row) const { return window.data()->*kCounterGroups[row]; }

    // The counter's bytes as the decoder holds them, index 1 first.
    QByteArray decoderBytes(int row) const
    {
        QByteArray held;
        // A byte the simulator lacks reads as 0xEE, so a missing index shows up as EE in a hex
        // comparison rather than passing for a written 0.
        for (int index = 1; index <= kCounterBytes[row]; ++index)
            held += char(sim.byte(kDecoderUid, int(cvOfRow(row)), index).value_or(0xEE));
        return held;
    }
    // Stores held[0] at index 1, held[1] at index 2, and so on, mirroring decoderBytes.
    void setDecoderBytes(int row, const QByteArray &held)
    {
        for (int index = 1; index <= held.size(); ++index)
            sim.setByte(kDecoderUid, int(cvOfRow(row)), index, quint8(held.at(index - 1)));
    }

    // Returns the simulator's requests of one kind, in the order they arrived.
    QList<Request> requestsOf(Request::Kind kind) const
    {
        QList<Request> found;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                found << r;
        }
        return found;
    }

    // The ticks an action took on the fake clock.
    qint64 ticksOf(const std::function<void()> &action)
    {
        // Measures elapsed ticks on the fake clock, which only advances as the action pumps
        // events.
        const qint64 start = clock->now;
        action();
        return clock->now - start;
    }

    // Reads the report label that the write, read and refusal handlers all update.
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

// ------------------------------------------------------------ counters

// A written counter goes to its indexes high byte first; the read brings the
// number back into the field.
TEST_F(WindowMfxTelemetryHandlersTest, WrittenCountersAreHeldBigEndianAndReadBack)
{
    // Each case gives the text typed and the bytes expected, high byte first. For example, 258 is
    // 0x0102, held as 00 00 01 02 in four bytes, and 4464 is 0x1170, held as 11 70 in two.
    const struct
    {
        const char *name;
        int row;
        const char *text;
        QByteArray held;
    } cases[] = {
        {"distance 258", 2, "258", bytes({0x00, 0x00, 0x01, 0x02})},
        {"reception errors 4464", 3, "4464", bytes({0x11, 0x70})},
        {"operating time, largest", 0, "4294967295", bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"driving time 0", 1, "0", bytes({0x00, 0x00, 0x00, 0x00})},
        {"reception errors, largest", 3, "65535", bytes({0xFF, 0xFF})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the counter with 0x5A first, so a written 0 is told apart from bytes that were
        // never touched.
        setDecoderBytes(c.row, QByteArray(kCounterBytes[c.row], char(0x5A)));
        page().EditFieldTelemetryCV(c.row)->setText(QLatin1String(c.text));
        page().PushButtonTelemetryWriteCV(c.row)->click();
        EXPECT_EQ(decoderBytes(c.row).toHex(' '), c.held.toHex(' '));
        // The write is finished by the time click returns, so the decoder bytes and the report can
        // be checked at once.
        EXPECT_EQ(status(), MfxReportTexts::writeConfirmed(kDecoderUid, cvOfRow(c.row), kCounterBytes[c.row], true));

        // Puts a different number in the field, so the read is seen replacing it.
        page().EditFieldTelemetryCV(c.row)->setText(QStringLiteral("77"));
        sim.clearRequests();
        page().PushButtonTelemetryReadCV(c.row)->click();
        // The old number goes at once, so the bytes merge into zero.
        EXPECT_EQ(page().EditFieldTelemetryCV(c.row)->text(), QStringLiteral("0"));
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(page().EditFieldTelemetryCV(c.row)->text(), QLatin1String(c.text));
        // The whole counter comes back in one read request, starting at index 1 with the counter's
        // byte width as its count.
        const QList<Request> reads = requestsOf(Request::Kind::Read);
        ASSERT_EQ(reads.size(), 1);
        EXPECT_EQ(reads.first().cv, cvOfRow(c.row));
        EXPECT_EQ(reads.first().index, 1);
        EXPECT_EQ(reads.first().count, kCounterBytes[c.row]);
    }
}

// What the counter cannot hold is refused with the range, and nothing goes
// out: no wrapping to the low bytes, no 0 for a text without a number.
TEST_F(WindowMfxTelemetryHandlersTest, BadCountersAreRefusedAndNothingIsWritten)
{
    // Each text is out of range or not a whole number. 70000 is over the 65535 that two bytes can
    // hold, and 4294967296 is 2^32, one more than the largest four-byte value.
    const struct
    {
        const char *name;
        int row;
        const char *text;
    } cases[] = {
        {"two bytes, 70000", 3, "70000"},
        {"four bytes, 4294967296", 0, "4294967296"},
        {"negative", 2, "-1"},
        {"no number", 1, "abc"},
        {"empty", 2, ""},
        {"a fraction", 3, "1.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes snapshots of the bytes and the beep count per case, so each refusal is checked on
        // its own.
        const QByteArray before = decoderBytes(c.row);
        const int beeps = presenter->beeps;
        page().EditFieldTelemetryCV(c.row)->setText(QLatin1String(c.text));
        page().PushButtonTelemetryWriteCV(c.row)->click();
        // The refusal text depends only on the counter's byte width.
        EXPECT_EQ(status(), MfxValueCheck::refusal(kCounterBytes[c.row]));
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(page().EditFieldTelemetryCV(c.row)->text(), QLatin1String(c.text));
        EXPECT_EQ(decoderBytes(c.row), before);
    }
    // Checked once after idling, so a write that left late would still be caught.
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(sim.requests().isEmpty());
}

// A counter the decoder lacks beeps on both buttons; the field keeps its text.
TEST_F(WindowMfxTelemetryHandlersTest, AnAbsentCounterOnlyBeeps)
{
    // A CV of -1 marks the counter as absent on the decoder.
    window->pTelemetryEmpfangsfehlerCV = -1;
    page().EditFieldTelemetryCV(3)->setText(QStringLiteral("12"));
    const int beeps = presenter->beeps;
    page().PushButtonTelemetryReadCV(3)->click();
    page().PushButtonTelemetryWriteCV(3)->click();
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_EQ(page().EditFieldTelemetryCV(3)->text(), QStringLiteral("12"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(sim.requests().isEmpty());
}

// With the canvas held at 488 pixels high, each step of the bar moves the groups by 8 pixels:
// value 100 moves them 800 up, value 50 moves them 400, and value 0 puts them back.
TEST_F(WindowMfxTelemetryHandlersTest, TheScrollBarMovesThePageByItsDesignedHeight)
{
    Canvas *canvas = page().CanvasTelemetry;
    QScrollBar *bar = page().ScrollBarTelemetry;
    QGroupBox *first = page().GroupBoxTelemetry(0);
    ASSERT_EQ(first->parentWidget(), canvas);
    window->show();
    window->PagePanelCV->setCurrentWidget(&page());
    // Sets a fixed canvas height so the offsets do not depend on the size the window happens to
    // get.
    canvas->resize(canvas->width(), 488);
    const int top = first->y();
    for (const auto &[value, offset] : {std::pair{100, 800}, {50, 400}, {0, 0}}) {
        SCOPED_TRACE(value);
        bar->setValue(value);
        // The window records the offset it last applied, and the first group's position must agree
        // with it.
        EXPECT_EQ(window->pM4TelemetryLastScrollTop, offset);
        EXPECT_EQ(first->y(), top - offset);
    }
}

// ------------------------------------------------------------ pacing

// A row chosen in one window's pop-up paces the reads of every window: here
// Read outputs, one request per output.
TEST_F(WindowMfxTelemetryHandlersTest, ThePacingRowSpacesTheReadsOfEveryWindow)
{
    // Adds a second simulated loco under the next UID, so reads from each window can be told apart
    // by uid.
    constexpr quint32 kSecondUid = kDecoderUid + 1;
    sim.addDecoder(kSecondUid, MfxDecoders::playWorldLoco());
    // The second window is held by a unique_ptr, so it is deleted when the test ends.
    std::unique_ptr<WindowMfxProgramming> second(WindowMfxProgramming::create());
    second->InitWindow();
    second->DetectDeviceConnected();
    second->SetLocalID(kSecondUid);
    // Gives both windows the same three outputs, at the CVs that follow the outputs start CV, so
    // each read-all sends three requests.
    for (WindowMfxProgramming *w : {window.data(), second.get()}) {
        w->InitListboxOutputs();
        for (int n = 1; n <= 3; ++n)
            w->EnableOutputs(MfxDecoders::kPlayWorldOutputsStartCv + n, n, 16, 4);
    }

    const struct
    {
        const char *name;
        WindowMfxProgramming *choosing;
        int row;
        WindowMfxProgramming *reading;
        quint32 uid;
    } cases[] = {
        {"chosen in one, read in the other", window.data(), 30, second.get(), kSecondUid},
        {"chosen in the other, read in the first", second.get(), 12, window.data(), kDecoderUid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The row index is the delay in ticks: row 30 spaces reads 30 ticks apart. The choice
        // lands in the shared app setting, so it applies in the other window too.
        c.choosing->pagePreferences->PopupMenuDelayBetweenTwoCVReads->setCurrentIndex(c.row);
        EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, c.row);
        sim.clearRequests();
        c.reading->pageOutputs->PushButtonOutputsReadAllCVs->click();
        ASSERT_TRUE(waitUntilIdle());
        const QList<Request> reads = requestsOf(Request::Kind::Read);
        ASSERT_EQ(reads.size(), 3);
        for (qsizetype i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads.at(i).uid, c.uid);
            EXPECT_EQ(reads.at(i).cv, MfxDecoders::kPlayWorldOutputsStartCv + 1 + i);
            if (i > 0) {
                // Consecutive reads are exactly the chosen number of ticks apart, with no extra
                // spacing added.
                EXPECT_EQ(reads.at(i).tick - reads.at(i - 1).tick, c.row) << i;
            }
        }
    }
}

// The time-out row bounds each byte's wait when the decoder stays silent.
TEST_F(WindowMfxTelemetryHandlersTest, TheTimeOutRowEndsEachUnansweredByte)
{
    // The delay is set to 0 so only the time-out bounds the wait. A silent decoder makes each of
    // the two counter bytes wait the full 90 ticks, 180 in all.
    MfxPagePreferences &preferences = *window->pagePreferences;
    preferences.PopupMenuDelayBetweenTwoCVReads->setCurrentIndex(0);
    preferences.PopupMenuTimeOutWriteCV->setCurrentIndex(90);
    ASSERT_EQ(app().gDelayTicksTimeoutMfxCVWrite, 90);
    sim.setSilent(true);
    page().EditFieldTelemetryCV(3)->setText(QStringLiteral("4464"));
    const qint64 took = ticksOf([&] { page().PushButtonTelemetryWriteCV(3)->click(); });
    const QList<Request> writes = requestsOf(Request::Kind::Write);
    // Both bytes are still sent: a time-out on the first byte does not stop the second.
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(1).tick - writes.at(0).tick, 90);
    EXPECT_EQ(took, 2 * 90);
    // The time-out report names the counter's CV and its byte count of 2.
    EXPECT_EQ(status(), MfxReportTexts::timeout(kDecoderUid, cvOfRow(3), 2, true));
    EXPECT_FALSE(window->busy());
}

// ------------------------------------------------------------ repeat

TEST_F(WindowMfxTelemetryHandlersTest, RepeatWithAnEmptyRecordSendsNothing)
{
    // Clears the record of the last read; the calltype and vehicle ID then read -1, and Repeat
    // finds nothing to send.
    window->InitPrivateLastGetCV();
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
    window->BevelButtonRepeatGetCV->click();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(sim.requests().isEmpty());
    // The earlier report stays because Repeat sent nothing and wrote no new status.
    EXPECT_EQ(status(), QStringLiteral("earlier report"));
    EXPECT_EQ(window->pLastGetCVCalltype, -1);
    EXPECT_EQ(window->pLastGetCVVehicleID, -1);
    EXPECT_FALSE(window->busy());
}

// The repeat goes to the decoder the read went to, whatever the address field
// says now, and neither a report nor a Cancel stops it.
TEST_F(WindowMfxTelemetryHandlersTest, RepeatResendsTheLastReadToItsDecoder)
{
    // A real read fills the record that Repeat will resend.
    page().PushButtonTelemetryReadCV(0)->click();
    ASSERT_TRUE(waitUntilIdle());
    sim.clearRequests();

    // Changes the address field to another UID; the repeat must still target the UID stored in the
    // record.
    window->SetLocalID(kDecoderUid + 5);
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("earlier report"));
    // Sets the cancel flag before the press to show that a pending cancel does not stop the
    // repeat.
    window->thisUsercancelOccured = true;
    window->BevelButtonRepeatGetCV->click();
    // Waits up to 2000 for the repeat to reach the simulator, since it may go out after click
    // returns.
    ASSERT_TRUE(waitFor([&] { return !sim.requests().isEmpty(); }, 2000));
    const QList<Request> reads = sim.requests();
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.first().kind, Request::Kind::Read);
    EXPECT_EQ(reads.first().uid, kDecoderUid);
    EXPECT_EQ(reads.first().cv, cvOfRow(0));
    EXPECT_EQ(reads.first().index, 1);
    EXPECT_EQ(reads.first().count, 4);
    EXPECT_EQ(status(), QStringLiteral("earlier report"));
    EXPECT_EQ(window->pLastGetCVVehicleID, kDecoderUid);
}

// Presses that each bring their replies home leave nothing behind: one frame
// per press, every byte routed, no objects or timers piling up.
TEST_F(WindowMfxTelemetryHandlersTest, AThousandRepeatsSendAThousandFramesAndLeaveNothingBehind)
{
    // waitMsPerPump of 0 keeps a thousand round trips from sleeping on each pump.
    constexpr int kPresses = 1000;
    clock->waitMsPerPump = 0;
    // Reads the two-byte counter once, so the record holds a 2-byte read of row 3's CV.
    page().PushButtonTelemetryReadCV(3)->click();
    ASSERT_TRUE(waitUntilIdle());
    sim.clearRequests();
    qint64 routed = 0;
    // Counts replies for row 3's CV only. Each press brings two, one per byte, so after press n
    // the count must be 2n.
    QObject::connect(window.data(), &WindowMfxProgramming::cvReplyRouted, window.data(),
                     [&](qint64 cv, qint64, qint64, int) { routed += cv == cvOfRow(3) ? 1 : 0; });
    // Child and timer counts taken before the presses, to show that none pile up per press.
    const qsizetype children = window->findChildren<QObject *>().size();
    const qsizetype timers = window->findChildren<QTimer *>().size();

    for (int press = 1; press <= kPresses; ++press) {
        window->BevelButtonRepeatGetCV->click();
        ASSERT_TRUE(waitFor([&] { return routed == 2 * press; }, 2000)) << press;
    }
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = sim.requests();
    ASSERT_EQ(reads.size(), kPresses);
    for (const Request &r : reads) {
        ASSERT_EQ(r.kind, Request::Kind::Read);
        ASSERT_EQ(r.uid, kDecoderUid);
        ASSERT_EQ(r.count, 2);
    }
    EXPECT_EQ(routed, 2 * kPresses);
    EXPECT_FALSE(window->busy());
    EXPECT_EQ(sim.pendingReplies(), 0);
    EXPECT_EQ(window->findChildren<QObject *>().size(), children);
    EXPECT_EQ(window->findChildren<QTimer *>().size(), timers);
    // After the presses the record still holds calltype 1, the counter's CV and length 2.
    EXPECT_EQ(window->pLastGetCVCalltype, 1);
    EXPECT_EQ(window->pLastGetCVnumber, cvOfRow(3));
    EXPECT_EQ(window->pLastGetCVlength, 2);
}

// ------------------------------------------------------------ restart

class WindowMfxPacingPreferencesTest : public AppFixture
{
};

// The rows chosen come back after the preferences file was written and read by
// the next run, the first row (0 ticks) too.
TEST_F(WindowMfxPacingPreferencesTest, ChosenRowsSurviveARestart)
{
    // The shown texts follow the ticks: 30 ticks show as 500 ms, 90 as 1500, 360 as 6000 and 1 as
    // 16, about 16.7 ms per tick with the fraction dropped.
    const struct
    {
        const char *name;
        int delay;
        int timeout;
        const char *delayText;
        const char *timeoutText;
    } cases[] = {
        {"first rows", 0, 0, "    0 ms", "    0 ms"},
        {"a half second and one and a half", 30, 90, "500 ms", "1500 ms"},
        {"last row and one tick", 360, 1, "6000 ms", "  16 ms"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope deletes this window before the preferences are written, so the
            // values saved are those held by the app.
            std::unique_ptr<WindowMfxProgramming> window(WindowMfxProgramming::create());
            window->InitWindow();
            window->pagePreferences->PopupMenuDelayBetweenTwoCVReads->setCurrentIndex(c.delay);
            window->pagePreferences->PopupMenuTimeOutWriteCV->setCurrentIndex(c.timeout);
        }
        // Writes the file, restarts the app and reads the file back, so the values checked are
        // those that survived the file.
        app().WritePreferencesFileAsPList();
        restartApp();
        app().ReadPreferencesFileAsPList();
        EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, c.delay);
        EXPECT_EQ(app().gDelayTicksTimeoutMfxCVWrite, c.timeout);
        // A fresh window must show the restored rows in its pop-ups.
        std::unique_ptr<WindowMfxProgramming> window(WindowMfxProgramming::create());
        window->InitWindow();
        EXPECT_EQ(window->pagePreferences->PopupMenuDelayBetweenTwoCVReads->currentText(),
                  QLatin1String(c.delayText));
        EXPECT_EQ(window->pagePreferences->PopupMenuTimeOutWriteCV->currentText(), QLatin1String(c.timeoutText));
    }
}

} // namespace
