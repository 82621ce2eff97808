// The editor window's layout pass, its column widths and the split handles,
// applying the arithmetic of WindowMetaInfosLayout to the controls.
#include "backup/WindowMetaInfos.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace Layout = WindowMetaInfosLayout;

int WindowMetaInfos::shownSubTables() const
{
    // The analysis shows the first tables, one per block, in order.
    int shown = 0;
    while (shown < kSubTables && !ListBoxSub[size_t(shown)]->isHidden())
        ++shown;
    return shown;
}

Layout::Placement WindowMetaInfos::currentPlacement() const
{
    Layout::Placement p;
    p.shown = shownSubTables();
    p.entryTable = ListBox1->geometry();
    p.mainHandleVisible = !CanvasExpandMain->isHidden();
    p.mainHandle = CanvasExpandMain->geometry();
    for (int k = 0; k < kSubTables; ++k) {
        p.subTables[k] = ListBoxSub[size_t(k)]->geometry();
        p.captions[k] = StaticTextSub[size_t(k)]->geometry();
        p.subHandleVisible[k] = !CanvasExpandSub[size_t(k)]->isHidden();
        p.subHandles[k] = CanvasExpandSub[size_t(k)]->geometry();
    }
    p.taskBar = CanvasBorder->geometry();
    p.buttonTop = BevelButtonTasks[0]->y();
    p.switchTop = p.taskBar.top() + (Layout::kTaskBarHeight - Layout::kSwitchHeight) / 2;
    return p;
}

void WindowMetaInfos::applyPlacement(const Layout::Placement &p)
{
    ListBox1->setGeometry(p.entryTable);
    CanvasExpandMain->setGeometry(p.mainHandle);
    CanvasExpandMain->setVisible(p.mainHandleVisible);
    for (int k = 0; k < kSubTables; ++k) {
        // Tables that are not shown keep their places.
        if (k < p.shown) {
            ListBoxSub[size_t(k)]->setGeometry(p.subTables[k]);
            StaticTextSub[size_t(k)]->setGeometry(p.captions[k]);
            CanvasExpandSub[size_t(k)]->setGeometry(p.subHandles[k]);
        }
        CanvasExpandSub[size_t(k)]->setVisible(k < p.shown && p.subHandleVisible[k]);
    }
    CanvasBorder->setGeometry(p.taskBar);
    for (QToolButton *button : BevelButtonTasks)
        button->move(button->x(), p.buttonTop);
    // The drag-reorder switch sits in the task bar, after the buttons.
    if (CanvasEnableDragReorder)
        CanvasEnableDragReorder->setGeometry(Layout::kSwitchLeft, p.switchTop, Layout::kSwitchWidth,
                                             Layout::kSwitchHeight);
    // The handles lie over the tables' bottom corners, the buttons on the bar.
    CanvasBorder->lower();
    for (SplitHandle *handle : allSplitHandles())
        handle->raise();
}

void WindowMetaInfos::AdjustControlsToWindowSize()
{
    if (!centralWidget())
        return;
    const QSize content = centralWidget()->size();
    Layout::Placement p = Layout::layoutPass(content.width(), content.height(), shownSubTables());
    // The switch keeps its top from the pass; it is placed in applyPlacement.
    applyPlacement(p);
    AdjustColumnWidths();
}

QString WindowMetaInfos::AdjustListBoxColumnWidthToListBoxWidth(QTableView *list, int minimum, int margin) const
{
    if (!list || !list->model())
        return {};
    const int columns = list->model()->columnCount();
    QStringList current;
    for (int column = 0; column < columns; ++column)
        current << (list->isColumnHidden(column) ? QStringLiteral("0") : QString::number(list->columnWidth(column)));
    return Layout::columnWidths(current.join(QLatin1Char(',')), columns, list->width(), minimum, margin);
}

namespace {

void applyColumnWidths(QTableView *list, const QString &widths)
{
    const QStringList entries = widths.split(QLatin1Char(','));
    for (int column = 0; column < entries.size() && column < list->model()->columnCount(); ++column) {
        const int width = entries.at(column).toInt();
        list->setColumnHidden(column, width <= 0);
        if (width > 0) {
            list->setColumnWidth(column, width);
            // Columns that come with the next entry (a model reset) get the
            // common width as well.
            list->horizontalHeader()->setDefaultSectionSize(width);
        }
    }
}

} // namespace

void WindowMetaInfos::AdjustColumnWidths()
{
    applyColumnWidths(ListBox1, AdjustListBoxColumnWidthToListBoxWidth(ListBox1, Layout::kEntryColumnMinimum,
                                                                      Layout::kColumnMargin));
    for (EditorTableView *list : ListBoxSub) {
        if (!list->isHidden())
            applyColumnWidths(list, AdjustListBoxColumnWidthToListBoxWidth(list, Layout::kSubColumnMinimum,
                                                                          Layout::kColumnMargin));
    }
}

void WindowMetaInfos::CanvasExpandMain_MouseDrag(int x)
{
    Layout::Placement p = currentPlacement();
    Layout::dragMainHandle(p, x, centralWidget()->width());
    applyPlacement(p);
}

void WindowMetaInfos::CanvasExpandSub_MouseDrag(int index, int x)
{
    Layout::Placement p = currentPlacement();
    Layout::dragSubHandle(p, index, x, centralWidget()->width());
    applyPlacement(p);
}
