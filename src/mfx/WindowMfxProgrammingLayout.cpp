// The layout that follows the window's size: the design places of the named
// controls, taken once, go through the rules of MfxLayout; each place comes
// back in window coordinates and is put into its widget's parent.
#include "mfx/WindowMfxProgramming.h"

#include "core/CaptionFit.h"
#include "mfx/MfxLayout.h"

#include <QHash>
#include <QMenuBar>

struct WindowMfxProgramming::LayoutCache
{
    MfxDesignGeometry design;
    QHash<QString, QPointer<QWidget>> widgets;
};

namespace {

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
