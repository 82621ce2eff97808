// The directories of the outputs, game-world, accessory, servo, telemetry,
// energy and SUSI blocks in the mfx window: each code names its row, records
// its group and enables the group's controls; a finished block hands the scan
// to the next ticked block the decoder has, and the last one ends the scan.
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/MfxWindowProbes.h"
#include "support/WaitFor.h"

#include "core/ListBoxExt.h"
#include "core/Sonderzeichen.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/SUSIListBox.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

#include <functional>

namespace {

// UID under which SetUp registers the simulated decoder and which openWindow gives the window, so
// the requests the window sends name a decoder the simulator knows.
constexpr qint64 kDirectory7to13Uid = 0x4B20;

using namespace MfxWindowProbes;

// The mfx window on a decoder the simulator knows, reached over UDP; the
// simulator stays silent, so only the requests are seen.
class WindowMfxDirectory7to13 : public ConnectFixture
{
protected:
    // The order matters: the base fixture and the app come first, then the UDP link to the fake
    // central unit, and the simulator takes the app's tick clock before the fake is handed it; the
    // window opens last, once the decoder exists.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
        // Requests are still recorded but never answered, so every reply in these tests comes from
        // a direct SetMFXZeroIndex call.
        sim.setSilent(true);
        sim.addDecoder(quint32(kDirectory7to13Uid), MfxDecoders::loco16Functions());
        openWindow();
    }

    // Gives each case a fresh window, so group CVs, enabled boxes and directory rows from an
    // earlier case cannot leak into the next; afterwards no CV has been asked, which the tests see
    // as pLastGetCVnumber being -1.
    void openWindow()
    {
        // QPointer yields null once the window is gone, and deleting null does nothing, so the
        // first call from SetUp is harmless.
        delete window.data();
        window = WindowMfxProgramming::create();
        window->DetectDeviceConnected();
        window->SetLocalID(kDirectory7to13Uid);
        window->InitPrivateLastGetCV();
    }

    // The directory list of block type k on the identify page, where replies are written.
    ListBoxExt *directory(qint64 k) const { return window->pageIdentify->ListboxM4Directory(k); }

    // Sets up block k as if its description had been read, then gives it one row per directory CV,
    // start+1 to start+count, each tagged in column 0 with its CV so a reply can find its row.
    // Example: block 7 in the first test starts at 370 with three CVs, giving rows for 371, 372
    // and 373, and the reply for 372 lands in row 1.
    void prepareBlock(qint64 k, qint64 start, qint64 count, qint64 version = 1)
    {
        window->SetBlockStartCV(k, start);
        window->SetBlockCount(k, count);
        window->SetBlockVersion(k, version);
        // Clears rows from an earlier prepare of the same block, so row 0 is the block's first CV.
        directory(k)->DeleteAllRows();
        for (qint64 cv = start + 1; cv <= start + count; ++cv) {
            directory(k)->AddingRow(QStringLiteral("CV %1").arg(cv));
            directory(k)->SetCellTag(directory(k)->LastIndex(), 0, QVariant::fromValue(cv));
        }
    }

    // Code cell, name, size text, code tag, byte count.
    QStringList row(qint64 k, qint64 r) const
    {
        // An unknown code leaves the size text empty and the byte-count tag at -1, as the unknown
        // cases below expect.
        ListBoxExt *list = directory(k);
        return {list->Cell(r, 1), list->Cell(r, 2), list->Cell(r, 3), list->CellTag(r, 1).toString(),
                list->CellTag(r, 3).toString()};
    }

