// The editor's command dispatcher: the texts it refuses, commands on an empty
// list, copying all of a single row, a paste that grows a table (saved and
// read back), the recalculation sheet, and the request of one locomotive's
// data from the central unit over UDP, and over the serial interface only with
// its own syntax.
#include "EditorTasksSupport.h"

#include "support/ConnectFixture.h"
#include "support/UdpLinkedFixture.h"

#include "backup/WindowSheetValueRecalc.h"

namespace {

// Tab separates cells and CR ends rows in the clipboard text the editor reads and writes.
const QChar kTab(9);
const QChar kCR(13);

// The locomotives "BR 218" and "V 100"; the name column comes after a "lokId"
// column, which the request must pass over.
const QByteArray kLocomotives = "[lokomotive]\nversion\n .minor=3\nlokomotive\n .lokId=alt\n .name=BR 218\n"
                                " .uid=0x4001\nlokomotive\n .lokId=alt2\n .name=V 100\n .uid=0x4002\n";

// Opens the bytes in a new editor window, as opening a file does.
WindowMetaInfos *openInEditor(const QTemporaryDir &dir, const QByteArray &bytes)
{
    // The editors are listed before opening, so the new window can be found by difference; null
    // means OpenFile opened none.
    const auto before = EditorWindows::editors();
    App::OpenFile(EditorWindows::writeFile(dir.path(), QStringLiteral("lokomotive.cs2"), bytes));
    for (WindowMetaInfos *window : EditorWindows::editors()) {
        if (!before.contains(window))
            return window;
    }
    return nullptr;
}

// The command text in the current language; a text in another language must be refused.
QString loadLokinfo()
{
    return App::LanguageStringLoadLokinfoFromDataStream();
}

} // namespace

class EditorCommandsTest : public EditorTasksFixture
{
protected:
    // A clipboard line for the entry table: the texts by key, in its columns' order.
    QString entryLine(const QList<std::pair<const char *, QString>> &values) const
    {
        // One cell per column, empty unless a key names it; for example, name "Lok 9" and uid
        // "0x4009" fill two cells, and the rest stay empty between tabs.
        const QAbstractItemModel *model = editor->ListBox1->model();
        QStringList cells(model->columnCount());
        for (const auto &[key, value] : values)
            cells[column(editor->ListBox1, QString::fromLatin1(key))] = value;
        return cells.join(kTab);
    }
};

TEST_F(EditorCommandsTest, NoListNoTextOrAnUnknownTextIsRefused)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(2));
    // A null list, an empty text and an unknown text are each refused.
    EXPECT_FALSE(editor->UnifiedCMMAction(caption("EditSelectAll"), nullptr));
    EXPECT_FALSE(editor->UnifiedCMMAction(QString(), editor->ListBox1));
    EXPECT_FALSE(editor->UnifiedCMMAction(QStringLiteral("Delete everything"), editor->ListBox1));

    // The text is taken in language 2 and the language set back to 0, so that the other language's
    // text is refused.
    App::SetLanguage(2);
    const QString german = loadLokinfo();
    App::SetLanguage(0);
    ASSERT_NE(german, loadLokinfo());
    EXPECT_FALSE(editor->UnifiedCMMAction(german, editor->ListBox1));

    // Letter case does not matter.
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditSelectAll").toUpper(), editor->ListBox1));
    EXPECT_EQ(selectedRows(editor->ListBox1), QList<int>({0, 1}));
    EXPECT_FALSE(editor->isModified());
}

TEST_F(EditorCommandsTest, CommandsOnAnEmptyListDoNothingButPaste)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(1));
    pick(editor->ListBox1, {0});
    // After task 3 on the only row and a save, the document has no entries left.
    task(3);
    ASSERT_TRUE(editor->SaveAktion());
    ASSERT_EQ(editor->document().entryCount(), 0);

    const QString lok9 = entryLine({{"name", QStringLiteral("Lok 9")}, {"uid", QStringLiteral("0x4009")}});
    setClipboardText(lok9);
    // On the empty list each command reports success but changes nothing, and copy and cut leave
    // the clipboard as it was.
    for (const char *item : {"EditSelectAll", "EditCopyAllWithHeader", "EditCopy", "EditClear", "EditCut"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(editor->UnifiedCMMAction(caption(item), editor->ListBox1));
        EXPECT_FALSE(editor->isModified());
    }
    EXPECT_EQ(clipboardText(), lok9);

    // Only paste acts on the empty list, adding one entry from the clipboard line.
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditPaste"), editor->ListBox1));
    EXPECT_TRUE(editor->isModified());
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 9"}));
    EXPECT_EQ(cells(editor->document(), "uid"), QStringList({"0x4009"}));
}

