// Reading an entry's and a function's values by the key heading a column, the
// previous name kept with an entry, and the two cell pop-ups: which items they
// offer, which one is checked, and what they return.
#include "EditorTasksSupport.h"

#include "backup/CellPopups.h"

#include <QImage>

namespace {

// Two locomotives; the first has functions, and a column keyed in lower case
// "icon".
const QByteArray kAccessorLocomotives = "[lokomotive]\nlokomotive\n .name=BR 218\n .icon=BR 218 DB\n .spm=2\n"
                                " .funktionen\n ..nr=0\n ..typ=133\n ..dauer=2.9\n ..fs=4\n"
                                " .funktionen\n ..nr=1\n ..typ=abc\n ..dauer=-3\n"
                                "lokomotive\n .name=V 100\n .spm=\n";

// Returns an 8×8 blue image, used wherever a number or type needs a picture.
QImage somePicture()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    return picture;
}

} // namespace

class EditorAccessorsTest : public EditorTasksFixture
{
};

TEST_F(EditorAccessorsTest, ValuesAreReadByTheKeyAtTheStartOfTheHeading)
{
    open(QStringLiteral("loks.cs2"), kAccessorLocomotives);
    editor->ListBox1->selectRow(0);
    // The values come from row 0's cells and sub-entries. "spm" parses to 2, dauer 2.9 is cut to
    // 2, and the function typ "abc" reads 0.
    EXPECT_EQ(editor->GetActualSelectedName(0), u"BR 218");
    EXPECT_EQ(editor->GetActualSelectedIcon(0), u"BR 218 DB");
    EXPECT_EQ(editor->GetActualSelectedSpielModus(0), 2);
    EXPECT_EQ(editor->GetActualSelectedSpielModus(1), -1) << "an empty cell";
    EXPECT_EQ(editor->GetActualSelectedFuncIcon(0), 133);
    EXPECT_EQ(editor->GetActualSelectedFuncDauer(0), 2) << "the fraction is cut";
    EXPECT_EQ(editor->GetActualSelectedFuncDauer(1), -3);
    EXPECT_EQ(editor->GetActualSelectedFuncIcon(1), 0) << "a text that is no number";
    EXPECT_EQ(editor->GetActualSelectedFuncRouteCall(0), 4);

    // Rows -1 and 2 lie outside the two entries and give an empty text, -1 or 0 instead of a
    // value.
    for (qint64 row : {qint64(-1), qint64(2)}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(editor->GetActualSelectedName(row), QString());
        EXPECT_EQ(editor->GetActualSelectedIcon(row), QString());
        EXPECT_EQ(editor->GetActualSelectedSpielModus(row), -1);
        EXPECT_EQ(editor->GetActualSelectedFuncIcon(row), 0);
    }
    // The key matches regardless of case, and a null table gives -1.
    EXPECT_EQ(WindowMetaInfos::GetColumnByIdentifierInHeading(editor->ListBox1, QStringLiteral("ICON")),
              column(editor->ListBox1, "icon"));
    EXPECT_EQ(WindowMetaInfos::GetColumnByIdentifierInHeading(editor->ListBox1, QStringLiteral("nothing")), -1);
    EXPECT_EQ(WindowMetaInfos::GetColumnByIdentifierInHeading(nullptr, QStringLiteral("name")), -1);

    // Without an "spm" column every row reads -1; a column "fsx" before "fs"
    // is the first whose heading begins with "fs".
    open(QStringLiteral("other.cs2"), "[lokliste]\nlokomotive\n .name=A\n .funktionen\n ..fsx=7\n ..fs=4\n");
    editor->ListBox1->selectRow(0);
    EXPECT_EQ(editor->GetActualSelectedSpielModus(0), -1);
    EXPECT_EQ(editor->GetActualSelectedFuncRouteCall(0), 7);
}

TEST_F(EditorAccessorsTest, ThePreviousNameIsTheOneLoadedUntilAnotherIsStored)
{
    open(QStringLiteral("loks.cs2"), kAccessorLocomotives);
    EXPECT_EQ(editor->GetActualSelectedVorName(1), u"V 100");
    // Storing a previous name changes neither the name nor the modified state.
    editor->SetActualSelectedVorName(1, QStringLiteral("V 100 alt"));
    EXPECT_EQ(editor->GetActualSelectedVorName(1), u"V 100 alt");
    EXPECT_EQ(editor->GetActualSelectedName(1), u"V 100");
    EXPECT_FALSE(editor->isModified());

    // Rows -1 and 2 lie outside the two entries. These calls give no row a name, as the empty
    // result for the row inserted later shows.
    editor->SetActualSelectedVorName(-1, QStringLiteral("x"));
    editor->SetActualSelectedVorName(2, QStringLiteral("x"));
    pick(editor->ListBox1, {});
    task(1);
    EXPECT_EQ(editor->GetActualSelectedVorName(2), QString()) << "an inserted row has none";
}

