/*
 * Builds the mfx programming window's frame and brings it into its fresh state. The constructor
 * places the head controls at fixed design coordinates inside a content widget sized to the whole
 * layout. It then creates every page on the stacked panel, wires each page family's handlers, and
 * only after that starts tracking held field values. Show, activate and resize events are passed
 * through guarded, each under its own name, to Event_Open, Event_Activate and Event_Resized. Only
 * the first show runs InitWindow, which resets window-level flags, scroll positions and the
 * last-read record, sets up the lists, clears every page and shows the delay settings.
 */
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ErrorReport.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/SingleInstance.h"
#include "decoder/BottomButton.h"
#include "decoder/CVCanvas.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxHeldValues.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPagePreferences.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "tools/ProgressWheel.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <array>

namespace {

// Sizes in the design's pixel coordinates: the content spans the whole 2200-pixel layout, while
// the window opens 530 pixels high and shows only its top.
constexpr int kDesignWidth = 868;
constexpr int kDesignHeight = 2200;
constexpr int kOpenHeight = 530;
// The text size InitWindow hands to SetToFontSize.
constexpr qint64 kDefaultTextSize = 12;

// The device code for which InitWindow narrows the decoder-kind radio buttons.
constexpr qint64 kDeviceSerial = 9;

// Returns the button it was given, so a placeInWindow call can be wrapped inline.
QToolButton *boldButton(QToolButton *button, const QString &caption)
{
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setText(caption);
    return button;
}

} // namespace

WindowMfxProgramming *WindowMfxProgramming::instance()
{
    return singleInstance<WindowMfxProgramming>();
}

WindowMfxProgramming *WindowMfxProgramming::create()
{
    auto *window = new WindowMfxProgramming;
    // Deletes the window together with the App object. The connection has the window as its
    // context, so if WA_DeleteOnClose deletes the window first, Qt drops the connection with it.
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    return window;
}