TEST_F(EditorCommandsTest, CopyAllWithHeadingsCopiesEvenASingleRowWithItsHeadings)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(1));
    const QAbstractItemModel *model = editor->ListBox1->model();
    QStringList headings;
    QStringList row;
    // Builds the expected clipboard text from the model itself: the headers and the single row.
    for (int c = 0; c < model->columnCount(); ++c) {
        headings << model->headerData(c, Qt::Horizontal).toString();
        row << model->index(0, c).data().toString();
    }
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditCopyAllWithHeader"), editor->ListBox1));
    // Headings and row each end with CR, even for one row.
    EXPECT_EQ(clipboardText(), headings.join(kTab) + kCR + row.join(kTab) + kCR);
    EXPECT_TRUE(app().gSelectAllIncludesHeader);

    // Select all followed by copy gives the row alone without a trailing CR, although the header
    // flag was set by the previous command.
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditSelectAll"), editor->ListBox1));
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditCopy"), editor->ListBox1));
    EXPECT_EQ(clipboardText(), row.join(kTab));
}

TEST_F(EditorCommandsTest, APasteThatGrowsATableReachesTheSavedFile)
{
    open(QStringLiteral("loks.cs2"), locomotiveFile(2, {0}));
    pick(editor->ListBox1, {0, 1});
    QString lines;
    for (const char *name : {"A", "B", "C"})
        lines += entryLine({{"name", QString::fromLatin1(name)}, {"uid", QStringLiteral("0x") + QChar(name[0] - 'A' + '1')}})
            + kCR;
    setClipboardText(lines);
    // Three lines pasted over two selected rows grow the table to three, and the selection covers
    // all of them.
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(selectedRows(editor->ListBox1), QList<int>({0, 1, 2}));

    // The first entry keeps its functions; the table of its functions grows.
    editor->ListBox1->selectRow(0);
    // With no function row picked, the pasted functions 7 and 8 are appended after the existing 0.
    pick(editor->ListBoxSub[0], {});
    setClipboardText(QStringLiteral("7\t1\r8\t2\r"));
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    EXPECT_EQ(subFields(editor->document(), 0, "funktionen", "nr"), QStringList({"0", "7", "8"}));

    // The saved file must carry the third entry, the new uids and the function types 1, 1, 2; the
    // new entry has no function record.
    const auto saved = saveAndReload();
    EXPECT_EQ(cells(*saved, "name"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(cells(*saved, "uid"), QStringList({"0x1", "0x2", "0x3"}));
    EXPECT_EQ(subFields(*saved, 0, "funktionen", "typ"), QStringList({"1", "1", "2"}));
    EXPECT_TRUE(saved->record(2, 0).isEmpty());
}

TEST_F(EditorCommandsTest, RowsCopiedWithAnyLineEndPasteAsTheyWereCopied)
{
    // Another program ends the copied rows with CR LF or LF instead of CR.
    for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(lineEnd).toHex().toStdString());
        open(QStringLiteral("loks.cs2"), locomotiveFile(4, {0}));
        pick(editor->ListBox1, {0, 1});
        ASSERT_TRUE(editor->UnifiedCMMAction(caption("EditCopy"), editor->ListBox1));
        const QString copied = clipboardText();
        // Two copied rows end in two CRs, each of which is then replaced by the line end under
        // test.
        ASSERT_EQ(copied.count(kCR), 2);
        setClipboardText(QString(copied).replace(kCR, QString::fromLatin1(lineEnd)));

        // Pasting onto rows 2 and 3 overwrites them with copies of rows 0 and 1, and those rows
        // stay selected.
        pick(editor->ListBox1, {2, 3});
        app().menuBar1().dispatch(QStringLiteral("EditPaste"));
        EXPECT_EQ(cells(editor->document(), "name"), QStringList({"Lok 0", "Lok 1", "Lok 0", "Lok 1"}));
        EXPECT_EQ(cells(editor->document(), "uid"), QStringList({"0x4000", "0x4001", "0x4000", "0x4001"}));
        EXPECT_EQ(selectedRows(editor->ListBox1), QList<int>({2, 3}));
    }
}

