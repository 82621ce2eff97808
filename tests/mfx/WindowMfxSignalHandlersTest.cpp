// The signal page's handlers against a simulated accessory decoder: rows read
// and written, refused values and sidings, the bit boxes, the chaining of a
// row's controls, the sidings' menu and the page's scroll bar.
#include "App.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MenuTexts.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>

#include <functional>

namespace {

using CV = qint64 MfxConfigModel::*;
using Request = MfxDecoderSimulator::Request;

constexpr qint64 kValueColumn = 3;
constexpr qint64 kTrackColumn = 1;
constexpr qint64 kPolarityColumn = 2;

class WindowMfxSignalHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::accessory());
        useShortWaits();
        m_app->gLanguage = 0;
        // scanOnly ticks only this read box, so the scan finds the CV numbers of the
        // signal-configuration groups and nothing else. A false result stops the test before any
        // case runs.
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadSemaphoreKonfig}));
        // Clearing the log after the scan means each test counts only the read and write frames
        // caused by its own clicks.
        sim.clearRequests();
    }

    MfxPageSignal &page() const { return *window->pageSignal; }
    QLineEdit &field(qint64 k) const { return *page().EditFieldSemaphoreKonfigCV(k); }
    ListBoxExt &sidings() const { return *page().ListBoxSemaphoreKonfigSidings; }
    // Reads the group's CV number through the member pointer. A negative number marks a group the
    // decoder lacks, which AnAbsentGroupOnlyBeeps sets by hand.
    qint64 cvOf(CV group) const { return window.data()->*group; }
    // A byte the simulator never held comes back as -1, which no expected byte in 0..255 equals,
    // so an unwritten byte fails its comparison.
    int decoderByte(CV group, int index) const { return sim.byte(kDecoderUid, int(cvOf(group)), index).value_or(-1); }
    // Zeroing the target bytes before a write makes each expected byte prove that the write
    // reached it, not that the image already held it.
    void zero(CV group, int first, int count)
    {
        for (int index = first; index < first + count; ++index)
            sim.setByte(kDecoderUid, int(cvOf(group)), index, 0);
    }
    // Keeps the simulator's requests of one kind, in the order they were made.
    QList<Request> requestsOf(Request::Kind kind) const
    {
        QList<Request> found;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                found << r;
        }
        return found;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    // Every siding holds a byte the write takes: row r holds r + 1.
    void fillSidings()
    {
        // Row r gets r + 1, so with the 30 sidings the values run 1..30. Every one is a byte the
        // write accepts, and each index's expected byte equals the index.
        for (qint64 row = 0; row < sidings().ListCount(); ++row)
            window->SetListBoxSemaphoreKonfigSidingsValue(row, row + 1);
    }
    // What a user's tick or edit of a siding's cell does.
    void userSetsCell(qint64 row, qint64 column, const QString &text)
    {
        // Setting the cell alone does not reach the window's handler; the cell action that follows
        // is what a user's edit fires.
        sidings().SetCell(row, column, text);
        sidings().onCellAction(row, column);
    }
    void userTicks(qint64 row, qint64 column, bool ticked)
    {
        // As with a typed value, ticking the box is not enough by itself; the cell action makes
        // the window fold the bit into the row's value.
        sidings().SetCellCheck(row, column, ticked);
        sidings().onCellAction(row, column);
    }
};

