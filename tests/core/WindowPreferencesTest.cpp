// The preferences window through the real window on the offscreen platform:
// its controls, the rules of its pop-up menus, the fuel period of open cab
// windows, the zlib line, its texts per language and the preferences file.
#include "core/WindowPreferences.h"

#include "core/MenuBar1.h"
#include "core/Sonderzeichen.h"
#include "core/WindowOrder.h"
#include "operate/WindowControlLoco.h"
#include "support/AppFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A check box caption as the program gave it: a line break the window put in
// to fit the box stands for the blank it replaced.
QString caption(const QAbstractButton *box)
{
    // Each line break becomes one blank, so a caption the window wrapped in more than one place
    // still compares equal to the single-line text the program gave.
    return box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Fixture whose helpers open the window the way the user does and turn pop-up menus into string
// lists, so a whole menu can be checked in one expectation that prints both lists on failure.
class WindowPreferencesTest : public AppFixture
{
protected:
    // The Preferences command, as the menu gives it.
    WindowPreferences *openPreferences()
    {
        // Dispatching the menu command runs the same path as the menu item; instance() then
        // returns the window that command showed, and the tests dereference it without a null
        // check.
        app().menuBar1().dispatch(QStringLiteral("PreferencesMenuItem"));
        return WindowPreferences::instance();
    }

    // Collects every row text in row order; an empty menu gives an empty list.
    static QStringList rows(const QComboBox *menu)
    {
        QStringList texts;
        for (int row = 0; row < menu->count(); ++row)
            texts << menu->itemText(row);
        return texts;
    }

    // Texts of first to last inclusive: numbers(0, 12) gives thirteen rows "0" to "12", and first
    // greater than last gives an empty list.
    static QStringList numbers(int first, int last)
    {
        QStringList texts;
        for (int n = first; n <= last; ++n)
            texts << QString::number(n);
        return texts;
    }

    // The zlib label's second line, as the Part's text has it.
    static QString zlibSecondLine(const WindowPreferences *window)
    {
        // section with only a start index takes everything after the first carriage return,
        // dropping the path line; a text without a carriage return gives an empty string.
        return window->ZlibPathText().section(QChar(13), 1);
    }
};

} // namespace

TEST_F(WindowPreferencesTest, ControlsStandWhereTheLayoutPutsThem)
{
    // Before the command runs, the window that instance() returns is expected to be hidden, so
    // showing it is the command's job.
    EXPECT_FALSE(WindowPreferences::instance()->isVisible());
    WindowPreferences *window = openPreferences();
    EXPECT_TRUE(window->isVisible());
    // The central area is 400 by 342; equal minimum and maximum sizes make the window fixed, and
    // its current size must match them.
    EXPECT_EQ(window->centralWidget()->size(), QSize(400, 342));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    // The window carries its own menu bar with at least one action.
    EXPECT_TRUE(window->menuBar()->actions().size() > 0);

    // pointSize holds the expected pixel size, as compared below; a value of -1 skips the font
    // check, used for the bevel button.
    struct Control {
        const char *name;
        QRect geometry;
        int pointSize;
    };
    // Rectangles are x, y, width and height relative to each control's parent; the fuel bevel
    // button sits left of its pop-up, inside the label's area.
    const Control controls[] = {
        {"StaticTextRememberRecent", {20, 10, 148, 50}, 10},
        {"PopupMenuRememberRecent", {170, 25, 80, 18}, 12},
        {"StaticTextLoadRecent", {20, 62, 148, 50}, 10},
        {"PopupMenuLoadRecent", {170, 77, 80, 18}, 12},
        {"CheckBoxWindowUDPOnStart", {20, 119, 370, 30}, 10},
        {"CheckBoxListHeadingDefaults", {20, 150, 370, 30}, 10},
        {"CheckBoxListHeadingExtDefaults", {20, 181, 370, 30}, 10},
        {"CheckBoxSyntaxIgnoreSensorEvents", {20, 212, 370, 30}, 10},
        {"StaticTextFuelActualPollrate", {20, 247, 148, 50}, 10},
        {"BevelButtonFuelActual", {124, 273, 34, 24}, -1},
        {"PopupMenuFuelActualPollrate", {170, 262, 80, 18}, 12},
        {"StaticTextZlibPath", {20, 305, 360, 32}, 10},
    };
    for (const Control &c : controls) {
        SCOPED_TRACE(c.name);
        // findChild searches the whole tree by object name, so these names must match the layout's
        // object names exactly; ASSERT ends the test instead of dereferencing null.
        auto *control = window->findChild<QWidget *>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.geometry);
        if (c.pointSize > 0) {
            EXPECT_EQ(control->font().pixelSize(), c.pointSize);
        }
    }
    EXPECT_TRUE(window->BevelButtonFuelActual->text().isEmpty());
    // Twenty rows from "1 s" to "20 s", so row i stands for i + 1 seconds, which later tests rely
    // on when they pick rows by index.
    EXPECT_EQ(rows(window->PopupMenuFuelActualPollrate).first(), QStringLiteral("1 s"));
    EXPECT_EQ(rows(window->PopupMenuFuelActualPollrate).last(), QStringLiteral("20 s"));
    EXPECT_EQ(window->PopupMenuFuelActualPollrate->count(), 20);
    // 256 rows "0" to "255", so the selected row equals the remembered count.
    EXPECT_EQ(rows(window->PopupMenuRememberRecent), numbers(0, 255));

    // Tab moves through the controls that take focus in the layout's order.
    const QStringList expected = {"PopupMenuRememberRecent",        "PopupMenuLoadRecent",
                                  "CheckBoxWindowUDPOnStart",       "CheckBoxListHeadingDefaults",
                                  "CheckBoxListHeadingExtDefaults", "PopupMenuFuelActualPollrate",
                                  "CheckBoxSyntaxIgnoreSensorEvents"};
    // Walks the focus chain once around from the first pop-up, keeping only the expected names in
    // first-seen order; labels and the bevel button are skipped, and the loop ends when it returns
    // to the start.
    QStringList order;
    QWidget *widget = window->PopupMenuRememberRecent;
    do {
        if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != window->PopupMenuRememberRecent);
    // The fuel pop-up comes before the sensor check box in tab order even though it stands lower
    // in the window.
    EXPECT_EQ(order, expected);
}

