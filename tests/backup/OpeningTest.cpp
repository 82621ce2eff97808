// Opening documents from disk: File > Open and its dialog, what opens where
// (editor window, JSON viewer, nothing), the messages, File > Open all files,
// dropped documents and the recent files.
#include "support/AppFixture.h"
#include "support/EditorWindows.h"

#include "backup/BackupEntryTableModel.h"
#include "backup/BackupFileTexts.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/MenuBar1.h"
#include "core/WindowMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using namespace EditorWindows;

namespace {

// Two entries: "BR 86" with functions typ 1 and typ 51, and "V 200" with no functions.
const QByteArray kLoks = "[lokomotive]\n"
                         "version\n"
                         " .minor=3\n"
                         "lokomotive\n"
                         " .name=BR 86\n"
                         " .uid=0x4006\n"
                         " .funktionen\n"
                         " ..nr=0\n"
                         " ..typ=1\n"
                         " .funktionen\n"
                         " ..nr=1\n"
                         " ..typ=51\n"
                         "lokomotive\n"
                         " .name=V 200\n"
                         " .uid=0x4007\n";

class OpeningTest : public AppFixture
{
protected:
    // Writes the bytes into this test's own temporary folder and returns the path.
    QString file(const QString &name, const QByteArray &bytes) { return writeFile(dir.path(), name, bytes); }
    // Paths in menu order; a path that is opened moves to the front (see the recent-files test).
    static QStringList recent() { return app().recentFiles().paths(); }
    static void trigger(const char *item) { app().menuBar1().item(QString::fromLatin1(item))->trigger(); }

