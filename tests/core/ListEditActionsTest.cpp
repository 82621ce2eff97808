/*
 * Tests the list edit actions of App (copy, cut, clear, paste, select all with or without heading,
 * deselect), plus column and sub-list lookup by heading, contextual click detection and the
 * contextual edit menu. Each test builds off-screen ListBox lists through makeList and runs an
 * action directly or through a menu entry. It then compares rowsOf, selectedRowsOf and the system
 * clipboard with the expected values, where tab separates fields and CR ends lines. The shared
 * app().gSelectAllIncludesHeader flag carries the heading choice from select all into a later
 * copy, so the copy cases reset it before each run. A second fixture repeats copy, cut and paste
 * on a QTableView over a model with a row limit.
 */
#include "support/AppFixture.h"
#include "support/MenuTexts.h"

#include "core/ContextualClick.h"
#include "core/ListBox.h"
#include "core/MenuBar1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Field separator of the clipboard text: the tab character.
const QString kTab(QChar(9));
// Line end of copied text: the carriage return; the paste cases show that LF and CR LF are
// accepted as well.
const QString kCR(QChar(13));

QString clipboardText()
{
    // All tests share this one system clipboard, so a test that expects it unchanged first writes
    // a known value.
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The cells of a row joined by '|', for comparing whole lists at a glance.
QStringList rowsOf(const ListBox &list)
{
    QStringList rows;
    // Row by row, then column by column; an empty list gives an empty QStringList, so expectations
    // can write {} for it.
    for (qint64 row = 0; row < list.ListCount(); ++row) {
        QStringList cells;
        for (qint64 column = 0; column < list.ColumnCount(); ++column)
            cells << list.Cell(row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Row indexes whose Selected is true, in ascending order, which is why every expected selection is
// written sorted.
QList<qint64> selectedRowsOf(const ListBox &list)
{
    QList<qint64> rows;
    for (qint64 row = 0; row < list.ListCount(); ++row) {
        if (list.Selected(row))
            rows << row;
    }
    return rows;
}

// Captions of a menu's entries, "-" for a separator.
QStringList captionsOf(const QMenu &menu)
{
    QStringList captions;
    const auto actions = menu.actions();
    for (const QAction *action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// The first non-separator entry whose text equals the given text exactly, or nullptr when there is
// none; separators are skipped so only real entries come back.
QAction *entryCaptioned(const QMenu &menu, const QString &text)
{
    const auto actions = menu.actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && action->text() == text)
            return action;
    }
    return nullptr;
}

// Shared fixture: builds lists and checks pastes on top of AppFixture, whose app() state and
// presenter the tests read.
class ListEditActionsTest : public AppFixture
{
protected:
    // A three-column list with headings H0..H2 and cells "r<row>c<column>",
    // never shown: the actions must work on a list that is not on screen.
    std::unique_ptr<ListBox> makeList(int rows, const QList<qint64> &selected = {})
    {
        auto list = std::make_unique<ListBox>();
        list->SetColumnCount(3);
        list->SetHeadings({QStringLiteral("H0"), QStringLiteral("H1"), QStringLiteral("H2")});
        for (int row = 0; row < rows; ++row)
            list->AddRow(QStringList{QStringLiteral("r%1c0").arg(row), QStringLiteral("r%1c1").arg(row),
                                     QStringLiteral("r%1c2").arg(row)});
        // Selection is applied once all rows exist; the indexes are row numbers, e.g. {2, 5, 6}
        // over eight rows marks the third, sixth and seventh rows.
        for (qint64 row : selected)
            list->SetSelected(row, true);
        return list;
    }

    // Row r in clipboard form: three cells joined by tab, with no line end, e.g. line(1) is r1c0,
    // tab, r1c1, tab, r1c2.
    static QString line(int row)
    {
        return QStringLiteral("r%1c0").arg(row) + kTab + QStringLiteral("r%1c1").arg(row) + kTab
               + QStringLiteral("r%1c2").arg(row);
    }
    // Row r in the form rowsOf gives, e.g. row(3) is r3c0|r3c1|r3c2; line() is the clipboard form
    // of the same row.
    static QString row(int r) { return QStringLiteral("r%1c0|r%1c1|r%1c2").arg(r); }

    // A paste of the clipboard into a fresh list: its rows and selection after.
    struct PasteCase
    {
        const char *name;
        // rows and selected build the list; clipboard is written just before the paste runs.
        int rows;
        QList<qint64> selected;
        QString clipboard;
        // Rows in rowsOf form, so a pasted line with fewer fields than columns shows its empty
        // cells as trailing bars.
        QStringList expectedRows;
        QList<qint64> expectedSelected;
    };
    void checkPastes(const std::vector<PasteCase> &cases)
    {
        // Each case gets a fresh list, so no case can affect another; SCOPED_TRACE names the
        // failing case.
        for (const PasteCase &c : cases) {
            SCOPED_TRACE(c.name);
            auto list = makeList(c.rows, c.selected);
            setClipboardText(c.clipboard);
            App::gmEditPasteListBoxAction(list.get());
            EXPECT_EQ(rowsOf(*list), c.expectedRows);
            EXPECT_EQ(selectedRowsOf(*list), c.expectedSelected);
        }
    }
};

TEST_F(ListEditActionsTest, CopyWritesTheClipboardTextOfTheSelectedRows)
{
    const QString headingLine = QStringLiteral("H0") + kTab + QStringLiteral("H1") + kTab + QStringLiteral("H2");
    // prepare changes the selection or the cells after makeList; expected is the exact clipboard
    // text.
    struct Case
    {
        const char *name;
        int rows;
        std::function<void(ListBox &)> prepare;
        QString expected;
    };
    // The expected texts show the copy rules: a single copied row has no line end, while a heading
    // line or two or more rows end every line with CR. The heading line comes first only while the
    // select-all-with-heading choice holds and the list has its heading row.
    const std::vector<Case> cases = {
        {"one row selected", 3, [](ListBox &l) { l.SetSelected(1, true); }, line(1)},
        {"rows 1 and 3", 4,
         [](ListBox &l) {
             l.SetSelected(1, true);
             l.SetSelected(3, true);
         },
         line(1) + kCR + line(3) + kCR},
        {"select all with heading", 3, [](ListBox &l) { App::gmSelectAllWithHeaderAction(&l); },
         headingLine + kCR + line(0) + kCR + line(1) + kCR + line(2) + kCR},
        {"heading kept after selecting by hand", 3,
         [](ListBox &l) {
             App::gmSelectAllWithHeaderAction(&l);
             // Deselecting one row by hand keeps the heading choice, so the heading still leads
             // the copy.
             l.SetSelected(1, false);
         },
         headingLine + kCR + line(0) + kCR + line(2) + kCR},
        {"one row ignores the heading", 3,
         [](ListBox &l) {
             App::gmSelectAllWithHeaderAction(&l);
             // SetListIndex leaves row 2 as the only selection: one row, copied with no heading
             // and no line end.
             l.SetListIndex(2);
         },
         line(2)},
        {"plain select all drops the heading", 2,
         [](ListBox &l) {
             App::gmSelectAllWithHeaderAction(&l);
             // Plain select all clears the heading choice made just before it.
             App::gmSelectAllAction(&l);
         },
         line(0) + kCR + line(1) + kCR},
        {"no heading row shown", 2,
         [](ListBox &l) {
             // With the heading row turned off, select all with heading still selects every row,
             // but the copy writes no heading line.
             l.SetHasHeading(false);
             App::gmSelectAllWithHeaderAction(&l);
         },
         line(0) + kCR + line(1) + kCR},
        {"single-row list after select all with heading", 1,
         [](ListBox &l) { App::gmSelectAllWithHeaderAction(&l); }, headingLine + kCR + line(0) + kCR},
        {"empty cells still replace the clipboard", 2,
         [](ListBox &l) {
             // Row 0 is made fully blank; the copy still writes the two tabs and replaces
             // "before", so an empty text is written rather than skipped.
             for (int c = 0; c < 3; ++c)
                 l.SetCell(0, c, QString());
             l.SetSelected(0, true);
         },
         kTab + kTab},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset the shared heading flag for each case, since a select all with heading in one case
        // would carry into the next.
        app().gSelectAllIncludesHeader = false;
        // A known value, so a copy that wrote nothing fails the comparison.
        setClipboardText(QStringLiteral("before"));
        auto list = makeList(c.rows);
        c.prepare(*list);
        App::gmEditCopyListBoxAction(list.get());
        EXPECT_EQ(clipboardText(), c.expected);
        // Copy must never change the row count.
        EXPECT_EQ(list->ListCount(), c.rows);
    }
}

TEST_F(ListEditActionsTest, NothingToActOnLeavesClipboardAndListAlone)
{
    setClipboardText(QStringLiteral("before"));
    auto empty = makeList(0);
    // Every action gets both a null list and an empty one; none may crash, change the clipboard
    // or, for select all with heading, set the shared flag.
    for (ListBox *list : {static_cast<ListBox *>(nullptr), empty.get()}) {
        App::gmEditCutCopyClearAction(list, true, true);
        App::gmEditClearListBoxAction(list);
        App::gmSelectAllWithHeaderAction(list);
        App::gmDeSelectAllAction(list);
    }
    App::gmEditPasteListBoxAction(nullptr);
    // Select all with heading ran twice above with nothing to select, yet the flag must still be
    // false.
    EXPECT_FALSE(app().gSelectAllIncludesHeader);

    // Rows but no selection: cut and clear have nothing to act on, so the rows and the clipboard
    // stay as they were.
    auto unselected = makeList(3);
    App::gmEditCutCopyClearAction(unselected.get(), true, true);
    App::gmEditClearListBoxAction(unselected.get());
    EXPECT_EQ(unselected->ListCount(), 3);
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
}

TEST_F(ListEditActionsTest, SelectAndDeselectAllWorkOnAListNotShown)
{
    auto list = makeList(4, {2});
    // The list is never shown, so selecting must not depend on visibility.
    ASSERT_FALSE(list->isVisible());

    App::gmSelectAllWithHeaderAction(list.get());
    EXPECT_EQ(selectedRowsOf(*list), (QList<qint64>{0, 1, 2, 3}));
    EXPECT_TRUE(app().gSelectAllIncludesHeader);

    App::gmDeSelectAllAction(list.get());
    EXPECT_TRUE(selectedRowsOf(*list).isEmpty());
    EXPECT_TRUE(app().gSelectAllIncludesHeader) << "deselecting keeps the heading choice";

    App::gmSelectAllAction(list.get());
    // Plain select all selects every row and also clears the heading flag left set just above.
    EXPECT_EQ(list->SelCount(), 4);
    EXPECT_FALSE(app().gSelectAllIncludesHeader);

    // With false, this call clears the selection just as deselect all does.
    App::gmSelectAllListboxEntries(list.get(), false);
    EXPECT_EQ(list->SelCount(), 0);
}

TEST_F(ListEditActionsTest, CutCopiesThenRemovesTheRowsKeepingTheOthersInOrder)
{
    // Cutting rows 2, 5 and 6 of eight: the copied text ends each row with CR, and rows 0, 1, 3, 4
    // and 7 remain in their order, renumbered 0 to 4.
    auto list = makeList(8, {2, 5, 6});
    App::gmEditCutCopyClearAction(list.get(), true, true);
    EXPECT_EQ(clipboardText(), line(2) + kCR + line(5) + kCR + line(6) + kCR);
    EXPECT_EQ(rowsOf(*list), (QStringList{row(0), row(1), row(3), row(4), row(7)}));
}

TEST_F(ListEditActionsTest, ClearRemovesWithoutTouchingTheClipboard)
{
    setClipboardText(QStringLiteral("before"));
    auto several = makeList(4, {0, 3});
    App::gmEditClearListBoxAction(several.get());
    EXPECT_EQ(rowsOf(*several), (QStringList{row(1), row(2)}));

    auto one = makeList(3, {1});
    // A false first flag skips the copy while the second flag still removes the row, as the
    // unchanged clipboard below shows.
    App::gmEditCutCopyClearAction(one.get(), false, true);
    EXPECT_EQ(rowsOf(*one), (QStringList{row(0), row(2)}));
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));

    auto cutOne = makeList(3, {0});
    // Cutting one row writes it without a trailing CR, the same as copying one row.
    App::gmEditCutCopyClearAction(cutOne.get(), true, true);
    EXPECT_EQ(clipboardText(), line(0));
    EXPECT_EQ(rowsOf(*cutOne), (QStringList{row(1), row(2)}));
}

TEST_F(ListEditActionsTest, PasteReplacesGrowsShrinksOrAppends)
{
    const QString abc = QStringLiteral("a") + kTab + QStringLiteral("b") + kTab + QStringLiteral("c");
    const QString def = QStringLiteral("d") + kTab + QStringLiteral("e") + kTab + QStringLiteral("f");
    const QString ghi = QStringLiteral("g") + kTab + QStringLiteral("h") + kTab + QStringLiteral("i");
    // The paste rules these cases show: the block runs from the first selected row up to the first
    // unselected one, and the pasted lines replace it; extra lines are inserted after it, and
    // missing ones remove the rest of the block. With no selection the lines are appended, and
    // pasted rows end selected. E.g. three lines over rows 1 and 2 of four: rows 1 to 3 take the
    // lines, old row 3 moves to 4, and the selection is 1 to 3.
    const std::vector<PasteCase> cases = {
        {"three lines over two selected rows grow the block", 4, {1, 2}, abc + kCR + def + kCR + ghi + kCR,
         {row(0), "a|b|c", "d|e|f", "g|h|i", row(3)}, {1, 2, 3}},
        {"one line over three selected rows shrinks the block", 5, {1, 2, 3}, abc + kCR,
         {row(0), "a|b|c", row(4)}, {1}},
        {"no selection appends and selects", 2, {}, "x" + kCR + "y" + kCR, {row(0), row(1), "x||", "y||"}, {2, 3}},
        {"empty list, text without CR", 0, {}, "x" + kTab + "y", {"x|y|"}, {0}},
        {"one selected row takes the whole text, CR stays in a field", 3, {1},
         "a" + kTab + "b" + kCR + "c" + kTab + "d", {row(0), "a|b\rc|d", row(2)}, {1}},
        {"fields beyond the columns are ignored, missing ones empty", 2, {0, 1},
         "1" + kTab + "2" + kTab + "3" + kTab + "4" + kCR + "5" + kCR, {"1|2|3", "5||"}, {0, 1}},
        {"lines beyond the last row are added at the end", 2, {0, 1}, "a" + kCR + "b" + kCR + "c" + kCR,
         {"a||", "b||", "c||"}, {0, 1, 2}},
        {"an empty line inside the text is a line", 1, {}, "a" + kCR + kCR + "b" + kCR,
         {row(0), "a||", "||", "b||"}, {1, 2, 3}},
        {"selected rows after the first unselected row keep their contents", 5, {0, 1, 3}, "x" + kCR,
         {"x||", row(2), row(3), row(4)}, {0, 2}},
        {"empty clipboard does nothing", 2, {0, 1}, QString(), {row(0), row(1)}, {0, 1}},
    };
    checkPastes(cases);
}

TEST_F(ListEditActionsTest, PasteEndsARowAtCrLfCrOrLfAndAFinalLineEndAddsNoRow)
{
    // Line ends may be CR LF, a lone CR or a lone LF, mixed in one text. A final line end adds no
    // row, but an empty line between two line ends is a row. With exactly one selected row the
    // text is split on tabs only: inner CRs stay in a field, and a single trailing line end is
    // dropped.
    const std::vector<PasteCase> cases = {
        {"CR LF over two selected rows", 3, {0, 1}, QStringLiteral("a\tb\r\nc\td\r\n"), {"a|b|", "c|d|", row(2)},
         {0, 1}},
        {"LF over two selected rows", 3, {0, 1}, QStringLiteral("a\tb\nc\td\n"), {"a|b|", "c|d|", row(2)}, {0, 1}},
        {"LF alone, no final line end", 3, {0, 1}, QStringLiteral("a\nb\nc"), {"a||", "b||", "c||", row(2)}, {0, 1, 2}},
        {"every kind in one text", 0, {}, QStringLiteral("a\r\nb\rc\nd\r\n"), {"a||", "b||", "c||", "d||"},
         {0, 1, 2, 3}},
        {"an empty line between CR LFs is a line", 1, {}, QStringLiteral("a\r\n\r\nb\r\n"),
         {row(0), "a||", "||", "b||"}, {1, 2, 3}},
        {"a line end alone is one empty line", 0, {}, QStringLiteral("\r\n"), {"||"}, {0}},
        {"one selected row: a final CR LF is no part of its last value", 2, {1}, QStringLiteral("a\tb\r\n"),
         {row(0), "a|b|"}, {1}},
        {"one selected row: a final LF is no part of its last value", 2, {1}, QStringLiteral("a\tb\tc\n"),
         {row(0), "a|b|c"}, {1}},
        {"one selected row: a CR inside stays", 2, {1}, QStringLiteral("a\tb\rc\r"), {row(0), "a|b\rc|"}, {1}},
    };
    checkPastes(cases);
}

TEST_F(ListEditActionsTest, PasteLeavesCellTagsAlone)
{
    // Paste rewrites only cell text: the tag set on cell (0,1) must survive that cell being
    // overwritten.
    auto list = makeList(2, {0});
    list->SetCellTag(0, 1, 42);
    // Two fields with no line end over one selected row fill two cells and leave the third empty.
    setClipboardText(QStringLiteral("p") + kTab + QStringLiteral("q"));
    App::gmEditPasteListBoxAction(list.get());
    EXPECT_EQ(rowsOf(*list).first(), QStringLiteral("p|q|"));
    EXPECT_EQ(list->CellTag(0, 1), QVariant(42));
}

TEST_F(ListEditActionsTest, ColumnLookupStartsWhereAsked)
{
    ListBox list;
    list.SetColumnCount(4);
    list.SetHeadings({QStringLiteral("Name"), QStringLiteral("Adresse"), QStringLiteral("Adr2"),
                      QStringLiteral("Typ")});
    struct Case
    {
        const char *keyword;
        qint64 firstColumn;
        qint64 expected;
    };
    // Cases show a case-insensitive match that scans from firstColumn to the last column without
    // wrapping, so "name" from column 2 finds nothing although column 0 is Name. A start below 0
    // or past the last column scans from 0, and a keyword longer than every heading finds nothing.
    const std::vector<Case> cases = {
        {"adr", 0, 1}, {"ADR", 2, 2}, {"name", 2, -1}, {"name", 5, 0},
        {"name", -1, 0}, {"typ", 3, 3}, {"x", 0, -1},   {"Adresse lang", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2").arg(QString::fromLatin1(c.keyword)).arg(c.firstColumn).toStdString());
        EXPECT_EQ(App::IdentifyListBoxColumnByHeadingID(&list, QString::fromLatin1(c.keyword), c.firstColumn),
                  c.expected);
    }
    // No list, or a list whose heading row is off, gives -1.
    EXPECT_EQ(App::IdentifyListBoxColumnByHeadingID(nullptr, QStringLiteral("name"), 0), -1);
    list.SetHasHeading(false);
    EXPECT_EQ(App::IdentifyListBoxColumnByHeadingID(&list, QStringLiteral("name"), 0), -1);
}

TEST_F(ListEditActionsTest, SubListLookupReadsTheEditorTitles)
{
    QWidget editor;
    // The lookup identifies the editor by this object name and reads its titles from labels named
    // StaticTextSub_<i>, where i is the returned index.
    editor.setObjectName(QStringLiteral("WindowMetaInfos"));
    const QStringList titles = {QStringLiteral("Lokomotiven"), QStringLiteral("Magnetartikel"),
                                QStringLiteral("Fahrstraßen"),  QStringLiteral("Gleisbild"),
                                QStringLiteral("Sensoren"),     QStringLiteral("Layout"),
                                QStringLiteral("Lokliste")};
    for (int i = 0; i < titles.size(); ++i) {
        // Each label is owned by editor, so it is destroyed along with it.
        auto *label = new QLabel(titles.at(i), &editor);
        label->setObjectName(QStringLiteral("StaticTextSub_%1").arg(i));
    }
    // "lok" matches both Lokomotiven and Lokliste; the lower index, 0, wins, while "LOKL" matches
    // only index 6.
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&editor, QStringLiteral("lok")), 0);
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&editor, QStringLiteral("fahrstraß")), 2);
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&editor, QStringLiteral("lay")), 5);
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&editor, QStringLiteral("LOKL")), 6);
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&editor, QStringLiteral("xyz")), -1);

    QWidget other;
    other.setObjectName(QStringLiteral("WindowPreferences"));
    // Another object name, or no widget at all, gives -1.
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(&other, QStringLiteral("lok")), -1);
    EXPECT_EQ(App::IdentifySubListBoxByHeadingID(nullptr, QStringLiteral("lok")), -1);
}