    // The group-offset rows as the block descriptions left them: each block
    // with two directory CVs.
    void offerBlocks(const QList<qint64> &types, qint64 (*start)(qint64))
    {
        // The chaining tests control which later blocks exist through the rows of this list.
        ListBoxExt *list = window->pageIdentify->ListboxM4RootGroupOffsets;
        list->DeleteAllRows();
        for (qint64 k : types) {
            // Every block gets the same suffix after its identify string, so offered blocks differ
            // only by that string and by the tags set below.
            list->AddRow(QStringList{QStringLiteral("Block"), QString(),
                                     MfxConfigModel::GetBlockIdentifyString(k) + QStringLiteral("1000201")});
            const qint64 r = list->LastIndex();
            // Column 1 holds the start CV, column 2 a 1 and column 3 a 2, the two directory CVs
            // each offered block has.
            list->SetCellTag(r, 1, QVariant::fromValue(start(k)));
            list->SetCellTag(r, 2, QVariant::fromValue(qint64(1)));
            list->SetCellTag(r, 3, QVariant::fromValue(qint64(2)));
        }
    }

    // Sets all ten read boxes each time, ticking only those listed, so a box ticked for an earlier
    // case never carries over; an empty list unticks all of them.
    void tickOnly(const QList<QCheckBox *> &on)
    {
        MfxPageIdentify *p = window->pageIdentify;
        for (QCheckBox *box : {p->CheckBoxReadMotorElements, p->CheckBoxReadLegacyElements, p->CheckBoxReadMiscElements,
                               p->CheckBoxReadSoundElements, p->CheckBoxReadFuncMapElements,
                               p->CheckBoxReadOutputConfigElements, p->CheckBoxReadSpieleweltSim,
                               p->CheckBoxReadSemaphoreKonfig, p->CheckBoxReadTelemetrieInfos,
                               p->CheckBoxReadBasicM4LocoValues})
            box->setChecked(on.contains(box));
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// ------------------------------------------------------- rows and controls

TEST_F(WindowMfxDirectory7to13, EdgeCodesOfEachBlockFillTheirRowAndEnableTheirControls)
{
    using W = WindowMfxProgramming;
    // The special character spliced into the expected names of the accessory wing and servo
    // support-point rows.
    const QString ue = Sonderzeichen::ckue;
    // One reply to check: block type, block version, the code answered, the five cells row()
    // should show afterwards, and an optional check of the window's state given the answered CV.
    struct Case
    {
        const char *label;
        qint64 block;
        qint64 version;
        qint64 code;
        QStringList cells;
        std::function<void(W &w, qint64 cv)> check;
    };
    // The output row of the CV, as the outputs page lists it: tags of its CV,
    // kind and byte count.
    const auto outputRow = [](W &w, qint64 cv) {
        ListBoxExt *list = w.pageOutputs->ListboxOutputs;
        for (qint64 r = 0; r < list->ListCount(); ++r) {
            if (list->CellTag(r, 0).toLongLong() == cv)
                return QStringLiteral("%1/%2")
                    .arg(list->CellTag(r, 2).toLongLong())
                    .arg(list->CellTag(r, 3).toLongLong());
        }
        return QStringLiteral("none");
    };
    // The version changes name and size: physical is 3 bytes at v1 and also at v0, 4 at v2, and 6
    // under the v4 name at v3. Every unknown code here gets the name unknown, an empty size, a
    // byte-count tag of -1 and, where checked, nothing enabled.
    const Case cases[] = {
        {"physical v1", 7, 1, 16, {"16 (10h)", "Physical", "3 Bytes", "16", "3"},
         [&](W &w, qint64 cv) { EXPECT_EQ(outputRow(w, cv), "16/3"); }},
        {"physical v2", 7, 2, 16, {"16 (10h)", "Physical", "4 Bytes", "16", "4"},
         [&](W &w, qint64 cv) { EXPECT_EQ(outputRow(w, cv), "16/4"); }},
        {"physical v0 as v1", 7, 0, 16, {"16 (10h)", "Physical", "3 Bytes", "16", "3"}, nullptr},
        {"physical v3", 7, 3, 16, {"16 (10h)", "Physical v4", "6 Bytes", "16", "6"},
         [&](W &w, qint64 cv) { EXPECT_EQ(outputRow(w, cv), "16/6"); }},
        {"logical v2", 7, 2, 17, {"17 (11h)", "Logical", "2 Bytes", "17", "2"}, nullptr},
        {"logical v3", 7, 3, 17, {"17 (11h)", "Logical v4", "3 Bytes", "17", "3"}, nullptr},
        {"sound v4", 7, 4, 18, {"18 (12h)", "Sound v4", "3 Bytes", "18", "3"}, nullptr},
        {"light hobby in v1", 7, 1, 21, {"21 (15h)", "Light Hobby", "1 Byte", "21", "1"},
         [&](W &w, qint64 cv) { EXPECT_EQ(outputRow(w, cv), "21/1"); }},
        {"flip-flop", 7, 1, 25, {"25 (19h)", "'Flip-Flop' Output v4", "4 Bytes", "25", "4"}, nullptr},
        {"output 27 unknown", 7, 3, 27, {"27 (1Bh)", "unknown", "", "27", "-1"},
         [&](W &w, qint64 cv) { EXPECT_EQ(outputRow(w, cv), "none"); }},
        {"game-world seconds", 8, 1, 21, {"21 (15h)", "Seconds", "4 Bytes", "21", "4"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSpieleweltSimFahrdauerCV, cv);
             // Seconds enables only box 7 of the game-world group, while Plus-Mode below enables
             // only box 0.
             EXPECT_EQ(enabledBoxes(w.pagePlus->GroupBoxSpieleweltSim), QList<qint64>{7});
         }},
        {"game-world plus mode", 8, 1, 26, {"26 (1Ah)", "Plus-Mode", "1 Byte", "26", "1"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSpieleweltSimPlusModeCV, cv);
             EXPECT_EQ(enabledBoxes(w.pagePlus->GroupBoxSpieleweltSim), QList<qint64>{0});
         }},
        {"game-world 28 unknown", 8, 1, 28, {"28 (1Ch)", "unknown", "", "28", "-1"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pagePlus->GroupBoxSpieleweltSim).isEmpty()); }},
        {"accessory configuration", 9, 1, 32, {"32 (20h)", "Konfiguration", "8 Bytes", "32", "8"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSemaphoreKonfigKonfigurationCV, cv);
             // The 8-byte configuration spans eight boxes, 7 to 14, and read and write buttons 7
             // to 14 both bind to the CV as expectedBindings(cv, 1, 8) lays out.
             EXPECT_EQ(enabledBoxes(w.pageSignal->GroupBoxSemaphoreKonfig), range(7, 14));
             EXPECT_EQ(bindings(w.pageSignal->PushButtonSemaphoreKonfigReadCV, 7, 14), expectedBindings(cv, 1, 8));
             EXPECT_EQ(bindings(w.pageSignal->PushButtonSemaphoreKonfigWriteCV, 7, 14), expectedBindings(cv, 1, 8));
         }},
        {"accessory wing offset", 9, 1, 23, {"23 (17h)", "Fl" + ue + "gel-Offset", "2 Bytes", "23", "2"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSemaphoreKonfigFluegelOffsetCV, cv);
             EXPECT_EQ(bindings(w.pageSignal->PushButtonSemaphoreKonfigReadCV, 16, 17), expectedBindings(cv, 1, 2));
         }},
        {"accessory wing calibration", 9, 1, 24,
         {"24 (18h)", "Fl" + ue + "gel-Kalibrierung", "2 Bytes", "24", "2"},
         [](W &w, qint64) { EXPECT_EQ(enabledBoxes(w.pageSignal->GroupBoxSemaphoreKonfig), range(18, 19)); }},
        {"accessory address is one value", 9, 1, 17, {"17 (11h)", "Address", "2 Bytes", "17", "2"},
         [](W &w, qint64 cv) {
             // The 2-byte address gets a single box, 0, and a single read button, unlike the wing
             // offset above, which uses buttons 16 and 17 for its two bytes.
             EXPECT_EQ(enabledBoxes(w.pageSignal->GroupBoxSemaphoreKonfig), QList<qint64>{0});
             EXPECT_EQ(bindings(w.pageSignal->PushButtonSemaphoreKonfigReadCV, 0, 0), expectedBindings(cv, 1, 1, 2));
         }},
        {"accessory automatons are only named", 9, 1, 19, {"19 (13h)", "Automaten", "4 Bytes", "19", "4"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pageSignal->GroupBoxSemaphoreKonfig).isEmpty()); }},
        {"turntable position", 9, 1, 36, {"36 (24h)", "Turnt. position", "2 Bytes", "36", "2"},
         [](W &w, qint64 cv) {
             // The turntable position also uses one button, 21, for its two bytes.
             EXPECT_EQ(w.pSemaphoreKonfigDrehscheibePositionCV, cv);
             EXPECT_EQ(bindings(w.pageSignal->PushButtonSemaphoreKonfigReadCV, 21, 21), expectedBindings(cv, 1, 1, 2));
         }},
        {"accessory 26 unknown", 9, 1, 26, {"26 (1Ah)", "unknown", "", "26", "-1"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pageSignal->GroupBoxSemaphoreKonfig).isEmpty()); }},
        {"servo left", 10, 1, 17, {"17 (11h)", "Servo left", "32 Bytes", "17", "32"},
         [](W &w, qint64 cv) {
             // Code 17 fills slot 0 of the two servo slots and enables box 1; the read-all and
             // write-selected buttons of servo 0 are both bound as CV:1:32, matching the row's 32
             // bytes.
             EXPECT_EQ(w.pSemaphoreServoServoCV, (std::array<qint64, 2>{cv, -1}));
             EXPECT_EQ(enabledBoxes(w.pageServo->GroupBoxSemaphoreServo), QList<qint64>{1});
             EXPECT_EQ(binding(w.pageServo->PushButtonServoReadAllServoCV(0)), QStringLiteral("%1:1:32").arg(cv));
             EXPECT_EQ(binding(w.pageServo->PushButtonServoWriteSelectedServoCV(0)),
                       QStringLiteral("%1:1:32").arg(cv));
         }},
        {"servo support points", 10, 1, 16, {"16 (10h)", "St" + ue + "tz. pro Int.", "1 Byte", "16", "1"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSemaphoreServoStuetzProIntCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageServo->GroupBoxSemaphoreServo), QList<qint64>{0});
         }},
        {"servo 19 unknown", 10, 1, 19, {"19 (13h)", "unknown", "", "19", "-1"},
         [](W &w, qint64) { EXPECT_EQ(w.pSemaphoreServoServoCV, (std::array<qint64, 2>{-1, -1})); }},
        {"telemetry reception errors", 11, 1, 19, {"19 (13h)", "Empfangsfehler", "2 Bytes", "19", "2"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pTelemetryEmpfangsfehlerCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageTelemetry->GroupBoxTelemetry), QList<qint64>{3});
         }},
        {"telemetry 20 unknown", 11, 1, 20, {"20 (14h)", "unknown", "", "20", "-1"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pageTelemetry->GroupBoxTelemetry).isEmpty()); }},
        {"energy flags", 12, 1, 16, {"16 (10h)", "Energy Flags", "4 Bytes", "16", "4"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pEnergyConfigFlagsCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageEnergy->GroupBoxEnergy), QList<qint64>{0});
             EXPECT_EQ(bindings(w.pageEnergy->PushButtonEnergyReadCV, 0, 3), expectedBindings(cv, 1, 4));
             EXPECT_TRUE(w.pageEnergy->CheckBoxBufferEnergyCV(31)->isEnabled());
         }},
        {"energy level is the factor", 12, 1, 19, {"19 (13h)", "Energy Pegel", "1 Byte", "19", "1"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pEnergyFaktorCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageEnergy->GroupBoxEnergy), QList<qint64>{3});
             EXPECT_EQ(bindings(w.pageEnergy->PushButtonEnergyWriteCV, 10, 10), expectedBindings(cv, 1, 1));
             // Read button 11 is not given the level's CV; buttons 11 and 12 go to the wait
             // buffer, as the next case shows.
             EXPECT_NE(w.pageEnergy->PushButtonEnergyReadCV(11)->CVnr, cv);
         }},
        {"energy wait buffer", 12, 1, 20, {"20 (14h)", "Energy WaitBuffer", "2 Bytes", "20", "2"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(bindings(w.pageEnergy->PushButtonEnergyReadCV, 11, 12), expectedBindings(cv, 1, 2));
         }},
        {"energy 21 unknown", 12, 1, 21, {"21 (15h)", "unknown", "", "21", "-1"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pageEnergy->GroupBoxEnergy).isEmpty()); }},
        {"SUSI slave 2", 13, 1, 18, {"18 (12h)", "Susi Slave #2", "40 Bytes", "18", "40"},
         [](W &w, qint64 cv) {
             // Slave #2 lands in slot 2 of the four SUSI slots; box 4 and list 4 are enabled but
             // list 3 is not, and buttons 4 bind to the CV as expectedBindings(cv, 1, 1, 40)
             // gives.
             EXPECT_EQ(w.pSusiSlaveCV, (std::array<qint64, 4>{-1, -1, cv, -1}));
             EXPECT_EQ(enabledBoxes(w.pageSusi->GroupBoxSUSI), QList<qint64>{4});
             EXPECT_TRUE(w.pageSusi->ListboxSusiCV(4)->isEnabled());
             EXPECT_FALSE(w.pageSusi->ListboxSusiCV(3)->isEnabled());
             EXPECT_EQ(bindings(w.pageSusi->PushButtonSusiReadCV, 4, 4), expectedBindings(cv, 1, 1, 40));
             EXPECT_EQ(bindings(w.pageSusi->PushButtonSusiWriteCV, 4, 4), expectedBindings(cv, 1, 1, 40));
         }},
        {"SUSI CV 1020", 13, 1, 20, {"20 (14h)", "Susi CV 1020", "1 Byte", "20", "1"},
         [](W &w, qint64 cv) {
             EXPECT_EQ(w.pSusiCV1020CV, cv);
             EXPECT_EQ(enabledBoxes(w.pageSusi->GroupBoxSUSI), QList<qint64>{1});
         }},
        {"SUSI 22 unknown", 13, 1, 22, {"22 (16h)", "unknown", "", "22", "-1"},
         [](W &w, qint64) { EXPECT_TRUE(enabledBoxes(w.pageSusi->GroupBoxSUSI).isEmpty()); }},
    };
    // Each case puts its block at 300 + 10 × block with three CVs and answers the middle one: for
    // servo, block 10, the rows are 401 to 403 and the reply is for 402, row 1.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        openWindow();
        const qint64 start = 300 + 10 * c.block;
        prepareBlock(c.block, start, 3, c.version);
        const qint64 cv = start + 2;
        window->SetMFXZeroIndex(cv, c.code);
        EXPECT_EQ(row(c.block, 1), c.cells);
        // Some cases check only the row, so check may be null.
        if (c.check)
            c.check(*window, cv);
        // No scan runs: nothing is asked.
        EXPECT_EQ(window->pLastGetCVnumber, -1);
    }
}

