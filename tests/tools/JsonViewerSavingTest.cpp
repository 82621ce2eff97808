// Saving a JSON viewer's document with real files in a temporary folder: the
// Save As dialog, the text written byte for byte whatever the rows show, the
// ".bak" copy of a second Save, a path that can no longer be used, and writes
// that fail.
#include "support/AppFixture.h"
#include "support/EditorWindows.h"

#include "core/Sonderzeichen.h"
#include "tools/JsonTreeModel.h"
#include "tools/WindowJSONtree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace EditorWindows;

namespace {

// Line ends, spacing and letters beyond ASCII as the central unit sends them.
const QByteArray kLoks = "{\r\n  \"loks\" : [ {\"name\": \"Köf II\"}, 2.50 ],\r\n  \"speed\":12\r\n}";

class JsonViewerSavingTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        viewer = WindowJSONtree::create();
        ASSERT_TRUE(viewer->FillInJSONdata(QString::fromUtf8(kLoks), QStringLiteral("/app/api/loks.json")));
    }

    QString at(const QString &name) const { return QDir::toNativeSeparators(dir.filePath(name)); }

    // Save As to a new file in the folder.
    void saveAs(const QString &name)
    {
        presenter->fileAnswers << at(name);
        ASSERT_TRUE(viewer->SaveAsAktion());
        ASSERT_EQ(viewer->thisAbsolutePath(), at(name));
    }

    QTemporaryDir dir;
    WindowJSONtree *viewer = nullptr;
};

