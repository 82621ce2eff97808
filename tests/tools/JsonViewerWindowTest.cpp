// The JSON viewer window offscreen: loading and a failed load, re-expansion,
// layout, menu enabling, copying rows, the text-size and help tasks, the
// modified mark and closing without a question.
#include "support/AppFixture.h"

#include "core/MenuBar1.h"
#include "core/Sonderzeichen.h"
#include "core/WindowMain.h"
#include "help/WindowHelp.h"
#include "tools/JsonTreeModel.h"
#include "tools/WindowJSONtree.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "core/Canvas.h"

namespace {

// The root has two members and "loks" holds three elements, the middle one an object with two
// members. The sorted key order puts "loks" before "speed" and "f" before "name", which the
// expected row lists below rely on.
const QString kLoksJson = QStringLiteral("{\"speed\": 12, \"loks\": [1, {\"name\": \"BR 86\", \"f\": [0]}, 3]}");

class JsonViewerWindowTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Counts and floats in the rows follow the default locale, so it is pinned to English and
        // then restored in TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        viewer = WindowJSONtree::create();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        AppFixture::TearDown();
    }

    // Walks the rows depth first, adding two spaces of indent per level. It descends only where
    // the view says a row is expanded, so the children of a collapsed folder never appear here
    // even if the model still holds them.
    QStringList shownRows(const QModelIndex &parent = {}) const
    {
        QStringList texts;
        const JsonTreeModel *model = viewer->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            texts << index.data().toString();
            if (viewer->ListboxJSONTree->isExpanded(index)) {
                for (const QString &child : shownRows(index))
                    texts << QStringLiteral("  ") + child;
            }
        }
        return texts;
    }
    // Follows row numbers down from the top in column 0; for example {0, 1} is the root's second
    // member, "speed", and {0, 0, 1} is the object inside "loks".
    QModelIndex rowAt(std::initializer_list<int> path) const
    {
        QModelIndex index;
        for (int row : path)
            index = viewer->model()->index(row, 0, index);
        return index;
    }
    // Enabling is computed for this viewer just before each item is read, so every check sees the
    // window's current rows, selection and path.
    bool enabled(const char *item)
    {
        MenuBar1 &menus = app().menuBar1();
        menus.enableMenuItems(viewer);
        return menus.item(QString::fromLatin1(item))->isEnabled();
    }
    // The window grows by the gap between the wanted content size and the current one. For
    // example, a 640x520 window with 600x480 content becomes 640x540 for 600x500. The content is
    // then set directly so its size is exact.
    void resizeContent(int width, int height)
    {
        QWidget *content = viewer->centralWidget();
        viewer->resize(viewer->width() + width - content->width(), viewer->height() + height - content->height());
        content->resize(width, height);
    }

    WindowJSONtree *viewer = nullptr;
};

