// The head of the mfx window (address entry, Cancel, "?" buttons, the canvas
// beside the address), the structure page's handlers (labels, decoder kind,
// contextual menus of the structure lists, analog-command Read), the hidden
// legacy calculator and the page scroll bars.
#include "support/AppFixture.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "decoder/StaticTextExt.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"
#include "mfx/WindowMfxProgramming.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class WindowMfxHeadStructureHandlers : public AppFixture
{
protected:
    // Runs the base SetUp first, then builds the window and calls InitWindow, so every test starts
    // from the control states InitWindow leaves.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        window->InitWindow();
    }
    void TearDown() override
    {
        // Frees the window while the application fixture still exists. If the window was already
        // destroyed, the QPointer yields null and the delete does nothing.
        delete window.data();
        AppFixture::TearDown();
    }

    // The status line where the handlers report their results. The address cases below show "No
    // valid M4-address." arriving here.
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    // Scrolling moves only what is on screen: the window shown at page.
    void showPage(QWidget *page)
    {
        // The window must be shown first, because a page inside a hidden window never reports
        // isVisible() as true.
        window->show();
        window->PagePanelCV->setCurrentWidget(page);
        ASSERT_TRUE(page->isVisible());
    }

    static void press(QWidget *control)
    {
        // Presses at local point (3, 3), which lies inside even the smallest label or button on
        // the window.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    }

    // Held as a QPointer so TearDown copes with a window that something else has already deleted.
    QPointer<WindowMfxProgramming> window;
};

// ------------------------------------------------------------------ head

TEST_F(WindowMfxHeadStructureHandlers, ReturnInTheAddressFieldTakesTheEntryOrNamesItInvalid)
{
    // One typed entry, with the field text and status text expected after Return.
    struct Case
    {
        const char *name;
        const char *typed;
        const char *fieldAfter;
        const char *statusAfter;
    };
    // A valid entry clears the status, and a hex entry is rewritten in decimal (0x7FFF becomes
    // 32767). An invalid entry keeps its text and shows the message. 16383 is one below the lowest
    // accepted value of 16384.
    const Case cases[] = {
        {"the lowest mfx address", "16384", "16384", ""},
        {"hex names the same address", "0x7FFF", "32767", ""},
        {"an empty field", "", "", "No valid M4-address."},
        {"below the mfx range", "16383", "16383", "No valid M4-address."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The status is reset to "before" on each round, so an empty expected status proves the
        // handler cleared it rather than never touching it.
        window->HinweisTextSchreibErfolg->setText(QStringLiteral("before"));
        window->EditValueMainAddr->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(window->EditValueMainAddr, Qt::Key_Return);
        EXPECT_EQ(window->EditValueMainAddr->text(), QString::fromLatin1(c.fieldAfter));
        EXPECT_EQ(status(), QString::fromLatin1(c.statusAfter));
    }
}

TEST_F(WindowMfxHeadStructureHandlers, AnyOtherKeyIsTypedAndChecksNothing)
{
    window->EditValueMainAddr->clear();
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("before"));
    // Types the digits without Return. The status keeps "before", so the address check runs only
    // on Return.
    QTest::keyClicks(window->EditValueMainAddr, QStringLiteral("12"));
    EXPECT_EQ(window->EditValueMainAddr->text(), QStringLiteral("12"));
    EXPECT_EQ(status(), QStringLiteral("before"));
}

TEST_F(WindowMfxHeadStructureHandlers, CancelRecordsTheCancellationAndEndsTheBusyState)
{
    // Enters the busy state and marks a read as pending, so the test can see Cancel undo both.
    window->EnableChasingArrowAndCancelButton();
    window->thisReadingIsPending = true;
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("reading"));
    // One click must record the cancellation, drop the pending read, end the busy state and empty
    // the status.
    window->PushButtonM4Cancel->click();
    EXPECT_TRUE(window->thisUsercancelOccured);
    EXPECT_FALSE(window->thisReadingIsPending);
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(status().isEmpty());
}

TEST_F(WindowMfxHeadStructureHandlers, HelpButtonsCarryOnlyTheirHelpTag)
{
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("unchanged"));
    const int page = window->PagePanelCV->currentIndex();
    // Help buttons 0 to 2 each carry the "Help" tooltip and, when clicked, leave the status, the
    // current page and the beep count untouched.
    for (qint64 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QToolButton *help = window->BevelButtonHelp(i);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->toolTip(), QStringLiteral("Help"));
        // Enabled by hand so the click actually reaches the handler, whatever state InitWindow
        // left the button in.
        help->setEnabled(true);
        help->click();
    }
    EXPECT_EQ(status(), QStringLiteral("unchanged"));
    EXPECT_EQ(window->PagePanelCV->currentIndex(), page);
    EXPECT_EQ(presenter->beeps, 0);
}

