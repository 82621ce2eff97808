// The CV-programming help window on the offscreen platform: one instance from
// the Help menu, its texts per language with a title that never piles up, and
// a fresh window on the first tab after closing.
#include "support/AppFixture.h"

#include "core/MenuBar1.h"
#include "decoder/WindowCVprogHelp.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

class WindowCVprogHelpTest : public AppFixture
{
protected:
    // Triggers the Help menu action by its name and returns the single instance, so a second call
    // must hand back the same pointer.
    WindowCVprogHelp *openFromMenu()
    {
        app().menuBar1().item(QStringLiteral("HelpMenuGeneralM4CV"))->trigger();
        return WindowCVprogHelp::existing();
    }

    // Sent synchronously; the window refreshes its texts for the current language when activated.
    static void activate(QWidget *window)
    {
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(window, &event);
    }

    // Adds one for each visible top-level window with the help window's object name.
    static int openWindows()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == QLatin1String("WindowCVprogHelp") && widget->isVisible();
        return count;
    }
};

TEST_F(WindowCVprogHelpTest, OneWindowAtItsSizeWithItsControls)
{
    WindowCVprogHelp *window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(openFromMenu(), window);
    EXPECT_EQ(openWindows(), 1);
    // Content 460 by 365, with the tab panel placed at 9, 4.
    EXPECT_EQ(window->content()->size(), QSize(460, 365));
    EXPECT_EQ(window->TabPanelHelps->geometry(), QRect(9, 4, 442, 346));
    EXPECT_EQ(window->TabPanelHelps->count(), 2);
    EXPECT_EQ(window->TabPanelHelps->currentIndex(), 0);
    // Labels sit at their window places whatever the style does with the tabs.
    const QLabel *risk = window->StaticTextM4CV[3];
    EXPECT_EQ(risk->objectName(), QStringLiteral("StaticTextM4CV_3"));
    // Mapped into the content widget so that the tab bar's own offset does not matter.
    EXPECT_EQ(QRect(risk->mapTo(window->content(), QPoint(0, 0)), risk->size()), QRect(30, 300, 400, 40));
    EXPECT_TRUE(risk->font().bold());
    EXPECT_EQ(window->StaticTextSpeedTable[9]->objectName(), QStringLiteral("StaticTextSpeedTable_9"));
}

TEST_F(WindowCVprogHelpTest, TitleAndTextsPerLanguage)
{
    struct Row
    {
        qint64 language;
        const char *title;
        const char *tab1;
    };
    const Row rows[] = {
        {0, "Help 'M4-CV-Programming'", "Using mouse"},
        {5, "Help 'M4-CV-Programming'", "Using mouse"}, // Swedish reads English
        {11, "Help 'M4-CV-Programming'", "Using mouse"}, // Japanese too
        {1, "Aide 'M4-CV-Programmation'", "Avec souris"},
        {2, "Hilfe 'M4-CV-Programmierung'", "Maussteuerung"},
        {3, "Aiuto 'M4-CV-Programmazione'", "Con topo"},
        {4, "Hulp 'M4-CV-programmering'", "Hoe de muis te gebruiken"},
    };
    WindowCVprogHelp *window = openFromMenu();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.language);
        app().gLanguage = row.language;
        // Activated twice so that a title built by appending would show up as a doubled title.
        activate(window);
        activate(window);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.title));
        EXPECT_EQ(window->TabPanelHelps->tabText(1), QString::fromUtf8(row.tab1));
        // "&&" of the old labels shows as one ampersand.
        EXPECT_EQ(window->StaticTextSpeedTable[5]->text(), QStringLiteral("Drag & Drop"));
        for (const QLabel *label : window->StaticTextM4CV)
            EXPECT_FALSE(label->text().isEmpty());
    }
    // Puts language 0 back after looping through the others.
    app().gLanguage = 0;
}

TEST_F(WindowCVprogHelpTest, TheTitleNamesTheFirstTabWhicheverIsSelected)
{
    WindowCVprogHelp *window = openFromMenu();
    // The second tab stays selected across the activation, yet the title still names the first.
    window->TabPanelHelps->setCurrentIndex(1);
    activate(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Help 'M4-CV-Programming'"));
    EXPECT_EQ(window->TabPanelHelps->currentIndex(), 1);
}

TEST_F(WindowCVprogHelpTest, LanguageSwitchWhileOpenAndReopeningOnTheFirstTab)
{
    WindowCVprogHelp *window = openFromMenu();
    // SetLanguage alone updates the open window, without any activation event.
    App::SetLanguage(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hilfe 'M4-CV-Programmierung'"));
    EXPECT_EQ(window->StaticTextSpeedTable[1]->text(), QStringLiteral("einfacher Mausklick"));
    App::SetLanguage(0);
    EXPECT_EQ(window->StaticTextSpeedTable[1]->text(), QStringLiteral("single mouse click"));

    window->TabPanelHelps->setCurrentIndex(1);
    EXPECT_TRUE(window->_FileClose_Action());
    // Flushes the deferred delete so that the closed window is really gone before existing() is
    // asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowCVprogHelp::existing(), nullptr);
    window = openFromMenu();
    ASSERT_NE(window, nullptr);
    // The fresh window opens on tab 0, although the closed one was left on tab 1.
    EXPECT_EQ(window->TabPanelHelps->currentIndex(), 0);
}

} // namespace
