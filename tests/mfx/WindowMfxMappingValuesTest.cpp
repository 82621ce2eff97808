// Bytes read from the function-mapping block into the mapping page's lists:
// the decoder type's choice of list and codec, the 64-function rows, the icon
// list's entries, and reads through the simulated decoder that the window's
// writers give back unchanged.
#include "mfx/WindowMfxProgramming.h"

#include "support/AppFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/UdpLinkedFixture.h"
#include "support/WaitFor.h"

#include "decoder/FuncMapCodecs.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxMappingValues.h"
#include "mfx/MfxPageMapping.h"

#include <QComboBox>
#include <QPointer>

namespace {

using MfxMappingValues::Decoding;
using DecodingTarget = Decoding::Target;

// Start CV of block 4, the mapping block, in both fixtures. Offsets given to EnableFuncMapping and
// EnableFuncMapLine64 count from here, so offset 3 is CV 23 and offset 10 is CV 30.
constexpr qint64 kMappingStartCv = 20;

// ------------------------------------------------------------- decoding

TEST(MfxMappingValues, TheDecoderTypeRowChoosesListAndCodecByBlockVersion)
{
    // One expected result of decodingOf for a block version and a decoder-type pop-up row.
    struct Case
    {
        qint64 version;
        qint64 row;
        DecodingTarget target;
        // Codec kind, compared only when target is Rows16; the -1 in the other rows is never read.
        qint64 kind;
    };
    // For version 1, rows 2–8 and 10 go to the 16-function list, each with a codec kind, and rows
    // below 2, row 9 and row 11 are dropped. For version 2, only rows 2–4 go to the 64-function
    // list. Versions 0 and 3 drop every row.
    const Case cases[] = {
        {1, -1, DecodingTarget::Dropped, -1}, {1, 0, DecodingTarget::Dropped, -1}, {1, 1, DecodingTarget::Dropped, -1},
        {1, 2, DecodingTarget::Rows16, 0},    {1, 3, DecodingTarget::Rows16, 11},  {1, 4, DecodingTarget::Rows16, 1},
        {1, 5, DecodingTarget::Rows16, 12},   {1, 6, DecodingTarget::Rows16, 12},  {1, 7, DecodingTarget::Rows16, 24},
        {1, 8, DecodingTarget::Rows16, 2},    {1, 9, DecodingTarget::Dropped, -1}, {1, 10, DecodingTarget::Rows16, 23},
        {1, 11, DecodingTarget::Dropped, -1},
        {2, 0, DecodingTarget::Dropped, -1},  {2, 1, DecodingTarget::Dropped, -1}, {2, 2, DecodingTarget::Rows64, -1},
        {2, 3, DecodingTarget::Rows64, -1},   {2, 4, DecodingTarget::Rows64, -1},  {2, 5, DecodingTarget::Dropped, -1},
        {2, 10, DecodingTarget::Dropped, -1},
        // A block that was not found.
        {0, 2, DecodingTarget::Dropped, -1},  {3, 2, DecodingTarget::Dropped, -1},
    };
    // Each case is traced with its version and row so a failing line names itself.
    for (const Case &c : cases) {
        const Decoding d = MfxMappingValues::decodingOf(c.version, c.row);
        EXPECT_EQ(d.target, c.target) << "version " << c.version << " row " << c.row;
        // A dropped or 64-row decoding has no kind worth checking.
        if (c.target == DecodingTarget::Rows16) {
            EXPECT_EQ(d.kind, c.kind) << "row " << c.row;
        }
    }
}

// ------------------------------------------------------------- the window

class WindowMfxMappingValues : public AppFixture
{
protected:
    // The QPointer is null if no window was opened or if it was already destroyed, and delete of a
    // null pointer does nothing.
    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // The mapping block at CV 20 with functions at offsets 0, 3 and 6 (entry
    // CVs 20, 23, 26; version 1: mapping rows at 21, 22, 24, 25, 27, 28).
    void openWindow(qint64 version, qint64 popupRow)
    {
        // openWindow is called once per loop pass, so the previous window goes first and each pass
        // starts from empty lists.
        delete window.data();
        window = WindowMfxProgramming::create();
        // Block 4 gets start CV 20, a count of 40 and the version under test before the pop-up and
        // function rows are built.
        window->SetBlockStartCV(4, kMappingStartCv);
        window->SetBlockCount(4, 40);
        window->SetBlockVersion(4, version);
        // The pop-up is filled with its decoder-type entries before any row is selected in it.
        window->AdjustSelectDecoderTypePopupToLanguage(popup());
        // Offsets 0, 3 and 6 give the names F0, F1 and F2 (offset / 3) and the entry CVs 20, 23
        // and 26.
        for (qint64 offset : {0, 3, 6})
            window->EnableFuncMapping(QStringLiteral("F%1").arg(offset / 3), offset);
        // The decoder type is chosen last, after the function rows exist, as a user would choose
        // it.
        popup()->setCurrentIndex(int(popupRow));
    }

