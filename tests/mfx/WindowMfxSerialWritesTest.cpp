// Writes through the serial link, whose every command is followed by a wait
// that processes events: a decoder that answers at once confirms within it.
#include "mfx/WindowMfxProgramming.h"

#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"

#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

constexpr quint32 kSerialUid = 0x4006;
constexpr qint64 kSerialSpeedCV = 80;

class WindowMfxSerialWrites : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectSerial();
        if (HasFatalFailure())
            return;
        sim.setTickClock(&m_app->tickClock());
        sim.addDecoder(kSerialUid, MfxDecoderLayout().byte(26, 3, 0x11).build());
        sim.attachSerial(serialPort);
        // A byte lasts at least 8 ticks, unanswered 20.
        m_app->gDelayTicksBetweenMfxCVRead = 8;
        m_app->gDelayTicksTimeoutMfxCVWrite = 20;
        // The link's wait after each command: on the fake clock every pump is
        // a tick, and the answer takes a few pumps to come back.
        m_app->gDelayTicksCommand = 5;
        window = WindowMfxProgramming::create();
        window->DetectDeviceConnected();
        window->SetLocalID(kSerialUid);
    }

    void TearDown() override
    {
        delete window.data();
        ConnectFixture::TearDown();
    }

    qint64 ticksOf(const std::function<void()> &operation)
    {
        const qint64 start = clock->now;
        operation();
        return clock->now - start;
    }

    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

TEST_F(WindowMfxSerialWrites, ASingleByteConfirmedWithinTheSendEndsAtItsMinimum)
{
    const qint64 took = ticksOf([&] { window->SendSingleCVMFXValue(26, 3, 0x42); });
    EXPECT_EQ(sim.byte(kSerialUid, 26, 3), 0x42);
    EXPECT_EQ(status(), QStringLiteral("4006h: CV 1Ah, idx 3h okay!"));
    EXPECT_EQ(took, m_app->gDelayTicksCommand + 8);
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxSerialWrites, AListWriteConfirmedWithinEachSendIsComplete)
{
    window->pMotorSpeedTableCV = kSerialSpeedCV;
    window->InitListBoxSpeed();
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    // Speed steps 2 and 3.
    speed->SetCell(1, 1, QStringLiteral("40"));
    speed->SetCell(2, 1, QStringLiteral("41"));
    speed->SetSelected(1, true);
    speed->SetSelected(2, true);
    QPushButton *write = window->pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs;
    write->setEnabled(true);
    const qint64 took = ticksOf([&] { write->click(); });
    EXPECT_EQ(sim.byte(kSerialUid, int(kSerialSpeedCV), 3), 40);
    EXPECT_EQ(sim.byte(kSerialUid, int(kSerialSpeedCV), 4), 41);
    EXPECT_EQ(status(), QStringLiteral("4006h: CV 50h, idx 4h okay!"));
    EXPECT_EQ(took, 2 * (m_app->gDelayTicksCommand + 8));
    EXPECT_FALSE(window->busy());
}

} // namespace