// Block 7 at 400 with four CVs at version 3; CV 404 is never answered.
TEST_F(WindowMfxDirectory7to13, OutputsAreNumberedByTheirPlaceInTheBlock)
{
    prepareBlock(7, 400, 4, 3);
    window->SetMFXZeroIndex(401, 16);
    window->SetMFXZeroIndex(402, 0); // unknown: a gap in the numbering
    window->SetMFXZeroIndex(403, 18);
    ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
    // Only the two known codes add output rows, and each label carries its place in the block, 01
    // for 401 and 03 for 403, so the unknown 402 leaves a gap instead of moving 403 up to 02.
    ASSERT_EQ(outputs->ListCount(), 2);
    EXPECT_EQ(outputs->CellTag(0, 0).toLongLong(), 401);
    EXPECT_TRUE(outputs->Cell(0, 0).contains(QStringLiteral("01"))) << outputs->Cell(0, 0).toStdString();
    EXPECT_EQ(outputs->CellTag(1, 0).toLongLong(), 403);
    EXPECT_TRUE(outputs->Cell(1, 0).contains(QStringLiteral("03"))) << outputs->Cell(1, 0).toStdString();
}

TEST_F(WindowMfxDirectory7to13, TheLaterCvOfARepeatedCodeHoldsTheGroup)
{
    // Block 10 at 520 with rows 521 and 522, both answering 17.
    prepareBlock(10, 520, 3);
    window->SetMFXZeroIndex(521, 17);
    window->SetMFXZeroIndex(522, 17);
    EXPECT_EQ(row(10, 0)[1], QStringLiteral("Servo left"));
    EXPECT_EQ(row(10, 1)[1], QStringLiteral("Servo left"));
    // Both rows are named, but the one servo slot holds the later CV, 522, and the read-all button
    // follows it.
    EXPECT_EQ(window->pSemaphoreServoServoCV, (std::array<qint64, 2>{522, -1}));
    EXPECT_EQ(binding(window->pageServo->PushButtonServoReadAllServoCV(0)), QStringLiteral("522:1:32"));

    // The same holds for SUSI: code 19 twice puts the later CV, 602, in slot 3.
    prepareBlock(13, 600, 2);
    window->SetMFXZeroIndex(601, 19);
    window->SetMFXZeroIndex(602, 19);
    EXPECT_EQ(window->pSusiSlaveCV, (std::array<qint64, 4>{-1, -1, -1, 602}));
}

