// The directory scan of the mfx window: each type code names its row, records
// its group and enables the group's controls; while a scan runs it asks for the
// next CV, starts the next chosen block or ends the scan.
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/MfxWindowProbes.h"
#include "support/WaitFor.h"

#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxTexts.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace {

// UID of the decoder SetUp registers in the simulator and openWindow gives the window.
constexpr qint64 kDirectoryUid = 0x4B10;

// A block as its description row offers it: block type, start CV, byte 4,
// byte 5, version.
struct Offer
{
    qint64 type;
    qint64 start;
    // Goes to tag column 3, the block's count of directory CVs; 0 leaves the block empty, as the
    // energy block in the chaining cases shows.
    qint64 byte4;
    // Byte 5 goes to tag column 2 and byte 4 to column 3, the reverse of their order in the
    // description string.
    qint64 byte5 = 1;
    qint64 version = 1;
};

using namespace MfxWindowProbes;

// The mfx window on a decoder the simulator knows, reached over UDP; the
// simulator stays silent unless a test lets it answer.
class WindowMfxDirectory : public ConnectFixture
{
protected:
    // Builds the app and the UDP link first, puts the simulator on the app's tick clock and behind
    // the fake, registers a silent decoder, and only then opens the window.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
        // Requests are recorded but unanswered; only the last test turns answers on, with a
        // decoder of its own.
        sim.setSilent(true);
        sim.addDecoder(quint32(kDirectoryUid), MfxDecoders::loco16Functions());
        openWindow();
    }

    // A fresh window per case, so group CVs, boxes and rows from an earlier case don't carry over;
    // QPointer makes the first delete act on null, which does nothing.
    void openWindow()
    {
        delete window.data();
        window = WindowMfxProgramming::create();
        window->DetectDeviceConnected();
        window->SetLocalID(kDirectoryUid);
        window->InitPrivateLastGetCV();
    }

    ListBoxExt *directory(qint64 k) const { return window->pageIdentify->ListboxM4Directory(k); }

    // Block k at start with count directory CVs, its rows added as the type
    // code requests add them.
    void prepareBlock(qint64 k, qint64 start, qint64 count, qint64 version = 1)
    {
        window->SetBlockStartCV(k, start);
        window->SetBlockCount(k, count);
        window->SetBlockVersion(k, version);
        window->SetBlockGroupCVInit(k);
        directory(k)->DeleteAllRows();
        for (qint64 cv = start + 1; cv <= start + count; ++cv)
            addRow(k, cv);
    }

    // Appends a row labelled with the CV in decimal and upper-case hex, e.g. CV 101 (65h), and
    // tags it with the CV in column 0; the tag, not the label, is what a reply is matched on.
    void addRow(qint64 k, qint64 cv)
    {
        directory(k)->AddingRow(QStringLiteral("CV %1 (%2h)").arg(cv).arg(QString::number(cv, 16).toUpper()));
        directory(k)->SetCellTag(directory(k)->LastIndex(), 0, QVariant::fromValue(cv));
    }

    // Code cell, name, size text, code tag and byte-count tag of row r; an unknown code gives an
    // empty size and -1.
    QStringList row(qint64 k, qint64 r) const
    {
        ListBoxExt *list = directory(k);
        return {list->Cell(r, 1), list->Cell(r, 2), list->Cell(r, 3), list->CellTag(r, 1).toString(),
                list->CellTag(r, 3).toString()};
    }

    // The group-offset rows as the block descriptions left them.
    void offerBlocks(const QList<Offer> &offers)
    {
        ListBoxExt *list = window->pageIdentify->ListboxM4RootGroupOffsets;
        list->DeleteAllRows();
        for (const Offer &o : offers) {
            // Identify string, version digit, a fixed 00, then byte 4 and byte 5 as two upper-case
            // hex digits each: version 1 with byte 4 = 3 and byte 5 = 1 ends in 1000301.
            const QString description = MfxConfigModel::GetBlockIdentifyString(o.type) + QString::number(o.version)
                                        + QStringLiteral("00")
                                        + QStringLiteral("%1%2")
                                              .arg(o.byte4, 2, 16, QLatin1Char('0'))
                                              .arg(o.byte5, 2, 16, QLatin1Char('0'))
                                              .toUpper();
            list->AddRow(QStringList{QStringLiteral("Block"), QString(), description});
            const qint64 r = list->LastIndex();
            // The start CV in column 1 is where a started block asks first, at start + 1.
            list->SetCellTag(r, 1, QVariant::fromValue(o.start));
            list->SetCellTag(r, 2, QVariant::fromValue(o.byte5));
            list->SetCellTag(r, 3, QVariant::fromValue(o.byte4));
        }
    }

    // Sets all ten read boxes, checking only those listed, so no box ticked in an earlier case
    // remains.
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

    // The read requests the simulator has received once there are count.
    QList<MfxDecoderSimulator::Request> reads(qsizetype count)
    {
        waitFor([&] { return sim.requests().size() >= count; }, 2000);
        return sim.requests();
    }

    // CV, index and count of a request, e.g. 79:0:1 for CV 79, index 0, count 1.
    static QString describe(const MfxDecoderSimulator::Request &r)
    {
        return QStringLiteral("%1:%2:%3").arg(r.cv).arg(r.index).arg(r.count);
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    // Belongs to the App, which deletes it with itself.
    QPointer<WindowMfxProgramming> window;
};