// What the user sets, which row is written, and the bytes the decoder then
// holds.
TEST_F(WindowMfxSignalHandlersTest, WrittenRowsLeaveTheirValuesInTheDecoder)
{
    using M = MfxConfigModel;
    // Each case edits the page, clicks one row's Write and names the group and first index where
    // the bytes must land. The count of expected bytes is also the count of write frames, one per
    // byte.
    const struct
    {
        const char *name;
        std::function<void(MfxPageSignal &)> edit;
        qint64 row;
        CV group;
        int firstIndex;
        QByteArray expected;
    } cases[] = {
        {"address as 16 bits, high byte first",
         [](MfxPageSignal &p) { p.EditFieldSemaphoreKonfigCV(0)->setText("300"); }, 0, &M::pSemaphoreKonfigAddrCV, 1,
         bytes({0x01, 0x2C})},
        {"distant-signal address", [](MfxPageSignal &p) { p.EditFieldSemaphoreKonfigCV(1)->setText("4660"); }, 1,
         &M::pSemaphoreKonfigVorsignalAddrCV, 1, bytes({0x12, 0x34})},
        {"turntable position from fields 21 and 22",
         [](MfxPageSignal &p) {
             // Rows 21 and 22 each hold one byte of the position, so 3 and 250 go out as 3 and
             // 0xFA from index 1. Only row 21's button writes both.
             p.EditFieldSemaphoreKonfigCV(21)->setText("3");
             p.EditFieldSemaphoreKonfigCV(22)->setText("250");
         },
         21, &M::pSemaphoreKonfigDrehscheibePositionCV, 1, bytes({3, 0xFA})},
        {"flag bit 0 clicked on 12",
         [](MfxPageSignal &p) {
             // Clicking bit 0's box on 12 sets that bit, giving 13, and the write sends the
             // field's new value.
             p.EditFieldSemaphoreKonfigCV(3)->setText("12");
             p.CheckBoxSemaphoreFlagsBit(0)->click();
         },
         3, &M::pSemaphoreKonfigFlagsCV, 1, bytes({13})},
        {"LED slider", [](MfxPageSignal &p) { p.SliderSemaphoreKonfigCV(4)->setValue(9); }, 4,
         &M::pSemaphoreKonfigLEDPWMCV, 1, bytes({9})},
        {"exit signal on the home mast", [](MfxPageSignal &p) { p.PopupMenuSemaphoreMastTypMain->setCurrentIndex(4); },
         5, &M::pSemaphoreKonfigMastTypCV, 1, bytes({4})},
        {"distant mast at index 2",
         [](MfxPageSignal &p) { p.PopupMenuSemaphoreMastTypVorsignal->setCurrentIndex(2); }, 6,
         &M::pSemaphoreKonfigMastTypCV, 2, bytes({2})},
        {"pulse/pause of the distant string",
         [](MfxPageSignal &p) { p.PopupMenuSemaphoreKonfigurationsListe(6)->setCurrentIndex(1); }, 13,
         &M::pSemaphoreKonfigKonfigurationCV, 7, bytes({1})},
        {"movement pattern", [](MfxPageSignal &p) { p.PopupMenuSemaphoreBewegungsmuster->setCurrentIndex(5); }, 15,
         &M::pSemaphoreKonfigBewegungCV, 1, bytes({5})},
        {"arm calibration 2 typed", [](MfxPageSignal &p) { p.EditFieldSemaphoreKonfigCV(19)->setText("200"); }, 19,
         &M::pSemaphoreKonfigFluegelKalibrCV, 2, bytes({200})},
        {"m83 preset", [](MfxPageSignal &p) { p.PopupMenuSemaphoreModusPresetM83->setCurrentIndex(6); }, 20,
         &M::pSemaphoreKonfigModusPresetM83CV, 1, bytes({6})},
    };
    // Worked: the address case types 300 = 0x012C, so index 1 gets 0x01, index 2 gets 0x2C and two
    // frames go out. 4660 = 0x1234 splits the same way. The distant mast (row 6) writes index 2 of
    // the mast group that row 5 writes at index 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(cvOf(c.group), 0);
        zero(c.group, c.firstIndex, int(c.expected.size()));
        c.edit(page());
        // The Write button's row number decides the group, which need not match the edited field's
        // number. Row 13, for example, writes index 7 of the configuration group from pop-up 6.
        page().PushButtonSemaphoreKonfigWriteCV(c.row)->click();
        for (int k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(decoderByte(c.group, c.firstIndex + k), quint8(c.expected.at(k))) << "byte " << k;
        // The log is cleared at the end of each case, so this counts only the current case's
        // frames.
        EXPECT_EQ(requestsOf(Request::Kind::Write).size(), c.expected.size());
        sim.clearRequests();
    }
}