// --------------------------------------------------------------- chaining

TEST_F(WindowMfxDirectory7to13, TheNextBlockSearchAfterTheLaterBlocksFollowsTheTickedBoxes)
{
    // One finished block: its type, the block types offered as present, the boxes to tick, and the
    // block expected to start next.
    struct Case
    {
        const char *label;
        qint64 finished;
        QList<qint64> present;
        std::function<QList<QCheckBox *>(MfxPageIdentify &)> ticked;
        qint64 expectedNext; // -1: the scan ends
    };
    // Static so the captureless lambda passed to offerBlocks below can call it; block k starts at
    // 200 + 20k, e.g. block 9 at 380.
    static const auto start = [](qint64 k) { return 200 + 20 * k; };
    // As the cases show, game world follows the game-world box, accessory and servo both follow
    // the accessory box, and telemetry, energy and SUSI all follow the telemetry box; absent
    // blocks are skipped, and so is a later block whose box is unticked.
    const Case cases[] = {
        {"outputs done, game world next", 7, {8, 9},
         [](MfxPageIdentify &p) {
             return QList<QCheckBox *>{p.CheckBoxReadSpieleweltSim, p.CheckBoxReadSemaphoreKonfig};
         },
         8},
        {"outputs done, only telemetry ticked", 7, {8, 9, 10, 11},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, 11},
        {"game world done, servo after an absent accessory block", 8, {10, 11},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadSemaphoreKonfig}; }, 10},
        {"game world done, accessory blocks absent", 8, {11},
         [](MfxPageIdentify &p) {
             return QList<QCheckBox *>{p.CheckBoxReadSemaphoreKonfig, p.CheckBoxReadTelemetrieInfos};
         },
         11},
        {"accessory done, servo box unticked", 9, {10, 12},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, 12},
        {"servo done, telemetry unticked", 10, {11, 12, 13},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadSemaphoreKonfig}; }, -1},
        {"telemetry done, SUSI after an absent energy block", 11, {13},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, 13},
        {"telemetry done, telemetry unticked", 11, {12, 13},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadSpieleweltSim}; }, -1},
        {"energy done, SUSI present", 12, {13},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, 13},
        {"energy done, SUSI absent", 12, {},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, -1},
        {"SUSI done with its box unticked", 13, {},
         [](MfxPageIdentify &) { return QList<QCheckBox *>{}; }, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        openWindow();
        // The unary plus turns the lambda into the plain function pointer offerBlocks takes.
        offerBlocks(c.present, +[](qint64 k) -> qint64 { return start(k); });
        tickOnly(c.ticked(*window->pageIdentify));
        prepareBlock(c.finished, start(c.finished), 2);
        // Turns the busy indicator on, so the ending cases can see the scan switch it off.
        window->EnableChasingArrowAndCancelButton();
        window->thisReadingIsPending = true;
        // The block's first CV asks for its second; the second ends the block.
        window->SetMFXZeroIndex(start(c.finished) + 1, 16);
        EXPECT_EQ(window->pLastGetCVnumber, start(c.finished) + 2);
        window->SetMFXZeroIndex(start(c.finished) + 2, 16);
        if (c.expectedNext < 0) {
            EXPECT_FALSE(window->thisReadingIsPending);
            EXPECT_FALSE(window->busy());
            // Ending the scan asks nothing new, so the last asked CV stays at the block's second
            // CV.
            EXPECT_EQ(window->pLastGetCVnumber, start(c.finished) + 2);
        } else {
            EXPECT_TRUE(window->thisReadingIsPending);
            EXPECT_EQ(window->pLastGetCVnumber, start(c.expectedNext) + 1);
            // Starting the next block asks for its first CV and adds only that row to its
            // directory.
            EXPECT_EQ(directory(c.expectedNext)->ListCount(), 1);
        }
    }
}

