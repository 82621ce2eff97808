// The 16-output mapping list: columns per decoder kind, words per language, the
// byte dispatch by row key, clearing and change marks.
#include "decoder/FuncMapListBox.h"

#include "core/Pictures.h"
#include "decoder/FuncMapCodecs.h"

#include "support/AppFixture.h"

#include <QTreeWidgetItem>

#include <array>
#include <memory>

namespace {

using Widths = std::array<int, 20>;

// Reads the width of each of the 20 columns and counts a hidden column as 0, so one array
// comparison checks both which columns are visible and how wide they are.
Widths widths(const FuncMapListBox &list)
{
    Widths shown{};
    for (int column = 0; column < 20; ++column)
        shown[column] = list.isColumnHidden(column) ? 0 : list.columnWidth(column);
    return shown;
}

// These are the widths right after construction: 24 for column 0, 45 for each of columns 1 to 17,
// 60 for the slot column 18 and 0 for column 19. The tests overwrite column 1 with 55 before
// comparing.
constexpr Widths kOpening = {24, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 60, 0};

} // namespace

// Each test gets a fresh list with headings switched on. The list is destroyed before the base
// fixture tears down the application state.
class FuncMapListBoxTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        list = std::make_unique<FuncMapListBox>();
        // Without headings, Heading returns an empty string, as the bare list in the language test
        // shows.
        list->SetHasHeading(true);
    }

    void TearDown() override
    {
        list.reset();
        AppFixture::TearDown();
    }

    // Rows with keys (mapping CVs) in this order, each with some boxes ticked
    // and a slot text, none marked changed.
    void addRows(std::initializer_list<qint64> keys)
    {
        for (qint64 key : keys) {
            list->AddRowLabel(QStringLiteral("F%1").arg(key));
            // The key is tagged on the row that was just appended, which is found through
            // LastIndex.
            const qint64 row = list->LastIndex();
            list->SetCellTag(row, FuncMapListBox::RowKeyColumn, key);
            // This ticks every third box from 2 + key % 3 up to 17. Key 10 ticks 3, 6, 9, 12 and
            // 15, key 11 ticks 4, 7, 10, 13 and 16, and key 30 ticks 2, 5, 8, 11, 14 and 17, so
            // rows with different keys hold different bytes.
            for (qint64 column = 2 + key % 3; column <= 17; column += 3)
                list->SetCellCheck(row, column, true);
            // Every row gets the same slot text, and the clearing test checks that it survives a
            // clear with nothing selected.
            list->SetCell(row, FuncMapListBox::SoundSlotColumn, QStringLiteral("2, 7, 12, 17"));
        }
    }

    std::unique_ptr<FuncMapListBox> list;
};

TEST_F(FuncMapListBoxTest, OpensWithTwentyColumnsTheGermanWordsAndTheLoadButtonsRowHeight)
{
    Widths opening = kOpening;
    // Column 1 opens at 55, not at the 45 stored in kOpening.
    opening[1] = 55;
    EXPECT_EQ(list->ColumnCount(), 20);
    EXPECT_EQ(widths(*list), opening);
    EXPECT_EQ(list->columnType(1), ListBox::ColumnType::Default);
    EXPECT_EQ(list->columnType(2), ListBox::ColumnType::CheckBox);
    EXPECT_EQ(list->columnType(17), ListBox::ColumnType::CheckBox);
    EXPECT_EQ(list->columnType(18), ListBox::ColumnType::Editable);
    EXPECT_EQ(list->columnType(19), ListBox::ColumnType::Default);
    EXPECT_EQ(QStringList({list->thisTextStand, list->thisTextFahrt, list->thisTextForward, list->thisTextReverse}),
              QStringList({"Stand", "Fahrt", " v", " r"}));
    // No decoder kind has been applied yet, so the recorded kind starts at 0.
    EXPECT_EQ(list->pLastSetDecoderType, 0);
    EXPECT_FALSE(list->GetMouseOverOpensEditCell());

    const QImage button = Pictures::named(QStringLiteral("CVLoadButton24whitePlain"));
    // The row height follows the load button picture, and falls back to 24 when that picture is
    // null.
    const int rowHeight = button.isNull() ? 24 : button.height();
    addRows({10, 11});
    list->resize(600, 200);
    // The list must be shown so that visualItemRect returns a laid-out rectangle.
    list->show();
    EXPECT_EQ(list->visualItemRect(list->rowItem(1)).height(), rowHeight);

    list->SetTextSize(17);
    EXPECT_EQ(list->GetTextSize(), 17);
}