TEST_F(JsonViewerSavingTest, SaveAsOffersTheSourceNameAndWritesTheTextAsReceived)
{
    viewer->MarkChanged(true);
    // Rows edited in place are for the eye only.
    JsonTreeModel *model = viewer->model();
    model->setData(model->index(0, 0, model->index(0, 0)), QStringLiteral("\"loks\": edited"));

    saveAs(QStringLiteral("copy.json"));

    ASSERT_EQ(presenter->dialogs.size(), 1);
    const RecordingPresenter::FileDialog &shown = presenter->dialogs.constFirst();
    EXPECT_EQ(shown.kind, QStringLiteral("save"));
    EXPECT_EQ(shown.title, QStringLiteral("JSON: Saving data as new file"));
    EXPECT_EQ(shown.prompt, QStringLiteral("JSON: Enter a new name/path for saving the data"));
    EXPECT_EQ(shown.suggestedName, QStringLiteral("loks.json-json.txt"));
    ASSERT_GE(shown.nameFilters.size(), 3);
    EXPECT_TRUE(shown.nameFilters.at(0).startsWith(QStringLiteral("text")));
    EXPECT_TRUE(shown.nameFilters.at(1).startsWith(QStringLiteral("special/CS2")));

    EXPECT_EQ(readFile(at(QStringLiteral("copy.json"))), kLoks);
    EXPECT_FALSE(viewer->thisChanged());
    EXPECT_FALSE(viewer->windowTitle().endsWith(Sonderzeichen::cDot));
    // The window keeps its source name, so a reload still asks for it.
    EXPECT_EQ(viewer->thisFileName(), QStringLiteral("/app/api/loks.json"));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("copy.json.bak"))));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(JsonViewerSavingTest, ACVNameListsCVFilesBeforeCS2Files)
{
    viewer->FillInJSONdata(QStringLiteral("[]"), QStringLiteral("werte.Cv"));
    EXPECT_FALSE(viewer->SaveAsAktion()); // cancelled: nothing written, no message
    ASSERT_EQ(presenter->dialogs.size(), 1);
    EXPECT_EQ(presenter->dialogs.constFirst().suggestedName, QStringLiteral("werte.Cv-json.txt"));
    EXPECT_TRUE(presenter->dialogs.constFirst().nameFilters.value(0).startsWith(QStringLiteral("text")));
    EXPECT_TRUE(presenter->dialogs.constFirst().nameFilters.value(1).startsWith(QStringLiteral("special/CV")));
    EXPECT_TRUE(viewer->thisAbsolutePath().isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(JsonViewerSavingTest, ASecondSaveKeepsThePreviousFileAsBackupWhenAsked)
{
    saveAs(QStringLiteral("loks.json"));
    const QByteArray second = "[\"second\"]";
    ASSERT_TRUE(viewer->FillInJSONdata(QString::fromUtf8(second), viewer->thisFileName()));
    viewer->MarkChanged(true);

    EXPECT_TRUE(viewer->SaveAktion());
    EXPECT_EQ(readFile(at(QStringLiteral("loks.json"))), second);
    EXPECT_EQ(readFile(at(QStringLiteral("loks.json.bak"))), kLoks);
    EXPECT_FALSE(viewer->thisChanged());
    EXPECT_EQ(presenter->dialogs.size(), 1); // no second dialog

    // Without backups the old file goes and the older copy stays as it was.
    app().gCreateBackupsWhenSaving = false;
    const QByteArray third = "[3]";
    viewer->FillInJSONdata(QString::fromUtf8(third), viewer->thisFileName());
    viewer->MarkChanged(true);
    EXPECT_TRUE(viewer->SaveAktion());
    EXPECT_EQ(readFile(at(QStringLiteral("loks.json"))), third);
    EXPECT_EQ(readFile(at(QStringLiteral("loks.json.bak"))), kLoks);
}

TEST_F(JsonViewerSavingTest, SaveAsksForAFileWhenThePathCanNoLongerBeUsed)
{
    // Never saved: Save is Save As.
    EXPECT_FALSE(viewer->SaveAktion());
    EXPECT_EQ(presenter->dialogs.size(), 1);

    saveAs(QStringLiteral("loks.json"));
    viewer->MarkChanged(true);
    QFile::remove(at(QStringLiteral("loks.json")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("loks.json")));

    presenter->fileAnswers << at(QStringLiteral("elsewhere.json"));
    EXPECT_TRUE(viewer->SaveAktion());
    EXPECT_EQ(presenter->dialogs.size(), 3);
    EXPECT_EQ(viewer->thisAbsolutePath(), at(QStringLiteral("elsewhere.json")));
    EXPECT_EQ(readFile(at(QStringLiteral("elsewhere.json"))), kLoks);

    // A folder chosen in the dialog is no file: nothing happens.
    viewer->MarkChanged(true);
    presenter->fileAnswers << at(QStringLiteral("loks.json"));
    EXPECT_FALSE(viewer->SaveAsAktion());
    EXPECT_TRUE(viewer->thisChanged());
    EXPECT_EQ(viewer->thisAbsolutePath(), at(QStringLiteral("elsewhere.json")));
}

// A failed write keeps the old file, the mark and the path, and says so. The
// remembered file has become a link to a file whose name leaves no room for
// the temporary name the new text is written under first, which stops any user.
TEST_F(JsonViewerSavingTest, AWriteThatFailsKeepsTheOldFileAndTheMark)
{
    saveAs(QStringLiteral("loks.json"));
    const QString longName = QString(250, QLatin1Char('l')) + QStringLiteral(".json");
    writeFile(dir.path(), longName, kLoks);
    QFile::remove(at(QStringLiteral("loks.json")));
    ASSERT_TRUE(QFile::link(longName, at(QStringLiteral("loks.json"))));
    viewer->FillInJSONdata(QStringLiteral("[1]"), viewer->thisFileName());
    viewer->MarkChanged(true);
    app().gCreateBackupsWhenSaving = false;
    presenter->messages.clear();

    EXPECT_FALSE(viewer->SaveAktion());
    EXPECT_EQ(readFile(at(longName)), kLoks);
    EXPECT_TRUE(viewer->thisChanged());
    EXPECT_TRUE(viewer->windowTitle().endsWith(Sonderzeichen::cDot));
    EXPECT_EQ(viewer->thisAbsolutePath(), at(QStringLiteral("loks.json")));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.constFirst().startsWith(QStringLiteral("error when saving file: ")
                                                             + at(QStringLiteral("loks.json"))));

    // Save As into a folder that is not there.
    presenter->fileAnswers << at(QStringLiteral("missing/new.json"));
    EXPECT_FALSE(viewer->SaveAsAktion());
    EXPECT_TRUE(viewer->thisChanged());
    EXPECT_EQ(viewer->thisAbsolutePath(), at(QStringLiteral("loks.json")));
    EXPECT_EQ(presenter->messages.size(), 2);
}

} // namespace
