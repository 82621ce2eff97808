// A SUSI slave's value list: the hex string the write sends and the clearing.
#include "decoder/SUSIListBox.h"

#include "support/AppFixture.h"

#include <memory>

class SUSIListBoxTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Forty rows named CV #940 to CV #979, with values in the column checked through
        // SUSIListBox::ValueColumn.
        list = std::make_unique<SUSIListBox>();
        list->SetColumnCount(3);
        for (int row = 0; row < 40; ++row)
            list->AddRow(QStringLiteral("CV #") + QString::number(940 + row));
    }

    void TearDown() override
    {
        list.reset();
        AppFixture::TearDown();
    }

    std::unique_ptr<SUSIListBox> list;
};

TEST_F(SUSIListBoxTest, WritableRowsGiveTwoHexDigitsEach)
{
    // Rows 0 and 1 are never written, so the 38 remaining rows give 76 hex digits.
    const QString zeros(76, QLatin1Char('0'));
    const struct
    {
        const char *name;
        QList<QPair<int, QString>> cells;
        QString expected;
    } cases[] = {
        {"empty", {}, zeros},
        {"1, 2, 3", {{2, "1"}, {3, "2"}, {4, "3"}}, QStringLiteral("010203") + QString(70, QLatin1Char('0'))},
        {"low byte", {{2, "300"}}, QStringLiteral("2C") + QString(74, QLatin1Char('0'))},
        {"word and leading number", {{2, "abc"}, {3, "12 kmh"}, {39, "255"}},
         QStringLiteral("000C") + QString(70, QLatin1Char('0')) + QStringLiteral("FF")},
        {"rows 0 and 1", {{0, "99"}, {1, "7"}}, zeros},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears every row first, so no case inherits the cells of the one before.
        list->ClearSUSICVvalues(true);
        for (const auto &[row, text] : c.cells)
            list->SetCell(row, SUSIListBox::ValueColumn, text);
        EXPECT_EQ(list->GetWritableSUSICVValueHexed(), c.expected);
    }
}

TEST_F(SUSIListBoxTest, ValuesAreSetInsideTheListAndClearedBySelection)
{
    for (int row = 0; row < 40; ++row)
        list->SetSUSICVValue(row, row);
    // Rows 40 and -1 lie outside the list: nothing is added and the count stays 40.
    list->SetSUSICVValue(40, 9);
    list->SetSUSICVValue(-1, 9);
    EXPECT_EQ(list->ListCount(), 40);
    EXPECT_EQ(list->Cell(39, 1), QStringLiteral("39"));

    // With false, only selected rows are cleared.
    list->ClearSUSICVvalues(false);
    EXPECT_EQ(list->Cell(5, 1), QStringLiteral("5")) << "nothing selected, nothing cleared";
    list->SetSelected(5, true);
    list->SetSelected(7, true);
    list->ClearSUSICVvalues(false);
    for (int row : {4, 5, 6, 7, 8})
        EXPECT_EQ(list->Cell(row, 1).isEmpty(), row == 5 || row == 7) << row;
    // With true, every value is cleared while column 0 keeps the CV names.
    list->ClearSUSICVvalues(true);
    EXPECT_EQ(list->Cell(39, 1), QString());
    EXPECT_EQ(list->Cell(39, 0), QStringLiteral("CV #979"));

    // The manufacturer and version rows are only read.
    EXPECT_EQ(list->CellType(1, 1), ListBox::ColumnType::Default);
    EXPECT_EQ(list->CellType(2, 1), ListBox::ColumnType::Editable);
    EXPECT_EQ(list->CellType(39, 1), ListBox::ColumnType::Editable);
}
