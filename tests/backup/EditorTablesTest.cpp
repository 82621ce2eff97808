// The editor window's tables as the user works them: typing into cells of both
// tables, sub-entries written into their entry's record at once (also a record
// the entry did not have), sorting by value, dragging rows, sub-entries wider
// than their table, the track-diagram element id kept in step with its page,
// row and column, the selection rules, the row colours and pop-up markers, and
// the cell pop-ups. Each editing sequence ends with a save and a reload.
#include "EditorTablesSupport.h"

#include <QImage>

namespace {

// Collects one column of every entry, top to bottom, so a whole column can be compared in one
// expectation.
QStringList cellsOf(const BackupDocument &document, qsizetype key)
{
    QStringList cells;
    for (qsizetype row = 0; row < document.entryCount(); ++row)
        cells << document.cell(row, key);
    return cells;
}

// Finds the position of a sub-key within a block's layout, the index that subField takes; indexOf
// gives -1 when the block has no such sub-key.
qsizetype field(const BackupDocument &document, qsizetype block, const char *subKey)
{
    return document.layout().blocks.at(block).subKeys.indexOf(QString::fromUtf8(subKey));
}

// One field of every sub-entry of a block in an entry.
QStringList fields(const BackupDocument &document, qsizetype row, qsizetype block, qsizetype field)
{
    QStringList values;
    // The record's size is its number of sub-entries, so an entry without this block yields an
    // empty list.
    for (qsizetype i = 0; i < document.record(row, block).size(); ++i)
        values << document.subField(row, block, i, field);
    return values;
}

// Locomotives "Lok 0" ... with one function each, numbered like the entry;
// the first has three.
QByteArray locomotives(int count)
{
    QByteArray text = "[lokomotive]\nversion\n .minor=3\n";
    for (int i = 0; i < count; ++i) {
        // Entry i gets uid 0x4000+i in hex (entry 10 gets 0x400a) and one function with nr i.
        // Entry 0 also gets nr 10 and 20, so its function table has three rows.
        text += "lokomotive\n .name=Lok " + QByteArray::number(i) + "\n .uid=0x" + QByteArray::number(0x4000 + i, 16)
            + "\n .funktionen\n ..nr=" + QByteArray::number(i) + "\n ..typ=1\n";
        if (i == 0)
            text += " .funktionen\n ..nr=10\n .funktionen\n ..nr=20\n";
    }
    return text;
}

} // namespace

class EditorTablesTest : public EditorFixture
{
protected:
    // Looks the block up by name in the open window's layout, so a test does not depend on the
    // block order unless it asserts that order.
    qsizetype block(const char *name) const { return editor->document().layout().blockIndex(QString::fromUtf8(name)); }
};

TEST_F(EditorTablesTest, CellEditsInBothTablesReachTheSavedFile)
{
    // The edit in the entry table marks the window modified and adds a bullet to its title.
    openFixture("lokomotive.cs2");
    EditorTableView *entries = editor->ListBox1;
    typeInto(entries, 1, column(entries, "name"), QStringLiteral("Köf III"));
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral(" \u2022")));

    // Selecting entry 0 fills the sub-tables with its records. Its function block has four
    // sub-entries in this fixture.
    entries->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    ASSERT_EQ(functions->model()->rowCount(), 4);
    typeInto(functions, 1, column(functions, "typ"), QStringLiteral("52"));
    // The record holds the edit before anything else happens.
    EXPECT_EQ(editor->document().subField(0, block("funktionen"), 1, field(editor->document(), 0, "typ")), u"52");

    // After the reload, the other function types read back unchanged: "1" and two empty fields,
    // with "52" in second place.
    const auto saved = saveAndReload();
    EXPECT_EQ(saved->cell(1, saved->layout().keyColumn(u"name")), u"Köf III");
    const qsizetype functionsBlock = saved->layout().blockIndex(u"funktionen");
    EXPECT_EQ(fields(*saved, 0, functionsBlock, field(*saved, functionsBlock, "typ")),
              QStringList({"1", "52", "", ""}));
}