TEST_F(WindowPreferencesTest, OpeningShowsTheSettings)
{
    // The stored settings are set before opening, so the window must load them into its controls.
    app().gMenuSizeRecentFiles = 12;
    app().gStartupLoadLastRecent = 4;
    app().gSyntaxTimerLookingForCS2FuelActual = 9;
    app().gWindowUDPSetupOnStart = false;
    app().gMetaColumnPrefillWithDefaults = true;
    app().gMetaColumnPrefillWithExtDefaults = true;
    app().gSyntaxCS2IgnoreSensorEvents = false;
    WindowPreferences *window = openPreferences();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PopupMenuRememberRecent->currentIndex(), 12);
    // The reopen menu holds rows 0 up to the remember count, here thirteen rows "0" to "12".
    EXPECT_EQ(rows(window->PopupMenuLoadRecent), numbers(0, 12));
    EXPECT_EQ(window->PopupMenuLoadRecent->currentIndex(), 4);
    // A fuel period of 9 shows as "9 s", row 8.
    EXPECT_EQ(window->PopupMenuFuelActualPollrate->currentText(), QStringLiteral("9 s"));
    EXPECT_FALSE(window->CheckBoxWindowUDPOnStart->isChecked());
    EXPECT_TRUE(window->CheckBoxListHeadingDefaults->isChecked());
    EXPECT_TRUE(window->CheckBoxListHeadingExtDefaults->isChecked());
    EXPECT_FALSE(window->CheckBoxSyntaxIgnoreSensorEvents->isChecked());
    // The loading flag must be cleared once opening ends, and the unchanged settings below show
    // that filling the controls wrote nothing back.
    EXPECT_FALSE(window->WeAreInitializing);
    // Loading the controls wrote nothing.
    EXPECT_EQ(app().gMenuSizeRecentFiles, 12);
    EXPECT_EQ(app().gStartupLoadLastRecent, 4);
}

