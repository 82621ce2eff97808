// The editor window as a document window: File > Save with its ".bak" copy and
// its failures, File > Save as, the modified mark in the title, closing that
// only hides, the lookup by document name and the question at quitting.
#include "support/AppFixture.h"
#include "support/EditorWindows.h"

#include "core/MenuBar1.h"
#include "core/Sonderzeichen.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"

#include <QFileDevice>
#include <QTemporaryDir>

#include <unistd.h>

using namespace EditorWindows;

namespace {

// CRLF line endings on purpose. The checks compare bytes, so the .bak copy and any untouched file
// must keep these endings exactly.
const QByteArray kCrLfLoks = "[lokomotive]\r\n"
                         "version\r\n"
                         " .minor=3\r\n"
                         "lokomotive\r\n"
                         " .name=BR 86\r\n"
                         " .uid=0x4006\r\n"
                         " .funktionen\r\n"
                         " ..nr=0\r\n"
                         " ..typ=1\r\n";

class WindowMetaInfosTest : public AppFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since opening a file needs the app it sets up.
        AppFixture::SetUp();
        path = writeFile(dir.path(), QStringLiteral("lokomotive.cs2"), kCrLfLoks);
        App::OpenFile(path);
        ASSERT_EQ(editors().size(), 1);
        editor = editors().constFirst();
        ASSERT_EQ(editor->thisAbsolutePath, path);
    }

    // An edit of the first entry's name, as the entry table makes it.
    void rename(const QString &name)
    {
        // Finds the "name" column in the document layout and writes row 0, which marks the
        // document modified as the tests then expect.
        const qsizetype column = editor->document().layout().keyColumn(u"name");
        ASSERT_GE(column, 0);
        ASSERT_TRUE(editor->document().setCell(0, column, name));
    }

    // ".bak" is appended to the whole name, giving lokomotive.cs2.bak.
    QString backupPath() const { return path + QStringLiteral(".bak"); }
    bool saveEnabled()
    {
        // Menu state is recomputed for this editor before it is read, so the item cannot show an
        // earlier state.
        app().menuBar1().enableMenuItems(editor);
        return app().menuBar1().item(QStringLiteral("FileSave"))->isEnabled();
    }

    QTemporaryDir dir;
    QString path;
    WindowMetaInfos *editor = nullptr;
};

TEST_F(WindowMetaInfosTest, EachSaveKeepsTheVersionBeforeItInTheBackupCopy)
{
    EXPECT_FALSE(saveEnabled());
    rename(QStringLiteral("BR 86 Tender"));
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(saveEnabled());
    const QByteArray first = editor->document().toBytes();

    // The first save copies the file as it was on disk, CRLF and all, into the .bak; the second
    // save's .bak holds the bytes of the first save.
    EXPECT_TRUE(editor->SaveAktion());
    EXPECT_EQ(readFile(backupPath()), kCrLfLoks);
    EXPECT_EQ(readFile(path), first);
    EXPECT_FALSE(editor->isModified());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)"));

    rename(QStringLiteral("BR 86 Wanne"));
    const QByteArray second = editor->document().toBytes();
    // Saving through the menu dispatch takes the same path as SaveAktion.
    app().menuBar1().dispatch(QStringLiteral("FileSave"));
    EXPECT_EQ(readFile(backupPath()), first);
    EXPECT_EQ(readFile(path), second);
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(WindowMetaInfosTest, WithBackupsOffAnOldBackupCopyIsLeftAlone)
{
    // With backups off, an existing .bak holding "alt" is neither replaced nor removed.
    app().gCreateBackupsWhenSaving = false;
    writeFile(dir.path(), QStringLiteral("lokomotive.cs2.bak"), "alt");
    rename(QStringLiteral("BR 86 Tender"));

    EXPECT_TRUE(editor->SaveAktion());
    EXPECT_EQ(readFile(backupPath()), QByteArray("alt"));
    EXPECT_EQ(readFile(path), editor->document().toBytes());
}

