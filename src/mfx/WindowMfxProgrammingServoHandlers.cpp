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
#include "core/MenuBar1.h"
#include "core/Presenter.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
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
// Neither side of a servo's splitter gets this narrow or narrower.
constexpr int kNarrowestSide = 80;

// The support points per interval: one byte at index 1. The page has this
// one row.
constexpr MfxPageRows::Row kServoRows[] = {{&MfxConfigModel::pSemaphoreServoStuetzProIntCV, 1, 1}};

QString menuCaption(const char *name)
{
    const QAction *item = app().menuBar1().item(QString::fromLatin1(name));
    return item ? item->text() : QString();
}

// Hands the mouse events of the splitters and curves to the window.
class ServoMouseFilter : public QObject
{
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;

    ServoMouseFilter(QObject *parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

    void watch(QWidget *control)
    {
        if (control)
            control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While the window is being destroyed its controls still get events;
        // its handlers are gone by then.
        if (!qobject_cast<WindowMfxProgramming *>(parent()))
            return false;
        return m_handler(watched, event);
    }

private:
    Handler m_handler;
};

int eventX(const QEvent *event)
{
    return static_cast<const QMouseEvent *>(event)->position().toPoint().x();
}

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

    auto *mouse = new ServoMouseFilter(this, [this](QObject *watched, QEvent *event) {
        MfxPageServo &servoPage = *pageServo;
        const QEvent::Type type = event->type();
        for (qint64 servo = 0; servo < servoPage.CanvasHorizontalSliderCVServo.size(); ++servo) {
            if (watched == servoPage.CanvasHorizontalSliderCVServo(servo)) {
                if (type == QEvent::Enter || type == QEvent::MouseButtonPress)
                    setCursor(AdditionalColorCursors::SplitterEastWestCursor());
                else if (type == QEvent::Leave)
                    setCursor(AdditionalColorCursors::StandardCursor());
                else if (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
                    CanvasHorizontalSliderCVServo_MouseDrag(servo, eventX(event));
                // Taken, so that the drag follows the press.
                return type == QEvent::MouseButtonPress || type == QEvent::MouseMove;
            }
            if (watched == servoPage.CanvasCVServo(servo)) {
                if (type != QEvent::MouseButtonPress)
                    return false;
                const auto *press = static_cast<QMouseEvent *>(event);
                // Plain presses drag the curve's points; they are the canvas's.
                if (!ContextualClick::isContextual(press->button(), press->modifiers()))
                    return false;
                QMenu menu;
                CanvasCVServo_ConstructContextualMenu(menu);
                const QPointer<WindowMfxProgramming> self(this);
                QAction *chosen = app().presenter().popUpMenu(menu, press->globalPosition().toPoint());
                if (self)
                    CanvasCVServo_ContextualMenuAction(servo, chosen);
                return true;
            }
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
    WritePageRow(*entry, textOf(pageServo->EditFieldSemaphoreServoCV(row)));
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
    const ListBoxExt *list = pageServo->ListboxCVServo(servo);
    const bool anySelected = list && list->SelCount() > 0;
    const bool anyRow = list && list->ListCount() > 0;
    if (anySelected) {
        base.addAction(menuCaption("EditCopy"));
        base.addAction(menuCaption("EditCopySpecial"));
        base.addAction(menuCaption("EditClear"));
    }
    if (anyRow) {
        base.addAction(menuCaption("EditSelectAll"));
        if (anySelected)
            base.addAction(menuCaption("EditDeselectAll"));
        base.addAction(LanguageTextCopyAsEnumeration());
    }
    if (anySelected || anyRow)
        base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ListboxCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen)
{
    ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!chosen || !list)
        return false;
    thisFocussedListBox = list;
    return UnifiedCMMAction(chosen->text());
}

bool WindowMfxProgramming::CanvasCVServo_ConstructContextualMenu(QMenu &base)
{
    base.addAction(menuCaption("EditCopy") + QLatin1Char(' ') + App::LanguageStringGraphic());
    base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::CanvasCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen)
{
    ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!chosen || !list)
        return false;
    // The dispatcher copies the curve of the focused list.
    thisFocussedListBox = list;
    return UnifiedCMMAction(chosen->text());
}

void WindowMfxProgramming::CanvasHorizontalSliderCVServo_MouseDrag(qint64 servo, int x)
{
    setCursor(AdditionalColorCursors::SplitterEastWestCursor());
    Canvas *splitter = pageServo->CanvasHorizontalSliderCVServo(servo);
    CVCanvas *curve = pageServo->CanvasCVServo(servo);
    ListBoxExt *list = pageServo->ListboxCVServo(servo);
    if (!splitter || !curve || !list)
        return;
    if (curve->width() + x <= kNarrowestSide || list->width() - x <= kNarrowestSide)
        return;
    splitter->move(splitter->x() + x, splitter->y());
    curve->resize(curve->width() + x, curve->height());
    list->setGeometry(list->x() + x, list->y(), list->width() - x, list->height());
}

void WindowMfxProgramming::ScrollBarSemaphoreServo_ValueChanged()
{
    scrollPageCanvas(pageServo->CanvasSemaphoreServo, pageServo->ScrollBarSemaphoreServo, kServoPageHeight,
                     pM4SemaphoreServoLastScrollTop);
}
