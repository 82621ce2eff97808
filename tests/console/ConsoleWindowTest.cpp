// The console window: its opening state, the reply list with its edit actions
// and contextual menu, the menu enabling, the layout and the help button.
#include "support/AppFixture.h"

#include "console/WindowDirectSending.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "help/WindowHelp.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Every test gets the console singleton, hidden and with an empty reply list.
class ConsoleWindowTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        console = WindowDirectSending::instance();
    }

    ListBoxExt &list() const { return *console->ListBoxAntwort; }

    // Reads column 0 of every row, so the whole list can be compared in one expectation.
    QStringList rows() const
    {
        QStringList texts;
        for (qint64 row = 0; row < list().ListCount(); ++row)
            texts << list().Cell(row, 0);
        return texts;
    }

    // Captions are looked up in the menu bar by item name, so expectations follow whatever
    // language is current.
    static QString caption(const char *item) { return app().menuBar1().item(QLatin1String(item))->text(); }

    // Right-clicks the reply list and gives the captions of the menu shown
    // (none when no menu was shown).
    QStringList contextualMenu()
    {
        // shownMenus grows by one for each menu shown, so comparing its size before and after
        // tells whether this right-click opened a menu.
        const qsizetype before = presenter->shownMenus.size();
        QTest::mouseClick(list().viewport(), Qt::RightButton, {}, QPoint(5, 5));
        return presenter->shownMenus.size() > before ? presenter->shownMenus.constLast() : QStringList();
    }

    // Gives the content area (the window without its menu bar) this size.
    void resizeContent(int width, int height)
    {
        // The menu bar's height follows the width, so this takes a step more.
        for (int step = 0; step < 3; ++step) {
            // frame is the window size minus the content size. It is recomputed on each step
            // because a new width can rewrap the menu bar and change its height.
            const QSize frame = console->size() - console->centralWidget()->size();
            console->resize(QSize(width, height) + frame);
            QCoreApplication::processEvents();
        }
    }

    QSize contentSize() const { return console->centralWidget()->size(); }

    bool enabled(const char *item)
    {
        // The enabling is recomputed on each query, so the result reflects the console's current
        // rows, selection and typed text.
        app().menuBar1().enableMenuItems(console);
        return app().menuBar1().item(QLatin1String(item))->isEnabled();
    }

    WindowDirectSending *console = nullptr;
};

