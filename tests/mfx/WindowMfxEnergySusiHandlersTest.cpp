// The energy-buffer and SUSI pages' handlers against a simulated decoder:
// configuration bytes mirrored into their boxes, a box changing only its own
// bit, one-byte reads and writes, the slave lists read and written whole or
// refused naming the first row that is no byte, and the slave lists' menus.
#include "core/MenuBar1.h"
#include "decoder/SUSIListBox.h"
#include "mfx/MfxEnergySusiHandlers.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MenuTexts.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using CV = qint64 MfxConfigModel::*;
using Request = MfxDecoderSimulator::Request;

// The ready play-world decoder: energy flags at CV 69 (bytes 11..14), the
// slaves at CVs 48..50.
constexpr int kFlagsCv = 69;

// Fixture that opens the window on the simulated play-world locomotive and gives each test short
// names for the energy and SUSI pages, the slave lists, the decoder's bytes and the requests the
// window sent.
class WindowMfxEnergySusiHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    // The steps run in this order. The base SetUp comes first, before the decoder can be opened.
    // The scan reads only the identify page's telemetry box, and the assertion confirms that it
    // found the energy flags at CV 69. Clearing the requests last means each test counts only the
    // requests that its own clicks cause.
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::playWorldLoco());
        m_app->gLanguage = 0;
        useShortWaits();
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadTelemetrieInfos}));
        ASSERT_EQ(window->pEnergyConfigFlagsCV, kFlagsCv);
        sim.clearRequests();
    }

    MfxPageEnergy &energy() const { return *window->pageEnergy; }
    MfxPageSusi &susi() const { return *window->pageSusi; }
    // Slave n's list is box n + 2 on the SUSI page. For example, slave 2 is list 4, which is why
    // the tests press read and write button 4 for it.
    SUSIListBox &slaveList(qint64 slave) const { return *susi().ListboxSusiCV(slave + 2); }
    qint64 slaveCv(qint64 slave) const { return window->pSusiSlaveCV[size_t(slave)]; }
    // A byte the simulator does not hold reads as -1, so it can never match an expected value from
    // 0 to 255.
    int decoderByte(qint64 cv, int index) const { return sim.byte(kDecoderUid, int(cv), index).value_or(-1); }
    // Keeps the simulator's requests of one kind in the order they were sent.
    QList<Request> sent(Request::Kind kind) const
    {
        QList<Request> out;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    // The ticks of byte b's boxes, bit 0 first; "-" for a bit without a box.
    QString ticks(qint64 b) const
    {
        QString out;
        // Byte b owns boxes 8b to 8b+7. For example, byte 3 uses boxes 24 to 31, so box 24 is its
        // bit 0 and box 31 its bit 7.
        for (qint64 n = 0; n < 8; ++n) {
            const QCheckBox *box = energy().CheckBoxBufferEnergyCV(8 * b + n);
            out += !box ? QLatin1Char('-') : box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return out;
    }

    // Builds the menu afresh each time, so it shows the list's current rows and selection.
    // Separators become "-" so that whole menus can be compared as lists.
    QStringList menuOf(qint64 group)
    {
        QMenu menu;
        EXPECT_TRUE(window->ListboxSusiCV_ConstructContextualMenu(group, menu));
        QStringList captions;
        for (const QAction *action : menu.actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
};

// ------------------------------------------------------------------ energy

TEST_F(WindowMfxEnergySusiHandlersTest, AConfigurationByteShowsInTheBoxesThatExist)
{
    // Bytes 0 and 1 have boxes for bits 0 to 3 only. Worked examples: 5 sets bits 0 and 2, giving
    // "1010----". 10 sets bits 1 and 3, giving "0101----". 130 is 128 + 2, giving "01000001". Text
    // that is no number, such as "abc", unticks all eight boxes.
    const struct
    {
        qint64 field;
        const char *text;
        const char *ticks;
    } cases[] = {
        {0, "5", "1010----"},   {0, "255", "1111----"}, {1, "10", "0101----"},
        {2, "129", "10000001"}, {3, "130", "01000001"}, {3, "abc", "00000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        energy().EditFieldEnergyCV(c.field)->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ticks(c.field), QString::fromLatin1(c.ticks));
    }
}

// Each case starts from its own field text, so a click's result depends only on that start value.
TEST_F(WindowMfxEnergySusiHandlersTest, AClickedBoxChangesOnlyItsOwnBit)
{
    // Box 8f+n toggles bit n of field f. Worked examples: box 1 on 241 adds 2, giving 243. Box 31
    // on 1 adds 128, giving 129. Box 8 on 241 clears bit 0, giving 240. In each case bits 4 to 7
    // stay as they were.
    const struct
    {
        const char *name;
        qint64 field;
        const char *start;
        qint64 box;
        const char *after;
    } cases[] = {
        {"sound, bits 4-7 kept", 0, "241", 1, "243"},
        {"front light", 3, "0", 24, "1"},
        {"then AUX6", 3, "1", 31, "129"},
        {"AUX15 cleared, high bits kept", 1, "241", 8, "240"},
        {"AUX7", 2, "128", 16, "129"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        energy().EditFieldEnergyCV(c.field)->setText(QString::fromLatin1(c.start));
        ASSERT_NE(energy().CheckBoxBufferEnergyCV(c.box), nullptr);
        energy().CheckBoxBufferEnergyCV(c.box)->click();
        EXPECT_EQ(energy().EditFieldEnergyCV(c.field)->text(), QString::fromLatin1(c.after));
    }
    // A click only rewrites the field; nothing reaches the decoder until a write button is
    // pressed.
    EXPECT_TRUE(sim.requests().isEmpty()) << "a box only edits its field";
}

TEST_F(WindowMfxEnergySusiHandlersTest, EnergyFieldsAreReadAndWrittenAtTheirIndex)
{
    // Front light and AUX6 ticked, then written: the decoder holds 129.
    energy().EditFieldEnergyCV(3)->setText(QStringLiteral("0"));
    energy().CheckBoxBufferEnergyCV(24)->click();
    energy().CheckBoxBufferEnergyCV(31)->click();
    energy().PushButtonEnergyWriteCV(3)->click();
    EXPECT_EQ(decoderByte(kFlagsCv, 4), 129);

    // Field 2, the other configuration byte, sits at index 3. Each of the other fields names its
    // own CV group and index.
    const struct
    {
        const char *name;
        qint64 field;
        CV group;
        int index;
    } cases[] = {
        {"wait charge threshold", 12, &MfxConfigModel::pEnergyWaitCV, 2},
        {"motor-energy factor", 10, &MfxConfigModel::pEnergyFaktorCV, 1},
        {"configuration byte 2", 2, &MfxConfigModel::pEnergyConfigFlagsCV, 3},
        {"sound bridging time", 8, &MfxConfigModel::pEnergyZeitenCV, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The member pointer reads the CV number from the window's configuration model, so the
        // test follows whatever the scan found.
        const qint64 cv = window.data()->*c.group;
        sim.clearRequests();
        energy().EditFieldEnergyCV(c.field)->setText(QStringLiteral("77"));
        energy().PushButtonEnergyWriteCV(c.field)->click();
        ASSERT_EQ(sent(Request::Kind::Write).size(), 1);
        EXPECT_EQ(decoderByte(cv, c.index), 77);

        // The decoder's byte is changed behind the window's back, so the read can only show 42 if
        // it really asked the decoder.
        sim.setByte(kDecoderUid, int(cv), c.index, 42);
        energy().PushButtonEnergyReadCV(c.field)->click();
        // The read empties the field to "0" at once. The decoder's value appears only after the
        // reply has been handled.
        EXPECT_EQ(energy().EditFieldEnergyCV(c.field)->text(), QStringLiteral("0"));
        ASSERT_TRUE(waitUntilIdle());
        const QList<Request> reads = sent(Request::Kind::Read);
        ASSERT_EQ(reads.size(), 1);
        EXPECT_EQ(reads[0].cv, cv);
        EXPECT_EQ(reads[0].index, c.index);
        EXPECT_EQ(energy().EditFieldEnergyCV(c.field)->text(), QStringLiteral("42"));
    }
}

// One refusal check covers both pages: the value is refused before any request is made, and the
// user's text stays in the field for correction.
TEST_F(WindowMfxEnergySusiHandlersTest, ValuesThatAreNoByteAreRefusedOnBothPages)
{
    const struct
    {
        const char *name;
        QLineEdit *field;
        QPushButton *write;
    } rows[] = {
        {"energy", energy().EditFieldEnergyCV(5), energy().PushButtonEnergyWriteCV(5)},
        {"SUSI CV 1020", susi().EditFieldSusiCV(1), susi().PushButtonSusiWriteCV(1)},
    };
    for (const auto &row : rows) {
        // Too large, far too large, negative, not a number, and empty. Each one is refused with
        // the same message.
        for (const char *text : {"256", "300", "-1", "abc", ""}) {
            SCOPED_TRACE(std::string(row.name) + " " + text);
            row.field->setText(QString::fromLatin1(text));
            row.write->click();
            EXPECT_EQ(status(), MfxValueCheck::refusal(1));
            EXPECT_EQ(row.field->text(), QString::fromLatin1(text));
        }
    }
    EXPECT_TRUE(sent(Request::Kind::Write).isEmpty());
}

// -------------------------------------------------------------------- SUSI

TEST_F(WindowMfxEnergySusiHandlersTest, TheSingleSusiValues)
{
    // SUSI field 1 is written at index 1 of the CV 1020 group.
    susi().EditFieldSusiCV(1)->setText(QStringLiteral("44"));
    susi().PushButtonSusiWriteCV(1)->click();
    EXPECT_EQ(decoderByte(window->pSusiCV1020CV, 1), 44);

    // The participant number is only read.
    sim.clearRequests();
    // Writing field 0 (the participant number) only beeps and sends nothing. It is called directly
    // because the test does not rely on its button.
    const int beeps = presenter->beeps;
    susi().EditFieldSusiCV(0)->setText(QStringLiteral("3"));
    window->PushButtonSusiWriteCV_Action(0);
    EXPECT_EQ(presenter->beeps, beeps + 1);
    EXPECT_TRUE(sim.requests().isEmpty());

    // As on the energy page, the field shows "0" until the reply arrives with 31.
    susi().PushButtonSusiReadCV(2)->click();
    EXPECT_EQ(susi().EditFieldSusiCV(2)->text(), QStringLiteral("0"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(susi().EditFieldSusiCV(2)->text(), QStringLiteral("31"));
}

// The whole list is fetched in one read of 40 bytes from index 1, so row r shows index r + 1.
// Stale text is wiped as soon as the read starts.
TEST_F(WindowMfxEnergySusiHandlersTest, ASlaveIsReadWholeAndWrittenFromRowTwoOn)
{
    SUSIListBox &list = slaveList(2);
    list.SetCell(7, 1, QStringLiteral("stale"));
    susi().PushButtonSusiReadCV(4)->click();
    EXPECT_EQ(list.Cell(7, 1), QString());
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = sent(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads[0].cv, slaveCv(2));
    EXPECT_EQ(reads[0].index, 1);
    EXPECT_EQ(reads[0].count, 40);
    EXPECT_EQ(list.Cell(39, 1), QStringLiteral("90")); // the 5th group's byte 40

    // Row 2 edited; rows 0 and 1 are never written.
    sim.clearRequests();
    // Row 0 is edited too, to show that rows 0 and 1 are left out of the write.
    list.SetCell(2, 1, QStringLiteral("200"));
    list.SetCell(0, 1, QStringLiteral("1"));
    susi().PushButtonSusiWriteCV(4)->click();
    const QList<Request> writes = sent(Request::Kind::Write);
    // Rows 2 to 39 go out as 38 single writes at indices 3 to 40. Index 1 keeps the decoder's 51,
    // and every other index keeps the byte the read brought in (50 + index).
    ASSERT_EQ(writes.size(), 38);
    EXPECT_EQ(writes.first().index, 3);
    EXPECT_EQ(writes.last().index, 40);
    for (const Request &w : writes)
        EXPECT_EQ(w.cv, slaveCv(2));
    EXPECT_EQ(decoderByte(slaveCv(2), 3), 200);
    EXPECT_EQ(decoderByte(slaveCv(2), 1), 51);
    for (int index = 4; index <= 40; ++index)
        EXPECT_EQ(decoderByte(slaveCv(2), index), 50 + index) << index;
}

// An empty cell would go out as 0 and overwrite what the decoder holds; a
// value above 255 would go out as its low byte.
TEST_F(WindowMfxEnergySusiHandlersTest, ASlaveWithACellThatIsNoByteIsNotWritten)
{
    // The three cases edit the same list one after another. The third case therefore puts row 5
    // back to 255, so that only row 39 is still bad.
    SUSIListBox &list = slaveList(1);
    const struct
    {
        const char *name;
        std::function<void()> edit;
        const char *named;
    } cases[] = {
        {"cleared list", [&] { list.ClearSUSICVvalues(true); }, "CV #902"},
        {"300 in row 5",
         [&] {
             for (qint64 row = 0; row < 40; ++row)
                 list.SetCell(row, 1, QStringLiteral("7"));
             list.SetCell(5, 1, QStringLiteral("300"));
         },
         "CV #905"},
        {"letters in the last row",
         [&] {
             list.SetCell(5, 1, QStringLiteral("255"));
             list.SetCell(39, 1, QStringLiteral("x"));
         },
         "CV #939"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        const int beeps = presenter->beeps;
        susi().PushButtonSusiWriteCV(3)->click();
        EXPECT_EQ(status(), QString::fromLatin1(c.named) + QStringLiteral(": ") + MfxValueCheck::refusal(1));
        EXPECT_EQ(presenter->beeps, beeps + 1);
    }
    // No case sent a single byte: the whole list is checked before anything is written, so the
    // decoder keeps its earlier byte at index 3.
    EXPECT_TRUE(sent(Request::Kind::Write).isEmpty());
    EXPECT_EQ(decoderByte(slaveCv(1), 3), 43);
}

TEST_F(WindowMfxEnergySusiHandlersTest, ASlaveWriteIsTheHexOfRowsTwoToThirtyNine)
{
    // Row r holds r, except row 3, which holds 255.
    QStringList values;
    for (int row = 0; row < 40; ++row)
        values << QString::number(row == 3 ? 255 : row);
    const MfxEnergySusiHandlers::SlaveWrite write = MfxEnergySusiHandlers::slaveWrite(values);
    EXPECT_EQ(write.badRow, -1);
    // Rows 2 to 39 are 38 bytes at two hex digits each, 76 characters in all. Row 2 gives "02",
    // row 3 "FF", row 4 "04", and row 39 (0x27) gives "27". Rows 0 and 1 are not part of the text.
    ASSERT_EQ(write.hex.size(), 76);
    EXPECT_TRUE(write.hex.startsWith(QStringLiteral("02FF04")));
    EXPECT_TRUE(write.hex.endsWith(QStringLiteral("27")));
    // A short list lacks rows: the first one missing is named.
    EXPECT_EQ(MfxEnergySusiHandlers::slaveWrite(values.mid(0, 20)).badRow, 20);
}

TEST_F(WindowMfxEnergySusiHandlersTest, TheSlaveMenuHasNoCutAndActsOnItsList)
{
    const QStringList zoom{caption("ViewZoomIn"), caption("ViewZoomOut"), caption("ViewZoomDefault")};
    SUSIListBox &list = slaveList(3);
    // Menu group 5 belongs to slave 3's list. With no row selected, it offers only Select All and
    // the zoom items.
    EXPECT_EQ(menuOf(5), QStringList({caption("EditSelectAll"), QStringLiteral("-")}) + zoom);

    list.SetCell(4, 1, QStringLiteral("9"));
    list.SetCell(6, 1, QStringLiteral("8"));
    list.SetSelected(4, true);
    const QStringList withSelection = menuOf(5);
    EXPECT_EQ(withSelection, QStringList({caption("EditCopy"), caption("EditClear"), caption("EditSelectAll"),
                                          caption("EditDeselectAll"), QStringLiteral("-")}) +
                                 zoom);
    EXPECT_FALSE(withSelection.contains(caption("EditCut")));

    // Clear empties the selected row of this list only.
    window->PagePanelCV->setCurrentWidget(susi().CanvasSUSI->parentWidget());
    QAction clear(caption("EditClear"));
    // Handling the action also makes this list the focused one. Only the selected row 4 is
    // emptied; row 6 keeps its value.
    EXPECT_TRUE(window->ListboxSusiCV_ContextualMenuAction(5, &clear));
    EXPECT_EQ(window->thisFocussedListBox.data(), &list);
    EXPECT_EQ(list.Cell(4, 1), QString());
    EXPECT_EQ(list.Cell(6, 1), QStringLiteral("8"));
    // Without an action, nothing is handled.
    EXPECT_FALSE(window->ListboxSusiCV_ContextualMenuAction(5, nullptr));

    // Focus group 3 is slave 1's list, again by the same offset of 2.
    window->ListboxSusiCV_GotFocus(3);
    EXPECT_EQ(window->thisFocussedListBox.data(), &slaveList(1));

    // A list without rows offers the view items only.
    list.DeleteAllRows();
    EXPECT_EQ(menuOf(5), zoom);
}

} // namespace