// The sidings go out as 30 bytes from index 1, a ticked box having changed
// only its own bit.
TEST_F(WindowMfxSignalHandlersTest, SidingsAreWrittenWhole)
{
    const CV group = &MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV;
    ASSERT_GT(cvOf(group), 0);
    // Worked: row 4 is set to 133 (0b10000101, bit 1 clear); ticking polarity (bit 1) makes 135.
    // Row r goes to index r + 1, so index 5 holds 135 and every other index holds its own number.
    fillSidings();
    userSetsCell(4, kValueColumn, QStringLiteral("133"));
    userTicks(4, kPolarityColumn, true);
    // Zeroing after the edits, not before, leaves the list's values untouched. Only the decoder's
    // copy is emptied.
    zero(group, 1, 30);
    // Row 22 is the sidings' row. Its write sends all 30 bytes, one frame each, though only one
    // value changed.
    page().PushButtonSemaphoreKonfigWriteCV(22)->click();
    ASSERT_EQ(requestsOf(Request::Kind::Write).size(), 30);
    for (int index = 1; index <= 30; ++index)
        EXPECT_EQ(decoderByte(group, index), index == 5 ? 135 : index) << index;
}

// A value the row cannot hold, or a siding without a byte, is refused whole:
// the message names the range (and the first bad siding), the field keeps
// what was typed and no write frame goes out.
TEST_F(WindowMfxSignalHandlersTest, ValuesTheRowCannotHoldAreRefused)
{
    // refusal(1) is the message for a one-byte range and refusal(2) for two bytes. Siding cases
    // prefix it with the one-based number of the first bad siding.
    const QString byteRange = MfxValueCheck::refusal(1);
    const struct
    {
        const char *name;
        std::function<void()> edit;
        qint64 row;
        QString message;
    } cases[] = {
        {"byte past 255", [this] { field(4).setText("300"); }, 4, byteRange},
        {"negative byte", [this] { field(4).setText("-1"); }, 4, byteRange},
        {"no number", [this] { field(16).setText("abc"); }, 16, byteRange},
        {"empty field", [this] { field(16).setText(""); }, 16, byteRange},
        {"address past 16 bits", [this] { field(0).setText("70000"); }, 0, MfxValueCheck::refusal(2)},
        {"negative address", [this] { field(1).setText("-1"); }, 1, MfxValueCheck::refusal(2)},
        {"position byte past 255",
         [this] {
             // A bad byte in field 21 refuses the whole position even though field 22 holds a good
             // one.
             field(21).setText("300");
             field(22).setText("1");
         },
         21, byteRange},
        {"a cleared siding",
         [this] {
             fillSidings();
             // Row 4 is named #5 in the message: siding names are one-based.
             userSetsCell(4, kValueColumn, "");
         },
         22, QStringLiteral("#5: ") + byteRange},
        {"the first of two bad sidings",
         [this] {
             fillSidings();
             // Rows 2 and 6 are both bad; only the first, #3, appears in the message.
             userSetsCell(2, kValueColumn, "300");
             userSetsCell(6, kValueColumn, "x");
         },
         22, QStringLiteral("#3: ") + byteRange},
        {"a list never read",
         [this] { window->ReInitListBoxSemaphoreKonfigSidings(true); }, 22, QStringLiteral("#1: ") + byteRange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        // The sidings' row keeps its values in the list, not in a field, so only rows below 22
        // have typed text to compare. Field 22 is the second byte of row 21.
        const QString typed = c.row < 22 ? field(c.row).text() : QString();
        const int beeps = presenter->beeps;
        page().PushButtonSemaphoreKonfigWriteCV(c.row)->click();
        // Each refusal beeps exactly once.
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(status(), c.message);
        if (c.row < 22) {
            EXPECT_EQ(field(c.row).text(), typed);
        }
        // The log is never cleared in this loop, so an empty log at each step means no case has
        // written anything so far.
        EXPECT_TRUE(requestsOf(Request::Kind::Write).isEmpty());
    }
}

// A flag box or a siding's box changes only its own bit of the value; the
// bits no box shows stay as the decoder sent them.
TEST_F(WindowMfxSignalHandlersTest, BitBoxesChangeOnlyTheirOwnBit)
{
    const struct
    {
        const char *flags;
        qint64 bit;
        const char *after;
    } flagCases[] = {{"12", 0, "13"}, {"255", 7, "127"}, {"120", 1, "122"}, {"abc", 2, "4"}};
    for (const auto &c : flagCases) {
        SCOPED_TRACE(testing::Message() << c.flags << " bit " << c.bit);
        field(3).setText(QString::fromLatin1(c.flags));
        page().CheckBoxSemaphoreFlagsBit(c.bit)->click();
        EXPECT_EQ(field(3).text(), QLatin1String(c.after));
        // After the rewrite, every box shown agrees with the matching bit of the new text, not
        // only the clicked one.
        for (const qint64 bit : {0, 1, 2, 7})
            EXPECT_EQ(page().CheckBoxSemaphoreFlagsBit(bit)->isChecked(), ((field(3).text().toInt() >> bit) & 1) != 0);
    }

    const struct
    {
        const char *value;
        qint64 column;
        bool ticked;
        const char *after;
    } sidingCases[] = {
        {"133", kPolarityColumn, true, "135"},
        {"133", kTrackColumn, false, "132"},
        {"", kTrackColumn, true, "1"},
    };
    for (const auto &c : sidingCases) {
        SCOPED_TRACE(testing::Message() << c.value << " column " << c.column);
        // Row 0 is retyped in every case, so each case starts from its own value, not from the
        // previous case's result.
        userSetsCell(0, kValueColumn, QString::fromLatin1(c.value));
        userTicks(0, c.column, c.ticked);
        EXPECT_EQ(sidings().Cell(0, kValueColumn), QLatin1String(c.after));
        const int after = QString::fromLatin1(c.after).toInt();
        // The track box mirrors bit 0 of the cell's value and the polarity box mirrors bit 1.
        EXPECT_EQ(sidings().CellCheck(0, kTrackColumn), (after & 1) != 0);
        EXPECT_EQ(sidings().CellCheck(0, kPolarityColumn), (after & 2) != 0);
    }
}

// A typed siding value sets its boxes; one that is no byte stays as typed.
TEST_F(WindowMfxSignalHandlersTest, ATypedSidingSetsItsBoxes)
{
    const struct
    {
        const char *typed;
        const char *shown;
        bool track;
        bool polarity;
    } cases[] = {{"6", "6", false, true}, {"1", "1", true, false}, {"abc", "abc", false, false},
                 {"303", "303", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        userSetsCell(7, kValueColumn, QString::fromLatin1(c.typed));
        EXPECT_EQ(sidings().Cell(7, kValueColumn), QLatin1String(c.shown));
        EXPECT_EQ(sidings().CellCheck(7, kTrackColumn), c.track);
        EXPECT_EQ(sidings().CellCheck(7, kPolarityColumn), c.polarity);
    }
    // Rows outside the list and the name column are left alone.
    window->ListBoxSemaphoreKonfigSidings_CellAction(30, kValueColumn);
    // Row 30 is one past the last of rows 0..29 and -1 is before the first. Neither call may reach
    // the list.
    window->ListBoxSemaphoreKonfigSidings_CellAction(-1, kTrackColumn);
    window->ListBoxSemaphoreKonfigSidings_CellAction(7, 0);
    // Row 7's name cell still shows #8, its one-based name, after the action on the name column.
    EXPECT_EQ(sidings().Cell(7, 0), QStringLiteral("#8"));
}

// A field's number moves into its row's boxes, slider or pop-up; a number
// that names no pop-up row shows none, and the field keeps what it holds.
TEST_F(WindowMfxSignalHandlersTest, FieldsShowTheirValueInTheirControls)
{
    MfxPageSignal &p = page();
    const struct
    {
        qint64 row;
        const char *text;
        std::function<int()> shown;
        int expected;
    } cases[] = {
        {3, "5",
         [&] {
             // Flags 5 is 0b101, so boxes 0 and 2 are ticked and this sum rebuilds 5. For -1 every
             // bit is set, so bit 7's box is ticked.
             return int(p.CheckBoxSemaphoreFlagsBit(0)->isChecked()) + 2 * p.CheckBoxSemaphoreFlagsBit(1)->isChecked() +
                    4 * p.CheckBoxSemaphoreFlagsBit(2)->isChecked();
         },
         5},
        {3, "-1", [&] { return int(p.CheckBoxSemaphoreFlagsBit(7)->isChecked()); }, 1},
        {4, "12", [&] { return p.SliderSemaphoreKonfigCV(4)->value(); }, 12},
        {4, "300", [&] { return p.SliderSemaphoreKonfigCV(4)->value(); }, 15},
        {5, "4", [&] { return p.PopupMenuSemaphoreMastTypMain->currentIndex(); }, 4},
        {6, "9", [&] { return p.PopupMenuSemaphoreMastTypVorsignal->currentIndex(); }, -1},
        {10, "2", [&] { return p.PopupMenuSemaphoreKonfigurationsListe(3)->currentIndex(); }, 2},
        {15, "abc", [&] { return p.PopupMenuSemaphoreBewegungsmuster->currentIndex(); }, 0},
        {20, "6", [&] { return p.PopupMenuSemaphoreModusPresetM83->currentIndex(); }, 6},
    };
    // Worked: 300 moves the LED slider only to 15, the highest value it takes here, while its
    // tooltip keeps 300. 9 names no row of the distant mast pop-up, which then shows none (-1).
    // "abc" reads as 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " '" << c.text << "'");
        field(c.row).setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.shown(), c.expected);
        // Moving a control must not write back into the field that moved it, so the field keeps
        // even text that is no valid value.
        EXPECT_EQ(field(c.row).text(), QLatin1String(c.text));
        // The flag that guards the field-to-control chain is back to false once the chain ends, so
        // later edits are not taken for the page's own filling.
        EXPECT_FALSE(window->WeAreFillingEditField);
    }
    // The tooltip shows the field's text, not the slider's clamped value.
    EXPECT_EQ(p.SliderSemaphoreKonfigCV(4)->toolTip(), QStringLiteral("300"));
}