TEST_F(ListEditActionsTest, ContextualClickIsTheRightButtonOrTheMenuKey)
{
    // Outside any Scope there is no contextual click.
    EXPECT_FALSE(App::gmIsContextualClick());
    const auto press = [](Qt::MouseButton button) {
        // The press event sets both the button and the held buttons to the same value.
        return QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), button, button, Qt::NoModifier);
    };
    {
        const QMouseEvent right = press(Qt::RightButton);
        ContextualClick::Scope scope(right);
        EXPECT_TRUE(App::gmIsContextualClick());
        {
            const QMouseEvent left = press(Qt::LeftButton);
            // An inner left-button scope hides the outer right-button one until it ends; the outer
            // scope's state is back afterwards.
            ContextualClick::Scope inner(left);
            EXPECT_FALSE(App::gmIsContextualClick());
        }
        EXPECT_TRUE(App::gmIsContextualClick());
    }
    {
        // The bool form marks a contextual click without any mouse event.
        ContextualClick::Scope menuKey(true);
        EXPECT_TRUE(App::gmIsContextualClick());
    }
    EXPECT_FALSE(App::gmIsContextualClick());
}

TEST_F(ListEditActionsTest, EditEntriesFitTheListState)
{
    struct Case
    {
        const char *name;
        int rows;
        QList<qint64> selected;
        bool withCutAndClear;
        bool separatorBefore;
        bool separatorAfter;
        QStringList expected; // item names, "-" for a separator
    };
    // Entries appear only where they can act: nothing, not even separators, for an empty list;
    // only select all when rows exist but none is selected; copy and deselect once rows are
    // selected; cut and clear only when asked for.
    const std::vector<Case> cases = {
        {"empty list, separators asked", 0, {}, true, true, true, {}},
        {"rows, no selection", 3, {}, true, true, true, {"-", "EditSelectAll", "-"}},
        {"two selected without cut and clear", 3, {0, 2}, false, false, false,
         {"EditCopy", "EditSelectAll", "EditDeselectAll"}},
        {"one selected, everything", 2, {1}, true, true, true,
         {"-", "EditCut", "EditCopy", "EditClear", "EditSelectAll", "EditDeselectAll", "-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto list = makeList(c.rows, c.selected);
        QMenu menu;
        App::SetupContextualMenuEditCutCopyClearSelect(&menu, list.get(), c.withCutAndClear, c.separatorBefore,
                                                       c.separatorAfter);
        QStringList expected;
        for (const QString &name : c.expected)
            expected << (name == QLatin1String("-") ? name : caption(name.toLatin1().constData()));
        EXPECT_EQ(captionsOf(menu), expected);
    }
    auto list = makeList(2);
    // Neither setup call may crash on a null menu.
    App::SetupContextualMenuEditCutCopyClearSelect(nullptr, list.get(), true, true, true);
    App::SetupContextualMenuView(nullptr);
}

TEST_F(ListEditActionsTest, EntriesTakeTheCaptionsOfTheCurrentLanguage)
{
    auto list = makeList(2, {0});
    App::SetLanguage(0);
    QMenu english;
    App::SetupContextualMenuEditCutCopyClearSelect(&english, list.get(), true, false, false);
    App::SetupContextualMenuView(&english);

    // The language is changed before the second menu is built; captions are taken at build time,
    // so the two menus differ.
    App::SetLanguage(2);
    QMenu german;
    App::SetupContextualMenuEditCutCopyClearSelect(&german, list.get(), true, false, false);
    App::SetupContextualMenuView(&german);

    // caption() runs after the second SetLanguage, so these captions are those of the german menu.
    const QStringList expected = {caption("EditCut"),        caption("EditCopy"),   caption("EditClear"),
                                  caption("EditSelectAll"),  caption("EditDeselectAll"),
                                  caption("ViewZoomIn"),     caption("ViewZoomOut"), caption("ViewZoomDefault")};
    EXPECT_EQ(captionsOf(german), expected);
    EXPECT_TRUE(captionsOf(german).at(3).contains(QStringLiteral("Alles auswählen"))) << captionsOf(german).at(3).toStdString();
    // The same entry must have a different caption in the other language.
    EXPECT_NE(captionsOf(english).at(3), captionsOf(german).at(3));
}

TEST_F(ListEditActionsTest, TheChosenEntryRunsItsAction)
{
    struct Case
    {
        const char *item;
        QStringList expectedRows;
        QList<qint64> expectedSelected;
        QString expectedClipboard;
    };
    const std::vector<Case> cases = {
        {"EditSelectAll", {row(0), row(1), row(2)}, {0, 1, 2}, "before"},
        {"EditCopy", {row(0), row(1), row(2)}, {0, 2}, line(0) + kCR + line(2) + kCR},
        {"EditCut", {row(1)}, {}, line(0) + kCR + line(2) + kCR},
        {"EditClear", {row(1)}, {}, "before"},
        {"EditDeselectAll", {row(0), row(1), row(2)}, {}, "before"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        setClipboardText(QStringLiteral("before"));
        auto list = makeList(3, {0, 2});
        QMenu menu;
        App::SetupContextualMenuEditCutCopyClearSelect(&menu, list.get(), true, false, false);
        // Queues the caption that popUpMenu is to pick, so it returns that entry without user
        // input.
        presenter->menuChoices = {caption(c.item)};
        QAction *chosen = app().presenter().popUpMenu(menu, QPoint());
        ASSERT_NE(chosen, nullptr);
        // Dispatch returns true for each edit entry, then the case checks rows, selection and
        // clipboard on rows 0 and 2 of three.
        EXPECT_TRUE(App::DispatchListContextualAction(chosen, list.get()));
        EXPECT_EQ(rowsOf(*list), c.expectedRows);
        EXPECT_EQ(selectedRowsOf(*list), c.expectedSelected);
        EXPECT_EQ(clipboardText(), c.expectedClipboard);
    }

    auto list = makeList(3, {0});
    QMenu view;
    App::SetupContextualMenuView(&view);
    // A view entry and a null action are no list actions: dispatch returns false and the selection
    // stays at one row.
    EXPECT_FALSE(App::DispatchListContextualAction(entryCaptioned(view, caption("ViewZoomIn")), list.get()));
    EXPECT_FALSE(App::DispatchListContextualAction(nullptr, list.get()));
    EXPECT_EQ(list->SelCount(), 1);
}

// A table model that takes no more rows than it was given room for, as a
// sub-entry table without an entry takes none.
class BoundedModel : public QStandardItemModel
{
public:
    // room caps the total row count for inserts only; the starting rows are not checked against
    // it.
    BoundedModel(int rows, int columns, int room)
        : QStandardItemModel(rows, columns)
        , m_room(room)
    {
    }
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override
    {
        // The whole insert is refused when it would exceed room, e.g. 3 rows, room 3, count 1
        // gives false, and a paste must then stop.
        if (rowCount() + count > m_room)
            return false;
        return QStandardItemModel::insertRows(row, count, parent);
    }

private:
    int m_room;
};

// The same actions on a view over a table model: cells through the model,
// rows through its insert and remove, headings from its header data.
class ItemViewEditActionsTest : public ListEditActionsTest
{
protected:
    std::unique_ptr<QTableView> makeView(BoundedModel &model, const QList<int> &selected = {})
    {
        // Fills every cell with r<row>c<column> and sets headers H0 to H2, so the model matches
        // makeList's ListBox and line() and row() apply unchanged.
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        }
        model.setHorizontalHeaderLabels({QStringLiteral("H0"), QStringLiteral("H1"), QStringLiteral("H2")});
        auto view = std::make_unique<QTableView>();
        view->setModel(&model);
        // Whole-row, extended selection, so several rows can be selected as on a ListBox.
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int row : selected)
            view->selectionModel()->select(model.index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return view;
    }

    // Reads display text through the model; inside this fixture it hides the file-level rowsOf for
    // ListBox.
    static QStringList rowsOf(const QAbstractItemModel &model)
    {
        QStringList rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << model.index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ItemViewEditActionsTest, CopyCutAndPasteWorkThroughTheModel)
{
    BoundedModel model(4, 3, 10);
    auto view = makeView(model, {1, 3});
    // Select all with heading sets the flag; rows 0 and 2 are then deselected by hand, so the copy
    // keeps the heading line, as on a ListBox.
    App::gmSelectAllWithHeaderAction(view.get());
    view->selectionModel()->select(model.index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    view->selectionModel()->select(model.index(2, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    App::gmEditCopyListBoxAction(view.get());
    // The heading line comes from the model's header data and ends with CR like the rows.
    EXPECT_EQ(clipboardText(), QStringLiteral("H0\tH1\tH2\r") + line(1) + kCR + line(3) + kCR);

    App::gmEditCutCopyClearAction(view.get(), true, true);
    // The cut removes rows 1 and 3 through the model, leaving rows 0 and 2.
    EXPECT_EQ(rowsOf(model), QStringList({row(0), row(2)}));

    // Three lines over two selected rows: the block grows by the third line.
    view->selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 2)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setClipboardText(QStringLiteral("a\tb\rc\rd\r"));
    App::gmEditPasteListBoxAction(view.get());
    // Pasted rows hold only the fields given; missing cells are left empty.
    EXPECT_EQ(rowsOf(model), QStringList({"a|b|", "c||", "d||"}));
    // Lookup reads the model's header data, and "h1" matches H1 regardless of case.
    EXPECT_EQ(App::IdentifyListBoxColumnByHeadingID(view.get(), QStringLiteral("h1"), 0), 1);
}

TEST_F(ItemViewEditActionsTest, APasteStopsWhereTheModelTakesNoMoreRows)
{
    // Two rows, room for three, no selection: appending three lines can add only the first.
    BoundedModel model(2, 3, 3);
    auto view = makeView(model);
    setClipboardText(QStringLiteral("x\ry\rz\r"));
    App::gmEditPasteListBoxAction(view.get());
    EXPECT_EQ(rowsOf(model), QStringList({row(0), row(1), "x||"})) << "no line overwrites a row";
}

} // namespace