// ------------------------------------------------------- rows and controls

TEST_F(WindowMfxDirectory, EdgeCodesOfEachBlockFillTheirRowAndEnableTheirControls)
{
    struct Case
    {
        const char *label;
        qint64 block;
        qint64 version;
        qint64 code;
        QStringList cells; // code cell, name, size text, code tag, byte count
        std::function<void(WindowMfxProgramming &w, qint64 cv)> check;
    };
    // Each case's block starts at 40 + 8 × block, so motor, block 0, has rows 41 to 43 and the
    // reply is for 42; the control code grows from 4 to 9 bytes between v1 and v2, and its boxes
    // from 6–9 to 6–14.
    const Case cases[] = {
        {"motor control v1", 0, 1, 21, {"21 (15h)", "Control", "4 Bytes", "21", "4"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pMotorControlCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageMotor->GroupBoxMotor), range(6, 9));
             EXPECT_EQ(bindings(w.pageMotor->PushButtonMotorReadCV, 6, 9), expectedBindings(cv, 1, 4));
             EXPECT_EQ(bindings(w.pageMotor->PushButtonMotorWriteCV, 6, 9), expectedBindings(cv, 1, 4));
         }},
        {"motor control v2", 0, 2, 21, {"21 (15h)", "Control", "9 Bytes", "21", "9"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(enabledBoxes(w.pageMotor->GroupBoxMotor), range(6, 14));
             EXPECT_EQ(bindings(w.pageMotor->PushButtonMotorReadCV, 6, 14), expectedBindings(cv, 1, 9));
         }},
        {"motor speed table", 0, 1, 23, {"23 (17h)", "Speed table", "28 Bytes", "23", "28"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pMotorSpeedTableCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageMotor->GroupBoxMotor), range(0, 1));
             EXPECT_EQ(bindings(w.pageMotor->PushButtonMotorReadCV, 0, 1), expectedBindings(cv, 1, 2));
             // The speed-table read-all button starts at index 3 and reads 26 bytes, the 28 less
             // the two that boxes 0 and 1 bind, matching its tooltip's range 3 to 28.
             const CVReadWritePushButton *all = w.pageSpeedTable->PushButtonSpeedReadAllSpeedCVs;
             EXPECT_EQ(QStringLiteral("%1:%2:%3").arg(all->CVnr).arg(all->CVStartIndex).arg(all->CVByteCount),
                       QStringLiteral("%1:3:26").arg(cv));
             EXPECT_EQ(all->toolTip(), QStringLiteral("CV %1, Idx 3 - 28").arg(cv));
         }},
        // The brake's CV is recorded before its box is enabled, so the braking
        // check boxes follow the block version.
        {"motor brake v2", 0, 2, 22, {"22 (16h)", "Brake", "1 Byte", "22", "1"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pMotorBrakeCV, cv);
             EXPECT_EQ(enabledBoxes(w.pageMotor->GroupBoxMotor), QList<qint64>{22});
             EXPECT_FALSE(w.pageMotor->CheckBoxMotorCVMBremsstrecke(0)->isEnabled());
             EXPECT_TRUE(w.pageMotor->CheckBoxMotorCVMBremsstrecke(4)->isEnabled());
         }},
        {"motor control info", 0, 1, 34, {"34 (22h)", "ControlInfoMT", "5 Bytes", "34", "5"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(enabledBoxes(w.pageMotor->GroupBoxMotor), range(36, 40));
             EXPECT_EQ(bindings(w.pageMotor->PushButtonMotorReadCV, 36, 40), expectedBindings(cv, 1, 5));
         }},
        {"motor 35 unknown", 0, 1, 35, {"35 (23h)", "unknown", "", "35", "-1"},
         [](WindowMfxProgramming &w, qint64) {
             EXPECT_TRUE(enabledBoxes(w.pageMotor->GroupBoxMotor).isEmpty());
             EXPECT_EQ(w.pMotorControlInfoMTCV, -1);
         }},
        {"misc OC info", 2, 1, 19, {"19 (13h)", "OC-Info", "4 Bytes", "19", "4"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pMiscOCinfoCV, cv);
             // Box 9, the decoder reset, is always on.
             EXPECT_EQ(enabledBoxes(w.pageMisc->GroupBoxMisc), (QList<qint64>{6, 9}));
             EXPECT_EQ(bindings(w.pageMisc->PushButtonMiscReadCV, 6, 9), expectedBindings(cv, 1, 4));
         }},
        {"sound diesel mode", 3, 1, 17, {"17 (11h)", "Mode", "2 Bytes", "17", "2"},
         [](WindowMfxProgramming &w, qint64 cv) {
             // This field holds the code itself, 17 or 18, not the CV, and the titles of sound
             // boxes 1 and 2 switch between the diesel and steam texts with it.
             EXPECT_EQ(w.pSoundModeDieselOrSteam, 17);
             EXPECT_EQ(enabledBoxes(w.pageSound->GroupBoxSound), range(1, 2));
             EXPECT_EQ(bindings(w.pageSound->PushButtonSoundReadCV, 1, 2), expectedBindings(cv, 1, 2));
             EXPECT_EQ(w.pageSound->GroupBoxSound(1)->title(), MfxTexts::LanguageTextSndModeDieselFS1());
             EXPECT_EQ(w.pageSound->GroupBoxSound(2)->title(), MfxTexts::LanguageTextSndModeDieselFS2());
         }},
        {"sound steam mode", 3, 1, 18, {"18 (12h)", "Mode", "2 Bytes", "18", "2"},
         [](WindowMfxProgramming &w, qint64) {
             EXPECT_EQ(w.pSoundModeDieselOrSteam, 18);
             EXPECT_EQ(w.pageSound->GroupBoxSound(1)->title(), MfxTexts::LanguageTextSndModeSteamFS1());
             EXPECT_EQ(w.pageSound->GroupBoxSound(2)->title(), MfxTexts::LanguageTextSndModeSteamFS2());
         }},
        {"sound 28 unknown", 3, 1, 28, {"28 (1Ch)", "unknown", "", "28", "-1"},
         [](WindowMfxProgramming &w, qint64) {
             EXPECT_TRUE(enabledBoxes(w.pageSound->GroupBoxSound).isEmpty());
         }},
        {"mapping 17 unknown", 4, 1, 17, {"17 (11h)", "unknown", "", "17", "-1"},
         [](WindowMfxProgramming &w, qint64) {
             EXPECT_TRUE(enabledBoxes(w.pageTimer->GroupBoxTimer).isEmpty());
             EXPECT_EQ(w.pTimerLine1CV, -1);
         }},
        {"mapping timer", 4, 2, 33, {"33 (21h)", "Timer", "4 Bytes", "33", "4"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pTimerLine1CV, cv);
             EXPECT_EQ(enabledBoxes(w.pageTimer->GroupBoxTimer), range(0, 3));
             EXPECT_EQ(bindings(w.pageTimer->PushButtonTimerReadCV, 0, 3), expectedBindings(cv, 1, 4));
         }},
        {"mapping random", 4, 1, 35, {"35 (23h)", "Random", "3 Bytes", "35", "3"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pRandomLine1CV, cv);
             EXPECT_EQ(enabledBoxes(w.pageTimer->GroupBoxRandom), range(0, 2));
             EXPECT_EQ(bindings(w.pageTimer->PushButtonRandomReadCV, 0, 2), expectedBindings(cv, 1, 3));
         }},
        {"function set command analog", 5, 1, 18, {"18 (12h)", "Command analog", "3 Bytes", "18", "3"},
         [](WindowMfxProgramming &w, qint64 cv) {
             EXPECT_EQ(w.pOffsetFuncCmdAnalogCV, cv);
             // The command-analog code enables root info box 4 and binds the scan button to its
             // three bytes, CV:1:3.
             EXPECT_TRUE(w.pageInfo->GroupBoxRootInfo(4)->isEnabled());
             const CVReadWritePushButton *scan = w.pageInfo->PushButtonM4CmdAnalogInfoScan;
             EXPECT_EQ(QStringLiteral("%1:%2:%3").arg(scan->CVnr).arg(scan->CVStartIndex).arg(scan->CVByteCount),
                       QStringLiteral("%1:1:3").arg(cv));
         }},
        {"inputs stand v2", 6, 2, 16, {"16 (10h)", "'Physical' Input v4", "2 Bytes", "16", "2"},
         [](WindowMfxProgramming &w, qint64) { EXPECT_EQ(w.pOffsetStandCV, -1); }},
        {"inputs drive v2", 6, 2, 17, {"17 (11h)", "'Logic' Input v4", "4 Bytes", "17", "4"},
         [](WindowMfxProgramming &w, qint64) { EXPECT_EQ(w.pOffsetDriveCV, -1); }},
        {"inputs sound v2", 6, 2, 18, {"18 (12h)", "'Sound' Input v4", "2 Bytes", "18", "2"},
         [](WindowMfxProgramming &w, qint64) {
             // Version-2 input codes get their v4 names but record nothing: stand and drive above
             // and the sensor slots and counter here all stay unset.
             EXPECT_EQ(w.pOffsetSensorCV[0], -1);
             EXPECT_EQ(w.pOffsetSensorCVCounter, 0);
         }},
        {"outputs physical v1", 7, 1, 16, {"16 (10h)", "Physical", "3 Bytes", "16", "3"},
         [](WindowMfxProgramming &, qint64) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        openWindow();
        const qint64 start = 40 + 8 * c.block;
        prepareBlock(c.block, start, 3, c.version);
        const qint64 cv = start + 2;
        window->SetMFXZeroIndex(cv, c.code);
        EXPECT_EQ(row(c.block, 1), c.cells);
        EXPECT_EQ(row(c.block, 0)[0], QString()); // the other rows stay as they were
        // Every case here has a check, the outputs one an empty lambda, so it is called without a
        // null test.
        c.check(*window, cv);
        // No scan runs: nothing is asked.
        EXPECT_EQ(window->pLastGetCVnumber, -1);
    }
}

