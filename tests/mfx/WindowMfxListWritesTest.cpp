#include "mfx/WindowMfxProgramming.h"

#include "support/AtTick.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/UdpLinkedFixture.h"

#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The window addresses the same uid the simulator registers, so every frame in these tests reaches
// that one decoder.
constexpr quint32 kUid = 0x4A1F;
constexpr qint64 kMappingStart = 20;
constexpr qint64 kOutputsStart = 124;
constexpr qint64 kServoCV = 60;
constexpr qint64 kSpeedCV = 80;

using Write = std::pair<std::pair<int, int>, int>; // ((CV, index), value)

// A window on decoder 0x4A1F behind the fake central unit over UDP loopback,
// with short waits: a byte lasts at least 8 ticks, unanswered 20.
class WindowMfxListWrites : public UdpLinkedFixture
{
protected:
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        clock->waitMsPerPump = 2;
        bindIncomingLink();
        // If the loopback link could not be bound, nothing below can reach the simulator, so the
        // setup stops here.
        if (HasFatalFailure())
            return;
        m_app->gDelayTicksBetweenMfxCVRead = 8;
        m_app->gDelayTicksTimeoutMfxCVWrite = 20;
        // The two explicit bytes are among those the tests overwrite: CV 22 byte 1 is mapping row
        // 1, and CV 125 byte 2 is output #01. A write that never arrived would therefore leave the
        // table visibly different from the expected one.
        original = MfxDecoderLayout().byte(22, 1, 0xEE).byte(kOutputsStart + 1, 2, 0x99).build();
        sim.addDecoder(kUid, original);
        // The simulator counts its delays on the application's tick clock, so its answer delays
        // and the window's read and write waits are measured in the same ticks.
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
        openWindow();
    }

    void openWindow()
    {
        window = WindowMfxProgramming::create();
        // The uid is set before DetectDeviceConnected, so the connection check runs for this
        // decoder.
        window->SetLocalID(kUid);
        window->DetectDeviceConnected();
    }

    // The next case of a table: a new window on the decoder as it started,
    // the simulator's knobs back at rest.
    void nextCase()
    {
        // Letting the clock run first gives late answers or timeouts from the previous case time
        // to finish before their window is deleted.
        pump(40);
        delete window.data();
        sim.removeDecoder(kUid);
        sim.addDecoder(kUid, original);
        sim.clearFaults();
        sim.clearSilencedAddresses();
        sim.setDelayTicks(0);
        sim.clearRequests();
        // The "no port" guard case sets the protocol to -1, so the next case restores it.
        m_app->gEthernetProtocol = 1;
        openWindow();
    }

    void TearDown() override
    {
        // window is a QPointer that becomes null once its object is deleted, so deleting it here
        // after nextCase has already deleted a window does nothing.
        delete window.data();
        fake.setMfxDecoders(nullptr);
        UdpLinkedFixture::TearDown();
    }

    std::unique_ptr<AtTick> after(qint64 ticks, std::function<void()> action)
    {
        // The tick is counted from the clock's current time: after(11, …) fires 11 ticks after the
        // call.
        return std::make_unique<AtTick>(*clock, clock->now + ticks, std::move(action));
    }

    QList<Write> writesReceived() const
    {
        QList<Write> writes;
        // Only write requests are kept, in arrival order, so reads the window makes along the way
        // do not disturb the comparisons.
        for (const MfxDecoderSimulator::Request &r : sim.requests()) {
            if (r.kind == MfxDecoderSimulator::Request::Kind::Write)
                writes.append({{r.cv, r.index}, r.value});
        }
        return writes;
    }

    // The decoder's table is the one it started with plus these bytes.
    void expectTableAfter(const QList<Write> &writes, const char *name = "")
    {
        MfxDecoderTable expected = original;
        // A later write to the same (CV, index) overrides an earlier one, which gives the
        // decoder's final byte.
        for (const Write &w : writes)
            expected[w.first] = quint8(w.second);
        EXPECT_EQ(sim.table(kUid), expected) << name;
    }

    void pump(int times)
    {
        for (int i = 0; i < times; ++i)
            clock->processEvents();
    }

    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    // Block 4 of version 1 with functions at offsets 0 and 3: icon pairs at
    // CVs 20 and 23, mapping rows at CVs 21, 22 and 24, 25.
    void mapping16(qint64 popupRow)
    {
        window->SetBlockStartCV(4, kMappingStart);
        window->SetBlockVersion(4, 1);
        window->EnableFuncMapping(QStringLiteral("F0"), 0);
        window->EnableFuncMapping(QStringLiteral("F1"), 3);
        window->AdjustSelectDecoderTypePopupToLanguage(window->pageMapping->PopupMenuM4FuncMapping);
        window->pageMapping->PopupMenuM4FuncMapping->setCurrentIndex(int(popupRow));
        // Every row ticks other outputs and lists two sound slots.
        for (qint64 row = 0; row < list16()->ListCount(); ++row) {
            for (qint64 j = 0; j < 5; ++j)
                list16()->SetCellCheck(row, 2 + (row * 3 + j * 4) % 16, true);
            // Row 0 gets "2, 9" and row 1 gets "3, 10".
            list16()->SetCell(row, FuncMapListBox::SoundSlotColumn, QStringLiteral("%1, %2").arg(row + 2).arg(row + 9));
        }
        // The second function's icon: group 5, momentary, icon code 0x1234.
        FuncMapIconBasic *icons = basic();
        // The expected writes at CV 23 are 133, 0x34 and 0x12. Byte 1 carries group 5 together
        // with the momentary tick (133 = 128 + 5), and bytes 2 and 3 carry the tags of rows 2 and
        // 3.
        icons->SetCellTag(3, 3, 5);
        icons->SetCellCheck(2, FuncMapIconBasic::MomentaryColumn, true);
        icons->SetCellTag(2, 2, 0x34);
        icons->SetCellTag(3, 2, 0x12);
    }

    // Block 7 with one row per output: (CV offset, kind, byte count, cells 4..9).
    void outputRow(qint64 offset, qint64 kind, qint64 count, const QStringList &cells, bool changed)
    {
        ListBoxExt *list = outputs();
        // Labels are zero-padded to two digits ("#05"), which is how the status names a row with
        // an invalid value.
        list->AddingRow(QStringLiteral("#%1").arg(offset, 2, 10, QLatin1Char('0')));
        const qint64 row = list->LastIndex();
        // Tags hold the row's CV (block start plus offset), its kind in column 2 and its byte
        // count in column 3.
        list->SetCellTag(row, 0, kOutputsStart + offset);
        list->SetCellTag(row, 2, kind);
        list->SetCellTag(row, 3, count);
        for (qint64 c = 0; c < cells.size(); ++c)
            list->SetCell(row, 4 + c, cells.at(c));
        window->ListboxOutputsMarkAsChanged(row, changed);
    }

    FuncMapListBox *list16() const { return window->pageMapping->ListboxFuncMapping16; }
    FuncMapMSD3ListBox *list64() const { return window->pageMapping->ListboxFuncMapping64; }
    FuncMapIconBasic *basic() const { return window->pageMapping->ListboxFuncBasic; }
    ListBoxExt *outputs() const { return window->pageOutputs->ListboxOutputs; }
    ListBoxExt *speed() const { return window->pageSpeedTable->ListboxCVSpeed; }
    ListBoxExt *servo(qint64 k) const { return window->pageServo->ListboxCVServo(k); }

    // A row that stays changed shows this picture; a row whose mark was cleared has a null
    // picture.
    static QImage changedPicture() { return Pictures::named(QStringLiteral("greenpencil.png")); }

    MfxDecoderSimulator sim;
    MfxDecoderTable original;
    QPointer<WindowMfxProgramming> window;
};

