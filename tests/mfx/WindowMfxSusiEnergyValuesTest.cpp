// The SUSI and energy-buffer pages' value decoders, their enabling and their
// clearing: bytes fed straight to the decoders with the busy indicator on,
// the bindings the enabling leaves on the buttons, and whole reads of a
// simulated decoder's SUSI and energy groups after a structure scan.
#include "decoder/SUSIListBox.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"
#include "support/MfxWindowProbes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>

namespace {

using Window = WindowMfxProgramming;
using CV = qint64 MfxConfigModel::*;
using namespace MfxWindowProbes;

// Distinct CV numbers for each group, set up in SetUp; they are consecutive, so offsets work, e.g.
// kParticipant + 1 is k1020 and kSusiFlags + frame is the CV of energy frame 0 to 4.
constexpr qint64 kParticipant = 45, k1020 = 46, k1021 = 47, kSlave1 = 48, kSlave2 = 49, kSlave3 = 50;
constexpr qint64 kSusiFlags = 69, kWege = 70, kZeiten = 71, kFaktor = 72, kWait = 73;
using MfxDecoderLimits::kNoGroupCV;

// Every value the two pages show, one line each, so a test sees that a byte
// changed exactly one of them.
QStringList pageState(const Window &w)
{
    // Each line is "label=value", so an empty widget gives a line ending in '=', which the
    // clearing test relies on.
    QStringList state;
    // Three SUSI edit fields, then every row of slave lists 3 to 5, then 13 energy fields, in a
    // fixed order so two states can be compared line by line.
    for (qint64 k = 0; k < 3; ++k)
        state << QStringLiteral("SUSI field %1=").arg(k) + w.pageSusi->EditFieldSusiCV(k)->text();
    for (qint64 k = 3; k <= 5; ++k) {
        const SUSIListBox *list = w.pageSusi->ListboxSusiCV(k);
        for (qint64 row = 0; row < list->ListCount(); ++row)
            state << QStringLiteral("SUSI list %1 row %2=").arg(k).arg(row) + list->Cell(row, 1);
    }
    for (qint64 k = 0; k < 13; ++k)
        state << QStringLiteral("energy field %1=").arg(k) + w.pageEnergy->EditFieldEnergyCV(k)->text();
    return state;
}

// Uses no simulated decoder: SetUp assigns the group CVs straight into the window's fields, and
// the tests call its byte decoders directly.
class WindowMfxSusiEnergyValuesTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window = Window::create();
        window->InitWindow();
        // Pointers to members let one table give each group CV its constant.
        const std::pair<CV, qint64> groups[] = {
            {&MfxConfigModel::pSusiTeilnehmerNrCV, kParticipant}, {&MfxConfigModel::pSusiCV1020CV, k1020},
            {&MfxConfigModel::pSusiCV1021CV, k1021},              {&MfxConfigModel::pEnergyConfigFlagsCV, kSusiFlags},
            {&MfxConfigModel::pEnergyWegeCV, kWege},              {&MfxConfigModel::pEnergyZeitenCV, kZeiten},
            {&MfxConfigModel::pEnergyFaktorCV, kFaktor},          {&MfxConfigModel::pEnergyWaitCV, kWait},
        };
        for (const auto &[group, cv] : groups)
            window.data()->*group = cv;
        // Slot 0 is -1; slots 1 to 3 are the three slave groups.
        window->pSusiSlaveCV = {-1, kSlave1, kSlave2, kSlave3};
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // One reply byte as the routing hands it over, with the busy indicator on
    // as a read leaves it; every byte must switch it off.
    template <typename Decoder>
    void feed(Decoder decoder, qint64 cv, qint64 index, qint64 value)
    {
        // The busy indicator is switched on before every byte, and it must be off with Cancel
        // disabled afterward, even for a byte that lands nowhere.
        window->EnableChasingArrowAndCancelButton();
        (window.data()->*decoder)(cv, index, value);
        EXPECT_FALSE(window->busy()) << "cv " << cv << " index " << index;
        EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled()) << "cv " << cv << " index " << index;
    }

    void enableEveryGroup()
    {
        // The SUSI fields take one byte each at their own CV, the slave lists take 40 bytes each,
        // and energy frames 0 to 4 get kSusiFlags to kWait with a count of 4.
        for (qint64 k = 0; k < 3; ++k)
            window->EnableGroupBoxSUSI(k, kParticipant + k, 1, true);
        for (qint64 k = 3; k <= 5; ++k)
            window->EnableGroupBoxSUSI(k, kSlave1 + k - 3, 40, true);
        for (qint64 frame = 0; frame < 5; ++frame)
            window->EnableGroupBoxEnergy(frame, kSusiFlags + frame, 4, true);
    }

    QPointer<Window> window;
};

