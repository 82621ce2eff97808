// Reads that end, whatever the decoder does: missing bytes end with the
// time-out and are named, the busy indicator goes off, a request that sends
// nothing does not turn it on, and a read that fails leaves what the page
// showed. Against the decoder simulator over UDP, on the fake clock.
#include "support/MfxSimulatedDecoderFixture.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

namespace {

using Request = MfxDecoderSimulator::Request;

// A decoder with a motor block whose acceleration is 30 (7.50 s).
MfxDecoderTable accelerationDecoder()
{
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::MotorBlock, 1, {{19, bytes({30, 10})}})
        .build();
}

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
    qint64 cvOf(qint64 MfxConfigModel::*group) const { return window.data()->*group; }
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

// ------------------------------------------------ a failed read takes nothing

// Acceleration shows 30 (7.50 s). A read that fails leaves the field, the
// slider and the time label as they were; while it is awaited the row is
// emptied.
TEST_F(WindowMfxReadWatch, AFailedReadLeavesTheRowAsItWas)
{
    open(accelerationDecoder(), {&MfxPageIdentify::CheckBoxReadMotorElements});
    MfxPageMotor &page = *window->pageMotor;
    QLineEdit &field = *page.EditFieldMotorCV(2);
    QSlider &slider = *page.SliderMotorCV(2);
    QLabel &seconds = *page.StaticTextExplainMotorCVAcc;
    page.PushButtonMotorReadCV(2)->click();
    ASSERT_TRUE(endsBusy());
    ASSERT_EQ(field.text(), QStringLiteral("30"));
    ASSERT_EQ(slider.value(), 30);
    ASSERT_EQ(seconds.text(), QStringLiteral("7.50 sec."));
    const QString timeout = QStringLiteral("Error: Read-Timeout 7A30h: CV %1h, idx 1h")
                                .arg(QString::number(cvOf(&MfxConfigModel::pMotorXcelCV), 16).toUpper());

    const struct
    {
        const char *name;
        std::function<void()> fail;
        QString status;
    } failures[] = {
        {"no link",
         [] {
             app().gEthernetProtocol = -1;
             app().gDevice = 13;
         },
         QStringLiteral("Central unit not connected.")},
        {"time-out", [this] { sim.setSilent(true); }, timeout},
        {"Cancel",
         [this] {
             sim.setSilent(true);
             QTimer::singleShot(0, window.data(), [this] {
                 EXPECT_EQ(window->pageMotor->EditFieldMotorCV(2)->text(), QStringLiteral("0"));
                 window->PushButtonM4Cancel->click();
             });
         },
         QString()},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        app().gEthernetProtocol = 1;
        sim.setSilent(false);
        f.fail();
        window->DetectDeviceConnected();
        page.PushButtonMotorReadCV(2)->click();
        EXPECT_TRUE(endsBusy());
        EXPECT_EQ(field.text(), QStringLiteral("30"));
        EXPECT_EQ(slider.value(), 30);
        EXPECT_EQ(seconds.text(), QStringLiteral("7.50 sec."));
        EXPECT_EQ(status(), f.status);
    }
    EXPECT_EQ(sim.byte(kDecoderUid, int(cvOf(&MfxConfigModel::pMotorXcelCV)), 1), 30);
}

// A read of several elements that fails part way keeps what the elements
// read whole brought and puts back what the list showed for the rest.
TEST_F(WindowMfxReadWatch, AVersionReadThatFailsPartWayPutsBackTheElementsItDidNotRead)
{
    open(MfxDecoders::loco16Functions(), {});
    ListBoxExt &versions = *window->pageInfo->ListboxM4VersionStrings;
    window->pageInfo->PushButtonM4ScanVersion->click();
    ASSERT_TRUE(pumpUntil([this] { return asked(2, 1, 8); }));
    ASSERT_TRUE(endsBusy());
    const QString productionDate = versions.Cell(2, 2);
    ASSERT_FALSE(productionDate.isEmpty());
    const QString product = versions.Cell(0, 1);

    // The manufacturer changes; the production element's last bytes come
    // empty.
    sim.setByte(kDecoderUid, 1, 4, 0x55);
    sim.setUnknownBytesRead(false);
    sim.clearRequests();
    window->pageInfo->PushButtonM4ScanVersion->click();
    ASSERT_TRUE(pumpUntil([this] { return asked(2, 1, 8); }));
    EXPECT_TRUE(endsBusy());
    EXPECT_EQ(status(), QStringLiteral("Error: Read-Timeout 7A30h: CV 2h, idx 5h-8h"));
    EXPECT_EQ(versions.Cell(0, 1), QStringLiteral("manID = 85"));
    EXPECT_NE(versions.Cell(0, 1), product);
    EXPECT_EQ(versions.Cell(2, 2), productionDate);
}

// Read all outputs cancelled in its first pause: the row read keeps what
// came, the rows not read get back what they showed.
TEST_F(WindowMfxReadWatch, ACancelledReadOfAllOutputsPutsBackTheRowsItHadNotRead)
{
    open(MfxDecoders::locoWithOutputs(2), {&MfxPageIdentify::CheckBoxReadOutputConfigElements});
    ListBoxExt &outputs = *window->pageOutputs->ListboxOutputs;
    ASSERT_GE(outputs.ListCount(), 2);
    const auto shown = [&outputs] {
        QList<QStringList> rows;
        for (qint64 r = 0; r < outputs.ListCount(); ++r) {
            QStringList cells;
            for (qint64 column = 4; column <= 10; ++column)
                cells << outputs.Cell(r, column);
            rows << cells;
        }
        return rows;
    };
    window->pageOutputs->PushButtonOutputsReadAllCVs->click();
    ASSERT_TRUE(endsBusy());
    ASSERT_TRUE(pumpUntil([this] { return !window->readsAwaited(); }));
    const QList<QStringList> before = shown();
    ASSERT_NE(before.at(1), QStringList(7, QString()));

    // Every value byte of the first output changes.
    const int first = int(window->GetBlockStartCV(7)) + 1;
    for (int index = 1; index <= 4; ++index)
        sim.setByte(kDecoderUid, first, index, quint8(200 + index));
    sim.clearRequests();
    QTimer::singleShot(0, window.data(), [this] { window->PushButtonM4Cancel->click(); });
    window->pageOutputs->PushButtonOutputsReadAllCVs->click();
    ASSERT_TRUE(pumpUntil([&] { return shown().constFirst() != before.constFirst(); }));
    EXPECT_EQ(shown().mid(1), before.mid(1));
    EXPECT_EQ(sim.requests().size(), 1);
}

} // namespace
