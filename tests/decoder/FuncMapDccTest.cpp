// The mapping list's legacy DCC tables: rows and keys the builders make, the
// routers' choice of byte, the byte codecs and the change marks they leave.
#include "decoder/FuncMapListBox.h"

#include "support/AppFixture.h"

#include <functional>
#include <memory>

// Each test gets a new FuncMapListBox, made after AppFixture::SetUp and destroyed before
// AppFixture::TearDown, so it exists only between the two.
class FuncMapDccTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        list = std::make_unique<FuncMapListBox>();
    }
    void TearDown() override
    {
        list.reset();
        AppFixture::TearDown();
    }

    // The label column of every row, in row order.
    QStringList labels() const
    {
        QStringList all;
        for (qint64 row = 0; row < list->ListCount(); ++row)
            all << list->Cell(row, FuncMapListBox::LabelColumn);
        return all;
    }
    // Each row's key CV, the value GetCVvalueA returns for that row.
    QList<qint64> keys() const
    {
        QList<qint64> all;
        for (qint64 row = 0; row < list->ListCount(); ++row)
            all << list->GetCVvalueA(row);
        return all;
    }
    // The ticked output columns 2 to 17 of one row, in ascending order.
    QList<int> checkedColumns(qint64 row) const
    {
        QList<int> checked;
        for (int column = 2; column <= 17; ++column) {
            if (list->CellCheck(row, column))
                checked << column;
        }
        return checked;
    }
    // Every box and slot text of every row, to see that nothing changed.
    QStringList snapshot() const
    {
        QStringList cells;
        for (qint64 row = 0; row < list->ListCount(); ++row) {
            QString text;
            for (int column = 2; column <= 17; ++column)
                text += list->CellCheck(row, column) ? QLatin1Char('x') : QLatin1Char('.');
            cells << text + list->Cell(row, FuncMapListBox::SoundSlotColumn)
                         + (list->IsChanged(row) ? QStringLiteral("*") : QString());
        }
        return cells;
    }

    std::unique_ptr<FuncMapListBox> list;
};

// Six fixed rows come first, then forward and reverse pairs keyed 257 + 3 * row. A pair is added
// while its forward key does not pass lastCV, even if the reverse key does. 274 stops before F1 at
// 275, 275 adds F1 v and F1 r (the latter keyed 278), 364 = 257 + 107 stops before row 36 keyed
// 365, and 376 ends with Sensor 2 v at row 38 keyed 371.
TEST_F(FuncMapDccTest, LoPi3RowsFollowTheLastCV)
{
    struct Case
    {
        qint64 lastCV;
        qsizetype rows;
        QString lastForward;
        qint64 lastForwardKey;
    };
    const QList<Case> cases = {
        {200, 6, QStringLiteral("F0 v"), 269},             // below the first pair: fixed rows only
        {274, 6, QStringLiteral("F0 v"), 269},             // F1 would start at 275
        {275, 8, QStringLiteral("F1 v"), 275},             // its reverse row lies beyond
        {257 + 107, 36, QStringLiteral("F15 v"), 257 + 102},
        {257 + 108, 38, QStringLiteral("Sensor 1 v"), 257 + 108},
        {257 + 119, 40, QStringLiteral("Sensor 2 v"), 257 + 114},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lastCV);
        // Called again on the same list for each case, so the row count shows that a rebuild
        // replaces the old rows.
        list->InitFuncMapListBoxLoPi3(257, c.lastCV);
        ASSERT_EQ(list->ListCount(), c.rows);
        const QStringList shown = labels();
        const QList<qint64> rowKeys = keys();
        EXPECT_EQ(shown.mid(0, 6), (QStringList{"Stand v", "Stand r", "Fahrt v", "Fahrt r", "F0 v", "F0 r"}));
        EXPECT_EQ(shown[c.rows - 2], c.lastForward);
        EXPECT_EQ(rowKeys[c.rows - 2], c.lastForwardKey);
        for (qsizetype row = 0; row < c.rows; ++row)
            EXPECT_EQ(rowKeys[row], 257 + 3 * row) << row;
    }
    // The table from the last case is still in place. Row 7, keyed 278, has its B, C and D CVs at
    // 279 to 281; D shares its number with row 8's key.
    EXPECT_EQ(list->GetCVvalueA(7), 278);
    EXPECT_EQ(list->GetCVvalueB(7), 279);
    EXPECT_EQ(list->GetCVvalueC(7), 280);
    EXPECT_EQ(list->GetCVvalueD(7), 281);
    // Row -1 and the row one past the end both answer -1.
    for (qint64 outside : {qint64(-1), list->ListCount()}) {
        EXPECT_EQ(list->GetCVvalueA(outside), -1);
        EXPECT_EQ(list->GetCVvalueD(outside), -1);
    }
}