TEST_F(WindowMfxDirectory, TheSoundVolumeIsNamedInTheLanguageOfTheReply)
{
    // Block 3 at 60 with rows 61 and 62, both answering volume, each under a different gLanguage.
    prepareBlock(3, 60, 2);
    m_app->gLanguage = 2; // German
    window->SetMFXZeroIndex(61, 16);
    m_app->gLanguage = 0;
    window->SetMFXZeroIndex(62, 16);
    // Each row's name is fixed when its reply arrives, so changing the language afterwards leaves
    // row 0 in the language of the first reply.
    EXPECT_EQ(directory(3)->Cell(0, 2), QString::fromUtf16(u"Lautst\u00e4rke"));
    EXPECT_EQ(directory(3)->Cell(1, 2), QStringLiteral("Volume"));
    // The later CV holds the group, and its buttons follow.
    EXPECT_EQ(window->pSoundVolumeCV, 62);
    EXPECT_EQ(bindings(window->pageSound->PushButtonSoundReadCV, 0, 0), expectedBindings(62, 1, 1));
}

TEST_F(WindowMfxDirectory, LegacyGroupsFollowTheirInfoRows)
{
    MfxPagesLegacy &legacy = *window->pagesLegacy;
    // A Flags row before any Info: named, nothing enabled.
    prepareBlock(1, 88, 9);
    // Rows run 89 to 97; code 17 at 89 is named Flags.
    window->SetMFXZeroIndex(89, 17);
    EXPECT_EQ(directory(1)->Cell(0, 2), QStringLiteral("Flags"));
    EXPECT_TRUE(enabledBoxes(legacy.GroupBoxLegacy).isEmpty());

    // Info, Flags, Function, Address, Info, Flags, Function, Speed.
    const qint64 codes[] = {16, 17, 18, 19, 16, 17, 18, 20};
    // CVs 90 to 97 answer in order: each Info opens a group at its own CV, so groups start at 90
    // and 94 and the rows after each Info join its group.
    for (qint64 i = 0; i < 8; ++i)
        window->SetMFXZeroIndex(90 + i, codes[i]);
    EXPECT_EQ(window->pLegacyGroupStartCV[0], 90);
    EXPECT_EQ(window->pLegacyGroupStartCV[1], 94);
    // Each group has four buttons, group 0 taking 0 to 3 and group 1 taking 4 to 7, one per row,
    // sized 1, 1, 2 and then 4 for the address or 2 for the speed.
    EXPECT_EQ(enabledBoxes(legacy.GroupBoxLegacy), range(0, 1));
    // The first group's address part: four bytes, labelled as a speed range
    // (type 1 for the first group); the second group's speed part: two bytes.
    EXPECT_EQ(bindings(legacy.PushButtonLegacyReadCV, 0, 3),
              (QStringList{"90:1:1", "91:1:1", "92:1:2", "93:1:4"}));
    EXPECT_EQ(bindings(legacy.PushButtonLegacyReadCV, 4, 7),
              (QStringList{"94:1:1", "95:1:1", "96:1:2", "97:1:2"}));
    EXPECT_EQ(legacy.StaticTextLegacyAdr(0)->text(), QStringLiteral("Vmin:"));
    EXPECT_EQ(directory(1)->Cell(3, 2) + QLatin1Char('/') + directory(1)->Cell(3, 3),
              QStringLiteral("Function/2 Bytes"));

    // Nine Info rows: eight groups open, the ninth opens none and what follows
    // it goes to group 7, which has no box.
    openWindow();
    MfxPagesLegacy &fresh = *window->pagesLegacy;
    // Twelve rows, 89 to 100: the Infos at 89 to 96 open groups 0 to 7, and the ninth at 97 opens
    // nothing.
    prepareBlock(1, 88, 12);
    for (qint64 cv = 89; cv <= 97; ++cv)
        window->SetMFXZeroIndex(cv, 16);
    window->SetMFXZeroIndex(98, 19);
    EXPECT_EQ(window->pLegacyGroupStartCV[7], 96);
    EXPECT_EQ(directory(1)->Cell(8, 2), QStringLiteral("Info"));
    // Only boxes 0 to 4 are enabled, and button 19, the last of box 4's four, is not given CV 98.
    EXPECT_EQ(enabledBoxes(fresh.GroupBoxLegacy), range(0, 4));
    EXPECT_NE(fresh.PushButtonLegacyReadCV(19)->CVnr, 98);
}