TEST(MfxListWritesValues, CellsReadAsBytesOnlyWhenTheyHoldOne)
{
    using MfxListWrites::Byte;
    struct Case
    {
        const char *text;
        Byte::State state;
        qint64 value;
    };
    // Blank and negative cells are skipped, so no byte is sent. Only integers 0 to 255 after
    // trimming are sent. Fractions, text, mixed text and 256 are invalid.
    const Case cases[] = {
        {"", Byte::State::Skip, -1},        {"  ", Byte::State::Skip, -1},   {"0", Byte::State::Send, 0},
        {" 255 ", Byte::State::Send, 255},  {"12.9", Byte::State::Invalid, -1}, {"-5", Byte::State::Skip, -1},
        {"256", Byte::State::Invalid, -1},  {"abc", Byte::State::Invalid, -1}, {"12abc", Byte::State::Invalid, -1},
    };
    for (const Case &c : cases) {
        const Byte byte = MfxListWrites::byteOfValueCell(QString::fromLatin1(c.text));
        EXPECT_EQ(byte.state, c.state) << c.text;
        // A value is only meaningful for cells that are sent.
        if (c.state == Byte::State::Send) {
            EXPECT_EQ(byte.value, c.value) << c.text;
        }
    }
}

TEST_F(WindowMfxListWrites, Mapping16WritesTheChangedRowsInTheBytesOfTheChosenDecoderType)
{
    struct Case
    {
        const char *name;
        qint64 popupRow;
        qint64 kind;
        qint64 lastIndex;
        bool fifthByteWithheld;
    };
    // popupRow picks the decoder type, kind is passed to GetValueM4 and lastIndex is the number of
    // bytes each row sends. The heading row 0 sends as mLD1/mSD1 but stops after four bytes, so
    // its rows stay marked and the status mentions byte E.
    const Case cases[] = {
        {"LoPi: one byte", 2, 0, 1, false},
        {"Snd 2010: four bytes", 5, 12, 4, false},
        {"mLD1/mSD1 chosen: five bytes", 10, 23, 5, false},
        {"heading: four bytes as mLD1/mSD1, byte E withheld", 0, 23, 4, true},
    };
    for (const Case &c : cases) {
        nextCase();
        mapping16(c.popupRow);
        // Rows 1 (CV 22) and 2 (CV 24) changed; row 0 only selected by the
        // user; the second function's icon pair changed.
        list16()->MarkAsChanged(1, true);
        list16()->MarkAsChanged(2, true);
        list16()->SetSelected(0, true);
        basic()->MarkAsChanged(2, true);
        // A click on a disabled button does nothing, so the button is enabled first.
        window->pageMapping->PushButtonMappingWriteSelectedCVs->setEnabled(true);
        window->pageMapping->PushButtonMappingWriteSelectedCVs->click();
        pump(3);

        QList<Write> expected;
        // Mapping rows are written first, bytes 1 to lastIndex each, with values computed the same
        // way the window does; the icon pair at CV 23 (start 20 plus offset 3) comes after them.
        for (const auto &[row, cv] : {std::pair{1, 22}, std::pair{2, 24}}) {
            for (int k = 1; k <= c.lastIndex; ++k)
                expected.append({{cv, k}, int(list16()->GetValueM4(row, k, c.kind))});
        }
        expected += QList<Write>{{{23, 1}, 133}, {{23, 2}, 0x34}, {{23, 3}, 0x12}};
        EXPECT_EQ(writesReceived(), expected) << c.name;
        expectTableAfter(expected, c.name);
        // Row 0's selection is cleared even though none of its bytes was sent.
        EXPECT_FALSE(list16()->Selected(0)) << c.name;
        for (qint64 row : {1, 2}) {
            EXPECT_EQ(list16()->IsChanged(row), c.fifthByteWithheld) << c.name;
            EXPECT_EQ(list16()->RowPicture(row).isNull(), !c.fifthByteWithheld) << c.name;
        }
        EXPECT_FALSE(basic()->IsChanged(2)) << c.name;
        EXPECT_TRUE(basic()->RowPicture(2).isNull()) << c.name;
        EXPECT_EQ(status().contains(QStringLiteral("Byte E")), c.fifthByteWithheld) << c.name << status().toStdString();
        EXPECT_FALSE(window->busy()) << c.name;
    }
}