struct ByteCase
{
    const char *name;
    qint64 cv;
    qint64 index;
    qint64 value;
    QStringList changed; // the lines of pageState the byte changes
};

TEST_F(WindowMfxSusiEnergyValuesTest, SusiBytesLandInTheirFieldOrListRow)
{
    // Slave index i goes to row i - 1, so index 1 is row 0 and index 40 is row 39; indices 0 and
    // 41, unknown CVs and energy CVs change nothing.
    const ByteCase cases[] = {
        {"participant number", kParticipant, 1, 7, {"SUSI field 0=7"}},
        {"CV 1020 whatever the index", k1020, 5, 255, {"SUSI field 1=255"}},
        {"CV 1021 replaces what was shown", k1021, 1, 0, {"SUSI field 2=0"}},
        {"slave 1 index 1 is the manufacturer row", kSlave1, 1, 151, {"SUSI list 3 row 0=151"}},
        {"slave 2 index 3 is CV 942", kSlave2, 3, 12, {"SUSI list 4 row 2=12"}},
        {"slave 3 last index", kSlave3, 40, 9, {"SUSI list 5 row 39=9"}},
        {"slave 1 past its rows", kSlave1, 41, 9, {}},
        {"slave 2 index 0", kSlave2, 0, 9, {}},
        {"a CV of no group", kNoGroupCV, 1, 9, {}},
        {"an energy CV", kSusiFlags, 1, 9, {}},
    };
    // Field 2 starts at 99 so that the CV 1021 case shows its old text being replaced by 0.
    window->pageSusi->EditFieldSusiCV(2)->setText(QStringLiteral("99"));
    for (const ByteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = pageState(*window);
        feed(&Window::SetMFXSusiInfoValue, c.cv, c.index, c.value);
        // changedLines yields the lines of the new state that differ from the old one, so each
        // case must change exactly the lines it lists.
        EXPECT_EQ(MfxWindowProbes::changedLines(before, pageState(*window)), c.changed);
    }

    // A group the decoder lacks is -1 and takes no byte, not even one of CV -1.
    window->pSusiCV1021CV = -1;
    const QStringList before = pageState(*window);
    // With pSusiCV1021CV at -1, a byte for CV -1 must not land in field 2.
    feed(&Window::SetMFXSusiInfoValue, -1, 1, 5);
    EXPECT_EQ(pageState(*window), before);
}

TEST_F(WindowMfxSusiEnergyValuesTest, EnergyBytesLandInTheFieldOfTheirIndex)
{
    // Flags index 1 to 4 go to fields 0 to 3, distances 1 to 3 to fields 4 to 6, times 1 to 3 to
    // fields 7 to 9, the factor to field 10, and wait 1 to 2 to fields 11 and 12; values are shown
    // in decimal, e.g. 0x0B as 11.
    const ByteCase cases[] = {
        {"flag byte 1", kSusiFlags, 1, 0x0B, {"energy field 0=11"}},
        {"flag byte 2", kSusiFlags, 2, 0xF0, {"energy field 1=240"}},
        {"flag byte 3", kSusiFlags, 3, 0, {"energy field 2=0"}},
        {"flag byte 4", kSusiFlags, 4, 0x83, {"energy field 3=131"}},
        {"flags past the group", kSusiFlags, 5, 1, {}},
        {"distance", kWege, 1, 30, {"energy field 4=30"}},
        {"stopping distance", kWege, 2, 31, {"energy field 5=31"}},
        {"motor energy", kWege, 3, 32, {"energy field 6=32"}},
        {"distances past the group", kWege, 4, 1, {}},
        {"outputs time", kZeiten, 1, 40, {"energy field 7=40"}},
        {"sound time", kZeiten, 2, 41, {"energy field 8=41"}},
        {"SUSI time", kZeiten, 3, 255, {"energy field 9=255"}},
        {"times past the group", kZeiten, 4, 1, {}},
        {"charge threshold", kFaktor, 1, 50, {"energy field 10=50"}},
        {"factor past the group", kFaktor, 2, 1, {}},
        {"wait setting", kWait, 1, 3, {"energy field 11=3"}},
        {"wait threshold", kWait, 2, 60, {"energy field 12=60"}},
        {"wait past the group", kWait, 3, 1, {}},
        {"index 0", kSusiFlags, 0, 1, {}},
        {"a CV of no group", kNoGroupCV, 1, 1, {}},
        {"a SUSI CV", kParticipant, 1, 1, {}},
    };
    for (const ByteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = pageState(*window);
        feed(&Window::SetMFXEnergyInfoValue, c.cv, c.index, c.value);
        EXPECT_EQ(MfxWindowProbes::changedLines(before, pageState(*window)), c.changed);
    }

    // Of two groups on one CV the earlier in the page's order takes the byte.
    window->pEnergyWaitCV = kWege;
    feed(&Window::SetMFXEnergyInfoValue, kWege, 2, 77);
    EXPECT_EQ(window->pageEnergy->EditFieldEnergyCV(5)->text(), QStringLiteral("77"));
    EXPECT_EQ(window->pageEnergy->EditFieldEnergyCV(12)->text(), QStringLiteral("60"));
}

