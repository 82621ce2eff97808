/*
 * Drives the window's MFX writes end to end: the window sends over UDP loopback to a fake central
 * unit, which passes each frame to a decoder simulator stamped by the app's tick clock. The tests
 * measure on the fake clock how long each byte waits for confirmation: at least
 * gDelayTicksBetweenMfxCVRead, and without an answer up to the longer of that and
 * gDelayTicksTimeoutMfxCVWrite. They check the report's text, colour and weight, the busy state
 * and what the simulator received. Cancel, closing, deleting and quitting must end a wait, hex
 * runs are refused as a whole, and refusals follow the chosen language.
 */
#include "mfx/WindowMfxProgramming.h"

#include "support/AtTick.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/UdpLinkedFixture.h"
#include "support/WaitFor.h"

#include "core/Sonderzeichen.h"
#include "tools/ProgressWheel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The UID appears as 4A1Fh in the reports, and CV 76 as 4Ch.
constexpr quint32 kWritesUid = 0x4A1F;
constexpr int kCV = 76;

// A window on decoder 0x4A1F, whose simulator answers behind the fake central
// unit over UDP loopback.
class WindowMfxWrites : public UdpLinkedFixture
{
protected:
    // Returns early if the link could not be bound, so no window is built on a dead link. The
    // simulator uses the app's tick clock, so request ticks compare directly with clock->now.
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        // Each pump gives the loopback answers time to come in, so an answer
        // due at a tick arrives within a tick or two on every run.
        clock->waitMsPerPump = 2;
        bindIncomingLink();
        if (HasFatalFailure())
            return;
        // The decoder starts with 11, 22 and 33 at indexes 1 to 3 of CV 76; tests compare against
        // these to see whether a write landed.
        sim.addDecoder(kWritesUid, MfxDecoderLayout().byte(kCV, 1, 0x11).byte(kCV, 2, 0x22).byte(kCV, 3, 0x33).build());
        sim.setTickClock(&m_app->tickClock());
        // Hands the simulator to the fake unit, which then answers the frames the window sends.
        fake.setMfxDecoders(&sim);
        window = WindowMfxProgramming::create();
        window->SetLocalID(kWritesUid);
        window->DetectDeviceConnected();
    }

    // Deletes through the QPointer's raw pointer, which is null if a test already deleted the
    // window, and deleting null does nothing.
    void TearDown() override
    {
        delete window.data();
        // Unhooks the simulator before the base teardown, so the fake holds no pointer to it when
        // the fixture goes.
        fake.setMfxDecoders(nullptr);
        UdpLinkedFixture::TearDown();
    }

    // The ticks an operation took on the fake clock.
    qint64 ticksOf(const std::function<void()> &operation)
    {
        const qint64 start = clock->now;
        operation();
        return clock->now - start;
    }

    // An action at `ticks` after now.
    std::unique_ptr<AtTick> after(qint64 ticks, std::function<void()> action)
    {
        // Schedules the action on the fake clock at the given number of ticks from now; tests keep
        // the returned object in a local for the length of the operation.
        return std::make_unique<AtTick>(*clock, clock->now + ticks, std::move(action));
    }

    // Keeps only the write requests, in arrival order.
    QList<MfxDecoderSimulator::Request> writesReceived() const
    {
        QList<MfxDecoderSimulator::Request> writes;
        for (const MfxDecoderSimulator::Request &r : sim.requests()) {
            if (r.kind == MfxDecoderSimulator::Request::Kind::Write)
                writes.append(r);
        }
        return writes;
    }

    // Lets late frames arrive, so "nothing more was sent" is seen, not assumed.
    void pump(int times)
    {
        // Each pass processes events once on the fake clock, giving frames still in flight time to
        // arrive.
        for (int i = 0; i < times; ++i)
            clock->processEvents();
    }

    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    bool statusBold() const { return window->HinweisTextSchreibErfolg->font().bold(); }
    QColor statusColor() const { return window->HinweisTextSchreibErfolg->palette().color(QPalette::WindowText); }

    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// The wait ends at the minimum when an answer comes before it, and at the longer of minimum and
