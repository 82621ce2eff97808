// The mfx window's frame: opening into a fresh state, activation, the page list
// with its painting and wheel, the bar under it, and separate windows.
#include "mfx/WindowMfxProgramming.h"

#include "core/AdditionalColorCursors.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "decoder/BottomButton.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxDelayRows.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPagePreferences.h"
#include "mfx/MfxValueCheck.h"
#include "tools/ProgressWheel.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"
#include "support/MfxWindowProbes.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

using LanguageIndex::kEnglish;
using LanguageIndex::kGerman;
using LanguageIndex::kJapanese;
using MfxWindowProbes::showsWhole;

// Upper-case hex text, so colours compare as plain strings such as "#D4DDE6".
QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

// Sends the activation event directly, so the window reacts without a window manager bringing it
// to the front.
void activate(QWidget *window)
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
}

// A closed window deletes itself later. Flushing the deferred deletions makes that happen now, so
// QPointers to it become null.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowMfxFrameTest : public AppFixture
{
protected:
    // A window as the editor makes one: created, then shown, which opens it.
    WindowMfxProgramming *openWindow()
    {
        // Show comes after create, because showing is what opens the window. Tests that need to
        // change the window before it opens call create themselves.
        WindowMfxProgramming *window = WindowMfxProgramming::create();
        window->show();
        return window;
    }

    // Shows an empty string when no row is current. This lets a setting that no row stands for be
    // checked as "".
    static QString shownRow(const QComboBox *popup) { return popup->currentIndex() < 0 ? QString() : popup->currentText(); }
};

TEST_F(WindowMfxFrameTest, DelayRowsReadInWholeMillisecondsAlignedByBlanks)
{
    // Valid settings run from 0 to 360 ticks. The cases show 120 ticks as 2000 ms and 360 as 6000
    // ms; 361 or a negative setting has no text. The blanks before short values differ by length:
    // five characters before "0", two before "16", none from "100" on.
    const struct
    {
        qint64 ticks;
        const char *text;
    } cases[] = {
        {0, "    0 ms"}, {1, "  16 ms"}, {4, "  67 ms"}, {5, "  83 ms"},  {6, "100 ms"},
        {10, "167 ms"}, {120, "2000 ms"}, {359, "5983 ms"}, {360, "6000 ms"}, {361, ""}, {-1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MfxDelayRows::RowText(c.ticks), QString::fromLatin1(c.text)) << "ticks " << c.ticks;
}

TEST_F(WindowMfxFrameTest, FreshWindowOnACentralUnitShowsItsDelaysIdleOnTheFirstPage)
{
    // The device is set before opening, because the window takes the device from the settings when
    // it opens.
    app().gDevice = 13;
    WindowMfxProgramming *window = openWindow();
    const MfxPagePreferences &preferences = *window->pagePreferences;

    for (const QComboBox *popup : {preferences.PopupMenuDelayBetweenTwoCVReads, preferences.PopupMenuTimeOutWriteCV}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        ASSERT_EQ(popup->count(), MfxDelayRows::kRowCount);
        EXPECT_EQ(popup->itemText(4), QStringLiteral("  67 ms"));
        EXPECT_EQ(shownRow(popup), QStringLiteral("2000 ms"));
        EXPECT_FALSE(popup->isHidden());
    }
    // Opening leaves both delay settings at 120 ticks, which the pop-ups show as the 2000 ms row.
    EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, 120);
    EXPECT_EQ(app().gDelayTicksTimeoutMfxCVWrite, 120);
    EXPECT_FALSE(window->PushButtonM4Cancel->isEnabled());
    EXPECT_TRUE(window->ChasingArrows1->isHidden());
    EXPECT_EQ(window->PagePanelCV->currentIndex(), 0);
    EXPECT_EQ(window->ListBoxMainLeft->ListIndex(), 0);
    EXPECT_EQ(window->thisDeviceConnected, 13);
    EXPECT_FALSE(window->WeAreReInitializingListBox);
    EXPECT_TRUE(window->thisFocussedListBox.isNull());
    EXPECT_EQ(window->currentTextSize(), 12);
    EXPECT_EQ(window->ListBottomCharSizeDec->HelpTagType, 4);
    EXPECT_EQ(window->ListBottomCharSizeInc->HelpTagType, 3);
    EXPECT_EQ(window->ListBottomShowTaskmenu->HelpTagType, 5);
    EXPECT_TRUE(window->pageIdentify->GroupBoxM4RootExpertMode->isEnabled());

    // Opens 868 wide and 530 high under the menu bar, without a minimise button.
    EXPECT_EQ(window->centralWidget()->size(), QSize(868, 530));
    EXPECT_EQ(window->minimumSize(), QSize(64, 64));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_NE(window->menuBar(), nullptr);
}