TEST_F(WindowMfxHeadStructureHandlers, TheCanvasBesideTheAddressTakesThePress)
{
    // A synthetic left press at local (4, 4), with the matching global point. sendEvent returns
    // whether the canvas handled it, and isAccepted shows the canvas kept the press instead of
    // passing it to its parent.
    QMouseEvent pressed(QEvent::MouseButtonPress, QPointF(4, 4), window->CanvasPopAdr->mapToGlobal(QPointF(4, 4)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(window->CanvasPopAdr, &pressed));
    EXPECT_TRUE(pressed.isAccepted());
}

// -------------------------------------------------------- structure page

TEST_F(WindowMfxHeadStructureHandlers, ALabelClickFlipsItsBoxAndASecondFlipsItBack)
{
    MfxPageIdentify *p = window->pageIdentify;
    // Eleven label and check box pairs. A press on each label must toggle the box beside it.
    const std::pair<StaticTextExt *, QCheckBox *> rows[] = {
        {p->CheckBoxLabelReadMotorElements, p->CheckBoxReadMotorElements},
        {p->CheckBoxLabelReadLegacyElements, p->CheckBoxReadLegacyElements},
        {p->CheckBoxLabelReadMiscElements, p->CheckBoxReadMiscElements},
        {p->CheckBoxLabelReadSoundElements, p->CheckBoxReadSoundElements},
        {p->CheckBoxLabelReadFuncMapElements, p->CheckBoxReadFuncMapElements},
        {p->CheckBoxLabelReadOutputConfigElements, p->CheckBoxReadOutputConfigElements},
        {p->CheckBoxLabelReadSpieleweltSim, p->CheckBoxReadSpieleweltSim},
        {p->CheckBoxLabelReadTelemetrieInfos, p->CheckBoxReadTelemetrieInfos},
        {p->CheckBoxLabelReadSemaphoreKonfig, p->CheckBoxReadSemaphoreKonfig},
        {p->CheckBoxLabelReadBasicM4LocoValues, p->CheckBoxReadBasicM4LocoValues},
        {p->CheckBoxLabelClearValuesOnNewSearch, p->CheckBoxClearValuesOnNewSearch},
    };
    // Three toggles per row: one press, a double click (two presses), and a final press. The box
    // must end where it started.
    for (const auto &[label, box] : rows) {
        ASSERT_NE(label, nullptr);
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(label->objectName().toStdString());
        const bool before = box->isChecked();
        press(label);
        EXPECT_EQ(box->isChecked(), !before);
        // A double click is two presses: the box ends where it was.
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(box->isChecked(), !before);
        press(label);
        EXPECT_EQ(box->isChecked(), before);
    }
}

// The eight loco areas all follow the kind button together. The semaphore box follows it the
// opposite way.
TEST_F(WindowMfxHeadStructureHandlers, TheDecoderKindChoosesTheAreasAndKeepsTheTwoGeneralBoxes)
{
    MfxPageIdentify *p = window->pageIdentify;
    const QList<QCheckBox *> locoAreas{p->CheckBoxReadMotorElements,   p->CheckBoxReadLegacyElements,
                                       p->CheckBoxReadMiscElements,    p->CheckBoxReadSoundElements,
                                       p->CheckBoxReadFuncMapElements, p->CheckBoxReadOutputConfigElements,
                                       p->CheckBoxReadSpieleweltSim,   p->CheckBoxReadTelemetrieInfos};
    // The general boxes set apart from their start, so keeping them shows.
    p->CheckBoxReadBasicM4LocoValues->setChecked(false);
    p->CheckBoxClearValuesOnNewSearch->setChecked(true);

    // The second kind button clears all eight areas and checks the semaphore box. The first button
    // does the reverse. In both cases the two general boxes keep the values the test set.
    p->RadioButtonM4RootReadLocoOrSignal(1)->click();
    for (QCheckBox *box : locoAreas)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(p->CheckBoxReadSemaphoreKonfig->isChecked());
    EXPECT_FALSE(p->CheckBoxReadBasicM4LocoValues->isChecked());
    EXPECT_TRUE(p->CheckBoxClearValuesOnNewSearch->isChecked());

    p->RadioButtonM4RootReadLocoOrSignal(0)->click();
    for (QCheckBox *box : locoAreas)
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(p->CheckBoxReadSemaphoreKonfig->isChecked());
    EXPECT_FALSE(p->CheckBoxReadBasicM4LocoValues->isChecked());
    EXPECT_TRUE(p->CheckBoxClearValuesOnNewSearch->isChecked());
}

// Each of the two kind pictures must have a 20 by 20 backdrop, which shows it was drawn and not
// left empty.
TEST_F(WindowMfxHeadStructureHandlers, TheKindPicturesAreDrawn)
{
    for (qint64 i = 0; i < 2; ++i) {
        const Canvas *picture = window->pageIdentify->CanvasM4RootReadLocoOrSignal(i);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Backdrop().size(), QSize(20, 20)) << i;
    }
}

