// Line breaks in values: the file format has no escape for one, so a value
// never holds one. Text typed or pasted into a cell (the cell editor, Edit >
// Paste of one row, entry table and sub-entry tables) keeps each CR, LF or
// CR LF inside it as one blank, a paste of several rows ends a row at each of
// them, and what the table shows is what is saved and read back; the writer
// and the entry text of an upload never break a value.
#include "EditorTasksSupport.h"

#include "backup/BackupWriter.h"
#include "backup/EntryText.h"

namespace {

const QChar kTabChar(9);
const QChar kCRChar(13);

const QByteArray kThreeLocomotives = "[lokomotive]\nversion\n .minor=3\n"
                                     "lokomotive\n .name=BR 01\n .uid=0x4001\n"
                                     " .funktionen\n ..nr=0\n ..typ=1\n"
                                     " .funktionen\n ..nr=1\n ..typ=2\n"
                                     "lokomotive\n .name=BR 02\n .uid=0x4002\n"
                                     "lokomotive\n .name=BR 03\n .uid=0x4003\n";

bool holdsLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Every value of the document: cells of key columns and fields of sub-entries.
QStringList allValues(const BackupDocument &document)
{
    QStringList values;
    for (qsizetype row = 0; row < document.entryCount(); ++row) {
        for (qsizetype column = 0; column < document.keyColumns().size(); ++column)
            values << document.cell(row, column);
        for (qsizetype block = 0; block < document.blocks().size(); ++block) {
            for (const QStringList &subEntry : document.record(row, block))
                values << subEntry;
        }
    }
    return values;
}

} // namespace

class LineBreaksInValuesTest : public EditorTasksFixture
{
protected:
    void SetUp() override
    {
        EditorTasksFixture::SetUp();
        open(QStringLiteral("lokomotive.cs2"), kThreeLocomotives);
        ASSERT_NE(editor, nullptr);
    }

    // Pastes the clipboard text over what a cell's editor holds and ends the edit.
    void pasteIntoCell(EditorTableView *view, int row, int column, const QString &pasted)
    {
        setClipboardText(pasted);
        view->editCell(row, column);
        QLineEdit *line = openEditor(view);
        ASSERT_NE(line, nullptr) << "no editor at " << row << "," << column;
        line->selectAll();
        line->paste();
        endEdit(line);
    }

    // A clipboard line for a table: the texts by key, in its columns' order.
    static QString rowLine(const EditorTableView *view, const QList<std::pair<const char *, QString>> &values)
    {
        QStringList cells(view->model()->columnCount());
        for (const auto &[key, value] : values)
            cells[column(view, QString::fromLatin1(key))] = value;
        return cells.join(kTabChar);
    }

    // The saved file reads back as the document the editor shows: the same
    // entries with the same names, UIDs and functions.
    void expectSavedAsShown()
    {
        const BackupDocument &shown = editor->document();
        for (const QString &value : allValues(shown))
            EXPECT_FALSE(holdsLineBreak(value)) << value.toStdString();
        const auto saved = saveAndReload();
        ASSERT_EQ(saved->entryCount(), shown.entryCount());
        EXPECT_EQ(cells(*saved, "name"), cells(shown, "name"));
        EXPECT_EQ(cells(*saved, "uid"), cells(shown, "uid"));
        for (qsizetype row = 0; row < shown.entryCount(); ++row) {
            EXPECT_EQ(subFields(*saved, row, "funktionen", "nr"), subFields(shown, row, "funktionen", "nr")) << row;
            EXPECT_EQ(subFields(*saved, row, "funktionen", "typ"), subFields(shown, row, "funktionen", "typ")) << row;
        }
    }
};

TEST_F(LineBreaksInValuesTest, ABreakPastedIntoACellEditorBecomesOneBlank)
{
    const int name = column(editor->ListBox1, QStringLiteral("name"));
    const int uid = column(editor->ListBox1, QStringLiteral("uid"));
    ASSERT_GE(name, 0);
    ASSERT_GE(uid, 0);
    struct Case
    {
        int row;
        int column;
        QString pasted;
        QString shown;
    };
    const Case cases[] = {
        {0, name, QStringLiteral("BR 03\nlokomotive\n .name=Geist"), QStringLiteral("BR 03 lokomotive  .name=Geist")},
        {1, uid, QStringLiteral("\nx"), QStringLiteral(" x")},
        {2, name, QStringLiteral("a\r\nb\rc\n\nd\r\n"), QStringLiteral("a b c  d ")},
    };
    for (const Case &c : cases) {
        pasteIntoCell(editor->ListBox1, c.row, c.column, c.pasted);
        EXPECT_EQ(text(editor->ListBox1, c.row, c.column), c.shown) << c.pasted.toStdString();
    }

    editor->ListBox1->selectRow(0);
    const int type = column(editor->ListBoxSub[0], QStringLiteral("typ"));
    ASSERT_GE(type, 0);
    pasteIntoCell(editor->ListBoxSub[0], 1, type, QStringLiteral("5\r\n6"));
    EXPECT_EQ(text(editor->ListBoxSub[0], 1, type), QStringLiteral("5 6"));

    expectSavedAsShown();
}