// The opened window has laid itself out for 868 x 530: the page list, the bar
// under it and the page panel follow the height; the rest keeps its place.
TEST_F(WindowMfxFrameTest, FrameControlsStandAtTheirPlacesInTheOpenedWindow)
{
    WindowMfxProgramming *window = openWindow();
    // Places are expected in the central widget's coordinates. Text is checked only for controls
    // given one.
    const struct
    {
        const char *name;
        QRect place;
        const char *text;
    } controls[] = {
        {"LabelMainAddr", {10, 10, 160, 20}, "Decoder-Adresse:"},
        {"ChasingArrows1", {150, 10, 16, 16}, nullptr},
        {"EditValueMainAddr", {10, 32, 55, 22}, ""},
        {"CanvasPopAdr", {65, 32, 20, 22}, nullptr},
        {"HinweisTextSchreibErfolg", {97, 32, 79, 49}, "<-- UID eintragen!"},
        {"PushButtonM4Cancel", {10, 85, 100, 20}, "Cancel"},
        {"BevelButtonRepeatGetCV", {119, 85, 20, 20}, "R"},
        {"BevelButtonHelp_0", {145, 85, 20, 20}, "?"},
        {"ListBoxMainLeft", {0, 120, 180, 385}, nullptr},
        {"ListBottomBack", {0, 506, 180, 25}, nullptr},
        {"ListBottomCharSizeDec", {0, 506, 31, 25}, nullptr},
        {"ListBottomCharSizeInc", {31, 506, 31, 25}, nullptr},
        {"ListBottomShowTaskmenu", {62, 506, 31, 25}, nullptr},
        {"PagePanelCV", {180, 0, 688, 530}, nullptr},
    };
    const QWidget *content = window->centralWidget();
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        // Controls are found by object name, so renaming one breaks this lookup.
        const auto *control = content->findChild<QWidget *>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QRect(control->mapTo(content, QPoint()), control->size()), c.place);
        if (!c.text)
            continue;
        QString text;
        // The first matching type supplies the text. A control that is none of these three types
        // is compared as empty.
        if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *field = qobject_cast<const QLineEdit *>(control))
            text = field->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    EXPECT_EQ(window->BevelButtonHelp(1), content->findChild<QToolButton *>(QStringLiteral("BevelButtonHelp_1")));
    EXPECT_EQ(window->BevelButtonHelp(2), content->findChild<QToolButton *>(QStringLiteral("BevelButtonHelp_2")));
    // One panel page for each of the 18 page-list rows.
    EXPECT_EQ(window->PagePanelCV->count(), 18);
    EXPECT_EQ(window->ListBottomShowTaskmenu->Backdrop().size(), QSize(31, 25));
}

// The head as the design places it in the opened window: the status line
// beside the address field, the Cancel row under them, then the page list down
// to the bar.
void expectDesignHead(const WindowMfxProgramming &window)
{
    // The design's positions: the list top at 120, and the list ending one pixel above the bar.
    EXPECT_EQ(window.HinweisTextSchreibErfolg->geometry(), QRect(97, 32, 79, 49));
    EXPECT_EQ(window.PushButtonM4Cancel->geometry(), QRect(10, 85, 100, 20));
    EXPECT_EQ(window.BevelButtonRepeatGetCV->geometry(), QRect(119, 85, 20, 20));
    EXPECT_EQ(window.BevelButtonHelp(0)->geometry(), QRect(145, 85, 20, 20));
    EXPECT_EQ(window.ListBoxMainLeft->y(), 120);
    EXPECT_EQ(window.ListBoxMainLeft->y() + window.ListBoxMainLeft->height() + 1, window.ListBottomBack->y());
}

