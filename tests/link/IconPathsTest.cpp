// The search paths for locomotive pictures: the list's build from the fixed rows
// and the stored copy, finding rows by key, the walk through a CS3's device
// list, and the list's contextual menu.
#include "support/AppFixture.h"

#include "core/Exceptions.h"
#include "core/MenuBar1.h"
#include "link/DeviceListIconPaths.h"
#include "link/WindowUDPSetup.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// Fixture around the setup window's icon-path list and the three parallel stored arrays (names,
// paths, use flags) that the list is built from.
class IconPathsTest : public AppFixture
{
public:
    // Writes one stored slot across all three arrays at once; the build test clears slots 0 to 9
    // with this before each case, so nothing from an earlier case is left over.
    void store(std::size_t slot, const QString &name, const QString &path, bool use)
    {
        app().gCS3IconPathsNames[slot] = name;
        app().gCS3IconPathsPaths[slot] = path;
        app().gCS3IconPathsUseIt[slot] = use;
    }

protected:
    // Goes through the window's shared instance, so every helper and test step works on the same
    // list.
    WindowUDPSetup &window() { return *WindowUDPSetup::instance(); }
    ListBoxExt &list() { return *window().ListBoxIconPaths; }

    // Each row as "use|name|shown path|key".
    QStringList rows()
    {
        QStringList texts;
        // Column 0 becomes "x" or "-" from its check box; the key is the tag of column 2, kept
        // apart from the shown text so a test can see when the two differ.
        for (qint64 row = 0; row < list().ListCount(); ++row) {
            texts << QStringList{list().CellCheck(row, 0) ? QStringLiteral("x") : QStringLiteral("-"),
                                 list().Cell(row, 1), list().Cell(row, 2), list().CellTag(row, 2).toString()}
                         .join(QLatin1Char('|'));
        }
        return texts;
    }

    // Takes the caption from the menu bar item rather than a literal, so the menu checks follow
    // whatever text those items carry.
    static QString caption(const char *item)
    {
        return app().menuBar1().item(QString::fromLatin1(item))->text();
    }
};

// Three rows the build always starts with, all checked, each with its shown path equal to its key.
const QStringList kFixedRows = {
    QStringLiteral("x|CS2 default|/icons/|/icons/"),
    QStringLiteral("x|CS3 default|/home/cs3/cs3data/lokicons|/home/cs3/cs3data/lokicons"),
    QStringLiteral("x|CS3 LGB|/home/cs3/cs3data/lokicons/LGB/|/home/cs3/cs3data/lokicons/LGB/"),
};

