/*
 * Checks App::SetLanguage and the start language. CountingWindow is a LanguageClient that counts
 * AdjustToLanguage calls and can run a step in the middle of one. The fixture owns the windows a
 * test opens and resets the locale provider before the base teardown. The tests cover the start
 * language taken from an injected locale provider, the decimal separator per index and the checked
 * language menu item. They also show that a switch re-captions each visible client window once and
 * passes over a window deleted during the switch.
 */
#include "core/MenuBar1.h"
#include "i18n/LanguageClient.h"
#include "i18n/SystemCountryDetect.h"
#include "operate/WindowControlLoco.h"
#include "support/AppFixture.h"
#include "tools/WindowHexer.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A window that shows texts and counts how often it was asked to re-apply them;
// it can run a step of its own while it is asked (to close another window).
class CountingWindow : public QWidget, public LanguageClient
{
public:
    // Counts each call, then runs the optional step, which lets a test delete another window while
    // the switch is running.
    void AdjustToLanguage() override
    {
        ++calls;
        if (duringCall)
            duringCall();
    }
    // Number of AdjustToLanguage calls received so far.
    int calls = 0;
    // Empty by default; when set, it runs inside each AdjustToLanguage call.
    std::function<void()> duringCall;
};

class LanguageSwitchTest : public AppFixture
{
protected:
    void TearDown() override
    {
        // An empty provider makes SystemCountryDetect read the real system locale again, so the
        // next test does not inherit an injected identifier.
        SystemCountryDetect::setLocaleProvider({});
        // Deletes the owned windows before AppFixture::TearDown runs.
        m_windows.clear();
        AppFixture::TearDown();
    }

    QString checkedLanguageItems()
    {
        QString checked;
        // Joins the names of the checked items with commas. The result is empty when none is
        // checked, which the switch test expects for indexes without an item.
        for (const auto &[name, index] : MenuBar1::languageItems()) {
            if (app().menuBar1().item(name)->isChecked())
                checked += (checked.isEmpty() ? QString() : QStringLiteral(",")) + name;
        }
        return checked;
    }

    // Windows made by a test are shown like open windows and closed at its end.
    template<typename W>
    W *open(W *window)
    {
        // Closing must not delete the window, because m_windows still owns it and would then
        // delete it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // From here the unique_ptr owns the window and deletes it at teardown.
        m_windows.emplace_back(window);
        // Shown, so the window counts as open when the language switch looks for windows.
        window->show();
        return window;
    }

    std::vector<std::unique_ptr<QWidget>> m_windows;
};

} // namespace

TEST_F(LanguageSwitchTest, StartLanguageComesFromTheLocaleProvider)
{
    const struct
    {
        const char *identifier;
        qint64 index;
    } cases[] = {
        {"de_CH", 2},   {"FR_ca", 1},   {"En_GB", 0},      {"fo_FO", 7},  {"nn_NO", 9},
        {"ja_JP", 11},  {"he_IL", 10},  {"zh_Hant_TW", 19}, {"ko_KR", 23}, {"pl_PL", 25},
        {"hu_HU", 26},
        // Codes without an index of their own give English.
        {"no_NO", 0},   {"ru_RU", 0},   {"x", 0},          {"", 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.identifier);
        const QString identifier = QString::fromUtf8(row.identifier);
        // Each case injects its identifier. restartApp then takes the start language from it
        // instead of the system locale.
        SystemCountryDetect::setLocaleProvider([identifier] { return identifier; });
        EXPECT_EQ(SystemCountryDetect::GetLocaleCocoa(), identifier);
        // The start language is read when the app starts, so the app is restarted for each
        // identifier.
        restartApp();
        EXPECT_EQ(app().gLanguage, row.index);
    }
    // With the provider cleared, the start-language path must agree with mapping the real system
    // identifier.
    SystemCountryDetect::setLocaleProvider({});
    EXPECT_EQ(SystemCountryDetect::GetSystemLanguage(),
              SystemCountryDetect::languageIndexForLocale(SystemCountryDetect::GetLocaleCocoa()));
}