// The router takes (cv - 257) % 3 and returns false only with no table or a negative remainder.
// Remainder 0 is byte A, 1 is B and 2 is C of the row keyed cv minus that remainder. For 254 the
// remainder is 0, so the call returns true but finds no row; for 256 the C++ remainder is -1, so
// it returns false.
TEST_F(FuncMapDccTest, LoPi3RouterPicksTheByteByRemainder)
{
    EXPECT_FALSE(list->SetCVLoPi3(257, 1)); // no table yet

    list->InitFuncMapListBoxLoPi3(257, 275);
    const QStringList untouched = snapshot();
    EXPECT_TRUE(list->SetCVLoPi3(254, 255)); // remainder 0: byte A of a row that does not exist
    EXPECT_FALSE(list->SetCVLoPi3(256, 255)); // remainder -1
    EXPECT_EQ(snapshot(), untouched);

    // CV 261 is byte B of the row keyed 260.
    EXPECT_TRUE(list->SetCVLoPi3(261, 5));
    // Byte B 5 has bits 0 and 2, which tick columns 10 and 12.
    EXPECT_EQ(checkedColumns(1), (QList<int>{10, 12}));
    // Byte C is written as a plain number in the slot text.
    EXPECT_TRUE(list->SetCVLoPi3(262, 37));
    EXPECT_EQ(list->Cell(1, FuncMapListBox::SoundSlotColumn), QStringLiteral("37"));
    // Byte A 0xA5 ticks columns 2, 4, 7 and 9 and leaves the columns B ticked.
    EXPECT_TRUE(list->SetCVLoPi3(260, 0xA5));
    EXPECT_EQ(checkedColumns(1), (QList<int>{2, 4, 7, 9, 10, 12}));
    EXPECT_EQ(list->GetValueA(1), 0xA5);
    EXPECT_EQ(list->GetValueB(1), 5);
    EXPECT_EQ(list->GetValueC(1), 37);
}

// The setters take a CV (275 to 277 are A to C of row 6), while the getters take a row index; a
// row outside the table reads -1.
TEST_F(FuncMapDccTest, LoPi3BytesRoundTrip)
{
    list->InitFuncMapListBoxLoPi3(257, 275);
    for (qint64 value = 0; value <= 255; ++value) {
        list->SetValueA(275, value);
        list->SetValueB(276, value);
        list->SetValueC(277, value);
        ASSERT_EQ(list->GetValueA(6), value);
        ASSERT_EQ(list->GetValueB(6), value);
        ASSERT_EQ(list->GetValueC(6), value);
    }
    EXPECT_EQ(list->GetValueA(-1), -1);
    EXPECT_EQ(list->GetValueB(8), -1);
    EXPECT_EQ(list->GetValueC(8), -1);
}

// Byte C is the number the slot text begins with, and only a byte is answered.
TEST_F(FuncMapDccTest, LoPi3ByteCReadsTheLeadingNumber)
{
    // The 274 table has six rows; CV 259 is byte C of row 0, keyed 257.
    list->InitFuncMapListBoxLoPi3(257, 274);
    list->SetValueC(259, 200);
    EXPECT_EQ(list->Cell(0, FuncMapListBox::SoundSlotColumn), QStringLiteral("200"));
    EXPECT_EQ(list->GetValueC(0), 200);

    // An empty or wordy text reads as 0, text after the number is ignored, "2.9" is truncated to
    // 2, and anything outside 0 to 255 reads -1.
    const QList<std::pair<QString, qint64>> texts = {
        {QString(), 0}, {QStringLiteral("7, 8"), 7}, {QStringLiteral("  12abc"), 12}, {QStringLiteral("2.9"), 2},
        {QStringLiteral("abc"), 0}, {QStringLiteral("255"), 255}, {QStringLiteral("256"), -1},
        {QStringLiteral("-3"), -1},
    };
    for (const auto &[text, want] : texts) {
        list->SetCell(0, FuncMapListBox::SoundSlotColumn, text);
        EXPECT_EQ(list->GetValueC(0), want) << text.toStdString();
    }
}

