/*
 * Tests the drag-reorder switch of ListBoxExt, reached through its contextual menu. The fixture
 * wires the list as a window would: onConstructContextualMenu adds the edit entries and the
 * drag-reorder item. onContextualMenuAction offers each chosen entry first to
 * DragReorderContextualAction, which is true only for the list's own item, and collects any other
 * entry in otherChoices. The test presenter records the captions of each menu shown and answers
 * with the preset choice, so a right click completes within the call. The mode is off at first.
 * Switching it on sets InternalMove with dragging and drops enabled.
 */
#include "support/AppFixture.h"

#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

// A shown list whose contextual menu holds the edit entries and the drag-reorder
// item, and whose chosen entries go back to the list, as a window wires them.
class ListBoxBasicTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        list = std::make_unique<ListBoxExt>();
        list->resize(240, 160);
        for (const char *row : {"a", "b", "c"})
            list->AddRow(QString::fromLatin1(row));
        // The row and column arguments are ignored, so every right click builds the same menu.
        list->onConstructContextualMenu = [this](QMenu &base, int, int) {
            list->SetupContextualMenuCopyClearCutSelect(&base);
            list->SetupContextualMenuEnableDragReorder(&base);
        };
        list->onContextualMenuAction = [this](QAction *item) {
            // Only an action the list does not claim reaches otherChoices; a switch of mode is not
            // recorded there.
            if (!list->DragReorderContextualAction(item))
                otherChoices << item->text();
        };
        list->show();
        // Waiting for exposure gives visualItemRect a laid-out viewport, so the clicks in
        // contextualClick land on row 0.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    void TearDown() override
    {
        // The list goes before the application fixture is torn down.
        list.reset();
        AppFixture::TearDown();
    }

    // A right click on the first row, choosing the entry captioned choice
    // (none: the menu is dismissed); returns the captions the menu showed.
    QStringList contextualClick(const QString &choice = {})
    {
        if (!choice.isEmpty())
            presenter->menuChoices = {choice};
        const QPoint onRow = list->visualItemRect(list->rowItem(0)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, onRow);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, onRow);
        // Returns the captions of the latest menu shown, or an empty list if no menu appeared.
        return presenter->shownMenus.isEmpty() ? QStringList() : presenter->shownMenus.last();
    }

    std::unique_ptr<ListBoxExt> list;
    QStringList otherChoices;
};

TEST_F(ListBoxBasicTest, TheItemNamesTheModeItSwitchesToAndChoosingItSwitches)
{
    const QString toDrag = QStringLiteral("Set mode 'enable drag reordering of the list'");
    const QString toEditing = QStringLiteral("Set mode 'full editing'");
    app().gLanguage = 0;
    EXPECT_FALSE(list->EnableDragReorder()) << "a list starts without drag reordering";
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::NoDragDrop);

    const QString selectAll = app().menuBar1().item(QStringLiteral("EditSelectAll"))->text();
    // The menu must hold exactly Select All, a separator recorded as "-", and the drag item, in
    // that order.
    EXPECT_EQ(contextualClick(toDrag), QStringList({selectAll, QStringLiteral("-"), toDrag}));
    EXPECT_TRUE(list->EnableDragReorder());
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_TRUE(list->dragEnabled());
    EXPECT_TRUE(list->acceptDrops());

    // With the mode now on, the same item offers to switch back to full editing.
    EXPECT_EQ(contextualClick().last(), toEditing);
    EXPECT_TRUE(list->EnableDragReorder()) << "a dismissed menu switches nothing";

    EXPECT_EQ(contextualClick(toEditing).last(), toEditing);
    EXPECT_FALSE(list->EnableDragReorder());
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_FALSE(list->dragEnabled());

    // The edit entries still go their own way.
    contextualClick(selectAll);
    // Select All went to otherChoices, and the mode stays as it was.
    EXPECT_EQ(otherChoices, QStringList({selectAll}));
    EXPECT_FALSE(list->EnableDragReorder());
}

TEST_F(ListBoxBasicTest, TheItemTakesTheLanguageInForceWhenTheMenuIsBuilt)
{
    app().gLanguage = 2;
    const QString toDrag = QStringLiteral("Setze Modus 'Neuordnen per Mausverschiebung'");
    EXPECT_EQ(contextualClick(toDrag).last(), toDrag);
    EXPECT_TRUE(list->EnableDragReorder());
    // The captions are looked up again for each menu, so changing gLanguage between clicks changes
    // the next menu.
    app().gLanguage = 11;
    EXPECT_EQ(contextualClick().last(), QStringLiteral("完全のリストの編集を有効にします"));
}

TEST_F(ListBoxBasicTest, DraggedRowsLandBetweenRowsNeverInsideOne)
{
    list->SetEnableDragReorder(true);
    list->AddRow(QStringLiteral("added while on"));
    // Rows added or inserted while the mode is on must get the same flags as the rows already
    // there.
    list->InsertRow(0, QStringLiteral("inserted"));
    ASSERT_EQ(list->ListCount(), 5);
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        const Qt::ItemFlags flags = list->rowItem(row)->flags();
        // Every row is draggable but no row accepts a drop, so a dropped row can only fall between
        // rows.
        EXPECT_FALSE(flags.testFlag(Qt::ItemIsDropEnabled)) << row;
        EXPECT_TRUE(flags.testFlag(Qt::ItemIsDragEnabled)) << row;
    }

    QMenu menu;
    menu.addAction(QStringLiteral("Set mode 'full editing'"));
    // A foreign action with the very same caption does not switch, so the item is recognised by
    // identity and not by text. nullptr is refused as well.
    EXPECT_FALSE(list->DragReorderContextualAction(menu.actions().first()))
        << "only the list's own item switches, whatever another entry says";
    EXPECT_FALSE(list->DragReorderContextualAction(nullptr));
    EXPECT_TRUE(list->EnableDragReorder());
}