TEST_F(WindowPreferencesTest, RecentFilesCountRebuildsTheReopenMenu)
{
    // A reopen count of 3 is stored so the test can watch it survive the reopen menu shrinking
    // below it.
    app().gStartupLoadLastRecent = 3;
    WindowPreferences *window = openPreferences();

    // Choosing row 0 writes the count at once and rebuilds the reopen menu as the single row "0";
    // the stored 3 no longer fits, so no row is selected (-1), yet the setting keeps 3.
    window->PopupMenuRememberRecent->setCurrentIndex(0);
    EXPECT_EQ(app().gMenuSizeRecentFiles, 0);
    EXPECT_EQ(rows(window->PopupMenuLoadRecent), QStringList{QStringLiteral("0")});
    EXPECT_EQ(window->PopupMenuLoadRecent->currentIndex(), -1);
    EXPECT_EQ(app().gStartupLoadLastRecent, 3);

    // Growing to 25 rebuilds 26 rows and the kept 3 is selected again, because the rebuild never
    // overwrote the setting.
    window->PopupMenuRememberRecent->setCurrentIndex(25);
    EXPECT_EQ(app().gMenuSizeRecentFiles, 25);
    EXPECT_EQ(rows(window->PopupMenuLoadRecent), numbers(0, 25));
    EXPECT_EQ(window->PopupMenuLoadRecent->currentIndex(), 3);
    EXPECT_EQ(app().gStartupLoadLastRecent, 3);

    // The user's pick in the reopen menu, by keyboard.
    window->PopupMenuLoadRecent->setFocus();
    // Down arrow on the focused combo box moves from row 3 to row 4, and this user change is
    // written to the setting, unlike the rebuilds above.
    QTest::keyClick(window->PopupMenuLoadRecent, Qt::Key_Down);
    EXPECT_EQ(app().gStartupLoadLastRecent, 4);
}

