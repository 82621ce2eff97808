// The contextual menu of the editor's tables: which items it offers in the
// situations that decide them (judged on the entry table, whichever table was
// clicked), and that the chosen item runs its command on the clicked table in
// the language of the moment.
#include "EditorTasksSupport.h"

#include <QContextMenuEvent>

namespace {

// A track page with two elements, the first of kind s88kontakt and bound to article 5; this is the
// file whose menu is expected to end with the sensor-address recalculation item.
const QByteArray kTrackPage = "[gleisbildseite]\nversion\n .major=1\nelement\n .id=0x1\n .typ=s88kontakt\n .artikel=5\n"
                              "element\n .id=0x2\n .typ=gerade\n";
// Two entries of an accessory kind, for the case where the menu has no kind-specific item after
// the copy items.
const QByteArray kAccessories = "[magnetartikel]\nartikel\n .id=1\n .typ=std_rot\nartikel\n .id=2\n .typ=std_rot\n";

} // namespace

class EditorContextualTest : public EditorTasksFixture
{
protected:
    // A contextual click into a table, as the platform reports it.
    void rightClick(EditorTableView *view, int row = 0)
    {
        // visualRect gives an invalid rectangle when the row does not exist, as in an emptied
        // table.
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        // In that case the click falls back to a point just inside the viewport's corner, so the
        // event is still delivered and the menu logic still runs.
        const QPoint at = cell.isValid() ? cell.center() : QPoint(5, 5);
        // The event carries the viewport-local point and the same point mapped to screen
        // coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    }

    // Captions of item names, "-" for a separator, "lokinfo" for the load item.
    static QStringList captions(const QStringList &items)
    {
        QStringList texts;
        for (const QString &item : items) {
            if (item == QLatin1String("-"))
                texts << item;
            else if (item == QLatin1String("lokinfo"))
                texts << App::LanguageStringLoadLokinfoFromDataStream();
            else
                texts << caption(item.toLatin1().constData());
        }
        return texts;
    }
};

TEST_F(EditorContextualTest, TheMenuOffersWhatTheSituationAllows)
{
    // Each case sets up one situation and lists the menu it must produce, by item name, in order
    // and with separators.
    struct Case
    {
        const char *name;
        QByteArray file;
        QString fileName;
        bool keepUndo;
        bool emptyTable;
        QList<int> selected;
        bool clipboard;
        QStringList items;
    };
    const QList<Case> cases = {
        {"undo, a row selected, clipboard text, rows, lokomotive",
         locomotiveFile(3), QStringLiteral("lokomotive.cs2"), true, false, {0}, true,
         {"EditUndo", "-", "EditCut", "EditCopy", "EditClear", "EditPaste", "-", "EditSelectAll",
          "EditCopyAllWithHeader", "-", "lokinfo"}},
        {"nothing kept, nothing selected, clipboard text, rows, gleisbildseite",
         kTrackPage, QStringLiteral("seite.cs2"), false, false, {}, true,
         {"EditPaste", "-", "EditSelectAll", "EditCopyAllWithHeader", "-", "EditRecalcSensorAddr"}},
        {"undo, nothing selected, no clipboard text, rows, another kind",
         kAccessories, QStringLiteral("magnetartikel.cs2"), true, false, {}, false,
         {"EditUndo", "-", "EditSelectAll", "EditCopyAllWithHeader"}},
        {"undo, empty table, clipboard text",
         locomotiveFile(1), QStringLiteral("lokomotive.cs2"), true, true, {}, true,
         {"EditUndo", "-", "EditPaste"}},
        {"nothing kept, empty table, no clipboard text",
         locomotiveFile(1), QStringLiteral("lokomotive.cs2"), false, true, {}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.fileName, c.file);
        // A task run on row 0 leaves an undo step; with the one-entry locomotive file, task 3 is
        // what leaves the table empty. ClearUndo then drops the step for the cases that keep none.
        if (c.keepUndo || c.emptyTable) {
            pick(editor->ListBox1, {0});
            task(3);
            if (!c.keepUndo)
                editor->ClearUndo();
        }
        // The selection is made after the task, because the task may have changed it.
        pick(editor->ListBox1, c.selected);
        if (c.clipboard)
            setClipboardText(QStringLiteral("x"));
        else
            QGuiApplication::clipboard()->clear();

        // Menus are counted relative to what earlier cases already showed, since the presenter's
        // list is never reset between cases.
        const qsizetype shown = presenter->shownMenus.size();
        rightClick(editor->ListBox1);
        // An empty item list means no menu may appear at all, not an empty one.
        if (c.items.isEmpty()) {
            EXPECT_EQ(presenter->shownMenus.size(), shown) << "a menu without items is not shown";
            continue;
        }
        ASSERT_EQ(presenter->shownMenus.size(), shown + 1);
        // Captions are compared in order, separators included, in the current language.
        EXPECT_EQ(presenter->shownMenus.constLast(), captions(c.items));

        // The sub-entry tables offer the same menu, judged on the entry table.
        if (!editor->ListBoxSub[0]->isHidden()) {
            rightClick(editor->ListBoxSub[0]);
            ASSERT_EQ(presenter->shownMenus.size(), shown + 2);
            EXPECT_EQ(presenter->shownMenus.constLast(), captions(c.items));
        }
    }
}

TEST_F(EditorContextualTest, TheChosenItemActsOnTheClickedTable)
{
    openFixture("lokomotive.cs2");
    editor->ListBox1->selectRow(0);
    EditorTableView *functions = editor->ListBoxSub[0];
    pick(functions, {1});
    // Joins a row's cells with tabs, which is the text the copy item is expected to put on the
    // clipboard.
    const auto line = [functions](int row) {
        QStringList cells;
        for (int c = 0; c < functions->model()->columnCount(); ++c)
            cells << functions->model()->index(row, c).data().toString();
        return cells.join(QChar(9));
    };
    const QString second = line(1);

    // The presenter answers the next shown menu with this queued caption, so the right-click both
    // opens the menu and chooses the item.
    presenter->menuChoices << caption("EditCopy");
    rightClick(functions, 1);
    EXPECT_EQ(clipboardText(), second);

    presenter->menuChoices << caption("EditCut");
    rightClick(functions, 1);
    // The cut row leaves the function table and the document's record alike. The undo step is
    // bound to the function table, not to the entry table.
    EXPECT_EQ(functions->model()->rowCount(), 3);
    EXPECT_EQ(editor->thisUndoListbox, functions);
    EXPECT_EQ(editor->document().record(0, 0).size(), 3);
    EXPECT_TRUE(editor->isModified());

    // In another language the captions differ, and the dispatcher knows them.
    App::SetLanguage(2);
    // caption() is called after the switch, so it yields the new language's text. The dispatch
    // must accept it.
    presenter->menuChoices << caption("EditSelectAll");
    rightClick(functions, 0);
    EXPECT_EQ(selectedRows(functions), QList<int>({0, 1, 2}));
    presenter->menuChoices << caption("EditUndo");
    rightClick(functions, 0);
    // Undoing the cut brings the original second row back at row 1, cell for cell.
    EXPECT_EQ(line(1), second);
}