TEST_F(EditorTablesTest, SubEntriesGoToTheirOwnBlockAndARecordIsCreatedWhenMissing)
{
    openFixture("lokomotive.cs2");
    const qsizetype functionsBlock = block("funktionen");
    const qsizetype prgBlock = block("prg");
    // The second sub-table shows block 1, so ListBoxSub[1] pairs with prgBlock only while this
    // holds.
    ASSERT_EQ(prgBlock, 1);
    EditorTableView *prg = editor->ListBoxSub[1];

    editor->ListBox1->selectRow(1);
    // Entry 1 keeps "5" in its first prg sub-entry, and the second becomes "171", as the reload
    // below checks.
    typeInto(prg, 1, column(prg, "wert"), QStringLiteral("171"));

    // "Leer" has no sub-entries at all: a row inserted into its second table
    // starts that block's record, the first block stays empty.
    editor->ListBox1->selectRow(2);
    ASSERT_EQ(prg->model()->rowCount(), 0);
    // Inserting a row into the empty sub-table is how "Leer" gets its first prg sub-entry here.
    ASSERT_TRUE(prg->model()->insertRows(0, 1));
    typeInto(prg, 0, column(prg, "adresse"), QStringLiteral("3"));
    EXPECT_EQ(editor->document().record(2, prgBlock).size(), 1);

    const auto saved = saveAndReload();
    EXPECT_EQ(fields(*saved, 1, prgBlock, field(*saved, prgBlock, "wert")), QStringList({"5", "171"}));
    EXPECT_EQ(fields(*saved, 1, functionsBlock, field(*saved, functionsBlock, "typ")), QStringList({"1"}));
    EXPECT_EQ(fields(*saved, 2, prgBlock, field(*saved, prgBlock, "adresse")), QStringList({"3"}));
    EXPECT_TRUE(saved->record(2, functionsBlock).isEmpty());
}

TEST_F(EditorTablesTest, SortingASubTableReordersTheRecordAtOnce)
{
    openFixture("lokomotive.cs2");
    editor->ListBox1->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    const int nr = column(functions, "nr");
    QHeaderView *heading = functions->horizontalHeader();
    // A click 5 pixels into the nr heading sorts that sub-table ascending.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(nr) + 5, heading->height() / 2));

    // Numbers by value before the empty text.
    const qsizetype nrField = field(editor->document(), block("funktionen"), "nr");
    EXPECT_EQ(fields(editor->document(), 0, block("funktionen"), nrField), QStringList({"0", "1", "3", ""}));
    EXPECT_TRUE(editor->isModified());
    // Showing another entry and coming back rebuilds the table from the record. A third row
    // reading "3" therefore shows that the record itself was reordered, not only the view.
    editor->ListBox1->selectRow(1);
    editor->ListBox1->selectRow(0);
    EXPECT_EQ(text(functions, 2, nr), u"3");

    const auto saved = saveAndReload();
    const qsizetype savedBlock = saved->layout().blockIndex(u"funktionen");
    EXPECT_EQ(fields(*saved, 0, savedBlock, field(*saved, savedBlock, "nr")), QStringList({"0", "1", "3", ""}));
    // The fs field moved with its sub-entry: "4" belonged to nr 3 and sits in third place after
    // sorting.
    EXPECT_EQ(fields(*saved, 0, savedBlock, field(*saved, savedBlock, "fs")), QStringList({"", "", "4", ""}));
}

TEST_F(EditorTablesTest, SortingCompareNumbersByValueBeforeTextsAndKeepsTiesInPlace)
{
    struct Case
    {
        const char *name;
        QStringList cells;
        Qt::SortOrder order;
        QStringList sorted;
    };
    // Each case lists ids in file order and then the expected order. "12H" and "0x12" both read as
    // 18, above 17, so 17 comes first. Sorted downwards with those two reversed in the input, 19
    // leads and the two 18s keep their input order. In the last case the numbers 2 and 10 come
    // first, then the texts, with the empty one before "a".
    const Case cases[] = {
        {"hexadecimal by value", {"0x10", "9", "12"}, Qt::AscendingOrder, {"9", "12", "0x10"}},
        {"12H equals 0x12", {"12H", "0x12", "17"}, Qt::AscendingOrder, {"17", "12H", "0x12"}},
        {"ties keep their order downwards", {"0x12", "12H", "19"}, Qt::DescendingOrder, {"19", "0x12", "12H"}},
        {"numbers before texts", {"12", "abc", "3"}, Qt::AscendingOrder, {"3", "12", "abc"}},
        {"texts first downwards", {"12", "abc", "3"}, Qt::DescendingOrder, {"abc", "12", "3"}},
        {"texts by text", {"b", "", "a", "10", "2"}, Qt::AscendingOrder, {"2", "10", "", "a", "b"}},
    };
    for (const Case &c : cases) {
        QByteArray text = "[magnetartikel]\n";
        for (qsizetype i = 0; i < c.cells.size(); ++i)
            text += "artikel\n .id=" + c.cells.at(i).toUtf8() + "\n .name=n" + QByteArray::number(i) + "\n";
        BackupDocument document;
        document.loadBytes(text);
        // Column 0 is the id; the sort of it must report success.
        ASSERT_TRUE(document.sortEntries(0, c.order)) << c.name;
        EXPECT_EQ(cellsOf(document, 0), c.sorted) << c.name;
        // The rows moved whole.
        for (qsizetype row = 0; row < document.entryCount(); ++row)
            EXPECT_EQ(document.cell(row, 1), QStringLiteral("n%1").arg(c.cells.indexOf(c.sorted.at(row)))) << c.name;
    }
}