// The pop-ups' rows rebuilt in another language, with their signals blocked,
// still stand for their values; the mast pop-ups keep their kind of rows.
TEST_F(WindowMfxSignalHandlersTest, RebuiltPopupRowsStillStandForTheirValues)
{
    MfxPageSignal &p = page();
    // The home mast pop-up is built with SignalType 0 and the distant one with 1. The distant
    // one's rebuild below must keep that kind of rows.
    EXPECT_EQ(p.PopupMenuSemaphoreMastTypMain->SignalType, 0);
    EXPECT_EQ(p.PopupMenuSemaphoreMastTypVorsignal->SignalType, 1);

    field(15).setText(QStringLiteral("4"));
    {
        QComboBox *pattern = p.PopupMenuSemaphoreBewegungsmuster;
        // Blocking the signals stops clear() and addItems() from reporting index changes, which
        // would otherwise write into field 15 while the rows are rebuilt.
        const QSignalBlocker quiet(pattern);
        const int kept = pattern->currentIndex();
        pattern->clear();
        pattern->addItems({"slowly", "medium fast", "fast", "medium fast movement with bouncing",
                           "fast movement with bouncing", "medium fast movement with bouncing of arm 2",
                           "medium fast movement with bouncing of arm 1"});
        // clear() drops the current index, so the saved index is put back, leaving row 4 showing
        // for the field's 4.
        pattern->setCurrentIndex(kept);
    }
    EXPECT_EQ(field(15).text(), QStringLiteral("4"));
    // After the rebuild, a row's index still stands for its value in both directions: index 6
    // writes "6" and "1" selects index 1.
    p.PopupMenuSemaphoreBewegungsmuster->setCurrentIndex(6);
    EXPECT_EQ(field(15).text(), QStringLiteral("6"));
    field(15).setText(QStringLiteral("1"));
    EXPECT_EQ(p.PopupMenuSemaphoreBewegungsmuster->currentIndex(), 1);

    field(6).setText(QStringLiteral("3"));
    // AdjustToLanguage rebuilds the rows in language 0 and keeps the current index 3. The
    // following selection of row 4 still writes 4 into field 6.
    p.PopupMenuSemaphoreMastTypVorsignal->AdjustToLanguage();
    EXPECT_EQ(p.PopupMenuSemaphoreMastTypVorsignal->itemText(0), QStringLiteral("no signal"));
    EXPECT_EQ(p.PopupMenuSemaphoreMastTypVorsignal->currentIndex(), 3);
    p.PopupMenuSemaphoreMastTypVorsignal->setCurrentIndex(4);
    EXPECT_EQ(field(6).text(), QStringLiteral("4"));
}