WindowMfxProgramming::WindowMfxProgramming()
{
    setObjectName(QStringLiteral("WindowMfxProgramming"));
    // Nothing of a closed window is kept: the next one starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // With CustomizeWindowHint only the listed buttons appear; no minimize button is listed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    setWindowTitle(QStringLiteral("M4 CV Programming"));
    app().menuBar1().createMenuBarFor(this);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowMfxProgrammingContent"));
    setCentralWidget(content);
    // Controls are placed at their design places in the full layout height; the
    // window shows the top of it.
    content->resize(kDesignWidth, kDesignHeight);

    LabelMainAddr = placeInWindow<QLabel>(content, content, QStringLiteral("LabelMainAddr"), 10, 10, 160, 20);
    LabelMainAddr->setText(QStringLiteral("Decoder-Adresse:"));
    ChasingArrows1 = placeInWindow<ProgressWheel>(content, content, QStringLiteral("ChasingArrows1"), 150, 10, 16, 16);
    // The busy wheel stays hidden until a transfer switches the busy indicator on.
    ChasingArrows1->setVisible(false);
    EditValueMainAddr = placeInWindow<QLineEdit>(content, content, QStringLiteral("EditValueMainAddr"), 10, 32, 55, 22);
    CanvasPopAdr = placeInWindow<Canvas>(content, content, QStringLiteral("CanvasPopAdr"), 65, 32, 20, 22);
    HinweisTextSchreibErfolg =
        placeInWindow<QLabel>(content, content, QStringLiteral("HinweisTextSchreibErfolg"), 97, 32, 79, 49);
    HinweisTextSchreibErfolg->setWordWrap(true);
    HinweisTextSchreibErfolg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont statusFont = HinweisTextSchreibErfolg->font();
    statusFont.setPointSize(9);
    HinweisTextSchreibErfolg->setFont(statusFont);
    HinweisTextSchreibErfolg->setText(QStringLiteral("<-- UID eintragen!"));
    // The head makes room for a long report in it (FitStatusLine).
    content->installEventFilter(this);
    PushButtonM4Cancel = placeInWindow<QPushButton>(content, content, QStringLiteral("PushButtonM4Cancel"), 10, 85, 100, 20);
    PushButtonM4Cancel->setText(QStringLiteral("Cancel"));
    // Cancel stays disabled until the window is busy.
    PushButtonM4Cancel->setEnabled(false);
    BevelButtonRepeatGetCV = boldButton(
        placeInWindow<QToolButton>(content, content, QStringLiteral("BevelButtonRepeatGetCV"), 119, 85, 20, 20),
        QStringLiteral("R"));
    // Places element 0 of the three-element help-button array; elements 1 and 2 are the pages' own
    // buttons, set after the pages exist.
    boldButton(placeInWindow<QToolButton, 3>(BevelButtonHelp, 0, content, content, QStringLiteral("BevelButtonHelp"),
                                             145, 85, 20, 20),
               QStringLiteral("?"));
    buildNavigation(content);
    // The stacked page panel sits right of the 180-pixel head column and has the full design
    // height.
    PagePanelCV = placeInWindow<QStackedWidget>(content, content, QStringLiteral("PagePanelCV"), 180, 0, 688, 2200);
    pageIdentify = new MfxPageIdentify(PagePanelCV, content);
    pageInfo = new MfxPageInfo(PagePanelCV, content);
    pageMotor = new MfxPageMotor(PagePanelCV, content);
    pageSpeedTable = new MfxPageSpeedTable(PagePanelCV, content);
    pageMapping = new MfxPageMapping(PagePanelCV, content);
    pageTimer = new MfxPageTimer(PagePanelCV, content);
    pageOutputs = new MfxPageOutputs(PagePanelCV, content);
    pagesLegacy = std::make_unique<MfxPagesLegacy>(PagePanelCV, content);
    pageSound = new MfxPageSound(PagePanelCV, content);
    pageMisc = new MfxPageMisc(PagePanelCV, content);
    pagePlus = new MfxPagePlus(PagePanelCV, content);
    pageSignal = new MfxPageSignal(PagePanelCV, content);
    pageServo = new MfxPageServo(PagePanelCV, content);
    pageTelemetry = new MfxPageTelemetry(PagePanelCV, content);
    pageEnergy = new MfxPageEnergy(PagePanelCV, content);
    pageSusi = new MfxPageSusi(PagePanelCV, content);
    pagePreferences = new MfxPagePreferences(PagePanelCV, content);
    // The help buttons of the speed-table and mapping pages are members of the
    // frame's help-button array.
    BevelButtonHelp.set(1, pageSpeedTable->bevelButtonHelp);
    BevelButtonHelp.set(2, pageMapping->bevelButtonHelp);
    connect(PagePanelCV, &QStackedWidget::currentChanged, this, [this] { PagePanelCV_Change(); });
    // These run only once every page exists, because the handlers they wire take controls from the
    // pages.
    ConnectRequestControls();
    ConnectScanControls();
    ConnectListWriteControls();
    ConnectOutputsAndReadSequenceControls();
    ConnectFocusTracking();
    ConnectMotorHandlers();
    ConnectHeadAndStructureHandlers();
    ConnectInfoHandlers();
    ConnectSoundAndGameWorldHandlers();
    ConnectMappingHandlers();
    ConnectMiscHandlers();
    ConnectTimerHandlers();
    ConnectEnergySusiHandlers();
    ConnectTelemetryHandlers();
    ConnectLegacyHandlers();
    ConnectFunctionListHandlers();
    ConnectServoHandlers();
    ConnectSignalHandlers();
    ConnectSpeedTableOutputsHandlers();
    // After the handlers, so a field's held text follows what they set.
    MfxHeldValues::watchFieldsOf(PagePanelCV);

    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The window's size before the first show. Event_Open resizes again to add the menu bar's
    // height.
    resize(kDesignWidth, kOpenHeight);
}

WindowMfxProgramming::~WindowMfxProgramming() = default;

// ------------------------------------------------------------------ events

void WindowMfxProgramming::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_opened lets only the first show initialise; a later show, such as one after a restore,
    // keeps the window's state.
    if (m_opened)
        return;
    m_opened = true;
    guarded(QStringLiteral("WindowMfxProgramming.Event_Open"), [this] { Event_Open(); });
}