TEST_F(WindowMfxListWrites, Mapping64WritesEmptyCellsAsNoneAndWithholdsARowAbove255)
{
    window->SetBlockStartCV(4, kMappingStart);
    window->SetBlockVersion(4, 2);
    window->AdjustSelectDecoderTypePopupToLanguage(window->pageMapping->PopupMenuM4FuncMapping);
    window->EnableFuncMapping(QStringLiteral("F0"), 0);
    // One group of two entries at CV 30: rows with first index 1 and 4.
    window->EnableFuncMapLine64(6, 10);
    ASSERT_EQ(list64()->ListCount(), 2);
    list64()->SetCell(1, 1, QStringLiteral("300"));
    list64()->SetCell(1, 2, QStringLiteral("1"));
    list64()->SetCell(1, 3, QStringLiteral("2"));
    list64()->MarkAsChanged(0, true);
    list64()->MarkAsChanged(1, true);
    basic()->SetCellTag(0, 2, 7);
    basic()->MarkAsChanged(0, true);

    window->SendAllChangedMappingMFXValues();
    pump(3);

    // Row 0's empty cells arrive as 255, 0, 255. The icon tag 7 goes out as byte 2 of CV 20, with
    // 0 on either side.
    const QList<Write> expected = {{{30, 1}, 255}, {{30, 2}, 0}, {{30, 3}, 255},
                                   {{20, 1}, 0},   {{20, 2}, 7}, {{20, 3}, 0}};
    EXPECT_EQ(writesReceived(), expected);
    expectTableAfter(expected);
    EXPECT_FALSE(list64()->IsChanged(0));
    EXPECT_TRUE(list64()->IsChanged(1));
    EXPECT_EQ(list64()->RowPicture(1), changedPicture());
    EXPECT_FALSE(basic()->IsChanged(0));
    EXPECT_EQ(status(), MfxListWrites::rowsWithInvalidValues(m_app->gLanguage, {QStringLiteral("#2")}));
}