// A report too long for the small status line beside the address field is
// shown whole: the line takes the head's width under the field and the lines
// the report needs, and the Cancel row and the page list's top move down to
// make the room; the list still reaches the bar. No message box is needed. A
// report that fits, or a request that empties the line, puts the head back.
TEST_F(WindowMfxFrameTest, ALongReportGrowsTheStatusLineAndTheHeadMakesRoomForIt)
{
    WindowMfxProgramming *window = openWindow();
    QLabel *note = window->HinweisTextSchreibErfolg;
    ListBoxExt *list = window->ListBoxMainLeft;
    const QList<QWidget *> row = {window->PushButtonM4Cancel, window->BevelButtonRepeatGetCV,
                                  window->BevelButtonHelp(0)};
    const QList<QWidget *> neighbours = QList<QWidget *>{window->LabelMainAddr, window->ChasingArrows1,
                                                         window->EditValueMainAddr, window->CanvasPopAdr, list,
                                                         window->PagePanelCV}
        + row;
    // Every language's refusal text must fit whole. For each one, the Cancel row and the list top
    // move down by the same shift, and the list's bottom stays one pixel above the bar.
    for (const qint64 language : {kEnglish, kGerman, kJapanese}) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        window->RefuseValue(4);
        ASSERT_EQ(note->text(), MfxValueCheck::refusal(4));
        EXPECT_TRUE(showsWhole(note)) << note->width() << " x " << note->height();
        EXPECT_TRUE(presenter->messages.isEmpty());
        // The grown line moves below the address field and starts at its left edge.
        EXPECT_EQ(note->x(), window->EditValueMainAddr->x());
        EXPECT_GT(note->y(), window->EditValueMainAddr->geometry().bottom());
        const int shift = window->PushButtonM4Cancel->y() - 85;
        EXPECT_GT(shift, 0);
        for (const QWidget *button : row)
            EXPECT_EQ(button->y(), 85 + shift) << button->objectName().toStdString();
        EXPECT_EQ(list->y(), 120 + shift);
        EXPECT_EQ(list->y() + list->height() + 1, window->ListBottomBack->y());
        for (const QWidget *other : neighbours)
            EXPECT_FALSE(note->geometry().intersects(other->geometry())) << other->objectName().toStdString();

        // A report that fits puts the head back to the design.
        window->ResponseToNoConnection();
        EXPECT_TRUE(showsWhole(note));
        expectDesignHead(*window);
    }

    // Emptying the line through cancellation also restores the head. The posted layout request is
    // flushed first, so the check sees the new layout.
    window->RefuseValue(4);
    window->ResponseToUserCancellation();
    ASSERT_TRUE(note->text().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    expectDesignHead(*window);
}