// time-out without one. For example, a time-out of 120 under a minimum of 180 ends at 180, and
// both at 0 end after one tick.
TEST_F(WindowMfxWrites, EachByteWaitsForItsConfirmationAtLeastTheMinimumAndAtMostTheTimeOut)
{
    struct Case
    {
        const char *name;
        qint64 minimum;     // App.gDelayTicksBetweenMfxCVRead
        qint64 timeout;     // App.gDelayTicksTimeoutMfxCVWrite
        qint64 answerAfter; // ticks until the decoder answers; -1: never
        qint64 endsAfter;
        const char *status;
    };
    const Case cases[] = {
        {"confirmed at tick 10 waits out the minimum", 120, 120, 10, 120, "4A1Fh: CV 4Ch, idx 2h okay!"},
        {"unanswered times out", 120, 120, -1, 120, "Error: Write-Timeout 4A1Fh: CV 4Ch, idx 2h"},
        {"unanswered waits the longer time-out", 30, 600, -1, 600, "Error: Write-Timeout 4A1Fh: CV 4Ch, idx 2h"},
        {"confirmed early ends at the short minimum", 30, 600, 5, 30, "4A1Fh: CV 4Ch, idx 2h okay!"},
        {"a time-out below the minimum is the minimum", 180, 120, -1, 180,
         "Error: Write-Timeout 4A1Fh: CV 4Ch, idx 2h"},
        {"both 0 decide in the first pass", 0, 0, -1, 1, "Error: Write-Timeout 4A1Fh: CV 4Ch, idx 2h"},
    };
    for (const Case &c : cases) {
        m_app->gDelayTicksBetweenMfxCVRead = c.minimum;
        m_app->gDelayTicksTimeoutMfxCVWrite = c.timeout;
        // A negative answerAfter means silence; the answer delay is then clamped to 0, where it
        // has no effect.
        sim.setSilent(c.answerAfter < 0);
        sim.setDelayTicks(qMax<qint64>(0, c.answerAfter));
        EXPECT_EQ(ticksOf([&] { window->SendSingleCVMFXValue(kCV, 2, 0x5A); }), c.endsAfter) << c.name;
        EXPECT_EQ(status(), QString::fromLatin1(c.status)) << c.name;
        EXPECT_FALSE(window->busy()) << c.name;
        // An unanswered write leaves the original 0x22, which shows the simulator's silence also
        // drops the write itself.
        EXPECT_EQ(sim.byte(kWritesUid, kCV, 2), c.answerAfter < 0 ? 0x22 : 0x5A) << c.name;
        // Restores the byte and drains late frames, so the next case starts clean.
        sim.setByte(kWritesUid, kCV, 2, 0x22);
        pump(3);
    }
}

TEST_F(WindowMfxWrites, TheOkayReportComesWithTheConfirmationWhileTheWaitRunsOnToTheMinimum)
{
    // The decoder confirms at tick 10. The look at tick 60 falls between that confirmation and the
    // end of the 120-tick minimum.
    sim.setDelayTicks(10);
    QString statusAt60;
    bool busyAt60 = true;
    auto look = after(60, [&] {
        statusAt60 = status();
        busyAt60 = window->busy();
    });
    EXPECT_EQ(ticksOf([&] { window->SendSingleCVMFXValue(kCV, 1, 7); }), 120);
    EXPECT_EQ(statusAt60, QStringLiteral("4A1Fh: CV 4Ch, idx 1h okay!"));
    // The window is no longer busy once confirmed, even though the call still waits out the
    // minimum.
    EXPECT_FALSE(busyAt60);
    EXPECT_FALSE(statusBold());
    EXPECT_EQ(statusColor(), QColor(0, 0, 0));
}

TEST_F(WindowMfxWrites, TheDecoderResetGoesOutAsOneFrameAndItsTimeOutNamesCv0Index4)
{
    // A silent decoder makes the reset time out. Its report is bold and red, unlike the plain
    // black okay report.
    sim.setSilent(true);
    EXPECT_GE(ticksOf([&] { window->SendMFXDecoderReset(); }), 120);
    EXPECT_EQ(status(), QStringLiteral("Error: Write-Timeout 4A1Fh: CV 0h, idx 4h"));
    EXPECT_TRUE(statusBold());
    EXPECT_EQ(statusColor(), QColor(255, 1, 1));
    EXPECT_FALSE(window->busy());

    QList<QByteArray> writeFrames;
    for (const QByteArray &frame : fake.received()) {
        // Write frames are picked out by their 13-byte length and a 0x10 at offset 1.
        if (frame.size() == 13 && quint8(frame.at(1)) == 0x10)
            writeFrames.append(frame);
    }
    ASSERT_EQ(writeFrames.size(), 1);
    QByteArray frame = writeFrames.first();
    // Bytes 2 and 3 are cleared, so the comparison ignores them.
    frame[2] = 0;
    frame[3] = 0;
    EXPECT_EQ(frame.toHex(' '), QByteArray("00 10 00 00 08 00 00 4a 1f 10 00 c6 00"));
}

