// The function-mapping page as the structure scan fills it: the rows of the
// icon list and of the 16- and 64-function lists with the tags the readers
// find them by, the mapping buttons, the list and columns chosen by block
// version and decoder type, and the decoder-type rows.
#include "mfx/WindowMfxProgramming.h"

#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxPageMapping.h"

#include "support/AppFixture.h"
#include "support/ListBoxProbes.h"
#include "support/MenuTexts.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using LanguageIndex::kGerman;
// Start CV given to block 4 in every test; row tags are counted from it, so F0 at offset 1 gets
// icon tag 80 + 1 = 81.
constexpr qint64 kBlockStart = 80;

using ColumnType = ListBox::ColumnType;

// Collects one column's tag from every row as a number, with -99 for a row whose tag is unset, so
// untagged rows appear in the compared list instead of being skipped.
QList<qint64> tags(const ListBox *list, qint64 column)
{
    QList<qint64> values;
    for (qint64 row = 0; row < list->ListCount(); ++row)
        values.append(list->CellTag(row, column).isValid() ? list->CellTag(row, column).toLongLong() : -99);
    return values;
}

// Each test gets a freshly created, shown window whose block 4 starts at CV 80 with version 1, so
// the mapping page builds 16-function rows unless a test changes the version.
class WindowMfxMappingControlsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->show();
        page = window->pageMapping;
        // The mapping rows take their tags from block 4's start CV and their layout from its
        // version, as the tests below show.
        window->SetBlockStartCV(4, kBlockStart);
        window->SetBlockVersion(4, 1);
    }

    // Gives a control's rectangle in central-widget coordinates: its origin mapped up through its
    // parents, plus its own size, so layout checks do not depend on the window frame.
    QRect inWindow(const QWidget *control) const
    {
        return QRect(control->mapTo(window->centralWidget(), QPoint()), control->size());
    }

    WindowMfxProgramming *window = nullptr;
    MfxPageMapping *page = nullptr;
};

// Each function enabled at an offset adds two rows to the icon list and two to the 16-function
// list; the icon list names the function on its first row only and tags that cell with start CV
// plus offset.
TEST_F(WindowMfxMappingControlsTest, FunctionOfAVersionOneBlockGetsItsRowsAndMappingCVs)
{
    window->EnableFuncMapping(QStringLiteral("F0"), 1);
    window->EnableFuncMapping(QStringLiteral("F1"), 4);

    FuncMapIconBasic *icons = page->ListboxFuncBasic;
    EXPECT_EQ(column(icons, 1), QStringList({"F0", "", "F1", ""}));
    EXPECT_EQ(tags(icons, 1), QList<qint64>({81, -99, 84, -99}));
    // The momentary box belongs to the first row of a function only, beside
    // plain icon and group cells.
    EXPECT_EQ(icons->CellType(0, 4), ColumnType::CheckBox);
    EXPECT_EQ(icons->CellType(1, 4), ColumnType::Default);
    EXPECT_EQ(icons->CellType(0, 2), ColumnType::Default);
    // The second row has no check state at all, not just an unchecked box.
    EXPECT_FALSE(icons->rowItem(1)->data(4, Qt::CheckStateRole).isValid());

    // The list's opening words are the German ones.
    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    EXPECT_EQ(column(list16, 1), QStringList({"F0 v", "F0 r", "F1 v", "F1 r"}));
    // Column 1 holds the offset that was passed in, on both rows of a function.
    EXPECT_EQ(tags(list16, 1), QList<qint64>({1, 1, 4, 4}));
    // Column 2 holds start plus offset plus 1 for the forward row and plus 2 for reverse: 80 + 1 +
    // 1 = 82 and 83 for F0, 80 + 4 + 1 = 85 and 86 for F1.
    EXPECT_EQ(tags(list16, 2), QList<qint64>({82, 83, 85, 86}));
}