// A resize lays the page list out again below a grown status line; a window
// too low to give the room still shows the report whole, in a message.
TEST_F(WindowMfxFrameTest, AGrownStatusLineKeepsItsRoomThroughResizesAsFarAsTheWindowHasIt)
{
    // The grown line's room survives a resize. With 100 pixels less height, the bar moves from 506
    // to 406 while the list top stays put.
    WindowMfxProgramming *window = openWindow();
    ListBoxExt *list = window->ListBoxMainLeft;
    window->RefuseValue(4);
    const int top = list->y();
    ASSERT_GT(top, 120);
    window->resize(window->width(), window->height() - 100);
    EXPECT_EQ(list->y(), top);
    EXPECT_EQ(list->y() + list->height() + 1, window->ListBottomBack->y());
    EXPECT_EQ(window->ListBottomBack->y(), 406);
    EXPECT_TRUE(presenter->messages.isEmpty());

    // A further 240 pixels less leaves 190 pixels of height, which cannot hold the grown line. The
    // report then also goes out as a message, and the line stays above the Cancel row.
    window->resize(window->width(), window->height() - 240);
    ASSERT_EQ(window->centralWidget()->height(), 190);
    window->RefuseValue(4);
    EXPECT_FALSE(showsWhole(window->HinweisTextSchreibErfolg));
    EXPECT_EQ(presenter->messages, QStringList{MfxValueCheck::refusal(4)});
    EXPECT_LE(window->HinweisTextSchreibErfolg->geometry().bottom(), window->PushButtonM4Cancel->y());
    EXPECT_EQ(list->y() + list->height() + 1, window->ListBottomBack->y());
}

// Over the serial interface only locomotive decoders can be read, unless the
// developer's switch is on; the network offers both kinds.
TEST_F(WindowMfxFrameTest, SignalChoiceOnlyOverTheNetworkOrWhenDebugging)
{
    const struct
    {
        const char *name;
        qint64 device;
        bool debugging;
        bool signalOffered;
    } cases[] = {
        {"serial", 9, false, false},
        {"serial, debugging", 9, true, true},
        {"CS2", 13, false, true},
        {"CS3", 14, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().gDevice = c.device;
        app().gDebugging = c.debugging;
        // Created but not shown, so the earlier signal choice is in place before the window opens.
        WindowMfxProgramming *window = WindowMfxProgramming::create();
        // The user's earlier choice, as the layout could hold it.
        window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(1)->setChecked(true);
        window->show();
        QRadioButton *loco = window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(0);
        QRadioButton *signal = window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(1);
        EXPECT_EQ(!signal->isHidden(), c.signalOffered);
        EXPECT_EQ(signal->isEnabled(), c.signalOffered);
        // Only on the serial interface is the locomotive choice expected to be checked after
        // opening.
        if (c.device == 9) {
            EXPECT_TRUE(loco->isChecked());
        }
        // Each case closes its window and flushes the deletion, so the next case starts from a new
        // window.
        window->close();
        deleteClosedWindows();
    }
}

TEST_F(WindowMfxFrameTest, LegacyCalculatorShowsOnlyWhenDebugging)
{
    for (const bool debugging : {false, true}) {
        SCOPED_TRACE(debugging);
        app().gDebugging = debugging;
        WindowMfxProgramming *window = openWindow();
        const MfxPageInfo &info = *window->pageInfo;
        for (const QWidget *control : std::initializer_list<const QWidget *>{
                 info.StaticTextHiddenLegacyCalcMM2, info.StaticTextHiddenLegacyCalcBinary,
                 info.EditFieldHiddenLegacyCalcMM2, info.EditFieldHiddenLegacyCalcBinary,
                 info.PushButtonHiddenLegacyCalcMM2, info.PushButtonHiddenLegacyCalcBinary}) {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(!control->isHidden(), debugging) << control->objectName().toStdString();
        }
        window->close();
        deleteClosedWindows();
    }
}

// Every window shows the delays that apply to it, whatever its device, and
// opening one never changes them; a setting no row stands for shows no row.
TEST_F(WindowMfxFrameTest, OpeningShowsTheDelaySettingsAndNeverChangesThem)
{
    const struct
    {
        const char *name;
        qint64 device;
        qint64 delay;
        qint64 timeout;
        const char *delayRow;
        const char *timeoutRow;
    } cases[] = {
        {"unsupported device", 0, 30, 600, "500 ms", ""},
        {"unsupported device, defaults", 5, 120, 120, "2000 ms", "2000 ms"},
        {"CS3, short delays", 14, 0, 4, "    0 ms", "  67 ms"},
        {"serial, beyond the rows", 9, -2, 361, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().gDevice = c.device;
        app().gDelayTicksBetweenMfxCVRead = c.delay;
        app().gDelayTicksTimeoutMfxCVWrite = c.timeout;
        WindowMfxProgramming *window = openWindow();
        EXPECT_EQ(shownRow(window->pagePreferences->PopupMenuDelayBetweenTwoCVReads), QString::fromLatin1(c.delayRow));
        EXPECT_EQ(shownRow(window->pagePreferences->PopupMenuTimeOutWriteCV), QString::fromLatin1(c.timeoutRow));
        EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, c.delay);
        EXPECT_EQ(app().gDelayTicksTimeoutMfxCVWrite, c.timeout);
        window->close();
        deleteClosedWindows();
    }
}

TEST_F(WindowMfxFrameTest, ChoosingADelayRowSetsTheSettingInTicks)
{
    WindowMfxProgramming *window = openWindow();
    // Row index and tick count match, so row 30 sets 30 ticks and row 360 sets 360.
    window->pagePreferences->PopupMenuDelayBetweenTwoCVReads->setCurrentIndex(30);
    window->pagePreferences->PopupMenuTimeOutWriteCV->setCurrentIndex(360);
    EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, 30);
    EXPECT_EQ(app().gDelayTicksTimeoutMfxCVWrite, 360);
}