    QComboBox *popup() const { return window->pageMapping->PopupMenuM4FuncMapping; }
    FuncMapIconBasic *basic() const { return window->pageMapping->ListboxFuncBasic; }
    FuncMapListBox *list16() const { return window->pageMapping->ListboxFuncMapping16; }
    FuncMapMSD3ListBox *list64() const { return window->pageMapping->ListboxFuncMapping64; }

    // Columns 1–3 hold one row's three bytes; column 0 is left out.
    QStringList cells64(qint64 row) const
    {
        return {list64()->Cell(row, 1), list64()->Cell(row, 2), list64()->Cell(row, 3)};
    }

    // QPointer, so TearDown and openWindow see null once the window is gone.
    QPointer<WindowMfxProgramming> window;
};

// Through the window, the bytes must equal what the 16-function list makes of them with the
// expected kind, or an empty row when the row is dropped.
TEST_F(WindowMfxMappingValues, Version1BytesGoThroughTheCodecOfTheChosenDecoderType)
{
    // F0's mapping rows are CVs 21 and 22, so CV 22 is row 1 of the 16-function list.
    constexpr qint64 kCV = 22;
    // Five unlike bit patterns, so each codec reads them differently.
    constexpr qint64 kBytes[] = {0xA5, 0x3C, 0x5A, 0xC3, 0x96};
    // Reference decoding: empty row 1, then feed the same five bytes straight into the list with
    // the given kind.
    auto decodeDirectly = [&](qint64 kind) {
        list16()->setRowState(1, FuncMapRow{});
        for (qint64 index = 1; index <= 5; ++index)
            list16()->SetValueM4(kCV, index, kBytes[index - 1], kind);
        return list16()->rowState(1);
    };
    for (int row = 0; row <= 10; ++row) {
        openWindow(1, row);
        // Without this row lookup, the comparison below would read the wrong row.
        ASSERT_EQ(list16()->rowOfKey(kCV), 1);
        for (qint64 index = 1; index <= 5; ++index)
            window->SetMFXFuncMapValue(kCV, index, kBytes[index - 1]);
        // Row 1 as decoded through the window's own choice of codec.
        const FuncMapRow decoded = list16()->rowState(1);
        const Decoding expected = MfxMappingValues::decodingOf(1, row);
        // For dropped rows the bytes must leave row 1 empty.
        EXPECT_EQ(decoded, expected.target == DecodingTarget::Rows16 ? decodeDirectly(expected.kind) : FuncMapRow{})
            << "pop-up row " << row;
    }
    // The bytes read differently in each codec (kinds 0, 1 and 11 share
    // one), so the table above tells the codecs apart.
    const qint64 codecs[] = {0, 2, 12, 24, 23};
    // Each codec's result is collected. A repeat would mean two codecs decode these bytes alike,
    // and the loop above could not tell them apart.
    QList<FuncMapRow> states;
    // One kind per codec.
    for (qint64 kind : codecs) {
        const FuncMapRow state = decodeDirectly(kind);
        EXPECT_FALSE(states.contains(state)) << "kind " << kind;
        states.append(state);
    }
}

// Pop-up row 0 drops every version 1 mapping row, but the icon list does not depend on the decoder
// type.
TEST_F(WindowMfxMappingValues, WithoutADecoderTypeMappingBytesAreLostButEntryBytesShow)
{
    openWindow(1, 0);
    // CV 21 is F0's first mapping row, row 0.
    window->SetMFXFuncMapValue(21, 1, 0xFF);
    EXPECT_EQ(list16()->rowState(0), FuncMapRow{});
    // CV 23 is F1's entry CV, and 0x83 is 131.
    window->SetMFXFuncMapValue(23, 1, 0x83);
    // F1's second icon row is row 3, and column 3 shows 3 for 131, as in the entry test below.
    EXPECT_EQ(basic()->Cell(3, 3), QStringLiteral("3"));
}

TEST_F(WindowMfxMappingValues, Version2BytesLandInTheRowAndColumnOfTheirIndex)
{
    // All three version 2 rows that decode go to the 64-function list.
    for (int row = 2; row <= 4; ++row) {
        openWindow(2, row);
        // Group at CV 30 with rows from indexes 1 and 4 (seven bytes: the
        // seventh has no row).
        window->EnableFuncMapLine64(7, 10);
        ASSERT_EQ(list64()->ListCount(), 2);
        // Row 1 is marked before the reads so the check below can see that reads keep it.
        list64()->MarkAsChanged(1, true);
        for (qint64 index = 1; index <= 7; ++index)
            window->SetMFXFuncMapValue(30, index, 10 * index);
        EXPECT_EQ(cells64(0), (QStringList{"10", "20", "30"})) << "pop-up row " << row;
        EXPECT_EQ(cells64(1), (QStringList{"40", "50", "60"})) << "pop-up row " << row;
        // Read bytes leave the marks as they were.
        EXPECT_FALSE(list64()->IsChanged(0));
        EXPECT_TRUE(list64()->IsChanged(1));
    }
    // Index 5 alone: second row, middle column.
    openWindow(2, 3);
    // A 6-byte group at CV 30 gives rows 0 and 1.
    window->EnableFuncMapLine64(6, 10);
    // Index 5 lands in row 1 (indexes 4–6), column 5 − 3 = 2. Byte 0 shows as "0", which tells it
    // apart from an empty cell.
    window->ListBoxFuncMapping64SetValueM4(30, 5, 0);
    EXPECT_EQ(cells64(0), (QStringList{"", "", ""}));
    EXPECT_EQ(cells64(1), (QStringList{"", "0", ""}));
    // CV 31 lies inside the group but is not its start CV, so nothing lands.
    window->ListBoxFuncMapping64SetValueM4(31, 1, 9);
    EXPECT_EQ(cells64(0), (QStringList{"", "", ""}));

    // Pop-up rows 0 and 1 drop version 2 bytes even when a group exists.
    for (int row : {0, 1}) {
        openWindow(2, row);
        window->EnableFuncMapLine64(6, 10);
        window->SetMFXFuncMapValue(30, 1, 7);
        EXPECT_EQ(cells64(0), (QStringList{"", "", ""})) << "pop-up row " << row;
    }
}

// The same CV is registered in both lists, and only the mapping list may take the byte.
TEST_F(WindowMfxMappingValues, ACVInAMappingListAndTheIconListGoesToTheMappingList)
{
    openWindow(2, 2);
    // A mapping group at the second function's entry CV (23).
    window->EnableFuncMapLine64(3, 3);
    window->SetMFXFuncMapValue(23, 1, 0x83);
    // The 64-function list shows the byte whole: 0x83 is 131.
    EXPECT_EQ(list64()->Cell(0, 1), QStringLiteral("131"));
    // Neither F1's row 3 text nor row 2's momentary check picks up the byte.
    EXPECT_TRUE(basic()->Cell(3, 3).isEmpty());
    EXPECT_FALSE(basic()->CellCheck(2, FuncMapIconBasic::MomentaryColumn));

    openWindow(1, 2);
    // Version 1: function F1's forward row carries CV 24; an icon entry there
    // too must not see the byte.
    basic()->AddEntry(QStringLiteral("X"), 24);
    window->SetMFXFuncMapValue(24, 1, 0x83);
    // Row 7 stays empty because CV 24 is a mapping row of F1.
    EXPECT_TRUE(basic()->Cell(7, 3).isEmpty());
}

TEST_F(WindowMfxMappingValues, EntryBytesFillTheIconRowsAndLeaveTheMarksAlone)
{
    openWindow(1, 2);
    // A mark on row 2 set before the reads, so the check at the end sees that reads leave it.
    basic()->MarkAsChanged(2, true);
    // F1: first row 2, second row 3, entry CV 23.
    window->SetMFXFuncMapValue(23, 1, 131);
    EXPECT_TRUE(basic()->CellCheck(2, FuncMapIconBasic::MomentaryColumn));
    EXPECT_EQ(basic()->CellTag(3, 3).toLongLong(), 3);
    EXPECT_EQ(basic()->Cell(3, 3), QStringLiteral("3"));
    // Byte 0 clears the check and shows "0".
    window->SetMFXFuncMapValue(23, 1, 0);
    EXPECT_FALSE(basic()->CellCheck(2, FuncMapIconBasic::MomentaryColumn));
    EXPECT_EQ(basic()->Cell(3, 3), QStringLiteral("0"));

    // The high byte before any low byte: code = high x 256.
    window->SetMFXFuncMapValue(23, 3, 1);
    EXPECT_EQ(basic()->CellTag(3, 1).toLongLong(), 256);
    EXPECT_EQ(basic()->Cell(3, 2), QStringLiteral("256"));
    // A low byte alone is only kept until the next high byte.
    window->SetMFXFuncMapValue(23, 2, 20);
    EXPECT_EQ(basic()->Cell(3, 2), QStringLiteral("256"));
    // The next high byte joins the stored low byte: 1 × 256 + 20 = 276.
    window->SetMFXFuncMapValue(23, 3, 1);
    EXPECT_EQ(basic()->CellTag(3, 1).toLongLong(), 276);
    EXPECT_EQ(basic()->Cell(3, 2), QStringLiteral("276"));

    // Other indexes and CVs change nothing.
    window->SetMFXFuncMapValue(23, 4, 99);
    window->SetMFXFuncMapValue(99, 1, 99);
    EXPECT_EQ(basic()->Cell(3, 2), QStringLiteral("276"));
    EXPECT_EQ(basic()->Cell(3, 3), QStringLiteral("0"));
    // F0's row 1 gets nothing from F1's bytes.
    EXPECT_TRUE(basic()->Cell(1, 2).isEmpty());

    // Row 2 keeps its mark, and rows 0 and 4 stay unmarked.
    EXPECT_TRUE(basic()->IsChanged(2));
    EXPECT_FALSE(basic()->IsChanged(0));
    EXPECT_FALSE(basic()->IsChanged(4));
}

TEST_F(WindowMfxMappingValues, EveryEntryByteComesBackFromTheIconList)
{
    openWindow(1, 2);
    // Function F2: first row 4, entry CV 26.
    for (qint64 code = 0; code <= 65535; ++code) {
        window->SetMFXFuncMapValue(26, 2, code & 0xFF);
        window->SetMFXFuncMapValue(26, 3, code >> 8);
        // The list must give back both bytes of F2's first row 4, and row 5 holds the whole code
        // in the tag of column 1.
        const qint64 low = basic()->GetM4Value(4, 2);
        const qint64 high = basic()->GetM4Value(4, 3);
        if (low != (code & 0xFF) || high != (code >> 8) || basic()->CellTag(5, 1).toLongLong() != code) {
            ADD_FAILURE() << "icon code " << code << ": " << low << ", " << high;
            // The first mismatch ends the loop, so a broken codec reports once and not 65536
            // times.
            break;
        }
    }
    // The last code shown is 255 × 256 + 255.
    EXPECT_EQ(basic()->Cell(5, 2), QStringLiteral("65535"));
    // Every value of index 1, including those with the high bit set, must come back unchanged.
    for (qint64 byte = 0; byte <= 255; ++byte) {
        window->SetMFXFuncMapValue(26, 1, byte);
        EXPECT_EQ(basic()->GetM4Value(4, 1), byte);
    }
}

// ------------------------------------------------- through the simulator

constexpr quint32 kMappingValuesUid = 0x5B21;

// Runs the window against the fake central unit, which answers mfx CV requests from a simulated
// decoder.
class WindowMfxMappingValuesRead : public UdpLinkedFixture
{
protected:
    // The base fixture comes first. On a fatal failure in binding the link, the rest is skipped so
    // the simulator is never wired.
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        clock->waitMsPerPump = 2;
        bindIncomingLink();
        if (HasFatalFailure())
            return;
        // The read delay and write timeout are in ticks of the app's tick clock, which the
        // simulator shares below.
        m_app->gDelayTicksBetweenMfxCVRead = 8;
        m_app->gDelayTicksTimeoutMfxCVWrite = 20;
        sim.setTickClock(&m_app->tickClock());
        // From here on, the fake central unit answers mfx requests from this simulator.
        fake.setMfxDecoders(&sim);
    }

