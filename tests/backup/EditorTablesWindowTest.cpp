// The editor window as a whole: the reset for a new document, the enabling of
// the menu items it handles, and the menu commands that are its own (the Edit
// items go to the command dispatcher, zoom to the text-size tasks, About and
// Preferences to their windows).
#include "EditorTablesSupport.h"

#include "core/MenuBar1.h"
#include "core/WindowMain.h"
#include "core/WindowPreferences.h"
#include "link/InterfaceCodes.h"

class EditorWindowTest : public EditorFixture
{
protected:
    // The menu items are enabled for the editor before each read, so every call reflects the
    // window's state at that moment.
    bool enabled(const char *item)
    {
        app().menuBar1().enableMenuItems(editor);
        return app().menuBar1().item(QString::fromLatin1(item))->isEnabled();
    }
    // The front window source is pointed at this editor, so the dispatched item is handled by it.
    void choose(const char *item)
    {
        app().menuBar1().setFrontWindowSource([this] { return editor; });
        app().menuBar1().dispatch(QString::fromLatin1(item));
    }
};

TEST_F(EditorWindowTest, SaveIsOfferedForAModifiedDocumentThatHasAFile)
{
    openFixture("magnetartikel.cs2");
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileSaveAs"));
    typeInto(editor->ListBox1, 0, column(editor->ListBox1, "name"), QStringLiteral("Ausfahrt"));
    EXPECT_TRUE(enabled("FileSave"));
    // A document without a file is saved with Save as only.
    editor->thisAbsolutePath.clear();
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileSaveAs"));
}

TEST_F(EditorWindowTest, EditItemsFollowTheListTheMouseWasLastPressedIn)
{
    openFixture("lokomotive.cs2");
    // Before any click in a list these five items are off, while select all, paste and zoom in are
    // on.
    for (const char *item : {"EditCopy", "EditCut", "EditClear", "EditShowInWindow", "EditShowInM4CVWin"})
        EXPECT_FALSE(enabled(item)) << item;
    EXPECT_TRUE(enabled("EditSelectAll"));
    EXPECT_TRUE(enabled("EditPaste"));
    EXPECT_TRUE(enabled("ViewZoomIn"));

    clickCell(editor->ListBox1, 0, 0, 3);
    for (const char *item : {"EditCopy", "EditCut", "EditClear", "EditShowInWindow", "EditShowInM4CVWin"})
        EXPECT_TRUE(enabled(item)) << item;

    // The sub-entry table of "Leer" is empty and nothing is selected there.
    clickCell(editor->ListBox1, 2, 0, 3);
    // The click at 5,5 in the empty function table of "Leer" hits no row but gives that table the
    // focus.
    QTest::mouseClick(editor->ListBoxSub[0]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(editor->focusList(), editor->ListBoxSub[0]);
    for (const char *item : {"EditCopy", "EditSelectAll", "EditCopyAllWithHeader", "EditShowInWindow"})
        EXPECT_FALSE(enabled(item)) << item;
    // The recalc item is off for a locomotive file; it is checked below with the file type
    // GleisbildSeite.
    EXPECT_FALSE(enabled("EditRecalcSensorAddr"));
}

TEST_F(EditorWindowTest, ShowInWindowNeedsALocomotiveFileAndUndoAStoredElement)
{
    openFixture("magnetartikel.cs2");
    clickCell(editor->ListBox1, 0, 0, 3);
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_FALSE(enabled("EditShowInWindow"));
    EXPECT_FALSE(enabled("EditShowInM4CVWin"));

    const struct
    {
        qint64 line;
        bool offered;
    } undo[] = {{-1, false}, {-99, true}, {0, true}, {3, true}, {-2, false}};
    for (const auto &c : undo) {
        editor->thisUndoLine = c.line;
        EXPECT_EQ(enabled("EditUndo"), c.offered) << c.line;
    }
    // Setting it back to -1 turns undo off again before the file type is changed.
    editor->thisUndoLine = -1;

    editor->thisFileType = QStringLiteral("GleisbildSeite");
    EXPECT_TRUE(enabled("EditRecalcSensorAddr"));
}

TEST_F(EditorWindowTest, AResetEmptiesTheWholeDocumentAndTheWindowsState)
{
    openFixture("lokomotive.cs2");
    editor->ListBox1->selectRow(0);
    clickCell(editor->ListBoxSub[0], 0, 0, 3);
    typeInto(editor->ListBoxSub[0], 0, 0, QStringLiteral("9"));
    editor->thisUndoLine = 0;
    ASSERT_TRUE(editor->isModified());
    // This protocol decides the syntax the reset picks: TCP gives kSyntaxTcp, and -1 below gives
    // kSyntaxUdp.
    app().gEthernetProtocol = kProtocolTcp;

    // The reset clears the document, path, file type, undo line and shown entry, and names the
    // window as a new file.
    editor->InitMyValues();
    EXPECT_FALSE(editor->isModified());
    EXPECT_FALSE(editor->windowTitle().contains(QStringLiteral("\u2022")));
    EXPECT_EQ(editor->thisUndoLine, -1);
    EXPECT_EQ(editor->focusList(), editor->ListBox1);
    EXPECT_EQ(editor->pSyntax, kSyntaxTcp);
    EXPECT_TRUE(editor->thisAbsolutePath.isEmpty());
    EXPECT_TRUE(editor->thisFileType.isEmpty());
    EXPECT_EQ(editor->thisFileName, App::LanguageStringNewFile());
    EXPECT_EQ(editor->entryModel()->rowCount(), 0);
    EXPECT_TRUE(editor->document().preface().isEmpty());
    EXPECT_TRUE(editor->document().blocks().isEmpty());
    EXPECT_TRUE(editor->ListBoxSub[0]->isHidden());
    EXPECT_EQ(editor->shownEntryRow(), -1);

    app().gEthernetProtocol = -1;
    editor->InitMyValues();
    EXPECT_EQ(editor->pSyntax, kSyntaxUdp);
}

TEST_F(EditorWindowTest, ZoomAboutAndPreferencesAreTheWindowsOwnCommands)
{
    openFixture("lokomotive.cs2");
    const qreal size = editor->ListBox1->font().pointSizeF();
    choose("ViewZoomIn");
    // Each zoom step changes the font of both tables by one point, so one in and two out leave one
    // point less than at the start.
    EXPECT_EQ(editor->ListBox1->font().pointSizeF(), size + 1);
    EXPECT_EQ(editor->ListBoxSub[0]->font().pointSizeF(), size + 1);
    choose("ViewZoomOut");
    choose("ViewZoomOut");
    EXPECT_EQ(editor->ListBox1->font().pointSizeF(), size - 1);

    app().gWindowMainIsVisible = false;
    choose("AboutMenuItem");
    EXPECT_TRUE(WindowMain::instance()->isVisible());
    // The About item shows the main window yet leaves gWindowMainIsVisible false.
    EXPECT_FALSE(app().gWindowMainIsVisible);

    choose("PreferencesMenuItem");
    EXPECT_TRUE(WindowPreferences::instance()->isVisible());
}