// A link changed in the set-up window takes effect when the window comes to
// the front again: the title names it, the delay pop-ups stay as opened.
TEST_F(WindowMfxFrameTest, ActivationTakesTheDeviceAgainButLeavesThePopups)
{
    app().gDevice = 13;
    WindowMfxProgramming *window = openWindow();
    activate(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("M4 CV-programming using a CS2"));

    // Both the device and the delay change before activation. Activation takes the new device and
    // title, but leaves the pop-up on the row it showed when the window opened.
    app().gDevice = 9;
    app().gDelayTicksBetweenMfxCVRead = 30;
    activate(window);
    EXPECT_EQ(window->thisDeviceConnected, 9);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("M4 CV-programming using a CC-Schnitte-2"));
    EXPECT_EQ(shownRow(window->pagePreferences->PopupMenuDelayBetweenTwoCVReads), QStringLiteral("2000 ms"));
    // Device 9 without debugging still shows the signal choice after activation, because only
    // opening sets that choice.
    EXPECT_FALSE(window->pageIdentify->RadioButtonM4RootReadLocoOrSignal(1)->isHidden());
    EXPECT_EQ(app().gDelayTicksBetweenMfxCVRead, 30);
}

TEST_F(WindowMfxFrameTest, TitleAndPageNamesFollowLanguageAndDevice)
{
    WindowMfxProgramming *window = openWindow();
    const struct
    {
        const char *name;
        qint64 language;
        qint64 device;
        const char *title;
        QList<std::pair<qint64, const char *>> pages;
    } cases[] = {
        {"English on a CS3", 0, 14, "M4 CV-programming using a CS3",
         {{0, "Identify M4"}, {2, "Motor"}, {3, "Speed table"}, {8, "MM2/DCC"}, {10, "Misc."}, {16, "SUSI-CVs"},
          {17, "Preferences"}}},
        {"German, unsupported device", kGerman, 0, "M4 CV-Programmierung mit CS",
         {{0, "M4 Profil"}, {10, "Sonstige"}, {17, "Einstellungen"}}},
        {"Japanese", kJapanese, 13, "M4 CV プログラミング - CS2", {{0, "M4プロフィール"}, {5, "タイマー (Timer)"}}},
        // English names page 0 as well, so no other language's name stays there.
        {"back to English", 0, 13, "M4 CV-programming using a CS2", {{0, "Identify M4"}, {5, "Timer"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        window->AdjustToLanguage(c.device);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        for (const auto &[page, name] : c.pages)
            EXPECT_EQ(window->GetTabPanelCaption(page), QString::fromUtf8(name)) << "page " << page;
        EXPECT_FALSE(window->WeAreAdjustingToLanguage);
    }
}

TEST_F(WindowMfxFrameTest, PageNamesOutsideTheListAreNeitherReadNorWritten)
{
    WindowMfxProgramming *window = openWindow();
    // -1 and 18 lie outside the 18 rows. Reading gives an empty name, and writing changes no row.
    for (const qint64 page : {-1, 18}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(window->GetTabPanelCaption(page), QString());
        window->SetTabPanelCaption(page, QStringLiteral("x"));
    }
    EXPECT_EQ(window->ListBoxMainLeft->ListCount(), 18);
    EXPECT_EQ(window->GetTabPanelCaption(17), QStringLiteral("Preferences"));
    window->SetTabPanelCaption(17, QStringLiteral("Settings"));
    EXPECT_EQ(window->ListBoxMainLeft->Cell(17, 0), QStringLiteral("Settings"));
}

TEST_F(WindowMfxFrameTest, ChoosingARowShowsItsPageAndForgetsTheFocusedList)
{
    WindowMfxProgramming *window = openWindow();
    // Choosing another row forgets the focused list and shows that row's page.
    window->thisFocussedListBox = window->pageIdentify->ListboxM4RootElements;
    window->ListBoxMainLeft->SetListIndex(12);
    EXPECT_EQ(window->PagePanelCV->currentIndex(), 12);
    EXPECT_TRUE(window->thisFocussedListBox.isNull());

    // Losing the selection leaves the page shown.
    window->ListBoxMainLeft->SetListIndex(-1);
    EXPECT_EQ(window->ListBoxMainLeft->ListIndex(), -1);
    EXPECT_EQ(window->PagePanelCV->currentIndex(), 12);
}

TEST_F(WindowMfxFrameTest, SelectedRowCarriesTheBarOtherRowsAndBelowTheBlueGrey)
{
    WindowMfxProgramming *window = openWindow();
    ListBoxExt *list = window->ListBoxMainLeft;
    list->SetListIndex(2);
    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->rowItem(0));
    const int height = first.height();
    ASSERT_GT(height, 2);
    // The list must show room for at least 19 rows, so that rows 18 and 19 below the 18 names can
    // be sampled.
    ASSERT_GT(shot.height(), 19 * height) << "the list shows no space below its rows";
    // Right of the names, where no text covers the background.
    const int x = shot.width() - 3;
    // Samples the middle of a row near the right edge, away from the row's text.
    auto pixel = [&](int row) { return colorName(shot.pixelColor(x, row * height + height / 2)); };

    // The selected row must show one of the shades of the bar picture's first column. Every other
    // row, and the space below the rows, shows #D4DDE6.
    QSet<QString> barShades;
    const QImage bar = Pictures::named(QStringLiteral("bluebarleopard"));
    for (int y = 0; y < bar.height(); ++y)
        barShades << colorName(bar.pixelColor(0, y));
    EXPECT_TRUE(barShades.contains(pixel(2))) << pixel(2).toStdString();
    for (const int row : {0, 1, 3, 17, 18, 19}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixel(row), QStringLiteral("#D4DDE6"));
    }
}

TEST_F(WindowMfxFrameTest, WheelScrollsOnlyTheListByRows)
{
    WindowMfxProgramming *window = openWindow();
    ListBoxExt *list = window->ListBoxMainLeft;
    int wheelsBehind = 0;
    // Counts wheel events that reach the central widget. It returns false so that it does not
    // change how the events are handled.
    struct Filter : QObject
    {
        int *count;
        explicit Filter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Wheel)
                ++*count;
            return false;
        }
    } filter(&wheelsBehind);
    window->centralWidget()->installEventFilter(&filter);
    auto turnDown = [&] {
        // An angle delta of -120 is one notch downwards.
        const QPointF at(10, 10);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
    };

    // All rows fit: the turn is swallowed.
    turnDown();
    EXPECT_EQ(list->ScrollPosition(), 0);
    // A short list scrolls by rows.
    list->resize(list->width(), 4 * list->visualItemRect(list->rowItem(0)).height());
    QCoreApplication::processEvents();
    turnDown();
    EXPECT_GT(list->ScrollPosition(), 0);
    // The list used the turn itself; it never reached the central widget.
    EXPECT_EQ(wheelsBehind, 0);
    window->centralWidget()->removeEventFilter(&filter);
}