TEST_F(WindowMfxHeadStructureHandlers, AStructureListsMenuActsOnThatListAndADismissedOneOnNothing)
{
    MfxPageIdentify *p = window->pageIdentify;
    // Directory list 13 gets three rows, so a Select All can be counted as three selected rows.
    ListBoxExt *directory = p->ListboxM4Directory(13);
    ListBoxExt *elements = p->ListboxM4RootElements;
    ASSERT_NE(directory, nullptr);
    for (const char *row : {"1", "2", "3"})
        directory->AddRow(QString::fromLatin1(row));
    // Sends a keyboard-reason context menu event at (5, 5) straight to the list, so it is handled
    // synchronously.
    const auto contextClick = [](ListBoxExt *list) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(list, &event);
    };
    // The expected entry text is taken from the menu bar item, so the check does not depend on the
    // current language.
    const QString selectAll = app().menuBar1().item(QStringLiteral("EditSelectAll"))->text();

    // Dismissed: the focus stays with the list that had it, nothing selected.
    window->thisFocussedListBox = elements;
    // With no choice queued, the presenter's menu ends with nothing chosen. The menu is still
    // recorded in shownMenus.
    presenter->menuChoices.clear();
    contextClick(directory);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_TRUE(presenter->shownMenus.last().contains(selectAll));
    EXPECT_EQ(window->thisFocussedListBox, elements);
    EXPECT_EQ(directory->SelCount(), 0);

    // Queuing the Select All text makes the presenter choose it. The list then becomes the focused
    // list and all three rows are selected.
    presenter->menuChoices << selectAll;
    contextClick(directory);
    EXPECT_EQ(window->thisFocussedListBox, directory);
    EXPECT_EQ(directory->SelCount(), 3);
}

TEST_F(WindowMfxHeadStructureHandlers, AStructureListThatTakesTheFocusIsTheFocusedList)
{
    ListBoxExt *groupOffsets = window->pageIdentify->ListboxM4RootGroupOffsets;
    // Starting from null proves that the focus callback itself sets the focused list.
    window->thisFocussedListBox = nullptr;
    ASSERT_TRUE(groupOffsets->onGotFocus);
    groupOffsets->onGotFocus();
    EXPECT_EQ(window->thisFocussedListBox, groupOffsets);
}

// ------------------------------------------------------- legacy calculator

TEST_F(WindowMfxHeadStructureHandlers, TheCalculatorIsShownOnlyWhileDebugging)
{
    MfxPageInfo *info = window->pageInfo;
    // The six calculator controls are hidden after a normal InitWindow. Running InitWindow again
    // with gDebugging set shows them, so their visibility is decided inside InitWindow.
    const QList<QWidget *> calculator{info->StaticTextHiddenLegacyCalcMM2,   info->EditFieldHiddenLegacyCalcMM2,
                                      info->PushButtonHiddenLegacyCalcMM2,   info->StaticTextHiddenLegacyCalcBinary,
                                      info->EditFieldHiddenLegacyCalcBinary, info->PushButtonHiddenLegacyCalcBinary};
    for (QWidget *control : calculator)
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    app().gDebugging = true;
    window->InitWindow();
    for (QWidget *control : calculator)
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
}

