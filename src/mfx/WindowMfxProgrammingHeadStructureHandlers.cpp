// The handlers of the window's head (the canvas beside the address field, the
// "?" buttons), of the structure page (its lists, what-to-read labels), of the
// analog-command Read, of the hidden legacy calculator and of the page scroll
// bars of the structure, information, motor, sound and game-world pages.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/NumberText.h"
#include "core/PictureServices.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "decoder/StaticTextExt.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// The page heights the scroll bars move through, as the pages are designed.
constexpr qint64 kIdentifyRootsHeight = 1770;
// Each height is passed by its page's scroll handler to scrollPageCanvas as that page's content
// height.
constexpr qint64 kRootInfoHeight = 800;
constexpr qint64 kMotorsHeight = 2186;
constexpr qint64 kSoundsHeight = 900;
constexpr qint64 kSpieleweltSimHeight = 1000;

// The what-to-read labels and the boxes they stand beside.
struct LabelledBox
{
    // These are pointers to members, so the table is built without a page and is read through
    // whatever pageIdentify points to when it is used.
    StaticTextExt *MfxPageIdentify::*label;
    QCheckBox *MfxPageIdentify::*box;
};

// Each row ties one clickable label to the box it toggles; CheckBoxLabelRead_MouseDown walks this
// table to find the pressed label.
constexpr LabelledBox kWhatToRead[] = {
    {&MfxPageIdentify::CheckBoxLabelReadMotorElements, &MfxPageIdentify::CheckBoxReadMotorElements},
    {&MfxPageIdentify::CheckBoxLabelReadLegacyElements, &MfxPageIdentify::CheckBoxReadLegacyElements},
    {&MfxPageIdentify::CheckBoxLabelReadMiscElements, &MfxPageIdentify::CheckBoxReadMiscElements},
    {&MfxPageIdentify::CheckBoxLabelReadSoundElements, &MfxPageIdentify::CheckBoxReadSoundElements},
    {&MfxPageIdentify::CheckBoxLabelReadFuncMapElements, &MfxPageIdentify::CheckBoxReadFuncMapElements},
    {&MfxPageIdentify::CheckBoxLabelReadOutputConfigElements, &MfxPageIdentify::CheckBoxReadOutputConfigElements},
    {&MfxPageIdentify::CheckBoxLabelReadSpieleweltSim, &MfxPageIdentify::CheckBoxReadSpieleweltSim},
    {&MfxPageIdentify::CheckBoxLabelReadTelemetrieInfos, &MfxPageIdentify::CheckBoxReadTelemetrieInfos},
    {&MfxPageIdentify::CheckBoxLabelReadSemaphoreKonfig, &MfxPageIdentify::CheckBoxReadSemaphoreKonfig},
    {&MfxPageIdentify::CheckBoxLabelReadBasicM4LocoValues, &MfxPageIdentify::CheckBoxReadBasicM4LocoValues},
    {&MfxPageIdentify::CheckBoxLabelClearValuesOnNewSearch, &MfxPageIdentify::CheckBoxClearValuesOnNewSearch},
};

} // namespace

