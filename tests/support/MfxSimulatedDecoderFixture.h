// The mfx window linked over loopback to the fake central unit, which carries
// one simulated decoder: the fixture the page tests read whole groups through.
// A test opens it with the decoder's table, scans the blocks it needs and then
// reads with the window's own requests.
#pragma once

#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/WaitFor.h"

#include "mfx/MfxPageIdentify.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>

#include <initializer_list>

class MfxSimulatedDecoderFixture : public ConnectFixture
{
protected:
    static constexpr quint32 kDecoderUid = 0x7A30;

    // Opens the program linked to the fake, and the window addressing decoder.
    void openWithDecoder(const MfxDecoderTable &decoder)
    {
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
        sim.addDecoder(kDecoderUid, decoder);
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->DetectDeviceConnected();
        window->SetLocalID(kDecoderUid);
    }

    // Short waits for tests that write as well: a byte lasts at least 8
    // ticks, unanswered 20.
    void useShortWaits()
    {
        clock->waitMsPerPump = 2;
        app().gDelayTicksBetweenMfxCVRead = 8;
        app().gDelayTicksTimeoutMfxCVWrite = 20;
    }

    void TearDown() override
    {
        delete window.data();
        fake.setMfxDecoders(nullptr);
        ConnectFixture::TearDown();
    }

    // A structure scan of the ticked blocks only; true once it has ended.
    bool scanOnly(std::initializer_list<QCheckBox *MfxPageIdentify::*> blocks)
    {
        MfxPageIdentify *identify = window->pageIdentify;
        for (QCheckBox *box : identify->findChildren<QCheckBox *>()) {
            if (box->objectName().startsWith(QLatin1String("CheckBoxRead")))
                box->setChecked(false);
        }
        for (QCheckBox *MfxPageIdentify::*block : blocks)
            (identify->*block)->setChecked(true);
        identify->PushButtonM4RootBlockbeschreibung->click();
        return waitUntilIdle();
    }

    // True once no read is pending, no reply is owed and the busy indicator
    // is off, for a short spell with no new request: a reply handler may ask
    // for the next group a moment after the busy indicator went off.
    bool waitUntilIdle()
    {
        qsizetype asked = -1;
        QElapsedTimer quiet;
        return waitFor(
            [&] {
                const bool idle =
                    !window->thisReadingIsPending && !window->busy() && sim.pendingReplies() == 0;
                const qsizetype now = sim.requests().size();
                if (!idle || now != asked || !quiet.isValid())
                    quiet.start();
                asked = now;
                return idle && quiet.elapsed() >= 30;
            },
            30000);
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};