// Read empties the row first and asks for the row's bytes in one request;
// the decoder's answer then fills the row.
TEST_F(WindowMfxSignalHandlersTest, ReadClearsTheRowAndRequestsItsBytes)
{
    const struct
    {
        qint64 row;
        CV group;
        int count;
    } reads[] = {
        {3, &MfxConfigModel::pSemaphoreKonfigFlagsCV, 1},
        {21, &MfxConfigModel::pSemaphoreKonfigDrehscheibePositionCV, 2},
        {22, &MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV, 30},
    };
    // Every row is filled beforehand so that the clearing done by Read can be seen.
    fillSidings();
    field(3).setText(QStringLiteral("255"));
    field(21).setText(QStringLiteral("9"));
    field(22).setText(QStringLiteral("9"));
    for (const auto &r : reads) {
        SCOPED_TRACE(r.row);
        // The click empties the row before any answer comes: fields show "0", the flag boxes
        // untick, and the sidings lose their values and boxes.
        page().PushButtonSemaphoreKonfigReadCV(r.row)->click();
        if (r.row == 3) {
            EXPECT_EQ(field(3).text(), QStringLiteral("0"));
            EXPECT_FALSE(page().CheckBoxSemaphoreFlagsBit(7)->isChecked());
        } else if (r.row == 21) {
            EXPECT_EQ(field(21).text(), QStringLiteral("0"));
            EXPECT_EQ(field(22).text(), QStringLiteral("0"));
        } else {
            for (qint64 row = 0; row < 30; ++row) {
                EXPECT_TRUE(sidings().Cell(row, kValueColumn).isEmpty()) << row;
                EXPECT_FALSE(sidings().CellCheck(row, kTrackColumn)) << row;
            }
        }
        // The decoder's answer arrives later. Waiting for idle lets the simulator answer before
        // the log is checked and before the next row's read.
        ASSERT_TRUE(waitUntilIdle());
        const QList<Request> asked = requestsOf(Request::Kind::Read);
        // One read request covers all of a row's bytes from index 1. The count is 2 for the
        // position and 30 for the sidings.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.at(0).cv, cvOf(r.group));
        EXPECT_EQ(asked.at(0).index, 1);
        EXPECT_EQ(asked.at(0).count, r.count);
        sim.clearRequests();
    }
    // The accessory image holds 31 as flags, 151 and 152 as the position and
    // 141 + r in siding r.
    EXPECT_EQ(field(3).text(), QStringLiteral("31"));
    EXPECT_EQ(field(21).text(), QStringLiteral("151"));
    EXPECT_EQ(field(22).text(), QStringLiteral("152"));
    // Siding 29 holds 141 + 29 = 170; it is the last row, filled from index 30 of the answer.
    EXPECT_EQ(sidings().Cell(29, kValueColumn), QStringLiteral("170"));
}