TEST_F(EditorCommandsTest, RecalculationOpensTheSheetAndSetsItUpOnlyOnATrackPage)
{
    // What the sheet was set up with, seen while it is shown.
    struct Seen
    {
        bool shown = false;
        QPointer<WindowMetaInfos> window;
        QPointer<QAbstractItemView> table;
        qint64 keywordColumn = -2;
        qint64 valueColumn = -2;
        bool modified = false;
    };
    Seen seen;
    // Runs while the sheet is shown and records what it was given and whether the editor was
    // already modified.
    const auto look = [&seen, this](QDialog &dialog) {
        auto &sheet = static_cast<WindowSheetValueRecalc &>(dialog);
        seen = {sheet.isVisible(), sheet.pMotherWindow, sheet.pMotherDataTable, sheet.pMotherColKeyword,
                sheet.pMotherColValue, editor->isModified()};
    };

    // A track page: the sheet gets the window, its entry table, the "typ" column as keyword and
    // "artikel" as value.
    open(QStringLiteral("seite.cs2"), "[gleisbildseite]\nversion\n .major=1\nelement\n .id=0x1\n .typ=s88kontakt\n"
                                      " .artikel=5\n");
    presenter->sheetAnswers << look;
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditRecalcSensorAddr"), editor->ListBox1));
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.window, editor);
    EXPECT_EQ(seen.table, editor->ListBox1);
    EXPECT_EQ(seen.keywordColumn, column(editor->ListBox1, "typ"));
    EXPECT_EQ(seen.valueColumn, column(editor->ListBox1, "artikel"));
    EXPECT_TRUE(seen.modified) << "changed from the moment the sheet opens";
    EXPECT_TRUE(editor->isModified());

    // Another document kind: the sheet still opens, but nothing is handed to it, and the editor
    // stays unmodified.
    open(QStringLiteral("magnetartikel.cs2"), "[magnetartikel]\nartikel\n .id=1\n .typ=std_rot\n");
    presenter->sheetAnswers << look;
    EXPECT_TRUE(editor->UnifiedCMMAction(caption("EditRecalcSensorAddr"), editor->ListBox1));
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.table, nullptr) << "not set up";
    EXPECT_EQ(seen.keywordColumn, -1);
    EXPECT_FALSE(editor->isModified());
}

class EditorLokinfoUdpTest : public UdpLinkedFixture
{
protected:
    QTemporaryDir dir;
};

TEST_F(EditorLokinfoUdpTest, TheSelectedLocomotivesNameReachesTheCentralUnit)
{
    WindowMetaInfos *editor = openInEditor(dir, kLocomotives);
    ASSERT_NE(editor, nullptr);
    // This syntax value lets the UDP link carry the request.
    app().gSyntax = 61;

    // Without a selected entry there is nothing to ask for.
    editor->ListBox1->clearSelection();
    EXPECT_TRUE(editor->UnifiedCMMAction(loadLokinfo(), editor->ListBox1));

    editor->ListBox1->selectRow(0);
    // Given the function table, the command still takes the entry selected in ListBox1, and passes
    // over the lokId column to reach the name "BR 218".
    EXPECT_TRUE(editor->UnifiedCMMAction(loadLokinfo(), editor->ListBoxSub[0]));
    ASSERT_TRUE(FakeCentralUnit::waitFor([this] { return fake.lastLokinfoName() == "BR 218"; }));
    const qsizetype frames = fake.received().size();
    EXPECT_EQ(frames, 3) << "the request and the two frames of the name";
    EXPECT_FALSE(editor->isModified());
}

class EditorLokinfoSerialTest : public ConnectFixture
{
protected:
    QTemporaryDir dir;
};

TEST_F(EditorLokinfoSerialTest, TheSerialInterfaceCarriesTheRequestOnlyWithItsSyntax)
{
    open();
    connectSerial();
    WindowMetaInfos *editor = openInEditor(dir, kLocomotives);
    ASSERT_NE(editor, nullptr);
    // Row 1 selects "V 100".
    editor->ListBox1->selectRow(1);

    // With syntax 61 nothing reaches the serial port; with 201 the request is written and carries
    // the selected name.
    app().gSyntax = 61;
    const qsizetype before = serialPort->writes.size();
    EXPECT_TRUE(editor->UnifiedCMMAction(loadLokinfo(), editor->ListBox1));
    EXPECT_EQ(serialPort->writes.size(), before);

    app().gSyntax = 201;
    EXPECT_TRUE(editor->UnifiedCMMAction(loadLokinfo(), editor->ListBox1));
    EXPECT_GT(serialPort->writes.size(), before);
    EXPECT_TRUE(serialPort->written.contains("V 100"));
}