TEST_F(WindowMfxDirectory, Version1InputsRecordThreeSensorsAndNumberTheRest)
{
    // Block 6 at 16 with five rows, each answering the sensor code 18 at version 1.
    prepareBlock(6, 16, 5);
    for (qint64 cv = 17; cv <= 21; ++cv)
        window->SetMFXZeroIndex(cv, 18);
    QStringList names;
    for (qint64 r = 0; r < 5; ++r)
        names << directory(6)->Cell(r, 2);
    // The first three sensors are recorded in slots 0 to 2 and the counter stops at 3; the fourth
    // and fifth are only named, both as Sensor 4.
    EXPECT_EQ(names, (QStringList{"Sensor 1", "Sensor 2", "Sensor 3", "Sensor 4", "Sensor 4"}));
    EXPECT_EQ(window->pOffsetSensorCV, (std::array<qint64, 4>{17, 18, 19, -1}));
    EXPECT_EQ(window->pOffsetSensorCVCounter, 3);
}

TEST_F(WindowMfxDirectory, RowsAreFoundByTheirTagOnlyInTheFirstBlockThatHoldsTheCv)
{
    // Two rows with the same tag: only the first is written.
    prepareBlock(2, 100, 2);
    // A second row tagged 101 now sits at row 2, after 101 and 102.
    addRow(2, 101);
    window->SetMFXZeroIndex(101, 200);
    // Code 200 is unknown; its code cell shows it in upper-case hex, C8h.
    EXPECT_EQ(row(2, 0), (QStringList{"200 (C8h)", "unknown", "", "200", "-1"}));
    EXPECT_EQ(row(2, 2)[0], QString());

    // Overlapping ranges: the lower block type takes the reply.
    prepareBlock(0, 100, 4);
    // Block 0 now also covers 101 to 104, so CV 102 lies in both blocks; block 0's row 1 takes
    // code 0 and block 2's row 1 stays empty.
    window->SetMFXZeroIndex(102, 0);
    EXPECT_EQ(row(0, 1)[0], QStringLiteral("0 (0h)"));
    EXPECT_EQ(row(2, 1)[0], QString());

    // A CV in no range changes nothing.
    window->SetMFXZeroIndex(300, 22);
    // Code 22 would set the brake CV if 300 had a row in any block, so the brake CV staying at -1
    // shows nothing was written.
    EXPECT_EQ(window->pMotorBrakeCV, -1);
}

