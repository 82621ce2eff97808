// The structure scan of the mfx window against simulated decoders over a real
// UDP link: scan start, root description, root elements, group offsets and
// block descriptions, each reply sending the next request; where it stops;
// whole scans of the ready decoders with their directories and pages; Cancel;
// the function-structure reads.
#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/RecordingPresenter.h"
#include "support/WaitFor.h"

#include "can/CANMaster13.h"
#include "core/ListBoxExt.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/WindowMfxProgramming.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <tuple>

namespace {

constexpr quint32 kScanUid = 0x4A1F;

using Read = std::tuple<int, int, int>; // cv, index, count

QList<MfxDecoderLayout::Group> groups(int count, quint8 code = 16)
{
    return QList<MfxDecoderLayout::Group>(count, MfxDecoderLayout::Group{code, bytes({1})});
}

// A small decoder: product, Blocks at CV 2, then the blocks given.
MfxDecoderLayout smallDecoder()
{
    return MfxDecoderLayout().rootElement(MfxCodes::Product, bytes({0, 0, 1, 2})).rootElement(MfxCodes::Blocks);
}

class WindowMfxScanTest : public ConnectFixture
{
protected:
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
        delete window.data();
        ConnectFixture::TearDown();
    }

    // A window as it opens, on a decoder of this table. Only the boxes named
    // are ticked, so a scan reads no more than a test asks for.
    void openWindow(const MfxDecoderTable &table, std::initializer_list<QCheckBox *MfxPageIdentify::*> ticked = {})
    {
        sim.addDecoder(kScanUid, table);
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->SetLocalID(kScanUid);
        MfxPageIdentify *page = window->pageIdentify;
        for (QCheckBox *MfxPageIdentify::*box :
             {&MfxPageIdentify::CheckBoxReadMotorElements, &MfxPageIdentify::CheckBoxReadLegacyElements,
              &MfxPageIdentify::CheckBoxReadMiscElements, &MfxPageIdentify::CheckBoxReadSoundElements,
              &MfxPageIdentify::CheckBoxReadFuncMapElements, &MfxPageIdentify::CheckBoxReadOutputConfigElements,
              &MfxPageIdentify::CheckBoxReadSpieleweltSim, &MfxPageIdentify::CheckBoxReadSemaphoreKonfig,
              &MfxPageIdentify::CheckBoxReadTelemetrieInfos, &MfxPageIdentify::CheckBoxReadBasicM4LocoValues})
            (page->*box)->setChecked(false);
        for (QCheckBox *MfxPageIdentify::*box : ticked)
            (page->*box)->setChecked(true);
        sim.clearRequests();
    }

    // Presses a button and waits until the scan it started has ended.
    bool press(QPushButton *button)
    {
        button->click();
        return waitFor([this] { return !window->thisReadingIsPending && !window->busy(); }, 20000);
    }
    bool scan() { return press(window->pageIdentify->PushButtonM4RootBlockbeschreibung); }

    QList<Read> reads() const
    {
        QList<Read> result;
        for (const MfxDecoderSimulator::Request &r : sim.requests()) {
            if (r.kind == MfxDecoderSimulator::Request::Kind::Read)
                result.append({r.cv, r.index, r.count});
        }
        return result;
    }