TEST_F(WindowMfxListWrites, OutputsWriteTheBytesEachKindHoldsAndNothingElse)
{
    window->SetBlockStartCV(7, kOutputsStart);
    // Physical output of six bytes (4 to 6 kept nowhere): 10, empty as 0, 200.
    outputRow(1, 16, 6, {QStringLiteral("10"), QString(), QStringLiteral("200")}, true);
    // Logical output: byte 1 from cell 4, byte 2 (-1) left as it is.
    outputRow(2, 17, 3, {QStringLiteral("7"), QString(), QString(), QStringLiteral("-1")}, true);
    // An OR output keeps no byte in the list.
    outputRow(3, 23, 2, {}, true);
    // Sound slot selected by the user, not changed.
    outputRow(4, 18, 2, {QString(), QString(), QString(), QString(), QStringLiteral("3"), QStringLiteral("4")},
              false);
    outputs()->SetSelected(3, true);
    // Hobby light whose cell holds no number.
    outputRow(5, 21, 1, {QString(), QStringLiteral("x")}, true);
    // Sound slot changed.
    outputRow(6, 18, 2, {QString(), QString(), QString(), QString(), QStringLiteral("3"), QStringLiteral("255")},
              true);

    window->pageOutputs->PushButtonOutputsWriteSelectedCVs->setEnabled(true);
    window->pageOutputs->PushButtonOutputsWriteSelectedCVs->click();
    pump(3);

    // #01 sends three bytes at CV 125, the empty cell as 0. #02 sends only byte 1 at CV 126. #03
    // (OR) and the unchanged #04 send nothing. #05 is withheld because of "x". #06 sends cells 8
    // and 9 as bytes 1 and 2 of CV 130.
    const QList<Write> expected = {{{125, 1}, 10}, {{125, 2}, 0}, {{125, 3}, 200}, {{126, 1}, 7},
                                   {{130, 1}, 3},  {{130, 2}, 255}};
    EXPECT_EQ(writesReceived(), expected);
    expectTableAfter(expected);
    // Only #05 stays changed. The OR row and the selected row are cleared although nothing was
    // sent for them.
    const bool changedAfter[] = {false, false, false, false, true, false};
    for (qint64 row = 0; row < 6; ++row)
        EXPECT_EQ(window->ListBoxOutputsIsChanged(row), changedAfter[row]) << row;
    EXPECT_FALSE(outputs()->Selected(3));
    EXPECT_TRUE(status().contains(QStringLiteral("#05"))) << status().toStdString();
    // Byte 4 of the physical output and byte 1 of the OR output are not held in the list, so they
    // read as -1.
    EXPECT_EQ(window->ListBoxOutputsGetM4Value(0, 4), -1);
    EXPECT_EQ(window->ListBoxOutputsGetM4Value(2, 1), -1);
}