    // The simulator is detached before the base fixture tears the link down, so the fake no longer
    // points at this fixture's member.
    void TearDown() override
    {
        delete window.data();
        fake.setMfxDecoders(nullptr);
        UdpLinkedFixture::TearDown();
    }

    // A window on the decoder whose mapping block of this version starts at
    // CV 20, with functions at the entry CVs given.
    void openWindow(const MfxDecoderTable &table, qint64 version, qint64 popupRow, const QList<qint64> &entryCVs)
    {
        // The decoder is registered under the uid that the window then addresses with SetLocalID.
        sim.addDecoder(kMappingValuesUid, table);
        window = WindowMfxProgramming::create();
        window->SetLocalID(kMappingValuesUid);
        window->DetectDeviceConnected();
        window->SetBlockStartCV(4, kMappingStartCv);
        window->SetBlockCount(4, 40);
        window->SetBlockVersion(4, version);
        window->AdjustSelectDecoderTypePopupToLanguage(window->pageMapping->PopupMenuM4FuncMapping);
        // Each function is named after its entry CV and placed at that CV's offset from 20.
        for (qint64 cv : entryCVs)
            window->EnableFuncMapping(QStringLiteral("F%1").arg(cv), cv - kMappingStartCv);
        window->pageMapping->PopupMenuM4FuncMapping->setCurrentIndex(int(popupRow));
        // Counts every CV reply the window routes; read() waits on this count.
        QObject::connect(window.data(), &WindowMfxProgramming::cvReplyRouted, window.data(),
                         [this](qint64, qint64, qint64, int) { ++routed; });
    }