TEST_F(EditorAccessorsTest, TheFunctionPopUpOffersTheNumbersWithPicturesAndChecksTheCurrentOne)
{
    // Numbers 0 to 296 get pictures, except 150 to 200, which leaves 51 numbers without one.
    std::array<QImage, 297> pictures;
    for (size_t number = 0; number < pictures.size(); ++number) {
        if (number < 150 || number > 200)
            pictures[number] = somePicture();
    }
    struct Case
    {
        const char *current;
        const char *checked; // "" for none
    };
    // The check goes by text: "12" checks item 12, while "012" and the empty text check nothing.
    // "296" checks the last item.
    for (const Case &c : {Case{"12", "12"}, Case{"012", ""}, Case{"", ""}, Case{"296", "296"}}) {
        SCOPED_TRACE(c.current);
        // With no choice queued, the menu closes without one and the pop-up returns an empty text.
        EXPECT_EQ(CellPopups::PopupMenuFunctionIconNumber(QString::fromLatin1(c.current), pictures), QString());
        const QList<RecordingPresenter::MenuEntry> &items = presenter->shownEntries.constLast();
        // The 297 numbers less the 51 without a picture leave 246 items, each captioned and tagged
        // with its own number.
        ASSERT_EQ(items.size(), 297 - 51);
        QStringList checked;
        for (const auto &item : items) {
            EXPECT_TRUE(item.hasPicture);
            EXPECT_EQ(item.tag.toString(), item.caption);
            if (item.checked)
                checked << item.caption;
        }
        EXPECT_EQ(checked.join(QLatin1Char(',')), QString::fromLatin1(c.checked));
    }
    const QStringList captions = presenter->shownMenus.constLast();
    EXPECT_EQ(captions.at(149), u"149");
    // The captions jump from 149 to 201, where the numbers without pictures were left out.
    EXPECT_EQ(captions.at(150), u"201");

    // The choice is made by tag, and that tag's number is what the pop-up returns.
    presenter->menuChoices << RecordingPresenter::MenuChoice::withTag(QStringLiteral("133"));
    EXPECT_EQ(CellPopups::PopupMenuFunctionIconNumber(QStringLiteral("12"), pictures), u"133");

    // The window's pop-up takes the program's pictures.
    open(QStringLiteral("loks.cs2"), kAccessorLocomotives);
    // All program pictures are cleared except 5 and 51, so the window's menu offers just these
    // two.
    app().gFuncIconInactive.fill(QImage());
    app().gFuncIconInactive[5] = somePicture();
    app().gFuncIconInactive[51] = somePicture();
    presenter->menuChoices << QStringLiteral("51");
    EXPECT_EQ(editor->PopupMenuFunctionIconNumber(QStringLiteral("5")), u"51");
    EXPECT_EQ(presenter->shownMenus.constLast(), QStringList({"5", "51"}));
}

TEST_F(EditorAccessorsTest, TheAccessoryPopUpOffersEveryTypeAndChecksRegardlessOfCase)
{
    // Only type 1 gets a picture, yet all 37 types are listed.
    std::array<QImage, 41> pictures;
    pictures[1] = somePicture();
    presenter->menuChoices << QStringLiteral("schranke");
    // "STD_ROT" checks "std_rot" though the case differs, and the chosen "schranke" is returned as
    // it is.
    EXPECT_EQ(CellPopups::PopupMenuMagnetartikelText(QStringLiteral("STD_ROT"), pictures), u"schranke");
    const QList<RecordingPresenter::MenuEntry> &items = presenter->shownEntries.constLast();
    ASSERT_EQ(items.size(), 37);
    EXPECT_EQ(items.at(0).caption, u"std_rot_gruen");
    EXPECT_EQ(items.at(36).caption, u"schranke");
    QStringList checked;
    for (const auto &item : items) {
        if (item.checked)
            checked << item.caption;
    }
    EXPECT_EQ(checked, QStringList({"std_rot"}));
    EXPECT_TRUE(items.at(1).hasPicture);
    EXPECT_FALSE(items.at(2).hasPicture) << "a type without a picture is offered all the same";

    EXPECT_EQ(CellPopups::PopupMenuMagnetartikelText(QStringLiteral("std_rot"), pictures), QString())
        << "closed without a choice";
}