// --------------------------------------------------------------- chaining

TEST_F(WindowMfxDirectory, APendingScanAsksForTheNextCvEvenWithoutARow)
{
    // Block 0 at 76 with rows 77 to 80; removing row 1 drops 78 and leaves 77, 79 and 80.
    prepareBlock(0, 76, 4);
    directory(0)->RemoveRow(1); // CV 78 has no row
    window->thisReadingIsPending = true;
    window->SetMFXZeroIndex(78, 22);
    EXPECT_EQ(window->pMotorBrakeCV, -1);
    EXPECT_EQ(window->pLastGetCVnumber, 79);
    EXPECT_EQ(window->pLastGetCVindex, 0);
    // The request adds the next CV's row.
    EXPECT_EQ(directory(0)->ListCount(), 4);
    // That new row is the fourth, after 77, 79 and 80, and carries the tag 79.
    EXPECT_EQ(directory(0)->CellTag(3, 0).toLongLong(), 79);
    // The silent simulator still records the request it was sent.
    const auto sent = reads(1);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(describe(sent.last()), QStringLiteral("79:0:1"));
}

TEST_F(WindowMfxDirectory, AReplyAfterCancelFillsItsRowAndAsksNothing)
{
    prepareBlock(0, 76, 4);
    window->thisReadingIsPending = true;
    // Cancelling while pending stops further requests but not the handling of a reply that arrives
    // afterwards.
    window->ResponseToUserCancellation();
    window->SetMFXZeroIndex(77, 22);
    EXPECT_EQ(directory(0)->Cell(0, 2), QStringLiteral("Brake"));
    EXPECT_EQ(enabledBoxes(window->pageMotor->GroupBoxMotor), QList<qint64>{22});
    EXPECT_EQ(window->pLastGetCVnumber, -1);
    // No request, so no row is appended: still the four rows 77 to 80.
    EXPECT_EQ(directory(0)->ListCount(), 4);
}