// The UDP link waits after sending the reset; a decoder that answers at once
// confirms within that wait, and the reset ends at its minimum.
TEST_F(WindowMfxWrites, AResetConfirmedWhileTheLinkStillWaitsAfterSendingEndsAtItsMinimum)
{
    // The link waits 10 ticks after sending. The minimum of 8 counts from the end of that wait, so
    // the reset takes 10 + 8 = 18 ticks.
    m_app->gDelayTicksBetweenMfxCVRead = 8;
    m_app->gDelayTicksTimeoutMfxCVWrite = 20;
    // Long enough for the loopback answer to come within the link's wait.
    m_app->gDelayTicksCommand = 10;
    const QString okay = QStringLiteral("4A1Fh: CV 0h, idx 4h okay!");
    QString statusWhileSending;
    // Looks one tick before the send's wait ends, to prove the okay report was already there.
    auto look = after(m_app->gDelayTicksCommand - 1, [&] { statusWhileSending = status(); });
    const qint64 took = ticksOf([&] { window->SendMFXDecoderReset(); });
    ASSERT_EQ(statusWhileSending, okay) << "the decoder did not answer within the send";
    EXPECT_EQ(status(), okay);
    EXPECT_EQ(took, m_app->gDelayTicksCommand + 8);
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxWrites, ARunWritesItsBytesInTextOrderEachConfirmed)
{
    // Text 0A1B splits into pairs, 0x0A for index 1 and 0x1B for index 2, written in that order.
    window->SendMultipleCVMFXValues(kCV, 1, 2, QStringLiteral("0A1B"));
    EXPECT_EQ(sim.byte(kWritesUid, kCV, 1), 0x0A);
    EXPECT_EQ(sim.byte(kWritesUid, kCV, 2), 0x1B);
    const QList<MfxDecoderSimulator::Request> writes = writesReceived();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(0).index, 1);
    EXPECT_EQ(writes.at(1).index, 2);
    // Each byte had its own wait of the minimum time.
    EXPECT_GE(writes.at(1).tick - writes.at(0).tick, 120);
    // The last report names the last byte written, index 2.
    EXPECT_EQ(status(), QStringLiteral("4A1Fh: CV 4Ch, idx 2h okay!"));
}

TEST_F(WindowMfxWrites, AHexTextThatIsNotTwoDigitsPerByteIsRefusedWholeAndNothingIsSent)
{
    struct Case
    {
        const char *name;
        qint64 count;
        const char *text;
    };
    // Each text breaks the rule of exactly two hex digits per byte for the count given; a sign or
    // a blank inside a pair counts as a break.
    const Case cases[] = {
        {"one digit short", 2, "0A1"},
        {"one digit too many", 2, "0A1B2"},
        {"a pair that is no hex number", 2, "0AZZ"},
        {"a signed pair", 2, "+A1B"},
        {"a blank in a pair", 2, " A1B"},
    };
    for (const Case &c : cases) {
        // Shows the busy state first, so the test can see that the refusal clears it.
        window->EnableChasingArrowAndCancelButton();
        window->SendMultipleCVMFXValues(kCV, 1, c.count, QString::fromLatin1(c.text));
        EXPECT_EQ(status(), QStringLiteral("Error: invalid hex bytes")) << c.name;
        EXPECT_EQ(statusColor(), QColor(255, 1, 1)) << c.name;
        EXPECT_FALSE(window->busy()) << c.name;
    }
    pump(10);
    EXPECT_TRUE(writesReceived().isEmpty());
    // Index 1 still holds its original 0x11, so none of the texts was written even in part.
    EXPECT_EQ(sim.byte(kWritesUid, kCV, 1), 0x11);
}