// The window opens hidden, in Hex mode, with no line-ending box checked, device type 2 and a 373
// by 360 content area both before and after show. Then each control's exact geometry is checked by
// object name.
TEST_F(ConsoleWindowTest, OpensHiddenInHexModeWithEveryControlInPlace)
{
    EXPECT_FALSE(console->isVisible());
    EXPECT_TRUE(console->RadioButtonHexASCII[1]->isChecked());
    EXPECT_FALSE(console->RadioButtonHexASCII[0]->isChecked());
    EXPECT_FALSE(console->CheckBoxAppendCR->isChecked());
    EXPECT_FALSE(console->CheckBoxAppendLF->isChecked());
    EXPECT_FALSE(console->CheckBoxAppendXOR->isChecked());
    EXPECT_FALSE(console->GetWaitingForReply());
    EXPECT_EQ(console->pDeviceType, 2);
    EXPECT_EQ(console->pProtocolType, 1) << "no Ethernet protocol chosen";
    EXPECT_TRUE(console->EditFieldSending->text().isEmpty());
    EXPECT_EQ(list().ListCount(), 0);
    EXPECT_EQ(contentSize(), QSize(373, 360));
    console->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(contentSize(), QSize(373, 360)) << "shown as well";

    struct Place
    {
        const char *name;
        QRect rect;
    };
    const Place places[] = {
        {"StaticHinweis", {10, 3, 342, 33}},       {"PushButtonSende", {10, 40, 69, 20}},
        {"EditFieldSending", {95, 39, 258, 32}},   {"StaticTextModus", {10, 78, 220, 20}},
        {"RadioButtonHexASCII_0", {235, 78, 50, 20}}, {"RadioButtonHexASCII_1", {295, 78, 50, 20}},
        {"CheckBoxAppendCR", {14, 103, 308, 20}},  {"PushButtonHelp", {323, 111, 26, 20}},
        {"CheckBoxAppendLF", {14, 123, 308, 20}},  {"CheckBoxAppendXOR", {14, 143, 330, 20}},
        {"ListBoxAntwort", {14, 175, 342, 173}},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        // The radio buttons are found through the object names with suffixes _0 and _1.
        const auto *control = console->findChild<QWidget *>(QLatin1String(p.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.rect);
    }

    // Over TCP the console counts protocol 0.
    console->close();
    m_app->gEthernetProtocol = 0;
    EXPECT_EQ(WindowDirectSending::instance()->pProtocolType, 0);
}

// ResponseToDataAvailable splits a reply at CR when that box is checked, otherwise at LF when that
// box is checked, otherwise not at all. A separator that ends the reply stays in the last row,
// empty rows between separators are kept, and only the last added row is left selected.
TEST_F(ConsoleWindowTest, RepliesSplitOnlyAtTheCheckedLineEnd)
{
    struct Case
    {
        const char *name;
        bool cr, lf;
        QString reply;
        QStringList rows;
    };
    const Case cases[] = {
        {"no box: one row", false, false, QStringLiteral("A\rB\nC"), {QStringLiteral("A\rB\nC")}},
        {"CR splits", true, false, QStringLiteral("A\rB"), {"A", "B"}},
        {"a final CR stays in the row", true, false, QStringLiteral("A\r"), {QStringLiteral("A\r")}},
        {"LF splits, CR stays", false, true, QStringLiteral("A\r\nB"), {QStringLiteral("A\r"), "B"}},
        {"CR wins over LF", true, true, QStringLiteral("A\nB\rC"), {QStringLiteral("A\nB"), "C"}},
        {"empty lines between", true, false, QStringLiteral("A\r\rB"), {"A", "", "B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list().DeleteAllRows();
        console->CheckBoxAppendCR->setChecked(c.cr);
        console->CheckBoxAppendLF->setChecked(c.lf);
        console->ResponseToDataAvailable(c.reply);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(list().SelCount(), 1);
        EXPECT_TRUE(list().Selected(list().ListCount() - 1)) << "the last row is selected";
    }

    list().DeleteAllRows();
    // An empty reply adds no row, not even an empty one.
    console->ResponseToDataAvailable(QString());
    EXPECT_EQ(list().ListCount(), 0) << "an empty reply adds nothing";
}

// After 500 rows, reply "500" pushes row "0" out, so row 0 becomes "1" and the new row 499 is
// selected. Only one row is dropped per reply, so the two-row reply "X\rY" leaves 501 rows with
// "2" first.
TEST_F(ConsoleWindowTest, TheListKeepsTheLatest500Replies)
{
    for (int i = 0; i < 500; ++i)
        console->ResponseToDataAvailable(QString::number(i));
    ASSERT_EQ(list().ListCount(), 500);
    EXPECT_EQ(list().Cell(0, 0), QStringLiteral("0"));

    console->ResponseToDataAvailable(QStringLiteral("500"));
    EXPECT_EQ(list().ListCount(), 500);
    EXPECT_EQ(list().Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(list().Cell(499, 0), QStringLiteral("500"));
    EXPECT_TRUE(list().Selected(499));

    // A reply of two rows still pushes only one out.
    console->CheckBoxAppendCR->setChecked(true);
    console->ResponseToDataAvailable(QStringLiteral("X\rY"));
    EXPECT_EQ(list().ListCount(), 501);
    EXPECT_EQ(list().Cell(0, 0), QStringLiteral("2"));
}

TEST_F(ConsoleWindowTest, ContextualMenuFollowsRowsAndSelection)
{
    QMenu empty;
    // The builder returns true even for an empty list but adds no action, and right-clicking then
    // shows no menu.
    EXPECT_TRUE(console->ListBoxAntwort_ConstructContextualMenu(empty, 0, 0));
    EXPECT_TRUE(empty.actions().isEmpty());
    EXPECT_TRUE(contextualMenu().isEmpty()) << "an empty list shows no menu";

    console->ResponseToDataAvailable(QStringLiteral("first"));
    console->ResponseToDataAvailable(QStringLiteral("second"));
    list().SetListIndex(-1);
    // Rows without a selection offer only Select All. A selected row adds Copy, Cut and Clear
    // ahead of it.
    EXPECT_EQ(contextualMenu(), QStringList{caption("EditSelectAll")});

    list().SetListIndex(0);
    EXPECT_EQ(contextualMenu(), (QStringList{caption("EditCopy"), caption("EditCut"), caption("EditClear"),
                                             caption("EditSelectAll")}));
}

// Clear removes the selected rows and leaves the clipboard as it was. Cut removes them and puts
// their texts on the clipboard, each followed by CR.
TEST_F(ConsoleWindowTest, ClearLeavesTheClipboardAndCutFillsIt)
{
    for (const char *reply : {"r0", "r1", "r2", "r3"})
        console->ResponseToDataAvailable(QLatin1String(reply));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    list().SetListIndex(0);
    // menuChoices names the caption the presenter picks when the next menu is shown.
    presenter->menuChoices = {caption("EditClear")};
    contextualMenu();
    EXPECT_EQ(rows(), (QStringList{"r1", "r2", "r3"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    list().SetListIndex(0);
    // SetListIndex(0) selects row 0 (r1) alone, and SetSelected adds row 2 (r3), so Cut takes r1
    // and r3 and leaves r2.
    list().SetSelected(2, true);
    presenter->menuChoices = {caption("EditCut")};
    contextualMenu();
    EXPECT_EQ(rows(), QStringList{"r2"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("r1\rr3\r"));

    // Select All, then Copy, through the window's Edit handlers.
    console->ResponseToDataAvailable(QStringLiteral("r4"));
    // menuAction takes an item name. UnifiedCMMAction takes a caption and returns false for one it
    // does not handle, such as Paste or an empty string.
    console->menuAction(QStringLiteral("EditSelectAll"));
    EXPECT_EQ(list().SelCount(), 2);
    console->menuAction(QStringLiteral("EditCopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("r2\rr4\r"));
    EXPECT_FALSE(console->UnifiedCMMAction(QStringLiteral("Paste")));
    EXPECT_FALSE(console->UnifiedCMMAction(QString()));
}

// After a language change, context menu choices are matched against the current captions, so the
// English caption no longer matches anything.
TEST_F(ConsoleWindowTest, EditItemsKeepWorkingAfterALanguageChange)
{
    console->ResponseToDataAvailable(QStringLiteral("r0"));
    console->ResponseToDataAvailable(QStringLiteral("r1"));
    m_app->SetLanguage(0);
    const QString englishSelectAll = caption("EditSelectAll");
    m_app->SetLanguage(2);
    ASSERT_NE(caption("EditSelectAll"), englishSelectAll);

    list().SetListIndex(-1);
    presenter->menuChoices = {caption("EditSelectAll")};
    EXPECT_EQ(contextualMenu(), QStringList{caption("EditSelectAll")});
    EXPECT_EQ(list().SelCount(), 2);
    EXPECT_FALSE(console->UnifiedCMMAction(englishSelectAll)) << "an old caption matches nothing";
}

// With an empty list and an empty field, the four edit items are disabled, FileClose is enabled
// and EditPaste stays disabled. Any typed text in the sending field enables all four edit items.
TEST_F(ConsoleWindowTest, EditItemsNeedRowsASelectionOrTypedText)
{
    for (const char *item : {"EditCopy", "EditCut", "EditClear", "EditSelectAll"})
        EXPECT_FALSE(enabled(item)) << item;
    EXPECT_TRUE(enabled("FileClose"));
    EXPECT_FALSE(enabled("EditPaste"));

    console->EditFieldSending->setText(QStringLiteral("1"));
    for (const char *item : {"EditCopy", "EditCut", "EditClear", "EditSelectAll"})
        EXPECT_TRUE(enabled(item)) << item;

    console->EditFieldSending->clear();
    console->ResponseToDataAvailable(QStringLiteral("r0"));
    list().SetListIndex(-1);
    // With rows but no selection only Select All is enabled; Copy also needs a selected row.
    EXPECT_TRUE(enabled("EditSelectAll"));
    EXPECT_FALSE(enabled("EditCopy")) << "rows without a selection";
    list().SetListIndex(0);
    EXPECT_TRUE(enabled("EditCopy"));
}

// The list grows with the window. At 500 by 400 it is 500 - 31 = 469 wide and 400 - 187 = 213
// high, just as 373 by 360 gives 342 by 173. The field is 115 narrower than the content, and the
// help button sits 50 from its right edge.
TEST_F(ConsoleWindowTest, ResizingMovesTheListTheFieldAndTheHelpButton)
{
    console->show();
    resizeContent(500, 400);
    ASSERT_EQ(contentSize(), QSize(500, 400));
    EXPECT_EQ(list().size(), QSize(469, 213));
    EXPECT_EQ(console->EditFieldSending->width(), 385);
    EXPECT_EQ(console->PushButtonHelp->x(), 450);
    EXPECT_EQ(console->PushButtonSende->pos(), QPoint(10, 40)) << "the others stay";

    // The content is clamped between 373 by 175 and 640 by 728. At the minimum the list keeps its
    // width of 342; at the maximum it is 640 - 31 by 728 - 187.
    resizeContent(100, 100);
    EXPECT_EQ(contentSize(), QSize(373, 175));
    EXPECT_EQ(list().width(), 342) << "the list has no room left below the check boxes";
    resizeContent(2000, 2000);
    EXPECT_EQ(contentSize(), QSize(640, 728));
    EXPECT_EQ(list().size(), QSize(609, 541));
}

TEST_F(ConsoleWindowTest, HelpButtonShowsTheSendingPage)
{
    WindowHelp::ShowMeNow();
    // Choosing another tab first proves that the button itself selects tab 4.
    WindowHelp::instance()->TabPanelHelp->setCurrentIndex(1);
    console->PushButtonHelp->click();
    EXPECT_TRUE(WindowHelp::instance()->isVisible());
    EXPECT_EQ(WindowHelp::instance()->TabPanelHelp->currentIndex(), 4);
}

// FileClose schedules deletion, and delivering the deferred deletes destroys the window, which the
// QPointer sees as null. The next instance() builds a new window with no rows, Hex mode and no
// pending reply, despite the state set before closing.
TEST_F(ConsoleWindowTest, FileCloseDiscardsTheWindow)
{
    console->ResponseToDataAvailable(QStringLiteral("r0"));
    console->RadioButtonHexASCII[0]->click();
    console->SetWaitingForReply(true);
    const QPointer<WindowDirectSending> closed(console);
    console->menuAction(QStringLiteral("FileClose"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    WindowDirectSending *fresh = WindowDirectSending::instance();
    EXPECT_EQ(fresh->ListBoxAntwort->ListCount(), 0);
    EXPECT_TRUE(fresh->RadioButtonHexASCII[1]->isChecked());
    EXPECT_FALSE(fresh->GetWaitingForReply());
}

} // namespace
