// Whole structure scans of the decoders without the locomotive blocks of the
// ready 16- and 64-function decoders, over a real UDP link: an accessory
// decoder (accessory configuration and servo blocks), a locomotive decoder
// with outputs, game-world simulation, telemetry, energy buffer and SUSI, and
// the outputs block in each of its versions. What the decoder is asked, in
// order; what the directories, the model and the pages hold afterwards.
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/WaitFor.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxControls.h"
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
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace {

// The UID the simulator holds the test decoder under. openWindow removes it, re-adds it and hands
// it to the window through SetLocalID, so every request in a test goes to this one decoder.
constexpr quint32 kEndToEndUid = 0x7A10;

using Read = std::tuple<int, int, int>; // cv, index, count

// One row of a directory list as the user sees it, with the byte count.
struct DirectoryRow
{
    // Found in a list by the tag of column 0, and also used to build the expected caption, e.g. 13
    // becomes "CV 13 (Dh)".
    int cv;
    const char *code;
    QString name;
    const char *size;
    // Compared with the tag of column 3. A code the window does not know gives -1 with an empty
    // size text, as the outputs row at CV 28 shows.
    qint64 byteCount;
};

// Wires a fake central unit over a real UDP link to a simulated decoder. Each test then opens a
// programming window on that decoder, runs a scan and checks the requests and the filled lists.
class WindowMfxScanEndToEndTest : public ConnectFixture
{
protected:
    // The order matters. The base fixture and the application come first, then the UDP link to the
    // fake unit, then the simulator gets the application's tick clock before the fake unit starts
    // routing mfx requests to it.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
    }

    void TearDown() override
    {
        // The QPointer is null when a test already deleted the window, and deleting null does
        // nothing. The window goes before the base teardown closes the application.
        delete window.data();
        ConnectFixture::TearDown();
    }

    // A window as the user opens it, on a decoder of this table: every
    // locomotive box and the basic values ticked, the accessory box not.
    void openWindow(const MfxDecoderTable &table)
    {
        // Removing first means each call, including every pass of the outputs-version loop, starts
        // from only the table given under the same UID.
        sim.removeDecoder(kEndToEndUid);
        sim.addDecoder(kEndToEndUid, table);
        // The window of an earlier call is deleted before a new one is made. On the first call the
        // pointer is still null.
        delete window.data();
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->SetLocalID(kEndToEndUid);
        // Cleared after the window is set up, so reads() holds only what the scan asks and none of
        // what opening the window may have sent.
        sim.clearRequests();
    }

    // Only the boxes named ticked, so a scan reads no more than a test asks.
    void tickOnly(std::initializer_list<QCheckBox *MfxPageIdentify::*> ticked)
    {
        MfxPageIdentify *page = window->pageIdentify;
        // Unticks the nine area boxes, then the basic-values box, which kAreaBoxes leaves out.
        // After that only the boxes named are set, so a scan reads just those blocks.
        for (QCheckBox *MfxPageIdentify::*box : kAreaBoxes)
            (page->*box)->setChecked(false);
        page->CheckBoxReadBasicM4LocoValues->setChecked(false);
        for (QCheckBox *MfxPageIdentify::*box : ticked)
            (page->*box)->setChecked(true);
    }

    // The nine area boxes as member pointers, without the basic-values box. tickOnly clears them,
    // and the accessory test uses them to check which ones are ticked after the signal choice.
    static constexpr QCheckBox *MfxPageIdentify::*kAreaBoxes[] = {
        &MfxPageIdentify::CheckBoxReadMotorElements,        &MfxPageIdentify::CheckBoxReadLegacyElements,
        &MfxPageIdentify::CheckBoxReadMiscElements,         &MfxPageIdentify::CheckBoxReadSoundElements,
        &MfxPageIdentify::CheckBoxReadFuncMapElements,      &MfxPageIdentify::CheckBoxReadOutputConfigElements,
        &MfxPageIdentify::CheckBoxReadSpieleweltSim,        &MfxPageIdentify::CheckBoxReadTelemetrieInfos,
        &MfxPageIdentify::CheckBoxReadSemaphoreKonfig,
    };

    // The scan is over once no reading is pending and the window is not busy. A false return means
    // the wait ran out, which the tests turn into a failed ASSERT.
    bool scan()
    {
        window->pageIdentify->PushButtonM4RootBlockbeschreibung->click();
        return waitFor([this] { return !window->thisReadingIsPending && !window->busy(); }, 30000);
    }

    QList<Read> reads() const
    {
        QList<Read> result;
        // Only reads are kept, so a write such as the prefix byte never shows up in the compared
        // lists.
        for (const MfxDecoderSimulator::Request &r : sim.requests()) {
            if (r.kind == MfxDecoderSimulator::Request::Kind::Read)
                result.append({r.cv, r.index, r.count});
        }
        return result;
    }

    // What a scan asks before the directories: root description, root
    // elements, group offsets, then the descriptions in offset order.
    static QList<Read> structureReads(int elements, int blocksCv, std::initializer_list<int> starts)
    {
        // The expected list, built up step by step. For example, structureReads(6, 4, {servo,
        // config}) gives {0,0,6}, then {1..6,0,1}, then {4,1,16}, then {servo,0,6} and
        // {config,0,6}, ten reads in all.
        QList<Read> expected{{0, 0, 6}};
        for (int cv = 1; cv <= elements; ++cv)
            expected.append({cv, 0, 1});
        // The group offsets, 16 bytes from index 1 of the CV the Blocks element sits at.
        expected.append({blocksCv, 1, 16});
        for (const int start : starts)
            expected.append({start, 0, 6});
        return expected;
    }

    static void appendTypeCodeReads(QList<Read> &reads, int start, int count)
    {
        // One type-code read per directory entry, from the CV after the block start. For example,
        // start 76 and count 3 give CVs 77, 78 and 79.
        for (int cv = start + 1; cv <= start + count; ++cv)
            reads.append({cv, 0, 1});
    }

    // Indexed by block type, for example 7 for outputs and 9 for the accessory configuration.
    ListBoxExt *directory(int block) const { return window->pageIdentify->ListboxM4Directory(block); }

    // The row of cv in a directory list, found by its column-0 tag.
    static qint64 rowOf(const ListBoxExt *list, int cv)
    {
        // A linear search by tag. It returns -1 when no row carries the CV, and expectRows asserts
        // against that.
        for (qint64 r = 0; r < list->ListCount(); ++r) {
            if (list->CellTag(r, 0).toLongLong() == cv)
                return r;
        }
        return -1;
    }

    static void expectRows(const ListBoxExt *list, const QList<DirectoryRow> &rows)
    {
        // ASSERT inside a void helper leaves only this helper on failure, so the calling test goes
        // on with its next check.
        ASSERT_TRUE(list);
        for (const DirectoryRow &expected : rows) {
            // Labels every failure below with the CV of the expected row.
            SCOPED_TRACE(expected.cv);
            const qint64 r = rowOf(list, expected.cv);
            ASSERT_GE(r, 0);
            EXPECT_EQ(list->Cell(r, 0),
                      QStringLiteral("CV %1 (%2h)").arg(expected.cv).arg(QString::number(expected.cv, 16).toUpper()));
            EXPECT_EQ(list->Cell(r, 1), QLatin1String(expected.code));
            EXPECT_EQ(list->Cell(r, 2), expected.name);
            EXPECT_EQ(list->Cell(r, 3), QLatin1String(expected.size));
            // The byte count lives in the tag of column 3, apart from the size text shown in the
            // cell.
            EXPECT_EQ(list->CellTag(r, 3).toLongLong(), expected.byteCount);
        }
    }

    // The central unit at the far end of the UDP link. It forwards mfx requests to sim.
    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    // A QPointer, so it turns null when the window is deleted, and the later deletes in openWindow
    // and TearDown stay harmless.
    QPointer<WindowMfxProgramming> window;
};