    // Reads count bytes of cv from index 1 and waits for their replies.
    void read(qint64 cv, qint64 count)
    {
        // Waits for exactly count new replies. An ASSERT failure here returns only from this
        // helper, so the test then goes on.
        const qint64 before = routed;
        window->MakeMultipleCVMfxRequest(cv, 1, count);
        ASSERT_TRUE(waitFor([&] { return routed == before + count; })) << "CV " << cv;
    }

    // Marks every row read as changed and writes them back.
    void writeBack(ListBoxExt *mapping)
    {
        window->DisableChasingArrowAndCancelButton();
        window->pageMapping->ListboxFuncBasic->MarkAllAsChanged(true);
        // qobject_cast yields null for the other list type, so only the matching branch runs.
        if (auto *list16 = qobject_cast<FuncMapListBox *>(mapping))
            list16->MarkAllAsChanged(true);
        if (auto *list64 = qobject_cast<FuncMapMSD3ListBox *>(mapping))
            list64->MarkAllAsChanged(true);
        window->SendAllChangedMappingMFXValues();
        // Three event pumps let the sends reach the simulator before the checks.
        for (int i = 0; i < 3; ++i)
            clock->processEvents();
    }

    // Bytes that differ from entry to entry and group to group.
    static quint8 pattern(int cv, int index) { return quint8(cv * 37 + index * 101 + 11); }

    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
    qint64 routed = 0;
};

