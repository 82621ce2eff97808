/*
 * Tests how the recent-files list grows, shrinks and empties, first on a bare RecentFiles object
 * and then through the app's menu. Each add takes a path, whether it goes on top or at the end,
 * and a limit. Path matching ignores letter case. Clearing keeps the slots as placeholders that
 * later adds fill again, and the changed signal fires only when the list really differs. The
 * app-level tests drive the same list through gMenuSizeRecentFiles, RecentFileMenuAdd and the
 * clear command, whose placeholder caption follows the language set when clearing.
 */
#include "backup/RecentFiles.h"
#include "core/MenuBar1.h"
#include "core/MenuItemArray.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One add call: the path, and whether it goes on top, as for an opened document, or is appended,
// as for a stored one.
struct Step
{
    QString path;
    bool toTop;
};

// Joins each entry's tag with commas, writing "-" for an empty slot. A new list already holds one
// empty slot, so "limit 0 appends nothing" yields "-".
QString tagsOf(const RecentFiles &list)
{
    QStringList tags;
    for (const RecentFiles::Entry &entry : list.entries())
        tags << (entry.tag.isEmpty() ? QStringLiteral("-") : entry.tag);
    return tags.join(u',');
}

} // namespace

TEST(RecentFilesTest, AddingFollowsTheMenuRules)
{
    struct Case
    {
        const char *name;
        qint64 limit;
        QList<Step> steps;
        QString expected; // every entry's tag, "-" for an empty one
    };
    // Traced: with limit 3, adding A, B and C, then D on top, gives D,C,B. With limit 2, appending
    // A and B, then "a", which matches A ignoring case, and C, which finds the list full, gives
    // A,B. A limit of 0 or below appends nothing, but an add on top replaces the first entry.
    const QList<Case> cases{
        {"opened documents go on top", 15, {{"A", true}, {"B", true}, {"C", true}}, "C,B,A"},
        {"opening a listed one moves it up", 15, {{"A", true}, {"B", true}, {"C", true}, {"A", true}}, "A,C,B"},
        {"other letter case moves it and takes the new spelling", 15,
         {{"/d/A", true}, {"/d/B", true}, {"/D/a", true}}, "/D/a,/d/B"},
        {"full list drops the last", 3, {{"A", true}, {"B", true}, {"C", true}, {"D", true}}, "D,C,B"},
        {"stored entries append, repeats and overflow dropped", 2,
         {{"A", false}, {"B", false}, {"a", false}, {"C", false}}, "A,B"},
        {"appending a listed one changes nothing", 15, {{"A", false}, {"B", false}, {"A", false}}, "A,B"},
        {"empty path ignored", 15, {{"", true}, {"", false}, {"A", false}}, "A"},
        {"limit 0 appends nothing", 0, {{"A", false}}, "-"},
        {"limit 0 on top replaces the first", 0, {{"A", true}, {"B", true}}, "B"},
        {"limit 1 on top replaces the first", 1, {{"A", true}, {"B", true}}, "B"},
        {"negative limit", -4, {{"A", false}, {"B", true}}, "B"},
    };
    // Each case starts from a fresh list, with the case's limit passed on every step.
    for (const Case &c : cases) {
        RecentFiles list;
        for (const Step &step : c.steps)
            list.add(step.path, step.toTop, c.limit);
        EXPECT_EQ(tagsOf(list), c.expected) << c.name;
    }
}

TEST(RecentFilesTest, EntriesBeyondALoweredLimitStayUntouched)
{
    RecentFiles list;
    for (const char *path : {"A", "B", "C", "D", "E"})
        list.add(QString::fromLatin1(path), false, 15);
    // F goes on top with limit 3 over A..E. The entries inside the limit shift down and C falls
    // out, while D and E beyond the limit stay, giving F,A,B,D,E.
    list.add(QStringLiteral("F"), true, 3);
    EXPECT_EQ(tagsOf(list), QStringLiteral("F,A,B,D,E"));
    // The count is already past 3, so an append with limit 3 changes nothing.
    list.add(QStringLiteral("G"), false, 3);
    EXPECT_EQ(tagsOf(list), QStringLiteral("F,A,B,D,E"));
}