    // The description of the block at cv as the offset list shows it.
    QString description(int cv) const
    {
        QString text;
        for (int i = 0; i < 6; ++i)
            text += QString::number(sim.byte(kScanUid, cv, i).value_or(0), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        return text;
    }

    ListBoxExt *rootDescription() const { return window->pageIdentify->ListboxM4RootBlockbeschreibung; }
    ListBoxExt *rootElements() const { return window->pageIdentify->ListboxM4RootElements; }
    ListBoxExt *offsets() const { return window->pageIdentify->ListboxM4RootGroupOffsets; }
    static QFont cellFont(const ListBoxExt *list, int row, int column)
    {
        return list->rowItem(row) ? list->rowItem(row)->font(column) : QFont();
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// ------------------------------------------------------------ scan start

TEST_F(WindowMfxScanTest, ScanStartWritesThePrefixWarnsWakesAndAsksTheRootDescription)
{
    struct Row
    {
        const char *name;
        int prefixRow;
        bool signal;
        int prefixWritten; // -1 none
    };
    const Row rows[] = {
        {"no change", 4, false, -1},
        {"automatic", 3, false, 4},
        {"F15 with a signal decoder", 0, true, 1},
    };
    openWindow(MfxDecoders::loco16Functions());
    const QByteArray wakeUp = app().gBroadcastOutDevice->myCAN->SetMfxAccessoryWakeUp();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sim.clearRequests();
        fake.clearReceived();
        presenter->messages.clear();
        window->pageIdentify->PopupMenuPrefixByte->setCurrentIndex(row.prefixRow);
        window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(row.signal ? 1 : 0)->setChecked(true);
        ASSERT_TRUE(scan());

        const QList<MfxDecoderSimulator::Request> requests = sim.requests();
        ASSERT_FALSE(requests.isEmpty());
        qsizetype first = 0;
        if (row.prefixWritten >= 0) {
            EXPECT_EQ(requests.at(0).kind, MfxDecoderSimulator::Request::Kind::Write);
            EXPECT_EQ(std::tuple(requests.at(0).cv, requests.at(0).index, requests.at(0).value),
                      std::tuple(0, 0, row.prefixWritten));
            first = 1;
        }
        ASSERT_GT(requests.size(), first);
        EXPECT_EQ(requests.at(first).kind, MfxDecoderSimulator::Request::Kind::Read);
        EXPECT_EQ(std::tuple(requests.at(first).cv, requests.at(first).index, requests.at(first).count),
                  std::tuple(0, 0, 6));

        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_TRUE(presenter->messages.at(0).startsWith(
            QStringLiteral("Please ensure that the CV-programming dialog is not active in the CS2 itself!")));
        EXPECT_EQ(presenter->messages.at(0).contains(QStringLiteral("'Keyboard'")), row.signal);

        // The wake-up goes out before the first read.
        const QList<QByteArray> frames = fake.received();
        const qsizetype wake = frames.indexOf(wakeUp);
        EXPECT_EQ(wake >= 0, row.signal);
        if (row.signal) {
            const qsizetype firstRead = std::find_if(frames.cbegin(), frames.cend(), [](const QByteArray &f) {
                                            return f.size() == 13 && quint8(f.at(1)) == 0x0E;
                                        }) - frames.cbegin();
            EXPECT_LT(wake, firstRead);
        }
    }
}

TEST_F(WindowMfxScanTest, AnInvalidAddressStartsNothing)
{
    openWindow(MfxDecoders::loco16Functions());
    window->EditValueMainAddr->setText(QStringLiteral("12"));
    window->pageIdentify->PushButtonM4RootBlockbeschreibung->click();
    window->pageIdentify->PushButtonM4ShortWayMotor->click();
    EXPECT_FALSE(window->thisReadingIsPending);
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(window->HinweisTextSchreibErfolg->text(), QStringLiteral("No valid M4-address."));
}

// ---------------------------------------------------- root to descriptions

TEST_F(WindowMfxScanTest, ScanReadsRootElementsOffsetsAndDescriptionsOneRequestAtATime)
{
    openWindow(MfxDecoders::loco16Functions());
    ASSERT_TRUE(scan());

    QList<Read> expected{{0, 0, 6}};
    for (int cv = 1; cv <= 6; ++cv)
        expected.append({cv, 0, 1});
    expected.append({4, 1, 16});
    for (const int cv : MfxDecoders::kShortWayStartCvs)
        expected.append({cv, 0, 6});
    EXPECT_EQ(reads(), expected);

    const QStringList descriptionBytes{"1", "1", "1", "0", "0", "6"};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(rootDescription()->Cell(row, 1), descriptionBytes.at(row)) << row;

    ASSERT_EQ(rootElements()->ListCount(), 6);
    const QStringList codes{"16 (10h)", "17 (11h)", "20 (14h)", "23 (17h)", "24 (18h)", "25 (19h)"};
    const QStringList names{"Product", "Production", "Protocol", "Blocks", "Name", "User"};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rootElements()->Cell(row, 0), QStringLiteral("CV %1").arg(row + 1));
        EXPECT_EQ(rootElements()->Cell(row, 1), codes.at(row));
        EXPECT_EQ(rootElements()->Cell(row, 2), names.at(row));
        EXPECT_EQ(rootElements()->CellTag(row, 0).toLongLong(), row + 1);
    }
    EXPECT_EQ(window->pRootProduktCV, 1);
    EXPECT_EQ(window->pRootProductionCV, 2);
    EXPECT_EQ(window->pRootProtocolCV, 3);
    EXPECT_EQ(window->pIdentifiedRootGroupOffsetCV, 4);
    EXPECT_EQ(window->pRootNameCV, 5);
    EXPECT_EQ(window->pRootUserCV, 6);

