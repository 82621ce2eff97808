/*
 * Tests the help window as a widget. It checks design positions and how sizes stretch with the
 * content area, and fonts, pictures and which page shows each control. It also checks that every
 * opener reaches one shared instance, that close destroys it, and that texts are rewritten on
 * activation and on a language switch. Further tests cover the sending page, whose text comes from
 * the console window, and the news that opens once per version. The helpers resize the content
 * area exactly, find controls by object name and send activation events directly, and
 * expectFittedSizes compares every control against the kDesign and kFitted tables.
 */
#include "help/WindowHelp.h"

#include "support/AppFixture.h"

#include "console/WindowDirectSending.h"
#include "core/Canvas.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/WindowOrder.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>

namespace {

// Sends WindowActivate synchronously, so the window's activation handling runs without a window
// manager having to grant focus.
void activate(QWidget *window)
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
}

// Sizes the window so that its content has this size.
void resizeContent(WindowHelp *w, int width, int height)
{
    // Grows the outer window by the difference between the wanted and current content size, so
    // frames and menus are kept. A 640-wide window with 632-wide content asked for 800 becomes 640
    // + 800 − 632 = 808 wide.
    const QWidget *content = w->centralWidget();
    w->resize(w->width() + width - content->width(), w->height() + height - content->height());
    // Makes the layout apply the new size at once, so the assertion below sees the content at its
    // final size.
    w->layout()->activate();
    ASSERT_EQ(content->size(), QSize(width, height));
}

QWidget *control(WindowHelp *w, const char *name)
{
    // Searches all descendants by object name, so a control on any tab page is found; the result
    // is null if no such name exists.
    return w->findChild<QWidget *>(QLatin1String(name));
}

// Finds the console by object name among the top-level widgets, or returns null, whether or not
// the console is visible.
QWidget *consoleWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("WindowDirectSending"))
            return window;
    }
    return nullptr;
}

// A control's object name and its rectangle in window coordinates at the 632 × 500 design size.
struct Design
{
    const char *name;
    QRect rect;
};

// Every control at its design place, in window coordinates.
const Design kDesign[] = {
    {"TabPanelHelp", {4, 4, 624, 491}},
    {"StaticTextTaskEdit_0", {20, 40, 598, 150}},   {"StaticTextTaskEdit_1", {20, 185, 598, 19}},
    {"StaticTextTaskEdit_2", {20, 205, 93, 19}},    {"StaticTextTaskEdit_3", {108, 205, 504, 225}},
    {"StaticTextTaskEdit_4", {20, 434, 93, 19}},    {"StaticTextTaskEdit_5", {108, 434, 504, 52}},
    {"StaticTextTerrEdit_0", {20, 40, 598, 120}},   {"StaticTextTerrEdit_1", {20, 164, 277, 20}},
    {"StaticTextTerrEdit_2", {65, 189, 227, 29}},   {"StaticTextTerrEdit_3", {350, 189, 227, 29}},
    {"StaticTextTerrEdit_4", {65, 223, 489, 29}},   {"StaticTextTerrEdit_5", {65, 257, 489, 29}},
    {"StaticTextTerrEdit_6", {150, 290, 465, 56}},  {"StaticTextTerrEdit_7", {150, 348, 465, 56}},
    {"StaticTextTerrEdit_8", {17, 400, 598, 91}},
    {"BevelButtonTerrEdit_0", {20, 189, 35, 29}},   {"BevelButtonTerrEdit_1", {305, 189, 35, 29}},
    {"BevelButtonTerrEdit_2", {20, 223, 35, 29}},   {"BevelButtonTerrEdit_3", {20, 257, 35, 29}},
    {"BevelButtonTerrEdit_4", {20, 215, 35, 29}},   {"BevelButtonTerrEdit_5", {20, 65, 35, 29}},
    {"BevelButtonTerrEdit_6", {20, 330, 35, 29}},
    {"CanvasTerrEdit_0", {20, 295, 118, 27}},       {"CanvasTerrEdit_1", {20, 355, 118, 35}},
    {"StaticTextTerrUpload_0", {20, 40, 519, 20}},  {"StaticTextTerrUpload_1", {65, 65, 547, 113}},
    {"StaticTextTerrUpload_2", {20, 190, 519, 20}}, {"StaticTextTerrUpload_3", {65, 215, 547, 100}},
    {"StaticTextTerrUpload_4", {65, 330, 547, 100}}, {"StaticTextTerrUpload_5", {20, 436, 592, 52}},
    {"EditFieldAreaRepack", {17, 40, 598, 440}},    {"StaticTextSending_0", {17, 40, 598, 440}},
    {"EditFieldAreaNews", {17, 40, 598, 440}},
};