bool WindowMfxProgramming::event(QEvent *event)
{
    // Activation is handled first, and the event still goes on to QMainWindow, so its normal
    // handling is kept.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowMfxProgramming.Event_Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

void WindowMfxProgramming::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Every size change lays the pages out again.
    guarded(QStringLiteral("WindowMfxProgramming.Event_Resized"), [this] { Event_Resized(); });
}

void WindowMfxProgramming::Event_Open()
{
    // 530 high below the menu bar, though the layout is 2200 high.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // The resize covers the menu widget too. With a menu bar whose hint is 22 pixels high, the
    // window becomes 868 by 552, which leaves 530 pixels for the content.
    resize(kDesignWidth, kOpenHeight + menuHeight);
    InitWindow();
}

void WindowMfxProgramming::Event_Activate()
{
    // A link changed in the set-up window while this window was behind takes
    // effect now; the delay pop-ups keep what opening showed.
    DetectDeviceConnected();
    // The caption is refreshed with the code just taken, so the title names the device now in use.
    AdjustToLanguage(thisDeviceConnected);
}

void WindowMfxProgramming::Event_Resized()
{
    AdjustControlsToWindowSize();
    update();
}

// -------------------------------------------------------- initial state

void WindowMfxProgramming::InitWindow()
{
    // Stays true for the whole initialisation and is cleared at its end. Change handlers that
    // check it therefore leave values alone while the lists and fields are filled.
    WeAreReInitializingListBox = true;
    WeAreFillingEditField = false;
    WeAreAdjustingToLanguage = false;
    thisUsercancelOccured = false;
    thisReadingIsPending = false;
    // With no focused list, the Edit commands fall back to the list of the page that is shown.
    thisFocussedListBox = nullptr;

    // -1 marks each of these values as not yet known for a decoder.
    pWaitingForThisCVBlockDescription = -1;
    pActualDecoderManID = -1;
    pIdentifiedRootGroupOffsetCV = -1;
    pActiveSpeedTableTemplate = -1;
    // Every page's remembered scroll position goes back to the top.
    for (qint64 *scrollTop :
         {&pM4IdentifyRootsLastScrollTop, &pM4RootInfoLastScrollTop, &pM4MotorsLastScrollTop, &pM4Timer1LastScrollTop,
          &pM4LegacyAnalogLastScrollTop, &pM4LegacyMMDCCLastScrollTop, &pM4SoundsLastScrollTop, &pM4MiscLastScrollTop,
          &pM4SpieleweltSimLastScrollTop, &pM4SemaphoreKonfigLastScrollTop, &pM4SemaphoreServoLastScrollTop,
          &pM4TelemetryLastScrollTop, &pM4EnergyLastScrollTop, &pM4SUSILastScrollTop})
        *scrollTop = 0;
    pRootIncomingStringName.clear();
    pRootIncomingStringUser.clear();

    // Empties the last-read record, so "R" sends nothing until a read has been made.
    InitPrivateLastGetCV();

    // The legacy address calculator is a tool for finding decoder faults.
    const bool debugging = app().gDebugging;
    for (QWidget *calculator : std::initializer_list<QWidget *>{
             pageInfo->StaticTextHiddenLegacyCalcMM2, pageInfo->StaticTextHiddenLegacyCalcBinary,
             pageInfo->EditFieldHiddenLegacyCalcMM2, pageInfo->EditFieldHiddenLegacyCalcBinary,
             pageInfo->PushButtonHiddenLegacyCalcMM2, pageInfo->PushButtonHiddenLegacyCalcBinary}) {
        // Each calculator control is tested before use, so a missing one is skipped.
        if (calculator)
            calculator->setVisible(debugging);
    }

    // The device code is taken before the serial check below depends on it.
    DetectDeviceConnected();

    ListBoxMainLeft->SetListIndex(0);

    InitListBoxSpeed();
    InitListBoxServo(0);
    InitListBoxServo(1);
    InitListBoxSemaphoreKonfigSidings();
    InitListboxFuncBasic();

    // The 16-function mapping list is shown and the 64-function one hidden until the mapping
    // block's version chooses between them.
    if (pageMapping->ListboxFuncMapping16)
        pageMapping->ListboxFuncMapping16->setVisible(true);
    if (pageMapping->ListboxFuncMapping64)
        pageMapping->ListboxFuncMapping64->setVisible(false);

    InitListboxOutputs();
    InitListBoxM4RootBlockbeschreibung();
    InitListBoxM4VersionStrings();

    // The model is reset here; the clearings that follow touch only controls.
    InitPrivateM4CVProperties();

    ClearAllVersionStringCVs();
    ClearAllNameAndUserCVInputFields();
    ClearAllTargetCVInputFields();
    ClearAllMotorCVInputFields();
    ClearAllTimerCVInputFields();
    ClearAllRandomCVInputFields();
    ClearAllLegacyCVInputFields();
    ClearAllMiscCVInputFields();
    ClearAllSpieleweltSimCVInputFields();
    ClearAllSoundCVInputFields();
    ClearAllOutputsCVs();
    ClearAllSemaphoreAndServoCVInputFields();
    ClearAllAnalogCmdInfoCVs();
    ClearAllTelemetryCVInputFields();
    ClearAllEnergyCVInputFields();
    ClearAllSusiCVInputFields();

    EnableExpertMode(true);

    // Whatever the device, the pop-ups show the delays that apply: a window on
    // an unsupported device must not claim "0 ms" while every other window
    // waits 2000 ms. Showing a setting never changes it.
    pagePreferences->PopupMenuDelayBetweenTwoCVReads->setVisible(true);
    pagePreferences->PopupMenuTimeOutWriteCV->setVisible(true);
    pagePreferences->ShowDelaySettings();
    pagePreferences->HinweisTextDelayBetweenTwoCVReads->setVisible(true);
    pagePreferences->HinweisTextTimeOutWriteCV->setVisible(true);
    PushButtonM4Cancel->setEnabled(false);
    // Over the serial link the locomotive choice is ticked, and the signal choice is enabled and
    // shown only while debugging.
    if (thisDeviceConnected == kDeviceSerial) {
        // Over the serial interface only locomotive decoders are offered.
        if (QRadioButton *loco = pageIdentify->RadioButtonM4RootReadLocoOrSignal(0))
            loco->setChecked(true);
        if (QRadioButton *signal = pageIdentify->RadioButtonM4RootReadLocoOrSignal(1)) {
            signal->setEnabled(debugging);
            signal->setVisible(debugging);
        }
    }

    if (CVCanvas *curve = pageSpeedTable->CanvasCVSpeed) {
        curve->InitCVCanvas(pageSpeedTable->ListboxCVSpeed, 1, 6);
        curve->SetGrid(true);
    }
    // Sets up both servo curves, 0 and 1, each bound to its own servo list.
    for (qint64 servo = 0; servo < 2; ++servo) {
        if (CVCanvas *curve = pageServo->CanvasCVServo(servo)) {
            curve->InitCVCanvas(pageServo->ListboxCVServo(servo), 1, 6);
            curve->SetGrid(true);
        }
    }

    SetToFontSize(kDefaultTextSize);

    App::gmFillCanvasBackdrop(ListBottomBack, Pictures::named(QStringLiteral("listbottombackground100")));

    // Help-tag kinds of the bottom buttons: zoom out, zoom in, task menu.
    ListBottomCharSizeDec->SetHelpTag(4);
    ListBottomCharSizeInc->SetHelpTag(3);
    ListBottomShowTaskmenu->SetHelpTag(5);

    // Initialisation is over; the list handlers act on changes again.
    WeAreReInitializingListBox = false;
}

void WindowMfxProgramming::EnableExpertMode(bool enabled)
{
    // The expert-mode group box may be absent, and then nothing is switched.
    if (QGroupBox *expert = pageIdentify->GroupBoxM4RootExpertMode)
        expert->setEnabled(enabled);
}