    ASSERT_EQ(offsets()->ListCount(), 16);
    EXPECT_EQ(offsets()->Cell(0, 0), QStringLiteral("Block 2"));
    EXPECT_EQ(offsets()->Cell(0, 1), QStringLiteral("3h => CV 12"));
    EXPECT_EQ(offsets()->Cell(3, 1), QStringLiteral("13h => CV 76"));
    EXPECT_EQ(offsets()->CellTag(3, 1).toLongLong(), 76);
    EXPECT_EQ(offsets()->Cell(3, 2), description(76));
    EXPECT_EQ(offsets()->CellTag(3, 3).toLongLong(), sim.byte(kScanUid, 76, 4).value_or(0));
    EXPECT_EQ(offsets()->CellTag(3, 2).toLongLong(), sim.byte(kScanUid, 76, 5).value_or(0));
    EXPECT_FALSE(cellFont(offsets(), 3, 0).italic());
    // An offset of 0: no block, no caption.
    EXPECT_TRUE(offsets()->Cell(9, 0).isEmpty());
    EXPECT_TRUE(offsets()->Cell(9, 1).isEmpty());
    EXPECT_EQ(offsets()->CellTag(9, 1).toLongLong(), -1);
    EXPECT_TRUE(cellFont(offsets(), 9, 0).italic());

    // Nothing ticked: no block is started, and the scan is over.
    EXPECT_FALSE(cellFont(offsets(), 3, 0).bold());
    EXPECT_EQ(window->pWaitingForThisCVBlockDescription, -1);
    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->thisReadingIsPending);
}