TEST_F(WindowMetaInfosTest, ABackupCopyThatCannotBeReplacedIsReportedAndTheSaveGoesOn)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> make;
    };
    const Case cases[] = {
        {"read-only copy",
         [](const QString &bak) {
             writeFile(QFileInfo(bak).path(), QFileInfo(bak).fileName(), "alt");
             QFile::setPermissions(bak, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         }},
        {"folder in its place", [](const QString &bak) { QDir().mkpath(bak + QStringLiteral("/inhalt")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Write permission is restored before removing, because an earlier case may have left a
        // read-only copy; a folder left in its place is removed recursively.
        QFile::setPermissions(backupPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(backupPath());
        QDir(backupPath()).removeRecursively();
        c.make(backupPath());
        const QByteArray before = readFile(backupPath());
        presenter->messages.clear();
        rename(QString::fromLatin1(c.name));

        // The save still succeeds: one message names the .bak path, the old .bak stays as it was,
        // and the document is written and unmarked.
        EXPECT_TRUE(editor->SaveAktion());
        EXPECT_EQ(presenter->messages, QStringList({QStringLiteral("the backup copy could not be replaced: ")
                                                    + backupPath() + QStringLiteral(" .")}));
        EXPECT_EQ(readFile(backupPath()), before);
        EXPECT_EQ(readFile(path), editor->document().toBytes());
        EXPECT_FALSE(editor->isModified());
    }
}

// A failed write leaves the old file, the modified mark and the path, and says
// so. The new file fails where its folder takes no file, and (for any user)
// where its name leaves no room for the name it is written under first.
TEST_F(WindowMetaInfosTest, AWriteThatFailsKeepsTheOldFileAndTheMarkAndIsReported)
{
    // 250 letters plus ".cs2" make 254 characters.
    const QString longName = QString(250, QLatin1Char('l')) + QStringLiteral(".cs2");
    struct Case
    {
        const char *name;
        QString file;
        bool lockFolder;
    };
    const Case cases[] = {
        {"folder without write permission", QStringLiteral("lokomotive.cs2"), true},
        {"name at the length limit", longName, false},
    };
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        path = writeFile(dir.path(), c.file, kCrLfLoks);
        App::OpenFile(path);
        editor = App::GetWindowMetaInfos(c.file);
        ASSERT_TRUE(editor);
        ASSERT_EQ(editor->thisAbsolutePath, path);
        rename(QStringLiteral("BR 86 Tender"));
        if (c.lockFolder) {
            // Read and execute only, so the folder can be listed but no file created in it.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            if (access(dir.path().toLocal8Bit().constData(), W_OK) == 0) {
                QFile::setPermissions(dir.path(), open);
                continue; // folder permissions do not bind this user
            }
        }
        presenter->messages.clear();
        presenter->beeps = 0;

        EXPECT_FALSE(editor->SaveAktion());

        // Permissions are restored before the checks, so the file can be read and the temporary
        // folder removed.
        QFile::setPermissions(dir.path(), open);
        EXPECT_EQ(readFile(path), kCrLfLoks);
        EXPECT_TRUE(editor->isModified());
        EXPECT_TRUE(editor->windowTitle().endsWith(Sonderzeichen::cDot));
        EXPECT_EQ(editor->thisAbsolutePath, path);
        // (The long name leaves no room for a ".bak" copy either, which is reported first.)
        ASSERT_FALSE(presenter->messages.isEmpty());
        EXPECT_TRUE(presenter->messages.constLast().startsWith(QStringLiteral("error when saving file: ") + path + " ."));
        // Each message comes with one beep; the long name gives two messages.
        EXPECT_EQ(presenter->beeps, presenter->messages.size());
    }
}

// The failure names the file and its reason in the user's language.
TEST_F(WindowMetaInfosTest, ASaveFailureIsReportedInTheUsersLanguage)
{
    struct Case
    {
        qint64 language;
        const char *opening;
        const char *reason;
    };
    const Case cases[] = {
        {2, "Fehler beim Sichern der Datei: %1 .", "ein Ordner trägt diesen Namen"},
        {11, "ファイルの保存中にエラーが発生しました: %1", "同じ名前のフォルダーがあります"},
        {0, "error when saving file: %1 .", "a folder has that name"},
    };
    const QString folder = dir.filePath(QStringLiteral("ordner.cs2"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        app().gLanguage = c.language;
        presenter->messages.clear();
        // The save dialog answers with a path that is an existing folder. The expected message
        // joins the translated opening, the native path, a carriage return and the reason.
        presenter->fileAnswers << folder;
        EXPECT_FALSE(editor->SaveAsAktion());
        EXPECT_EQ(presenter->messages,
                  QStringList(QString::fromUtf8(c.opening).arg(QDir::toNativeSeparators(folder)) + QChar(13)
                              + QString::fromUtf8(c.reason)));
    }
}

TEST_F(WindowMetaInfosTest, SaveWithoutAPathAsksForOneAndACancelChangesNothing)
{
    // With no path, only Save as stays enabled, and SaveAktion opens the save dialog. No answer is
    // queued, so the dialog is cancelled and nothing changes.
    editor->thisAbsolutePath.clear();
    rename(QStringLiteral("BR 86 Tender"));
    EXPECT_FALSE(saveEnabled()); // Save as only

    EXPECT_FALSE(editor->SaveAktion());

    ASSERT_EQ(presenter->dialogs.size(), 1);
    const RecordingPresenter::FileDialog &shown = presenter->dialogs.constFirst();
    EXPECT_EQ(shown.kind, QStringLiteral("save"));
    EXPECT_EQ(shown.title, QStringLiteral("Saving data as new file"));
    EXPECT_EQ(shown.prompt, QStringLiteral("Enter a new name/path for saving the data"));
    // The folder the file was opened from is the one last used.
    EXPECT_EQ(shown.suggestedName, QDir::toNativeSeparators(dir.filePath(QStringLiteral("lokomotive.cs2"))));
    EXPECT_TRUE(shown.nameFilters.value(0).startsWith(QStringLiteral("special/CS2")));
    EXPECT_TRUE(editor->thisAbsolutePath.isEmpty());
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(presenter->messages.isEmpty());

    // A CV document offers CV files first.
    editor->thisFileName = QStringLiteral("werte.Cv");
    // A file name ending in ".Cv" puts the CV filter first in the dialog.
    editor->SaveAsAktion();
    EXPECT_TRUE(presenter->dialogs.value(1).nameFilters.value(0).startsWith(QStringLiteral("special/CV")));
}

TEST_F(WindowMetaInfosTest, SaveAsOffersTheFileNameInTheDocumentsOwnFolder)
{
    // Another folder used since does not matter to a document that has a file.
    QTemporaryDir other;
    // Opening a file from another folder does not change the suggestion for this document, which
    // stays in its own folder.
    App::OpenFile(writeFile(other.path(), QStringLiteral("anderes.cs2"), kCrLfLoks));

    EXPECT_FALSE(editor->SaveAsAktion());
    ASSERT_EQ(presenter->dialogs.size(), 1);
    EXPECT_EQ(presenter->dialogs.constFirst().suggestedName,
              QDir::toNativeSeparators(dir.filePath(QStringLiteral("lokomotive.cs2"))));
    EXPECT_EQ(editor->thisAbsolutePath, path);
}

TEST_F(WindowMetaInfosTest, SaveAsKeepsTheOldPathWhenTheNewFileCannotBeWritten)
{
    rename(QStringLiteral("BR 86 Tender"));
    const QString unreachable = dir.filePath(QStringLiteral("fehlt/neu.cs2"));
    // Its folder does not exist, so the write fails and the old path is kept.
    presenter->fileAnswers << unreachable;

    EXPECT_FALSE(editor->SaveAsAktion());
    EXPECT_EQ(editor->thisAbsolutePath, path);
    EXPECT_TRUE(editor->isModified());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.constFirst().startsWith(QStringLiteral("error when saving file: ")));

    const QString other = dir.filePath(QStringLiteral("neu.cs2"));
    presenter->fileAnswers << other;
    EXPECT_TRUE(editor->SaveAsAktion());
    // The path is stored with native separators. No .bak is made, since no file existed there, and
    // the old file keeps its original bytes.
    EXPECT_EQ(editor->thisAbsolutePath, QDir::toNativeSeparators(other));
    EXPECT_FALSE(editor->isModified());
    EXPECT_EQ(readFile(other), editor->document().toBytes());
    EXPECT_EQ(readFile(path), kCrLfLoks);
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral(".bak")));
    // The document keeps its name.
    EXPECT_EQ(editor->thisFileName, QStringLiteral("lokomotive.cs2"));
}