// The help tag of a button the scan bound; empty when it is unbound.
template <typename Button, int N>
QString helpTag(const ControlArray<Button, N> &buttons, qsizetype i)
{
    // ControlArray returns null for a slot the scan never bound. The placeholder text then names
    // the index in the failure message instead of dereferencing null.
    const Button *button = buttons(i);
    return button ? button->toolTip() : QStringLiteral("no button %1").arg(i);
}

// Reports false both for a missing box and for a disabled one.
template <typename Box, int N>
bool enabled(const ControlArray<Box, N> &boxes, qsizetype i)
{
    const Box *box = boxes(i);
    return box && box->isEnabled();
}

// The accessory decoder's servo block lies before its configuration block,
// but block type 9 is read before type 10.
TEST_F(WindowMfxScanEndToEndTest, AccessoryDecoderScanReadsConfigurationThenServoAndBindsTheirControls)
{
    openWindow(MfxDecoders::accessory());
    // Choosing the signal decoder changes the ticks. The loop below expects the accessory box to
    // be the only area box ticked.
    window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(1)->click();
    for (QCheckBox *MfxPageIdentify::*box : kAreaBoxes)
        EXPECT_EQ((window->pageIdentify->*box)->isChecked(), box == &MfxPageIdentify::CheckBoxReadSemaphoreKonfig);
    ASSERT_TRUE(scan());

    // After the directories the basic values: the name; the decoder has no
    // target, analog or mapping group to read.
    const int config = MfxDecoders::kAccessoryConfigStartCv;
    const int servo = MfxDecoders::kAccessoryServoStartCv;
    // Six root elements, Blocks at CV 4. The descriptions come in offset order, so servo is read
    // before config.
    QList<Read> expected = structureReads(6, 4, {servo, config});
    // The directories go by block type instead: configuration (9) before servo (10), even though
    // the servo block lies at lower CVs.
    appendTypeCodeReads(expected, config, 15);
    appendTypeCodeReads(expected, servo, 3);
    // The name, 16 bytes from index 1 of CV 5.
    expected.append({5, 1, 16});
    EXPECT_EQ(reads(), expected);
    EXPECT_EQ(window->GetBlockStartCV(9), config);
    EXPECT_EQ(window->GetBlockCount(9), 15);
    EXPECT_EQ(window->GetBlockStartCV(10), servo);
    EXPECT_EQ(window->GetBlockCount(10), 3);

    // Codes 17, 18, 16, 22, 25, 32, 33, 21, 23, 24, 34, 19, 20, 35, 36 from CV 13.
    expectRows(directory(9), {
                                 {13, "17 (11h)", QStringLiteral("Address"), "2 Bytes", 2},
                                 {15, "16 (10h)", QStringLiteral("Flags"), "1 Byte", 1},
                                 {18, "32 (20h)", QStringLiteral("Konfiguration"), "8 Bytes", 8},
                                 {21, "23 (17h)", QStringLiteral("Fl\u00FCgel-Offset"), "2 Bytes", 2},
                                 {22, "24 (18h)", QStringLiteral("Fl\u00FCgel-Kalibrierung"), "2 Bytes", 2},
                                 {24, "19 (13h)", QStringLiteral("Automaten"), "4 Bytes", 4},
                                 {25, "20 (14h)", QStringLiteral("Automat-Typ"), "1 Byte", 1},
                                 {26, "35 (23h)", QStringLiteral("Turnt. sidings"), "30 Bytes", 30},
                                 {27, "36 (24h)", QStringLiteral("Turnt. position"), "2 Bytes", 2},
                             });
    expectRows(directory(10), {
                                  {9, "16 (10h)", QStringLiteral("St\u00FCtz. pro Int."), "1 Byte", 1},
                                  {10, "17 (11h)", QStringLiteral("Servo left"), "32 Bytes", 32},
                                  {11, "18 (12h)", QStringLiteral("Servo right"), "32 Bytes", 32},
                              });

    // Every group that has a property points it at its CV.
    const std::pair<qint64 MfxConfigModel::*, int> properties[] = {
        {&MfxConfigModel::pSemaphoreKonfigAddrCV, 13},
        {&MfxConfigModel::pSemaphoreKonfigSubAddrCV, 14},
        {&MfxConfigModel::pSemaphoreKonfigFlagsCV, 15},
        {&MfxConfigModel::pSemaphoreKonfigLEDPWMCV, 16},
        {&MfxConfigModel::pSemaphoreKonfigMastTypCV, 17},
        {&MfxConfigModel::pSemaphoreKonfigKonfigurationCV, 18},
        {&MfxConfigModel::pSemaphoreKonfigVorsignalAddrCV, 19},
        {&MfxConfigModel::pSemaphoreKonfigBewegungCV, 20},
        {&MfxConfigModel::pSemaphoreKonfigFluegelOffsetCV, 21},
        {&MfxConfigModel::pSemaphoreKonfigFluegelKalibrCV, 22},
        {&MfxConfigModel::pSemaphoreKonfigModusPresetM83CV, 23},
        {&MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV, 26},
        {&MfxConfigModel::pSemaphoreKonfigDrehscheibePositionCV, 27},
        {&MfxConfigModel::pSemaphoreServoStuetzProIntCV, 9},
    };
    // The window is an MfxConfigModel, so each member pointer applies to it directly and must hold
    // the CV of its group.
    for (const auto &[property, cv] : properties)
        EXPECT_EQ((*window).*property, cv);
    // Slot 0 holds the left servo group and slot 1 the right one, one CV apart.
    EXPECT_EQ(window->pSemaphoreServoServoCV[0], 10);
    EXPECT_EQ(window->pSemaphoreServoServoCV[1], 11);

    // The signal page: the configuration over boxes 7-14 one byte each, the
    // address one box of two bytes, the sidings one box of 30.
    const MfxPageSignal *signal = window->pageSignal;
    // All 23 boxes, 0 to 22, must be enabled after the scan.
    for (qsizetype box = 0; box <= 22; ++box)
        EXPECT_TRUE(enabled(signal->GroupBoxSemaphoreKonfig, box)) << box;
    EXPECT_EQ(helpTag(signal->PushButtonSemaphoreKonfigReadCV, 0), QStringLiteral("CV 13, Idx 1 - 2"));
    // Boxes 7 to 14 split the 8-byte configuration at CV 18 into one index each. Box 7 gets index
    // 1, so box 14 gets index 8, as the write button below shows.
    EXPECT_EQ(helpTag(signal->PushButtonSemaphoreKonfigReadCV, 7), QStringLiteral("CV 18, Idx 1"));
    EXPECT_EQ(helpTag(signal->PushButtonSemaphoreKonfigWriteCV, 14), QStringLiteral("CV 18, Idx 8"));
    EXPECT_EQ(helpTag(signal->PushButtonSemaphoreKonfigReadCV, 17), QStringLiteral("CV 21, Idx 2"));
    // Box 22 covers the 30-byte sidings group in one read of indexes 1 to 30.
    EXPECT_EQ(helpTag(signal->PushButtonSemaphoreKonfigReadCV, 22), QStringLiteral("CV 26, Idx 1 - 30"));
    const MfxPageServo *servoPage = window->pageServo;
    for (qsizetype box = 0; box < 3; ++box)
        EXPECT_TRUE(enabled(servoPage->GroupBoxSemaphoreServo, box)) << box;
    EXPECT_EQ(helpTag(servoPage->PushButtonSemaphoreServoReadCV, 0), QStringLiteral("CV 9, Idx 1"));
    EXPECT_EQ(helpTag(servoPage->PushButtonServoReadAllServoCV, 1), QStringLiteral("CV 11, Idx 1 - 32"));
    EXPECT_EQ(helpTag(servoPage->PushButtonServoWriteSelectedServoCV, 0), QStringLiteral("CV 10, Idx 1 - 32"));

    // The scan must leave neither the busy state nor the pending flag behind.
    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->thisReadingIsPending);
}

