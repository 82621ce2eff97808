#include "transport/TrafficLogModel.h"

#include <algorithm>

int TrafficLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_published);
}

QVariant TrafficLogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_rows.at(index.row());
}

void TrafficLogModel::append(const QString &row)
{
    m_rows.append(row);
}

void TrafficLogModel::removeFirst()
{
    if (count() > 0)
        ++m_head;
}

bool TrafficLogModel::publish()
{
    if (!hasUnpublished())
        return false;
    if (m_head > 0) {
        // Rows added and trimmed again between two publishes were never shown.
        const qsizetype shown = qMin(m_head, m_published);
        if (shown > 0)
            beginRemoveRows(QModelIndex(), 0, int(shown - 1));
        m_rows.remove(0, m_head);
        m_published -= shown;
        m_head = 0;
        if (shown > 0)
            endRemoveRows();
    }
    if (m_rows.size() > m_published) {
        beginInsertRows(QModelIndex(), int(m_published), int(m_rows.size() - 1));
        m_published = m_rows.size();
        endInsertRows();
    }
    return true;
}

void TrafficLogModel::removeRowsAt(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= m_published; });

    // From the back, one signal per run of neighbouring rows, so the earlier
    // indices stay valid.
    qsizetype end = rows.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) == rows.at(begin) - 1)
            --begin;
        const int first = rows.at(begin);
        const int last = rows.at(end - 1);
        const qsizetype length = last - first + 1;
        beginRemoveRows(QModelIndex(), first, last);
        // Some of these may already be trimmed from the log, not yet from the view.
        m_head -= qBound<qsizetype>(0, m_head - first, length);
        m_rows.remove(first, length);
        m_published -= length;
        endRemoveRows();
        end = begin;
    }
}
