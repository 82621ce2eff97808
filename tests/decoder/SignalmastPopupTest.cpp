// The mast-type pop-ups of the signal page: rows and tooltip in the language,
// rebuilt only when it changes, the chosen row kept.
#include "decoder/SignalmastPopup.h"

#include "i18n/LanguageIndex.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace {

using LanguageIndex::kEnglish;
using LanguageIndex::kGerman;
using LanguageIndex::kNorwegian;
using LanguageIndex::kPolish;

// Row 0 of the home mast is a dash. The distant list puts "kein Signal" first and the dash second.
const QStringList kGermanHomeRows{"-", "Gleissperrsignal", "Blocksignal", "Einfahrsignal", "Ausfahrsignal"};
const QStringList kGermanDistantRows{"kein Signal", "-", "Blocksignal", "Einfahrsignal", "Ausfahrsignal"};

} // namespace

class SignalmastPopupTest : public AppFixture
{
protected:
    // As the signal page makes them: German design rows, none chosen.
    std::unique_ptr<SignalmastPopup> designPopup(qint64 signalType)
    {
        auto popup = std::make_unique<SignalmastPopup>();
        popup->addItems(signalType == 0 ? kGermanHomeRows : kGermanDistantRows);
        popup->setCurrentIndex(-1);
        popup->SignalType = signalType;
        return popup;
    }
};

TEST_F(SignalmastPopupTest, GermanKeepsTheDesignRowsAndNoTooltip)
{
    app().gLanguage = kGerman;
    auto popup = designPopup(0);
    popup->setCurrentIndex(2);
    // The pop-up records the language in force when it was made, so the call below sees no change
    // and leaves the rows and tooltip alone.
    EXPECT_EQ(popup->pCurrentLanguage, kGerman);
    popup->AdjustToLanguage();
    EXPECT_EQ(rowsOf(popup.get()), kGermanHomeRows);
    EXPECT_EQ(popup->currentIndex(), 2);
    EXPECT_TRUE(popup->toolTip().isEmpty());
}

TEST_F(SignalmastPopupTest, SwitchToEnglishKeepsTheChosenRowWithoutAChange)
{
    auto home = designPopup(0);
    auto distant = designPopup(1);
    home->setCurrentIndex(3);
    distant->setCurrentIndex(3);
    // The spy proves that rebuilding the rows in another language does not emit
    // currentIndexChanged.
    QSignalSpy changes(home.get(), &QComboBox::currentIndexChanged);

    app().gLanguage = kEnglish;
    home->AdjustToLanguage();
    distant->AdjustToLanguage();
    EXPECT_EQ(rowsOf(home.get()), QStringList({"-", "Yard signal", "Block signal", "Entry signal", "Exit signal"}));
    EXPECT_EQ(rowsOf(distant.get()), QStringList({"no signal", "-", "Block signal", "Entry signal", "Exit signal"}));
    // Index 3 survives the rebuild and now reads in English.
    EXPECT_EQ(home->currentText(), QStringLiteral("Entry signal"));
    EXPECT_EQ(distant->currentText(), QStringLiteral("Entry signal"));
    EXPECT_EQ(home->toolTip(), QStringLiteral("Home signal"));
    EXPECT_EQ(distant->toolTip(), QStringLiteral("Distant signal"));
    EXPECT_EQ(home->pCurrentLanguage, kEnglish);
    EXPECT_EQ(changes.count(), 0);

    // No choice stays no choice.
    auto none = designPopup(0);
    // Created under English and adjusted again: an unchosen pop-up stays at -1.
    none->AdjustToLanguage();
    EXPECT_EQ(none->currentIndex(), -1);
}

TEST_F(SignalmastPopupTest, RowsAreRebuiltOnlyOnARealLanguageChange)
{
    app().gLanguage = kEnglish;
    auto popup = designPopup(1);
    popup->AdjustToLanguage();
    // Rows the pop-up has not built itself survive a repeated call.
    popup->setItemText(4, QStringLiteral("marker"));
    popup->setToolTip(QStringLiteral("marker"));
    popup->AdjustToLanguage();
    EXPECT_EQ(popup->itemText(4), QStringLiteral("marker"));
    EXPECT_EQ(popup->toolTip(), QStringLiteral("marker"));

    app().gLanguage = kGerman;
    popup->AdjustToLanguage();
    EXPECT_EQ(rowsOf(popup.get()), kGermanDistantRows);
    // Back in German the distant rows return, and the tooltip reads the German distant-signal
    // text.
    EXPECT_EQ(popup->toolTip(), App::LanguageStringVorsignal());
}

TEST_F(SignalmastPopupTest, LanguagesWithoutTextsOfTheirOwnShowEnglish)
{
    // Norwegian translates only the no-signal row and Polish none. Languages 7 and 11 have full
    // rows; the trailing blank in "intet signal " is expected as it stands.
    const struct
    {
        qint64 language;
        qint64 signalType;
        QStringList rows;
    } cases[] = {
        {kNorwegian, 0, {"-", "Yard signal", "Block signal", "Entry signal", "Exit signal"}},
        {kNorwegian, 1, {"ikke signal", "-", "Block signal", "Entry signal", "Exit signal"}},
        {kPolish, 1, {"no signal", "-", "Block signal", "Entry signal", "Exit signal"}},
        {7, 1, {"intet signal ", "-", "Bloksignal", "Adgangsignal", "Udkørselssignal"}},
        {11, 0, {"-", "庭信号", "ブロック信号", "進入信号", "終了信号"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", type " << c.signalType);
        app().gLanguage = c.language;
        auto popup = designPopup(c.signalType);
        popup->AdjustToLanguage();
        EXPECT_EQ(rowsOf(popup.get()), c.rows);
    }
}

TEST_F(SignalmastPopupTest, OtherSignalTypeGivesTheDistantRowsAndNoTooltip)
{
    app().gLanguage = kEnglish;
    auto popup = designPopup(0);
    popup->setToolTip(QStringLiteral("old"));
    // Type 2 still gets the distant rows, but the old tooltip is replaced by an empty one.
    popup->SignalType = 2;
    popup->AdjustToLanguage();
    EXPECT_EQ(rowsOf(popup.get()), QStringList({"no signal", "-", "Block signal", "Entry signal", "Exit signal"}));
    EXPECT_TRUE(popup->toolTip().isEmpty());
}

TEST_F(SignalmastPopupTest, TheMfxWindowsPopupsFollowItsLanguage)
{
    app().gLanguage = kGerman;
    // The signal page's two pop-ups are built in German, and the distant one gets type 1.
    WindowMfxProgramming *window = WindowMfxProgramming::create();
    window->show();
    MfxPageSignal *page = window->pageSignal;
    EXPECT_EQ(rowsOf(page->PopupMenuSemaphoreMastTypMain), kGermanHomeRows);
    EXPECT_EQ(page->PopupMenuSemaphoreMastTypVorsignal->SignalType, 1);

    // After SetLanguage, the test sends a window activation and expects the page's pop-ups in
    // English.
    App::SetLanguage(kEnglish);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
    EXPECT_EQ(page->PopupMenuSemaphoreMastTypMain->itemText(1), QStringLiteral("Yard signal"));
    EXPECT_EQ(page->PopupMenuSemaphoreMastTypVorsignal->itemText(0), QStringLiteral("no signal"));
    EXPECT_EQ(page->PopupMenuSemaphoreMastTypMain->toolTip(), QStringLiteral("Home signal"));
    window->close();
}