TEST_F(FuncMapListBoxTest, ColumnLayoutsShowTheColumnsOfEachKindAndRememberTheKind)
{
    struct Case
    {
        const char *name;
        qint64 kind;
        bool msd2011;
        std::initializer_list<int> hidden; // columns 8, 9, 12..18 hidden
        const char *heading13;
    };
    // Kind 99 hides nothing. Under the mSD 2011 DCC layout only kinds 21 and 23 hide columns, and
    // kind 24 shows all of them.
    const Case cases[] = {
        {"LoPi", 0, false, {8, 9, 12, 13, 14, 15, 16, 17, 18}, ""},
        {"Mrkl. M4 2010", 11, false, {8, 9, 12, 13, 14, 15, 16, 17, 18}, ""},
        {"LokSound 3", 1, false, {8, 9, 14, 15, 16}, "Shift"},
        {"LokSound 4", 2, false, {13, 14, 15, 16}, "Shift"},
        {"Insolvenz", 12, false, {8, 9, 13, 14, 15, 16}, ""},
        {"21", 21, false, {13, 14, 15, 16}, ""},
        {"22", 22, false, {13, 14, 15, 16}, ""},
        {"mLD1/mSD1", 23, false, {13, 14, 15, 16}, ""},
        {"Spielewelt", 24, false, {8, 9, 14, 15, 16}, "Alt-Snd"},
        {"unknown kind", 99, false, {}, ""},
        {"mSD 2011 DCC 21", 21, true, {12, 13, 14, 15, 16, 17, 18}, ""},
        {"mSD 2011 DCC 23", 23, true, {13, 14, 15, 16}, ""},
        {"mSD 2011 DCC other", 24, true, {}, ""},
    };
    for (const Case &c : cases) {
        // A new list for each case stops the columns hidden by one case from carrying into the
        // next.
        list = std::make_unique<FuncMapListBox>();
        list->SetHasHeading(true);
        // Columns 2..7, 10 and 11 keep what they have.
        list->setColumnWidth(4, 50);
        if (c.msd2011)
            list->AdjustColumnsMSD2011DCC(c.kind);
        else
            list->AdjustColumnsM4LoPi(c.kind);

        // Expected widths: the opening widths with column 1 at 55, column 4 kept at the 50 set by
        // hand, and the case's hidden columns at 0.
        Widths expected = kOpening;
        expected[1] = 55;
        expected[4] = 50;
        for (int column : c.hidden)
            expected[column] = 0;
        EXPECT_EQ(widths(*list), expected) << c.name;
        EXPECT_EQ(list->pLastSetDecoderType, c.kind) << c.name;
        // Column 13 is named "Shift" only for kinds 1 and 2 and "Alt-Snd" for kind 24. Every other
        // case expects it empty in a list that has not been adjusted to a language.
        EXPECT_EQ(list->Heading(13), QString::fromLatin1(c.heading13)) << c.name;
    }

    // A hidden column comes back at its width with the next kind that shows it.
    list->AdjustColumnsM4LoPi(0);
    // Kind 0 hides columns 13 and 18, and kind 1 hides neither, so both reappear, with column 18
    // at its former 60.
    list->AdjustColumnsM4LoPi(1);
    EXPECT_EQ(list->columnWidth(18), 60);
    EXPECT_FALSE(list->isColumnHidden(13));
}

