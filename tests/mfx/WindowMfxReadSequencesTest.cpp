// The reads of the mfx window made of several requests in a row (the basic
// values after a scan, all outputs at once) at the decoder simulator over UDP,
// timed on the fake clock; and the presets of what a scan reads.
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/WaitFor.h"

#include "core/ListBoxExt.h"
#include "decoder/FuncMapIconBasic.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr qint64 kReadSequenceUid = 0x4B20;
constexpr qint64 kDelay = 30;
// Where the basic values sit in the decoder the tests set up.
constexpr qint64 kNameCV = 5;
constexpr qint64 kTargetCV = 3;
constexpr qint64 kAnalogCV = 130;
constexpr qint64 kIconCV = 150;

using Request = MfxDecoderSimulator::Request;

QString describe(const Request &r)
{
    return QStringLiteral("%1:%2:%3").arg(r.cv).arg(r.index).arg(r.count);
}

class WindowMfxReadSequences : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        // Each pump gives the loopback replies time to arrive, so the ticks of
        // the requests are the same on every run.
        clock->waitMsPerPump = 2;
        app().gDelayTicksBetweenMfxCVRead = kDelay;
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
        sim.addDecoder(quint32(kReadSequenceUid), MfxDecoders::loco16Functions());
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->DetectDeviceConnected();
        window->SetLocalID(kReadSequenceUid);
    }

    // The root groups and one function's icon row, as a scan finds them; the
    // analog-command group only when asked.
    void foundBasicGroups(bool analog)
    {
        window->pRootNameCV = kNameCV;
        window->pRootTargetCV = kTargetCV;
        window->EnableGroupBoxRootInfoFirmware(true);
        if (analog) {
            window->pOffsetFuncCmdAnalogCV = kAnalogCV;
            window->EnableGroupBoxCmdAnalog(kAnalogCV, 1, 3, true);
        }
        window->pageMapping->ListboxFuncBasic->AddEntry(QStringLiteral("F0"), kIconCV);
    }

    // What the page's value decoders do once the last byte of a group came.
    void endStepsOnTheirLastByte()
    {
        QObject::connect(window.data(), &WindowMfxProgramming::cvReplyRouted, window.data(),
                         [this](qint64 cv, qint64 index, qint64, int) {
                             if ((cv == kNameCV && index == 16) || (cv == kTargetCV && index == 8))
                                 window->DisableChasingArrowAndCancelButton();
                         });
    }

    // The requests once count arrived and a little longer, for any that
    // should not come.
    QList<Request> requests(qsizetype count)
    {
        waitFor([&] { return sim.requests().size() >= count; }, 2000);
        QTest::qWait(50);
        return sim.requests();
    }

    QStringList described(const QList<Request> &list) const
    {
        QStringList out;
        for (const Request &r : list)
            out << describe(r);
        return out;
    }

    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// ------------------------------------------------------------ basic values