// A row whose group the decoder lacks beeps on Read and Write and changes
// nothing; so does a row past the table.
TEST_F(WindowMfxSignalHandlersTest, AnAbsentGroupOnlyBeeps)
{
    // A CV number of -1 marks both groups as absent, as a scan that did not find them would.
    window->pSemaphoreKonfigFlagsCV = -1;
    window->pSemaphoreKonfigDrehscheibeAnschluesseCV = -1;
    field(3).setText(QStringLiteral("7"));
    userSetsCell(0, kValueColumn, QStringLiteral("2"));
    const QString before = status();
    const int beeps = presenter->beeps;
    // Rows 3 and 22 have absent groups and row 23 lies past the table's rows 0..22. Three rows,
    // each with Read and Write, give the six beeps.
    for (const qint64 row : {3, 22, 23}) {
        window->PushButtonSemaphoreKonfigReadCV_Action(row);
        window->PushButtonSemaphoreKonfigWriteCV_Action(row);
    }
    EXPECT_EQ(presenter->beeps, beeps + 6);
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(field(3).text(), QStringLiteral("7"));
    EXPECT_EQ(sidings().Cell(0, kValueColumn), QStringLiteral("2"));
    // Beeping leaves the status text as it was, unlike a refused value, which writes its message
    // there.
    EXPECT_EQ(status(), before);
}