TEST_F(WindowMfxMappingControlsTest, DriveAndStandTakeTheListsWordsOtherLabelsStay)
{
    // With German chosen, a function labelled Drive is shown with the list's drive word and Stand
    // with its stand word, while any other label is kept as given.
    app().gLanguage = kGerman;
    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    window->EnableFuncMapping(QStringLiteral("Drive"), 4);
    window->EnableFuncMapping(QStringLiteral("Stand"), 7);
    // Words a language adjustment gave the list are the ones used.
    list16->thisTextStand = QStringLiteral("Stop");
    list16->thisTextForward = QStringLiteral(" a");
    list16->thisTextReverse = QStringLiteral(" i");
    // Rows built before the words changed keep their old texts: the first Stand rows still read
    // "Stand v" and "Stand r", and only this one reads "Stop a" and "Stop i".
    window->EnableFuncMapping(QStringLiteral("Stand"), 10);
    window->EnableFuncMapping(QStringLiteral("Sensor 1"), 13);

    EXPECT_EQ(column(list16, 1), QStringList({"Fahrt v", "Fahrt r", "Stand v", "Stand r", "Stop a", "Stop i",
                                              "Sensor 1 a", "Sensor 1 i"}));
    // The icon list takes the same translated name as the 16-function list, without the direction
    // suffix.
    EXPECT_EQ(column(page->ListboxFuncBasic, 1),
              QStringList({"Fahrt", "", "Stand", "", "Stop", "", "Sensor 1", ""}));
}

// In a version-2 block the 16-function list still gets its two rows, but neither tag column is
// set; the icon tag is still start plus offset, here 80 + (-1) = 79.
TEST_F(WindowMfxMappingControlsTest, VersionTwoBlockGives16FunctionRowsWithoutTags)
{
    window->SetBlockVersion(4, 2);
    window->EnableFuncMapping(QStringLiteral("F16"), -1);

    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    EXPECT_EQ(column(list16, 1), QStringList({"F16 v", "F16 r"}));
    EXPECT_EQ(tags(list16, 1), QList<qint64>({-99, -99}));
    EXPECT_EQ(tags(list16, 2), QList<qint64>({-99, -99}));
    EXPECT_EQ(tags(page->ListboxFuncBasic, 1), QList<qint64>({79, -99}));
}

// Each call adds one row per whole three-byte entry of a group of the given size; column 4 shows
// the bytes left from that entry on, column 5 the group's CV (start plus offset), and column 6 the
// entry's first index, which grows by 3 per earlier entry.
TEST_F(WindowMfxMappingControlsTest, MappingGroupGivesOneRowPerWholeEntry)
{
    const struct
    {
        const char *name;
        qint64 version;
        qint64 size;
        qint64 offset;
        QStringList sizes;
        QStringList cvs;
        QStringList indexes;
    } cases[] = {
        {"nine bytes at CV 104", 2, 9, 24, {"9", "6", "3"}, {"104", "104", "104"}, {"1", "4", "7"}},
        {"twelve bytes", 2, 12, 10, {"12", "9", "6", "3"}, {"90", "90", "90", "90"}, {"1", "4", "7", "10"}},
        {"remainder without a row", 2, 7, 10, {"7", "4"}, {"90", "90"}, {"1", "4"}},
        {"too small for an entry", 2, 2, 10, {}, {}, {}},
        {"later version", 3, 3, 10, {"3"}, {"90"}, {"1"}},
        {"version-1 block", 1, 12, 10, {}, {}, {}},
    };
    FuncMapMSD3ListBox *list64 = page->ListboxFuncMapping64;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty 64-function list, so only rows from its own call are
        // compared.
        list64->DeleteAllRows();
        window->SetBlockVersion(4, c.version);
        // Worked case: size 7 at offset 10 gives rows for 7 and 4 bytes at CV 80 + 10 = 90, and
        // the last single byte is too short for a row; a version-1 block, or a size below 3, gives
        // no rows.
        window->EnableFuncMapLine64(c.size, c.offset);

        EXPECT_EQ(column(list64, 4), c.sizes);
        EXPECT_EQ(column(list64, 5), c.cvs);
        EXPECT_EQ(column(list64, 6), c.indexes);
        // The readers go by the tags, which are numbers.
        for (qint64 row = 0; row < list64->ListCount(); ++row) {
            EXPECT_EQ(list64->CellTag(row, 5).toLongLong(), kBlockStart + c.offset);
            // The index tag must match the shown index text, compared as a string against the
            // expected column.
            EXPECT_EQ(QString::number(list64->CellTag(row, 6).toLongLong()), c.indexes.value(row));
        }
        // The read-icons button is enabled after every call, even in the cases that added no row.
        EXPECT_TRUE(page->PushButtonMappingReadIconCVs->isEnabled());
    }
}