TEST(RecentFilesTest, ClearingEmptiesEveryEntryAndTheNextAddReusesThem)
{
    RecentFiles list;
    for (const char *path : {"A", "B", "C"})
        list.add(QString::fromLatin1(path), true, 15);
    // The slots remain: the count stays 3. The first slot becomes a disabled but visible
    // placeholder with the given caption, the others are disabled and hidden, and no path is left.
    list.clearAll(QStringLiteral("keine"));

    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0).caption, QStringLiteral("keine"));
    EXPECT_FALSE(list.isEnabled(0));
    EXPECT_TRUE(list.isVisible(0));
    for (qsizetype i = 1; i < list.count(); ++i) {
        EXPECT_FALSE(list.isEnabled(i)) << i;
        EXPECT_FALSE(list.isVisible(i)) << i;
    }
    EXPECT_TRUE(list.paths().isEmpty());

    // The appended X takes the first empty slot, and Y on top pushes it down. The third slot stays
    // empty and hidden, so the count is still 3.
    list.add(QStringLiteral("/d/X.cs2"), false, 15);
    list.add(QStringLiteral("/d/Y.cs2"), true, 15);
    EXPECT_EQ(tagsOf(list), QStringLiteral("/d/Y.cs2,/d/X.cs2,-"));
    EXPECT_TRUE(list.isEnabled(0));
    EXPECT_FALSE(list.isVisible(2));
}

TEST(RecentFilesTest, CaptionIsTheFileNameOrThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A real file whose name has a space and "&".
    const QString existing = dir.filePath(QStringLiteral("Loks & Wagen.cs2"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    RecentFiles list;
    list.add(existing, false, 15);
    // Whether or not the file exists, a path with a file-name part shows that part in its own
    // letter case; a path ending in "/" has none and shows whole.
    list.add(QStringLiteral("/gone/away.CS2"), false, 15);
    list.add(QStringLiteral("/a/folder/"), false, 15);
    EXPECT_EQ(list.at(0).caption, QStringLiteral("Loks & Wagen.cs2"));
    EXPECT_EQ(list.at(1).caption, QStringLiteral("away.CS2"));
    EXPECT_EQ(list.at(2).caption, QStringLiteral("/a/folder/"));
}

TEST(RecentFilesTest, ChangesAreSignalledOnlyWhenSomethingChanged)
{
    RecentFiles list;
    // Adding A and B each change the list. An empty path, "a" matching A, and C against a full
    // list of two change nothing and send no signal, while clearing sends one.
    QSignalSpy spy(&list, &RecentFiles::changed);
    list.add(QStringLiteral("A"), false, 15);
    list.add(QStringLiteral("B"), true, 15);
    EXPECT_EQ(spy.count(), 2);
    list.add(QString(), true, 15);
    list.add(QStringLiteral("a"), false, 15);
    list.add(QStringLiteral("C"), false, 2);
    EXPECT_EQ(spy.count(), 2);
    list.clearAll(QStringLiteral("none"));
    EXPECT_EQ(spy.count(), 3);
}

using BackupAppTest = AppFixture;

TEST_F(BackupAppTest, RecentFileMenuFollowsTheCountSetting)
{
    // A fresh app shows a single "none" placeholder.
    EXPECT_EQ(app().recentFiles().count(), 1);
    EXPECT_EQ(app().recentFiles().at(0).caption, QStringLiteral("none"));

    // With gMenuSizeRecentFiles at 2, appending three paths keeps only A and B.
    app().gMenuSizeRecentFiles = 2;
    app().RecentFileMenuAdd(QStringLiteral("/d/A.cs2"), false);
    app().RecentFileMenuAdd(QStringLiteral("/d/B.cs2"), false);
    app().RecentFileMenuAdd(QStringLiteral("/d/C.cs2"), false);
    EXPECT_EQ(app().recentFiles().paths(), QStringList({QStringLiteral("/d/A.cs2"), QStringLiteral("/d/B.cs2")}));

    app().RecentFileMenuClearAll();
    EXPECT_TRUE(app().recentFiles().paths().isEmpty());
    EXPECT_EQ(app().recentFiles().at(0).caption, QStringLiteral("none"));
}

TEST_F(BackupAppTest, EmptiedListSaysSoInTheLanguageOfTheClearing)
{
    struct Case
    {
        const char *name;
        qint64 language;
        QString caption;
    };
    const Case cases[] = {
        {"German", 2, QStringLiteral("leer")},
        {"Polish", 25, QStringLiteral("pusty")},
        {"Japanese", 11, QStringLiteral("空")},
        {"an index without texts", 10, QStringLiteral("none")},
    };
    MenuBar1 &menus = app().menuBar1();
    MenuItemArray *recent = menus.array(QStringLiteral("FileOpenRecentFileItem"));
    ASSERT_NE(recent, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first adds a path, so the clearing has something to empty; the caption follows
        // the language set at the moment of clearing.
        app().RecentFileMenuAdd(QStringLiteral("/d/A.cs2"), true);
        app().gLanguage = c.language;
        // Triggered through the menu item, as a click would be.
        menus.item(QStringLiteral("FileOpenRecentFileClear"))->trigger();
        EXPECT_TRUE(app().recentFiles().paths().isEmpty());
        ASSERT_NE(recent->item(0), nullptr);
        EXPECT_EQ(recent->item(0)->text(), c.caption);
        // The placeholder carries an empty tag, so choosing it opens no file.
        EXPECT_TRUE(recent->tag(0).toString().isEmpty()) << "the empty item opens nothing";
    }
}