// Every early end leaves a window that is not busy and runs no scan.
TEST_F(WindowMfxScanTest, ScansStopWhereTheStructureEnds)
{
    struct Row
    {
        const char *name;
        MfxDecoderTable table;
        QList<Read> reads;
        qint64 rootElementRows;
    };
    const MfxDecoderTable motorOnly = smallDecoder().block(MfxCodes::MotorBlock, 1, groups(3), 1, 12).build();
    MfxDecoderTable rootByte2 = motorOnly;
    rootByte2.insert({0, 2}, 2);
    MfxDecoderTable noElements = motorOnly;
    noElements.insert({0, 5}, 0);
    MfxDecoderTable noBlocksElement = motorOnly;
    noBlocksElement.insert({2, 0}, 40);
    MfxDecoderTable firstOffsetZero = motorOnly;
    firstOffsetZero.insert({2, 1}, 0);
    const Row rows[] = {
        {"root description 1, 1, 2", rootByte2, {{0, 0, 6}}, 0},
        {"no root element", noElements, {{0, 0, 6}}, 0},
        {"no Blocks element", noBlocksElement, {{0, 0, 6}, {1, 0, 1}, {2, 0, 1}}, 2},
        {"first offset 0", firstOffsetZero, {{0, 0, 6}, {1, 0, 1}, {2, 0, 1}, {2, 1, 16}}, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sim.removeDecoder(kScanUid);
        openWindow(row.table, {&MfxPageIdentify::CheckBoxReadMotorElements});
        ASSERT_TRUE(scan());
        EXPECT_EQ(reads(), row.reads);
        EXPECT_EQ(rootElements()->ListCount(), row.rootElementRows);
        EXPECT_EQ(window->GetBlockStartCV(0), -1);
        delete window.data();
    }
}

TEST_F(WindowMfxScanTest, BlocksElementFirstReadsTheOffsetsFromCv1)
{
    openWindow(MfxDecoderLayout()
                   .rootElement(MfxCodes::Blocks)
                   .rootElement(MfxCodes::Product)
                   .block(MfxCodes::LegacyBlock, 1, groups(2), 1, 8)
                   .build());
    ASSERT_TRUE(scan());
    EXPECT_EQ(reads(), (QList<Read>{{0, 0, 6}, {1, 0, 1}, {2, 0, 1}, {1, 1, 16}, {8, 0, 6}}));
    EXPECT_EQ(window->pIdentifiedRootGroupOffsetCV, 1);
    EXPECT_EQ(offsets()->Cell(0, 1), QStringLiteral("2h => CV 8"));
}

// The first chosen block is looked for by its identify string; the row of the
// block found turns bold and its directory is asked for.
TEST_F(WindowMfxScanTest, FirstBlockIsFoundByItsIdentifyString)
{
    // An unknown kind at CV 8, two motor blocks at 12 and 20; the first wins.
    openWindow(smallDecoder()
                   .block(0x11, 1, groups(1), 1, 8)
                   .block(MfxCodes::MotorBlock, 2, groups(2), 1, 12)
                   .block(MfxCodes::MotorBlock, 1, groups(3), 1, 20)
                   .build(),
               {&MfxPageIdentify::CheckBoxReadMotorElements});
    // The directory's replies are lost, so the scan stops at its first CV.
    sim.silenceAddress(kScanUid, 13, 0);
    window->pageIdentify->PushButtonM4RootBlockbeschreibung->click();
    ASSERT_TRUE(waitFor([this] { return reads().contains(Read{13, 0, 1}); }));

    EXPECT_EQ(offsets()->Cell(0, 2), QStringLiteral("011101000101"));
    EXPECT_FALSE(cellFont(offsets(), 0, 0).bold());
    EXPECT_FALSE(cellFont(offsets(), 0, 0).italic());
    EXPECT_TRUE(cellFont(offsets(), 1, 0).bold());
    EXPECT_FALSE(cellFont(offsets(), 2, 0).bold());
    EXPECT_EQ(window->GetBlockStartCV(0), 12);
    EXPECT_EQ(window->GetBlockCount(0), 2);
    EXPECT_EQ(window->GetBlockGroupSize(0), 1);
    EXPECT_EQ(window->GetBlockVersion(0), 2);
    ListBoxExt *directory = window->pageIdentify->ListboxM4Directory(0);
    ASSERT_EQ(directory->ListCount(), 1);
    EXPECT_EQ(directory->Cell(0, 0), QStringLiteral("CV 13 (Dh)"));
    EXPECT_TRUE(window->thisReadingIsPending);
}

// A description whose byte 4 was lost gives a block without CVs: the search
// goes on to the next chosen type, and with none left the scan ends.
TEST_F(WindowMfxScanTest, BlockWithoutByte4IsPassedOver)
{
    openWindow(smallDecoder().block(MfxCodes::MotorBlock, 1, groups(3), 1, 12).build(),
               {&MfxPageIdentify::CheckBoxReadMotorElements});
    sim.silenceAddress(kScanUid, 12, 4);
    ASSERT_TRUE(scan());
    EXPECT_EQ(window->GetBlockStartCV(0), 12);
    EXPECT_EQ(window->GetBlockCount(0), -1);
    EXPECT_EQ(reads().last(), (Read{12, 0, 6}));
    EXPECT_EQ(offsets()->Cell(0, 2), QStringLiteral("0105010001"));
}

// ------------------------------------------------------------ short ways

TEST_F(WindowMfxScanTest, MotorShortWayStartsAtTheDescriptionsAndReadsTheWholeDirectory)
{
    openWindow(MfxDecoders::loco16Functions(), {&MfxPageIdentify::CheckBoxReadMotorElements});
    window->ResponseToUserCancellation(); // a Cancel left from earlier must not stop it
    ASSERT_TRUE(press(window->pageIdentify->PushButtonM4ShortWayMotor));

    EXPECT_TRUE(presenter->messages.isEmpty());
    ASSERT_EQ(offsets()->ListCount(), 4);
    const QStringList texts{"3h => CV 12", "4h => CV 16", "5h => CV 20", "13h => CV 76"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(offsets()->Cell(row, 0), QStringLiteral("Block %1").arg(row + 2));
        EXPECT_EQ(offsets()->Cell(row, 1), texts.at(row));
        EXPECT_EQ(offsets()->CellTag(row, 1).toLongLong(), qint64(texts.at(row).split(' ').last().toInt()));
    }
    EXPECT_EQ(rootElements()->ListCount(), 0);
    EXPECT_EQ(window->pRootProduktCV, -1);

    const QList<Read> all = reads();
    ASSERT_GE(all.size(), 5);
    EXPECT_EQ(all.mid(0, 4), (QList<Read>{{12, 0, 6}, {16, 0, 6}, {20, 0, 6}, {76, 0, 6}}));
    // The scan flag is set, so the motor directory is read to its end, not
    // only its first CV.
    const qint64 count = window->GetBlockCount(0);
    ASSERT_GT(count, 1);
    for (qint64 cv = 77; cv <= 76 + count; ++cv)
        EXPECT_TRUE(all.contains(Read{int(cv), 0, 1})) << cv;
}

TEST_F(WindowMfxScanTest, GameWorldShortWayIsHiddenAndUsesNineOffsets)
{
    openWindow(MfxDecoders::loco16Functions());
    EXPECT_TRUE(window->pageIdentify->PushButtonM4ShortWayspieleweltSim->isHidden());
    window->PushButtonM4ShortWayspieleweltSim_Action();
    ASSERT_TRUE(waitFor([this] { return !window->thisReadingIsPending && !window->busy(); }, 20000));
    QList<Read> expected;
    for (const int cv : MfxDecoders::kShortWayStartCvs)
        expected.append({cv, 0, 6});
    EXPECT_EQ(reads(), expected);
    EXPECT_EQ(offsets()->Cell(8, 0), QStringLiteral("Block 10"));
    EXPECT_EQ(offsets()->Cell(8, 1), QStringLiteral("24h => CV 144"));
}

// ------------------------------------------------------ handlers directly

TEST_F(WindowMfxScanTest, RootDescriptionHandlerRunsItsStepAtTheLastIndex)
{
    openWindow(MfxDecoders::loco16Functions());
    window->thisReadingIsPending = true;
    // Out of order; the step waits for index 5 and then reads 1, 1, 2.
    for (const auto &[index, value] : {std::pair{2, 2}, {0, 1}, {6, 9}, {-1, 9}, {1, 1}})
        window->SetMFXRootBlockbeschreibung(index, value);
    EXPECT_TRUE(window->thisReadingIsPending);
    window->SetMFXRootBlockbeschreibung(5, 4);
    EXPECT_EQ(rootDescription()->ListCount(), 6);
    EXPECT_EQ(rootDescription()->Cell(2, 1), QStringLiteral("2"));
    EXPECT_EQ(rootElements()->ListCount(), 0);
    EXPECT_FALSE(window->thisReadingIsPending);
    EXPECT_TRUE(reads().isEmpty());
}

TEST_F(WindowMfxScanTest, GroupOffsetHandlerWritesItsRowAndStartsAtTheLast)
{
    openWindow(MfxDecoders::loco16Functions());
    window->InitListBoxM4RootGroupOffsets();
    window->SetMFXGroupOffsets(1, 0x13);
    window->SetMFXGroupOffsets(5, 0);
    window->SetMFXGroupOffsets(17, 0x20);
    window->SetMFXGroupOffsets(0, 0x20);
    EXPECT_EQ(offsets()->Cell(0, 1), QStringLiteral("13h => CV 76"));
    EXPECT_EQ(offsets()->CellTag(0, 1).toLongLong(), 76);
    EXPECT_TRUE(offsets()->Cell(4, 0).isEmpty());
    EXPECT_EQ(offsets()->CellTag(4, 1).toLongLong(), -1);
    EXPECT_EQ(offsets()->Cell(15, 0), QStringLiteral("Block 17"));
    EXPECT_TRUE(reads().isEmpty());

    // Index 16 before 15: the step runs at once and asks the first row's block.
    window->SetMFXGroupOffsets(16, 0x30);
    EXPECT_TRUE(offsets()->Cell(14, 1).isEmpty());
    EXPECT_EQ(window->pWaitingForThisCVBlockDescription, 76);
    EXPECT_FALSE(cellFont(offsets(), 0, 0).italic());
    EXPECT_TRUE(cellFont(offsets(), 1, 0).italic());
    ASSERT_TRUE(waitFor([this] { return !reads().isEmpty(); }));
    EXPECT_EQ(reads().first(), (Read{76, 0, 6}));
}

TEST_F(WindowMfxScanTest, DescriptionHandlerCollectsHexDigitsAndTags)
{
    openWindow(MfxDecoders::loco16Functions());
    window->InitListBoxM4RootGroupOffsets();
    window->SetMFXGroupOffsets(1, 3); // CV 12, the last valid row
    sim.clearRequests();
    window->pWaitingForThisCVBlockDescription = 12;
    window->SetMFXAnyBlockbeschreibung(6, 0x55);
    for (const auto &[index, value] : {std::pair{0, 1}, {1, 5}, {2, 1}, {3, 10}, {4, 2}})
        window->SetMFXAnyBlockbeschreibung(index, value);
    EXPECT_EQ(offsets()->Cell(0, 2), QStringLiteral("0105010A02"));
    EXPECT_EQ(offsets()->CellTag(0, 3).toLongLong(), 2);
    window->SetMFXAnyBlockbeschreibung(5, 255);
    EXPECT_EQ(offsets()->Cell(0, 2), QStringLiteral("0105010A02FF"));
    EXPECT_EQ(offsets()->CellTag(0, 2).toLongLong(), 255);
    // The last valid row: the first-block search ran and, with nothing ticked,
    // ended the scan.
    EXPECT_EQ(window->pWaitingForThisCVBlockDescription, -1);
    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->thisReadingIsPending);
    // A repeated byte 0 starts the text again.
    window->pWaitingForThisCVBlockDescription = 12;
    window->SetMFXAnyBlockbeschreibung(0, 1);
    EXPECT_EQ(offsets()->Cell(0, 2), QStringLiteral("01"));

    // A CV no row holds ends the phase.
    window->pWaitingForThisCVBlockDescription = 40;
    window->thisReadingIsPending = true;
    window->SetMFXAnyBlockbeschreibung(0, 1);
    EXPECT_EQ(window->pWaitingForThisCVBlockDescription, -1);
    EXPECT_FALSE(window->thisReadingIsPending);
}