void WindowMfxProgramming::ConnectHeadAndStructureHandlers()
{
    // The head: the canvas takes its presses; the "?" buttons have no action.
    // The second click of a double click brings a press before its
    // double-click event, so two quick clicks act twice.
    auto *presses = new MfxEventFilter(this, [this](QObject *watched, QEvent *any) {
        // leftButtonPress returns null for any event that is not a left-button press, and those
        // events pass through unconsumed. A true return consumes the press.
        const QMouseEvent *event = leftButtonPress(any);
        if (!event)
            return false;
        if (watched == CanvasPopAdr)
            return CanvasPopAdr_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
        // Any watched object other than the canvas is a what-to-read label. An object that is not
        // a widget casts to null and is refused.
        return CheckBoxLabelRead_MouseDown(qobject_cast<QWidget *>(watched));
    });
    presses->watch(CanvasPopAdr);
    AdjustHelpButtonsToLanguage();

    // The structure page.
    MfxPageIdentify *identify = pageIdentify;
    for (const LabelledBox &row : kWhatToRead)
        presses->watch(identify->*row.label);
    // The three structure lists and every directory list share one set of handlers. Each callback
    // holds a QPointer, so a list that is already destroyed reaches its handler as null, and the
    // handler rejects it.
    QList<ListBoxExt *> structureLists{identify->ListboxM4RootBlockbeschreibung, identify->ListboxM4RootElements,
                                       identify->ListboxM4RootGroupOffsets};
    for (qint64 k = 0; k < identify->ListboxM4Directory.size(); ++k)
        structureLists << identify->ListboxM4Directory(k);
    for (ListBoxExt *list : std::as_const(structureLists)) {
        if (!list)
            continue;
        const QPointer<ListBoxExt> guarded(list);
        list->onConstructContextualMenu = [this, guarded](QMenu &base, int, int) {
            StructureList_ConstructContextualMenu(guarded, base);
        };
        list->onContextualMenuAction = [this, guarded](QAction *item) {
            StructureList_ContextualMenuAction(guarded, item);
        };
        list->onGotFocus = [this, guarded] { StructureList_GotFocus(guarded); };
    }

    // The analog Read goes through a guard, below, before the read starts.
    if (CVReadPushButton *analog = pageInfo->PushButtonM4CmdAnalogInfoScan)
        connect(analog, &QPushButton::clicked, this, [this] { PushButtonM4CmdAnalogInfoScan_Clicked(); });

    // The legacy calculator.
    if (QPushButton *toByte = pageInfo->PushButtonHiddenLegacyCalcMM2)
        connect(toByte, &QPushButton::clicked, this, [this] { PushButtonHiddenLegacyCalcMM2_Action(); });
    if (QPushButton *toAddress = pageInfo->PushButtonHiddenLegacyCalcBinary)
        connect(toAddress, &QPushButton::clicked, this, [this] { PushButtonHiddenLegacyCalcBinary_Action(); });

    // The page scroll bars.
    const std::pair<QScrollBar *, void (WindowMfxProgramming::*)()> bars[] = {
        {identify->ScrollBarIdentifyRoots, &WindowMfxProgramming::ScrollBarIdentifyRoots_ValueChanged},
        {pageInfo->ScrollBarRootInfo, &WindowMfxProgramming::ScrollBarRootInfo_ValueChanged},
        {pageMotor->ScrollBarMotors, &WindowMfxProgramming::ScrollBarMotors_ValueChanged},
        {pageSound->ScrollBarSounds, &WindowMfxProgramming::ScrollBarSounds_ValueChanged},
        {pagePlus->ScrollBarSpieleweltSim, &WindowMfxProgramming::ScrollBarSpieleweltSim_ValueChanged},
    };
    for (const auto &[bar, handler] : bars) {
        if (bar)
            connect(bar, &QScrollBar::valueChanged, this, handler);
    }
}

// ------------------------------------------------------------------ head

void WindowMfxProgramming::AdjustHelpButtonsToLanguage()
{
    // Only the help buttons that exist get the current language's tooltip.
    for (qint64 i = 0; i < BevelButtonHelp.size(); ++i) {
        if (QToolButton *help = BevelButtonHelp(i))
            help->setToolTip(App::LanguageStringHelp());
    }
}

// The coordinates are ignored; returning true consumes every left press on the canvas.
bool WindowMfxProgramming::CanvasPopAdr_MouseDown(int, int)
{
    return true;
}

// -------------------------------------------------------- structure page

bool WindowMfxProgramming::StructureList_ConstructContextualMenu(ListBoxExt *list, QMenu &base)
{
    // A null list refuses the menu and adds nothing.
    if (!list)
        return false;
    list->SetupContextualMenuCopyClearCutSelect(&base);
    return true;
}

bool WindowMfxProgramming::StructureList_ContextualMenuAction(ListBoxExt *list, const QAction *chosen)
{
    if (!list || !chosen)
        return false;
    thisFocussedListBox = list;
    return UnifiedCMMAction(chosen->text());
}

void WindowMfxProgramming::StructureList_GotFocus(ListBoxExt *list)
{
    if (list)
        thisFocussedListBox = list;
}

// The pressed label is compared with the current page's label pointers. A match flips its box and
// returns true, even when the box is missing, so the press is consumed. A label not in the table
// returns false.
bool WindowMfxProgramming::CheckBoxLabelRead_MouseDown(const QWidget *label)
{
    if (!label)
        return false;
    for (const LabelledBox &row : kWhatToRead) {
        if (pageIdentify->*row.label != label)
            continue;
        if (QCheckBox *box = pageIdentify->*row.box)
            box->setChecked(!box->isChecked());
        return true;
    }
    return false;
}