TEST_F(WindowMfxHeadStructureHandlers, TheCalculatorConvertsBothWaysAndReadsHex)
{
    struct Case
    {
        const char *typed;
        bool toByte; // MM2 -> bin; else bin -> MM2
        const char *shown;
    };
    // Relations within the table: an empty field converts like "0", and "3.9" and "0x03" like "3",
    // so fractions are dropped and a 0x prefix is read as hex. 256 gives -1. In the other
    // direction, "55H" and "55hex" convert like "85" (0x55), "12.9" like "12", and "abc" like "0".
    const Case cases[] = {
        {"0", true, "85"},    {"1", true, "3"},      {"2", true, "1"},      {"3", true, "12"},
        {"80", true, "0"},    {"81", true, "2"},     {"83", true, "233"},   {"255", true, "149"},
        {"256", true, "-1"},  {"", true, "85"},      {"3.9", true, "12"},   {"0x03", true, "12"},
        {"85", false, "0"},   {"0", false, "80"},    {"3", false, "1"},     {"149", false, "255"},
        {"55H", false, "0"},  {"55hex", false, "0"}, {"12.9", false, "3"},  {"abc", false, "80"},
    };
    MfxPageInfo *info = window->pageInfo;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.toByte ? "MM2 -> bin " : "bin -> MM2 ") + c.typed);
        QLineEdit *from = c.toByte ? info->EditFieldHiddenLegacyCalcMM2 : info->EditFieldHiddenLegacyCalcBinary;
        QLineEdit *to = c.toByte ? info->EditFieldHiddenLegacyCalcBinary : info->EditFieldHiddenLegacyCalcMM2;
        from->setText(QString::fromLatin1(c.typed));
        // Seeded with "old" so the test can tell a written result apart from a field the handler
        // left alone. The source field must keep its typed text.
        to->setText(QStringLiteral("old"));
        (c.toByte ? info->PushButtonHiddenLegacyCalcMM2 : info->PushButtonHiddenLegacyCalcBinary)->click();
        EXPECT_EQ(to->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(from->text(), QString::fromLatin1(c.typed));
    }
}

// ------------------------------------------------------- page scroll bars

TEST_F(WindowMfxHeadStructureHandlers, TheBarPlacesTheMotorPageWhateverItsPath)
{
    MfxPageMotor *motor = window->pageMotor;
    Canvas *canvas = motor->CanvasMotors;
    QScrollBar *bar = motor->ScrollBarMotors;
    // Uses member 0, or member 1 if member 0 does not exist. It must be a direct child of the
    // canvas so that its y position moves with the scroll.
    QGroupBox *first = motor->GroupBoxMotor(0) ? motor->GroupBoxMotor(0) : motor->GroupBoxMotor(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->parentWidget(), canvas);
    showPage(motor);
    // A view height of 600 against 2186 of content gives a scroll range of 1586. The bar's 0 to
    // 100 maps onto that range, so 50 gives 793.
    canvas->resize(canvas->width(), 600);
    const int top = first->y();

    struct Step
    {
        int value;
        qint64 offset;
    };
    // 100 shows the bottom (2186 - 600); 33 of a range of 1586 is 523.38.
    for (const Step &step : {Step{100, 1586}, Step{50, 793}, Step{33, 523}, Step{0, 0}, Step{33, 523}}) {
        SCOPED_TRACE(step.value);
        bar->setValue(step.value);
        EXPECT_EQ(window->pM4MotorsLastScrollTop, step.offset);
        // The child sits at its starting top minus the recorded offset, so the recorded value and
        // the actual layout agree.
        EXPECT_EQ(first->y(), top - step.offset);
    }
}

TEST_F(WindowMfxHeadStructureHandlers, EachPageBarScrollsItsOwnCanvasByItsOwnHeight)
{
    struct Case
    {
        const char *name;
        Canvas *canvas;
        QScrollBar *bar;
        // Points at the window's own field for that page's last scroll offset. Each page must
        // update only its own field.
        const qint64 *offset;
        qint64 contentHeight;
    };
    WindowMfxProgramming *w = window;
    const Case cases[] = {
        {"structure", w->pageIdentify->CanvasIdentifyRoots, w->pageIdentify->ScrollBarIdentifyRoots,
         &w->pM4IdentifyRootsLastScrollTop, 1770},
        {"information", w->pageInfo->CanvasRootInfo, w->pageInfo->ScrollBarRootInfo, &w->pM4RootInfoLastScrollTop,
         800},
        {"motor", w->pageMotor->CanvasMotors, w->pageMotor->ScrollBarMotors, &w->pM4MotorsLastScrollTop, 2186},
        {"sound", w->pageSound->CanvasSounds, w->pageSound->ScrollBarSounds, &w->pM4SoundsLastScrollTop, 900},
        {"game world", w->pagePlus->CanvasSpieleweltSim, w->pagePlus->ScrollBarSpieleweltSim,
         &w->pM4SpieleweltSimLastScrollTop, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.canvas, nullptr);
        ASSERT_NE(c.bar, nullptr);
        // The canvas's parent is the page itself, so showing that page makes the canvas visible.
        showPage(c.canvas->parentWidget());
        c.canvas->resize(c.canvas->width(), 500);
        c.bar->setValue(c.bar->maximum());
        // At its maximum, each bar scrolls by its content height minus the 500 view. For the
        // structure page that is 1770 - 500 = 1270.
        EXPECT_EQ(*c.offset, c.contentHeight - 500);
        c.bar->setValue(0);
        EXPECT_EQ(*c.offset, 0);
    }
}