TEST_F(EditorTablesTest, AHeadingClickSortsTheEntriesAndTheSelectionFollowsItsEntry)
{
    openFixture("lokomotive.cs2");
    EditorTableView *entries = editor->ListBox1;
    entries->selectRow(0);
    const int uid = column(entries, "uid");
    QHeaderView *heading = entries->horizontalHeader();
    // The entries are sorted by uid while entry 0, "BR 01 Dampflok", is selected.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(uid) + 5, heading->height() / 2));

    const int name = column(entries, "name");
    // 0x7 is below 0x4006 by value, and the entry without a uid goes last.
    EXPECT_EQ(text(entries, 0, name), u"Köf II – Rangierlok 🚂"); // 0x7
    EXPECT_EQ(text(entries, 1, name), u"BR 01 Dampflok");      // 0x4006
    EXPECT_EQ(text(entries, 2, name), u"Leer");                 // no uid
    // The selection and the shown sub-entries follow "BR 01 Dampflok" to row 1, and its four
    // functions are still shown.
    EXPECT_EQ(selectedRows(entries), QList<int>({1}));
    EXPECT_EQ(editor->shownEntryRow(), 1);
    EXPECT_EQ(editor->ListBoxSub[0]->model()->rowCount(), 4);

    const auto saved = saveAndReload();
    EXPECT_EQ(cellsOf(*saved, saved->layout().keyColumn(u"uid")), QStringList({"0x7", "0x4006", ""}));
    // Row 0 now holds the former second entry, and its two prg sub-entries came with it.
    EXPECT_EQ(saved->record(0, saved->layout().blockIndex(u"prg")).size(), 2);
}

TEST_F(EditorTablesTest, DraggedRowsMoveWithTheirSubEntries)
{
    openFixture("lokomotive.cs2");
    EditorTableView *entries = editor->ListBox1;
    entries->setDragReorder(true);
    entries->selectRow(1);
    // The selected row 1 is dropped before position 3, past the last of the three rows. It lands
    // at row 2, and the selection goes with it.
    editor->ListBox1_DragReorderRows(3);

    const int name = column(entries, "name");
    EXPECT_EQ(text(entries, 2, name), u"Köf II – Rangierlok 🚂");
    EXPECT_EQ(selectedRows(entries), QList<int>({2}));
    EXPECT_TRUE(editor->isModified());

    const auto saved = saveAndReload();
    EXPECT_EQ(cellsOf(*saved, saved->layout().keyColumn(u"name")),
              QStringList({"BR 01 Dampflok", "Leer", "Köf II – Rangierlok 🚂"}));
    EXPECT_EQ(saved->record(2, saved->layout().blockIndex(u"prg")).size(), 2);
}