// Trix49 keys each row by one CV, 33 + row. Rows are added up to lastCV but never past F12, so 60
// still gives 14 rows while 34 gives two and 36 four.
TEST_F(FuncMapDccTest, Trix49RowsStopAfterF12)
{
    list->InitFuncMapListBoxTrix49(33, 60);
    ASSERT_EQ(list->ListCount(), 14);
    QStringList want = {"F0 v", "F0 r"};
    for (int n = 1; n <= 12; ++n)
        want << QStringLiteral("F%1").arg(n);
    EXPECT_EQ(labels(), want);
    for (qint64 row = 0; row < 14; ++row)
        EXPECT_EQ(list->GetCVvalueA(row), 33 + row);

    list->InitFuncMapListBoxTrix49(33, 34);
    EXPECT_EQ(labels(), (QStringList{"F0 v", "F0 r"}));
    list->InitFuncMapListBoxTrix49(33, 36);
    EXPECT_EQ(labels(), (QStringList{"F0 v", "F0 r", "F1", "F2"}));
}

// The same byte lands on different columns depending on the CV: 1 written to CV 40 ticks column 5
// alone. The loop checks that each of the three keyed rows round-trips all 256 values when read
// with its own CV.
TEST_F(FuncMapDccTest, Trix49BitOrderTurnsWithTheCV)
{
    list->InitFuncMapListBoxTrix49(33, 60);
    // Rows 4, 7 and 10 are keyed 37, 40 and 43, one in each rotation.
    list->SetValueTrix49(40, 1);
    EXPECT_EQ(checkedColumns(7), (QList<int>{5}));
    for (const qint64 cv : {37, 40, 43}) {
        const qint64 row = cv - 33;
        for (qint64 value = 0; value <= 255; ++value) {
            list->SetValueTrix49(cv, value);
            ASSERT_EQ(list->GetValueTrix49(row, cv), value) << cv;
        }
    }
    // Only the byte's columns are written.
    list->SetCell(4, FuncMapListBox::SoundSlotColumn, QStringLiteral("1"));
    // 255 ticks exactly the eight byte columns 2 to 7, 10 and 11 and leaves the slot text "1" as
    // it was.
    list->SetValueTrix49(37, 255);
    EXPECT_EQ(checkedColumns(4), (QList<int>{2, 3, 4, 5, 6, 7, 10, 11}));
    EXPECT_EQ(list->Cell(4, FuncMapListBox::SoundSlotColumn), QStringLiteral("1"));

    // The getter takes the rotation from its CV argument, not from the row.
    list->SetValueTrix49(37, 64); // column 10 alone
    // Row 4 holds only column 10; read with CV 45 it is 1, with 35 it is 64 (as with 37), and with
    // 38 it is 8.
    EXPECT_EQ(list->GetValueTrix49(4, 45), 1);
    EXPECT_EQ(list->GetValueTrix49(4, 35), 64);
    EXPECT_EQ(list->GetValueTrix49(4, 38), 8);
    // Row 14 is one past the 14-row table, so it reads -1.
    EXPECT_EQ(list->GetValueTrix49(14, 35), -1);

    // The router accepts any CV once rows exist, and refuses only on an empty table.
    EXPECT_TRUE(list->SetCVTrix49(99, 1)); // no row keyed 99, still routed
    list->DeleteAllRows();
    EXPECT_FALSE(list->SetCVTrix49(33, 1));
}