TEST_F(FuncMapListBoxTest, HeadingsAndRowWordsFollowTheLanguage)
{
    struct Case
    {
        const char *name;
        qint64 language;
        QStringList headings; // columns 2, 3, 10, 11, 12, 17, 18
        QStringList words;    // stand, drive, forward, reverse
    };
    // Language 26 has no words of its own and gets the English headings and words.
    const Case cases[] = {
        {"German", 2, {"Licht v", "Licht h", "ABV", "Rangier", "Snd", "Dyn.Br.", "Snd-Slot"},
         {"Stand", "Fahrt", " v", " r"}},
        {"Danish", 7, {"Lys for.", "Lys bag", "Acc/Dec", u"Rangér"_qs, "Lyd", "Dyn.Br.", "Lyd-Slot"},
         {u"Stående"_qs, u"Kørsel"_qs, " for.", " bag"}},
        {"Portuguese", 8, {"Luz fr.", "Luz ant.", "Acc/Dec", u"Levânico"_qs, "Som", "Dyn.Br.", "Som-Slot"},
         {"Alta", u"Março"_qs, " fr.", " ant."}},
        {"Hungarian, which has no words of its own", 26,
         {"ant. Light", "post. Light", "Acc/Dec", "Shunt", "Snd", "Dyn.Br.", "Snd-Slot"},
         {"Stand", "Drive", " f", " r"}},
    };
    for (const Case &c : cases) {
        // AdjustToLanguage reads the global language, so the language is set first.
        app().gLanguage = c.language;
        list->AdjustToLanguage();
        QStringList headings;
        for (int column : {2, 3, 10, 11, 12, 17, 18})
            headings << list->Heading(column);
        EXPECT_EQ(headings, c.headings) << c.name;
        EXPECT_EQ(QStringList({list->thisTextStand, list->thisTextFahrt, list->thisTextForward,
                               list->thisTextReverse}),
                  c.words)
            << c.name;
        // Columns 0, 1, 4, 9, 13, 14, 15, 16 and 19 have the same heading in every language case.
        EXPECT_EQ(list->Heading(0), QStringLiteral(" ")) << c.name;
        EXPECT_EQ(list->Heading(1), App::LanguageStringName()) << c.name;
        EXPECT_EQ(list->Heading(16), App::LanguageStringVolume()) << c.name;
        EXPECT_EQ(QStringList({list->Heading(4), list->Heading(9), list->Heading(13), list->Heading(14),
                               list->Heading(15), list->Heading(19)}),
                  QStringList({"AUX1", "AUX6", "Shift", "Fan", "Doppler", ""}))
            << c.name;

        // The Spielewelt decoders' alternative sound, whatever the language.
        list->AdjustColumnsM4LoPi(24);
        list->AdjustToLanguage();
        EXPECT_EQ(list->Heading(13), QStringLiteral("Alt-Snd")) << c.name;
        // The layout goes back to kind 23 so that the next language case starts without the
        // Alt-Snd heading.
        list->AdjustColumnsM4LoPi(23);
    }

    // Without headings only the words change.
    FuncMapListBox bare;
    bare.SetHasHeading(false);
    // Under language 9 only the row words change, and the headings stay empty.
    app().gLanguage = 9;
    bare.AdjustToLanguage();
    EXPECT_EQ(bare.thisTextFahrt, u"Kjøring"_qs);
    EXPECT_EQ(bare.Heading(2), QString());
}

TEST_F(FuncMapListBoxTest, BytesGoToTheFirstRowOfTheirKeyAndLeaveItUnchanged)
{
    // Rows 1 and 2 share key 31, so row 1 is the first row of that key.
    addRows({30, 31, 31});
    // Every row is marked first, so a write that clears a mark shows up and rows that were left
    // alone stay marked.
    list->MarkAllAsChanged(true);
    const FuncMapRow second = list->rowState(2);

    // This writes 0xA5 as byte 1 of key 31 with kind 23's codec. It lands on row 1, clears that
    // row's change mark and picture, and reads back as the same byte.
    list->SetValueM4(31, 1, 0xA5, 23);
    const FuncMapRow decoded = list->rowState(1);
    EXPECT_FALSE(list->IsChanged(1));
    EXPECT_TRUE(list->RowPicture(1).isNull());
    EXPECT_EQ(list->GetValueM4(1, 1, 23), 0xA5);
    // The other row of the key and the rows of other keys are untouched.
    EXPECT_EQ(list->rowState(2), second);
    EXPECT_TRUE(list->IsChanged(2));
    EXPECT_TRUE(list->IsChanged(0));

    // A CV without a row, and indexes the kind's codec lacks, change nothing.
    const FuncMapRow before = list->rowState(1);
    // Row 1 is marked again so the check can show that rejected writes leave the mark alone.
    list->MarkAsChanged(1, true);
    // Indexes 0, 6 and -1 fall outside 1..5 for kind 23. Index 5 is refused for kinds 1, 0, 2, 12
    // and 24, and a key with no row (99) is ignored.
    for (const auto &[index, kind] : {std::pair{0, 23}, {6, 23}, {-1, 23}, {5, 1}, {5, 0}, {5, 2}, {5, 12}, {5, 24}})
        list->SetValueM4(31, index, 0xFF, kind);
    list->SetValueM4(99, 1, 0xFF, 23);
    EXPECT_EQ(list->rowState(1), before);
    EXPECT_TRUE(list->IsChanged(1));
    // The snapshot from before the new mark equals the one after it, so change marks are not part
    // of rowState.
    EXPECT_EQ(decoded, before);
}