    // QTemporaryDir removes itself and its files when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(OpeningTest, FileOpenAsksWithTheOpenDialogAndACancelOpensNothing)
{
    // presenter->fileAnswers holds no answer, so the dialog ends as a cancel.
    trigger("FileOpen");

    ASSERT_EQ(presenter->dialogs.size(), 1);
    const RecordingPresenter::FileDialog &shown = presenter->dialogs.constFirst();
    EXPECT_EQ(shown.kind, QStringLiteral("open"));
    EXPECT_EQ(shown.title, QStringLiteral("Open *.cs2 / *.json"));
    EXPECT_EQ(shown.prompt, QStringLiteral("Select a CS2-backup file"));
    // Only the first two of the three filters are checked.
    ASSERT_EQ(shown.nameFilters.size(), 3);
    EXPECT_TRUE(shown.nameFilters.at(0).startsWith(QStringLiteral("special/CS2")));
    EXPECT_TRUE(shown.nameFilters.at(1).startsWith(QStringLiteral("special/TXT")));
    EXPECT_TRUE(editors().isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(recent().isEmpty());
}

TEST_F(OpeningTest, AMissingOrEmptyFileOrAFolderOpensNothingAndSaysNothing)
{
    const QString empty = file(QStringLiteral("leer.cs2"), QByteArray());
    const QString folder = dir.filePath(QStringLiteral("ordner.cs2"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A path that does not exist, a file with no bytes, and a folder whose name ends in .cs2.
    for (const QString &path : {dir.filePath(QStringLiteral("fehlt.cs2")), empty, folder}) {
        App::OpenFile(path);
        EXPECT_TRUE(editors().isEmpty()) << path.toStdString();
    }
    EXPECT_TRUE(jsonViewers().isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(recent().isEmpty());
}

TEST_F(OpeningTest, ABackupFileOpensInAnEditorThatShowsItsEntriesAndTheSelectedEntrysSubEntries)
{
    // The columns are then those of the file alone.
    app().gMetaColumnPrefillWithDefaults = false;
    const QString path = file(QStringLiteral("lokomotive.cs2"), kLoks);
    // The open dialog returns this queued path.
    presenter->fileAnswers << path;
    trigger("FileOpen");

    ASSERT_EQ(editors().size(), 1);
    WindowMetaInfos *editor = editors().constFirst();
    EXPECT_EQ(editor->thisFileType, QStringLiteral("lokomotive"));
    EXPECT_EQ(editor->thisFileName, QStringLiteral("lokomotive.cs2"));
    EXPECT_EQ(editor->thisAbsolutePath, path);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)"));
    EXPECT_FALSE(editor->isModified());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(recent(), QStringList({path}));

    // The entry table is a view over the document; block columns are hidden.
    QTableView *entries = editor->findChild<QTableView *>(QStringLiteral("ListBox1"));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->model()->rowCount(), 2);
    QStringList shownColumns;
    for (int column = 0; column < entries->model()->columnCount(); ++column) {
        if (!entries->isColumnHidden(column))
            shownColumns << entries->model()->headerData(column, Qt::Horizontal).toString();
    }
    // The funktionen block also has a column, but it is hidden.
    EXPECT_EQ(shownColumns, QStringList({"name (Name)", "uid (Internal identity)"}));
    EXPECT_EQ(entries->model()->index(1, 0).data().toString(), QStringLiteral("V 200"));

    auto *caption = editor->findChild<QLabel *>(QStringLiteral("StaticTextSub_0"));
    auto *functions = editor->findChild<QTableView *>(QStringLiteral("ListBoxSub_0"));
    ASSERT_TRUE(caption && functions);
    EXPECT_EQ(caption->text(), QStringLiteral("funktionen (Functions)"));
    EXPECT_TRUE(functions->isVisible());
    // Only the first sub-entry table is used, since the file has a single block.
    for (int i = 1; i < WindowMetaInfos::kSubTables; ++i)
        EXPECT_FALSE(editor->findChild<QTableView *>(QStringLiteral("ListBoxSub_%1").arg(i))->isVisible()) << i;

    // With no row selected, the functions table is empty.
    EXPECT_EQ(functions->model()->rowCount(), 0);
    entries->selectRow(0);
    ASSERT_EQ(functions->model()->rowCount(), 2);
    // Column 1 is typ; the second function's typ is 51.
    EXPECT_EQ(functions->model()->index(1, 1).data().toString(), QStringLiteral("51"));
    entries->selectRow(1);
    // V 200 has no functions, so the table empties again.
    EXPECT_EQ(functions->model()->rowCount(), 0);

    // Loco files offer the cab and mfx windows; lokomotive entries can be uploaded.
    for (int task : {7, 8, 9})
        EXPECT_TRUE(editor->findChild<QToolButton *>(QStringLiteral("BevelButtonTasks_%1").arg(task))->isVisible())
            << task;
}

TEST_F(OpeningTest, JsonIsATextThatParsesAsJsonWhateverWhiteSpaceSurroundsIt)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool json;
    };
    // Trailing line breaks, LF or CR LF, still parse as JSON. "[lokomotive]" alone opens an
    // editor, not a viewer.
    const Case cases[] = {
        {"object.json", "{\"a\": 1}", true},
        {"object-final-line-break.json", "{\"a\": 1}\n", true},
        {"array.json", "[1, 2]\r\n", true},
        // The section line alone is the header of a CS2 file, not a JSON array.
        {"section-only.cs2", "[lokomotive]", false},
    };
    for (const Case &c : cases) {
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        App::OpenFile(path);
        // Each of the four, JSON or backup, goes to the front of the recent files.
        EXPECT_EQ(recent().value(0), path) << c.name;
    }
    ASSERT_EQ(jsonViewers().size(), 3);
    QStringList viewerNames;
    for (const WindowJSONtree *viewer : jsonViewers())
        viewerNames << viewer->thisFileName();
    // Sorted, so the check does not depend on the order the viewers are kept in.
    viewerNames.sort();
    EXPECT_EQ(viewerNames, QStringList({"array.json", "object-final-line-break.json", "object.json"}));
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().constFirst()->document().kind(), QStringLiteral("lokomotive"));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(OpeningTest, AnUnknownKindSaysSoInAPlainBoxWithThePathAndLeavesNoWindow)
{
    const QString path = file(QStringLiteral("fremd.cs2"), "[fremd]\nzeile\n .a=1\n");
    App::OpenFile(path);

    EXPECT_EQ(presenter->messages,
              QStringList({QStringLiteral("file not identified as valid 60213 file: ") + path + QStringLiteral(" .")}));
    EXPECT_EQ(presenter->beeps, 0);
    EXPECT_TRUE(editors().isEmpty()) << "no empty editor stays behind";
    EXPECT_TRUE(recent().isEmpty());

    // A backup file opened next is not hindered by the refused one.
    App::OpenFile(file(QStringLiteral("lokomotive.cs2"), kLoks));
    // Refused files leave no state behind that would block the next open.
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().constFirst()->entryModel()->rowCount(), 2);
}

// A file whose names were written in two encodings: "ÖBB 1044" in UTF-8,
// "Gepäckwagen" in Latin-1 (its byte E4 is no UTF-8).
TEST_F(OpeningTest, BytesThatAreNotUtf8AreToldOnceAndSavedAsTheyCame)
{
    const QByteArray mixed = "[lokomotive]\n"
                             "lokomotive\n"
                             " .uid=0x4001\n"
                             " .name=\xC3\x96" "BB 1044\n"
                             "lokomotive\n"
                             " .uid=0x4002\n"
                             " .name=Gep\xE4" "ckwagen\n"
                             "lokomotive\n"
                             " .uid=0x4003\n"
                             " .name=BR 86\n";
    const QString path = file(QStringLiteral("gemischt.cs2"), mixed);
    App::OpenFile(path);

    // Told once, in language 0, for the whole file even though only one name is affected.
    EXPECT_EQ(presenter->messages, QStringList({BackupFileTexts::bytesNotUtf8Kept(path, 0)}));
    ASSERT_EQ(editors().size(), 1);
    WindowMetaInfos *editor = editors().constFirst();
    const int name = int(editor->document().nameColumn());
    ASSERT_GE(name, 0);
    QAbstractItemModel *entries = editor->ListBox1->model();
    // The UTF-8 name is shown decoded.
    EXPECT_EQ(entries->index(0, name).data().toString(), QStringLiteral(u"ÖBB 1044"));

    ASSERT_TRUE(editor->SaveAktion());
    // Saving without edits gives back the file's bytes exactly, including the Latin-1 byte.
    EXPECT_EQ(readFile(path), mixed);

    ASSERT_TRUE(entries->setData(entries->index(2, name), QStringLiteral("BR 86 173")));
    ASSERT_TRUE(editor->SaveAktion());
    QByteArray edited = mixed;
    edited.replace(" .name=BR 86\n", " .name=BR 86 173\n");
    // After an edit only that line changes; the Latin-1 line is still written as it came.
    EXPECT_EQ(readFile(path), edited);
    // Saving does not repeat the message.
    EXPECT_EQ(presenter->messages.size(), 1);

    // Said in the user's language.
    App::SetLanguage(2);
    App::OpenFile(path);
    // After SetLanguage(2), the message is the language-2 text for the same path.
    EXPECT_EQ(presenter->messages.value(1), BackupFileTexts::bytesNotUtf8Kept(path, 2));
    EXPECT_TRUE(presenter->messages.value(1).startsWith(QStringLiteral("Die Datei ")));
}

TEST_F(OpeningTest, OpenAllFilesOpensTheBackupAndCVFilesDirectlyInTheFolder)
{
    file(QStringLiteral("a.cs2"), kLoks);
    file(QStringLiteral("b.CV"), kLoks);
    file(QStringLiteral("c.txt"), kLoks);
    file(QStringLiteral("d.json"), "{}");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("e.cs2")));
    // The folder dialog returns this path, written with native separators.
    presenter->fileAnswers << QDir::toNativeSeparators(dir.path());

    trigger("FileOpenFolder");

    ASSERT_EQ(presenter->dialogs.size(), 1);
    EXPECT_EQ(presenter->dialogs.constFirst().kind, QStringLiteral("folder"));
    EXPECT_EQ(presenter->dialogs.constFirst().title, QStringLiteral("Select a folder"));
    EXPECT_EQ(presenter->dialogs.constFirst().prompt, QStringLiteral("Select a folder containing CS2-backup files"));
    // The .CV extension matches regardless of case. The .txt and .json files are skipped, and so
    // is the folder e.cs2.
    EXPECT_EQ(editorNames(), QStringList({"a.cs2", "b.CV"}));
    EXPECT_TRUE(jsonViewers().isEmpty());
    EXPECT_EQ(recent().size(), 2);
}