// Forward rows are keyed from 1 in steps of 5 (F0 v 1, F1 v 6), and each reverse row sits 100
// above its forward key (F0 r 101, F15 r 176). Stand, Fahrt and the sensors follow F15, giving 40
// rows.
TEST_F(FuncMapDccTest, MSD2011DCCRowsPairForwardAndReverse)
{
    list->InitFuncMapListBoxMSD2011DCC(1, 0);
    ASSERT_EQ(list->ListCount(), 40);
    const QStringList shown = labels();
    const QList<qint64> rowKeys = keys();
    const struct
    {
        qint64 row;
        const char *label;
        qint64 key;
    } rows[] = {
        {0, "F0 v", 1},        {1, "F0 r", 101},       {2, "F1 v", 6},          {31, "F15 r", 176},
        {32, "Stand v", 81},   {33, "Stand r", 181},   {35, "Fahrt r", 186},    {36, "Sensor 1 v", 91},
        {38, "Sensor 2 v", 96}, {39, "Sensor 2 r", 196},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(shown[row.row], QString::fromLatin1(row.label));
        EXPECT_EQ(rowKeys[row.row], row.key) << row.row;
    }
}

// The router takes (cv - 1) % 5, and a negative remainder (CV 0 gives -1) is refused. CV -4 has
// remainder 0 and CV 400 lies past the last key; both return true but change nothing, as the
// snapshot shows.
TEST_F(FuncMapDccTest, MSD2011DCCRouterReachesEveryByte)
{
    EXPECT_FALSE(list->SetCVMrklMSD(1, 1));
    list->InitFuncMapListBoxMSD2011DCC(1, 0);
    const QStringList untouched = snapshot();
    EXPECT_FALSE(list->SetCVMrklMSD(0, 0xFF));  // remainder -1
    EXPECT_TRUE(list->SetCVMrklMSD(-4, 0xFF));  // remainder 0, no row keyed -4
    EXPECT_TRUE(list->SetCVMrklMSD(400, 0xFF)); // beyond the table
    EXPECT_EQ(snapshot(), untouched);

    // Stand reverse is keyed 181: bytes A..E at 181..185, byte E included.
    const qint64 bytes[] = {0xA5, 0x1C, 0x01, 0x00, 0x80};
    for (qint64 k = 0; k < 5; ++k)
        EXPECT_TRUE(list->SetCVMrklMSD(181 + k, bytes[k]));
    EXPECT_EQ(checkedColumns(33), (QList<int>{2, 4, 7, 9, 12, 17}));
    EXPECT_EQ(list->Cell(33, FuncMapListBox::SoundSlotColumn), QStringLiteral("1, 5, 28"));
    EXPECT_EQ(list->GetValueMSDA(33), 0xA5);
    EXPECT_EQ(list->GetValueMSDB(33), 0x1C);
    EXPECT_EQ(list->GetValueMSDC(33), 0x01);
    EXPECT_EQ(list->GetValueMSDD(33), 0x00);
    EXPECT_EQ(list->GetValueMSDE(33), 0x80);
    // Row 40 is one past the last row.
    EXPECT_EQ(list->GetValueMSDE(40), -1);

    // Byte B starts the slot text afresh; byte C appends.
    list->SetCell(32, FuncMapListBox::SoundSlotColumn, QStringLiteral("9, 10"));
    list->SetValueMSDB(82, 0x00);
    EXPECT_EQ(list->Cell(32, FuncMapListBox::SoundSlotColumn), QString());
    list->SetCell(32, FuncMapListBox::SoundSlotColumn, QStringLiteral("9, 10"));
    // B 0x20 is bit 5, slot 2, replacing "9, 10"; C 0x02 is bit 1, slot 6, appended to it.
    list->SetValueMSDB(82, 0x20);
    list->SetValueMSDC(83, 0x02);
    EXPECT_EQ(list->Cell(32, FuncMapListBox::SoundSlotColumn), QStringLiteral("2, 6"));
}