TEST_F(FuncMapListBoxTest, GettersAnswerByRowIndexAndKind)
{
    addRows({40, 41});
    for (qint64 kind : {0, 1, 2, 11, 12, 23, 24}) {
        // Row indexes below 0 or at ListCount read as -1, while byte indexes 0 and 6 on a valid
        // row read as 0.
        EXPECT_EQ(list->GetValueM4(-1, 1, kind), -1) << kind;
        EXPECT_EQ(list->GetValueM4(list->ListCount(), 1, kind), -1) << kind;
        EXPECT_EQ(list->GetValueM4(0, 0, kind), 0) << kind;
        EXPECT_EQ(list->GetValueM4(0, 6, kind), 0) << kind;
        for (qint64 index = 1; index <= 5; ++index) {
            // Each byte equals what FuncMapCodecs::getByte computes from the same row state, so
            // the list reads through the shared codecs.
            EXPECT_EQ(list->GetValueM4(1, index, kind), FuncMapCodecs::getByte(list->rowState(1), kind, index))
                << kind << " " << index;
        }
    }
    EXPECT_EQ(list->GetValueM4(0, 5, 1), 0);

    // A kind without a codec of its own reads and writes as the mSD decoders.
    for (qint64 index = 1; index <= 5; ++index)
        EXPECT_EQ(list->GetValueM4(1, index, 99), list->GetValueM4(1, index, 23)) << index;
    // These bytes are written under the unknown kind 99 and read back under kind 23, which shows
    // that the two share one codec.
    const qint64 bytes[] = {0x81, 0x42, 0x24, 0x18, 0xC3};
    for (qint64 index = 1; index <= 5; ++index)
        list->SetValueM4(40, index, bytes[index - 1], 99);
    for (qint64 index = 1; index <= 5; ++index)
        EXPECT_EQ(list->GetValueM4(0, index, 23), bytes[index - 1]) << index;
}

TEST_F(FuncMapListBoxTest, ClearingEmptiesTheChosenRowsAndCountsThemUnchanged)
{
    addRows({50, 51, 52});
    list->MarkAllAsChanged(true);
    const FuncMapRow untouched = list->rowState(0);

    // With nothing selected and false passed, nothing is cleared: marks and slot texts stay.
    list->ClearAllValues(false);
    for (qint64 row = 0; row < 3; ++row) {
        EXPECT_TRUE(list->IsChanged(row)) << row;
        EXPECT_EQ(list->rowState(row).slots, QStringLiteral("2, 7, 12, 17")) << row;
    }

    list->SetSelected(1, true);
    // Only the selected row is emptied and unmarked. Row 0 keeps its contents and row 2 keeps its
    // mark.
    list->ClearAllValues(false);
    EXPECT_EQ(list->rowState(1), FuncMapRow());
    EXPECT_FALSE(list->IsChanged(1));
    EXPECT_EQ(list->rowState(0), untouched);
    EXPECT_TRUE(list->IsChanged(2));

    // Passing true clears every row whether it is selected or not, but the row labels in column 1
    // remain, for example F50 for row 0.
    list->ClearAllValues(true);
    for (qint64 row = 0; row < 3; ++row) {
        EXPECT_EQ(list->rowState(row), FuncMapRow()) << row;
        EXPECT_FALSE(list->IsChanged(row)) << row;
        EXPECT_EQ(list->Cell(row, 1), QStringLiteral("F%1").arg(50 + row)) << row;
    }
}

TEST_F(FuncMapListBoxTest, ChangeMarksShowThePencilAndItalicOnlyWhileDebugging)
{
    addRows({60, 61});
    EXPECT_FALSE(list->IsChanged(0));
    // Row indexes outside the list read as unchanged, and marking them does nothing.
    EXPECT_FALSE(list->IsChanged(-1));
    EXPECT_FALSE(list->IsChanged(2));
    list->MarkAsChanged(-1, true);
    list->MarkAsChanged(2, true);

    list->MarkAsChanged(0, true);
    EXPECT_TRUE(list->IsChanged(0));
    // A marked row always shows the green pencil, but its font turns italic only while debugging
    // is on.
    EXPECT_EQ(list->RowPicture(0), Pictures::named(QStringLiteral("greenpencil")));
    EXPECT_FALSE(list->rowItem(0)->font(0).italic());
    EXPECT_FALSE(list->IsChanged(1));

    app().gDebugging = true;
    list->MarkAllAsChanged(true);
    EXPECT_TRUE(list->IsChanged(1));
    EXPECT_TRUE(list->rowItem(1)->font(0).italic());
    // Unmarking every row removes both the italic font and the row picture.
    list->MarkAllAsChanged(false);
    for (qint64 row = 0; row < 2; ++row) {
        EXPECT_FALSE(list->IsChanged(row)) << row;
        EXPECT_FALSE(list->rowItem(row)->font(0).italic()) << row;
        EXPECT_TRUE(list->RowPicture(row).isNull()) << row;
    }
}
