// The layout that follows the window's size: the design places of the named
// controls, taken once, go through the rules of MfxLayout; each place comes
// back in window coordinates and is put into its widget's parent. The head
// above the page list follows the status line's report.
#include "mfx/WindowMfxProgramming.h"

#include "core/CaptionFit.h"
#include "core/ListBoxExt.h"
#include "mfx/MfxLayout.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

struct WindowMfxProgramming::LayoutCache
{
    MfxDesignGeometry design;
    QHash<QString, QPointer<QWidget>> widgets;
};

// The head's design places, taken on the status line's first fit.
struct WindowMfxProgramming::StatusLineDesign
{
    QRect line;
    int rowTop = 0;
    int listTop = 0;
};

namespace {

// Between the status line under the address field and the controls above
// and below it: two lines of a report fit without moving the Cancel row.
constexpr int kStatusLineGap = 2;
// The page list keeps a few rows however long a report is.
constexpr int kListKeeps = 60;

struct StatusLineText
{
    bool fitsWidth = true;
    int height = 0;
};

// The text as a label draws it wrapped at width: whether every line fits, and
// the height its lines and their ink take.
StatusLineText statusLineText(const QString &text, const QFont &font, int width)
{
    const CaptionFit::TextBlock block = CaptionFit::layOut(text, font, width);
    const qreal inkBottom = block.ink.isEmpty() ? 0.0 : block.ink.bottom();
    return {std::ceil(block.advance.width()) <= width, int(std::ceil(std::max(block.advance.height(), inkBottom)))};
}

// The size of the content area below the menu bar; before the window is shown
// its central widget may not have been fitted yet.
QSize contentSize(const QMainWindow *window)
{
    const QWidget *content = window->centralWidget();
    if (window->isVisible() && content)
        return content->size();
    const QWidget *menu = window->menuWidget();
    const int menuHeight = menu && !menu->isHidden() ? menu->sizeHint().height() : 0;
    return {window->width(), window->height() - menuHeight};
}

} // namespace

void WindowMfxProgramming::AdjustControlsToWindowSize()
{
    QWidget *content = centralWidget();
    if (!content)
        return;
    if (!m_layoutCache) {
        auto cache = std::make_shared<LayoutCache>();
        const QList<QWidget *> named = content->findChildren<QWidget *>();
        for (QWidget *widget : named) {
            const QString name = widget->objectName();
            // Qt's own inner parts (viewports, scroll bars of lists) are not ours.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || cache->design.contains(name))
                continue;
            cache->design.insert(name, QRect(windowOrigin(widget, content), widget->size()));
            cache->widgets.insert(name, widget);
        }
        m_layoutCache = std::move(cache);
    }
    // The page list's Top is the status line's to set: the pass takes it as it
    // stands, so the list still ends at the bar.
    if (ListBoxMainLeft)
        m_layoutCache->design[ListBoxMainLeft->objectName()].moveTop(ListBoxMainLeft->y());

    const QWidget *basic = m_layoutCache->widgets.value(QStringLiteral("ListboxFuncBasic"));
    const int basicWidth =
        basic ? basic->width() : m_layoutCache->design.value(QStringLiteral("ListboxFuncBasic")).width();
    const std::vector<MfxLayoutPlace> places = mfxLayoutPass(contentSize(this), basicWidth, m_layoutCache->design);
    for (const MfxLayoutPlace &place : places) {
        QWidget *widget = m_layoutCache->widgets.value(place.name);
        if (!widget)
            continue;
        const QWidget *parent = widget->parentWidget();
        const QPoint origin = parent ? windowOrigin(parent, content) : QPoint();
        // A control whose Top the pass does not own keeps its Top in its
        // parent, which keeps a scrolled page where it was scrolled to.
        const int top = place.setsTop ? place.rect.top() - origin.y() : widget->y();
        widget->setGeometry(place.rect.left() - origin.x(), top, std::max(0, place.rect.width()),
                            std::max(0, place.rect.height()));
        // The pass gives the design's place; a caption that does not fit it
        // is fitted again, so every pass ends in the same places.
        CaptionFit::fitControl(widget);
    }
    FitStatusLine();
}

bool WindowMfxProgramming::FitStatusLine()
{
    QLabel *line = HinweisTextSchreibErfolg;
    const QLineEdit *field = EditValueMainAddr;
    ListBoxExt *list = ListBoxMainLeft;
    if (!line || !field || !list || !PushButtonM4Cancel)
        return true;
    if (!m_statusLineDesign)
        m_statusLineDesign =
            std::make_shared<StatusLineDesign>(StatusLineDesign{line->geometry(), PushButtonM4Cancel->y(), list->y()});
    const StatusLineDesign &design = *m_statusLineDesign;

    // What the label's frame and margin take from its size.
    const int margin = line->margin();
    const QSize padding = line->size() - line->contentsRect().size() + QSize(2 * margin, 2 * margin);
    const QString text = line->text();
    const int foot = list->y() + list->height();
    QRect place = design.line;
    int shift = 0;
    bool whole = true;
    const StatusLineText beside = statusLineText(text, line->font(), design.line.width() - padding.width());
    if (!beside.fitsWidth || beside.height > design.line.height() - padding.height()) {
        const int top = field->geometry().bottom() + 1 + kStatusLineGap;
        const int width = design.line.right() + 1 - field->x();
        const StatusLineText under = statusLineText(text, line->font(), width - padding.width());
        const int wanted = under.height + padding.height();
        const int most = std::max(0, foot - kListKeeps - design.listTop);
        shift = std::clamp(top + wanted + kStatusLineGap - design.rowTop, 0, most);
        const int height = std::max(0, design.rowTop + shift - kStatusLineGap - top);
        place = QRect(field->x(), top, width, height);
        whole = under.fitsWidth && wanted <= height;
    }
    line->setGeometry(place);
    for (QWidget *button : {static_cast<QWidget *>(PushButtonM4Cancel), static_cast<QWidget *>(BevelButtonRepeatGetCV),
                            static_cast<QWidget *>(BevelButtonHelp(0))}) {
        if (button)
            button->move(button->x(), design.rowTop + shift);
    }
    const int listTop = design.listTop + shift;
    list->setGeometry(list->x(), listTop, list->width(), std::max(0, foot - listTop));
    return whole;
}

bool WindowMfxProgramming::eventFilter(QObject *watched, QEvent *event)
{
    // A new text of the status line (a request empties it) asks its parent for
    // a new layout.
    if (event->type() == QEvent::LayoutRequest && watched == centralWidget())
        FitStatusLine();
    return QMainWindow::eventFilter(watched, event);
}

bool WindowMfxProgramming::AdjustControlToBackgroundCanvas(const QWidget *control, const QWidget *canvas) const
{
    const QWidget *content = centralWidget();
    if (!control || !canvas || !content)
        return false;
    const int controlTop = windowOrigin(control, content).y();
    const int canvasTop = windowOrigin(canvas, content).y();
    return controlTop >= canvasTop && controlTop + control->height() <= canvasTop + canvas->height();
}