TEST_F(LanguageSwitchTest, DecimalSeparatorFollowsTheLanguageRanges)
{
    const struct
    {
        qint64 language;
        const char *separator;
    } cases[] = {
        {-1, "."}, {0, "."},  {1, ","},  {2, ","},  {9, ","},  {10, "."}, {11, "."}, {12, ","},
        {15, ","}, {16, "."}, {17, ","}, {18, ","}, {19, "."}, {22, "."}, {23, "."}, {24, ","},
        {25, ","}, {26, ","}, {99, ","},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.language);
        app().gLanguage = row.language;
        EXPECT_EQ(App::LanguageDecimalSeparator(), QString::fromLatin1(row.separator));
    }
}

TEST_F(LanguageSwitchTest, SwitchChecksExactlyTheItemOfItsIndex)
{
    const struct
    {
        qint64 language;
        const char *checked;
    } cases[] = {
        {2, "HelpLanguageGerman"}, {0, "HelpLanguageEnglish"}, {11, "HelpLanguageJapanese"},
        {9, "HelpLanguageNorwegian"}, {10, ""}, {25, ""}, {99, ""}, {-1, ""}, {1, "HelpLanguageFrench"},
        // The same index again runs the whole switch and keeps the one item.
        {1, "HelpLanguageFrench"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.language);
        // The index is stored even when it is out of range. Only the menu check depends on whether
        // an item exists for it.
        App::SetLanguage(row.language);
        EXPECT_EQ(app().gLanguage, row.language);
        EXPECT_EQ(checkedLanguageItems(), QString::fromLatin1(row.checked));
    }
}

TEST_F(LanguageSwitchTest, SwitchReCaptionsEveryOpenLanguageWindowOnce)
{
    auto *first = open(new CountingWindow);
    auto *second = open(new CountingWindow);
    // Hidden after being shown, so the switch must leave it out: its count stays 0.
    auto *hidden = open(new CountingWindow);
    hidden->hide();
    // Not a LanguageClient, so the switch has nothing to call on it.
    open(new QWidget); // a window without texts of the current language
    // A shared window not owned by m_windows. It is hidden at the end of the test instead of being
    // deleted.
    WindowHexer *hexer = WindowHexer::instance();
    hexer->show();
    auto *locoA = open(new WindowControlLoco);
    auto *locoB = open(new WindowControlLoco);
    Q_UNUSED(locoA);
    Q_UNUSED(locoB);
    // A title that no language uses, so the check below shows the switch set the title again.
    hexer->setWindowTitle(QStringLiteral("stale"));

    // One switch gives each visible counting window exactly one call.
    App::SetLanguage(2);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(hidden->calls, 0);
    EXPECT_EQ(hexer->windowTitle(), QStringLiteral("Hex <--> Dec"));

    App::SetLanguage(0);
    EXPECT_EQ(first->calls, 2);
    EXPECT_EQ(second->calls, 2);
    EXPECT_EQ(hidden->calls, 0);
    hexer->hide();
}

TEST_F(LanguageSwitchTest, WindowClosedDuringTheSwitchIsSkipped)
{
    auto *closer = open(new CountingWindow);
    // Not opened through open(), so m_windows does not own it. The QPointer becomes null once the
    // window is deleted.
    QPointer<CountingWindow> victim = new CountingWindow;
    victim->show();
    auto *survivor = open(new CountingWindow);
    // Whichever of the two comes first, a victim deleted before its turn gets no call.
    closer->duringCall = [&victim] { delete victim.data(); };

    App::SetLanguage(5);
    EXPECT_EQ(closer->calls, 1);
    EXPECT_EQ(survivor->calls, 1);
    // The victim was already deleted during the switch, so data() is null here and this delete
    // does nothing.
    delete victim.data();
}
