// Reads that end, whatever the decoder does: missing bytes end with the
// time-out and are named, the busy indicator goes off, and a request that
// sends nothing does not turn it on. Against the decoder simulator over UDP,
// on the fake clock.
#include "support/MfxSimulatedDecoderFixture.h"

#include "mfx/MfxPageInfo.h"

#include <QPushButton>

#include <functional>

namespace {

using Request = MfxDecoderSimulator::Request;

class WindowMfxReadWatch : public MfxSimulatedDecoderFixture
{
protected:
    void open(const MfxDecoderTable &decoder, std::initializer_list<QCheckBox *MfxPageIdentify::*> blocks)
    {
        openWithDecoder(decoder);
        m_app->gLanguage = 0;
        useShortWaits();
        ASSERT_TRUE(scanOnly(blocks));
        sim.clearRequests();
    }

    // True once the window ended all it does; false when it is still busy
    // long after any time-out.
    bool endsBusy() { return pumpUntil([this] { return !window->busy(); }, 10000); }

    bool asked(int cv, int index, int count) const
    {
        for (const Request &r : sim.requests()) {
            if (r.kind == Request::Kind::Read && r.cv == cv && r.index == index && r.count == count)
                return true;
        }
        return false;
    }

    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
};

// ------------------------------------------------------------ every read ends

// The information page after a scan: the decoder has no target, so the
// symbol box's read sends nothing; the firmware read's second element gets
// empty answers (no value byte) for its indexes 5 to 8.
TEST_F(WindowMfxReadWatch, AFirmwareReadWithEmptyAnswersEndsNamingTheBytesThatDidNotCome)
{
    open(MfxDecoders::loco16Functions(), {});
    sim.setUnknownBytesRead(false);
    ASSERT_LT(window->pRootTargetCV, 0);
    ASSERT_EQ(window->pRootProductionCV, 2);

    window->PushButtonRootInfoReadCV_Clicked(2);
    EXPECT_FALSE(window->busy()) << "nothing was sent";
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());

    window->pageInfo->PushButtonM4ScanVersion->click();
    ASSERT_TRUE(pumpUntil([this] { return asked(2, 1, 8); }));
    EXPECT_TRUE(endsBusy());
    EXPECT_EQ(status(), QStringLiteral("Error: Read-Timeout 7A30h: CV 2h, idx 5h-8h"));
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
    EXPECT_TRUE(asked(1, 1, 8));
    EXPECT_EQ(sim.requests().size(), 2) << "the version read stops at the element that did not come whole";
}

// Every byte came, but no page takes bytes of that CV, so no handler ends
// the busy indicator: the read's end does.
TEST_F(WindowMfxReadWatch, AReadWhoseBytesAllCameEndsWhenNoPageTakesThem)
{
    open(MfxDecoders::loco16Functions(), {});
    window->MakeMultipleCVMfxRequest(MfxDecoderLimits::kNoGroupCV, 1, 2);
    ASSERT_TRUE(window->busy());
    EXPECT_TRUE(endsBusy());
    EXPECT_FALSE(status().contains(QStringLiteral("Timeout"))) << status().toStdString();
}

// A scan goes on from its replies; one that never comes ends the scan.
TEST_F(WindowMfxReadWatch, AScanWhoseReplyNeverComesEnds)
{
    openWithDecoder(MfxDecoders::loco16Functions());
    useShortWaits();
    sim.silenceAddress(kDecoderUid, 3, 0);
    window->pageIdentify->PushButtonM4RootBlockbeschreibung->click();
    EXPECT_TRUE(pumpUntil([this] { return !window->thisReadingIsPending && !window->busy(); }, 10000));
    EXPECT_EQ(status(), QStringLiteral("Error: Read-Timeout 7A30h: CV 3h, idx 0h"));
}

// Requests a link sends nothing for: no frame, so no busy indicator either.
TEST_F(WindowMfxReadWatch, ARequestThatSendsNothingLeavesTheBusyIndicatorOff)
{
    open(MfxDecoders::loco16Functions(), {});
    const struct
    {
        const char *name;
        std::function<void(WindowMfxProgramming &)> request;
    } requests[] = {
        {"no bytes", [](WindowMfxProgramming &w) { w.MakeMultipleCVMfxRequest(40, 1, 0); }},
        {"a CV below 0", [](WindowMfxProgramming &w) { w.MakeMultipleCVMfxRequest(-1, 1, 3); }},
        {"a CV past 1023", [](WindowMfxProgramming &w) { w.MakeSingleCVMFXRequest(1024, 1, false); }},
        {"an index past 63", [](WindowMfxProgramming &w) { w.MakeSingleCVMFXRequest(40, 64, false); }},
    };
    for (const auto &r : requests) {
        SCOPED_TRACE(r.name);
        window->DisableChasingArrowAndCancelButton();
        r.request(*window);
        EXPECT_FALSE(window->busy());
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
    }
    // A read that goes out comes in behind anything sent before it.
    window->MakeSingleCVMFXRequest(1, 1, false);
    ASSERT_TRUE(pumpUntil([this] { return !sim.requests().isEmpty(); }));
    EXPECT_EQ(sim.requests().size(), 1);
    EXPECT_TRUE(asked(1, 1, 1));
}

} // namespace