// Which block starts when the last CV of a block has answered.
TEST_F(WindowMfxDirectory, TheNextBlockSearchFollowsTheTickedBoxes)
{
    struct Case
    {
        const char *label;
        qint64 finished;
        QList<qint64> present;
        std::function<QList<QCheckBox *>(MfxPageIdentify &)> ticked;
        qint64 expectedNext; // -1: the scan ends
    };
    // Block k starts at 200 + 20k, e.g. block 3 at 260.
    const auto start = [](qint64 k) { return 200 + 20 * k; };
    // From the cases: sound follows the sound box; mapping, function set and inputs follow the
    // mapping box; outputs the output box, servo the accessory box and SUSI the telemetry box;
    // absent or empty blocks are skipped, and block 0 never comes next.
    const Case cases[] = {
        {"motor done, only sound ticked", 0, {1, 2, 3},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadSoundElements}; }, 3},
        {"misc done, no sound block", 2, {4},
         [](MfxPageIdentify &p) {
             return QList<QCheckBox *>{p.CheckBoxReadSoundElements, p.CheckBoxReadFuncMapElements};
         },
         4},
        {"sound done, function set after an absent mapping block", 3, {5, 6},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadFuncMapElements}; }, 5},
        {"function set done without the mapping box", 5, {6, 7},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadOutputConfigElements}; }, 7},
        {"servo shares the accessory box", 9, {10},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadSemaphoreKonfig}; }, 10},
        {"SUSI after an empty energy block", 11, {12, 13},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, 13},
        {"block 0 is never started again", 1, {0},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadMotorElements}; }, -1},
        {"nothing later ticked", 2, {3, 4, 7},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadMiscElements}; }, -1},
        {"the last block type", 13, {},
         [](MfxPageIdentify &p) { return QList<QCheckBox *>{p.CheckBoxReadTelemetrieInfos}; }, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        openWindow();
        QList<Offer> offers;
        for (qint64 k : c.present)
            offers << Offer{k, start(k), k == 12 ? 0 : 2};
        offerBlocks(offers);
        tickOnly(c.ticked(*window->pageIdentify));
        prepareBlock(c.finished, start(c.finished), 2);
        window->thisReadingIsPending = true;
        // Only the block's last CV answers, so no request was made and pLastGetCVnumber stays -1
        // when the scan ends.
        window->SetMFXZeroIndex(start(c.finished) + 2, 16);
        if (c.expectedNext < 0) {
            EXPECT_FALSE(window->thisReadingIsPending);
            EXPECT_FALSE(window->busy());
            EXPECT_EQ(window->pLastGetCVnumber, -1);
        } else {
            EXPECT_TRUE(window->thisReadingIsPending);
            EXPECT_EQ(window->pLastGetCVnumber, start(c.expectedNext) + 1);
            EXPECT_EQ(directory(c.expectedNext)->ListCount(), 1);
        }
    }
}

