// The function icon list: typed and picked codes and groups, the refusal of
// values the entry cannot hold, the bytes for the write and the marks.
#include "decoder/FuncMapIconBasic.h"

#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using Choice = RecordingPresenter::MenuChoice;
using ColumnType = ListBox::ColumnType;

constexpr qint64 F = 0; // the first function's rows
// The second row of the first function, where the code and group cells are edited; AddEntry adds
// two rows per function, so F1 uses rows 2 and 3.
constexpr qint64 S = 1;

} // namespace

// Sets up the columns as an mfx list: 2 and 3 are editable and 4 is a check box. It adds F0 and F1
// with their CVs 100 and 104 and records every cell action passed to the owner as "row,column".
class FuncMapIconBasicTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        list = std::make_unique<FuncMapIconBasic>();
        list->resize(300, 300);
        // As the mfx window sets the list up.
        list->SetColumnType(1, ColumnType::Default);
        list->SetColumnType(2, ColumnType::Editable);
        list->SetColumnType(3, ColumnType::Editable);
        list->SetColumnType(4, ColumnType::CheckBox);
        list->AddEntry(QStringLiteral("F0"), 100);
        list->AddEntry(QStringLiteral("F1"), 104);
        list->onCellAction = [this](qint64 row, qint64 column) {
            ownerActions << QStringLiteral("%1,%2").arg(row).arg(column);
        };
    }

    void TearDown() override
    {
        list.reset();
        AppFixture::TearDown();
    }

    // Real mouse clicks and key presses only reach a shown, active window, so the asserts fail
    // early if it never activates.
    void showActive()
    {
        list->show();
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    }

    // The user finishes typing text into a cell of row S.
    void enter(qint64 column, const QString &text)
    {
        list->SetCell(S, column, text);
        list->FuncBasicCellAction(S, column);
    }

    QPoint cellPoint(qint64 row, qint64 column, int fromLeft) const
    {
        const QRect cell = list->visualRect(list->model()->index(int(row), int(column)));
        // fromLeft counts pixels from the cell's left edge when 0 or more; a negative value counts
        // from the right, so -3 lands three pixels inside the right edge, on the cell's vertical
        // centre.
        return QPoint(fromLeft >= 0 ? cell.left() + fromLeft : cell.right() + 1 + fromLeft, cell.center().y());
    }

    void click(qint64 row, qint64 column, int fromLeft)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellPoint(row, column, fromLeft));
    }

    // The open inline editor is the focused QLineEdit, if any; otherwise the result is null.
    static QLineEdit *editor() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }

    std::unique_ptr<FuncMapIconBasic> list;
    QStringList ownerActions;
};

// Code 300 is kept as CellTag(S, 1) and split into bytes: 300 = 1 * 256 + 44, so byte 3 is 1 and
// byte 2 is 44. Byte 1 is the group 12 the code brings, plus 128 once box 4 is ticked, giving 140.
// Row F shows a blank and a picture instead of numbers.
TEST_F(FuncMapIconBasicTest, TypedCodeFillsTheEntryAndItsGroup)
{
    showActive();
    list->EditCell(S, 2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), QStringLiteral("300"));
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !ownerActions.isEmpty(); }));

    EXPECT_EQ(ownerActions, QStringList{"1,2"});
    EXPECT_EQ(list->CellTag(S, 1).toLongLong(), 300);
    EXPECT_EQ(list->CellTag(S, 2).toLongLong(), 1);
    EXPECT_EQ(list->CellTag(F, 2).toLongLong(), 44);
    EXPECT_EQ(list->CellTag(S, 3).toLongLong(), 12);
    EXPECT_EQ(list->Cell(S, 3), QStringLiteral("12"));
    EXPECT_EQ(list->Cell(F, 2), QStringLiteral(" "));
    EXPECT_EQ(list->Cell(F, 3), QStringLiteral(" "));
    EXPECT_TRUE(list->IsChanged(F));
    EXPECT_FALSE(list->RowPicture(F).isNull());
    EXPECT_EQ(list->GetM4Value(F, 1), 12);
    EXPECT_EQ(list->GetM4Value(F, 2), 44);
    EXPECT_EQ(list->GetM4Value(F, 3), 1);
    list->SetCellCheck(F, 4, true);
    EXPECT_EQ(list->GetM4Value(F, 1), 140);

    // A group typed afterwards stays until the next code.
    enter(3, QStringLiteral("7"));
    // Group 7 typed over 12 gives 128 + 7 = 135.
    EXPECT_EQ(list->GetM4Value(F, 1), 135);
    EXPECT_EQ(list->Cell(S, 3), QStringLiteral("7"));
}