TEST_F(EditorTablesTest, ExtraFieldsOfASubEntryAreShownInExtraColumnsAndKept)
{
    openFixture("lokomotive.cs2");
    const qsizetype prgBlock = block("prg");
    editor->ListBox1->selectRow(1);
    // The first sub-entry gets a third field that the block's layout does not name; the second has
    // only two.
    ASSERT_TRUE(editor->document().setRecord(1, prgBlock, {{"1", "5", "x"}, {"2", "170"}}));

    EditorTableView *prg = editor->ListBoxSub[1];
    ASSERT_EQ(prg->model()->columnCount(), 3);
    // The extra column is headed by the sub-key that the field is written with, so the edit below
    // comes back under that key.
    EXPECT_EQ(prg->model()->headerData(2, Qt::Horizontal).toString(), u"hdSub-0003");
    EXPECT_EQ(text(prg, 0, 2), u"x");
    typeInto(prg, 1, 2, QStringLiteral("y"));
    // Nothing beyond the last column.
    EXPECT_FALSE(prg->model()->setData(prg->model()->index(1, 3), QStringLiteral("z")));

    const auto saved = saveAndReload();
    EXPECT_TRUE(EditorWindows::readFile(path).contains(" ..hdSub-0003=y\n"));
    const qsizetype savedBlock = saved->layout().blockIndex(u"prg");
    // The first sub-entry keeps its "x"; the second, which had no third field, now has "y".
    EXPECT_EQ(fields(*saved, 1, savedBlock, field(*saved, savedBlock, "hdSub-0003")), QStringList({"x", "y"}));
}

TEST_F(EditorTablesTest, TheElementIdOfATrackDiagramStaysInStepWithPageRowAndColumn)
{
    openFixture("gleisbild.cs2");
    EditorTableView *entries = editor->ListBox1;
    // The element id is column 2, and the next three columns hold page, row and column.
    const int id = int(editor->document().layout().specialColumnGBSelementID);
    ASSERT_EQ(id, 2);
    struct Step
    {
        int column;
        const char *typed;
        QStringList shown; // id, page, row, column
    };
    // Each step types into row 2 and expects id, page, row and column. The id holds one byte for
    // each of the three: 0x10203 is page 1, row 2, column 3. Page 7 rewrites the id to 0x70203,
    // and a column of -1 changes nothing. Row 300 gives 7*0x10000 + 300*0x100 + 3 = 0x82c03, while
    // the typed 300 still shows. Typing that id back reads page 8 and row 0x2c = 44. A trailing h
    // marks hex, and a text that is no number gives all zeros.
    const Step steps[] = {
        {id, "0x10203", {"0x10203", "1", "2", "3"}},
        {id + 1, "7", {"0x70203", "7", "2", "3"}},
        {id + 3, "-1", {"0x70203", "7", "2", "3"}},
        // A component above 255 carries into the next one.
        {id + 2, "300", {"0x82c03", "7", "300", "3"}},
        {id, "0x82c03", {"0x82c03", "8", "44", "3"}},
        {id, "1F0A05h", {"0x1f0a05", "31", "10", "5"}},
        {id, "xyz", {"0x0", "0", "0", "0"}},
    };
    for (const Step &step : steps) {
        typeInto(entries, 2, step.column, QString::fromUtf8(step.typed));
        QStringList shown;
        for (int c = id; c <= id + 3; ++c)
            shown << text(entries, 2, c);
        EXPECT_EQ(shown, step.shown) << step.typed;
        // The save in the middle of the sequence clears the modified state, and the later steps go
        // on in the same window.
        if (step.column == id + 2) {
            // The id is what is written; page, row and column come from it.
            const auto saved = saveAndReload();
            EXPECT_EQ(saved->cell(2, id), u"0x82c03");
            EXPECT_EQ(saved->cell(2, id + 1), u"8");
            EXPECT_EQ(saved->cell(2, id + 2), u"44");
        }
    }
    const auto saved = saveAndReload();
    EXPECT_EQ(saved->cell(2, id), u"0x0");
    // Row 3 was never edited and keeps its id from the fixture.
    EXPECT_EQ(saved->cell(3, id), u"0x1a2b3c");
}