// The sidings' menu opens through the presenter with the edit items; Clear
// empties the selected rows only, and the list becomes the focused one.
TEST_F(WindowMfxSignalHandlersTest, TheSidingsMenuClearsTheSelectedRows)
{
    // The signal page is made current so the right press lands on a visible list.
    window->PagePanelCV->setCurrentWidget(window->pageSignal);
    fillSidings();
    for (qint64 row = 0; row < sidings().ListCount(); ++row)
        sidings().SetSelected(row, row == 2 || row == 3);
    // The presenter answers the next menu with the Clear caption, so the caption is queued before
    // the press that opens the menu.
    presenter->menuChoices << caption("EditClear");
    QTest::mousePress(sidings().viewport(), Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    for (const char *item : {"EditCut", "EditCopy", "EditClear", "EditSelectAll", "EditDeselectAll"})
        EXPECT_TRUE(presenter->shownMenus.at(0).contains(caption(item))) << item;
    EXPECT_EQ(window->thisFocussedListBox.data(), &sidings());
    for (qint64 row = 0; row < 6; ++row) {
        const bool cleared = row == 2 || row == 3;
        EXPECT_EQ(sidings().Cell(row, kValueColumn).isEmpty(), cleared) << row;
        // Uncleared rows keep r + 1 from fillSidings, so the track box follows bit 0 of r + 1: row
        // 0 (1) is ticked and row 1 (2) is not.
        EXPECT_EQ(sidings().CellCheck(row, kTrackColumn), !cleared && ((row + 1) & 1) != 0) << row;
    }
    // With no action chosen, the handler returns false.
    EXPECT_FALSE(window->ListBoxSemaphoreKonfigSidings_ContextualMenuAction(nullptr));

    // Clearing the focus pointer shows that the focus handler alone sets it again.
    window->thisFocussedListBox = nullptr;
    window->ListBoxSemaphoreKonfigSidings_GotFocus();
    EXPECT_EQ(window->thisFocussedListBox.data(), &sidings());
}

// The scroll bar moves the page's canvas over its 1487 points.
TEST_F(WindowMfxSignalHandlersTest, TheScrollBarMovesThePage)
{
    // The window is shown so the canvas and scroll bar get real geometry.
    window->show();
    window->PagePanelCV->setCurrentWidget(window->pageSignal);
    Canvas *canvas = page().CanvasSemaphoreKonfig;
    QScrollBar *bar = page().ScrollBarSemaphoreKonfig;
    // With the canvas 500 points high, the bar's top offset is 1487 - 500 = 987 and the bottom
    // offset is 0.
    canvas->resize(canvas->width(), 500);
    bar->setValue(bar->maximum());
    EXPECT_EQ(window->pM4SemaphoreKonfigLastScrollTop, 1487 - 500);
    bar->setValue(0);
    EXPECT_EQ(window->pM4SemaphoreKonfigLastScrollTop, 0);
}

} // namespace