// The read-all and write-selected buttons follow the decoder-type row chosen when rows are added:
// rows 0 and 1 leave them disabled, and rows 2, 9 and 10 enable them, whether the rows come from a
// 16-function call or a 64-entry call.
TEST_F(WindowMfxMappingControlsTest, MappingButtonsWaitForADecoderType)
{
    QComboBox *popup = page->PopupMenuM4FuncMapping;
    EXPECT_FALSE(page->PushButtonMappingReadIconCVs->isEnabled());

    const struct
    {
        int row;
        bool mappingEnabled;
    } cases[] = {{0, false}, {1, false}, {2, true}, {10, true}, {9, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        for (const bool line64 : {false, true}) {
            // Disabling the read-icons button first shows that each add call enables it again by
            // itself.
            page->PushButtonMappingReadIconCVs->setEnabled(false);
            popup->setCurrentIndex(c.row);
            if (line64)
                window->EnableFuncMapLine64(3, 10);
            else
                window->EnableFuncMapping(QStringLiteral("F0"), 1);
            EXPECT_EQ(page->PushButtonMappingReadAllCVs->isEnabled(), c.mappingEnabled);
            EXPECT_EQ(page->PushButtonMappingWriteSelectedCVs->isEnabled(), c.mappingEnabled);
            EXPECT_TRUE(page->PushButtonMappingReadIconCVs->isEnabled());
        }
    }
}

// Adjusting the list reads the popup row and the block version, sets the list's last decoder kind
// and may move the popup: in version 1, rows 0, 1, 9, 10 and none (-1) all end on row 10 with kind
// 23, while in version 2, rows 2, 4, 0 and 10 leave the kind unchanged.
TEST_F(WindowMfxMappingControlsTest, DecoderTypeChoosesTheColumnsOfThe16FunctionList)
{
    constexpr qint64 untouched = 99;
    const struct
    {
        qint64 version;
        int row;
        qint64 kind;
        int rowAfter;
    } cases[] = {
        {1, 2, 0, 2},          {1, 3, 11, 3},         {1, 4, 1, 4},          {1, 5, 12, 5},
        {1, 6, 12, 6},         {1, 7, 24, 7},         {1, 8, 2, 8},          {1, 0, 23, 10},
        {1, 1, 23, 10},        {1, 9, 23, 10},        {1, 10, 23, 10},       {1, -1, 23, 10},
        {2, 2, untouched, 2},  {2, 4, untouched, 4},  {2, 5, 12, 5},         {2, 7, 24, 7},
        {2, 8, 2, 8},          {2, 0, untouched, 0},  {2, 10, untouched, 10},
    };
    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    QComboBox *popup = page->PopupMenuM4FuncMapping;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " row " << c.row);
        window->SetBlockVersion(4, c.version);
        popup->setCurrentIndex(c.row);
        // Presetting 99 means a case where the adjustment sets no kind still reads 99 afterwards.
        list16->pLastSetDecoderType = untouched;
        window->AdjustFuncMappingListboxAccordingToDecoderType();
        EXPECT_EQ(list16->pLastSetDecoderType, c.kind);
        EXPECT_EQ(popup->currentIndex(), c.rowAfter);
    }

    // The column sets show the outputs a kind has.
    window->SetBlockVersion(4, 1);
    popup->setCurrentIndex(2);
    window->AdjustFuncMappingListboxAccordingToDecoderType();
    // Width 0 hides a column: with row 2, columns 8 and 18 are hidden and column 2 is 45 wide; row
    // 10 shows column 8 at 45, hides column 13 and widens column 18 to 60.
    EXPECT_EQ(list16->columnWidth(8), 0);
    EXPECT_EQ(list16->columnWidth(18), 0);
    EXPECT_EQ(list16->columnWidth(2), 45);
    popup->setCurrentIndex(10);
    window->AdjustFuncMappingListboxAccordingToDecoderType();
    EXPECT_EQ(list16->columnWidth(8), 45);
    EXPECT_EQ(list16->columnWidth(13), 0);
    EXPECT_EQ(list16->columnWidth(18), 60);
}