TEST_F(WindowMfxFrameTest, SizeButtonsAndTaskMenuZoomThroughTheMenuCaptions)
{
    WindowMfxProgramming *window = openWindow();
    auto size = [&] { return window->currentTextSize(); };

    // From the default of 12, two increases give 14 and one decrease gives 13.
    QTest::mousePress(window->ListBottomCharSizeInc, Qt::LeftButton);
    QTest::mousePress(window->ListBottomCharSizeInc, Qt::LeftButton);
    EXPECT_EQ(size(), 14);
    QTest::mousePress(window->ListBottomCharSizeDec, Qt::LeftButton);
    EXPECT_EQ(size(), 13);

    // Nothing chosen: nothing changes.
    QTest::mousePress(window->ListBottomShowTaskmenu, Qt::LeftButton);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(presenter->shownMenus.at(0),
              QStringList({menuCaption("ViewZoomIn"), menuCaption("ViewZoomOut"), menuCaption("ViewZoomDefault")}));
    EXPECT_EQ(size(), 13);
    // The third entry: the default size.
    presenter->menuChoices << RecordingPresenter::MenuChoice::atPosition(2);
    QTest::mousePress(window->ListBottomShowTaskmenu, Qt::LeftButton);
    EXPECT_EQ(size(), 12);

    // Any other caption is not a command of the window.
    EXPECT_FALSE(window->UnifiedCMMAction(QStringLiteral("Zoom nowhere")));
    EXPECT_FALSE(window->UnifiedCMMAction(QString()));
}