// Blocks in CV order motor, outputs, telemetry, SUSI, game world, energy are
// read in the order of their types: 0, 7, 8, 11, 12, 13.
TEST_F(WindowMfxScanEndToEndTest, PlayWorldDecoderScanReadsEveryBlockByTypeAndFillsItsPages)
{
    openWindow(MfxDecoders::playWorldLoco());
    // This decoder has no type 9 or 10 block, so the ticked box adds no reads to the list below.
    window->pageIdentify->CheckBoxReadSemaphoreKonfig->setChecked(true); // blocks 9 and 10 are passed over
    ASSERT_TRUE(scan());

    using namespace MfxDecoders;
    // Seven root elements, Blocks at CV 5. The six descriptions are read in CV order.
    QList<Read> expected = structureReads(7, 5,
                                          {kPlayWorldMotorStartCv, kPlayWorldOutputsStartCv,
                                           kPlayWorldTelemetryStartCv, kPlayWorldSusiStartCv,
                                           kPlayWorldGameWorldStartCv, kPlayWorldEnergyStartCv});
    // Directories in type order: motor 0, outputs 7, game world 8, telemetry 11, energy 12, SUSI
    // 13.
    appendTypeCodeReads(expected, kPlayWorldMotorStartCv, 8);
    appendTypeCodeReads(expected, kPlayWorldOutputsStartCv, kOutputsGroupCount);
    appendTypeCodeReads(expected, kPlayWorldGameWorldStartCv, 12);
    appendTypeCodeReads(expected, kPlayWorldTelemetryStartCv, 4);
    appendTypeCodeReads(expected, kPlayWorldEnergyStartCv, 5);
    appendTypeCodeReads(expected, kPlayWorldSusiStartCv, 6);
    // The basic values: name and target; no analog or mapping group.
    expected.append({6, 1, 16});
    expected.append({4, 1, 8});
    EXPECT_EQ(reads(), expected);

    // Game world 26, 16, 17, 18, 25, 19, 20, 21, 22, 23, 24, 27 from CV 53;
    // telemetry 16-19 from 37; energy 16-20 from 69; SUSI 16, 20, 21, 17,
    // 18, 19 from 45; outputs of version 2 from 21.
    expectRows(directory(8), {
                                 {53, "26 (1Ah)", QStringLiteral("Plus-Mode"), "1 Byte", 1},
                                 {54, "16 (10h)", QStringLiteral("Fuel actual"), "3 Bytes", 3},
                                 {55, "17 (11h)", QStringLiteral("Fuel capacity"), "6 Bytes", 6},
                                 {60, "21 (15h)", QStringLiteral("Seconds"), "4 Bytes", 4},
                                 {64, "27 (1Bh)", QStringLiteral("Fahrpulttyp"), "2 Bytes", 2},
                             });
    expectRows(directory(11), {
                                  {37, "16 (10h)", QStringLiteral("Betriebsdauer"), "4 Bytes", 4},
                                  {40, "19 (13h)", QStringLiteral("Empfangsfehler"), "2 Bytes", 2},
                              });
    expectRows(directory(12), {
                                  {69, "16 (10h)", QStringLiteral("Energy Flags"), "4 Bytes", 4},
                                  {72, "19 (13h)", QStringLiteral("Energy Pegel"), "1 Byte", 1},
                                  {73, "20 (14h)", QStringLiteral("Energy WaitBuffer"), "2 Bytes", 2},
                              });
    expectRows(directory(13), {
                                  {45, "16 (10h)", QStringLiteral("Susi Teilnehmer"), "1 Byte", 1},
                                  {47, "21 (15h)", QStringLiteral("Susi CV 1021"), "1 Byte", 1},
                                  {49, "18 (12h)", QStringLiteral("Susi Slave #2"), "40 Bytes", 40},
                              });
    // CV 28 carries code 27, which the outputs block does not know. It gets "unknown", an empty
    // size and a byte count of -1.
    expectRows(directory(7), {
                                 {21, "16 (10h)", QStringLiteral("Physical"), "4 Bytes", 4},
                                 {24, "17 (11h)", QStringLiteral("Logical"), "2 Bytes", 2},
                                 {27, "21 (15h)", QStringLiteral("Light Hobby"), "1 Byte", 1},
                                 {28, "27 (1Bh)", QStringLiteral("unknown"), "", -1},
                                 {35, "26 (1Ah)", QStringLiteral("Bus-Function v4"), "2 Bytes", 2},
                             });

    const std::pair<qint64 MfxConfigModel::*, int> properties[] = {
        {&MfxConfigModel::pSpieleweltSimPlusModeCV, 53},
        {&MfxConfigModel::pSpieleweltSimFuelActualCV, 54},
        {&MfxConfigModel::pSpieleweltSimFuelCapacityCV, 55},
        {&MfxConfigModel::pSpieleweltSimFuelFaktorCV, 56},
        {&MfxConfigModel::pSpieleweltSimFuelIntervallCV, 57},
        {&MfxConfigModel::pSpieleweltSimNotlaufschwelleCV, 58},
        {&MfxConfigModel::pSpieleweltSimNotlaufgeschwindigkeitCV, 59},
        {&MfxConfigModel::pSpieleweltSimFahrdauerCV, 60},
        {&MfxConfigModel::pSpieleweltSimWegstreckeCV, 61},
        {&MfxConfigModel::pSpieleweltSimLastCV, 62},
        {&MfxConfigModel::pSpieleweltSimGearCV, 63},
        {&MfxConfigModel::pSpieleweltSimFahrpulttypCV, 64},
        {&MfxConfigModel::pTelemetryBetriebsdauerCV, 37},
        {&MfxConfigModel::pTelemetryFahrdauerCV, 38},
        {&MfxConfigModel::pTelemetryWegstreckeCV, 39},
        {&MfxConfigModel::pTelemetryEmpfangsfehlerCV, 40},
        {&MfxConfigModel::pEnergyConfigFlagsCV, 69},
        {&MfxConfigModel::pEnergyWegeCV, 70},
        {&MfxConfigModel::pEnergyZeitenCV, 71},
        {&MfxConfigModel::pEnergyFaktorCV, 72},
        {&MfxConfigModel::pEnergyWaitCV, 73},
        {&MfxConfigModel::pSusiTeilnehmerNrCV, 45},
        {&MfxConfigModel::pSusiCV1020CV, 46},
        {&MfxConfigModel::pSusiCV1021CV, 47},
    };
    for (const auto &[property, cv] : properties)
        EXPECT_EQ((*window).*property, cv) << cv;
    // Slot 0 stays -1. The slave groups with codes 17, 18 and 19 at CVs 48 to 50 fill slots 1 to
    // 3, matching "Susi Slave #2" at CV 49.
    EXPECT_EQ(window->pSusiSlaveCV[0], -1);
    EXPECT_EQ(window->pSusiSlaveCV[1], 48);
    EXPECT_EQ(window->pSusiSlaveCV[2], 49);
    EXPECT_EQ(window->pSusiSlaveCV[3], 50);

    // Every group box of the four pages is on; spot checks of the bindings.
    for (qsizetype box = 0; box < 12; ++box)
        EXPECT_TRUE(enabled(window->pagePlus->GroupBoxSpieleweltSim, box)) << "game world " << box;
    for (qsizetype box = 0; box < 4; ++box)
        EXPECT_TRUE(enabled(window->pageTelemetry->GroupBoxTelemetry, box)) << "telemetry " << box;
    for (qsizetype box = 0; box < 5; ++box)
        EXPECT_TRUE(enabled(window->pageEnergy->GroupBoxEnergy, box)) << "energy " << box;
    for (qsizetype box = 0; box < 6; ++box)
        EXPECT_TRUE(enabled(window->pageSusi->GroupBoxSUSI, box)) << "SUSI " << box;
    // Button 3 is Empfangsfehler, whose 2 bytes give indexes 1 to 2.
    EXPECT_EQ(helpTag(window->pageTelemetry->PushButtonTelemetryReadCV, 3), QStringLiteral("CV 40, Idx 1 - 2"));
    EXPECT_EQ(helpTag(window->pageSusi->PushButtonSusiReadCV, 4), QStringLiteral("CV 49, Idx 1 - 40"));
    EXPECT_EQ(helpTag(window->pageSusi->PushButtonSusiWriteCV, 1), QStringLiteral("CV 46, Idx 1"));

    // The outputs page: one row per known output, numbered by CV, the
    // unknown code leaving #08 out.
    const ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
    ASSERT_TRUE(outputs);
    // One row fewer than there are groups, because the unknown group at CV 28 (#08) gets no row.
    // Rows after it shift down by one, so row 7 is #09.
    ASSERT_EQ(outputs->ListCount(), kOutputsGroupCount - 1);
    const struct
    {
        qint64 row;
        const char *number;
        const char *name;
        int kind;
        qint64 bytes;
    } outputRows[] = {
        {0, "#01", "Light front", 16, 4}, {1, "#02", "Light back", 16, 4}, {2, "#03", "AUX1", 16, 4},
        {4, "#05", "Sound-Slot 1", 18, 2}, {5, "#06", "Sound-Slot 2", 18, 2}, {7, "#09", "Servo  #1", 19, 2},
        {13, "#15", "'Bus-Function' #1", 26, 2},
    };
    for (const auto &o : outputRows) {
        SCOPED_TRACE(o.number);
        EXPECT_EQ(outputs->Cell(o.row, 0), QLatin1String(o.number));
        // The digits after '#' are the offset from the block start. The outputs directory begins
        // at CV 21 with #01, so the start is 20 and "#09" is tagged CV 29.
        EXPECT_EQ(outputs->CellTag(o.row, 0).toLongLong(), kPlayWorldOutputsStartCv + QByteArray(o.number + 1).toInt());
        EXPECT_EQ(outputs->Cell(o.row, 1), QLatin1String(o.name));
        // The tag of column 2 is the output's type code, and the tag of column 3 its byte count
        // for reads and writes.
        EXPECT_EQ(outputs->CellTag(o.row, 2).toLongLong(), o.kind);
        EXPECT_EQ(outputs->CellTag(o.row, 3).toLongLong(), o.bytes);
    }
    // Both buttons turn on only after the scan found the outputs block.
    EXPECT_TRUE(window->pageOutputs->PushButtonOutputsReadAllCVs->isEnabled());
    EXPECT_TRUE(window->pageOutputs->PushButtonOutputsWriteSelectedCVs->isEnabled());

    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->thisReadingIsPending);
}