TEST_F(JsonViewerWindowTest, ADocumentShowsItsFirstLevelAndTitlesTheWindow)
{
    // The root comes up already expanded, so its members show without any click; the bare name
    // "devs" gains ".json" in the title.
    EXPECT_TRUE(viewer->FillInJSONdata(kLoksJson, QStringLiteral("devs")));
    EXPECT_EQ(shownRows(), QStringList({QStringLiteral("{2}"), QStringLiteral("  \"loks\": [3]"),
                                        QStringLiteral("  \"speed\": 12")}));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("devs.json"));
    EXPECT_EQ(viewer->documentText(), kLoksJson);
    EXPECT_EQ(viewer->thisFileType(), QStringLiteral("json"));

    // A request path keeps its own full stop, folders included.
    viewer->FillInJSONdata(QStringLiteral("[]"), QStringLiteral("/app/api/loks.json"));
    // A name that already has a full stop is used as it is.
    EXPECT_EQ(shownRows(), QStringList({QStringLiteral("[0]")}));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("/app/api/loks.json"));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(JsonViewerWindowTest, AFailedParseIsReportedAndKeepsTreeTextAndTitle)
{
    // A new window keeps its new-window values; activation titles it so.
    EXPECT_FALSE(viewer->FillInJSONdata(QStringLiteral("{\"a\": }"), QStringLiteral("broken")));
    // After a failed first load the window keeps its new-window state: it has no rows, and the
    // heading step gives the new-file title. The error message names the file with ".json" added.
    viewer->AdjustHeadingsToLanguage();
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("New file."));
    EXPECT_EQ(viewer->model()->rowCount(), 0);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages.constFirst().startsWith(
        QStringLiteral("WindowJSONtree.FillInJSONdata, file: broken.json: ")))
        << presenter->messages.constFirst().toStdString();

    viewer->FillInJSONdata(kLoksJson, QStringLiteral("loks.json"));
    const QStringList before = shownRows();
    // A bad text after a good one changes nothing but the message count: rows, kept text, name and
    // title all stay.
    EXPECT_FALSE(viewer->FillInJSONdata(QStringLiteral("[1,"), QStringLiteral("other")));
    EXPECT_EQ(shownRows(), before);
    EXPECT_EQ(viewer->documentText(), kLoksJson);
    EXPECT_EQ(viewer->thisFileName(), QStringLiteral("loks.json"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("loks.json"));
    EXPECT_EQ(presenter->messages.size(), 2);
}