TEST_F(WindowMfxFrameTest, TaskButtonShowsTheMenuPointerWhileTheMouseIsOverIt)
{
    WindowMfxProgramming *window = openWindow();
    BottomButton *button = window->ListBottomShowTaskmenu;
    // Entering the task button sets a bitmap cursor on the window. Leaving it restores the arrow.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowMfxFrameTest, WindowsKeepTheirOwnStateAndOutliveEachOther)
{
    WindowMfxProgramming *first = openWindow();
    // The second window is held by a QPointer so the test can tell whether it outlives the first.
    QPointer<WindowMfxProgramming> second = openWindow();
    first->SetLocalID(0x4005);
    second->SetLocalID(0x4A1F);
    first->ListBoxMainLeft->SetListIndex(12);
    second->thisFocussedListBox = second->pageIdentify->ListboxM4RootElements;

    EXPECT_EQ(second->PagePanelCV->currentIndex(), 0);
    EXPECT_FALSE(second->thisFocussedListBox.isNull());

    QPointer<WindowMfxProgramming> closed = first;
    first->close();
    deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    ASSERT_FALSE(second.isNull());
    // The second window still shows its own ID, as decimal text of 0x4A1F, after the first window
    // is deleted.
    EXPECT_EQ(second->EditValueMainAddr->text(), QString::number(0x4A1F));
    EXPECT_EQ(second->PagePanelCV->currentIndex(), 0);
}

TEST_F(WindowMfxFrameTest, DefaultWindowIsMadeAnewAfterItWasClosed)
{
    // instance() hands back the same window while it exists. Once it has been closed and deleted,
    // it makes a new one that starts again at page 0.
    QPointer<WindowMfxProgramming> first = WindowMfxProgramming::instance();
    EXPECT_EQ(WindowMfxProgramming::instance(), first.data());
    first->show();
    first->ListBoxMainLeft->SetListIndex(5);
    first->close();
    deleteClosedWindows();
    ASSERT_TRUE(first.isNull());

    WindowMfxProgramming *fresh = WindowMfxProgramming::instance();
    ASSERT_NE(fresh, nullptr);
    fresh->show();
    EXPECT_EQ(fresh->PagePanelCV->currentIndex(), 0);
}

} // namespace