TEST_F(LineBreaksInValuesTest, EditPasteKeepsBreaksInsideOneRowAsBlanksAndEndsSeveralRowsAtThem)
{
    // One row: the text is cut at TAB only, so CR and LF stand inside values.
    pick(editor->ListBox1, {1});
    setClipboardText(
        rowLine(editor->ListBox1, {{"name", QStringLiteral("Zug\r\nEins")}, {"uid", QStringLiteral("0x4\r5")}}));
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"BR 01", "Zug Eins", "BR 03"}));
    EXPECT_EQ(cells(editor->document(), "uid"), QStringList({"0x4001", "0x4 5", "0x4003"}));

    // Several rows: CR, LF and CR LF each end a row, so no break reaches a value.
    pick(editor->ListBox1, {0, 1});
    setClipboardText(rowLine(editor->ListBox1, {{"name", QStringLiteral("A")}, {"uid", QStringLiteral("0x1")}})
                     + QStringLiteral("\r\n")
                     + rowLine(editor->ListBox1, {{"name", QStringLiteral("C")}, {"uid", QStringLiteral("0x2")}})
                     + QStringLiteral("\n"));
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    EXPECT_EQ(cells(editor->document(), "name"), QStringList({"A", "C", "BR 03"}));
    EXPECT_EQ(cells(editor->document(), "uid"), QStringList({"0x1", "0x2", "0x4003"}));

    // The same in the functions of the first entry: its first one replaced,
    // and one added after its two.
    editor->ListBox1->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    pick(functions, {0});
    setClipboardText(rowLine(functions, {{"nr", QStringLiteral("7")}, {"typ", QStringLiteral("1\r\n2")}}));
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    pick(functions, {});
    setClipboardText(rowLine(functions, {{"nr", QStringLiteral("8")}, {"typ", QStringLiteral("3")}}) + kCRChar);
    app().menuBar1().dispatch(QStringLiteral("EditPaste"));
    EXPECT_EQ(subFields(editor->document(), 0, "funktionen", "nr"), QStringList({"7", "1", "8"}));
    EXPECT_EQ(subFields(editor->document(), 0, "funktionen", "typ"), QStringList({"1 2", "2", "3"}));

    expectSavedAsShown();
}

// The writer's own guard: a value that reaches it with a line break (from
// nowhere the editor knows of) still stays on its line.
TEST(LineBreaksInValuesWriterTest, TheWriterAndTheEntryTextKeepEachValueOnItsLine)
{
    BackupDocument loaded;
    ASSERT_FALSE(loaded.loadBytes(kThreeLocomotives).kind.isEmpty());
    BackupDocumentData data = loaded.data();
    const qsizetype name = data.layout.keyColumn(u"name");
    const qsizetype uid = data.layout.keyColumn(u"uid");
    const qsizetype functions = data.layout.blockIndex(u"funktionen");
    ASSERT_GE(name, 0);
    ASSERT_GE(uid, 0);
    ASSERT_GE(functions, 0);
    const qsizetype type = data.layout.blocks.at(functions).subKeys.indexOf(QStringLiteral("typ"));
    ASSERT_GE(type, 0);
    const auto put = [](QStringList &texts, qsizetype at, const QString &value) {
        if (texts.size() <= at)
            texts.resize(at + 1);
        texts[at] = value;
    };
    put(data.entries[0].cells, name, QStringLiteral("BR 03\nlokomotive\n .name=Geist"));
    put(data.entries[1].cells, uid, QStringLiteral("\nx"));
    put(data.entries[0].records[functions][1], type, QStringLiteral("1\r\n2"));

    BackupDocument back;
    ASSERT_FALSE(back.loadBytes(BackupWriter::Save60213File(data, true)).kind.isEmpty());
    ASSERT_EQ(back.entryCount(), 3);
    EXPECT_EQ(back.cell(0, name), QStringLiteral("BR 03 lokomotive  .name=Geist"));
    EXPECT_EQ(back.cell(1, uid), QStringLiteral(" x"));
    EXPECT_EQ(back.subField(0, functions, 1, type), QStringLiteral("1 2"));

    // Each entry's upload text reads back as that one entry, with the same values.
    for (qsizetype row = 0; row < 3; ++row) {
        const QString text = EntryText::Save60213Entry(data, row, false, false, true);
        BackupDocument one;
        ASSERT_FALSE(one.loadText(QStringLiteral("[lokomotive]\n") + text).kind.isEmpty());
        ASSERT_EQ(one.entryCount(), 1) << text.toStdString();
        EXPECT_EQ(one.cell(0, one.layout().keyColumn(u"name")), back.cell(row, name)) << row;
        EXPECT_EQ(one.cell(0, one.layout().keyColumn(u"uid")), back.cell(row, uid)) << row;
        const qsizetype oneFunctions = one.layout().blockIndex(u"funktionen");
        const qsizetype oneType = oneFunctions < 0 ? -1 : one.blocks().at(oneFunctions).subKeys.indexOf(u"typ");
        for (qsizetype i = 0; i < back.record(row, functions).size(); ++i)
            EXPECT_EQ(one.subField(0, oneFunctions, i, oneType), back.subField(row, functions, i, type)) << row;
    }
}