// The guard is checked before BeginUserRead, so a refused click starts nothing.
void WindowMfxProgramming::PushButtonM4CmdAnalogInfoScan_Clicked()
{
    // Its busy switch would end the byte a list write waits for.
    if (refuseDuringListWrite())
        return;
    BeginUserRead();
    PushButtonM4CmdAnalogInfoScan_Action();
}

// ------------------------------------------------------- legacy calculator

qint64 WindowMfxProgramming::HiddenLegacyCalcNumber(const QString &text)
{
    // Trimming comes first, so spaces do not affect the hex test. Hex-coded text goes through
    // HexToInt and anything else through ValWhole.
    const QString trimmed = text.trimmed();
    if (NumberText::gmIsHexCoded(trimmed))
        return NumberText::HexToInt(trimmed);
    return NumberText::ValWhole(trimmed);
}

void WindowMfxProgramming::PushButtonHiddenLegacyCalcMM2_Action()
{
    QLineEdit *address = pageInfo->EditFieldHiddenLegacyCalcMM2;
    QLineEdit *byte = pageInfo->EditFieldHiddenLegacyCalcBinary;
    if (!address || !byte)
        return;
    // Converts the address in one field into the byte shown in the other; both fields must exist.
    byte->setText(QString::number(AdresseMM2ToCVmfx(HiddenLegacyCalcNumber(address->text()))));
}

void WindowMfxProgramming::PushButtonHiddenLegacyCalcBinary_Action()
{
    QLineEdit *byte = pageInfo->EditFieldHiddenLegacyCalcBinary;
    QLineEdit *address = pageInfo->EditFieldHiddenLegacyCalcMM2;
    if (!address || !byte)
        return;
    // The reverse of the MM2 button: the byte field's number becomes an address.
    address->setText(QString::number(CVmfxToAdresseMM2(HiddenLegacyCalcNumber(byte->text()))));
}

// ------------------------------------------------------- page scroll bars

void WindowMfxProgramming::scrollPageCanvas(Canvas *canvas, QScrollBar *bar, qint64 contentHeight,
                                            qint64 &lastScrollTop)
{
    if (!canvas || !bar)
        return;
    // With the whole content in view, a recorded offset is undone by a single scroll of
    // lastScrollTop and then reset. For example, a recorded 300 is undone by scroll(0, 300) and
    // becomes 0.
    if (canvas->height() >= contentHeight) {
        // Everything is in view: moving the content down would only open a
        // gap above it.
        if (lastScrollTop != 0)
            canvas->scroll(0, int(lastScrollTop));
        lastScrollTop = 0;
        return;
    }
    // Otherwise gmScrollCanvas moves the canvas to the bar's position, and the top it returns is
    // kept for the next call.
    lastScrollTop = PictureServices::gmScrollCanvas(canvas, bar, contentHeight, lastScrollTop);
}

void WindowMfxProgramming::ScrollBarIdentifyRoots_ValueChanged()
{
    // Each page keeps its own last-top member, so scrolling one page never shifts another page's
    // canvas.
    scrollPageCanvas(pageIdentify->CanvasIdentifyRoots, pageIdentify->ScrollBarIdentifyRoots, kIdentifyRootsHeight,
                     pM4IdentifyRootsLastScrollTop);
}

void WindowMfxProgramming::ScrollBarRootInfo_ValueChanged()
{
    scrollPageCanvas(pageInfo->CanvasRootInfo, pageInfo->ScrollBarRootInfo, kRootInfoHeight,
                     pM4RootInfoLastScrollTop);
}

void WindowMfxProgramming::ScrollBarMotors_ValueChanged()
{
    scrollPageCanvas(pageMotor->CanvasMotors, pageMotor->ScrollBarMotors, kMotorsHeight, pM4MotorsLastScrollTop);
}

void WindowMfxProgramming::ScrollBarSounds_ValueChanged()
{
    scrollPageCanvas(pageSound->CanvasSounds, pageSound->ScrollBarSounds, kSoundsHeight, pM4SoundsLastScrollTop);
}

void WindowMfxProgramming::ScrollBarSpieleweltSim_ValueChanged()
{
    scrollPageCanvas(pagePlus->CanvasSpieleweltSim, pagePlus->ScrollBarSpieleweltSim, kSpieleweltSimHeight,
                     pM4SpieleweltSimLastScrollTop);
}