// The same list is rebuilt for each case, and the assertion requires a build to leave every row
// unmarked. A setter must then mark only the row its CV belongs to: 260 to 262 are row 1 in LoPi3,
// 40 is row 7 in Trix49, and 6 to 10 are F1 v, row 2, in MSD.
TEST_F(FuncMapDccTest, EverySetterMarksItsRowChanged)
{
    struct Case
    {
        const char *name;
        std::function<void(FuncMapListBox &)> build;
        std::function<void(FuncMapListBox &)> set;
        qint64 row;
    };
    const auto lopi = [](FuncMapListBox &l) { l.InitFuncMapListBoxLoPi3(257, 275); };
    const auto trix = [](FuncMapListBox &l) { l.InitFuncMapListBoxTrix49(33, 60); };
    const auto msd = [](FuncMapListBox &l) { l.InitFuncMapListBoxMSD2011DCC(1, 0); };
    const Case cases[] = {
        {"LoPi3 A", lopi, [](FuncMapListBox &l) { l.SetValueA(260, 0); }, 1},
        {"LoPi3 B", lopi, [](FuncMapListBox &l) { l.SetValueB(261, 0); }, 1},
        {"LoPi3 C", lopi, [](FuncMapListBox &l) { l.SetValueC(262, 0); }, 1},
        {"Trix49", trix, [](FuncMapListBox &l) { l.SetValueTrix49(40, 0); }, 7},
        {"MSD A", msd, [](FuncMapListBox &l) { l.SetValueMSDA(6, 0); }, 2},
        {"MSD B", msd, [](FuncMapListBox &l) { l.SetValueMSDB(7, 0); }, 2},
        {"MSD C", msd, [](FuncMapListBox &l) { l.SetValueMSDC(8, 0); }, 2},
        {"MSD D", msd, [](FuncMapListBox &l) { l.SetValueMSDD(9, 0); }, 2},
        {"MSD E", msd, [](FuncMapListBox &l) { l.SetValueMSDE(10, 0); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build(*list);
        ASSERT_FALSE(list->IsChanged(c.row));
        c.set(*list);
        EXPECT_TRUE(list->IsChanged(c.row));
        for (qint64 row = 0; row < list->ListCount(); ++row) {
            if (row != c.row) {
                EXPECT_FALSE(list->IsChanged(row)) << row;
            }
        }
    }
}

TEST_F(FuncMapDccTest, ColumnLayoutsSetTheirColumnsAndRememberTheArgument)
{
    // Widths per column 8, 9, 13, 14, 15, 16, 17, 18; 0 is hidden.
    const int columns[] = {8, 9, 13, 14, 15, 16, 17, 18};
    const int variants[][8] = {
        {0, 0, 0, 0, 0, 0, 45, 0},       {0, 0, 45, 45, 0, 0, 0, 60},     {45, 45, 45, 45, 0, 0, 0, 60},
        {0, 0, 45, 45, 45, 45, 45, 60}, {45, 45, 45, 45, 45, 45, 45, 60},
    };
    // A hidden column counts as width 0, so hiding and zero width compare alike.
    const auto widthOf = [&](int column) { return list->isColumnHidden(column) ? 0 : list->columnWidth(column); };
    // Each variant 1 to 5 sets its row of widths, always shows column 12 at 45, and records itself
    // in pLastSetDecoderType.
    for (int variant = 1; variant <= 5; ++variant) {
        SCOPED_TRACE(variant);
        list->AdjustColumnsLoPi3(variant);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(widthOf(columns[i]), variants[variant - 1][i]) << columns[i];
        EXPECT_EQ(widthOf(12), 45);
        EXPECT_EQ(list->pLastSetDecoderType, variant);
    }

    QList<int> before;
    for (int column = 0; column < 20; ++column)
        before << widthOf(column);
    // Any other number changes no width in columns 0 to 19 but is still recorded.
    list->AdjustColumnsLoPi3(9);
    for (int column = 0; column < 20; ++column)
        EXPECT_EQ(widthOf(column), before[column]) << column;
    EXPECT_EQ(list->pLastSetDecoderType, 9);

    // Trix49 shows only columns 2 to 7, 10 and 11, the eight columns its bytes use, and records 0.
    list->AdjustColumnsTrix49();
    for (int column = 2; column <= 18; ++column) {
        const bool shown = column <= 7 || column == 10 || column == 11;
        EXPECT_EQ(widthOf(column) > 0, shown) << column;
    }
    EXPECT_EQ(list->pLastSetDecoderType, 0);
}
