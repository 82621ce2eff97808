#include "core/ColumnShares.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace ColumnShares {

QList<int> widths(const QList<int> &needs, int available)
{
    const qsizetype count = needs.size();
    QList<int> out(count, 0);
    if (count == 0)
        return out;
    available = std::max(0, available);
    QList<int> wanted;
    for (int need : needs)
        wanted.append(std::max(0, need));
    const qint64 total = std::accumulate(wanted.cbegin(), wanted.cend(), qint64(0));
    if (total <= available) {
        const int extra = available - int(total);
        for (qsizetype i = 0; i < count; ++i)
            out[i] = wanted.at(i) + int(extra / count) + (i == count - 1 ? int(extra % count) : 0);
        return out;
    }
    // The smallest needs first: each is met while it fits an equal share of
    // what is left, and the columns after it split the rest.
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&wanted](qsizetype a, qsizetype b) { return wanted.at(a) < wanted.at(b); });
    qint64 left = available;
    qsizetype open = count;
    qsizetype next = 0;
    for (; next < count && qint64(wanted.at(order.at(next))) * open <= left; ++next) {
        out[order.at(next)] = wanted.at(order.at(next));
        left -= wanted.at(order.at(next));
        --open;
    }
    for (qsizetype k = next; k < count; ++k)
        out[order.at(k)] = int(left / open) + (k == next ? int(left % open) : 0);
    return out;
}

namespace {

// Shares the columns again after each change, once for a run of changes and
// from the event loop: a list's model reports changes while the list is being
// destroyed too, when the list may no longer be asked anything.
class ColumnShareKeeper : public QObject
{
public:
    ColumnShareKeeper(QTreeView *view, QList<int> columns)
        : QObject(view)
        , m_view(view)
        , m_columns(std::move(columns))
    {
        view->installEventFilter(this);
        // Scroll bars that come or go change the viewport's width alone.
        view->viewport()->installEventFilter(this);
        if (QAbstractItemModel *model = view->model()) {
            const auto share = [this] { schedule(); };
            connect(model, &QAbstractItemModel::dataChanged, this, share);
            connect(model, &QAbstractItemModel::headerDataChanged, this, share);
            connect(model, &QAbstractItemModel::rowsInserted, this, share);
            connect(model, &QAbstractItemModel::rowsRemoved, this, share);
            connect(model, &QAbstractItemModel::modelReset, this, share);
            connect(model, &QAbstractItemModel::layoutChanged, this, share);
        }
        schedule();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            schedule();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, [this] { apply(); }, Qt::QueuedConnection);
    }

    void apply()
    {
        m_scheduled = false;
        QTreeView *view = m_view;
        QList<int> shown;
        QList<int> needs;
        for (int column : std::as_const(m_columns)) {
            if (view->isColumnHidden(column))
                continue;
            shown.append(column);
            // The tree view's own measure (indentation included) is protected
            // in its class and public in its base.
            const QAbstractItemView *cells = view;
            needs.append(std::max(cells->sizeHintForColumn(column), view->header()->sectionSizeHint(column)));
        }
        const QList<int> given = widths(needs, view->viewport()->width());
        for (qsizetype i = 0; i < shown.size(); ++i)
            view->setColumnWidth(shown.at(i), given.at(i));
    }

    // The keeper is the view's child: it never outlives it.
    QTreeView *m_view;
    QList<int> m_columns;
    bool m_scheduled = false;
};

} // namespace

void keep(QTreeView *view, const QList<int> &columns)
{
    if (view)
        new ColumnShareKeeper(view, columns);
}

} // namespace ColumnShares