TEST_F(JsonViewerWindowTest, ReExpandingShowsTheSameRowsWithDeeperFoldersClosedAndEditsGone)
{
    QAbstractItemModelTester tester(viewer->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    viewer->FillInJSONdata(kLoksJson, QStringLiteral("loks.json"));
    QTreeView *list = viewer->ListboxJSONTree;
    // The outer folder must be expanded first, because the model makes the inner row only then.
    list->expand(rowAt({0, 0}));
    list->expand(rowAt({0, 0, 1}));
    const QStringList opened = shownRows();
    EXPECT_EQ(opened, QStringList({QStringLiteral("{2}"), QStringLiteral("  \"loks\": [3]"), QStringLiteral("    1"),
                                   QStringLiteral("    {2}"), QStringLiteral("      \"f\": [1]"),
                                   QStringLiteral("      \"name\": \"BR 86\""), QStringLiteral("    3"),
                                   QStringLiteral("  \"speed\": 12")}));
    viewer->model()->setData(rowAt({0, 0, 0}), QStringLiteral("edited"));
    EXPECT_EQ(rowAt({0, 0, 0}).data().toString(), QStringLiteral("edited"));

    // Collapsing in the view reaches the model, which drops the children.
    list->collapse(rowAt({0, 0}));
    EXPECT_EQ(viewer->model()->rowCount(rowAt({0, 0})), 0);
    list->expand(rowAt({0, 0}));
    // After re-expanding, the rows are rebuilt from the value: "edited" is back to 1, and the
    // object row is closed again, since its old expanded state belonged to rows that no longer
    // exist.
    EXPECT_EQ(shownRows(), QStringList({QStringLiteral("{2}"), QStringLiteral("  \"loks\": [3]"),
                                        QStringLiteral("    1"), QStringLiteral("    {2}"), QStringLiteral("    3"),
                                        QStringLiteral("  \"speed\": 12")}));
    EXPECT_FALSE(list->isExpanded(rowAt({0, 0, 1})));
    // Edits never reach the kept text.
    EXPECT_EQ(viewer->documentText(), kLoksJson);
}

TEST_F(JsonViewerWindowTest, TheListFillsTheWindowAboveTheButtonStrip)
{
    viewer->show();
    resizeContent(600, 500);
    // With 500 pixels of content, the list takes 465 and leaves the bottom strip for the border
    // line at 466 and the 29-pixel buttons from 469, which end at 498.
    EXPECT_EQ(viewer->ListboxJSONTree->size(), QSize(600, 465));
    EXPECT_EQ(viewer->CanvasBorder->y(), 466);
    const int lefts[] = {12, 52, 87, 122};
    for (int i = 0; i < WindowJSONtree::kTaskButtons; ++i) {
        EXPECT_EQ(viewer->BevelButtonTasks[size_t(i)]->geometry(), QRect(lefts[i], 469, 35, 29)) << i;
        EXPECT_EQ(viewer->BevelButtonTasks[size_t(i)]->objectName(), QStringLiteral("BevelButtonTasks_%1").arg(i));
    }
    // At width 600 the column is the list width less the margin of 5; the static helper applies
    // that rule and returns the width it set as text.
    EXPECT_EQ(viewer->ListboxJSONTree->columnWidth(0), 595);
    EXPECT_EQ(WindowJSONtree::AdjustListBoxColumnWidthToListBoxWidth(viewer->ListboxJSONTree, 100, 5),
              QStringLiteral("595"));

    resizeContent(100, 300);
    // At a content width of 100 the column stays 100 rather than 95, and the helper gives an empty
    // string when it has no list.
    EXPECT_EQ(viewer->ListboxJSONTree->columnWidth(0), 100);
    EXPECT_EQ(WindowJSONtree::AdjustListBoxColumnWidthToListBoxWidth(nullptr, 100, 5), QString());
}

TEST_F(JsonViewerWindowTest, MenuItemsFollowRowsSelectionAndSavePath)
{
    // With no rows there is nothing to select, copy or save, while the window-independent items
    // stay on.
    EXPECT_FALSE(enabled("EditSelectAll"));
    EXPECT_FALSE(enabled("FileSaveAs"));
    EXPECT_FALSE(enabled("EditCopy"));
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileClose"));
    EXPECT_TRUE(enabled("AboutMenuItem"));
    EXPECT_TRUE(enabled("PreferencesMenuItem"));
    EXPECT_TRUE(enabled("ViewZoomIn"));

    viewer->FillInJSONdata(kLoksJson, QStringLiteral("loks.json"));
    EXPECT_TRUE(enabled("EditSelectAll"));
    EXPECT_TRUE(enabled("FileSaveAs"));
    EXPECT_FALSE(enabled("EditCopy"));
    // Row {0, 1} is "speed"; any selected row turns Copy on.
    viewer->ListboxJSONTree->selectionModel()->select(rowAt({0, 1}), QItemSelectionModel::Select);
    EXPECT_TRUE(enabled("EditCopy"));
    // Modified but never saved: no path, so Save as only.
    viewer->MarkChanged(true);
    // Save needs a path from an earlier save, so a changed but never-saved document still has only
    // Save As.
    EXPECT_FALSE(enabled("FileSave"));
}

TEST_F(JsonViewerWindowTest, CopyPutsTheShownSelectedRowsOnTheClipboard)
{
    viewer->FillInJSONdata(kLoksJson, QStringLiteral("loks.json"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A known earlier text shows whether Copy wrote anything.
    clipboard->setText(QStringLiteral("before"));

    viewer->menuAction(QStringLiteral("EditCopy"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("before")); // nothing selected

    viewer->ListboxJSONTree->selectionModel()->select(rowAt({0, 1}), QItemSelectionModel::Select);
    viewer->menuAction(QStringLiteral("EditCopy"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("\"speed\": 12"));

    viewer->ListboxJSONTree->expand(rowAt({0, 0}));
    // Select All picks every shown row, so the expanded "loks" children are included but the
    // closed object's members are not. Each row is copied without indent and ends with a carriage
    // return (13), including the last.
    viewer->menuAction(QStringLiteral("EditSelectAll"));
    viewer->menuAction(QStringLiteral("EditCopy"));
    const QChar cr(13);
    EXPECT_EQ(clipboard->text(), QStringList({QStringLiteral("{2}"), QStringLiteral("\"loks\": [3]"),
                                              QStringLiteral("1"), QStringLiteral("{2}"), QStringLiteral("3"),
                                              QStringLiteral("\"speed\": 12")})
                                         .join(cr)
                                     + cr);

    // Only a known action on a real list is handled; an unknown name, an empty name or a null list
    // each returns false.
    EXPECT_FALSE(viewer->UnifiedCMMAction(QStringLiteral("Paste"), viewer->ListboxJSONTree));
    EXPECT_FALSE(viewer->UnifiedCMMAction(QString(), viewer->ListboxJSONTree));
    EXPECT_FALSE(viewer->UnifiedCMMAction(app().menuBar1().item(QStringLiteral("EditCopy"))->text(), nullptr));
}

TEST_F(JsonViewerWindowTest, TextSizeAndHelpTasks)
{
    QTreeView *list = viewer->ListboxJSONTree;
    // Each step changes the size by one point: zoom in gives 13, then the smaller-text button and
    // zoom out give 12 and then 11.
    EXPECT_EQ(list->font().pointSizeF(), 12.0);
    viewer->menuAction(QStringLiteral("ViewZoomIn"));
    EXPECT_EQ(list->font().pointSizeF(), 13.0);
    viewer->BevelButtonTasks[WindowJSONtree::kTaskSmallerText]->click();
    viewer->menuAction(QStringLiteral("ViewZoomOut"));
    EXPECT_EQ(list->font().pointSizeF(), 11.0);
    for (int i = 0; i < 20; ++i)
        viewer->ThisBevelButtonTask(WindowJSONtree::kTaskSmallerText);
    // Twenty steps down from 11 stop at 1 point, which works as the floor.
    EXPECT_EQ(list->font().pointSizeF(), 1.0);
    // An unknown task number must be ignored without effect.
    viewer->ThisBevelButtonTask(99); // no such task

    viewer->BevelButtonTasks[WindowJSONtree::kTaskHelp]->click();
    WindowHelp *help = WindowHelp::instance();
    EXPECT_TRUE(help->isVisible());
    // The help button opens the shared help window on its second tab.
    EXPECT_EQ(help->TabPanelHelp->currentIndex(), 1);

    // Help tags come with activation, in the current language.
    viewer->AdjustHelpTagsToLanguage();
    // Tooltips and icons are filled in by the help-tag step, not at creation.
    EXPECT_EQ(viewer->BevelButtonTasks[0]->toolTip(), QStringLiteral("Reload JSON file from CS3"));
    EXPECT_EQ(viewer->BevelButtonTasks[3]->toolTip(), QStringLiteral("show help window"));
    EXPECT_FALSE(viewer->BevelButtonTasks[0]->icon().isNull());
}

TEST_F(JsonViewerWindowTest, TheModifiedMarkSurvivesRetitlingAndMarksTheStartWindow)
{
    viewer->FillInJSONdata(kLoksJson, QStringLiteral("devs"));
    viewer->MarkChanged(true);
    // The mark is a space and a dot after the name; it must survive a retitle, show on the main
    // window too, and go away again when cleared.
    const QString marked = QStringLiteral("devs.json ") + Sonderzeichen::cDot;
    EXPECT_EQ(viewer->windowTitle(), marked);
    EXPECT_TRUE(WindowMain::instance()->windowTitle().endsWith(Sonderzeichen::cDot));
    viewer->AdjustHeadingsToLanguage();
    EXPECT_EQ(viewer->windowTitle(), marked);
    viewer->MarkChanged(false);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("devs.json"));
}

TEST_F(JsonViewerWindowTest, CloseDestroysTheWindowAndQuittingAsksNothing)
{
    viewer->FillInJSONdata(kLoksJson, QStringLiteral("devs"));
    viewer->MarkChanged(true);
    // A changed JSON viewer does not hold up quitting; the presenter records no save question.
    EXPECT_TRUE(m_app->requestQuit());
    EXPECT_TRUE(presenter->events.filter(QStringLiteral("ask save")).isEmpty());

    QPointer<WindowJSONtree> watched = viewer;
    viewer->menuAction(QStringLiteral("FileClose"));
    // Close deletes the window with a deferred delete, so the pointer turns null only after those
    // posted events are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

} // namespace