TEST_F(WindowMfxSusiEnergyValuesTest, SusiEnablingBindsEachPairToItsGroup)
{
    MfxPageSusi &page = *window->pageSusi;
    window->EnableGroupBoxSUSI(1, k1020, 1, true);
    window->EnableGroupBoxSUSI(4, kSlave2, 40, true);
    // Groups outside the page change nothing.
    window->EnableGroupBoxSUSI(-1, 7, 1, true);
    window->EnableGroupBoxSUSI(6, 7, 1, true);

    EXPECT_EQ(enabledBoxes(page.GroupBoxSUSI), (QList<qint64>{1, 4}));
    // Each binding string holds the CV, the start index and the byte count given to
    // EnableGroupBoxSUSI, e.g. "49:1:40"; "-1:0:0" is an unbound pair.
    EXPECT_EQ(bindings(page.PushButtonSusiReadCV, 0, 5),
              (QStringList{"-1:0:0", "46:1:1", "-1:0:0", "-1:0:0", "49:1:40", "-1:0:0"}));
    EXPECT_EQ(bindings(page.PushButtonSusiWriteCV, 0, 5), bindings(page.PushButtonSusiReadCV, 0, 5));
    EXPECT_EQ(page.PushButtonSusiReadCV(1)->toolTip(), QStringLiteral("CV 46, Idx 1"));
    EXPECT_EQ(page.PushButtonSusiWriteCV(4)->toolTip(), QStringLiteral("CV 49, Idx 1 - 40"));
    EXPECT_TRUE(page.ListboxSusiCV(4)->isEnabled());
    EXPECT_FALSE(page.ListboxSusiCV(3)->isEnabled());
    EXPECT_FALSE(page.ListboxSusiCV(5)->isEnabled());

    // The hint texts are the same whether or not a list is enabled, and each slave range spans 38
    // CVs with a step of 40 between lists.
    EXPECT_EQ(page.StaticTextHintSusiCV(3)->text(), QStringLiteral("(CV #902 - #939)"));
    EXPECT_EQ(page.StaticTextHintSusiCV(4)->text(), QStringLiteral("(CV #942 - #979)"));
    EXPECT_EQ(page.StaticTextHintSusiCV(5)->text(), QStringLiteral("(CV #982 - #1019)"));
}