TEST_F(WindowMfxMappingValuesRead, A16FunctionMappingReadAndWrittenBackLeavesTheDecoderAsItWas)
{
    // Entries at CVs 21, 24, 27 (the block's own CV 20 holds its
    // description); mapping rows at 22, 23, 25, 26, 28, 29, five bytes each,
    // which the mLD1/mSD1 codec keeps whole.
    MfxDecoderLayout layout;
    // F-functions named F21, F24 and F27, each with two mapping rows following its entry CV.
    const QList<qint64> entries = {21, 24, 27};
    for (qint64 entry : entries) {
        // Entry byte 1 has its high bit set: 21 → 0x85, 24 → 0x88, 27 → 0x8B.
        layout.byte(int(entry), 1, quint8(0x80 | (entry % 16)));
        layout.byte(int(entry), 2, pattern(int(entry), 2));
        layout.byte(int(entry), 3, pattern(int(entry), 3));
        for (int cv = int(entry) + 1; cv <= entry + 2; ++cv) {
            for (int index = 1; index <= 5; ++index)
                layout.byte(cv, index, pattern(cv, index));
        }
    }
    const MfxDecoderTable original = layout.build();
    // Version 1 with pop-up row 10, which the table above sends to the 16-function list with kind
    // 23.
    openWindow(original, 1, 10, entries);
    for (qint64 entry : entries) {
        read(entry, 3);
        read(entry + 1, 5);
        read(entry + 2, 5);
    }
    // F21's second icon row shows high × 256 + low: pattern(21, 3) = 67 and pattern(21, 2) = 222,
    // giving 67 × 256 + 222 = 17374.
    EXPECT_EQ(window->pageMapping->ListboxFuncBasic->Cell(1, 2),
              QString::number(pattern(21, 3) * 256 + pattern(21, 2)));
    // Drops the read requests so only the write-back's requests are counted.
    sim.clearRequests();

    writeBack(window->pageMapping->ListboxFuncMapping16);

    // 3 entries × 3 bytes + 6 rows × 5 bytes = 39 writes. An equal table means each byte went back
    // unchanged.
    EXPECT_EQ(sim.requests().size(), 3 * 3 + 6 * 5);
    EXPECT_EQ(sim.table(kMappingValuesUid), original);
}