TEST_F(EditorTablesTest, TheLowestSelectedEntryIsShownAndPlainClicksLeaveOneRow)
{
    // With six locomotives, each entry's first function nr equals its row number, so the sub-table
    // shows which entry it holds.
    open(QStringLiteral("loks.cs2"), locomotives(6));
    EditorTableView *entries = editor->ListBox1;
    EditorTableView *functions = editor->ListBoxSub[0];
    const int nr = column(functions, "nr");

    clickCell(entries, 5, 0, 3);
    // A plain click on row 5 and then a Ctrl click on row 2 select both. The sub-table shows row
    // 2, the smaller row number.
    clickCell(entries, 2, 0, 3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(entries), QList<int>({2, 5}));
    EXPECT_EQ(text(functions, 0, nr), u"2");

    // A click below the last row selects nothing and leaves the sub-entries.
    const QRect last = entries->visualRect(entries->model()->index(5, 0));
    // No row lies 30 pixels below the last row's bottom edge.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, QPoint(3, last.bottom() + 30));
    EXPECT_TRUE(selectedRows(entries).isEmpty());
    EXPECT_EQ(text(functions, 0, nr), u"2");
    // What the table shows is what an edit changes, selected or not.
    typeInto(functions, 0, nr, QStringLiteral("22"));
    EXPECT_EQ(editor->document().subField(2, 0, 0, field(editor->document(), 0, "nr")), u"22");

    clickCell(entries, 1, 0, 3);
    // Shift extends the selection from row 1, the row last clicked, through row 3.
    clickCell(entries, 3, 0, 3, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(entries), QList<int>({1, 2, 3}));
    // The contextual click keeps the selection for its menu.
    clickCell(entries, 2, 0, 3, Qt::RightButton);
    EXPECT_EQ(selectedRows(entries), QList<int>({1, 2, 3}));
    clickCell(entries, 4, 0, 3);
    // A plain click leaves only row 4 selected and gives the entry table the focus.
    EXPECT_EQ(selectedRows(entries), QList<int>({4}));
    EXPECT_EQ(editor->focusList(), entries);

    // In a sub-entry table a contextual click outside the first column's
    // right end changes no selection; it takes the focus all the same.
    entries->selectRow(0);
    ASSERT_EQ(functions->model()->rowCount(), 3);
    clickCell(functions, 0, 0, 3);
    clickCell(functions, 1, 0, 3, Qt::LeftButton, Qt::ControlModifier);
    // Clicking entry 0 moves the focus back to the entry table, while function rows 0 and 1 stay
    // selected.
    clickCell(entries, 0, 0, 3);
    clickCell(functions, 2, 1, 3, Qt::RightButton);
    EXPECT_EQ(selectedRows(functions), QList<int>({0, 1}));
    EXPECT_EQ(editor->focusList(), functions);
    // A plain click in the same cell then selects row 2 alone.
    clickCell(functions, 2, 1, 3);
    EXPECT_EQ(selectedRows(functions), QList<int>({2}));
}

TEST_F(EditorTablesTest, RowsArePaintedInTheirColoursAndPopUpColumnsCarryTheMarker)
{
    openFixture("magnetartikel.cs2");
    EditorTableView *entries = editor->ListBox1;
    const int typ = column(entries, "typ");
    const int name = column(entries, "name");
    entries->selectRow(1);
    // The viewport is grabbed once, with row 1 selected, and every pixel below is read from that
    // image.
    const QImage painted = entries->viewport()->grab().toImage();
    // The mask drops the alpha byte, so only the RGB value is compared.
    const auto colour = [&painted](const QPoint &at) { return painted.pixelColor(at).rgb() & 0xFFFFFF; };
    const auto cell = [entries](int row, int c) { return entries->visualRect(entries->model()->index(row, c)); };

    // Each sample is 2 pixels left of and 1 below the first column's top right corner, inside the
    // cell rather than on its edge. Row 0 is unselected and row 1 is selected.
    EXPECT_EQ(colour(cell(0, 0).topRight() + QPoint(-2, 1)), 0xF0F0F0u);
    EXPECT_EQ(colour(cell(1, 0).topRight() + QPoint(-2, 1)), 0x4D66F0u);
    // The empty slots below the last row go on alternating.
    const QRect below = cell(1, 0).translated(0, cell(1, 0).height());
    // The first slot below the last row has row 0's colour, and the slot after it is white, so the
    // alternation goes on past the rows.
    EXPECT_EQ(colour(below.topRight() + QPoint(-2, 1)), 0xF0F0F0u);
    EXPECT_EQ(colour(below.topRight() + QPoint(-2, 1 + below.height())), 0xFFFFFFu);

    // The marker: a black triangle at the cell's lower right, in the "typ"
    // column of existing rows only.
    const QImage marker = EditorTableView::popUpMarker();
    const auto markerMiddle = [&marker](const QRect &r) {
        // The point lies half a marker width right of where the pop-up zone begins, and one pixel
        // below the marker's top edge. That edge sits the marker's height plus 2 pixels above the
        // cell's bottom.
        return QPoint(r.left() + EditorTableView::popUpZoneLeft(r.width()) + marker.width() / 2,
                      r.top() + r.height() - marker.height() - 2 + 1);
    };
    // Grey below 80 is the dark marker. Above 200 is light background, expected in the name column
    // and in the empty slot two rows below row 1.
    EXPECT_LT(qGray(painted.pixel(markerMiddle(cell(0, typ)))), 80);
    EXPECT_GT(qGray(painted.pixel(markerMiddle(cell(0, name)))), 200);
    EXPECT_GT(qGray(painted.pixel(markerMiddle(cell(1, typ).translated(0, 2 * cell(1, typ).height())))), 200);
}