TEST_F(WindowPreferencesTest, StoredValuesOutOfRangeShowNoRowAndStayAsTheyAre)
{
    // Each case gives stored values and the rows expected selected; -1 means no row is selected.
    struct Case {
        const char *name;
        qint64 recentCount, reopenCount, fuelSeconds;
        int recentRow, reopenRow, fuelRow;
    };
    // A count selects the row of the same number while it fits, and a fuel period selects seconds
    // minus one (20 s to row 19); negative counts select row 0 yet keep their negative values, and
    // a reopen count of 6 with only rows 0 to 5 selects none.
    const Case cases[] = {
        {"counts at their limits", 255, 255, 20, 255, 255, 19},
        {"recent count beyond the menu", 300, 2, 1, -1, 2, 0},
        {"negative counts show row 0", -4, -2, 2, 0, 0, 1},
        {"reopen count beyond the recent count", 5, 6, 2, 5, -1, 1},
        {"fuel period 0", 15, 0, 0, 15, 0, -1},
        {"fuel period beyond 20 s", 15, 0, 25, 15, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gMenuSizeRecentFiles = c.recentCount;
        app().gStartupLoadLastRecent = c.reopenCount;
        app().gSyntaxTimerLookingForCS2FuelActual = c.fuelSeconds;
        // QPointer tracks the window so its deletion can be seen after it is closed.
        QPointer<WindowPreferences> window = openPreferences();
        EXPECT_EQ(window->PopupMenuRememberRecent->currentIndex(), c.recentRow);
        EXPECT_EQ(window->PopupMenuLoadRecent->currentIndex(), c.reopenRow);
        EXPECT_EQ(window->PopupMenuFuelActualPollrate->currentIndex(), c.fuelRow);
        EXPECT_EQ(app().gMenuSizeRecentFiles, c.recentCount);
        EXPECT_EQ(app().gStartupLoadLastRecent, c.reopenCount);
        EXPECT_EQ(app().gSyntaxTimerLookingForCS2FuelActual, c.fuelSeconds);
        // Closing schedules deletion and flushing DeferredDelete events carries it out, so each
        // case opens a fresh window that loads its values anew.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(WindowPreferencesTest, FuelPeriodReachesOpenCabWindowsOnly)
{
    // Two cab windows, only one with its fuel timer running, so the test can tell that a new
    // period changes intervals without starting or stopping any timer.
    WindowControlLoco *running = app().NeuesControlLocoFenster();
    WindowControlLoco *stopped = app().NeuesControlLocoFenster();
    ASSERT_TRUE(running && stopped);
    // A new cab window's fuel timer is expected at 2000 ms before any change.
    EXPECT_EQ(running->TimerFuelPoll->interval(), 2000);
    running->TimerFuelPoll->start();
    // A timer with the same object name under an unrelated widget must keep its 777 ms: only
    // timers of cab windows are changed.
    QWidget other;
    auto *otherTimer = new QTimer(&other);
    otherTimer->setObjectName(QStringLiteral("TimerFuelPoll"));
    otherTimer->setInterval(777);

    WindowPreferences *window = openPreferences();
    // Row 4 means 5 s: the setting becomes 5 and each open cab timer 5000 ms.
    window->PopupMenuFuelActualPollrate->setCurrentIndex(4);
    EXPECT_EQ(app().gSyntaxTimerLookingForCS2FuelActual, 5);
    EXPECT_EQ(running->TimerFuelPoll->interval(), 5000);
    EXPECT_EQ(stopped->TimerFuelPoll->interval(), 5000);
    EXPECT_TRUE(running->TimerFuelPoll->isActive());
    EXPECT_FALSE(stopped->TimerFuelPoll->isActive());
    EXPECT_EQ(otherTimer->interval(), 777);

    // A cab window made after the change starts with the new 5000 ms and stays stopped.
    WindowControlLoco *later = app().NeuesControlLocoFenster();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->TimerFuelPoll->interval(), 5000);
    EXPECT_FALSE(later->TimerFuelPoll->isActive());
}

TEST_F(WindowPreferencesTest, CheckBoxesWriteTheirSettingsAtOnce)
{
    WindowPreferences *window = openPreferences();
    // Each check box paired with the application flag its own click must write.
    const std::pair<QCheckBox *, bool *> boxes[] = {
        {window->CheckBoxWindowUDPOnStart, &app().gWindowUDPSetupOnStart},
        {window->CheckBoxListHeadingDefaults, &app().gMetaColumnPrefillWithDefaults},
        {window->CheckBoxListHeadingExtDefaults, &app().gMetaColumnPrefillWithExtDefaults},
        {window->CheckBoxSyntaxIgnoreSensorEvents, &app().gSyntaxCS2IgnoreSensorEvents},
    };
    for (const auto &[box, setting] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const bool before = *setting;
        // Clicks 8 pixels in from the left at half height; the flag must flip at once, with no
        // apply step, and the box must show the same state.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(*setting, !before);
        EXPECT_EQ(box->isChecked(), !before);
    }
}

TEST_F(WindowPreferencesTest, ZlibLineShowsTheRecordedStateWithoutAskingAgain)
{
    // recorded is the zlib state stored before opening, secondLine the text expected after the
    // path line, afterwards the stored state once the window is open.
    struct Case {
        const char *name;
        QString recorded, secondLine, afterwards;
    };
    // A recorded "not found" is turned into "none" and shown as "found: none"; a recorded version
    // is shown and kept as it is.
    const Case cases[] = {
        {"missing at start-up", QStringLiteral("not found"), QStringLiteral("found: none"), QStringLiteral("none")},
        {"a version", QStringLiteral("1.2.13"), QStringLiteral("found: Version 1.2.13"), QStringLiteral("1.2.13")},
    };
    app().gLanguage = 0;
    // A library that is not there: asking it would show the binding's message.
    app().gZLIBexpectedPath = QStringLiteral("/nonexistent/libz.so.1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gZLIBversionFound = c.recorded;
        QPointer<WindowPreferences> window = openPreferences();
        // ZlibPathText joins the two lines with a carriage return (code 13), while the label shows
        // a line feed between them.
        EXPECT_EQ(window->ZlibPathText(),
                  QStringLiteral("Expected path to the zlib-library: /nonexistent/libz.so.1") + QChar(13) + c.secondLine);
        EXPECT_EQ(window->StaticTextZlibPath->text(),
                  QStringLiteral("Expected path to the zlib-library: /nonexistent/libz.so.1\n") + c.secondLine);
        EXPECT_EQ(app().gZLIBversionFound, c.afterwards);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
    // Opening never alters the stored library path.
    EXPECT_EQ(app().gZLIBexpectedPath, QStringLiteral("/nonexistent/libz.so.1"));
}

TEST_F(WindowPreferencesTest, WithoutARecordedVersionOpeningAsksTheLibrary)
{
    app().gLanguage = 0;
    app().gZLIBexpectedPath = QStringLiteral("/nonexistent/libz.so.1");
    // With nothing recorded, opening queries the library at the missing path: exactly one message
    // appears and "none" is recorded.
    app().gZLIBversionFound.clear();
    WindowPreferences *window = openPreferences();
    EXPECT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(app().gZLIBversionFound, QStringLiteral("none"));
    EXPECT_EQ(zlibSecondLine(window), QStringLiteral("found: none"));
    EXPECT_EQ(app().gZLIBexpectedPath, QStringLiteral("/nonexistent/libz.so.1"));
}

TEST_F(WindowPreferencesTest, NoneStateShowsTheNoneTextOfTheLanguageInForce)
{
    app().SetLanguage(0);
    // Opening under language 0 turns "not found" into that language's none text.
    app().gZLIBversionFound = QStringLiteral("not found");
    WindowPreferences *window = openPreferences();
    EXPECT_EQ(app().gZLIBversionFound, QStringLiteral("none"));
    // After each switch the stored state and the second line must follow the new language's none
    // text, so a switch translates again rather than keeping the previous word.
    for (qint64 language : {5, 2, 26, 0}) {
        SCOPED_TRACE(language);
        app().SetLanguage(language);
        const QString none = App::LanguageStringNone();
        EXPECT_EQ(app().gZLIBversionFound, none);
        EXPECT_EQ(zlibSecondLine(window), App::LanguageStringFound() + QStringLiteral(": ") + none);
    }
}

TEST_F(WindowPreferencesTest, TextsFollowTheLanguage)
{
    WindowPreferences *window = openPreferences();

    // Switching language on an open window updates its title and texts without reopening it.
    app().SetLanguage(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelm Einstellungen"));
    EXPECT_EQ(caption(window->CheckBoxWindowUDPOnStart),
              QStringLiteral("Fenster 'Schnittstelle einstellen' beim Programmstart anzeigen"));
    EXPECT_EQ(window->StaticTextFuelActualPollrate->text(), QStringLiteral("Aktuelle Betriebsstoffvorräte - Abfragerate:"));

    // Polish: this window's own texts are English, the shared ones Polish.
    app().SetLanguage(25);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelm Preferences"));
    EXPECT_EQ(window->StaticTextRememberRecent->text(), QStringLiteral("Number of recent files to remember in the menu:"));
    EXPECT_EQ(window->StaticTextLoadRecent->text(),
              QStringLiteral("Number of recent files to load automatically on startup:"));
    EXPECT_EQ(caption(window->CheckBoxWindowUDPOnStart), QStringLiteral("Open the window 'Interface setup' on program launch"));
    EXPECT_EQ(caption(window->CheckBoxListHeadingDefaults),
              QStringLiteral("Open the window 'lokomotive.cs2' with common known default captions"));
    EXPECT_EQ(caption(window->CheckBoxListHeadingExtDefaults),
              QStringLiteral("Open the window 'lokomotive.cs2' with all known default captions (+ prg/reg)"));
    // The shared sensor-events text is compared with its zero-width spaces exactly as given.
    EXPECT_EQ(caption(window->CheckBoxSyntaxIgnoreSensorEvents), QStringLiteral("Zignoruj \u200B\u200Bzdarzenia czujnika"));
    EXPECT_EQ(window->StaticTextFuelActualPollrate->text(), QStringLiteral("Current fuel - Polling rate:"));
}

TEST_F(WindowPreferencesTest, AccentedTextsMatchTheirJoinedLetters)
{
    using S = Sonderzeichen;
    struct Case {
        qint64 language;
        // Member pointers let one case name either a label or a check box; each case sets exactly
        // one of them.
        QLabel *WindowPreferences::*label;
        QCheckBox *WindowPreferences::*box;
        QString text;
    };
    // Expected texts join plain text with Sonderzeichen members; the window must give exactly the
    // joined text, code unit for code unit.
    const Case cases[] = {
        {1, &WindowPreferences::StaticTextRememberRecent, nullptr,
         "Nombre de dossiers r" + S::ckea + "cents " + S::ckag + " se rappeler dans le menu:"},
        {8, &WindowPreferences::StaticTextLoadRecent, nullptr,
         "De n" + S::ckua + "meros documenta" + S::ckccedille + S::ckan
             + "os recentes a encarregarem automaticamente sobre o arranque:"},
        {5, nullptr, &WindowPreferences::CheckBoxWindowUDPOnStart,
         S::cGOe + "ppen f" + S::ckoe + "nstren 'Gränssnittsinställning' p" + S::ckao + " program b" + S::ckoe + "rja"},
        {9, nullptr, &WindowPreferences::CheckBoxListHeadingDefaults,
         S::cGAO + "pen vindu 'lokomotive.cs2' med vanlig kjent retten sjarmere "},
        {6, nullptr, &WindowPreferences::CheckBoxListHeadingExtDefaults,
         "Abra la ventana 'lokomotive.cs2' con todos los subt" + S::ckia + "tulos sabidos del defecto (+ prg/reg)"},
        {11, nullptr, &WindowPreferences::CheckBoxListHeadingDefaults,
         QStringLiteral("窓'を開けなさい lokomotive .cs2 共通の知られていたデフォルトキャプションを使って")},
    };
    WindowPreferences *window = openPreferences();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        app().SetLanguage(c.language);
        // Labels are compared by text, check boxes through caption() so wrapped captions still
        // match.
        EXPECT_EQ(c.label ? (window->*c.label)->text() : caption(window->*c.box), c.text);
    }
}

TEST_F(WindowPreferencesTest, FileCloseClosesItAndReopeningShowsTheChoices)
{
    QPointer<WindowPreferences> window = openPreferences();
    // Choices are written when made, so they must outlive the window they were made in.
    window->PopupMenuRememberRecent->setCurrentIndex(7);
    window->PopupMenuLoadRecent->setCurrentIndex(2);
    window->PopupMenuFuelActualPollrate->setCurrentIndex(11);

    // With this window in front the close item must be enabled.
    app().menuBar1().enableMenuItems(window);
    EXPECT_TRUE(app().menuBar1().item(QStringLiteral("FileClose"))->isEnabled());
    // The front-window source points at this window only for the dispatch and is cleared right
    // after, so no later dispatch reaches it.
    app().menuBar1().setFrontWindowSource([&window]() -> QWidget * { return window; });
    app().menuBar1().dispatch(QStringLiteral("FileClose"));
    app().menuBar1().setFrontWindowSource(nullptr);
    EXPECT_FALSE(window->isVisible());
    // Flushing deferred deletes shows that closing destroys the window rather than hiding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // A new window loads the earlier choices: fuel row 11 shows "12 s".
    WindowPreferences *again = openPreferences();
    EXPECT_EQ(again->PopupMenuRememberRecent->currentIndex(), 7);
    EXPECT_EQ(again->PopupMenuLoadRecent->currentIndex(), 2);
    EXPECT_EQ(again->PopupMenuFuelActualPollrate->currentText(), QStringLiteral("12 s"));
}

TEST_F(WindowPreferencesTest, EveryChoiceSurvivesARestart)
{
    // The choices are made between Event_Open and Event_Close; after restartApp the new Event_Open
    // must bring them back, so they travel through the preferences file.
    m_app->Event_Open();
    WindowPreferences *window = openPreferences();
    window->PopupMenuRememberRecent->setCurrentIndex(20);
    window->PopupMenuLoadRecent->setCurrentIndex(4);
    window->PopupMenuFuelActualPollrate->setCurrentIndex(6);
    // Each click flips its box; the expectations after the restart assume they started as on, on,
    // off, off.
    for (QCheckBox *box : {window->CheckBoxWindowUDPOnStart, window->CheckBoxListHeadingDefaults,
                           window->CheckBoxListHeadingExtDefaults, window->CheckBoxSyntaxIgnoreSensorEvents})
        box->click();
    m_app->Event_Close();

    restartApp();
    m_app->Event_Open();
    // The settings are checked before the window opens, then the controls; fuel row 6 became 7 s.
    EXPECT_EQ(app().gMenuSizeRecentFiles, 20);
    EXPECT_EQ(app().gStartupLoadLastRecent, 4);
    EXPECT_EQ(app().gSyntaxTimerLookingForCS2FuelActual, 7);
    window = openPreferences();
    EXPECT_EQ(window->PopupMenuRememberRecent->currentIndex(), 20);
    EXPECT_EQ(window->PopupMenuLoadRecent->currentIndex(), 4);
    EXPECT_EQ(window->PopupMenuFuelActualPollrate->currentText(), QStringLiteral("7 s"));
    EXPECT_FALSE(window->CheckBoxWindowUDPOnStart->isChecked());
    EXPECT_FALSE(window->CheckBoxListHeadingDefaults->isChecked());
    EXPECT_TRUE(window->CheckBoxListHeadingExtDefaults->isChecked());
    EXPECT_TRUE(window->CheckBoxSyntaxIgnoreSensorEvents->isChecked());
}
