// The handlers of the speed table page (templates, cell edits, the two
// contextual menus, the splitter between curve and list, Read all and Write
// selected) and of the outputs page (pop-up cells, checked edits, contextual
// menu, Read and Write outputs).
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/ContextualClick.h"
#include "core/ListBoxExt.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/DecoderApp.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxValueCheck.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// Neither side of the speed page's splitter gets this narrow or narrower.
constexpr int kNarrowestSide = 80;

// ListboxOutputs: the kind of a row is the tag of column 2.
constexpr qint64 kOutputsListKindColumn = 2;
// Value cells are columns 4 to 9. ListboxOutputs_CellAction ignores edits outside this range. The
// mode column 4 and the sound type column 8 lie inside it, so their text also gets the one-byte
// check.
constexpr qint64 kOutputsFirstValueColumn = 4;
constexpr qint64 kOutputsLastValueColumn = 9;
// The pop-up cells: the mode byte of a physical output, the sound type of a
// sound output.
constexpr qint64 kModeColumn = 4;
// A cell becomes a pop-up only when both its column and its row's kind match. That means column 4
// on a row whose column-2 tag is 16, or column 8 on a row whose tag is 18.
constexpr qint64 kPhysicalOutputKind = 16;
constexpr qint64 kSoundTypeColumn = 8;
constexpr qint64 kSoundOutputKind = 18;

// Loaded on the first call and kept for later calls. ListboxOutputs_CellBackgroundPaint draws it
// in every pop-up cell.
const QImage &menuMarker()
{
    static const QImage marker = Pictures::named(QStringLiteral("blacktriangleformenu"));
    return marker;
}

// Loaded once. ListboxOutputs_CellClick uses this width to find where a pop-up cell's click zone
// starts.
int popupTriangleWidth()
{
    static const int width = Pictures::named(QStringLiteral("blacktriangleforiconmenu")).width();
    return width;
}