TEST_F(WindowMfxDirectory7to13, TheLastSusiCvEndsTheScanBusyOffFirstThenTheBasicValues)
{
    for (const bool basic : {true, false}) {
        SCOPED_TRACE(basic ? "with basic values" : "without");
        openWindow();
        // With no blocks offered the start function is never called, so null is allowed here.
        offerBlocks({}, nullptr);
        // The telemetry box no longer matters once the last block is read.
        tickOnly(basic ? QList<QCheckBox *>{window->pageIdentify->CheckBoxReadBasicM4LocoValues}
                       : QList<QCheckBox *>{});
        // Block 13 at 700 with rows 701 and 702; only 702 is answered, so the reply ends the scan
        // without any request having been sent.
        prepareBlock(13, 700, 2);
        int started = 0;
        // Each starts opposite to what the basic round expects, so a signal that never fires
        // cannot pass the checks.
        bool busyThen = true;
        bool pendingThen = false;
        // With the window as context the handler is dropped when openWindow deletes the window, so
        // a handler from the first round never runs against its finished locals in the second.
        QObject::connect(window.data(), &WindowMfxProgramming::basicValueReadStarted, window.data(), [&] {
            ++started;
            busyThen = window->busy();
            pendingThen = window->thisReadingIsPending;
        });
        window->EnableChasingArrowAndCancelButton();
        window->thisReadingIsPending = true;
        window->SetMFXZeroIndex(702, 21);
        EXPECT_EQ(row(13, 1)[1], QStringLiteral("Susi CV 1021"));
        EXPECT_EQ(started, basic ? 1 : 0);
        if (basic) {
            // When the basic-value read starts the busy indicator is already off while the reading
            // is still pending.
            EXPECT_FALSE(busyThen);
            EXPECT_TRUE(pendingThen);
        }
        EXPECT_FALSE(window->busy());
        EXPECT_FALSE(window->thisReadingIsPending);
        EXPECT_EQ(window->pLastGetCVnumber, -1);
    }
}

} // namespace