TEST_F(WindowMfxSusiEnergyValuesTest, EnergyEnablingBindsOnePairPerByte)
{
    MfxPageEnergy &page = *window->pageEnergy;
    const struct
    {
        qint64 frame;
        qint64 firstPair;
        qint64 pairs;
    } frames[] = {{0, 0, 4}, {1, 4, 3}, {2, 7, 3}, {3, 10, 1}, {4, 11, 2}};
    for (const auto &f : frames) {
        SCOPED_TRACE(f.frame);
        const qint64 cv = kSusiFlags + f.frame;
        // The count is the group's size; every pair stands for one byte all the same.
        window->EnableGroupBoxEnergy(f.frame, cv, 4, true);
        EXPECT_TRUE(enabledBoxes(page.GroupBoxEnergy).contains(f.frame));
        EXPECT_EQ(bindings(page.PushButtonEnergyReadCV, f.firstPair, f.firstPair + f.pairs - 1),
                  expectedBindings(cv, 1, f.pairs));
        EXPECT_EQ(bindings(page.PushButtonEnergyWriteCV, f.firstPair, f.firstPair + f.pairs - 1),
                  expectedBindings(cv, 1, f.pairs));
        // The last pair of a frame names its own index, e.g. frame 1 on CV 70 gives "CV 70, Idx
        // 3".
        EXPECT_EQ(page.PushButtonEnergyReadCV(f.firstPair + f.pairs - 1)->toolTip(),
                  QStringLiteral("CV %1, Idx %2").arg(cv).arg(f.pairs));
    }
    // Frame 5 lies outside 0 to 4 and leaves the enabled boxes unchanged.
    window->EnableGroupBoxEnergy(5, 80, 1, true);
    EXPECT_EQ(enabledBoxes(page.GroupBoxEnergy), range(0, 4));

    // Only the bits the table names have a box, and frame 0 switches them.
    QList<qint64> boxes;
    for (qint64 n = 0; n < 32; ++n) {
        // Bits without a check box have a null entry and are skipped.
        if (QCheckBox *box = page.CheckBoxBufferEnergyCV(n)) {
            boxes << n;
            EXPECT_TRUE(box->isEnabled()) << n;
        }
    }
    EXPECT_EQ(boxes, range(0, 3) + range(8, 11) + range(16, 31));
    // Disabling frame 1 leaves the bit boxes enabled; only disabling frame 0 turns them off.
    window->EnableGroupBoxEnergy(1, -1, 0, false);
    EXPECT_TRUE(page.CheckBoxBufferEnergyCV(16)->isEnabled());
    window->EnableGroupBoxEnergy(0, -1, 0, false);
    EXPECT_FALSE(page.CheckBoxBufferEnergyCV(16)->isEnabled());
}

TEST_F(WindowMfxSusiEnergyValuesTest, ClearingDisablesUnbindsAndEmptiesBothPages)
{
    enableEveryGroup();
    for (qint64 index = 1; index <= 4; ++index) {
        // At index 4 this writes to kParticipant + 3, which is kSlave1, so row 0 of slave list 3
        // gets a value as well.
        window->SetMFXSusiInfoValue(kParticipant + index - 1, 1, 5);
        window->SetMFXSusiInfoValue(kSlave3, index, 5);
        window->SetMFXEnergyInfoValue(kSusiFlags, index, 0xFF);
        window->SetMFXEnergyInfoValue(kWait, index, 5);
    }
    // Also sets a value directly in list 4 and selects a row in list 3, so clearing must empty
    // rows that were set directly or are selected.
    window->pageSusi->ListboxSusiCV(4)->SetSUSICVValue(39, 8);
    window->pageSusi->ListboxSusiCV(3)->SetSelected(2, true);

    window->ClearAllSusiCVInputFields();
    window->ClearAllEnergyCVInputFields();

    // Every widget must end up empty, so every pageState line must end in '='.
    for (const QString &line : pageState(*window))
        EXPECT_TRUE(line.endsWith(QLatin1Char('='))) << line.toStdString();
    MfxPageSusi &susi = *window->pageSusi;
    MfxPageEnergy &energy = *window->pageEnergy;
    EXPECT_TRUE(enabledBoxes(susi.GroupBoxSUSI).isEmpty());
    EXPECT_TRUE(enabledBoxes(energy.GroupBoxEnergy).isEmpty());
    // Six SUSI pairs and thirteen energy pairs must all be back to the unbound "-1:0:0".
    const QStringList unbound6(6, QStringLiteral("-1:0:0"));
    const QStringList unbound13(13, QStringLiteral("-1:0:0"));
    EXPECT_EQ(bindings(susi.PushButtonSusiReadCV, 0, 5), unbound6);
    EXPECT_EQ(bindings(susi.PushButtonSusiWriteCV, 0, 5), unbound6);
    EXPECT_EQ(bindings(energy.PushButtonEnergyReadCV, 0, 12), unbound13);
    EXPECT_EQ(bindings(energy.PushButtonEnergyWriteCV, 0, 12), unbound13);
    for (qint64 k = 0; k < 13; ++k) {
        EXPECT_FALSE(energy.PushButtonEnergyReadCV(k)->isEnabled()) << k;
        EXPECT_FALSE(energy.PushButtonEnergyWriteCV(k)->isEnabled()) << k;
        EXPECT_TRUE(energy.PushButtonEnergyReadCV(k)->toolTip().isEmpty()) << k;
    }
    for (qint64 k = 0; k <= 5; ++k) {
        EXPECT_FALSE(susi.PushButtonSusiReadCV(k)->isEnabled()) << k;
        EXPECT_FALSE(susi.PushButtonSusiWriteCV(k)->isEnabled()) << k;
        EXPECT_TRUE(susi.PushButtonSusiReadCV(k)->toolTip().isEmpty()) << k;
    }
    for (qint64 k = 3; k <= 5; ++k)
        EXPECT_FALSE(susi.ListboxSusiCV(k)->isEnabled()) << k;
    // Null entries stand for bits that have no box.
    for (QCheckBox *box : energy.CheckBoxBufferEnergyCV) {
        if (box) {
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        }
    }
    // The rows themselves stay: the next read fills them again.
    EXPECT_EQ(susi.ListboxSusiCV(5)->ListCount(), 40);
}