TEST_F(WindowMfxReadSequences, BasicValuesAreReadStepByStepEachStepLastingTheReadDelay)
{
    struct Case
    {
        const char *name;
        bool analog;
        QStringList order;
    };
    const Case cases[] = {
        {"with the analog-command group", true, {"5:1:16", "3:1:8", "130:1:3", "150:1:3"}},
        {"without it", false, {"5:1:16", "3:1:8", "150:1:3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        delete window.data();
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->DetectDeviceConnected();
        window->SetLocalID(kReadSequenceUid);
        foundBasicGroups(c.analog);
        endStepsOnTheirLastByte();
        sim.clearRequests();

        window->ReadBasicM4LocoValues();
        const QList<Request> sent = requests(c.order.size());
        EXPECT_EQ(described(sent), c.order);
        // Every step lasts the read delay, whether its replies came early or
        // not; the icon step is not waited for.
        for (qsizetype i = 1; i < sent.size(); ++i)
            EXPECT_EQ(sent.at(i).tick - sent.at(i - 1).tick, kDelay) << i;
        EXPECT_FALSE(status().contains(QStringLiteral("Timeout"))) << status().toStdString();
    }
}

TEST_F(WindowMfxReadSequences, CancelInTheNameStepEndsTheSequenceAtTheStepsMinimum)
{
    foundBasicGroups(true);
    sim.setSilent(true);
    sim.clearRequests();
    // Pressed at the first pass of the step wait.
    QTimer::singleShot(0, window.data(), [this] { window->PushButtonM4Cancel->click(); });
    const qint64 start = clock->now;
    window->ReadBasicM4LocoValues();

    EXPECT_GE(clock->now - start, kDelay);
    EXPECT_LE(clock->now - start, kDelay + 1);
    EXPECT_EQ(described(requests(1)), QStringList{"5:1:16"});
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(status().isEmpty()) << status().toStdString();
}

TEST_F(WindowMfxReadSequences, AStepWithoutAllItsRepliesIsAReadTimeoutOfItsOwnRequest)
{
    // The name's last byte is lost, and the report names it; the decoder has
    // no target group, so its step asks for nothing and has no time-out of
    // its own to report. No icons either: their request would empty the
    // status line.
    foundBasicGroups(false);
    window->pRootTargetCV = -1;
    window->pageMapping->ListboxFuncBasic->DeleteAllRows();
    endStepsOnTheirLastByte();
    sim.silenceAddress(quint32(kReadSequenceUid), kNameCV, 16);
    sim.clearRequests();
    const int beepsBefore = presenter->beeps;

    window->ReadBasicM4LocoValues();
    EXPECT_EQ(described(requests(1)), QStringList{"5:1:16"});
    EXPECT_EQ(status(), QStringLiteral("Error: Read-Timeout 4B20h: CV 5h, idx 10h"));
    EXPECT_EQ(presenter->beeps, beepsBefore + 1);
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxReadSequences, ACancelLeftFromEarlierKeepsTheSequenceFromStarting)
{
    foundBasicGroups(true);
    window->EnableChasingArrowAndCancelButton();
    window->ResponseToUserCancellation();
    sim.clearRequests();
    window->ReadBasicM4LocoValues();
    QTest::qWait(50);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->thisUsercancelOccured);
}

// ------------------------------------------------------------ all outputs

TEST_F(WindowMfxReadSequences, AllOutputsAreAskedForRowByRowWithPausesBetween)
{
    struct Case
    {
        const char *name;
        QList<std::pair<qint64, qint64>> rows; // CV and byte count
        bool cancelInFirstPause;
        QStringList order;
        QList<qint64> gaps; // ticks between the requests
    };
    const Case cases[] = {
        {"three rows", {{41, 3}, {42, 2}, {43, 1}}, false, {"41:1:3", "42:1:2", "43:1:1"}, {kDelay, kDelay}},
        // The link refuses a request for no bytes; the pause still follows.
        {"a row without bytes", {{41, 3}, {42, 0}, {43, 1}}, false, {"41:1:3", "43:1:1"}, {2 * kDelay}},
        {"Cancel in the first pause", {{41, 3}, {42, 2}, {43, 1}}, true, {"41:1:3"}, {}},
    };
    ListBoxExt *list = window->pageOutputs->ListboxOutputs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->InitListboxOutputs();
        for (const auto &[cv, count] : c.rows)
            window->EnableOutputs(cv, cv - 40, 18, count);
        sim.clearRequests();
        if (c.cancelInFirstPause)
            QTimer::singleShot(0, window.data(), [this] { window->ResponseToUserCancellation(); });
        const qint64 start = clock->now;

        window->ReadAllOutputsGroupEntries();
        // No pause after the last row.
        EXPECT_EQ(clock->now - start, c.cancelInFirstPause ? kDelay : 2 * kDelay);
        EXPECT_FALSE(window->busy());
        const QList<Request> sent = requests(c.order.size());
        EXPECT_EQ(described(sent), c.order);
        QList<qint64> gaps;
        for (qsizetype i = 1; i < sent.size(); ++i)
            gaps << sent.at(i).tick - sent.at(i - 1).tick;
        EXPECT_EQ(gaps, c.gaps);
        ASSERT_EQ(list->ListCount(), c.rows.size());
    }
}

TEST_F(WindowMfxReadSequences, ReadAllOutputsEmptiesTheOldValuesFirst)
{
    window->EnableOutputs(41, 1, 16, 3);
    ListBoxExt *list = window->pageOutputs->ListboxOutputs;
    list->SetCell(0, 4, QStringLiteral("7"));
    sim.setSilent(true);
    sim.clearRequests();
    window->pageOutputs->PushButtonOutputsReadAllCVs->click();
    EXPECT_TRUE(list->Cell(0, 4).isEmpty());
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Light front"));
    EXPECT_EQ(described(requests(1)), QStringList{"41:1:3"});
}

// ------------------------------------------------------- what a scan reads

TEST_F(WindowMfxReadSequences, PresetsTickTheBoxesOfTheDecoderKind)
{
    MfxPageIdentify *p = window->pageIdentify;
    const QList<QCheckBox *> loco{p->CheckBoxReadMotorElements,        p->CheckBoxReadLegacyElements,
                                  p->CheckBoxReadMiscElements,         p->CheckBoxReadSoundElements,
                                  p->CheckBoxReadFuncMapElements,      p->CheckBoxReadOutputConfigElements,
                                  p->CheckBoxReadSpieleweltSim,        p->CheckBoxReadTelemetrieInfos};
    const auto ticked = [&] {
        QList<bool> out;
        for (QCheckBox *box : loco)
            out << box->isChecked();
        out << p->CheckBoxReadSemaphoreKonfig->isChecked() << p->CheckBoxReadBasicM4LocoValues->isChecked()
            << p->CheckBoxClearValuesOnNewSearch->isChecked();
        return out;
    };
    const auto expect = [](bool locoBoxes, bool accessory, bool basic, bool clear) {
        QList<bool> out(8, locoBoxes);
        return out << accessory << basic << clear;
    };
    p->CheckBoxReadBasicM4LocoValues->setChecked(false);
    p->CheckBoxClearValuesOnNewSearch->setChecked(false);

    // The radio buttons: the other boxes stay as they are.
    window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(1)->click();
    EXPECT_EQ(ticked(), expect(false, true, false, false));
    window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(0)->click();
    EXPECT_EQ(ticked(), expect(true, false, false, false));
    window->SetAreasToReadToDecoderType(2);
    EXPECT_EQ(ticked(), expect(false, false, false, false));

    window->SetAreasToReadToDecoderType(0);
    window->PrepareWindowForM4LocoDataRetrieve();
    QList<bool> preset = expect(false, false, true, true);
    preset[4] = true; // function mapping
    preset[6] = preset[7] = true; // game world and telemetry are not touched
    EXPECT_EQ(ticked(), preset);
}

} // namespace