// Column layout and view modes the list gets before any rows are added: a check-box Use column, a
// plain Name column and an editable Path column.
TEST_F(IconPathsTest, ListShapeBeforeTheTexts)
{
    ListBoxExt &paths = list();
    EXPECT_EQ(paths.ColumnCount(), 3);
    EXPECT_EQ(paths.Heading(0), QStringLiteral("Use"));
    EXPECT_EQ(paths.Heading(1), QStringLiteral("Name"));
    EXPECT_EQ(paths.Heading(2), QStringLiteral("Path"));
    EXPECT_EQ(paths.columnWidth(0), 60);
    EXPECT_EQ(paths.columnWidth(1), 70);
    EXPECT_EQ(paths.columnType(0), ListBox::ColumnType::CheckBox);
    EXPECT_EQ(paths.columnType(1), ListBox::ColumnType::Default);
    EXPECT_EQ(paths.columnType(2), ListBox::ColumnType::Editable);
    EXPECT_EQ(paths.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(paths.dragDropMode(), QAbstractItemView::NoDragDrop);
}

TEST_F(IconPathsTest, BuildFromTheFixedRowsAndTheStoredSlots)
{
    struct Case {
        const char *name;
        std::function<void(IconPathsTest &)> storeSlots;
        QStringList expected;
    };
    // Traced outcomes: slot 0 holding "/icons/" renames row 0 and unchecks it; slot 3 holding an
    // upper-case form of the LGB path matches row 2, which keeps the fixed spelling; slots 9 and 4
    // come back as rows 3 and 4 in slot order, each showing the stored path plus "/cs3/lokicons"
    // with the bare stored path as key.
    const Case cases[] = {
        {"empty stored copy", [](IconPathsTest &) {}, kFixedRows},
        {"a stored fixed path renames its row in place",
         [](IconPathsTest &t) { t.store(0, QStringLiteral("Mine"), QStringLiteral("/icons/"), false); },
         {QStringLiteral("-|Mine|/icons/|/icons/"), kFixedRows[1], kFixedRows[2]}},
        {"a fixed path in another letter case is the same row",
         [](IconPathsTest &t) { t.store(3, QStringLiteral("LGB"), QStringLiteral("/HOME/cs3/cs3data/lokicons/lgb/"), false); },
         {kFixedRows[0], kFixedRows[1], QStringLiteral("-|LGB|/home/cs3/cs3data/lokicons/LGB/|/home/cs3/cs3data/lokicons/LGB/")}},
        {"other stored paths come back as device rows in slot order, empty slots skipped",
         [](IconPathsTest &t) {
             t.store(9, QStringLiteral("SD"), QStringLiteral("/media/sd"), true);
             t.store(4, QStringLiteral("USB"), QStringLiteral("/media/usb1"), false);
         },
         {kFixedRows[0], kFixedRows[1], kFixedRows[2], QStringLiteral("-|USB|/media/usb1/cs3/lokicons|/media/usb1"),
          QStringLiteral("x|SD|/media/sd/cs3/lokicons|/media/sd")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // App state persists between loop rounds, so without this the USB and SD slots of one case
        // would show up in the next.
        for (std::size_t slot = 0; slot < 10; ++slot)
            store(slot, QString(), QString(), false);
        c.storeSlots(*this);
        // Rebuilds the whole list from the fixed rows and the slots just stored.
        window().InitListboxIconPaths();
        EXPECT_EQ(rows(), c.expected);
    }
}

TEST_F(IconPathsTest, RowsAreFoundByTheirKeyWhateverTheShownPath)
{
    window().InitListboxIconPaths();
    // Appended as row 3 after the three fixed rows, with "/media/usb1" as its key.
    window().AddRowToListboxIconPaths(QStringLiteral("USB"), QStringLiteral("/media/usb1"), true);
    // An edit of the shown path changes neither the key nor how the row is found.
    list().SetCell(3, 2, QStringLiteral("/elsewhere"));

    // Lookup compares keys without regard to case. The shown device path, the edited text
    // "/elsewhere" and an empty string each give -1, because only keys are matched.
    EXPECT_EQ(window().GetRowListboxIconPaths(QStringLiteral("/icons/")), 0);
    EXPECT_EQ(window().GetRowListboxIconPaths(QStringLiteral("/MEDIA/USB1")), 3);
    EXPECT_EQ(window().GetRowListboxIconPaths(QStringLiteral("/media/usb1/cs3/lokicons")), -1);
    EXPECT_EQ(window().GetRowListboxIconPaths(QStringLiteral("/elsewhere")), -1);
    EXPECT_EQ(window().GetRowListboxIconPaths(QString()), -1);

    // The key is found case-insensitively and the use flag and name are replaced in place. The row
    // count stays 4, the edited shown path stays, and the key keeps its first spelling.
    window().SetRowListboxIconPaths(false, QStringLiteral("Stick"), QStringLiteral("/Media/Usb1"));
    EXPECT_EQ(list().ListCount(), 4);
    EXPECT_EQ(rows().at(3), QStringLiteral("-|Stick|/elsewhere|/media/usb1"));
}

TEST(DeviceListIconPathsTest, WalkFindsNamedStorageDevices)
{
    struct Case {
        const char *name;
        const char *json;
        QStringList found; // "name|path"
    };
    // Traced rules: type 65280 is accepted as a number or as text. A non-empty partition array
    // gives the mount point of its last object entry, skipping nulls. An empty partition array
    // gives devicePath, and with no devicePath "path" is used. A device path with a missing, null,
    // non-array or non-object-ended partition table gives nothing.
    const Case cases[] = {
        {"type as a number, device path with no partitions",
         R"([{"_typ":65280,"_name":"USB","devicePath":"/dev/sda","partitionTable":[]}])", {"USB|/dev/sda"}},
        {"type as text, the mount point of its partition",
         R"([{"_typ":"65280","_name":"USB","devicePath":"/dev/sda","partitionTable":[{"mountpoint":"/media/usb1"}]}])",
         {"USB|/media/usb1"}},
        {"the last object partition decides, null partitions passed over",
         R"([{"_typ":65280,"_name":"SD","devicePath":"/dev/mmc","partitionTable":[{"mountpoint":"/a"},null,{"mountpoint":"/b"},null]}])",
         {"SD|/b"}},
        {"a last partition without mount point gives no path",
         R"([{"_typ":65280,"_name":"USB","devicePath":"/dev/sda","partitionTable":[{"mountpoint":"/a"},{"size":5}]}])", {}},
        {"no device path: the value of path",
         R"([{"_typ":65280,"_name":"Net","path":"/mnt/share"}])", {"Net|/mnt/share"}},
        {"typ and name without underscore, and _typ of the text error falls back",
         R"([{"typ":65280,"name":"A","path":"/a"},{"_typ":"error","typ":65280,"_name":"B","path":"/b"}])",
         {"A|/a", "B|/b"}},
        {"a name of the text error counts as missing",
         R"([{"_typ":65280,"_name":"error","path":"/a"},{"_typ":65280,"path":"/b"}])", {}},
        {"null entries and null partition tables are passed over",
         R"([null,{"_typ":65280,"_name":"A","devicePath":"/dev/a","partitionTable":null},{"_typ":65280,"_name":"B","path":"/b"}])",
         {"B|/b"}},
        {"values of an unexpected kind are passed over",
         R"([5,"x",[1],{"_typ":65280,"_name":"A","devicePath":"/dev/a"},{"_typ":65280,"_name":"B","devicePath":"/dev/b","partitionTable":{}},{"_typ":65280,"_name":"C","devicePath":"/dev/c","partitionTable":[7,{"mountpoint":"/c"}]}])",
         {"C|/c"}},
        {"numbers beyond 64 bits have no text, like values of an unexpected kind",
         R"([{"_typ":65280,"_name":1e19,"path":"/a"},{"_typ":65280,"_name":-1e19,"path":"/b"},)"
         R"({"_typ":9e81,"_name":"X","path":"/x"},{"_typ":65280,"_name":"C","path":9223372036854775808},)"
         R"({"_typ":65280,"_name":-9223372036854775808,"path":4611686018427387904},{"_typ":65280,"_name":1.5,"path":"/d"}])",
         {"-9223372036854775808|4611686018427387904", "1.5|/d"}},
        {"an empty name or path names nothing",
         R"([{"_typ":65280,"_name":"","path":"/a"},{"_typ":65280,"_name":"B","path":""}])", {}},
        {"an empty list", "[]", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found;
        // Each accepted device is reported at once through the callback as name and path; the walk
        // returns nothing itself.
        DeviceListIconPaths::walk(QByteArray(c.json),
                                  [&found](const QString &name, const QString &path) { found << name + "|" + path; });
        EXPECT_EQ(found, c.found);
    }
}

TEST(DeviceListIconPathsTest, OtherTypesArePassedOverAmongTheFirstSixteenThenEndTheWalk)
{
    // Builds index entries of the accepted type named D0, D1 and so on, then one entry of type 1
    // and a final accepted entry "Last".
    auto listWithOtherTypeAt = [](int index) {
        QByteArray json = "[";
        for (int i = 0; i < index; ++i)
            json += QByteArray(R"({"_typ":65280,"_name":"D)") + QByteArray::number(i) + R"(","path":"/d)"
                    + QByteArray::number(i) + R"("},)";
        json += R"({"_typ":1,"_name":"Other","path":"/o"},{"_typ":65280,"_name":"Last","path":"/last"}])";
        return json;
    };
    for (int index : {15, 16}) {
        SCOPED_TRACE(index);
        QStringList names;
        DeviceListIconPaths::walk(listWithOtherTypeAt(index),
                                  [&names](const QString &name, const QString &) { names << name; });
        // Traced: at index 15, D0 to D14 give 15 names, Other is skipped and Last adds one for 16.
        // At index 16, D0 to D15 give 16 names and Other ends the walk, so Last is never reported.
        EXPECT_EQ(names.size(), index + (index < 16 ? 1 : 0));
        EXPECT_EQ(names.contains(QStringLiteral("Last")), index < 16);
        EXPECT_FALSE(names.contains(QStringLiteral("Other")));
    }
}

TEST(DeviceListIconPathsTest, TextThatIsNoDeviceListThrowsAfterTheDevicesFound)
{
    QStringList found;
    auto record = [&found](const QString &name, const QString &) { found << name; };
    // HTML is not JSON at all, and an unfinished array fails the same way. A lone object fails on
    // its type because the walk needs an array at the top.
    EXPECT_THROW(DeviceListIconPaths::walk("<!doctype html><html></html>", record), JSONException);
    EXPECT_THROW(DeviceListIconPaths::walk(R"({"_typ":65280,"_name":"A","path":"/a"})", record), TypeMismatchException);
    EXPECT_THROW(DeviceListIconPaths::walk(R"([{"_typ":65280,"_name":"A","path":"/a"},)", record), JSONException);
    // Even the inputs that open with a valid device report nothing, so the failure comes before
    // any callback runs.
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(IconPathsTest, ContextualMenuOffersClearAndCopyOnlyWithASelection)
{
    WindowUDPSetup &setup = window();
    setup.InitListboxIconPaths();
    const QString clear = caption("EditClear");
    const QString copy = caption("EditCopy");

    // With no row selected the menu gets no actions at all.
    QMenu none;
    setup.PopupMenuListBoxContextual(none, &list());
    EXPECT_TRUE(none.actions().isEmpty());

    list().SetListIndex(1);
    QMenu one;
    setup.PopupMenuListBoxContextual(one, &list());
    ASSERT_EQ(one.actions().size(), 2);
    EXPECT_EQ(one.actions().at(0)->text(), clear);
    EXPECT_EQ(one.actions().at(1)->text(), copy);

    // An empty or unknown caption is not handled, returns false and leaves all three rows in
    // place.
    EXPECT_FALSE(setup.UnifiedCMMAction(QString(), &list()));
    EXPECT_FALSE(setup.UnifiedCMMAction(QStringLiteral("Paste"), &list()));
    EXPECT_EQ(list().ListCount(), 3);
}

TEST_F(IconPathsTest, ContextualCopyAndClearThroughARightClick)
{
    WindowUDPSetup &setup = window();
    setup.InitListboxIconPaths();
    setup.show();
    // The window must be on screen before row geometry from the view is real enough to aim a click
    // at.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    setup.GroupBoxIconPaths->show();
    list().show();

    // Clicks the center of the row's cell in the viewport, so the menu opens through the real
    // mouse path. The fake presenter records the shown captions and picks the next queued choice.
    auto rightClickRow = [this](qint64 row) {
        const QRect cell = list().visualItemRect(list().rowItem(row));
        QTest::mouseClick(list().viewport(), Qt::RightButton, {}, cell.center());
    };

    // Rows 0 and 2 are selected, so the copied text holds both of their paths while the row count
    // stays at 3.
    list().SetSelected(0, true);
    list().SetSelected(2, true);
    presenter->menuChoices << caption("EditCopy");
    rightClickRow(2);
    ASSERT_FALSE(presenter->shownMenus.isEmpty());
    EXPECT_EQ(presenter->shownMenus.last(), (QStringList{caption("EditClear"), caption("EditCopy")}));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("/icons/")));
    EXPECT_TRUE(copied.contains(QStringLiteral("/home/cs3/cs3data/lokicons/LGB/")));
    EXPECT_EQ(list().ListCount(), 3);

    // Clear removes fixed rows like any other; the next build brings them back.
    list().SetListIndex(-1);
    // Selects every row so the chosen Clear empties the list.
    for (qint64 row = 0; row < 3; ++row)
        list().SetSelected(row, true);
    presenter->menuChoices << caption("EditClear");
    rightClickRow(1);
    EXPECT_EQ(list().ListCount(), 0);
    // On an empty list both actions still report the caption as handled and change nothing.
    EXPECT_TRUE(setup.UnifiedCMMAction(caption("EditClear"), &list()));
    EXPECT_TRUE(setup.UnifiedCMMAction(caption("EditCopy"), &list()));
    EXPECT_EQ(list().ListCount(), 0);

    // A fresh build restores the three fixed rows that Clear removed.
    setup.InitListboxIconPaths();
    EXPECT_EQ(rows(), kFixedRows);
}

TEST_F(IconPathsTest, NoReplyFromTheUnitChangesNothing)
{
    window().InitListboxIconPaths();
    // With no central unit answering, the fetch leaves the list as it was and gives the presenter
    // no event to show.
    window().GetIconPathsFromCS3();
    EXPECT_EQ(rows(), kFixedRows);
    EXPECT_TRUE(presenter->events.isEmpty());
}

} // namespace