TEST_F(WindowMfxListWrites, ServoAndSpeedTableWriteTheSelectedValueRows)
{
    window->pSemaphoreServoServoCV[1] = kServoCV;
    window->InitListBoxServo(1);
    // Row r goes to byte r + 1 of CV 60. The empty row 3 and the negative row 7 are skipped, which
    // leaves bytes 1 and 16.
    const std::pair<qint64, const char *> servoCells[] = {{0, "5"}, {3, ""}, {7, "-5"}, {15, "250"}};
    for (const auto &[row, text] : servoCells) {
        servo(1)->SetCell(row, 1, QString::fromLatin1(text));
        servo(1)->SetSelected(row, true);
    }
    window->SendAllServoListMFXValues(1);
    pump(3);
    QList<Write> expected = {{{kServoCV, 1}, 5}, {{kServoCV, 16}, 250}};
    EXPECT_EQ(writesReceived(), expected);
    // The selection of row 15 is still set after the write.
    EXPECT_TRUE(servo(1)->Selected(15));

    struct Case
    {
        const char *name;
        QList<qint64> rows;
        QList<Write> writes;
        QString status;
    };
    const QString refused = QStringLiteral("Speed step 1 and 28 cannot be changed.");
    // Speed row r goes to byte r + 2, so row 1 becomes byte 3 with value 101. Rows 0 and 27 (steps
    // 1 and 28) are never sent. They are refused with a message only when nothing else was
    // selected. Rows 2 and 3 hold "fast" and 300 and are listed as invalid.
    const QList<Case> cases = {
        {"steps 2 and 27", {1, 26}, {{{kSpeedCV, 3}, 101}, {{kSpeedCV, 28}, 126}}, {}},
        {"step 1 skipped quietly", {0, 5}, {{{kSpeedCV, 7}, 105}}, {}},
        {"steps 1 and 28 beside another", {0, 27, 10}, {{{kSpeedCV, 12}, 110}}, {}},
        {"step 28 alone", {27}, {}, refused},
        {"steps 1 and 28 alone", {0, 27}, {}, refused},
        {"no number and above 255", {2, 3}, {}, MfxListWrites::rowsWithInvalidValues(m_app->gLanguage, {QStringLiteral("#3"), QStringLiteral("#4")})},
    };
    window->pMotorSpeedTableCV = kSpeedCV;
    for (const Case &c : cases) {
        sim.clearRequests();
        window->InitListBoxSpeed();
        for (qint64 row = 1; row <= 26; ++row)
            speed()->SetCell(row, 1, QString::number(100 + row));
        speed()->SetCell(2, 1, QStringLiteral("fast"));
        speed()->SetCell(3, 1, QStringLiteral("300"));
        for (qint64 row : c.rows)
            speed()->SetSelected(row, true);
        window->pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs->setEnabled(true);
        window->pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs->click();
        pump(3);
        EXPECT_EQ(writesReceived(), c.writes) << c.name;
        // The status is only compared when a message is expected or nothing was sent.
        if (!c.status.isEmpty() || c.writes.isEmpty()) {
            EXPECT_EQ(status(), c.status) << c.name << status().toStdString();
        }
        // The writes of all cases add up to the decoder's final table; the table is not reset
        // between cases.
        expected += c.writes;
    }
    expectTableAfter(expected);
}

TEST_F(WindowMfxListWrites, ARowKeepsItsMarkUnlessTheDecoderConfirmedEveryByte)
{
    struct Case
    {
        const char *name;
        std::function<void(MfxDecoderSimulator &)> fault;
        bool cancelInByte2;
        // Bytes sent: row 1's four, then row 2's four unless Cancel stopped.
        int writes;
        bool row2Written;
    };
    // Row 1 (CV 22) keeps its mark in every case. With a refusal, or only byte 22/2 silenced, row
    // 2 is still written and cleared. Answers 30 ticks late miss the 20-tick wait for both rows.
    // The cancel stops the write after two bytes.
    const Case cases[] = {
        {"refused", [](MfxDecoderSimulator &s) { s.addFault(MfxDecoderSimulator::Fault::NegativeConfirmation); },
         false, 8, true},
        {"withheld", [](MfxDecoderSimulator &s) { s.silenceAddress(kUid, 22, 2); }, false, 8, true},
        {"late", [](MfxDecoderSimulator &s) { s.setDelayTicks(30); }, false, 8, false},
        // The answer comes after 6 ticks, so Cancel is still enabled at 11.
        {"cancelled in byte 2", [](MfxDecoderSimulator &s) { s.setDelayTicks(6); }, true, 2, false},
    };
    for (const Case &c : cases) {
        nextCase();
        mapping16(5);
        list16()->MarkAsChanged(1, true);
        list16()->MarkAsChanged(2, true);
        c.fault(sim);
        std::unique_ptr<AtTick> cancel;
        if (c.cancelInByte2)
            cancel = after(11, [&] { window->PushButtonM4Cancel->click(); });
        window->SendAllChangedMappingMFXValues();

        // The status already names the row and busy is off right after the call returns, so the
        // call runs the whole write before returning. The cancel flag is clear again afterwards.
        EXPECT_TRUE(status().contains(QStringLiteral("F0 r"))) << c.name << status().toStdString();
        EXPECT_FALSE(window->busy()) << c.name;
        EXPECT_FALSE(window->thisUsercancelOccured) << c.name;
        // The extra pumps let late answers arrive before the requests are counted.
        pump(40);
        EXPECT_EQ(writesReceived().size(), c.writes) << c.name;
        EXPECT_TRUE(list16()->IsChanged(1)) << c.name;
        EXPECT_EQ(list16()->RowPicture(1), changedPicture()) << c.name;
        EXPECT_EQ(list16()->IsChanged(2), !c.row2Written) << c.name;
    }
}