// The sizes a control must have when the content area is 632 × 500 and when it is 800 × 600.
struct Fitted
{
    const char *name;
    QSize at632x500;
    QSize at800x600;
};

// Sizes after the fit; a control not listed keeps its design size.
const Fitted kFitted[] = {
    {"TabPanelHelp", {624, 492}, {792, 592}},
    {"StaticTextTerrEdit_0", {592, 120}, {760, 120}},  {"StaticTextTerrEdit_1", {592, 20}, {760, 20}},
    {"StaticTextTerrEdit_3", {262, 29}, {430, 29}},    {"StaticTextTerrEdit_4", {502, 29}, {670, 29}},
    {"StaticTextTerrEdit_5", {502, 29}, {670, 29}},    {"StaticTextTerrEdit_6", {462, 56}, {630, 56}},
    {"StaticTextTerrEdit_7", {462, 56}, {630, 56}},    {"StaticTextTerrEdit_8", {598, 91}, {766, 191}},
    {"StaticTextTerrUpload_0", {592, 20}, {760, 20}},  {"StaticTextTerrUpload_1", {547, 113}, {715, 113}},
    {"StaticTextTerrUpload_2", {592, 20}, {760, 20}},  {"StaticTextTerrUpload_3", {547, 100}, {715, 100}},
    {"StaticTextTerrUpload_4", {547, 100}, {715, 100}}, {"StaticTextTerrUpload_5", {592, 55}, {760, 155}},
    {"StaticTextTaskEdit_0", {592, 150}, {760, 150}},  {"StaticTextTaskEdit_1", {592, 19}, {760, 19}},
    {"StaticTextTaskEdit_3", {504, 225}, {672, 225}},  {"StaticTextTaskEdit_5", {504, 57}, {672, 157}},
    {"EditFieldAreaRepack", {598, 440}, {766, 540}},   {"StaticTextSending_0", {598, 451}, {766, 551}},
    {"EditFieldAreaNews", {598, 440}, {766, 540}},
};

// Checks that every control sits at its design position and that its size is the kFitted entry for
// the chosen content size, or the design size when it has no entry. TabPanelHelp is 624 × 491 in
// the design but 624 × 492 after the fit, even at 632 × 500.
void expectFittedSizes(WindowHelp *w, bool large)
{
    for (const Design &design : kDesign) {
        QWidget *widget = control(w, design.name);
        ASSERT_NE(widget, nullptr) << design.name;
        EXPECT_EQ(widget->pos(), design.rect.topLeft()) << design.name << " never moves";
        QSize expected = design.rect.size();
        for (const Fitted &fitted : kFitted) {
            if (qstrcmp(fitted.name, design.name) == 0)
                expected = large ? fitted.at800x600 : fitted.at632x500;
        }
        EXPECT_EQ(widget->size(), expected) << design.name << (large ? " at 800 x 600" : " at 632 x 500");
    }
}

} // namespace

class WindowHelpTest : public AppFixture
{
protected:
    // The window as an opener leaves it, with its texts applied.
    WindowHelp *shown()
    {
        // ShowMeNow shows the window, and the activation that follows writes its texts, as a real
        // opener would leave it.
        WindowHelp::ShowMeNow();
        WindowHelp *w = WindowHelp::instance();
        activate(w);
        return w;
    }
};