TEST_F(WindowMfxWrites, TheRefusalOfAHexTextSpeaksTheUsersLanguage)
{
    const struct
    {
        qint64 language;
        const char *status;
    } cases[] = {
        {1, "Erreur : octets hexadécimaux non valides"},
        {11, "エラー: 無効な16進バイト"},
    };
    for (const auto &c : cases) {
        // Language 1 gives the French text and 11 the Japanese one.
        app().gLanguage = c.language;
        window->EnableChasingArrowAndCancelButton();
        window->SendMultipleCVMFXValues(kCV, 1, 2, QStringLiteral("0AZZ"));
        EXPECT_EQ(status(), QString::fromUtf8(c.status));
    }
    EXPECT_TRUE(writesReceived().isEmpty());
}

TEST_F(WindowMfxWrites, AConfirmationOfAnotherByteIsShownButTheWaitGoesOnForItsOwn)
{
    // The decoder names CV 77 in its answer to the write of CV 76.
    sim.addFault(MfxDecoderSimulator::Fault::WrongAddress, 1);
    // The wrong-address answer is shown as an okay for CV 4Dh but is not taken as confirming CV
    // 4Ch. The wait therefore runs on to the 600-tick time-out.
    m_app->gDelayTicksBetweenMfxCVRead = 30;
    m_app->gDelayTicksTimeoutMfxCVWrite = 600;
    QString statusAt100;
    bool busyAt100 = false;
    auto look = after(100, [&] {
        statusAt100 = status();
        busyAt100 = window->busy();
    });
    EXPECT_EQ(ticksOf([&] { window->SendSingleCVMFXValue(kCV, 1, 7); }), 600);
    EXPECT_EQ(statusAt100, QStringLiteral("4A1Fh: CV 4Dh, idx 1h okay!"));
    EXPECT_TRUE(busyAt100);
    EXPECT_EQ(status(), QStringLiteral("Error: Write-Timeout 4A1Fh: CV 4Ch, idx 1h"));
}

TEST_F(WindowMfxWrites, CancelEndsTheWaitAtOnceWithoutATimeOutReport)
{
    sim.setSilent(true);
    // Presses Cancel at tick 40 while the silent decoder leaves the reset waiting.
    auto cancel = after(40, [&] { window->PushButtonM4Cancel->click(); });
    const qint64 took = ticksOf([&] { window->SendMFXDecoderReset(); });
    EXPECT_GE(took, 40);
    // Allows up to three ticks for the press to be handled after it fires.
    EXPECT_LE(took, 43);
    EXPECT_EQ(status(), QString());
    EXPECT_FALSE(window->busy());
    // The cancel is used up by the wait it ended: the flag is reset and Cancel is disabled again.
    EXPECT_FALSE(window->thisUsercancelOccured);
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
}

TEST_F(WindowMfxWrites, CancelStopsTheRunItsByteBelongsTo)
{
    sim.setSilent(true);
    auto cancel = after(40, [&] { window->PushButtonM4Cancel->click(); });
    // The run of three bytes is cancelled while index 1 is still waiting, so indexes 2 and 3 are
    // never sent.
    window->SendMultipleCVMFXValues(kCV, 1, 3, QStringLiteral("0A0B0C"));
    EXPECT_TRUE(pumpUntil([&] { return !writesReceived().isEmpty(); }));
    pump(10);
    const QList<MfxDecoderSimulator::Request> writes = writesReceived();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().index, 1);
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxWrites, ClosingQuittingOrDeletingDuringAWaitEndsItAndSendsNothingMore)
{
    struct Case
    {
        const char *name;
        std::function<void(WindowMfxProgramming *)> end;
        bool windowGoes;
    };
    // Quitting last: the program stays quitting.
    const Case cases[] = {
        {"window closed", [](WindowMfxProgramming *w) { w->close(); }, true},
        {"window deleted", [](WindowMfxProgramming *w) { delete w; }, true},
        {"program quits", [this](WindowMfxProgramming *) { m_app->Event_Close(); }, false},
    };
    // Each case ends the window 50 ticks into the first of three unanswered bytes, and at most 3
    // ticks later the call must have returned.
    sim.setSilent(true);
    for (const Case &c : cases) {
        sim.clearRequests();
        QPointer<WindowMfxProgramming> w = WindowMfxProgramming::create();
        w->show();
        w->SetLocalID(kWritesUid);
        w->DetectDeviceConnected();
        // Captures the QPointer by reference, so after a delete the checks below see it null.
        auto end = after(50, [&] { c.end(w); });
        const qint64 took = ticksOf([&] { w->SendMultipleCVMFXValues(kCV, 1, 3, QStringLiteral("0A0B0C")); });
        EXPECT_LE(took, 53) << c.name;
        EXPECT_TRUE(pumpUntil([&] { return !writesReceived().isEmpty(); })) << c.name;
        pump(10);
        EXPECT_EQ(writesReceived().size(), 1) << c.name;
        // A closed window goes once its writes have unwound, not before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Posting deferred deletes first lets a closed window go; after a quit the window stays
        // until the delete that follows.
        EXPECT_EQ(w.isNull(), c.windowGoes) << c.name;
        // Deleting a null pointer does nothing, so this also serves the cases where the window is
        // already gone.
        delete w.data();
    }
}