// Frames carry CVs up to 1023: a block that claims more is cut there, so the
// scan never asks for a CV it cannot name.
TEST_F(WindowMfxScanTest, BlockCountIsCutAtTheLastAddressableCv)
{
    openWindow(MfxDecoders::loco16Functions(), {&MfxPageIdentify::CheckBoxReadMotorElements});
    window->InitListBoxM4RootGroupOffsets();
    window->SetMFXGroupOffsets(2, 0);
    window->pWaitingForThisCVBlockDescription = -1;
    offsets()->SetCell(0, 1, QStringLiteral("FAh => CV 1000"));
    offsets()->SetCellTag(0, 1, qint64(1000));
    offsets()->SetCell(0, 2, QStringLiteral("0105010019FF"));
    offsets()->SetCellTag(0, 3, qint64(0x19));
    offsets()->SetCellTag(0, 2, qint64(0xFF));
    window->thisReadingIsPending = true;
    EXPECT_TRUE(window->CheckM4ValidBlockGroupEntries(0));
    EXPECT_EQ(window->GetBlockCount(0), 23);
    EXPECT_EQ(window->GetBlockGroupSize(0), 255);
    EXPECT_FALSE(window->IsInBlockRange(0, 1024));
    EXPECT_TRUE(window->IsBeyondBlockRange(0, 1023));
}