TEST_F(WindowMfxMappingControlsTest, BlockVersionChoosesTheListAndItsPlace)
{
    FuncMapIconBasic *icons = page->ListboxFuncBasic;
    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    FuncMapMSD3ListBox *list64 = page->ListboxFuncMapping64;
    window->SetBlockVersion(4, 2);
    window->AdjustFuncMappingListboxAccordingToDecoderType();

    EXPECT_TRUE(list16->isHidden());
    EXPECT_FALSE(list64->isHidden());
    // With version 2 the icon list is 240 wide; list64 starts at 189 + 240 + 9 = 438 and, being
    // 421 wide, ends at x 859.
    EXPECT_EQ(inWindow(icons), QRect(189, 76, 240, 424));
    EXPECT_EQ(icons->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Beside the icon list, up to 9 pixels before the page panel's right edge.
    EXPECT_EQ(inWindow(list64), QRect(438, 76, 421, 424));

    window->SetBlockVersion(4, 1);
    window->AdjustFuncMappingListboxAccordingToDecoderType();
    EXPECT_FALSE(list16->isHidden());
    EXPECT_TRUE(list64->isHidden());
    // With version 1 the icon list narrows to 224 and list16 starts at 189 + 224 + 9 = 422; being
    // 437 wide, it ends at the same x of 859 as list64 did.
    EXPECT_EQ(inWindow(icons), QRect(189, 76, 224, 424));
    EXPECT_EQ(icons->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(inWindow(list16), QRect(422, 76, 437, 424));
}

// Rebuilding the decoder-type popup gives 11 rows for a version-1 block and 5 for version 2; a
// version-1 rebuild keeps the selected row, and a version-2 rebuild keeps a row that still exists
// (3 here), otherwise picking a row by the manufacturer ID: 131 to row 2, 151 to row 3, 145 to row
// 4, and any other to row 0.
TEST_F(WindowMfxMappingControlsTest, DecoderTypeRowsFollowTheBlockVersion)
{
    QComboBox *popup = page->PopupMenuM4FuncMapping;
    const QStringList rows16{"select type of decoder",
                             "-",
                             "LoPi 2/3 M4",
                             "Mrkl. M4 (2010)",
                             "LokSnd 3 M4",
                             "Mrkl. Snd M4 (2010)",
                             "Mrkl. SUSI/TELEX M4 (2012)",
                             "Mrkl. Spielewelt M4 (2014)",
                             "LokSnd 4 M4",
                             "-",
                             "Mrkl. mLD1/mSD1 M4 (16 Func.)"};
    const QStringList rows64{"select type of decoder", "-", "Mrkl. mLD3/mSD3 M4 (64 Func.)",
                             "LokSnd 5 M4 (32 Func.)", "Zimo MS450P22 M4 (32 Func.)"};
    const struct
    {
        const char *name;
        qint64 version;
        int noted;
        qint64 manufacturer;
        int selected;
    } cases[] = {
        {"16 functions keep the choice", 1, 6, 131, 6},
        {"16 functions without a choice", 1, -1, 131, -1},
        {"64 functions keep a row that still exists", 2, 3, 131, 3},
        {"Maerklin", 2, 7, 131, 2},
        {"ESU", 2, 7, 151, 3},
        {"Zimo", 2, 10, 145, 4},
        {"another maker", 2, 7, 97, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first builds the version-1 rows so the noted row can be selected, then
        // switches version and rebuilds.
        window->SetBlockVersion(4, 1);
        window->AdjustSelectDecoderTypePopupToLanguage(popup);
        popup->setCurrentIndex(c.noted);
        window->SetBlockVersion(4, c.version);
        window->pActualDecoderManID = c.manufacturer;
        int changes = 0;
        // Counts index-change signals during the rebuild only; the connection is dropped right
        // after it.
        const auto connection = QObject::connect(popup, &QComboBox::currentIndexChanged, [&] { ++changes; });
        window->AdjustSelectDecoderTypePopupToLanguage(popup);
        QObject::disconnect(connection);

        EXPECT_EQ(rowsOf(popup), c.version == 2 ? rows64 : rows16);
        EXPECT_EQ(popup->currentIndex(), c.selected);
        // A rebuild changes rows and selection only: no change handler runs.
        EXPECT_EQ(changes, 0);
    }
}

// Clearing empties the cells a user edits while keeping the row names and the tags in the columns
// the readers use; a tag set in any other column is cleared along with the values.
TEST_F(WindowMfxMappingControlsTest, ClearingEmptiesValuesButKeepsWhatTheReadersFindRowsBy)
{
    window->EnableFuncMapping(QStringLiteral("F0"), 1);
    FuncMapIconBasic *icons = page->ListboxFuncBasic;
    FuncMapListBox *list16 = page->ListboxFuncMapping16;
    icons->SetCell(0, 2, QStringLiteral("Licht"));
    icons->SetCellTag(1, 3, 5);
    icons->SetCellCheck(0, 4, true);
    list16->SetCellCheck(0, 2, true);
    list16->SetCellCheck(1, 5, true);
    list16->SetCell(1, 18, QStringLiteral("3, 4"));

    window->SetBlockVersion(4, 2);
    // A 6-byte group at offset 24 gives two rows at CV 80 + 24 = 104, with indexes 1 and 4.
    window->EnableFuncMapLine64(6, 24);
    FuncMapMSD3ListBox *list64 = page->ListboxFuncMapping64;
    for (qint64 c = 1; c <= 3; ++c)
        list64->SetCell(1, c, QStringLiteral("64"));

    // Only the selected rows, when asked so.
    list16->SetListIndex(0);
    list16->ClearAllValues(false);
    EXPECT_FALSE(list16->CellCheck(0, 2));
    // Row 1 was not selected, so its tick survives the partial clear.
    EXPECT_TRUE(list16->CellCheck(1, 5));

    icons->ClearAllValues();
    list16->ClearAllValues(true);
    list64->ClearAllValues(true);

    EXPECT_EQ(icons->Cell(0, 2), QString());
    // The tag set in column 3 is gone, unlike the reader tag in column 1.
    EXPECT_FALSE(icons->CellTag(1, 3).isValid());
    EXPECT_FALSE(icons->CellCheck(0, 4));
    EXPECT_EQ(icons->Cell(0, 1), QStringLiteral("F0"));
    EXPECT_EQ(icons->CellTag(0, 1).toLongLong(), 81);
    EXPECT_FALSE(list16->CellCheck(1, 5));
    EXPECT_EQ(list16->Cell(1, 18), QString());
    EXPECT_EQ(tags(list16, 2), QList<qint64>({82, 83}));
    EXPECT_EQ(column(list64, 1), QStringList({"", ""}));
    EXPECT_EQ(column(list64, 3), QStringList({"", ""}));
    // Tags 104 and 1, 4 are what the readers find the 64-entry rows by, so they outlast the full
    // clear.
    EXPECT_EQ(tags(list64, 5), QList<qint64>({104, 104}));
    EXPECT_EQ(tags(list64, 6), QList<qint64>({1, 4}));
}

} // namespace
