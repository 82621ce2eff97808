// The servo page's handlers: the support points read and written as one byte,
// each servo's Read all, its list (typed values redraw the curve, focus,
// contextual menu), the curve's contextual menu, the splitter between curve and
// list, and the page's scroll bar. Nothing here writes a servo's points: its
// Write selected is one of the list writes.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/ContextualClick.h"
#include "core/ListBoxExt.h"
#include "core/ListEditActions.h"
#include "core/Presenter.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageServo.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {

// The page's content height, which its scroll bar spans.
constexpr qint64 kServoPageHeight = 1010;

// The support points per interval: one byte at index 1. The page has this
// one row.
constexpr MfxPageRows::Row kServoRows[] = {{&MfxConfigModel::pSemaphoreServoStuetzProIntCV, 1, 1}};

} // namespace

void WindowMfxProgramming::ConnectServoHandlers()
{
    MfxPageServo &page = *pageServo;
    if (CVReadPushButton *read = page.PushButtonSemaphoreServoReadCV(0))
        connect(read, &QPushButton::clicked, this, [this] { PushButtonSemaphoreServoReadCV_Action(0); });
    if (CVWritePushButton *write = page.PushButtonSemaphoreServoWriteCV(0))
        connect(write, &QPushButton::clicked, this, [this] { PushButtonSemaphoreServoWriteCV_Action(0); });
    if (ScrollBarExtVertically *bar = page.ScrollBarSemaphoreServo)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarSemaphoreServo_ValueChanged(); });

    auto *mouse = new MfxEventFilter(this, [this](QObject *watched, QEvent *event) {
        MfxPageServo &servoPage = *pageServo;
        for (qint64 servo = 0; servo < servoPage.CanvasHorizontalSliderCVServo.size(); ++servo) {
            if (const std::optional<bool> taken =
                    CurveListMouseEvent(watched, event, servoPage.CanvasHorizontalSliderCVServo(servo),
                                        servoPage.CanvasCVServo(servo), servoPage.ListboxCVServo(servo)))
                return *taken;
        }
        return false;
    });

    for (qint64 servo = 0; servo < page.ListboxCVServo.size(); ++servo) {
        if (CVReadPushButton *read = page.PushButtonServoReadAllServoCV(servo))
            connect(read, &QPushButton::clicked, this, [this, servo] { PushButtonServoReadAllServoCV_Action(servo); });
        mouse->watch(page.CanvasHorizontalSliderCVServo(servo));
        mouse->watch(page.CanvasCVServo(servo));
        ListBoxExt *list = page.ListboxCVServo(servo);
        if (!list)
            continue;
        // The list still raises events while the window is being destroyed
        // (an open cell editor ends its edit, the focus moves); the handlers
        // are gone by then.
        QObject *self = this;
        list->onCellTextChange = [this, self, servo](qint64 row, qint64 column) {
            if (qobject_cast<WindowMfxProgramming *>(self))
                ListboxCVServo_CellTextChange(servo, row, column);
        };
        list->onGotFocus = [this, self, servo] {
            if (qobject_cast<WindowMfxProgramming *>(self))
                ListboxCVServo_GotFocus(servo);
        };
        list->onConstructContextualMenu = [this, servo](QMenu &base, int, int) {
            ListboxCVServo_ConstructContextualMenu(servo, base);
        };
        list->onContextualMenuAction = [this, servo](QAction *item) {
            ListboxCVServo_ContextualMenuAction(servo, item);
        };
    }
}

// ------------------------------------------------------------ support points

void WindowMfxProgramming::PushButtonSemaphoreServoReadCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxPageRows::rowOf(kServoRows, row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    ReadPageRow(*entry, [this, row] { setText(pageServo->EditFieldSemaphoreServoCV(row), QStringLiteral("0")); });
}

void WindowMfxProgramming::PushButtonSemaphoreServoWriteCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxPageRows::rowOf(kServoRows, row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*entry, pageServo->EditFieldSemaphoreServoCV(row));
}

// -------------------------------------------------------------- the servos

void WindowMfxProgramming::PushButtonServoReadAllServoCV_Action(qint64 servo)
{
    BeginUserRead();
    MakeAllServoListMFXRequest(servo);
}

void WindowMfxProgramming::ListboxCVServo_CellTextChange(qint64 servo, qint64 row, qint64 column)
{
    const ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!list || row < 0 || row >= list->ListCount() || column != 1 || WeAreReInitializingListBox)
        return;
    // The typed text went into the cell quietly; the curve reads it when it
    // is drawn.
    redrawServoCurve(servo);
}

void WindowMfxProgramming::ListboxCVServo_GotFocus(qint64 servo)
{
    if (ListBoxExt *list = pageServo->ListboxCVServo(servo))
        thisFocussedListBox = list;
}

bool WindowMfxProgramming::ListboxCVServo_ConstructContextualMenu(qint64 servo, QMenu &base)
{
    return ConstructCurveListMenu(pageServo->ListboxCVServo(servo), base);
}

bool WindowMfxProgramming::ListboxCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen)
{
    return CurveListMenuAction(pageServo->ListboxCVServo(servo), chosen);
}

bool WindowMfxProgramming::CanvasCVServo_ConstructContextualMenu(QMenu &base)
{
    return ConstructCurveMenu(base);
}

bool WindowMfxProgramming::CanvasCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen)
{
    // Copy graphic copies the curve of the focused list: this servo's.
    return CurveListMenuAction(pageServo->ListboxCVServo(servo), chosen);
}

void WindowMfxProgramming::CanvasHorizontalSliderCVServo_MouseDrag(qint64 servo, int x)
{
    DragCurveListSplitter(pageServo->CanvasHorizontalSliderCVServo(servo), pageServo->CanvasCVServo(servo),
                          pageServo->ListboxCVServo(servo), x);
}

void WindowMfxProgramming::ScrollBarSemaphoreServo_ValueChanged()
{
    scrollPageCanvas(pageServo->CanvasSemaphoreServo, pageServo->ScrollBarSemaphoreServo, kServoPageHeight,
                     pM4SemaphoreServoLastScrollTop);
}