TEST_F(WindowMfxMappingValuesRead, A64FunctionMappingReadAndWrittenBackLeavesTheDecoderAsItWas)
{
    // Entries at CVs 21 and 22; mapping groups of 6 and 9 bytes at 23 and 24.
    MfxDecoderLayout layout;
    const QList<qint64> entries = {21, 22};
    for (qint64 entry : entries) {
        // Entry bytes without the high bit this time.
        layout.byte(int(entry), 1, quint8(entry % 16));
        layout.byte(int(entry), 2, pattern(int(entry), 2));
        layout.byte(int(entry), 3, pattern(int(entry), 3));
    }
    // 6 bytes make 2 rows and 9 bytes make 3 rows in the 64-function list.
    const std::pair<int, int> groups[] = {{23, 6}, {24, 9}};
    for (const auto &[cv, size] : groups) {
        for (int index = 1; index <= size; ++index)
            layout.byte(cv, index, pattern(cv, index));
    }
    const MfxDecoderTable original = layout.build();
    // Version 2 with pop-up row 3, which decodes into the 64-function list.
    openWindow(original, 2, 3, entries);
    for (const auto &[cv, size] : groups)
        window->EnableFuncMapLine64(size, cv - kMappingStartCv);
    for (qint64 entry : entries)
        read(entry, 3);
    for (const auto &[cv, size] : groups)
        read(cv, size);
    sim.clearRequests();

    writeBack(window->pageMapping->ListboxFuncMapping64);

    // 2 entries × 3 bytes + 6 + 9 = 21 writes.
    EXPECT_EQ(sim.requests().size(), 2 * 3 + 6 + 9);
    EXPECT_EQ(sim.table(kMappingValuesUid), original);
}

} // namespace