TEST_F(OpeningTest, OnlyDroppedDocumentsNamedCS2Open)
{
    // Qt delivers a drop only during a real drag, so the drop's handler is
    // called as the window's filter calls it.
    WindowMain *start = WindowMain::instance();
    App::AcceptDocumentDrops(start);
    EXPECT_TRUE(start->acceptDrops());
    QList<QUrl> urls;
    for (const char *name : {"x.CV", "x.json", "y.cs2", "z.CS2"})
        urls << QUrl::fromLocalFile(file(QString::fromLatin1(name), kLoks));
    QMimeData data;
    data.setUrls(urls);
    // Called as the window's event filter would call it, with the dropped URLs.
    EXPECT_TRUE(App::OpenDroppedDocuments(&data));

    // Only .cs2 names open, in either case. .CV, though taken by Open all files, is not.
    EXPECT_EQ(editorNames(), QStringList({"y.cs2", "z.CS2"}));
    EXPECT_TRUE(jsonViewers().isEmpty());

    // A name handed over directly follows the same rule.
    App::Event_OpenDocument(file(QStringLiteral("w.cv"), kLoks));
    EXPECT_EQ(editors().size(), 2);
}

TEST_F(OpeningTest, RecentFileLoadOpensTheFirstEntriesInListOrderAndMissingFilesStayListed)
{
    const QString a = file(QStringLiteral("a.cs2"), kLoks);
    const QString b = file(QStringLiteral("b.cs2"), kLoks);
    const QString c = dir.filePath(QStringLiteral("c.cs2")); // no such file
    for (const QString &path : {a, b, c})
        app().RecentFileMenuAdd(path, false);

    // Opens the first two list entries, a then b. Each moves to the front, so a,b,c becomes b,a,c.
    app().RecentFileLoad(2);

    EXPECT_EQ(editorNames(), QStringList({"a.cs2", "b.cs2"}));
    EXPECT_EQ(recent(), QStringList({b, a, c}));

    // Item 2 is now c, which does not exist. Nothing opens, no message appears, and c stays
    // listed.
    app().menuBar1().array(QStringLiteral("FileOpenRecentFileItem"))->item(2)->trigger();
    EXPECT_EQ(editors().size(), 2);
    EXPECT_EQ(recent(), QStringList({b, a, c}));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(OpeningTest, OpeningAFileTwiceGivesTwoIndependentWindows)
{
    const QString path = file(QStringLiteral("lokomotive.cs2"), kLoks);
    App::OpenFile(path);
    App::OpenFile(path);
    ASSERT_EQ(editors().size(), 2);
    // Each window holds its own document; the recent list still holds the path once.
    EXPECT_NE(&editors().at(0)->document(), &editors().at(1)->document());
    EXPECT_EQ(recent(), QStringList({path}));
}

} // namespace