TEST_F(WindowMetaInfosTest, APathThatBecameAFolderIsForgottenAndSaveAsksForANewOne)
{
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    rename(QStringLiteral("BR 86 Tender"));

    // Save finds a folder at its path, forgets the path and opens the dialog; with no answer the
    // document stays modified.
    EXPECT_FALSE(editor->SaveAktion());
    EXPECT_EQ(presenter->dialogs.size(), 1);
    EXPECT_TRUE(editor->thisAbsolutePath.isEmpty());
    EXPECT_TRUE(editor->isModified());
}

TEST_F(WindowMetaInfosTest, TheModifiedMarkEndsTheTitleAndMarksTheStartWindow)
{
    // Marking appends a space and the bullet, and a second call adds no second bullet. Unmarking
    // removes it; with index 11 the title text stays and only the modified state follows.
    editor->MarkChanged(true);
    const QString marked = QStringLiteral("lokomotive (Vehicle) ") + Sonderzeichen::cDot;
    EXPECT_EQ(editor->windowTitle(), marked);
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_TRUE(WindowMain::instance()->windowTitle().endsWith(Sonderzeichen::cDot));
    editor->MarkChanged(true);
    EXPECT_EQ(editor->windowTitle(), marked);
    editor->MarkChanged(false);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)"));
    EXPECT_FALSE(editor->isWindowModified());

    // Japanese titles keep their text; only the state follows.
    app().gLanguage = 11;
    editor->MarkChanged(true);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("lokomotive (Vehicle)"));
    EXPECT_TRUE(editor->isWindowModified());
}

