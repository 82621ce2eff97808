// The page list at the window's left, which chooses the shown page, and the bar
// under it with the text-size buttons and the task menu.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/Presenter.h"
#include "decoder/BottomButton.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>

namespace {

// The page names of the layout, replaced by the language's names at activation.
const char *const kLayoutPageNames[] = {
    "Identify M4", "Info", "Motor",  "Fahrstufen",         "Mapping", "Timer",     "Outputs", "Legacy1",  "Legacy2",
    "Snd",         "Mics", "Plus",   "Semaphore / Signal", "Servo",   "Telemetry", "ESM",     "SUSI-CVs", "Preferences",
};

const QColor kUnselectedRows(212, 221, 230);

constexpr int kNavigationButtonWidth = 31;
constexpr int kBarTop = 660;
constexpr int kBarHeight = 25;

BottomButton *bottomButton(QWidget *content, const QString &name, int left, const QString &picture)
{
    auto *button = placeInWindow<BottomButton>(content, content, name, left, kBarTop, kNavigationButtonWidth, kBarHeight);
    button->SetBackdrop(Pictures::named(picture));
    button->Event_Open();
    button->raise();
    return button;
}

} // namespace

void WindowMfxProgramming::buildNavigation(QWidget *content)
{
    ListBoxMainLeft = placeInWindow<ListBoxExt>(content, content, QStringLiteral("ListBoxMainLeft"), 0, 120, 180, 540);
    ListBoxMainLeft->SetColumnCount(1);
    ListBoxMainLeft->SetHasHeading(false);
    ListBoxMainLeft->setRootIsDecorated(false);
    ListBoxMainLeft->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxMainLeft->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBoxMainLeft->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxMainLeft->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont font = ListBoxMainLeft->font();
    font.setPointSize(12);
    ListBoxMainLeft->setFont(font);
    for (const char *name : kLayoutPageNames)
        ListBoxMainLeft->AddRow(QString::fromUtf8(name));
    ListBoxMainLeft->onCellBackgroundPaint = [this](QPainter &g, qint64 row, qint64 column, QSize cell) {
        ListBoxMainLeft_CellBackgroundPaint(g, row, column, cell);
    };
    // The wheel needs nothing here: the list scrolls by whole rows and keeps
    // every turn to itself, so the page behind never scrolls with it.
    connect(ListBoxMainLeft, &QTreeWidget::itemSelectionChanged, this, [this] { ListBoxMainLeft_Change(); });

    ListBottomBack = placeInWindow<Canvas>(content, content, QStringLiteral("ListBottomBack"), 0, kBarTop, 180, kBarHeight);
    ListBottomBack->SetBackdrop(Pictures::named(QStringLiteral("greyborder800")));
    ListBottomCharSizeDec =
        bottomButton(content, QStringLiteral("ListBottomCharSizeDec"), 0, QStringLiteral("greybuttonASmall"));
    ListBottomCharSizeInc =
        bottomButton(content, QStringLiteral("ListBottomCharSizeInc"), 31, QStringLiteral("greybuttonABig"));
    ListBottomShowTaskmenu =
        bottomButton(content, QStringLiteral("ListBottomShowTaskmenu"), 62, QStringLiteral("greybuttonZahnMenu"));
    ListBottomCharSizeDec->onMouseDown = [this](int x, int y) { return ListBottomCharSizeDec_MouseDown(x, y); };
    ListBottomCharSizeInc->onMouseDown = [this](int x, int y) { return ListBottomCharSizeInc_MouseDown(x, y); };
    ListBottomShowTaskmenu->onMouseDown = [this](int x, int y) { return ListBottomShowTaskmenu_MouseDown(x, y); };
    ListBottomShowTaskmenu->onMouseEnter = [this] { ListBottomShowTaskmenu_MouseEnter(); };
    ListBottomShowTaskmenu->onMouseExit = [this] { ListBottomShowTaskmenu_MouseExit(); };
}

// ------------------------------------------------------------- page list

QString WindowMfxProgramming::GetTabPanelCaption(qint64 page) const
{
    if (page < 0 || page >= ListBoxMainLeft->ListCount())
        return {};
    return ListBoxMainLeft->Cell(page, 0);
}

void WindowMfxProgramming::SetTabPanelCaption(qint64 page, const QString &text)
{
    if (page < 0 || page >= ListBoxMainLeft->ListCount())
        return;
    ListBoxMainLeft->SetCell(page, 0, text);
}

// The selected row carries the bar, every other row and the space below the
// last one the list's blue-grey; the list draws the names on top.
void WindowMfxProgramming::ListBoxMainLeft_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell)
{
    Q_UNUSED(column);
    const QRect area(QPoint(0, 0), cell);
    if (row >= 0 && row < ListBoxMainLeft->ListCount() && ListBoxMainLeft->Selected(row)) {
        const QImage bar = Pictures::named(QStringLiteral("bluebarleopard"));
        // The bar picture is a narrow strip of the bar's shading: laid across
        // the whole row it gives the bar.
        if (!bar.isNull()) {
            g.drawImage(area, bar);
            return;
        }
    }
    g.fillRect(area, kUnselectedRows);
}

// The only place where the shown page changes. A list without a selection
// leaves the page as it is.
void WindowMfxProgramming::ListBoxMainLeft_Change()
{
    const qint64 row = ListBoxMainLeft->ListIndex();
    if (row < 0)
        return;
    PagePanelCV->setCurrentIndex(int(row));
}

// A list of the page left behind no longer takes the Edit commands.
void WindowMfxProgramming::PagePanelCV_Change()
{
    thisFocussedListBox = nullptr;
}

// ------------------------------------------------------------ bottom bar

bool WindowMfxProgramming::ListBottomCharSizeInc_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    const QAction *zoomIn = app().menuBar1().item(QStringLiteral("ViewZoomIn"));
    return zoomIn && UnifiedCMMAction(zoomIn->text());
}

bool WindowMfxProgramming::ListBottomCharSizeDec_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    const QAction *zoomOut = app().menuBar1().item(QStringLiteral("ViewZoomOut"));
    return zoomOut && UnifiedCMMAction(zoomOut->text());
}

void WindowMfxProgramming::ListBottomShowTaskmenu_MouseEnter()
{
    setCursor(AdditionalColorCursors::MenuCursor());
}

void WindowMfxProgramming::ListBottomShowTaskmenu_MouseExit()
{
    setCursor(AdditionalColorCursors::StandardCursor());
}

bool WindowMfxProgramming::ListBottomShowTaskmenu_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    QMenu menu;
    ListEditActions::SetupContextualMenuView(&menu);
    const QPointer<WindowMfxProgramming> self(this);
    const QAction *chosen = app().presenter().popUpMenu(menu, QCursor::pos());
    // The window may have been closed while the menu was up.
    if (!chosen || !self)
        return false;
    return UnifiedCMMAction(chosen->text());
}