// Each version of the outputs block: the directory's names and sizes and the
// byte counts the outputs page keeps for the reads and writes.
TEST_F(WindowMfxScanEndToEndTest, OutputsBlockOfEachVersionListsItsOutputsWithTheirByteCounts)
{
    // The expected names and sizes of directory rows 0 (physical) and 3 (logical) for each block
    // version.
    const struct
    {
        int version;
        const char *physical;
        const char *physicalSize;
        const char *logical;
        const char *logicalSize;
    } versions[] = {
        {1, "Physical", "3 Bytes", "Logical", "2 Bytes"},
        {2, "Physical", "4 Bytes", "Logical", "2 Bytes"},
        {3, "Physical v4", "6 Bytes", "Logical v4", "3 Bytes"},
    };
    for (const auto &v : versions) {
        SCOPED_TRACE(v.version);
        // Each pass replaces both the decoder and the window, so nothing carries over from the
        // version before.
        openWindow(MfxDecoders::locoWithOutputs(v.version));
        // Only the outputs area is ticked and the basic values are off, so the outputs directory
        // reads are the scan's last reads.
        tickOnly({&MfxPageIdentify::CheckBoxReadOutputConfigElements});
        ASSERT_TRUE(scan());

        QList<Read> directoryReads;
        // The outputs block starts at CV 124 in these tables, so its directory is read from CV 125
        // on.
        appendTypeCodeReads(directoryReads, 124, MfxDecoders::kOutputsGroupCount);
        const QList<Read> all = reads();
        ASSERT_GE(all.size(), directoryReads.size());
        // Only the tail is compared, because the structure reads before it are covered by the
        // other tests.
        EXPECT_EQ(all.mid(all.size() - directoryReads.size()), directoryReads);

        const ListBoxExt *list = directory(7);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Cell(0, 2), QLatin1String(v.physical));
        EXPECT_EQ(list->Cell(0, 3), QLatin1String(v.physicalSize));
        EXPECT_EQ(list->Cell(3, 2), QLatin1String(v.logical));
        EXPECT_EQ(list->Cell(3, 3), QLatin1String(v.logicalSize));

        const ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
        ASSERT_EQ(outputs->ListCount(), MfxDecoders::kOutputsGroupCount - 1);
        for (qint64 r = 0; r < outputs->ListCount(); ++r) {
            const int cv = int(outputs->CellTag(r, 0).toLongLong());
            // Byte 0 of each output's CV in the simulator is the type code the window must have
            // stored. value_or(0) covers a CV the table does not hold.
            const quint8 kind = sim.byte(kEndToEndUid, cv, 0).value_or(0);
            EXPECT_EQ(outputs->CellTag(r, 2).toLongLong(), kind) << r;
            // The expected byte count comes from the same table function for each code and
            // version, so every row is checked, not only sampled ones.
            EXPECT_EQ(outputs->CellTag(r, 3).toLongLong(), MfxDecoders::outputByteCount(kind, v.version)) << r;
        }
        // Each version's scan must end with the window idle before the next pass opens a new one.
        EXPECT_FALSE(window->busy());
        EXPECT_FALSE(window->thisReadingIsPending);
    }
}

} // namespace