// The marks a window's title shows: Qt's "*" for a "[*]" of a modified
// window, and the bullets at the end.
qsizetype marksShown(const QWidget *window)
{
    // Counts Qt's "*" once a "[*]" is resolved, plus every bullet; "x [*]" on a modified window
    // counts 1.
    QString shown = window->windowTitle();
    shown.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    return shown.count(QLatin1Char('*')) + shown.count(Sonderzeichen::cDot);
}

TEST_F(WindowMetaInfosTest, TheStartWindowShowsOneMarkExactlyWhileADocumentOnScreenIsModified)
{
    const WindowMain *start = WindowMain::instance();
    const QString otherPath = writeFile(dir.path(), QStringLiteral("other.cs2"), kCrLfLoks);
    App::OpenFile(otherPath);
    ASSERT_EQ(editors().size(), 2);
    WindowMetaInfos *other = App::GetWindowMetaInfos(QStringLiteral("other.cs2"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(marksShown(start), 0);

    rename(QStringLiteral("BR 86 Tender"));
    EXPECT_EQ(marksShown(start), 1);
    other->MarkChanged(true);
    EXPECT_EQ(marksShown(start), 1) << "one mark for any number of documents";

    ASSERT_TRUE(editor->SaveAktion());
    EXPECT_EQ(marksShown(start), 1) << "the other document is still modified";
    other->MarkChanged(false);
    EXPECT_EQ(marksShown(start), 0) << "the last modified document saved";

    rename(QStringLiteral("BR 86 Wanne"));
    EXPECT_EQ(marksShown(start), 1);
    // Closing only hides the window, which drops its mark from the start window; bringing it back
    // shows the mark again.
    editor->close();
    EXPECT_EQ(marksShown(start), 0) << "the last modified document closed";
    app().windowOrder().bringToFront(editor);
    EXPECT_EQ(marksShown(start), 1) << "shown again with its changes";

    // A mark set in English goes with its change after a switch to Japanese.
    app().gLanguage = 11;
    // A mark set while English was active is removed by a save made after the switch to index 11.
    ASSERT_TRUE(editor->SaveAktion());
    EXPECT_EQ(marksShown(start), 0);
}

TEST_F(WindowMetaInfosTest, TheStartWindowsMarkFollowsTheDocumentsThroughLanguageSwitches)
{
    const WindowMain *start = WindowMain::instance();
    constexpr qint64 kEnglish = 0;
    constexpr qint64 kGerman = 2;
    constexpr qint64 kJapanese = 11;
    // Run once returning to German and once to English after Japanese.
    for (const qint64 after : {kGerman, kEnglish}) {
        SCOPED_TRACE(after);
        rename(QStringLiteral("BR 86 Tender"));
        ASSERT_TRUE(editor->SaveAktion());
        ASSERT_EQ(marksShown(start), 0);

        // Japanese titles carry no mark; the state alone says it.
        App::SetLanguage(kJapanese);
        rename(QStringLiteral("BR 86 Wanne"));
        EXPECT_TRUE(start->isWindowModified());
        EXPECT_EQ(marksShown(start), 0);

        App::SetLanguage(after);
        // Back in a language with marks, the still-modified document brings the mark back, and a
        // further edit adds no second one.
        EXPECT_EQ(marksShown(start), 1) << "the unsaved change is still on screen";
        rename(QStringLiteral("BR 86 Kasten"));
        EXPECT_EQ(marksShown(start), 1);

        ASSERT_TRUE(editor->SaveAktion());
        EXPECT_EQ(marksShown(start), 0);
        EXPECT_FALSE(start->isWindowModified());
    }
}

TEST_F(WindowMetaInfosTest, ClosingHidesTheWindowWhichTheLookupStillFindsByItsWholeName)
{
    rename(QStringLiteral("BR 86 Tender"));
    // Both the menu command and close() only hide the window; the editor stays in the list, still
    // modified.
    app().menuBar1().dispatch(QStringLiteral("FileClose"));
    editor->close();

    ASSERT_EQ(editors().size(), 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->isModified());
    // The lookup ignores letter case but needs the whole name, with nothing left off or added.
    EXPECT_EQ(App::GetWindowMetaInfos(QStringLiteral("LOKOMOTIVE.CS2")), editor);
    EXPECT_EQ(App::GetWindowMetaInfos(QStringLiteral("lokomotive")), nullptr);
    EXPECT_EQ(App::GetWindowMetaInfos(QStringLiteral("lokomotive.cs2 2")), nullptr);
}

TEST_F(WindowMetaInfosTest, QuittingAsksAboutTheModifiedDocumentAndSavesIt)
{
    rename(QStringLiteral("BR 86 Tender"));
    const QByteArray edited = editor->document().toBytes();
    // The queued answer chooses Save when quitting asks, so the quit goes ahead and the file holds
    // the edited bytes.
    presenter->saveAnswers << Presenter::SaveChoice::Save;

    EXPECT_TRUE(app().requestQuit());
    EXPECT_TRUE(presenter->events.contains(QStringLiteral("ask save: lokomotive.cs2")));
    EXPECT_EQ(readFile(path), edited);
}

} // namespace