TEST_F(WindowMfxListWrites, ACancelLeftFromEarlierDoesNotEndTheNextWrite)
{
    mapping16(2);
    list16()->MarkAsChanged(3, true);
    // The flag left set from an earlier cancel is cleared when the next write starts. Here the
    // LoPi type sends its one byte for row 3 at CV 25.
    window->thisUsercancelOccured = true;
    window->SendAllChangedMappingMFXValues();
    EXPECT_EQ(writesReceived(), (QList<Write>{{{25, 1}, int(list16()->GetValueM4(3, 1, 0))}}));
    EXPECT_FALSE(list16()->IsChanged(3));
}

TEST_F(WindowMfxListWrites, OtherTransfersAreRefusedWhileAListWriteWaits)
{
    window->SetBlockStartCV(7, kOutputsStart);
    outputRow(1, 16, 3, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, true);
    const int beepsBefore = presenter->beeps;
    // The intrusion fires at tick 4, during byte 1. All three calls are refused with a beep each
    // and add no request, so the simulator sees only the three bytes of #01.
    auto intrude = after(4, [&] {
        window->SendSingleCVMFXValue(kOutputsStart + 1, 5, 9);
        window->MakeSingleCVMFXRequest(kOutputsStart + 1, 5, false);
        window->SendAllChangedOutputsMFXValues();
    });
    window->SendAllChangedOutputsMFXValues();
    pump(3);

    const QList<Write> expected = {{{125, 1}, 1}, {{125, 2}, 2}, {{125, 3}, 3}};
    EXPECT_EQ(writesReceived(), expected);
    EXPECT_EQ(sim.requests().size(), 3);
    expectTableAfter(expected);
    EXPECT_EQ(presenter->beeps - beepsBefore, 3);
    EXPECT_FALSE(window->ListBoxOutputsIsChanged(0));
    EXPECT_FALSE(window->listWriteRunning());
}

TEST_F(WindowMfxListWrites, GuardsEndTheWriteBeforeAnyFrame)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString status;
    };
    // Each guard ends the write before any frame goes out. Only "nothing changed" and "bad
    // address" put a message in the status; the others leave it empty.
    const QList<Case> cases = {
        {"outputs block missing", [this] { window->SetBlockStartCV(7, -1); }, {}},
        {"nothing changed",
         [this] {
             window->ListboxOutputsMarkAsChanged(0, false);
             outputs()->SetSelected(0, true);
         },
         QStringLiteral("No line(s) selected.")},
        {"bad address", [this] { window->EditValueMainAddr->setText(QStringLiteral("12")); },
         QStringLiteral("Error: invalid address")},
        {"no port", [this] { m_app->gEthernetProtocol = -1; }, {}},
    };
    for (const Case &c : cases) {
        nextCase();
        window->SetBlockStartCV(7, kOutputsStart);
        outputRow(1, 16, 3, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, true);
        c.arrange();
        window->SendAllChangedOutputsMFXValues();
        pump(3);
        EXPECT_TRUE(writesReceived().isEmpty()) << c.name;
        EXPECT_EQ(status(), c.status) << c.name;
        EXPECT_FALSE(window->busy()) << c.name;
        EXPECT_EQ(sim.table(kUid), original) << c.name;
    }
}

} // namespace