TEST_F(EditorTablesTest, TheAccessoryTypeComesFromThePopUpAtTheMarker)
{
    openFixture("magnetartikel.cs2");
    EditorTableView *entries = editor->ListBox1;
    const int typ = column(entries, "typ");

    // Closed without a choice: nothing changes.
    clickCell(entries, 1, typ, -4);
    ASSERT_EQ(presenter->shownEntries.size(), 1);
    EXPECT_EQ(presenter->shownEntries.constFirst().size(), 37);
    EXPECT_FALSE(editor->isModified());
    EXPECT_EQ(selectedRows(entries), QList<int>({1}));

    presenter->menuChoices << QStringLiteral("dreiwegweiche");
    // The queued "dreiwegweiche" is taken at row 0's marker, and the menu checks row 0's current
    // type.
    clickCell(entries, 0, typ, -4);
    ASSERT_EQ(presenter->shownEntries.size(), 2);
    const QList<RecordingPresenter::MenuEntry> &items = presenter->shownEntries.constLast();
    const auto current = std::find_if(items.begin(), items.end(), [](const auto &item) { return item.checked; });
    ASSERT_NE(current, items.end());
    EXPECT_EQ(current->caption, u"lichtsignal_HP012");
    EXPECT_EQ(text(entries, 0, typ), u"dreiwegweiche");
    EXPECT_TRUE(editor->isModified());

    // Left of the marker the cell opens for typing.
    clickCell(entries, 1, typ, 3);
    EXPECT_NE(openEditor(entries), nullptr);
    EXPECT_EQ(presenter->shownEntries.size(), 2);

    const auto saved = saveAndReload();
    EXPECT_EQ(saved->cell(0, saved->layout().keyColumn(u"typ")), u"dreiwegweiche");
}

TEST_F(EditorTablesTest, AFunctionNumberComesFromThePopUpAndIsStoredWhenTheEditEnds)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Only the function numbers 5 and 51 get a picture.
    for (int number : {5, 51})
        app().gFuncIconInactive[size_t(number)] = picture;
    openFixture("lokomotive.cs2");
    editor->ListBox1->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    const int typ = column(functions, "typ");

    presenter->menuChoices << QStringLiteral("5");
    // Row 1's function type is 51, which the menu checks. Choosing 5 puts it into the cell while
    // the editor stays open.
    clickCell(functions, 1, typ, -4);
    ASSERT_EQ(presenter->shownEntries.size(), 1);
    const QList<RecordingPresenter::MenuEntry> &items = presenter->shownEntries.constFirst();
    const auto current = std::find_if(items.begin(), items.end(), [](const auto &item) { return item.checked; });
    ASSERT_NE(current, items.end());
    EXPECT_EQ(current->caption, u"51");
    EXPECT_EQ(text(functions, 1, typ), u"5");
    QLineEdit *line = openEditor(functions);
    ASSERT_NE(line, nullptr);
    // Ending the edit with Return stores the chosen type, and the reload below reads "5".
    endEdit(line);

    // Other tables and other kinds have no pop-up column.
    EXPECT_FALSE(editor->isPopUpColumn(editor->ListBoxSub[1], 0));
    EXPECT_FALSE(editor->isPopUpColumn(editor->ListBox1, column(editor->ListBox1, "typ")));

    const auto saved = saveAndReload();
    const qsizetype savedBlock = saved->layout().blockIndex(u"funktionen");
    EXPECT_EQ(fields(*saved, 0, savedBlock, field(*saved, savedBlock, "typ")), QStringList({"1", "5", "", ""}));
}