// -------------------------------------------------------- whole scans

// A window as the user opens it: every box ticked but the accessory one.
TEST_F(WindowMfxScanTest, FullScansReadEveryChosenBlockInOrderAndSetUpThePages)
{
    struct Row
    {
        const char *name;
        MfxDecoderTable table;
        QList<qint64> blockOrder; // the block types as the scan reads them
    };
    const Row rows[] = {
        {"16 functions", MfxDecoders::loco16Functions(), {0, 1, 2, 4, 5, 6, 7, 8, 11}},
        {"64 functions", MfxDecoders::loco64Functions(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sim.removeDecoder(kScanUid);
        sim.addDecoder(kScanUid, row.table);
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->SetLocalID(kScanUid);
        int basicValueReads = 0;
        QObject::connect(window, &WindowMfxProgramming::basicValueReadStarted, window,
                         [&basicValueReads] { ++basicValueReads; });
        sim.clearRequests();
        ASSERT_TRUE(scan());

        // Root, elements, offsets, descriptions, then each chosen block's
        // directory CVs in a row.
        QList<Read> structure{{0, 0, 6}};
        for (int cv = 1; cv <= 6; ++cv)
            structure.append({cv, 0, 1});
        structure.append({4, 1, 16});
        for (qint64 r = 0; r < offsets()->ListCount() && !offsets()->Cell(r, 1).isEmpty(); ++r)
            structure.append({int(offsets()->CellTag(r, 1).toLongLong()), 0, 6});
        QList<Read> directories;
        for (const qint64 k : row.blockOrder) {
            ASSERT_GT(window->GetBlockCount(k), 0) << k;
            for (qint64 cv = window->GetBlockStartCV(k) + 1; cv <= window->GetBlockStartCV(k) + window->GetBlockCount(k);
                 ++cv)
                directories.append({int(cv), 0, 1});
        }
        const QList<Read> all = reads();
        ASSERT_GE(all.size(), structure.size());
        EXPECT_EQ(all.mid(0, structure.size()), structure);
        QList<Read> typeCodes;
        for (const Read &read : all.mid(structure.size())) {
            if (std::get<1>(read) == 0 && std::get<2>(read) == 1)
                typeCodes.append(read);
        }
        EXPECT_EQ(typeCodes, directories);

        // Anchors along the way.
        ListBoxExt *functionSet = window->pageIdentify->ListboxM4Directory(5);
        EXPECT_EQ(functionSet->Cell(0, 0), QStringLiteral("CV 13 (Dh)"));
        EXPECT_EQ(functionSet->CellTag(0, 0).toLongLong(), 13);
        ListBoxExt *motor = window->pageIdentify->ListboxM4Directory(0);
        EXPECT_EQ(motor->Cell(4, 0), QStringLiteral("CV 81 (51h)"));
        EXPECT_EQ(motor->Cell(4, 1), QStringLiteral("21 (15h)"));
        EXPECT_EQ(motor->Cell(4, 2), QStringLiteral("Control"));
        EXPECT_EQ(motor->Cell(4, 3), QStringLiteral("4 Bytes"));
        EXPECT_EQ(motor->CellTag(4, 3).toLongLong(), 4);
        EXPECT_EQ(offsets()->Cell(3, 2), description(76));
        for (qint64 r = 0; r < offsets()->ListCount() && !offsets()->Cell(r, 1).isEmpty(); ++r)
            EXPECT_TRUE(cellFont(offsets(), int(r), 0).bold()) << r;

        // Groups found enable their boxes and bind their buttons.
        const auto widget = [this](const char *name) {
            return window->findChild<QWidget *>(QString::fromLatin1(name));
        };
        ASSERT_TRUE(widget("GroupBoxMotor_6"));
        EXPECT_TRUE(widget("GroupBoxMotor_6")->isEnabled());
        EXPECT_EQ(widget("PushButtonMotorReadCV_6")->toolTip(), QStringLiteral("CV 81, Idx 1"));
        EXPECT_EQ(widget("PushButtonM4CmdAnalogInfoScan")->toolTip(), QStringLiteral("CV 15, Idx 1 - 3"));
        EXPECT_FALSE(widget("GroupBoxMisc_3")->isEnabled());

        // The end: nothing busy, no scan running, the basic values asked once.
        EXPECT_FALSE(window->busy());
        EXPECT_FALSE(window->thisReadingIsPending);
        EXPECT_EQ(basicValueReads, 1);
        delete window.data();
    }
}

// The mapping inputs' entries are read one pause apart once their block is
// complete; the 64-function mapping gets a row per three-byte entry.
TEST_F(WindowMfxScanTest, FullScanReadsTheMappingInputsPacedAndFillsTheMappingLists)
{
    openWindow(MfxDecoders::loco64Functions(), {&MfxPageIdentify::CheckBoxReadFuncMapElements});
    ASSERT_TRUE(scan());
    auto *list64 = window->findChild<ListBoxExt *>(QStringLiteral("ListboxFuncMapping64"));
    ASSERT_TRUE(list64);
    ASSERT_GE(list64->ListCount(), 2);
    // Block 4 starts at CV 20: the first mapping group is CV 53, 48 bytes.
    EXPECT_EQ(list64->CellTag(0, 5).toLongLong(), 53);
    EXPECT_EQ(list64->CellTag(0, 6).toLongLong(), 1);
    EXPECT_EQ(list64->CellTag(0, 4).toLongLong(), 48);
    EXPECT_EQ(list64->CellTag(1, 6).toLongLong(), 4);
    EXPECT_EQ(list64->CellTag(1, 4).toLongLong(), 45);

    sim.removeDecoder(kScanUid);
    delete window.data();
    openWindow(MfxDecoders::loco16Functions(), {&MfxPageIdentify::CheckBoxReadFuncMapElements});
    ASSERT_TRUE(scan());
    // The last entry is not followed by a pause: the scan may end before its
    // frame reached the decoder.
    QList<MfxDecoderSimulator::Request> entries;
    ASSERT_TRUE(waitFor([&] {
        entries.clear();
        for (const MfxDecoderSimulator::Request &r : sim.requests()) {
            if (r.kind == MfxDecoderSimulator::Request::Kind::Read && r.index == 1 && r.count == 1)
                entries.append(r);
        }
        return entries.size() >= 3;
    }));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(std::tuple(entries.at(0).cv, entries.at(1).cv, entries.at(2).cv), std::tuple(17, 18, 19));
    EXPECT_EQ(entries.at(1).tick - entries.at(0).tick, app().gDelayTicksBetweenMfxCVRead);
    EXPECT_EQ(entries.at(2).tick - entries.at(1).tick, app().gDelayTicksBetweenMfxCVRead);
}

// Cancel in the middle of a directory: the reply already under way still
// fills its row, but nothing more is asked.
TEST_F(WindowMfxScanTest, CancelStopsTheDirectoryAfterTheReplyUnderWay)
{
    openWindow(MfxDecoders::loco16Functions(), {&MfxPageIdentify::CheckBoxReadMotorElements});
    // The reply to CV 79 is held back, to arrive after the Cancel.
    sim.silenceAddress(kScanUid, 79, 0);
    window->pageIdentify->PushButtonM4RootBlockbeschreibung->click();
    ASSERT_TRUE(waitFor([this] { return reads().contains(Read{79, 0, 1}); }, 20000));
    window->PushButtonM4Cancel->click();
    EXPECT_FALSE(window->thisReadingIsPending);
    window->ResponseToCVDataAvailable(79, 0, 19);
    ListBoxExt *motor = window->pageIdentify->ListboxM4Directory(0);
    EXPECT_EQ(motor->Cell(2, 1), QStringLiteral("19 (13h)"));
    const qsizetype asked = reads().size();
    EXPECT_FALSE(waitFor([&] { return reads().size() > asked; }, 300));
    EXPECT_EQ(reads().last(), (Read{79, 0, 1}));
    EXPECT_EQ(motor->ListCount(), 3);
    EXPECT_FALSE(window->thisReadingIsPending);
}

// ------------------------------------------------- function structure

TEST_F(WindowMfxScanTest, FunctionListsStopAt32FunctionsInAVersion2Block)
{
    openWindow(MfxDecoders::loco64Functions());
    window->SetBlockStartCV(4, 20);
    window->SetBlockCount(4, 40);
    window->SetBlockVersion(4, 2);
    ListBoxExt *directory = window->pageIdentify->ListboxM4Directory(4);
    for (int cv = 21; cv <= 60; ++cv) {
        directory->AddingRow(QStringLiteral("CV %1").arg(cv));
        directory->SetCellTag(directory->LastIndex(), 0, qint64(cv));
        directory->SetCell(directory->LastIndex(), 2, QStringLiteral("Info"));
    }
    window->CheckM4ValidFuncStructure(0);
    auto *basic = window->findChild<ListBoxExt *>(QStringLiteral("ListboxFuncBasic"));
    ASSERT_TRUE(basic);
    ASSERT_EQ(basic->ListCount(), 64);
    EXPECT_EQ(basic->Cell(62, 1), QStringLiteral("F31"));
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxScanTest, CancelDuringAPauseStopsTheEntryReads)
{
    openWindow(MfxDecoders::loco16Functions());
    sim.setSilent(true);
    window->pOffsetStandCV = 17;
    window->pOffsetDriveCV = 18;
    window->pOffsetSensorCV = {19, 20, 21, 22};
    window->pOffsetSensorCVCounter = 4;
    QTimer::singleShot(0, window, [this] { window->ResponseToUserCancellation(); });
    window->CheckM4ValidFuncStructure(1);
    ASSERT_TRUE(waitFor([this] { return !reads().isEmpty(); }));
    EXPECT_EQ(reads(), (QList<Read>{{17, 1, 1}}));
    EXPECT_FALSE(window->busy());
}

// The root-information page's reads and the icon reads take their CVs from
// what the scan found; the icon reads come one pause apart.
TEST_F(WindowMfxScanTest, VersionAnalogAndIconReadsUseTheScannedCvs)
{
    openWindow(MfxDecoders::loco16Functions(), {&MfxPageIdentify::CheckBoxReadFuncMapElements});
    bool sensorEntryIn = false;
    QObject::connect(window, &WindowMfxProgramming::cvReplyRouted, window,
                     [&sensorEntryIn](qint64 cv, qint64 index) { sensorEntryIn |= cv == 19 && index == 1; });
    ASSERT_TRUE(scan());
    ASSERT_EQ(window->pRootProduktCV, 1);
    ASSERT_EQ(window->pOffsetFuncCmdAnalogCV, 15);
    auto *basic = window->findChild<ListBoxExt *>(QStringLiteral("ListboxFuncBasic"));
    ASSERT_TRUE(basic);
    ASSERT_GE(basic->ListCount(), 4);
    // The scan's last request, the sensor entry, adds its function when its
    // reply is in.
    ASSERT_TRUE(waitFor([&] { return sensorEntryIn; }));
    sim.clearRequests();
    // The version read goes on from the product by itself; here only its
    // first request counts.
    window->pRootProductionCV = -1;

    window->CheckM4ValidFirmwareGroupEntries();
    window->CheckM4ValidCmdAnalogInfoGroupEntries();
    EXPECT_FALSE(window->busy());
    window->CheckM4ValidFuncStructure(3);
    EXPECT_FALSE(window->busy());

    QList<Read> expected{{1, 1, 8}, {15, 1, 3}};
    for (qint64 row = 0; row < basic->ListCount(); row += 2)
        expected.append({int(basic->CellTag(row, 1).toLongLong()), 1, 3});
    ASSERT_TRUE(waitFor([&] { return reads().size() >= expected.size(); }));
    EXPECT_EQ(reads(), expected);
    const QList<MfxDecoderSimulator::Request> requests = sim.requests();
    EXPECT_EQ(requests.at(3).tick - requests.at(2).tick, app().gDelayTicksBetweenMfxCVRead);
}

} // namespace