TEST_F(WindowMfxDirectory, AFinishedFunctionSetSetsUpTheFunctionsBeforeTheInputsBlock)
{
    // Inputs block 6 at 16 with two directory CVs; only the mapping box is ticked, which covers
    // both the function set and the inputs.
    offerBlocks({{6, 16, 2}});
    tickOnly({window->pageIdentify->CheckBoxReadFuncMapElements});
    // Function set block 5 at 12 with rows 13 and 14.
    prepareBlock(5, 12, 2);
    window->SetMFXZeroIndex(13, 17); // the function set at CV 13
    // Set only now, so the reply for 13 asks for nothing and the reply for 14 is the one that ends
    // the block.
    window->thisReadingIsPending = true;
    window->SetMFXZeroIndex(14, 16);
    // No function-mapping directory: the function set itself is read, then
    // the inputs block starts.
    const auto sent = reads(2);
    ASSERT_GE(sent.size(), 2);
    // 13:1:16 reads the function set at 13 from index 1 for 16, then 17:0:1 asks for the first
    // directory CV of the inputs block, 16 + 1.
    EXPECT_EQ(describe(sent[sent.size() - 2]), QStringLiteral("13:1:16"));
    EXPECT_EQ(describe(sent.last()), QStringLiteral("17:0:1"));
}

TEST_F(WindowMfxDirectory, AFinishedInputsBlockReadsItsEntriesBeforeTheOutputs)
{
    // Outputs block 7 at 124; the mapping box covers the inputs and the output box the outputs.
    offerBlocks({{7, 124, 2}});
    tickOnly({window->pageIdentify->CheckBoxReadFuncMapElements, window->pageIdentify->CheckBoxReadOutputConfigElements});
    prepareBlock(6, 16, 2);
    window->SetMFXZeroIndex(17, 16); // stand
    // Pending only for the last reply, so only 18's reply acts on the finished block.
    window->thisReadingIsPending = true;
    window->SetMFXZeroIndex(18, 17); // drive, the last CV
    const auto sent = reads(3);
    ASSERT_GE(sent.size(), 3);
    QStringList order;
    for (const auto &r : sent)
        order << describe(r);
    // One-byte reads of stand at 17 and drive at 18, then the outputs block's first CV, 124 + 1.
    EXPECT_EQ(order.mid(order.size() - 3), (QStringList{"17:1:1", "18:1:1", "125:0:1"}));
}