// Marks are cleared after code 300 so any change by a refused value would show. Codes must be
// whole numbers from 0 to 65535 and groups whole numbers from 0 to 15; each refusal gives exactly
// one message naming the typed text, restores the last kept value and leaves the bytes and marks
// alone.
TEST_F(FuncMapIconBasicTest, ValuesTheEntryCannotHoldAreRefusedAndTheCellRestored)
{
    enter(2, QStringLiteral("300"));
    list->MarkAllAsChanged(false);
    const struct
    {
        qint64 column;
        const char *typed;
        const char *shownAgain;
    } cases[] = {
        {2, "70000", "300"}, {2, "-1", "300"}, {2, "99999999999999999999999", "300"},
        {2, "12.9", "300"},  {2, "abc", "300"}, {2, "", "300"},
        {3, "19", "12"},     {3, "16", "12"},  {3, "-3", "12"}, {3, "2.5", "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        presenter->messages.clear();
        enter(c.column, QString::fromUtf8(c.typed));
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_TRUE(presenter->messages.first().contains(QString::fromUtf8(c.typed)));
        EXPECT_EQ(list->Cell(S, c.column), QString::fromUtf8(c.shownAgain));
        EXPECT_EQ(list->CellTag(S, 1).toLongLong(), 300);
        EXPECT_EQ(list->GetM4Value(F, 1), 12);
        EXPECT_EQ(list->GetM4Value(F, 2), 44);
        EXPECT_EQ(list->GetM4Value(F, 3), 1);
        EXPECT_FALSE(list->IsChanged(F));
    }

    // The edges are taken; a code refused before any was kept leaves the cell empty.
    presenter->messages.clear();
    // The upper edges pass: 65535 makes byte 3 255, and group 15 gives byte 1 15.
    enter(2, QStringLiteral("65535"));
    enter(3, QStringLiteral("15"));
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(list->GetM4Value(F, 3), 255);
    EXPECT_EQ(list->GetM4Value(F, 1), 15);
    // Row 3 is F1's second row, which holds no code yet, so the refused text leaves the cell empty
    // and no tag is set.
    list->SetCell(3, 2, QStringLiteral("70000"));
    list->FuncBasicCellAction(3, 2);
    EXPECT_EQ(list->Cell(3, 2), QString());
    EXPECT_FALSE(list->CellTag(3, 1).isValid());
}

// Each triangle click shows a menu and takes the next queued choice. "#LIGHT" sets the group cell
// to 3, byte 1 to 3, marks F and selects S; in the code cell it sets code 3. CLEAR_THIS_ENTRY
// zeroes both cells and bytes 1 and 2.
TEST_F(FuncMapIconBasicTest, TrianglesOpenThePopUpsAndADismissOpensTheEditor)
{
    showActive();
    const int triangle = -3; // inside the zone at the right edge

    presenter->menuChoices << Choice::withTag(QStringLiteral("#LIGHT"));
    click(S, 3, triangle);
    EXPECT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(list->Cell(S, 3), QStringLiteral("3"));
    EXPECT_EQ(list->GetM4Value(F, 1), 3);
    EXPECT_TRUE(list->IsChanged(F));
    EXPECT_EQ(list->ListIndex(), S);

    presenter->menuChoices << Choice::withTag(QStringLiteral("#LIGHT"));
    click(S, 2, triangle);
    EXPECT_EQ(list->CellTag(S, 1).toLongLong(), 3);
    EXPECT_EQ(list->Cell(S, 2), QStringLiteral("3"));

    presenter->menuChoices << Choice::withTag(QStringLiteral("CLEAR_THIS_ENTRY"));
    click(S, 2, triangle);
    EXPECT_EQ(list->Cell(S, 2), QStringLiteral("0"));
    EXPECT_EQ(list->Cell(S, 3), QStringLiteral("0"));
    EXPECT_EQ(list->GetM4Value(F, 2), 0);
    EXPECT_EQ(list->GetM4Value(F, 1), 0);

    // Dismissed, and the edit entry: the user types instead.
    click(S, 3, triangle);
    EXPECT_NE(editor(), nullptr);
    // Moves focus back to the list so the next check sees only an editor opened by the next click.
    list->setFocus();
    presenter->menuChoices << Choice::withTag(QStringLiteral("EDIT_THIS_ENTRY"));
    click(S, 2, triangle);
    EXPECT_NE(editor(), nullptr);
    // Five clicks, five menus, including the dismissed one.
    EXPECT_EQ(presenter->shownMenus.size(), 5);
}

TEST_F(FuncMapIconBasicTest, ClicksLeftOfTheTriangleEditAndOtherCellsAreTheLists)
{
    showActive();
    // Four pixels from the left is outside the triangle zone, so the click opens the editor with
    // no menu.
    click(S, 2, 4);
    EXPECT_NE(editor(), nullptr);
    EXPECT_TRUE(presenter->shownMenus.isEmpty());

    list->setFocus();
    // Row F's code and group cells and row S's box cell open no menu or editor even at the
    // triangle spot; the click only selects the row.
    for (const QPoint &cell : {QPoint(2, F), QPoint(3, F), QPoint(4, S)}) {
        SCOPED_TRACE(cell.x());
        click(cell.y(), cell.x(), -3);
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(list->ListIndex(), cell.y()) << "the list selects the row itself";
    }
    EXPECT_TRUE(presenter->shownMenus.isEmpty());

    // The user's tick on the momentary box marks the function.
    click(F, 4, 8);
    ASSERT_TRUE(waitFor([&] { return list->CellCheck(F, 4); }));
    EXPECT_TRUE(list->IsChanged(F));
    // Box 4 alone makes byte 1 128.
    EXPECT_EQ(list->GetM4Value(F, 1), 128);
}

TEST_F(FuncMapIconBasicTest, MarksClearingAndRowsOutsideTheEntries)
{
    enter(2, QStringLiteral("300"));
    // Marking all also marks second rows and gives them a picture, but row 9 lies past the four
    // rows.
    list->MarkAllAsChanged(true);
    EXPECT_TRUE(list->IsChanged(S)) << "second rows are marked too";
    EXPECT_FALSE(list->RowPicture(S).isNull());
    EXPECT_FALSE(list->IsChanged(9));

    // Only indexes 1 to 3 are bytes; 0 and 4 give 0.
    for (qint64 index : {0, 4})
        EXPECT_EQ(list->GetM4Value(F, index), 0);
    // Only an entry's first row answers: the second row S, row -2 and row 4 past the end all give
    // 0.
    for (qint64 row : {S, qint64(-2), qint64(4)})
        EXPECT_EQ(list->GetM4Value(row, 2), 0);

    // A lone last row is no function.
    list->AddingRow(QString());
    list->SetCellTag(4, 2, 7);
    EXPECT_EQ(list->GetM4Value(4, 2), 0);
    // Clearing empties the bytes, marks and cells of column 2, but keeps the labels and the CV
    // tags.
    list->ClearAllValues();
    for (qint64 index : {1, 2, 3})
        EXPECT_EQ(list->GetM4Value(F, index), 0);
    EXPECT_FALSE(list->IsChanged(F));
    EXPECT_EQ(list->Cell(S, 2), QString());
    EXPECT_EQ(list->Cell(F, 2), QString());
    EXPECT_EQ(list->Cell(F, 1), QStringLiteral("F0")) << "labels and CVs stay";
    EXPECT_EQ(list->CellTag(F, 1).toLongLong(), 100);

    // With no heading flag, AdjustToLanguage leaves the emptied headings as they are; with it,
    // column 2 becomes "Icon" and column 1 takes App::LanguageStringName().
    list->SetHeadings(QStringList(6, QString()));
    list->SetHasHeading(false);
    list->AdjustToLanguage();
    EXPECT_EQ(list->Heading(2), QString());
    list->SetHasHeading(true);
    list->AdjustToLanguage();
    EXPECT_EQ(list->Heading(2), QStringLiteral("Icon"));
    EXPECT_EQ(list->Heading(1), App::LanguageStringName());
}

TEST_F(FuncMapIconBasicTest, RowFShowsThePicturesOfTheKeptCodeAndGroup)
{
    showActive();
    const QRect iconCell = list->visualRect(list->model()->index(int(F), 2));
    const QRect groupCell = list->visualRect(list->model()->index(int(F), 3));
    // Repaints first so the grab shows the current state of the cell.
    auto shot = [&](const QRect &cell) {
        list->viewport()->repaint();
        return list->viewport()->grab(cell).toImage();
    };
    const QImage emptyIcon = shot(iconCell);
    const QImage emptyGroup = shot(groupCell);

    // Code 3 draws pictures into both of row F's cells.
    enter(2, QStringLiteral("3"));
    EXPECT_NE(shot(iconCell), emptyIcon);
    EXPECT_NE(shot(groupCell), emptyGroup);

    // A code without a picture leaves the cell blank but keeps the number.
    enter(2, QStringLiteral("1"));
    EXPECT_EQ(shot(iconCell), emptyIcon);
    EXPECT_EQ(list->Cell(S, 2), QStringLiteral("1"));
}