TEST_F(WindowHelpTest, ControlsSitAtTheirDesignPlacesAndFollowTheWindowSize)
{
    WindowHelp *w = WindowHelp::instance();
    // The instance is made hidden, yet the fitted sizes below already hold before it is ever
    // shown.
    EXPECT_FALSE(w->isVisible()) << "made hidden";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelm Help"));
    EXPECT_EQ(w->centralWidget()->size(), QSize(632, 500));
    expectFittedSizes(w, false);

    w->show();
    resizeContent(w, 632, 500);
    expectFittedSizes(w, false);
    // From 632 × 500 to 800 × 600 the content grows by 168 × 100. StaticTextTerrEdit_8 grows in
    // both directions from 598 × 91 to 766 × 191, while StaticTextTerrEdit_0 grows only in width.
    resizeContent(w, 800, 600);
    expectFittedSizes(w, true);
    resizeContent(w, 732, 600);
    // Only the width changes from 800 × 600: 598 + 100 = 698 wide, and the height stays 540.
    EXPECT_EQ(w->EditFieldAreaRepack->size(), QSize(698, 540));

    // A window made as small as it goes holds every size at zero or more.
    w->centralWidget()->resize(64, 64);
    // Widths clamp at zero instead of going negative when the content is smaller than the design.
    EXPECT_EQ(w->StaticTextTerrEdit[3]->width(), 0);
    // The tab panel keeps its 8-pixel margin (632 − 624): 64 − 8 = 56 on each side.
    EXPECT_EQ(w->TabPanelHelp->size(), QSize(56, 56));
    for (QWidget *widget : w->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(widget->width() >= 0 && widget->height() >= 0) << widget->objectName().toStdString();
}

TEST_F(WindowHelpTest, ControlsCarryTheirLookAndShowWithTheirPage)
{
    WindowHelp *w = WindowHelp::instance();
    // Before any activation, the tabs carry their design captions, with the fifth one in German.
    const QStringList captions = {"What to edit", "Using the editor", "Uploading", "Repacking TGZ", "Senden", "News"};
    ASSERT_EQ(w->TabPanelHelp->count(), 6);
    for (int page = 0; page < 6; ++page)
        EXPECT_EQ(w->TabPanelHelp->tabText(page), captions[page]);
    EXPECT_EQ(w->TabPanelHelp->currentIndex(), 0);
    // The design placeholder text stays until an activation writes the real text.
    EXPECT_EQ(w->StaticTextSending[0]->text(), QStringLiteral("Hilfetext Senden"));
    EXPECT_EQ(w->StaticTextTaskEdit[2]->text(), QStringLiteral("gleisbild.cs2"));
    EXPECT_EQ(w->StaticTextTaskEdit[4]->text(), QStringLiteral("prefs.cs2"));
    EXPECT_TRUE(w->StaticTextTaskEdit[2]->font().bold() && w->StaticTextTaskEdit[4]->font().bold());
    EXPECT_FALSE(w->StaticTextTaskEdit[3]->font().bold());
    for (QLabel *heading : {w->StaticTextTerrEdit[1], w->StaticTextTerrUpload[0], w->StaticTextTerrUpload[2]}) {
        EXPECT_TRUE(heading->font().underline()) << heading->objectName().toStdString();
        EXPECT_FALSE(heading->wordWrap());
    }
    EXPECT_FALSE(w->StaticTextTerrEdit[0]->font().underline());
    EXPECT_TRUE(w->StaticTextTerrEdit[0]->wordWrap() && w->StaticTextSending[0]->wordWrap());
    EXPECT_EQ(w->StaticTextTerrEdit[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->EditFieldAreaRepack->font().pixelSize(), 10);
    EXPECT_EQ(w->EditFieldAreaNews->font().pixelSize(), 12);
    // Both text areas are editable and empty, scroll only vertically and wrap instead of scrolling
    // sideways.
    for (QPlainTextEdit *area : {w->EditFieldAreaRepack, w->EditFieldAreaNews}) {
        EXPECT_FALSE(area->isReadOnly());
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_NE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(area->toPlainText().isEmpty());
    }

    // The pictures are the editor's, and clicking them does nothing.
    const char *pictures[7] = {"greybuttonPlusAbove", "greybuttonPlusBelow", "greybuttonDuplicate", "greybuttonMinus",
                               "greybuttonLocoM4CV",  "greybuttonUpload",    "greybuttonLocoLoad"};
    for (size_t i = 0; i < 7; ++i) {
        QToolButton *button = w->BevelButtonTerrEdit[i];
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(button->text().isEmpty());
        // Both sides are converted to ARGB32, so the comparison is of pixels and not of image
        // formats.
        EXPECT_EQ(button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32),
                  Pictures::named(QLatin1String(pictures[i])).convertToFormat(QImage::Format_ARGB32))
            << pictures[i];
    }
    EXPECT_EQ(w->CanvasTerrEdit[0]->Backdrop(), Pictures::named(QStringLiteral("greybuttonDragReorderON.png")));
    EXPECT_FALSE(w->CanvasTerrEdit[1]->Backdrop().isNull()) << "the grill between two tables";
    EXPECT_EQ(w->CanvasTerrEdit[1]->Backdrop(), Pictures::named(QStringLiteral("greybuttonExampleListboxresizer")));
    w->show();
    w->TabPanelHelp->setCurrentIndex(1);
    // Clicking a picture must not change the page; it stays on page 1.
    w->BevelButtonTerrEdit[0]->click();
    EXPECT_EQ(w->TabPanelHelp->currentIndex(), 1);

    // Each page shows its own controls only.
    const std::pair<QWidget *, int> owners[] = {
        {w->StaticTextTaskEdit[3], 0},  {w->StaticTextTerrEdit[8], 1}, {w->BevelButtonTerrEdit[3], 1},
        {w->CanvasTerrEdit[1], 1},      {w->BevelButtonTerrEdit[5], 2}, {w->StaticTextTerrUpload[5], 2},
        {w->EditFieldAreaRepack, 3},    {w->StaticTextSending[0], 4},  {w->EditFieldAreaNews, 5},
    };
    // Visibility needs the show() above; each control is visible only while its own page is
    // current.
    for (int page = 0; page < 6; ++page) {
        w->TabPanelHelp->setCurrentIndex(page);
        for (const auto &[widget, owner] : owners)
            EXPECT_EQ(widget->isVisible(), owner == page) << widget->objectName().toStdString() << " on page " << page;
    }
}

// Menu items and the console's Help function must all reach the same instance, show it, select
// their page and bring it to the front of the window order.
TEST_F(WindowHelpTest, EveryOpenerShowsTheOneWindowOnItsPage)
{
    struct Opener
    {
        const char *name;
        std::function<void()> open;
        int page;
    };
    const Opener openers[] = {
        {"Help menu", [] { app().menuBar1().item(QStringLiteral("HelpMenuGeneralHelp"))->trigger(); }, 0},
        {"News item", [] { app().menuBar1().item(QStringLiteral("HelpMenuGeneralNews"))->trigger(); }, 5},
        {"console Help", [] { WindowHelp::ShowSendingHelp(); }, 4},
        {"Help menu again", [] { app().menuBar1().item(QStringLiteral("HelpMenuGeneralHelp"))->trigger(); }, 0},
    };
    // QPointer becomes null if the window it points to is destroyed.
    QPointer<WindowHelp> first;
    for (const Opener &opener : openers) {
        opener.open();
        WindowHelp *w = WindowHelp::instance();
        if (!first)
            first = w;
        EXPECT_EQ(w, first.data()) << opener.name;
        EXPECT_TRUE(w->isVisible()) << opener.name;
        EXPECT_EQ(w->TabPanelHelp->currentIndex(), opener.page) << opener.name;
        EXPECT_EQ(app().windowOrder().window(0), w) << opener.name;
    }
    int helpWindows = 0;
    // Exactly one top-level WindowHelp must exist after all four openers.
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += dynamic_cast<WindowHelp *>(window) ? 1 : 0;
    EXPECT_EQ(helpWindows, 1);
}

// Closing through the menu must delete the window. The next ShowMeNow must then build a fresh one
// at design size on page 0, unaffected by the old 800 × 600 size and page 3.
TEST_F(WindowHelpTest, CloseDestroysTheWindowAndTheNextOpenerGetsOneAtDesignSize)
{
    WindowHelp *w = shown();
    resizeContent(w, 800, 600);
    w->TabPanelHelp->setCurrentIndex(3);
    const QPointer<WindowHelp> closed(w);
    // FileClose acts on the front window, so the source is pointed at this window and cleared
    // right after, so that no later dispatch reaches the deleted window.
    app().menuBar1().setFrontWindowSource([w] { return w; });
    app().menuBar1().dispatch(QStringLiteral("FileClose"));
    app().menuBar1().setFrontWindowSource(nullptr);
    // The window is deleted through posted deferred-delete events, which are flushed here so the
    // QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(WindowHelp::existing(), nullptr);

    WindowHelp::ShowMeNow();
    WindowHelp *again = WindowHelp::instance();
    EXPECT_EQ(again->centralWidget()->size(), QSize(632, 500));
    EXPECT_EQ(again->TabPanelHelp->size(), QSize(624, 492));
    EXPECT_EQ(again->TabPanelHelp->currentIndex(), 0);
}

TEST_F(WindowHelpTest, ActivationWritesTheTextsAndReplacesWhatTheUserTyped)
{
    App::SetLanguage(0);
    WindowHelp *w = WindowHelp::instance();
    w->show();
    activate(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelm Help"));
    EXPECT_EQ(w->TabPanelHelp->tabText(2), QStringLiteral("Upload"));
    EXPECT_EQ(w->TabPanelHelp->tabText(3), QStringLiteral("Repacking TGZ"));
    EXPECT_EQ(w->TabPanelHelp->tabText(4), QStringLiteral("Sending"));
    EXPECT_NE(w->StaticTextSending[0]->text(), QStringLiteral("Hilfetext Senden"));
    EXPECT_EQ(w->StaticTextTerrUpload[5]->text(), App::LanguageStringCheckFirewallLongText());

    // Each CR of the model is one line break on screen.
    EXPECT_EQ(w->EditFieldAreaRepack->document()->blockCount(), 34);
    EXPECT_EQ(w->EditFieldAreaRepack->document()->findBlockByNumber(10).text(), QStringLiteral("#!/bin/sh"));
    EXPECT_EQ(w->EditFieldAreaNews->document()->blockCount(), 34) << "33 lines and the empty one after the last CR";

    // Typed text must not survive the next activation, which writes the model texts back.
    w->EditFieldAreaRepack->setPlainText(QStringLiteral("typed"));
    w->EditFieldAreaNews->setPlainText(QStringLiteral("typed"));
    w->TabPanelHelp->setCurrentIndex(2);
    activate(w);
    EXPECT_EQ(w->EditFieldAreaRepack->document()->blockCount(), 34);
    // In plain text each CR of the model reads back as "\n".
    EXPECT_TRUE(w->EditFieldAreaNews->toPlainText().startsWith(QStringLiteral("v0.22 - 2024-01-02\n")));
    EXPECT_EQ(w->TabPanelHelp->currentIndex(), 2) << "the page stays";
}

// A language switch while another window is in front must rewrite titles, tabs and text areas,
// keep page 1, and leave the other window in front.
TEST_F(WindowHelpTest, LanguageSwitchRewritesTheWindowInTheBackgroundAndKeepsItsPage)
{
    WindowHelp *w = shown();
    w->TabPanelHelp->setCurrentIndex(1);
    QWidget other;
    app().windowOrder().bringToFront(&other);
    App::SetLanguage(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelm Hilfe"));
    EXPECT_EQ(w->TabPanelHelp->tabText(0), QStringLiteral("Aufgabenstellung"));
    EXPECT_EQ(w->TabPanelHelp->tabText(5), QStringLiteral("Neues"));
    EXPECT_TRUE(w->EditFieldAreaRepack->toPlainText().startsWith(QStringLiteral("Ein geeigneter Weg")));
    EXPECT_EQ(w->TabPanelHelp->currentIndex(), 1);
    EXPECT_EQ(app().windowOrder().window(0), &other) << "not brought to the front";

    // Switching back to English rewrites the same widgets again.
    App::SetLanguage(0);
    EXPECT_EQ(w->TabPanelHelp->tabText(0), QStringLiteral("What to edit"));
    EXPECT_TRUE(w->EditFieldAreaRepack->toPlainText().startsWith(QStringLiteral("A suitable way")));
}

TEST_F(WindowHelpTest, SendingPageShowsTheConsolesOwnHelpText)
{
    // Any existing console is removed, so shown() must make a new, hidden console to ask it for
    // its text.
    if (QWidget *old = consoleWindow())
        delete old;
    ASSERT_EQ(consoleWindow(), nullptr);
    WindowHelp *w = shown();
    QWidget *console = consoleWindow();
    ASSERT_NE(console, nullptr) << "the text is asked of a console made for it";
    EXPECT_FALSE(console->isVisible());
    const QString english = WindowDirectSending::instance()->GetLongHelpTextCS2();
    EXPECT_EQ(w->texts().sending, english);
    EXPECT_NE(w->StaticTextSending[0]->text(), QStringLiteral("Hilfetext Senden"));
    // Only checked when the console has input-mode buttons.
    if (auto *hex = console->findChild<QAbstractButton *>(QStringLiteral("RadioButtonHexASCII_1"))) {
        EXPECT_TRUE(hex->isChecked()) << "a new console starts in hexadecimal mode";
    }
    // The content checks apply only when the console returns a text.
    if (!english.isEmpty()) {
        EXPECT_TRUE(english.startsWith(QStringLiteral("Enter binary data in hexadecimal encoding in the input field")));
        EXPECT_TRUE(english.contains(QStringLiteral("Ethernet port")));
    }

    // Swedish: the console's words beside the English help pages.
    App::SetLanguage(5);
    EXPECT_EQ(w->texts().sending, WindowDirectSending::instance()->GetLongHelpTextCS2());
    EXPECT_EQ(w->TabPanelHelp->tabText(4), QStringLiteral("Sända"));
    EXPECT_EQ(w->TabPanelHelp->tabText(0), QStringLiteral("What to edit"));
    EXPECT_TRUE(w->texts().repacking.startsWith(QStringLiteral("A suitable way")));
    if (!english.isEmpty()) {
        EXPECT_NE(w->texts().sending, english);
    }
}

// After the visible console is put in ASCII mode, the next activation of the help window takes the
// ASCII help text. The console stays shown and keeps its mode. The test is skipped when the
// console has no ASCII button.
TEST_F(WindowHelpTest, SendingPageFollowsTheConsolesAsciiMode)
{
    WindowHelp *w = shown();
    QWidget *console = consoleWindow();
    ASSERT_NE(console, nullptr);
    auto *ascii = console->findChild<QAbstractButton *>(QStringLiteral("RadioButtonHexASCII_0"));
    if (!ascii)
        GTEST_SKIP() << "the console has no input modes yet";
    console->show();
    ascii->click();
    activate(w);
    EXPECT_TRUE(w->texts().sending.startsWith(QStringLiteral("Enter ASCII-Text in the input field")));
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(ascii->isChecked()) << "the console keeps its mode";
}

// The first start opens the news page by itself. A second start of the same version must not, so
// the version seen at the first start has to survive restartApp. A changed gMyVersion opens the
// news again.
TEST_F(WindowHelpTest, NewsOpenByThemselvesOncePerVersion)
{
    m_app->Event_Open();
    ASSERT_NE(WindowHelp::existing(), nullptr) << "first start";
    EXPECT_TRUE(WindowHelp::existing()->isVisible());
    EXPECT_EQ(WindowHelp::existing()->TabPanelHelp->currentIndex(), 5);
    m_app->Event_Close();

    restartApp();
    m_app->Event_Open();
    EXPECT_EQ(WindowHelp::existing(), nullptr) << "next start of the same version";
    m_app->Event_Close();

    restartApp();
    app().gMyVersion = QStringLiteral("99.0");
    m_app->Event_Open();
    ASSERT_NE(WindowHelp::existing(), nullptr) << "first start of a new version";
    EXPECT_EQ(WindowHelp::existing()->TabPanelHelp->currentIndex(), 5);
}