TEST_F(WindowMfxDirectory, TheScanEndsWithTheBusyIndicatorOffThenTheBasicValues)
{
    for (const bool basic : {true, false}) {
        SCOPED_TRACE(basic ? "with basic values" : "without");
        openWindow();
        offerBlocks({});
        tickOnly(basic ? QList<QCheckBox *>{window->pageIdentify->CheckBoxReadBasicM4LocoValues}
                       : QList<QCheckBox *>{});
        // Block 2 at 116 with its single CV, 117, and no block offered, so the reply to 117 ends
        // the scan.
        prepareBlock(2, 116, 1);
        int started = 0;
        bool busyThen = true;
        bool pendingThen = false;
        // The window as context drops this handler when openWindow deletes the window, so
        // first-round handlers never run in the second round.
        QObject::connect(window.data(), &WindowMfxProgramming::basicValueReadStarted, window.data(), [&] {
            ++started;
            busyThen = window->busy();
            pendingThen = window->thisReadingIsPending;
        });
        window->EnableChasingArrowAndCancelButton();
        window->thisReadingIsPending = true;
        window->SetMFXZeroIndex(117, 16);
        EXPECT_EQ(started, basic ? 1 : 0);
        if (basic) {
            // The busy indicator is already off when the basic-value read starts, and the reading
            // is still pending.
            EXPECT_FALSE(busyThen);
            EXPECT_TRUE(pendingThen);
        }
        EXPECT_FALSE(window->busy());
        EXPECT_FALSE(window->thisReadingIsPending);
    }
}

// The chain over the link: each reply asks for the next CV, the ticked blocks
// follow one another, the scan ends after the last.
TEST_F(WindowMfxDirectory, RepliesDriveTheDirectoryScanThroughTheChosenBlocks)
{
    constexpr quint32 kOther = 0x4B11;
    using G = MfxDecoderLayout::Group;
    // A second decoder with its own layout: motor groups 17, 23 and 22 at 76, one misc group 16 at
    // 88, and sound groups 16 and 18 at 92.
    sim.addDecoder(kOther, MfxDecoderLayout()
                               .rootElement(MfxCodes::Blocks)
                               .block(MfxCodes::MotorBlock, 1, {G{17, {}}, G{23, {}}, G{22, {}}}, 1, 76)
                               .block(MfxCodes::MiscBlock, 1, {G{16, {}}}, 1, 88)
                               .block(MfxCodes::SoundBlock, 1, {G{16, {}}, G{18, {}}}, 1, 92)
                               .build());
    // This test alone lets the simulator answer.
    sim.setSilent(false);
    window->SetLocalID(kOther);
    // Byte 4 gives each block as many directory CVs as its layout has groups: 3, 1 and 2.
    offerBlocks({{0, 76, 3}, {2, 88, 1}, {3, 92, 2}});
    MfxPageIdentify &p = *window->pageIdentify;
    // Misc is left unticked, so block 2 is passed over between motor and sound.
    tickOnly({p.CheckBoxReadMotorElements, p.CheckBoxReadSoundElements});
    window->thisReadingIsPending = true;
    // Drops earlier requests, so the list below holds only the scan's.
    sim.clearRequests();
    // Starts the scan at block 0; waiting until the reading is no longer pending waits for the
    // whole chain.
    ASSERT_TRUE(window->CheckM4ValidBlockGroupEntries(0));
    ASSERT_TRUE(waitFor([&] { return !window->thisReadingIsPending; }));

    QStringList asked;
    for (const auto &r : sim.requests())
        asked << describe(r);
    // Motor's three CVs, then sound's two; misc's 89 is never asked.
    EXPECT_EQ(asked, (QStringList{"77:0:1", "78:0:1", "79:0:1", "93:0:1", "94:0:1"}));
    EXPECT_EQ(row(0, 1), (QStringList{"23 (17h)", "Speed table", "28 Bytes", "23", "28"}));
    EXPECT_EQ(directory(2)->ListCount(), 0);
    EXPECT_EQ(directory(3)->Cell(1, 2), QStringLiteral("Mode"));
    EXPECT_EQ(window->pSoundModeCV, 94);
    // Boxes 0 and 1 come from the speed table and 22 from the brake, as the single-reply cases
    // show, which leaves 23 to code 17 at CV 77.
    EXPECT_EQ(enabledBoxes(window->pageMotor->GroupBoxMotor), (QList<qint64>{0, 1, 22, 23}));
    EXPECT_FALSE(window->busy());
}

} // namespace