TEST_F(WindowMfxWrites, WithoutADecoderOrAServedDeviceNothingIsSent)
{
    struct Case
    {
        const char *name;
        qint64 uid;
        qint64 device;
        const char *status;
        int beeps;
    };
    // A UID of -1 is refused without a beep. Device 0 counts as not served, which beeps. Neither
    // waits a tick.
    const Case cases[] = {
        {"no address", -1, 13, "Error: invalid address", 0},
        {"device not served", kWritesUid, 0, "Device offline or not supported", 1},
    };
    for (const Case &c : cases) {
        const int beepsBefore = presenter->beeps;
        window->SetLocalID(c.uid);
        m_app->gDevice = c.device;
        window->DetectDeviceConnected();
        const qint64 took = ticksOf([&] { window->SendSingleCVMFXValue(kCV, 1, 7); });
        EXPECT_EQ(took, 0) << c.name;
        EXPECT_EQ(status(), QString::fromLatin1(c.status)) << c.name;
        EXPECT_EQ(presenter->beeps - beepsBefore, c.beeps) << c.name;
        EXPECT_FALSE(window->busy()) << c.name;
    }
    pump(10);
    EXPECT_TRUE(writesReceived().isEmpty());
}

TEST_F(WindowMfxWrites, RefusalsAreShownInTheUsersLanguageRedAndBoldExceptInJapanese)
{
    struct Case
    {
        const char *name;
        qint64 language;
        std::function<void(WindowMfxProgramming *)> report;
        const char *text;
        bool bold;
        int beeps;
    };
    // Every refusal is red. Only the Japanese ones are not bold, and the beep count depends on the
    // kind of report.
    const Case cases[] = {
        {"English, nothing selected", 0, [](WindowMfxProgramming *w) { w->ResponseToNoEntrySelected(); },
         "No line(s) selected.", true, 1},
        {"German, no address", 2, [](WindowMfxProgramming *w) { w->ResponseToNoValidMfxAddress(); },
         "Keine gültige M4-Adresse.", true, 0},
        {"Japanese, speed step", 11, [](WindowMfxProgramming *w) { w->ResponseToInvalidLineSelected(); },
         "速度のステップ 1 そして速度のステップ 28 変わることができない。", false, 1},
        {"Japanese, refused byte", 11,
         [](WindowMfxProgramming *w) { w->ResponseToWriteMfxCV(0x4006, 0x1A, 3, false); },
         "Error: 4006h: CV 1Ah, idx 3h", false, 0},
    };
    for (const Case &c : cases) {
        m_app->gLanguage = c.language;
        window->EnableChasingArrowAndCancelButton();
        const int beepsBefore = presenter->beeps;
        c.report(window);
        EXPECT_EQ(status(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(statusBold(), c.bold) << c.name;
        EXPECT_EQ(statusColor(), QColor(255, 1, 1)) << c.name;
        EXPECT_EQ(presenter->beeps - beepsBefore, c.beeps) << c.name;
        EXPECT_FALSE(window->busy()) << c.name;
    }
}

// With nothing running, Cancel only clears the pending-read flag, the busy state and the status.
// The cancel flag stays set, because no wait consumed it, and the button stays enabled.
TEST_F(WindowMfxWrites, CancelWithNothingRunningHidesTheWheelAndLeavesCancelEnabled)
{
    window->EnableChasingArrowAndCancelButton();
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("reading"));
    window->thisReadingIsPending = true;
    window->PushButtonM4Cancel->click();
    EXPECT_TRUE(window->thisUsercancelOccured);
    EXPECT_FALSE(window->thisReadingIsPending);
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(window->PushButtonM4Cancel->isEnabled());
    EXPECT_EQ(status(), QString());
}

} // namespace