// A tag that does not parse as a whole number gives -1. Such a row then matches neither pop-up
// kind.
qint64 outputsTagNumber(const ListBoxExt *list, qint64 row, qint64 column)
{
    bool ok = false;
    const qint64 value = list->CellTag(row, column).toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

void WindowMfxProgramming::ConnectSpeedTableOutputsHandlers()
{
    MfxPageSpeedTable *speed = pageSpeedTable;
    if (CVReadPushButton *read = speed->PushButtonSpeedReadAllSpeedCVs)
        connect(read, &QPushButton::clicked, this, [this] { PushButtonSpeedReadAllSpeedCVs_Action(); });

    if (ListBoxExt *list = speed->ListboxCVSpeed) {
        list->onCellTextChange = [this](qint64 row, qint64 column) { ListboxCVSpeed_CellTextChange(row, column); };
        list->onConstructContextualMenu = [this](QMenu &base, int, int) { ListboxCVSpeed_ConstructContextualMenu(base); };
        list->onContextualMenuAction = [this](QAction *item) { ListboxCVSpeed_ContextualMenuAction(item); };
        // The list is stored as focused only while it still exists. If it has been deleted, the
        // guarded pointer is null and the focus is left unchanged.
        const QPointer<ListBoxExt> guarded(list);
        list->onGotFocus = [this, guarded] {
            if (guarded)
                thisFocussedListBox = guarded;
        };
    }

    // Templates, curve and splitter are plain canvases: their mouse events
    // come through one filter.
    auto *mouse = new MfxEventFilter(this, [this](QObject *watched, QEvent *event) {
        MfxPageSpeedTable *page = pageSpeedTable;
        const QEvent::Type type = event->type();
        // The splitter and curve are handled first. A nullopt means the watched object is neither
        // of them, so the template canvases are tried next.
        if (const std::optional<bool> taken = CurveListMouseEvent(watched, event, page->CanvasHorizontalSliderCVSpeed,
                                                                  page->CanvasCVSpeed, page->ListboxCVSpeed))
            return *taken;
        for (qint64 t = 0; t < page->CanvasSpeedTableTemplate.size(); ++t) {
            if (watched != page->CanvasSpeedTableTemplate(t))
                continue;
            // Other events on a template canvas, and presses of other buttons, are passed on
            // untaken.
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
                return false;
            if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            if (type == QEvent::MouseButtonPress)
                return CanvasSpeedTableTemplate_MouseDown(t);
            // The release keeps the template marked but switches it from the pressed picture to
            // the plain marked one.
            CanvasSpeedTableTemplate_MouseUp(t);
            return true;
        }
        return false;
    });
    // One filter watches the splitter, the curve and every template canvas. The callback tells
    // them apart by the watched object.
    mouse->watch(speed->CanvasHorizontalSliderCVSpeed);
    mouse->watch(speed->CanvasCVSpeed);
    for (qint64 t = 0; t < speed->CanvasSpeedTableTemplate.size(); ++t)
        mouse->watch(speed->CanvasSpeedTableTemplate(t));

    MfxPageOutputs *outputs = pageOutputs;
    if (ListBoxExt *list = outputs->ListboxOutputs) {
        // An open cell editor hands over its text, and the focus moves, while
        // the window is being destroyed.
        QObject *self = this;
        // The check uses the window as a plain QObject. This way liveness is tested before any
        // member of the window is touched.
        list->onCellClick = [this, self](qint64 row, qint64 column, int x, int) {
            return mfxWindowAlive(self) && ListboxOutputs_CellClick(row, column, x);
        };
        list->onCellBackgroundPaint = [this, self](QPainter &g, qint64 row, qint64 column, QSize cell) {
            if (mfxWindowAlive(self))
                ListboxOutputs_CellBackgroundPaint(g, row, column, cell);
        };
        // Records the cell's text as the edit starts. ListboxOutputs_CellAction compares against
        // it to tell a real edit and to undo a refused one.
        list->onCellGotFocus = [this, self](qint64 row, qint64 column) {
            if (mfxWindowAlive(self))
                ListboxOutputs_CellGotFocus(row, column);
        };
        list->onCellAction = [this, self](qint64 row, qint64 column) {
            if (mfxWindowAlive(self))
                ListboxOutputs_CellAction(row, column);
        };
        list->onConstructContextualMenu = [this](QMenu &base, int, int) { ListboxOutputs_ConstructContextualMenu(base); };
        list->onContextualMenuAction = [this](QAction *item) { ListboxOutputs_ContextualMenuAction(item); };
        const QPointer<ListBoxExt> guarded(list);
        list->onGotFocus = [this, self, guarded] {
            if (guarded && mfxWindowAlive(self))
                thisFocussedListBox = guarded;
        };
    }
}

// ------------------------------------------------------------ speed table

void WindowMfxProgramming::PushButtonSpeedReadAllSpeedCVs_Action()
{
    // The read is marked as the user's before the requests go out.
    BeginUserRead();
    MakeAllSpeedTableMFXRequest();
}

void WindowMfxProgramming::PushButtonSpeedWriteSelectedSpeedCVs_Action()
{
    SendAllSpeedTableMFXValues();
}

// The template's comma-separated fields fill column 1 from row 0 on, and empty fields are dropped.
// Fields beyond the list's rows are ignored, and rows beyond the fields keep their text. For
// example, "1,10,20" on a 28-row list sets rows 0 to 2 only.
bool WindowMfxProgramming::CanvasSpeedTableTemplate_MouseDown(qint64 t)
{
    ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    if (!list)
        return false;
    // When this template is already marked, the press keeps its marked picture unchanged.
    SetSpeedTableTemplateCanvasActive(t, true, true);
    const QStringList fields = DecoderApp::gmGetSpeedTableTemplate(t).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const qint64 n = std::min<qint64>(fields.size(), list->ListCount());
    for (qint64 i = 0; i < n; ++i)
        list->SetCell(i, 1, fields.at(i).trimmed());
    redrawSpeedCurve();
    // Taken, so that the release comes here and marks the template.
    return true;
}

void WindowMfxProgramming::CanvasSpeedTableTemplate_MouseUp(qint64 t)
{
    SetSpeedTableTemplateCanvasActive(t, true, false);
}

void WindowMfxProgramming::ListboxCVSpeed_CellTextChange(qint64 row, qint64 column)
{
    const ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    // Only edits of column 1 count. Edits during ReInitListBoxSpeed are skipped, because that
    // method sets WeAreReInitializingListBox while it empties cells.
    if (!list || row < 0 || row >= list->ListCount() || column != 1 || WeAreReInitializingListBox)
        return;
    redrawSpeedCurve();
    // After the redraw, the list is compared with the templates to update which one is marked.
    CheckListBoxCVSpeedForTemplate();
}

bool WindowMfxProgramming::ListboxCVSpeed_ConstructContextualMenu(QMenu &base)
{
    return ConstructCurveListMenu(pageSpeedTable->ListboxCVSpeed, base);
}

bool WindowMfxProgramming::ListboxCVSpeed_ContextualMenuAction(const QAction *chosen)
{
    return CurveListMenuAction(pageSpeedTable->ListboxCVSpeed, chosen);
}

bool WindowMfxProgramming::CanvasCVSpeed_ConstructContextualMenu(QMenu &base)
{
    return ConstructCurveMenu(base);
}

bool WindowMfxProgramming::CanvasCVSpeed_ContextualMenuAction(const QAction *chosen)
{
    // Later Edit commands act on the speed list.
    return CurveListMenuAction(pageSpeedTable->ListboxCVSpeed, chosen);
}

// x is applied as a shift in pixels. A positive x widens the curve, narrows the list and moves
// both the splitter and the list's left edge right.
void WindowMfxProgramming::CanvasHorizontalSliderCVSpeed_MouseDrag(int x)
{
    DragCurveListSplitter(pageSpeedTable->CanvasHorizontalSliderCVSpeed, pageSpeedTable->CanvasCVSpeed,
                          pageSpeedTable->ListboxCVSpeed, x);
}

// ------------------------------------------- curve and list pages' shared parts

bool WindowMfxProgramming::ConstructCurveListMenu(const ListBoxExt *list, QMenu &base)
{
    // The items depend on the list's state. A list with rows but no selection gets Select all and
    // Copy as enumeration. An empty list gets only the view items, with no separator.
    const bool anySelected = list && list->SelCount() > 0;
    const bool anyRow = list && list->ListCount() > 0;
    if (anySelected) {
        base.addAction(menuItemCaption("EditCopy"));
        base.addAction(menuItemCaption("EditCopySpecial"));
        base.addAction(menuItemCaption("EditClear"));
    }
    if (anyRow) {
        base.addAction(menuItemCaption("EditSelectAll"));
        if (anySelected)
            base.addAction(menuItemCaption("EditDeselectAll"));
        base.addAction(LanguageTextCopyAsEnumeration());
    }
    if (anySelected || anyRow)
        base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ConstructCurveMenu(QMenu &base)
{
    // The curve offers only copying, captioned as the copy command plus the word for graphic.
    base.addAction(menuItemCaption("EditCopy") + QLatin1Char(' ') + App::LanguageStringGraphic());
    base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

// The focused list is set before dispatch, because UnifiedCMMAction acts on that list. A null
// choice or a missing list is refused with false.
bool WindowMfxProgramming::CurveListMenuAction(ListBoxExt *list, const QAction *chosen)
{
    if (!chosen || !list)
        return false;
    // The dispatcher acts on the focused list, and copies the curve of it.
    thisFocussedListBox = list;
    return UnifiedCMMAction(chosen->text());
}

void WindowMfxProgramming::DragCurveListSplitter(Canvas *splitter, CVCanvas *curve, ListBoxExt *list, int x)
{
    // The splitter cursor is set before any check, so a refused drag still shows it.
    setCursor(AdditionalColorCursors::SplitterEastWestCursor());
    if (!splitter || !curve || !list)
        return;
    // A drag is refused if either side would end at 80 pixels or narrower. For example, with the
    // curve at 300 and the list at 120, x = 50 would leave the list at 70, so nothing moves.
    if (curve->width() + x <= kNarrowestSide || list->width() - x <= kNarrowestSide)
        return;
    splitter->move(splitter->x() + x, splitter->y());
    curve->resize(curve->width() + x, curve->height());
    list->setGeometry(list->x() + x, list->y(), list->width() - x, list->height());
}

// Returns nullopt for objects other than the splitter and the curve. Otherwise the bool says
// whether the event is taken.
std::optional<bool> WindowMfxProgramming::CurveListMouseEvent(QObject *watched, QEvent *event, Canvas *splitter,
                                                             CVCanvas *curve, ListBoxExt *list)
{
    const QEvent::Type type = event->type();
    if (watched && watched == splitter) {
        if (type == QEvent::Enter || type == QEvent::MouseButtonPress)
            setCursor(AdditionalColorCursors::SplitterEastWestCursor());
        else if (type == QEvent::Leave)
            setCursor(AdditionalColorCursors::StandardCursor());
        else if (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
            DragCurveListSplitter(splitter, curve, list, mouseEventX(event));
        // Taken, so that the drag follows the press.
        return type == QEvent::MouseButtonPress || type == QEvent::MouseMove;
    }
    // On the curve, only presses can be taken. Every other event goes to the canvas.
    if (!watched || watched != curve)
        return std::nullopt;
    if (type != QEvent::MouseButtonPress)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    // Plain presses drag the curve's points; they are the canvas's.
    if (!ContextualClick::isContextual(press->button(), press->modifiers()))
        return false;
    QMenu menu;
    ConstructCurveMenu(menu);
    // The window is checked again before the choice is acted on.
    const QPointer<WindowMfxProgramming> self(this);
    QAction *chosen = app().presenter().popUpMenu(menu, press->globalPosition().toPoint());
    // Copy graphic copies the curve of the focused list: this curve's.
    if (self)
        CurveListMenuAction(list, chosen);
    // A contextual press is taken whether or not an item was chosen.
    return true;
}

// ---------------------------------------------------------------- outputs

bool WindowMfxProgramming::IsOutputsPopupCell(qint64 row, qint64 column) const
{
    // A row that does not exist never has a pop-up cell.
    const ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list || !list->rowItem(row))
        return false;
    const qint64 kind = outputsTagNumber(list, row, kOutputsListKindColumn);
    return (column == kModeColumn && kind == kPhysicalOutputKind) ||
           (column == kSoundTypeColumn && kind == kSoundOutputKind);
}

bool WindowMfxProgramming::ListboxOutputs_CellClick(qint64 row, qint64 column, int x)
{
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    // A contextual click on any cell opens the list's menu.
    if (!list || App::gmIsContextualClick() || !IsOutputsPopupCell(row, column))
        return false;
    list->SetListIndex(row);
    // The zone matches where the marker is drawn, 2 pixels in from the right edge. With a column
    // 60 wide and a triangle 9 wide, the zone starts at 49: a click at 30 opens the editor, and
    // one at 52 opens the choice box.
    const int zoneStart = list->columnWidth(int(column)) - 2 - popupTriangleWidth();
    if (x < zoneStart) {
        list->EditCell(row, column);
        return true;
    }
    // Text that is not a number reads as 0.
    const qint64 current = list->Cell(row, column).trimmed().toLongLong();
    // The choice box may take time to close. The list and the row are therefore checked again
    // before they are touched.
    const QPointer<ListBoxExt> guarded(list);
    const QString chosen = column == kModeColumn ? DecoderApp::M4OutputsModusBox(current)
                                                 : DecoderApp::M4OutputsSoundTypeBox(current);
    if (!guarded || !guarded->rowItem(row))
        return true;
    // An empty choice falls back to editing the cell by hand.
    if (chosen.isEmpty()) {
        guarded->EditCell(row, column);
        return true;
    }
    // The chosen text is applied through the cell actions directly. It bypasses
    // ListboxOutputs_CellAction, so it gets neither the byte check nor a new start text.
    guarded->SetCell(row, column, chosen);
    ListBoxOutputsCellActions(row, column);
    return true;
}

void WindowMfxProgramming::ListboxOutputs_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell)
{
    if (!IsOutputsPopupCell(row, column))
        return;
    const QImage &marker = menuMarker();
    // The marker sits 2 pixels from the cell's right edge and 1 pixel from its top.
    g.drawImage(cell.width() - 2 - marker.width(), 1, marker);
}

void WindowMfxProgramming::ListboxOutputs_CellGotFocus(qint64 row, qint64 column)
{
    const ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list || !list->rowItem(row))
        return;
    // Kept per row and column, and replaced each time that cell gets the focus.
    m_outputsEditStart[{row, column}] = list->Cell(row, column);
}

void WindowMfxProgramming::ListboxOutputs_CellAction(qint64 row, qint64 column)
{
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list || !list->rowItem(row) || column < kOutputsFirstValueColumn || column > kOutputsLastValueColumn)
        return;
    const QString text = list->Cell(row, column);
    // If no start text was recorded, any text counts as changed, and a refused value cannot be
    // rolled back.
    const auto start = m_outputsEditStart.find({row, column});
    const bool known = start != m_outputsEditStart.end();
    // Leaving a cell as it was is no edit.
    if (known && text == start->second)
        return;
    // Every value cell holds one byte; what the byte cannot hold, or what is
    // no number at all, would be written as something else than shown.
    if (!MfxValueCheck::checkedValue(text, 1)) {
        // The refused text is replaced by the text the cell had when it got the focus.
        if (known)
            list->SetCell(row, column, start->second);
        // Refused with the same one-byte size the check used.
        RefuseValue(1);
        return;
    }
    ListBoxOutputsCellActions(row, column);
    // Recorded after the cell actions, so the next comparison uses the text as those actions left
    // it.
    m_outputsEditStart[{row, column}] = list->Cell(row, column);
}

bool WindowMfxProgramming::ListboxOutputs_ConstructContextualMenu(QMenu &base)
{
    // This menu holds fewer items than the curve list's: it has no Copy special and no Copy as
    // enumeration.
    const ListBoxExt *list = pageOutputs->ListboxOutputs;
    const bool anySelected = list && list->SelCount() > 0;
    const bool anyRow = list && list->ListCount() > 0;
    if (anySelected) {
        base.addAction(menuItemCaption("EditCopy"));
        base.addAction(menuItemCaption("EditClear"));
    }
    if (anyRow) {
        base.addAction(menuItemCaption("EditSelectAll"));
        if (anySelected)
            base.addAction(menuItemCaption("EditDeselectAll"));
    }
    if (anySelected || anyRow)
        base.addSeparator();
    ListEditActions::SetupContextualMenuView(&base);
    return true;
}

bool WindowMfxProgramming::ListboxOutputs_ContextualMenuAction(const QAction *chosen)
{
    if (!chosen)
        return false;
    // The outputs list becomes the focused one, so the dispatcher acts on it.
    thisFocussedListBox = pageOutputs->ListboxOutputs;
    return UnifiedCMMAction(chosen->text());
}