// A simulated decoder with SUSI and energy-buffer blocks, scanned, then each
// group read with the range its read button is bound to.
class WindowMfxSusiEnergyReadTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        // The default window is replaced by one connected to the simulated decoder's built-in
        // loco.
        openWithDecoder(MfxDecoders::playWorldLoco());
    }

    // A structure scan of the telemetry, energy and SUSI blocks alone.
    bool scan() { return scanOnly({&MfxPageIdentify::CheckBoxReadTelemetrieInfos}); }

    void readWith(const CVReadWritePushButton *button)
    {
        // ASSERT inside a void helper only returns from the helper, so a missing or unbound button
        // stops just its own read, not the whole test.
        ASSERT_TRUE(button && button->CVnr > 0) << (button ? button->objectName().toStdString() : "missing");
        // Requests exactly the CV, start index and byte count the scan bound to this button.
        window->MakeMultipleCVMfxRequest(button->CVnr, button->CVStartIndex, button->CVByteCount);
    }
};

// The ready decoder's value byte i of the group at the n-th CV of its block is
// n * 10 + i (SUSI: participant, 1020, 1021, slaves 1-3; energy: flags,
// distances, times, threshold, wait).
TEST_F(WindowMfxSusiEnergyReadTest, ReadingEachGroupShowsTheDecodersBytes)
{
    ASSERT_TRUE(scan());
    MfxPageSusi &susi = *window->pageSusi;
    MfxPageEnergy &energy = *window->pageEnergy;
    // The user read is started before any request is queued.
    window->BeginUserRead();
    for (qint64 k = 0; k <= 5; ++k)
        readWith(susi.PushButtonSusiReadCV(k));
    for (qint64 k = 0; k < 13; ++k)
        readWith(energy.PushButtonEnergyReadCV(k));
    // Waits for the last group's last byte, 52 (wait group 5, byte 2), before checking the fields.
    ASSERT_TRUE(waitFor([&] { return energy.EditFieldEnergyCV(12)->text() == QLatin1String("52"); }));

    // Participant, 1020 and 1021 are the groups at n = 1 to 3, so each first byte is n * 10 + 1.
    EXPECT_EQ(susi.EditFieldSusiCV(0)->text(), QStringLiteral("11"));
    EXPECT_EQ(susi.EditFieldSusiCV(1)->text(), QStringLiteral("21"));
    EXPECT_EQ(susi.EditFieldSusiCV(2)->text(), QStringLiteral("31"));
    for (qint64 slave = 1; slave <= 3; ++slave) {
        const SUSIListBox *list = susi.ListboxSusiCV(slave + 2);
        for (qint64 row = 0; row < 40; ++row)
            EXPECT_EQ(list->Cell(row, 1), QString::number((slave + 3) * 10 + row + 1)) << slave << " " << row;
    }
    // Flags 11 to 14, distances 21 to 23, times 31 to 33, threshold 41, and wait 51 and 52, in the
    // field order of the energy page.
    const QStringList fields{"11", "12", "13", "14", "21", "22", "23", "31", "32", "33", "41", "51", "52"};
    for (qint64 k = 0; k < 13; ++k)
        EXPECT_EQ(energy.EditFieldEnergyCV(k)->text(), fields[k]) << k;
    EXPECT_FALSE(window->busy());
}

} // namespace