TEST_F(WindowMfxHeadStructureHandlers, APageShorterThanItsViewStaysAtItsTop)
{
    MfxPageSound *sound = window->pageSound;
    Canvas *canvas = sound->CanvasSounds;
    QScrollBar *bar = sound->ScrollBarSounds;
    // Any direct child will do, since every child of the canvas moves by the same offset.
    QWidget *child = canvas->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(child, nullptr);
    showPage(sound);
    canvas->resize(canvas->width(), 600);
    const int top = child->y();
    // The sound content is 900 high, so in a 600 view the maximum offset is 900 - 600 = 300.
    bar->setValue(100);
    ASSERT_EQ(window->pM4SoundsLastScrollTop, 300);

    // The window grew past the page: the next move brings the top back and
    // no further.
    canvas->resize(canvas->width(), 1200);
    // At 1200 the view is taller than the 900 of content, so there is no range left. Every bar
    // value yields offset 0 and the child returns to its starting top.
    bar->setValue(60);
    EXPECT_EQ(window->pM4SoundsLastScrollTop, 0);
    EXPECT_EQ(child->y(), top);
    bar->setValue(100);
    EXPECT_EQ(window->pM4SoundsLastScrollTop, 0);
    EXPECT_EQ(child->y(), top);
}

// ------------------------------------------------------- analog-command Read

class WindowMfxAnalogCommandRead : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        // Each analog-read test opens the window against a simulated decoder with sixteen
        // functions.
        openWithDecoder(MfxDecoders::loco16Functions());
    }

    // The requests once count arrived, and a little longer for any that
    // should not come.
    QList<MfxDecoderSimulator::Request> requests(qsizetype count)
    {
        // Waits until at least count requests have arrived or the wait gives up. The extra 50 ms
        // lets any unexpected request show up. When nothing is expected, the full wait passes and
        // the list comes back empty.
        waitFor([&] { return sim.requests().size() >= count; }, 2000);
        QTest::qWait(50);
        return sim.requests();
    }
};

TEST_F(WindowMfxAnalogCommandRead, BeforeAScanFoundTheGroupNothingIsSentAndTheBusyStateEnds)
{
    // The button as if the user could reach it before the scan.
    window->pageInfo->GroupBoxRootInfo(4)->setEnabled(true);
    CVReadPushButton *read = window->pageInfo->PushButtonM4CmdAnalogInfoScan;
    read->setEnabled(true);
    window->EnableChasingArrowAndCancelButton();
    read->click();
    // With no analog CV known, the click sends nothing and still leaves the busy state.
    EXPECT_TRUE(requests(1).isEmpty());
    EXPECT_FALSE(window->busy());
}

TEST_F(WindowMfxAnalogCommandRead, TheUsersReadAsksForTheThreeBytesEvenAfterAnEarlierCancel)
{
    // The expected request repeats the CV number and the index and count given to
    // EnableGroupBoxCmdAnalog: CV 130, starting at index 1, reading 3 bytes.
    constexpr qint64 kAnalogCV = 130;
    window->pOffsetFuncCmdAnalogCV = kAnalogCV;
    window->EnableGroupBoxCmdAnalog(kAnalogCV, 1, 3, true);
    // A cancellation just before the click must not stop the new read from being sent.
    window->ResponseToUserCancellation();
    window->pageInfo->PushButtonM4CmdAnalogInfoScan->click();
    const QList<MfxDecoderSimulator::Request> sent = requests(1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].cv, kAnalogCV);
    EXPECT_EQ(sent[0].index, 1);
    EXPECT_EQ(sent[0].count, 3);
}

} // namespace
